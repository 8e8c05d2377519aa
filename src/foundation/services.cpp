/*
 * Keeps one process-wide pointer to the installed context and answers the lookups through it. With
 * no context installed, pointer lookups give null and path lookups an empty string, so callers
 * must allow for both. The pointer has no lock and does not own its target: install the context
 * before other threads look anything up, and remove it before it is destroyed.
 */
#include "foundation/services.h"

#include "foundation/current_user.h"

namespace {
CServiceContext* g_Context = nullptr;
}

void SetServiceContext(CServiceContext* context)
{
    g_Context = context;
}
CServiceContext* GetServiceContext()
{
    return g_Context;
}

CDataFileManager* GetDataFileManager()
{
    return g_Context ? g_Context->dataFileManager : nullptr;
}
CVehicleConstants* GetVehicleConstants()
{
    return g_Context ? g_Context->vehicleConstants : nullptr;
}
CEnvironment* GetEnvironment()
{
    return g_Context ? g_Context->environment : nullptr;
}
CCurrentUser* GetCurrentUser()
{
    return g_Context ? g_Context->currentUser : nullptr;
}
AccessLevel GetCurrentAccessLevel()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->GetAccessLevel() : AccessLevel::Sales;
}
CCurrentCustomer* GetCurrentCustomer()
{
    return g_Context ? g_Context->currentCustomer : nullptr;
}
CSettingsStore* GetSettingsStore()
{
    return g_Context ? g_Context->settings : nullptr;
}
std::string GetDataFolder()
{
    return g_Context ? g_Context->dataFolder : std::string();
}
std::string GetUserDataFolder()
{
    return g_Context ? g_Context->userDataFolder : std::string();
}
std::string GetReleaseNotesPath()
{
    return g_Context ? g_Context->releaseNotesPath : std::string();
}
std::string GetSamplesFolder()
{
    return g_Context ? g_Context->samplesFolder : std::string();
}
std::string GetLastSaveFolder()
{
    // The context only points at this string, so the caller gets a copy of its present value.
    return g_Context && g_Context->lastSaveFolder ? *g_Context->lastSaveFolder : std::string();
}

CScopedServiceContext::CScopedServiceContext(CServiceContext& context) : m_Previous(g_Context)
{
    g_Context = &context;
}

CScopedServiceContext::~CScopedServiceContext()
{
    // Nested scopes must end in reverse order, since each puts back the pointer it found.
    g_Context = m_Previous;
}
