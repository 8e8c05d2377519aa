#include "app/torvane_app.h"

#include "datafiles/address_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/atomic_file.h"
#include "foundation/message_sink.h"


CTorvaneApp::CTorvaneApp()
    : m_Version(m_Settings), m_Features(m_Settings),
      m_DataFiles(std::make_unique<CDataFileManager>(CDataFileManager::UserFolder::CreateWhenMissing)),
      m_PreviousServices(GetServiceContext())
{
    m_Services.app = this;
    m_Services.settings = &m_Settings;
    m_Services.dataFileManager = m_DataFiles.get();
    m_Services.currentUser = &m_CurrentUser;
    m_Services.currentCustomer = &m_CurrentCustomer;
    // Every table found the same folders; the first one's are handed out.
    m_Services.dataFolder = m_DataFiles->GetAddressDataFile().GetDataFolder();
    m_Services.userDataFolder = m_DataFiles->GetAddressDataFile().GetUserFolder();
    m_Services.releaseNotesPath = (GetProgramFolder() / "ReleaseNotes.txt").string();
    SetServiceContext(&m_Services);

    m_Version.Init();
    m_Features.Init();
    const DATA_FILES_LOAD load = LoadDataFilesAtStartUp(*m_DataFiles);
    m_DataFilesMask = load.mask;
    // Nothing works without the tables: main ends the program before it
    // builds a window.
    if (load.mask != 0)
        ShowMessage(load.message, MB_OK | MB_ICONERROR);
}

CTorvaneApp::~CTorvaneApp() { SetServiceContext(m_PreviousServices); }
