#pragma once
// The application-wide services, reached from anywhere through these accessors.
// One service context holds them: the application fills it at start-up, a test
// fixture fills its own. The accessors only look up; they never create or free.
#include "foundation/access_level.h"

#include <string>

class CDataFileManager;
class CVehicleConstants;
class CEnvironment;
class CCurrentUser;
class CCurrentCustomer;
class CSettingsStore;

struct CServiceContext {
    CDataFileManager* dataFileManager = nullptr;
    CVehicleConstants* vehicleConstants = nullptr;
    CEnvironment* environment = nullptr;
    CCurrentUser* currentUser = nullptr;
    CCurrentCustomer* currentCustomer = nullptr;
    CSettingsStore* settings = nullptr;
    std::string dataFolder;
    std::string userDataFolder;
    std::string releaseNotesPath;
    // The folder the user last saved a document to or opened one of their
    // own from; null or empty before either.
    const std::string* lastSaveFolder = nullptr;
    // The shipped examples' folder; empty when none are installed.
    std::string samplesFolder;
};

// Installs the context (not owned); null removes it.
void SetServiceContext(CServiceContext* context);
CServiceContext* GetServiceContext();

CDataFileManager* GetDataFileManager();
CVehicleConstants* GetVehicleConstants();
CEnvironment* GetEnvironment();
CCurrentUser* GetCurrentUser();
// The current user's access level, the lowest while no user is installed:
// what every window asks CCurrentUser's rules with.
AccessLevel GetCurrentAccessLevel();
CCurrentCustomer* GetCurrentCustomer();
CSettingsStore* GetSettingsStore();
std::string GetDataFolder();
std::string GetUserDataFolder();
std::string GetReleaseNotesPath();
std::string GetLastSaveFolder();
std::string GetSamplesFolder();

// Installs a context for the life of a scope and restores the previous one.
class CScopedServiceContext {
public:
    explicit CScopedServiceContext(CServiceContext& context);
    ~CScopedServiceContext();
    CScopedServiceContext(const CScopedServiceContext&) = delete;
    CScopedServiceContext& operator=(const CScopedServiceContext&) = delete;

private:
    CServiceContext* m_Previous;
};
