#pragma once
// The application object: owns the application-wide services and makes them
// reachable through the accessors for its whole life. One exists per program,
// created in main before the first window.
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/settings_store.h"

class CTorvaneApp {
public:
    CTorvaneApp();
    ~CTorvaneApp();
    CTorvaneApp(const CTorvaneApp&) = delete;
    CTorvaneApp& operator=(const CTorvaneApp&) = delete;

    CSettingsStore& Settings() { return m_Settings; }

private:
    CSettingsStore m_Settings;
    CCurrentUser m_CurrentUser;
    CCurrentCustomer m_CurrentCustomer;
    CServiceContext m_Services;
    CServiceContext* m_PreviousServices;
};
