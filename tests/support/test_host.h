#pragma once
// What a test of the documents, or of a window library above them, puts in
// the application's place: the services the program keeps for its whole
// life (settings, data files, user, vehicle constants, clipboard grid,
// printer), the document templates with their finders, and the seams,
// installed as the documents' host for the life of the object. Only the
// shell's own tests make the application itself.
//
// The templates make the real documents. Their windows show blank views
// unless the fixture binds the real ones (the reports' tests do, see
// reports_test_host.h). The shell's automatic comparisons and its commands
// are not here: a test that needs them is a test of the shell.
#include "documents/app_host.h"
#include "documents/app_seams.h"
#include "documents/doc_template_id.h"
#include "documents/document_finders.h"
#include "foundation/clipboard_text.h"
#include "test_services.h"
#include "uikit/doc_template.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMdiArea;
class QPrinter;

class CTestHost : public CAppHost {
public:
    // Whether the data files are loaded, as the program does at start-up, or
    // the tables left empty.
    using DataLoad = CTestServices::DataLoad;
    // How the templates' windows are made: blank views, or the fixture binds
    // the real ones after construction (BindViews).
    enum class Views { Blank, BoundLater };

    explicit CTestHost(DataLoad load = DataLoad::AtStartUp, Views views = Views::Blank);
    ~CTestHost() override;
    CTestHost(const CTestHost&) = delete;
    CTestHost& operator=(const CTestHost&) = delete;

    // --- The services
    CDataFileManager& DataFiles() { return m_TestServices.DataFiles(); }
    // The failure mask of the load of the data files (0 when they loaded).
    int DataFilesLoadMask() const { return m_TestServices.DataFilesLoadMask(); }
    const std::string& GetSaveFolder() const { return m_TestServices.GetSaveFolder(); }
    // The files handed to the recent-file list, oldest first.
    const std::vector<std::string>& RecentFiles() const { return m_RecentFiles; }

    // --- Templates, documents and windows
    CDocManager& DocManager() { return *m_DocManager; }
    CDocumentFinders& Finders() { return *m_Finders; }
    // The main window and its area of document windows (not owned; null for
    // none). Documents open windows only while there is an area.
    void SetMainWindow(QWidget* mainWindow, QMdiArea* mdiArea);
    // A new document of template, its window shown when makeVisible.
    CTorvaneDoc* NewDocument(CDocTemplate* docTemplate, bool makeVisible);
    // A new configuration with the engine rating a new configuration starts
    // with, as the New command makes it.
    CConfigDoc* NewConfiguration();
    // Opens the file with the template of its extension (configurations,
    // results, performance and simulation comparisons); none when no
    // template reads it or it cannot be read.
    CTorvaneDoc* OpenDocumentFile(const std::string& path);
    CTorvaneDoc* OpenDocumentFile(const std::string& path, DocTemplateId kind);
    // Closes every open document without asking.
    void CloseAllDocuments();

    // --- CDocumentHost
    const CTorvaneDoc* CurrentRouteDocument() const override;
    const CTorvaneDoc* CurrentConfigDocument() const override;
    const CTorvaneDoc* CurrentResultsDocument() const override;
    bool HasCurrentRoute() const override;
    bool IsCurrentConfigComplete() const override;
    bool HasCurrentResults() const override;
    void AddToRecentFileList(const std::string& path) override;
    void DocumentViewActivated(CTorvaneDoc& document) override;

    // --- CAppHost
    QWidget* GetMainWindow() const override { return m_MainWindow; }
    CDocTemplate& GetTemplate(DocTemplateId id) override;
    CConfigDoc* GetCurrentConfigDoc() const override;
    CTorvaneDoc* FindResultsDoc() const override;
    CTorvaneDoc* FindRouteDoc() const override;
    CTorvaneDoc* FindPerfCompDoc() const override;
    CTorvaneDoc* FindSimCompDoc() const override;
    void NotifyCurrentConfigChanged() override;
    void SetSelectedConfig(CConfigDoc* document) override;
    void MarkResultsOutdated() override;
    void CountOpenConfigs() override;
    void SetSaveFolder(const std::string& folder) override { m_TestServices.SetSaveFolder(folder); }
    // The automatic comparisons are the shell's: nothing here keeps them.
    void SetSuppressAutoComparison(bool) override {}
    void AddToAutoPerfComparison(CConfigDoc&, const std::string&) override {}
    void RemoveFromAutoPerfComparison(const std::string&) override {}
    void RemoveFromAutoSimComparison(const std::string&) override {}
    bool GetRunRoundTrip() const override { return m_RunRoundTrip; }
    void SetRunRoundTrip(bool roundTrip) override { m_RunRoundTrip = roundTrip; }
    CSettingsStore& Settings() override { return m_TestServices.Settings(); }
    CFeatureTracker& Features() override { return m_TestServices.Features(); }
    const std::string& GetPrintFontFace() const override { return m_PrintFontFace; }
    int GetLineHeight11pt() const override { return m_LineHeights[0]; }
    int GetLineHeight8pt() const override { return m_LineHeights[1]; }
    int GetLineHeightSmall() const override { return m_LineHeights[2]; }
    CClipboardText& ClipboardText() override { return m_ClipboardText; }
    QPrinter& Printer() override;
    CAppSeams& Seams() override { return m_Seams; }

protected:
    // The print fonts' face and line steps (11 pt, 8 pt, small), which the
    // reports' host builds as the program does.
    void SetPrintFonts(const std::string& face, int lineHeight11pt, int lineHeight8pt, int lineHeightSmall);

private:
    CTestServices m_TestServices;
    CClipboardText m_ClipboardText;
    std::vector<std::string> m_RecentFiles;
    CAppSeams m_Seams;
    std::unique_ptr<CDocManager> m_DocManager;
    std::unique_ptr<CDocumentFinders> m_Finders;
    CDocumentHost* m_PreviousHost = nullptr;
    QPointer<QWidget> m_MainWindow;
    std::unique_ptr<QPrinter> m_Printer;
    bool m_RunRoundTrip = false;
    std::string m_PrintFontFace;
    int m_LineHeights[3] = {};
};
