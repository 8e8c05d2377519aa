/*
 * Pieces shared by the walks: conditions and answers for their steps, ready-made steps, and a
 * watch on the progress dialog. The watch is an event filter that hooks itself to the first
 * progress dialog shown and keeps one caption and one percentage from it.
 */
#include "test_walkthrough.h"

#include "dialogs/trans_dialog.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "run_dialogs/progress_dialog.h"
#include "ui_trans_dialog.h"
#include "uikit/command_ids.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLatin1Char>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringLiteral>
#include <QWidget>

#include <chrono>

namespace walk {

const CAccessCodeCheck* g_Codes = nullptr;

std::set<std::string> Seen(const WALK_RESULT& result)
{
    return {result.taken.begin(), result.taken.end()};
}

bool CProgressWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<CProgressDialog*>(watched);
    // Only the first progress dialog is watched; later ones pass untouched.
    if (!dialog || event->type() != QEvent::Show || m_Seen)
        return false;
    m_Seen = true;
    dialog->SetTimeBudget(std::chrono::microseconds(1));
    dialog->SetSliceObserver([this, dialog] {
        const QString text = dialog->PercentLabel()->text();
        const int open = text.indexOf(QLatin1Char('('));
        // The number between the bracket and the percent sign: "Route Simulation (42%)" gives 42.
        const int percent = text.mid(open + 1, text.indexOf(QLatin1Char('%')) - open - 1).toInt();
        // The empty caption lets this happen once, at the first slice that reaches 40 percent.
        if (percent >= 40 && m_Caption.isEmpty()) {
            m_Caption = dialog->windowTitle();
            m_Percent = text;
            Shot(dialog, "32-simulation-progress");
        }
    });
    // False lets the event go on to the dialog, which must still be shown.
    return false;
}

bool RunEnded(QMessageBox* box)
{
    return box->button(QMessageBox::Ok) != nullptr;
}

Answer RunTheTripProposed()
{
    return AnswerTo<CPrepareSim>([](CPrepareSim* details) { details->OkButton()->click(); });
}

void ChooseTransmission(CTransDialog* dialog, const QString& maker, const QString& gears,
                        const QString& model)
{
    const Ui::TransDialog& ui = dialog->Controls();
    ChooseRowStarting(ui.makers, maker);
    ChooseRowStarting(ui.gearCounts, gears);
    // The rows of the model list begin with a blank, so the prefix needs one too.
    ChooseRowStarting(ui.models, QStringLiteral(" ") + model);
}

Steps NewConfiguration()
{
    return {Command("new", ID_FILE_NEW_CONFIGURATION), WithConfiguration("created")};
}

bool Activated(QWidget* editor)
{
    if (QApplication::activeWindow() == editor)
        return true;
    // Activation may come later, so the answer is false until a further call finds the window
    // active.
    editor->activateWindow();
    return false;
}

} // namespace walk
