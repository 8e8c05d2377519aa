#include "app/torvane_app_host.h"

#include "app/torvane_app.h"

#include <QWidget>

CTorvaneAppHost::CTorvaneAppHost(CTorvaneApp& app) : m_App(app), m_Previous(SetAppHost(this)) {}

CTorvaneAppHost::~CTorvaneAppHost() { SetAppHost(m_Previous); }

QWidget* CTorvaneAppHost::GetMainWindow() const { return m_App.GetMainWindow(); }

CDocTemplate& CTorvaneAppHost::GetTemplate(DocTemplateId id) { return m_App.GetTemplate(id); }

CConfigDoc* CTorvaneAppHost::GetCurrentConfigDoc() const { return m_App.GetCurrentConfigDoc(); }

CTorvaneDoc* CTorvaneAppHost::FindResultsDoc() const { return m_App.FindResultsDoc(); }

CTorvaneDoc* CTorvaneAppHost::FindRouteDoc() const { return m_App.FindRouteDoc(); }

CTorvaneDoc* CTorvaneAppHost::FindPerfCompDoc() const { return m_App.FindPerfCompDoc(); }

CTorvaneDoc* CTorvaneAppHost::FindSimCompDoc() const { return m_App.FindSimCompDoc(); }

void CTorvaneAppHost::NotifyCurrentConfigChanged() { m_App.NotifyCurrentConfigChanged(); }

void CTorvaneAppHost::SetSelectedConfig(CConfigDoc* document) { m_App.SetSelectedConfig(document); }

void CTorvaneAppHost::MarkResultsOutdated() { m_App.MarkResultsOutdated(); }

void CTorvaneAppHost::CountOpenConfigs() { m_App.CountOpenConfigs(); }

void CTorvaneAppHost::SetSaveFolder(const std::string& folder) { m_App.SetSaveFolder(folder); }

void CTorvaneAppHost::SetSuppressAutoComparison(bool suppress) { m_App.SetSuppressAutoComparison(suppress); }

void CTorvaneAppHost::AddToAutoPerfComparison(CConfigDoc& document, const std::string& name)
{
    m_App.AddToAutoPerfComparison(document, name);
}

void CTorvaneAppHost::RemoveFromAutoPerfComparison(const std::string& name) { m_App.RemoveFromAutoPerfComparison(name); }

void CTorvaneAppHost::RemoveFromAutoSimComparison(const std::string& name) { m_App.RemoveFromAutoSimComparison(name); }

bool CTorvaneAppHost::GetRunRoundTrip() const { return m_App.GetRunRoundTrip(); }

void CTorvaneAppHost::SetRunRoundTrip(bool roundTrip) { m_App.SetRunRoundTrip(roundTrip); }

CSettingsStore& CTorvaneAppHost::Settings() { return m_App.Settings(); }

CFeatureTracker& CTorvaneAppHost::Features() { return m_App.Features(); }

const std::string& CTorvaneAppHost::GetPrintFontFace() const { return m_App.GetPrintFontFace(); }

int CTorvaneAppHost::GetLineHeight11pt() const { return m_App.GetLineHeight11pt(); }

int CTorvaneAppHost::GetLineHeight8pt() const { return m_App.GetLineHeight8pt(); }

int CTorvaneAppHost::GetLineHeightSmall() const { return m_App.GetLineHeightSmall(); }

CClipboardText& CTorvaneAppHost::ClipboardText() { return m_App.ClipboardText(); }

QPrinter& CTorvaneAppHost::Printer() { return m_App.Printer(); }
