#include "documents/journey_doc.h"

#include "documents/app_host.h"
#include "foundation/services.h"
#include "uikit/wait_cursor.h"

#include <QWidget>

CJourneyDoc::RouteChooser CJourneyDoc::GetRouteChooser()
{
    // Empty until the application connects the route selection dialog.
    return AppSeam(&CAppSeams::routeChooser);
}

CJourneyDoc::CJourneyDoc() = default;

CJourneyDoc::~CJourneyDoc()
{
    m_LoadedRoute.m_Route.RemoveAll();
}

bool CJourneyDoc::OnNewDocument()
{
    if (!CTorvaneDoc::OnNewDocument())
        return false;
    m_nRouteStatus = ROUTE_NONE;
    return true;
}

bool CJourneyDoc::OnOpenDocument(const std::string& path)
{
    return OpenWithoutFile(path);
}

bool CJourneyDoc::OnSaveDocument(const std::string&)
{
    return SaveWithoutFile();
}

bool CJourneyDoc::SaveDocument(bool)
{
    return OnSaveDocument(GetPathName());
}

void CJourneyDoc::SelectRoute()
{
    const RouteChooser chooser = GetRouteChooser();
    CAppHost* app = GetAppHost();
    // Over the main window, so that the modal choice cannot hide behind it.
    QWidget* parent = app ? app->GetMainWindow() : nullptr;
    const std::optional<ROUTE_CHOICE> choice =
        chooser ? chooser(parent, m_LoadedRoute.m_RouteId, m_LoadedRoute.m_Reversed) : std::nullopt;
    if (choice &&
        (choice->m_RouteId != m_LoadedRoute.m_RouteId || choice->m_Reversed != m_LoadedRoute.m_Reversed))
        LoadRoute(choice->m_RouteId, choice->m_Reversed);
    // Whatever the answer, a document that holds no usable route goes: the
    // caller then finds no route document.
    if (m_LoadedRoute.m_RouteId == -1 || m_nRouteStatus != ROUTE_LOADED)
        OnCloseDocument();
}

void CJourneyDoc::LoadRoute(int routeId, bool reversed)
{
    if (m_LoadedRoute.Load(routeId, reversed) != CLoadedRoute::LOADED) {
        SetRouteStatus(ROUTE_FAILED);
        return;
    }
    if (!HasRoute()) {
        SetRouteStatus(ROUTE_NONE);
        return;
    }
    SetRouteStatus(ROUTE_LOADED);
    // The route's windows, the only windows a route document has, show the new route.
    if (!GetViews().empty())
        RefreshViews();
}

void CJourneyDoc::SetRouteStatus(int status)
{
    m_nRouteStatus = status;
    CAppHost* app = GetAppHost();
    if (QWidget* window = app ? app->GetMainWindow() : nullptr) {
        if (window->isVisible())
            window->repaint();
    }
}
