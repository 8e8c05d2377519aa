#include "app/app_services.h"

#include "app/string_ids.h"
#include "datafiles/address_data_file.h"
#include "dataset/data_file_manager.h"
#include "documents/app_host.h"
#include "foundation/file_folders.h"
#include "foundation/installed_files.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/environment.h"
#include "model/vehicle_constants.h"
#include "people/accounts/access_codes.h"
#include "people/accounts/user_login.h"

#include <QPrinter>

CAppServices::CAppServices(bool loadData)
    : m_RecentFiles(m_Settings, std::string(CAppHost::PROFILE_KEY) + "\\Recent File List", RECENT_FILE_COUNT),
      m_Version(m_Settings), m_Features(m_Settings),
      m_DataFiles(std::make_unique<CDataFileManager>(CDataFileManager::UserFolder::CreateWhenMissing)),
      m_VehicleConstants(std::make_unique<CVehicleConstants>()),
      m_Environment(std::make_unique<CEnvironment>()), m_PreviousServices(GetServiceContext())
{
    CreatePrintFonts();
    m_Services.settings = &m_Settings;
    m_Services.dataFileManager = m_DataFiles.get();
    m_Services.currentUser = &m_CurrentUser;
    m_Services.currentCustomer = &m_CurrentCustomer;
    m_Services.vehicleConstants = m_VehicleConstants.get();
    m_Services.environment = m_Environment.get();
    // Every table found the same folders; the first one's are handed out.
    m_Services.dataFolder = m_DataFiles->GetAddressDataFile().GetDataFolder();
    m_Services.userDataFolder = m_DataFiles->GetAddressDataFile().GetUserFolder();
    // A refused installation folder reads as one without these files; the
    // login says why it was refused (run_torvane.cpp).
    m_Services.releaseNotesPath = FindInstalledFile("ReleaseNotes.txt").path.string();
    m_Services.samplesFolder = FindInstalledFile("samples").path.string();
    m_Services.lastSaveFolder = &m_SaveFolder;
    SetServiceContext(&m_Services);
    m_RecentFiles.Load();
    LoadSaveFolder();

    // A stored version that cannot be written back only means the new-version question comes again.
    static_cast<void>(m_Version.Init());
    m_Features.Init();
    if (loadData) {
        const DATA_FILES_LOAD loaded = LoadDataFilesAtStartUp(*m_DataFiles);
        m_DataFilesMask = loaded.mask;
        // Nothing works without the tables: main ends the program before it
        // builds a window.
        if (loaded.mask != 0) {
            ShowMessage(loaded.message, MB_OK | MB_ICONERROR);
            return;
        }
    }
    m_VehicleConstants->Init();
    m_Environment->Recompute(*m_VehicleConstants);
}

CAppServices::~CAppServices()
{
    StoreSaveFolder();
    m_VehicleConstants->FreeAccessoryCurves();
    SetServiceContext(m_PreviousServices);
}

namespace {

// What the logout and the units dialog hand the login: they check no code.
class CNoAccessCodes : public CAccessCodeCheck {
public:
    bool AreSet() const override { return false; }
    [[nodiscard]] std::optional<AccessLevel> LevelFor(std::string_view) const override
    {
        return std::nullopt;
    }
};

} // namespace

bool CAppServices::Login(CLoginPrompts& prompts, const CAccessCodeCheck& codes)
{
    CUserLogin login(m_CurrentUser, m_DataFiles->GetUserDataFile(), m_DataFiles->GetAddressDataFile(),
                     m_Features, codes, prompts);
    return login.Login();
}

bool CAppServices::EditUnits(CLoginPrompts& prompts)
{
    const CNoAccessCodes noCodes;
    CUserLogin login(m_CurrentUser, m_DataFiles->GetUserDataFile(), m_DataFiles->GetAddressDataFile(),
                     m_Features, noCodes, prompts);
    return login.EditUnits();
}

void CAppServices::Logout()
{
    // Logging out asks nothing of the person: no prompts are shown.
    class CNoPrompts : public CLoginPrompts {
        bool ShowLoginDialog(std::string&, std::string&) override { return false; }
        bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
        bool ShowUnits(CUnitSettings&) override { return false; }
    } noPrompts;
    const CNoAccessCodes noCodes;
    CUserLogin login(m_CurrentUser, m_DataFiles->GetUserDataFile(), m_DataFiles->GetAddressDataFile(),
                     m_Features, noCodes, noPrompts);
    login.Logout();
}

void CAppServices::OfferReleaseNotes(const std::function<void()>& showNotes)
{
    const int* current = m_Version.m_Current;
    const int* stored = m_Version.m_Stored;
    if (CompareVersions(current[0], current[1], current[2], current[3], stored[0], stored[1], stored[2],
                        stored[3]) > 0 &&
        ShowMessage(LoadStringOrThrow(IDS_NEW_VERSION_INSTALLED), MB_YESNO | MB_ICONQUESTION) == IDYES &&
        showNotes)
        showNotes();
    // As at Init: at worst the new-version question comes again.
    static_cast<void>(m_Version.StoreCurrent());
}

void CAppServices::RememberOpenedFile(const std::string& path)
{
    const std::filesystem::path folder = OwnFolderOfChosenFile(path, m_Services.samplesFolder);
    if (!folder.empty())
        m_SaveFolder = folder.string();
}

void CAppServices::LoadSaveFolder()
{
    m_SaveFolder = m_Settings.GetString(SAVE_FOLDER_KEY, "", std::string());
}

void CAppServices::StoreSaveFolder()
{
    // Settings that cannot be written cost the next start this folder only; that is not worth a message.
    static_cast<void>(m_Settings.SetString(SAVE_FOLDER_KEY, "", m_SaveFolder));
}

void CAppServices::CreatePrintFonts()
{
    m_PrintFonts.Create(m_Settings, CAppHost::PROFILE_KEY);
}

QPrinter& CAppServices::Printer()
{
    if (!m_Printer)
        m_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_Printer;
}
