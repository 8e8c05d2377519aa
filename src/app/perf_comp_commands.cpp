/*
 * Connects the performance comparison commands to the main window. Save, Save As and Edit look the
 * comparison up again whenever they run or recompute their state, so no document pointer is kept
 * between commands.
 */
#include "app/perf_comp_commands.h"

#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/open_commands.h"
#include "app/torvane_app.h"
#include "documents/config_comp_doc.h"
#include "documents/document_finders.h"
#include "uikit/command_ids.h"

namespace {

CConfigCompDoc* openComparison(const CTorvaneApp& app)
{
    // Null when no comparison is open or the document found is of another class.
    return qobject_cast<CConfigCompDoc*>(app.Finders().FindPerfCompDoc());
}

} // namespace

void ConnectPerfCompCommands(CMainFrame& frame, CTorvaneApp& app)
{
    // Shared by the three commands that need an existing comparison.
    const auto anyComparison = [&app] { return COMMAND_STATE{openComparison(app) != nullptr, {}}; };
    frame.SetCommandHandler(ID_PERF_COMP_NEW, [&frame, &app] {
        // A refusal to close the other comparison ends the command before a new document is made.
        if (!app.Comparisons().CloseOtherPerfCompDoc(nullptr))
            return;
        auto* comparison =
            qobject_cast<CConfigCompDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::PerfComp), true));
        frame.update();
        if (comparison)
            comparison->OnEdit();
    });
    // ConnectOpenCommands gives this command the same function, so the order in which the two
    // connect does not matter.
    frame.SetCommandHandler(ID_PERF_COMP_OPEN, [&app] { OnPerfCompOpen(app); });
    frame.SetCommandHandler(
        ID_PERF_COMP_SAVE,
        [&app] {
            if (CConfigCompDoc* comparison = openComparison(app))
                comparison->OnFileSave();
        },
        anyComparison);
    frame.SetCommandHandler(
        ID_PERF_COMP_SAVE_AS,
        [&app] {
            if (CConfigCompDoc* comparison = openComparison(app))
                comparison->OnFileSaveAs();
        },
        anyComparison);
    frame.SetCommandHandler(
        ID_PERF_COMP_EDIT,
        [&app] {
            if (CConfigCompDoc* comparison = openComparison(app))
                comparison->OnEdit();
        },
        anyComparison);
}
