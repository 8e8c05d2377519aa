#include "app/config_doc.h"

#include "app/torvane_app.h"
#include "foundation/services.h"
#include "model/config.h"

CConfigDoc::CConfigDoc() : m_pConfig(std::make_unique<CConfig>()) {}

CConfigDoc::~CConfigDoc() = default;

CApplication& CConfigDoc::GetApplication() { return m_pConfig->m_Application; }
CEngine& CConfigDoc::GetEngine() { return m_pConfig->m_Engine; }
CTransmission& CConfigDoc::GetTransmission() { return m_pConfig->m_Transmission; }
CTires& CConfigDoc::GetTires() { return m_pConfig->m_Tires; }
CAxles& CConfigDoc::GetAxles() { return m_pConfig->m_Axles; }
CAccessories& CConfigDoc::GetAccessories() { return m_pConfig->m_Accessories; }
CDrivelineData CConfigDoc::GetDriveline() const { return m_pConfig->m_Driveline; }

std::int32_t CConfigDoc::GetComponentStatus(int index) const { return m_pConfig->GetStatus(index); }

bool CConfigDoc::OnNewDocument()
{
    if (!CTorvaneDoc::OnNewDocument())
        return false;
    m_pConfig->ResetStatus();
    return true;
}

void CConfigDoc::OnCloseDocument()
{
    CTorvaneApp* app = GetTorvaneApp();
    CTorvaneDoc::OnCloseDocument();
    // This document is gone now; the application's link to it with it.
    if (app)
        app->CountOpenConfigs();
}

bool CConfigDoc::IsConfigComplete() const { return m_pConfig->IsComplete(); }
