/*
 * Connects the simulation comparison's New, Open, Save, Save As and Edit commands to the main
 * window. Save, Save As and Edit look the comparison up when they run instead of keeping a
 * pointer, so they follow whichever document is open then, and they share one state function.
 */
#include "app/sim_comp_commands.h"

#include "app/auto_comparisons.h"
#include "app/main_frame.h"
#include "app/open_commands.h"
#include "app/torvane_app.h"
#include "documents/document_finders.h"
#include "documents/sim_comp_doc.h"
#include "uikit/command_ids.h"

namespace {

CSimCompDoc* openComparison(const CTorvaneApp& app)
{
    return qobject_cast<CSimCompDoc*>(app.Finders().FindSimCompDoc());
}

} // namespace

void ConnectSimCompCommands(CMainFrame& frame, CTorvaneApp& app)
{
    const auto anyComparison = [&app] { return COMMAND_STATE{openComparison(app) != nullptr, {}}; };
    frame.SetCommandHandler(ID_SIM_COMP_NEW, [&frame, &app] {
        // False means the open comparison stays, so New ends before it makes a second one.
        if (!app.Comparisons().CloseOtherSimCompDoc(nullptr))
            return;
        auto* comparison =
            qobject_cast<CSimCompDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::SimComp), true));
        // Only schedules a repaint; the painting itself waits until events are processed again.
        frame.update();
        if (comparison)
            comparison->OnEdit();
    });
    frame.SetCommandHandler(ID_SIM_COMP_OPEN, [&app] { OnSimCompOpen(app); });
    frame.SetCommandHandler(
        ID_SIM_COMP_SAVE,
        [&app] {
            if (CSimCompDoc* comparison = openComparison(app))
                comparison->OnFileSave();
        },
        anyComparison);
    frame.SetCommandHandler(
        ID_SIM_COMP_SAVE_AS,
        [&app] {
            if (CSimCompDoc* comparison = openComparison(app))
                comparison->OnFileSaveAs();
        },
        anyComparison);
    frame.SetCommandHandler(
        ID_SIM_COMP_EDIT,
        [&app] {
            if (CSimCompDoc* comparison = openComparison(app))
                comparison->OnEdit();
        },
        anyComparison);
}
