/*
 * Passes each question or notice from the kit, the documents and the views to the application
 * object or the part of it that owns the matter: finders, services, comparisons, simulation
 * command or seams. It holds no document state, only the application and the host it replaced, and
 * fetches the part anew on each call. Those parts must therefore exist before a document asks and
 * last until the documents are gone.
 */
#include "app/torvane_app_host.h"

#include "app/app_services.h"
#include "app/auto_comparisons.h"
#include "app/shell_seams.h"
#include "app/simulation_command.h"
#include "app/torvane_app.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"

#include <QWidget>

// m_App is declared before m_Previous, so it is already bound when SetDocumentHost makes this host
// reachable.
CTorvaneAppHost::CTorvaneAppHost(CTorvaneApp& app) : m_App(app), m_Previous(SetDocumentHost(this)) {}

CTorvaneAppHost::~CTorvaneAppHost()
{
    // Hosts must go in the reverse order of their making: with A and then B installed, B's end
    // puts A back, but if A went first, B would put back a dead host.
    SetDocumentHost(m_Previous);
}

const CTorvaneDoc* CTorvaneAppHost::CurrentRouteDocument() const
{
    return m_App.Finders().FindRouteDoc();
}

const CTorvaneDoc* CTorvaneAppHost::CurrentConfigDocument() const
{
    return m_App.Finders().GetCurrentConfigDoc();
}

const CTorvaneDoc* CTorvaneAppHost::CurrentResultsDocument() const
{
    return m_App.Finders().FindResultsDoc();
}

bool CTorvaneAppHost::HasCurrentRoute() const
{
    return m_App.Finders().HasCurrentRoute();
}

bool CTorvaneAppHost::IsCurrentConfigComplete() const
{
    return m_App.Finders().IsCurrentConfigComplete();
}

bool CTorvaneAppHost::HasCurrentResults() const
{
    return m_App.Finders().HasCurrentResults();
}

void CTorvaneAppHost::AddToRecentFileList(const std::string& path)
{
    m_App.Services().AddToRecentFileList(path);
}

void CTorvaneAppHost::DocumentViewActivated(CTorvaneDoc& document)
{
    m_App.Finders().DocumentViewActivated(document);
}

QWidget* CTorvaneAppHost::GetMainWindow() const
{
    // Null before a window is set and again once it is destroyed, since the application holds it
    // in a QPointer.
    return m_App.GetMainWindow();
}

CDocTemplate& CTorvaneAppHost::GetTemplate(DocTemplateId id)
{
    // The id serves as an index into the registered templates, so their order must match the enum;
    // none are registered when data files fail to load.
    return m_App.GetTemplate(id);
}

CConfigDoc* CTorvaneAppHost::GetCurrentConfigDoc() const
{
    return m_App.Finders().GetCurrentConfigDoc();
}

CTorvaneDoc* CTorvaneAppHost::FindResultsDoc() const
{
    return m_App.Finders().FindResultsDoc();
}

CTorvaneDoc* CTorvaneAppHost::FindRouteDoc() const
{
    return m_App.Finders().FindRouteDoc();
}

CTorvaneDoc* CTorvaneAppHost::FindPerfCompDoc() const
{
    return m_App.Finders().FindPerfCompDoc();
}

CTorvaneDoc* CTorvaneAppHost::FindSimCompDoc() const
{
    return m_App.Finders().FindSimCompDoc();
}

void CTorvaneAppHost::NotifyCurrentConfigChanged()
{
    m_App.Finders().NotifyCurrentConfigChanged();
}

void CTorvaneAppHost::SetSelectedConfig(CConfigDoc* document)
{
    m_App.Finders().SetSelectedConfig(document);
}

void CTorvaneAppHost::MarkResultsOutdated()
{
    m_App.Finders().MarkResultsOutdated();
}

void CTorvaneAppHost::CountOpenConfigs()
{
    // NewConfiguration compares the stored count with its limit without recounting, so a count
    // left at four after a close would refuse a new configuration with three open.
    m_App.Finders().CountOpenConfigs();
}

void CTorvaneAppHost::SetSaveFolder(const std::string& folder)
{
    m_App.Services().SetSaveFolder(folder);
}

void CTorvaneAppHost::SetSuppressAutoComparison(bool suppress)
{
    m_App.Comparisons().SetSuppressAutoComparison(suppress);
}

void CTorvaneAppHost::AddToAutoPerfComparison(CConfigDoc& document, const std::string& name)
{
    m_App.Comparisons().AddToAutoPerfComparison(document, name);
}

void CTorvaneAppHost::RemoveFromAutoPerfComparison(const std::string& name)
{
    m_App.Comparisons().RemoveFromAutoPerfComparison(name);
}

void CTorvaneAppHost::RemoveFromAutoSimComparison(const std::string& name)
{
    m_App.Comparisons().RemoveFromAutoSimComparison(name);
}

bool CTorvaneAppHost::GetRunRoundTrip() const
{
    return m_App.Simulation().GetRunRoundTrip();
}

void CTorvaneAppHost::SetRunRoundTrip(bool roundTrip)
{
    m_App.Simulation().SetRunRoundTrip(roundTrip);
}

CSettingsStore& CTorvaneAppHost::Settings()
{
    // The settings belong to the services, which the application destroys after the documents and
    // this host.
    return m_App.Services().Settings();
}

CFeatureTracker& CTorvaneAppHost::Features()
{
    return m_App.Services().Features();
}

const std::string& CTorvaneAppHost::GetPrintFontFace() const
{
    return m_App.Services().GetPrintFontFace();
}

int CTorvaneAppHost::GetLineHeight11pt() const
{
    return m_App.Services().GetLineHeight11pt();
}

int CTorvaneAppHost::GetLineHeight8pt() const
{
    return m_App.Services().GetLineHeight8pt();
}

int CTorvaneAppHost::GetLineHeightSmall() const
{
    return m_App.Services().GetLineHeightSmall();
}

CClipboardText& CTorvaneAppHost::ClipboardText()
{
    return m_App.Services().ClipboardText();
}

QPrinter& CTorvaneAppHost::Printer()
{
    return m_App.Services().Printer();
}

CAppSeams& CTorvaneAppHost::Seams()
{
    return m_App.Seams();
}
