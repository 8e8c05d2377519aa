#include "app/torvane_app.h"

#include "datafiles/data_file.h"
#include "foundation/atomic_file.h"

CTorvaneApp::CTorvaneApp() : m_PreviousServices(GetServiceContext())
{
    const DATA_FOLDERS folders = CDataFile::FindFolders();
    m_Services.app = this;
    m_Services.settings = &m_Settings;
    m_Services.currentUser = &m_CurrentUser;
    m_Services.currentCustomer = &m_CurrentCustomer;
    m_Services.dataFolder = folders.dataFolder;
    m_Services.userDataFolder = folders.userFolder;
    m_Services.releaseNotesPath = (GetProgramFolder() / "ReleaseNotes.txt").string();
    SetServiceContext(&m_Services);
}

CTorvaneApp::~CTorvaneApp() { SetServiceContext(m_PreviousServices); }
