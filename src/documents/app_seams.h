#pragma once
// The points where an application's behaviour is put in from outside: the
// file dialogs, the route chooser, the component editors, the tool dialogs
// and the transmission data editor. The application owns one and hands it
// to the documents and views through its host; its defaults are the real
// dialogs (an empty field means the default). A test fills the seams of its
// own application, and they go with it.
#include "simulation/route_choice.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

class CComponentEditors;
class CEnvironmentChooser;
class CToolDialog;
class CTransDataEditor;
class QWidget;

class CAppSeams {
public:
    // A Save dialog: given the file name it proposes (in the save folder),
    // the path chosen, or none when the user cancelled.
    using SaveFileDialog = std::function<std::optional<std::string>(const std::string& proposed)>;
    // Asks the user for a route, the current one (routeId -1 for none) shown
    // first; none when the user cancels.
    using RouteChooser =
        std::function<std::optional<ROUTE_CHOICE>(QWidget* parent, int routeId, bool reversed)>;

    // The Save dialogs of a configuration and of the two comparisons.
    SaveFileDialog configSaveDialog;
    SaveFileDialog perfCompSaveDialog;
    SaveFileDialog simCompSaveDialog;
    // The chooser every route document asks; without one none is chosen.
    RouteChooser routeChooser;
    // The component dialogs (not owned); without them the component commands
    // do nothing.
    CComponentEditors* componentEditors = nullptr;
    // "Environmental Conditions" (not owned).
    CEnvironmentChooser* environmentChooser = nullptr;
    // The dialog of each tool command, by command id (not owned); a command
    // without one stays disabled.
    std::map<int, CToolDialog*> toolDialogs;
    // The transmission data editor the transmission dialog opens (not owned).
    CTransDataEditor* transDataEditor = nullptr;
};

// The seams of the application in force; null when no application hosts
// the documents (they then act with the defaults).
CAppSeams* GetAppSeams();

// One seam of the application in force, or fallback where there is no
// application or the seam is empty.
template <class T> T AppSeam(T CAppSeams::*seam, T fallback = T())
{
    const CAppSeams* seams = GetAppSeams();
    return seams && seams->*seam ? seams->*seam : std::move(fallback);
}
