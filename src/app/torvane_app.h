#pragma once
// The application object: owns the application-wide services and makes them
// reachable through the accessors for its whole life. One exists per program,
// created in main before the first window.
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"

#include <memory>

class CDataFileManager;

class CTorvaneApp {
public:
    CTorvaneApp();
    ~CTorvaneApp();
    CTorvaneApp(const CTorvaneApp&) = delete;
    CTorvaneApp& operator=(const CTorvaneApp&) = delete;

    CSettingsStore& Settings() { return m_Settings; }
    CVersion& Version() { return m_Version; }
    CFeatureTracker& Features() { return m_Features; }
    CDataFileManager& DataFiles() { return *m_DataFiles; }
    // The failure mask of the start-up load of the data files; when it is not
    // 0 the user has been shown why, and the program ends with EXIT_FAILURE.
    int DataFilesLoadMask() const { return m_DataFilesMask; }

private:
    CSettingsStore m_Settings;
    CVersion m_Version;
    CFeatureTracker m_Features;
    // Held apart so that Qt code including this header never sees the tables'
    // headers, whose names Qt's keyword macros (slots) would rewrite.
    std::unique_ptr<CDataFileManager> m_DataFiles;
    int m_DataFilesMask = 0;
    CCurrentUser m_CurrentUser;
    CCurrentCustomer m_CurrentCustomer;
    CServiceContext m_Services;
    CServiceContext* m_PreviousServices;
};
