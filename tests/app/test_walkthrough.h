#pragma once
// The walk-throughs' test class and the helpers its walks share. Its walks
// are defined over test_walkthrough.cpp and the walkthrough_*.cpp beside it,
// a few to a source, so that no one unit of the build is many times dearer
// than the others.
#include "walk_steps.h"

#include "app/about_dialog.h"
#include "app/custom_file_dialog.h"
#include "people/accounts/access_code_setup.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "app/component_dialog_factory.h"
#include "app/rules/main_frame_rules.h"
#include "app/title_splash.h"
#include "dataset/data_file_manager.h"
#include "datafiles/data_file.h"
#include "datafiles/engine_data_file.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/config_warn_dlg.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/eng_rating_ed_dlg.h"
#include "dialogs/engine_edit_dlg.h"
#include "dialogs/engine_sel_dialog.h"
#include "dialogs/gears_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/shift_edit_dlg.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/config_comp_doc.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "model/advisory_notes_window.h"
#include "people/customers_dialog.h"
#include "people/qt_key_derivation.h"
#include "people/user_details_dialog.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/torvane_graph.h"
#include "reports/views/results_view.h"
#include "simulation/qt/prepare_sim_dialog.h"
#include "simulation/qt/progress_dialog.h"
#include "simulation/qt/route_builder_dialog.h"
#include "simulation/qt/route_select_dialog.h"
#include "uikit/doc_template.h"
#include "ui_accessories_dialog.h"
#include "ui_aero_options_dialog.h"
#include "ui_applic_dialog.h"
#include "ui_aux_trans_dialog.h"
#include "ui_axles_dialog.h"
#include "ui_driveline_dialog.h"
#include "ui_fuel_map_dialog.h"
#include "ui_gears_dialog.h"
#include "ui_regen_trigger_dialog.h"
#include "ui_tires_dialog.h"
#include "ui_trans_dialog.h"

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>

#include <unistd.h>

#include <bit>
#include <set>
#include <sstream>

namespace walk {

// The scratch installation's codes, which every run of the program is given.
inline const CAccessCodeCheck* g_Codes = nullptr;

inline std::set<std::string> Seen(const WALK_RESULT& result) { return {result.taken.begin(), result.taken.end()}; }

// A run of a shipped route takes a few milliseconds, too short to be seen
// half way: the window is caught as it opens and cut into the smallest
// slices, so that it can be pictured once the vehicle is some way along.
class CProgressWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<CProgressDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show || m_Seen)
            return false;
        m_Seen = true;
        dialog->SetTimeBudget(std::chrono::microseconds(1));
        dialog->SetSliceObserver([this, dialog] {
            const QString text = dialog->PercentLabel()->text();
            const int open = text.indexOf(QLatin1Char('('));
            const int percent = text.mid(open + 1, text.indexOf(QLatin1Char('%')) - open - 1).toInt();
            if (percent >= 40 && m_Caption.isEmpty()) {
                m_Caption = dialog->windowTitle();
                m_Percent = text;
                Shot(dialog, "32-simulation-progress");
            }
        });
        return false;
    }

    bool m_Seen = false;
    QString m_Caption;
    QString m_Percent;
};

inline bool RunEnded(QMessageBox* box) { return box->button(QMessageBox::Ok) != nullptr; }

inline Answer RunTheTripProposed()
{
    return AnswerTo<CPrepareSim>([](CPrepareSim* details) { details->OkButton()->click(); });
}

// The transmission dialog's lists as a person narrows them: maker, number
// of gears, then the model (whose rows lead with a space).
inline void ChooseTransmission(CTransDialog* dialog, const QString& maker, const QString& gears, const QString& model)
{
    const Ui::TransDialog& ui = dialog->Controls();
    ChooseRowStarting(ui.makers, maker);
    ChooseRowStarting(ui.gearCounts, gears);
    ChooseRowStarting(ui.models, QStringLiteral(" ") + model);
}

// File > New Configuration, and the new one current.
inline Steps NewConfiguration()
{
    return {Command("new", ID_FILE_NEW_CONFIGURATION), WithConfiguration("created")};
}

// An editor takes a count as its field is left: it is typed only once the
// editor has the keyboard.
template <class T>
inline bool Activated(T* editor)
{
    if (QApplication::activeWindow() == editor)
        return true;
    editor->activateWindow();
    return false;
}

} // namespace walk

class TestWalkthrough : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNewUserStartsTheProgramForTheFirstTime();
    void aSampleIsEditedSavedUnderANewNameAndReopened();
    void aRouteIsChosenThenOneIsBuiltAndChosen();
    void aSampleIsRunOverAShippedRoute();
    void theMenusFollowTheAccessLevel();
    void aReportIsPreviewedAndPrintedToPdf();
    void theApplicationIsChosenWithItsAerodynamics();
    void aTransmissionGetsAnAuxiliaryBoxAndTwoGearsRemoved();
    void theEngineIsChosenInItsDialog();
    void theNotesAreReadAndTheRegenerationDefaultsCopiedBack();
    void aNewConfigurationIsCompletedWithTheSevenDialogs();
    void theFuelMapsOfASampleArePlotted();
    void aTransmissionAndAnAxleRatioAreAddedUsedAndTheRatioDeleted();
    void anAutomaticsConverterOutputAndNotesPagesArePrintedToPdf();
    void aSampleGetsAUserEnteredShiftSchedule();
    void aRatingIsAddedWithItsCurveUsedAndDeleted();
    void aQuitIsCancelledAndEveryWindowStays();
    void aSecondRunOfTheSameTripJoinsTheComparison();
    void aConfigurationIsMadeSavedRunAndPrintedByKeyboardAlone();
    void theGuidesTourIsFollowed();

private:
    // A shipped sample copied into the scratch installation.
    std::filesystem::path Sample(const char* name) const;

    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    CQtKeyDerivation m_Derivation;
    std::unique_ptr<CSettingsStore> m_Keys;
    std::unique_ptr<CAccessCodes> m_Codes;
};
