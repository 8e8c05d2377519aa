#pragma once
// The route document: the route that simulations run on, chosen by the user
// and loaded from the route tables with its points. Its window shows the
// route's altitude and speed-limit profile. It reads and writes no file: a
// route file opens as a document without a route and saves as nothing.
//
// A document left without a loaded route after a selection (the first
// choice cancelled, or a route that failed to load) closes itself; whoever
// asked for the selection must not touch it afterwards and looks the route
// document up again.
#include "documents/app_seams.h"
#include "simulation/loaded_route.h"
#include "uikit/torvane_doc.h"

#include "simulation/route_choice.h"
#include <functional>

#include <optional>
#include <string>

class QWidget;

class CJourneyDoc : public CTorvaneDoc {
    Q_OBJECT
public:
    enum RouteStatus : int {
        ROUTE_NONE = 0,
        ROUTE_LOADED = 1,
        ROUTE_FAILED = 2,
    };

    // Asks the user for a route, the current one (routeId -1 for none) shown
    // first; none when the user cancels.
    using RouteChooser = CAppSeams::RouteChooser;
    // The chooser every route document asks: the application's; an empty
    // one chooses nothing.
    static RouteChooser GetRouteChooser();

    CJourneyDoc();
    ~CJourneyDoc() override;

    [[nodiscard]] bool OnNewDocument() override;
    // Reads nothing: the path is kept (no recent-file entry) and the views
    // redrawn, without a route.
    [[nodiscard]] bool OnOpenDocument(const std::string& path) override;
    // Writes nothing; the document is no longer modified.
    [[nodiscard]] bool OnSaveDocument(const std::string& path);
    [[nodiscard]] bool SaveDocument(bool saveAs) override;

    bool HasRoute() const override { return m_LoadedRoute.m_RouteId != -1; }

    // Lets the user choose a route and loads it when it differs from the
    // loaded one in route or direction. Afterwards a document without a
    // loaded route closes itself (and is deleted).
    void SelectRoute();
    // Loads the route (the loader tells the user why it fails) and redraws an
    // open route profile.
    void LoadRoute(int routeId, bool reversed);
    int GetRouteStatus() const { return m_nRouteStatus; }
    // Stores the status and repaints the main window, which shows it.
    void SetRouteStatus(int status);

    const CLoadedRoute& GetLoadedRoute() const { return m_LoadedRoute; }

private:
    int m_nRouteStatus = ROUTE_NONE;
    CLoadedRoute m_LoadedRoute;
};
