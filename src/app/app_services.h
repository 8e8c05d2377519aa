#pragma once
// What the program owns for its whole life and hands to everyone through the
// service accessors: the settings, the version and feature use, the data
// files, the logged-in user and customer, the vehicle constants and
// environment, the save folder, the recent files, the
// print fonts, the clipboard grid and the printer. Made first and gone last,
// so that every document and window can rely on it.
#include "app/rules/recent_file_list.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "reports/pages/print_fonts.h"

#include <functional>
#include <memory>
#include <string>

class CAccessCodeCheck;
class CDataFileManager;
class CEnvironment;
class CLoginPrompts;
class CVehicleConstants;
class QPrinter;

class CAppServices {
public:
    // The entries of the recent-file list.
    static constexpr int RECENT_FILE_COUNT = 4;
    // The folder of the last document saved, where the file dialogs open.
    static constexpr const char* SAVE_FOLDER_KEY =
        "Software\\Varnholt Derovu Corporation\\Torvane\\FileSavePath";

    // Installs the services for its life and, when loadData, loads the data
    // files (a failure is shown to the user and left in DataFilesLoadMask).
    explicit CAppServices(bool loadData);
    ~CAppServices();
    CAppServices(const CAppServices&) = delete;
    CAppServices& operator=(const CAppServices&) = delete;

    CSettingsStore& Settings() { return m_Settings; }
    CVersion& Version() { return m_Version; }
    CFeatureTracker& Features() { return m_Features; }
    CDataFileManager& DataFiles() { return *m_DataFiles; }
    // The failure mask of the start-up load of the data files; when it is not
    // 0 the user has been shown why, and the program ends with EXIT_FAILURE.
    int DataFilesLoadMask() const { return m_DataFilesMask; }

    // --- Login ---------------------------------------------------------------------------
    // Shows the login until a user is logged in (true) or the person cancels
    // (false: at start-up the program ends; from the menu the user before
    // stays logged in).
    [[nodiscard]] bool Login(CLoginPrompts& prompts, const CAccessCodeCheck& codes);
    // Writes the user's units and welcome flag back to the user record.
    void Logout();
    // The units dialog over the user's units: true when new units are in force.
    [[nodiscard]] bool EditUnits(CLoginPrompts& prompts);

    // When the running version is newer than the one stored, asks whether to
    // show the release notes and runs showNotes on Yes; stores the running
    // version whatever the answer.
    void OfferReleaseNotes(const std::function<void()>& showNotes);

    // --- Save folder --------------------------------------------------------------
    // Read at start-up and written back when the program ends.
    const std::string& GetSaveFolder() const { return m_SaveFolder; }
    // The folder of the file just saved: its path up to the last separator.
    void SetSaveFolder(const std::string& folder) { m_SaveFolder = folder; }
    // A file the user chose in an open dialog: its folder becomes the save
    // folder unless it is one of the shipped examples.
    void RememberOpenedFile(const std::string& path);
    // The shipped examples' folder that the open dialogs offer (found beside
    // the program or in its installation at start-up).
    void SetSamplesFolder(const std::string& folder) { m_Services.samplesFolder = folder; }
    void LoadSaveFolder();
    void StoreSaveFolder();

    // --- Recent files ----------------------------------------------------------------
    // The list in memory changes all the same; settings that cannot be written
    // cost the next start the entry only, which is not worth a message.
    void AddToRecentFileList(const std::string& path) { static_cast<void>(m_RecentFiles.Add(path)); }
    const CRecentFileList& RecentFiles() const { return m_RecentFiles; }

    // --- Print fonts -----------------------------------------------------------------
    // Builds the fonts and line steps anew from the settings.
    void CreatePrintFonts();
    const std::string& GetPrintFontFace() const { return m_PrintFonts.GetFace(); }
    const PRINT_FONT& GetFont16ptBoldItalic() const { return m_PrintFonts.GetFont16ptBoldItalic(); }
    const PRINT_FONT& GetFont22ptBold() const { return m_PrintFonts.GetFont22ptBold(); }
    const PRINT_FONT& GetFont11pt() const { return m_PrintFonts.GetFont11pt(); }
    const PRINT_FONT& GetFont11ptUnderline() const { return m_PrintFonts.GetFont11ptUnderline(); }
    const PRINT_FONT& GetFont11ptBold() const { return m_PrintFonts.GetFont11ptBold(); }
    const PRINT_FONT& GetFont8pt() const { return m_PrintFonts.GetFont8pt(); }
    const PRINT_FONT& GetFont8ptBold() const { return m_PrintFonts.GetFont8ptBold(); }
    const PRINT_FONT& GetFontSmall() const { return m_PrintFonts.GetFontSmall(); }
    int GetLineHeight11pt() const { return m_PrintFonts.GetLineHeight11pt(); }
    int GetLineHeight8pt() const { return m_PrintFonts.GetLineHeight8pt(); }
    int GetLineHeightSmall() const { return m_PrintFonts.GetLineHeightSmall(); }
    int GetLineHeight() const { return m_PrintFonts.GetLineHeight(); }
    // The one grid that Edit > Copy of every view fills.
    CClipboardText& ClipboardText() { return m_ClipboardText; }
    // The one printer of the session: reports go to it, and Printer Setup's
    // choice stays with it until the program ends.
    QPrinter& Printer();

private:
    CSettingsStore m_Settings;
    CPrintFonts m_PrintFonts;
    CClipboardText m_ClipboardText;
    CRecentFileList m_RecentFiles;
    CVersion m_Version;
    CFeatureTracker m_Features;
    // Held apart so that Qt code including this header never sees the tables'
    // headers, whose names Qt's keyword macros (slots) would rewrite.
    std::unique_ptr<CDataFileManager> m_DataFiles;
    int m_DataFilesMask = 0;
    CCurrentUser m_CurrentUser;
    CCurrentCustomer m_CurrentCustomer;
    std::unique_ptr<CVehicleConstants> m_VehicleConstants;
    std::unique_ptr<CEnvironment> m_Environment;
    std::string m_SaveFolder;
    CServiceContext m_Services;
    CServiceContext* m_PreviousServices;
    std::unique_ptr<QPrinter> m_Printer; // made when first asked for
};
