#pragma once
// The services the program keeps for its whole life (settings, data files,
// user and customer, vehicle constants and environment, save folder),
// installed for the life of the object, as the application installs them,
// for a test of a layer below the shell. The data files are loaded from the
// folders the test set (app_test_folders.h) unless the test leaves the
// tables empty.
#include "datafiles/address_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/installed_files.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "model/environment.h"
#include "model/vehicle_constants.h"

#include <memory>
#include <string>

class CTestServices {
public:
    enum class DataLoad { AtStartUp, None };

    explicit CTestServices(DataLoad load = DataLoad::AtStartUp)
        : m_Features(m_Settings),
          m_DataFiles(std::make_unique<CDataFileManager>(CDataFileManager::UserFolder::CreateWhenMissing)),
          m_PreviousServices(GetServiceContext())
    {
        m_Services.settings = &m_Settings;
        m_Services.dataFileManager = m_DataFiles.get();
        m_Services.currentUser = &m_CurrentUser;
        m_Services.currentCustomer = &m_CurrentCustomer;
        m_Services.vehicleConstants = &m_VehicleConstants;
        m_Services.environment = &m_Environment;
        m_Services.dataFolder = m_DataFiles->GetAddressDataFile().GetDataFolder();
        m_Services.userDataFolder = m_DataFiles->GetAddressDataFile().GetUserFolder();
        m_Services.releaseNotesPath = FindInstalledFile("ReleaseNotes.txt").path.string();
        m_Services.samplesFolder = FindInstalledFile("samples").path.string();
        m_Services.lastSaveFolder = &m_SaveFolder;
        SetServiceContext(&m_Services);
        m_Features.Init();
        if (load == DataLoad::AtStartUp)
            m_DataFilesMask = LoadDataFilesAtStartUp(*m_DataFiles).mask;
        m_VehicleConstants.Init();
        m_Environment.Recompute(m_VehicleConstants);
    }
    ~CTestServices()
    {
        m_VehicleConstants.FreeAccessoryCurves();
        SetServiceContext(m_PreviousServices);
    }
    CTestServices(const CTestServices&) = delete;
    CTestServices& operator=(const CTestServices&) = delete;

    CSettingsStore& Settings() { return m_Settings; }
    CFeatureTracker& Features() { return m_Features; }
    CDataFileManager& DataFiles() { return *m_DataFiles; }
    // The failure mask of the load of the data files (0 when they loaded).
    int DataFilesLoadMask() const { return m_DataFilesMask; }
    const std::string& GetSaveFolder() const { return m_SaveFolder; }
    void SetSaveFolder(const std::string& folder) { m_SaveFolder = folder; }

private:
    CSettingsStore m_Settings;
    CFeatureTracker m_Features;
    std::unique_ptr<CDataFileManager> m_DataFiles;
    int m_DataFilesMask = 0;
    CCurrentUser m_CurrentUser;
    CCurrentCustomer m_CurrentCustomer;
    CVehicleConstants m_VehicleConstants;
    CEnvironment m_Environment;
    std::string m_SaveFolder;
    CServiceContext m_Services;
    CServiceContext* m_PreviousServices;
};
