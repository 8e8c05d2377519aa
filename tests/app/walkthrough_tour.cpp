// Walks of the class of test_walkthrough.h: a cancelled quit, a second run
// joining the comparison, a configuration made by keyboard alone and the
// guide's tour.
#include "test_walkthrough.h"

#include "app/main_frame.h"
#include "app/print_reports_dialog.h"
#include "app/rules/main_frame_rules.h"
#include "app/torvane_app.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "documents/config_comp_doc.h"
#include "documents/document_finders.h"
#include "documents/sim_comp_doc.h"
#include "model/config.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "run_dialogs/route_select_dialog.h"
#include "simulation/loaded_route.h"
#include "ui_accessories_dialog.h"
#include "ui_applic_dialog.h"
#include "uikit/command_ids.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTest>

using namespace walk;

// A saved sample is open with a result window, and a second configuration
// has been changed. The user quits and answers Cancel to the question about
// the second one: every window stays, the sample's too. Quitting again and
// answering No ends the program.
void TestWalkthrough::aQuitIsCancelledAndEveryWindowStays()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QStringList questions;
    // The counts start at -1, which no real count can be, so a step that did not run shows up in
    // the checks at the end. Two untouched values would still equal each other, so windowsBefore
    // is also held to at least 5.
    int windowsBefore = -1;
    int windowsAfter = -1;
    int configurationsBefore = -1;
    int configurationsAfter = -1;
    bool stillShown = false;
    // Matching the start of the text keeps these steps from taking another message box, such as
    // one that merely tells something, for the question about saving.
    const auto saveQuestion = [](QMessageBox* box) {
        return box->text().startsWith(QLatin1String("Save changes"));
    };
    // Used by both save questions of the walk, so the list ends with two texts in the order they
    // were asked.
    const auto asked = [&questions](QMessageBox* box) { questions << box->text(); };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn(),
                    OpenFile(sample),
                    WithConfiguration("opened", true).Then(Trigger(ID_PERFORMANCE_ACCELERATION)),
                    Command("a new one", ID_FILE_NEW_CONFIGURATION),
                    Main("two open")
                        .When([](CMainFrame*) { return OpenConfigurations() >= 2; })
                        .Then(Trigger(ID_EDIT_ACCESSORIES)),
                    Modal<CAccessoriesDialog>("changed").Then([](CAccessoriesDialog* dialog) {
                        // The click has to be followed by OK: the configuration must count as
                        // changed, or quitting would ask nothing and the two steps that wait for
                        // the save question would have nothing to answer.
                        dialog->Controls().airConditioning->click();
                        dialog->Controls().buttons->button(QDialogButtonBox::Ok)->click();
                    }),
                    // Alt+F4: the window manager's close of the main window.
                    Main("quit")
                        .Do([&](CMainFrame* frame) {
                            // Read before the step's Close, while the main window and its
                            // documents are as the user left them. These are the figures the state
                            // after Cancel is compared with.
                            windowsBefore = SubWindowCount(frame);
                            configurationsBefore = OpenConfigurations();
                        })
                        .Shot("89-before-quitting")
                        .Then(Close),
                    Modal<QMessageBox>("cancelled")
                        .When(saveQuestion)
                        .Do(asked)
                        .Shot("90-quit-save-question")
                        .Then(Pick(QMessageBox::Cancel)),
                    Main("quit again")
                        .Do([&](CMainFrame* frame) {
                            // The same two counts, taken after Cancel was answered and before the
                            // second Close. Visibility is read as well, because an accepted close
                            // hides a Qt window while the object itself can live on.
                            windowsAfter = SubWindowCount(frame);
                            configurationsAfter = OpenConfigurations();
                            stillShown = frame->isVisible();
                            ShotAtScreenSizes(frame, "91-quit-cancelled");
                        })
                        .Then(Close),
                    Modal<QMessageBox>("not saved").When(saveQuestion).Do(asked).Then(Pick(QMessageBox::No)),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    // Exit code 0 says the program ended normally; comparing the steps taken with the steps
    // written says it did so at the end of the script. A walk that ended early could pass the
    // first check and fail the second.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // Only the changed configuration was asked, twice: once cancelled, once No.
    QCOMPARE(questions.size(), 2);
    // The sample was saved and left alone, so its name must not turn up in the question the user
    // cancelled.
    QVERIFY(!questions.front().contains(QLatin1String("Manual T10-1650")));
    QVERIFY(stillShown);
    // The start's new configuration, the sample's summary and chart, the
    // comparison, the changed one.
    QVERIFY(windowsBefore >= 5);
    // Means something only together with the lower bound above, which rules out -1 on both sides.
    QCOMPARE(windowsAfter, windowsBefore);
    // Three configurations: the one made at the start, the sample, and the one from the New
    // command whose accessories were changed.
    QCOMPARE(configurationsBefore, 3);
    QCOMPARE(configurationsAfter, configurationsBefore);
}

// The same route is run twice with 5 % idle time and two stops: the trip
// dialog offers the first run's settings again, and the second run joins
// the automatic simulation comparison, which refuses nothing.
void TestWalkthrough::aSecondRunOfTheSameTripJoinsTheComparison()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QStringList refusals;
    QString offeredIdle;
    QString offeredStops;
    // -1 is also what rows() gives when there is no comparison document, so a missing document and
    // an empty table (0) stay apart.
    int rowsAfterFirst = -1;
    int rowsAfterSecond = -1;
    const auto rows = [] {
        // The document is looked up afresh on each call, so no pointer is held from one run to the
        // next. qobject_cast gives null both for a null pointer and for a document of another
        // class, so the one test below covers both cases.
        const auto* comparison =
            qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc());
        return comparison ? static_cast<int>(comparison->m_SimStore->m_Rows.size()) : -1;
    };
    // The text tells this box from the other message boxes of a run, and the button is asked for
    // because the step goes on to pick OK.
    const auto completed = [](QMessageBox* box) {
        return box->text().contains(QLatin1String("completed the route")) && HasButton(box, QMessageBox::Ok);
    };
    const auto ok = [](CPrepareSim* details) { details->OkButton()->click(); };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn(),
                    OpenFile(sample),
                    WithConfiguration("opened", true).Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
                    Modal<CRouteSelectDialog>("a route").Then(
                        [](CRouteSelectDialog* select) { select->OkButton()->click(); }),
                    Main("chosen")
                        .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                        .Then(Trigger(ID_SIMULATION_RUN)),
                    Modal<CPrepareSim>("5 % idle and two stops")
                        .Do([](CPrepareSim* details) {
                            // Typed before the step's OK, so the first run is made with these
                            // values. They are strings because the second dialog's fields are
                            // compared as text: 5 has to come back as "5", not as "5.0".
                            details->PercentIdleEdit()->setText(QStringLiteral("5"));
                            details->StopsEdit()->setText(QStringLiteral("2"));
                        })
                        .Then(ok),
                    Modal<QMessageBox>("first run over").When(completed).Then(Pick(QMessageBox::Ok)),
                    Main("first done")
                        .Do([&](CMainFrame*) { rowsAfterFirst = rows(); })
                        .Then(Trigger(ID_SIMULATION_RUN)),
                    Modal<CPrepareSim>("the last trip offered")
                        .Do([&](CPrepareSim* details) {
                            // Read before OK and without typing anything, so the texts are what
                            // the dialog itself offers for the second run.
                            offeredIdle = details->PercentIdleEdit()->text();
                            offeredStops = details->StopsEdit()->text();
                        })
                        .Shot("92-second-run-offers-the-last-trip")
                        .Then(ok),
                    Modal<QMessageBox>("second run over").When(completed).Then(Pick(QMessageBox::Ok)),
                    Main("done").Do([&](CMainFrame*) { rowsAfterSecond = rows(); }),
                    Settled("joined").Shot("93-second-run-joined").Then(Close),
                },
                {
                    ContinueWelcome(),
                    AnswerTo<QMessageBox>([&](QMessageBox* box) {
                        const QString text = box->text();
                        // A message about the comparison table is noted and then still answered
                        // below. Left open, it would hold up the walk, and the list of refusals
                        // would not be reached.
                        if (text.contains(QLatin1String("Simulation Comparison table")))
                            refusals << text;
                        // This question is tested ahead of the No branch so that it gets OK
                        // whatever other buttons the box has. Agreeing closes the first run's
                        // results, and that is what takes their row out of the comparison. Other
                        // boxes get No if they have it, or else OK; button() returns null for a
                        // button the box lacks.
                        if (text.startsWith(QLatin1String("Close existing simulation results")))
                            box->button(QMessageBox::Ok)->click();
                        else if (box->button(QMessageBox::No))
                            box->button(QMessageBox::No)->click();
                        else if (box->button(QMessageBox::Ok))
                            box->button(QMessageBox::Ok)->click();
                    }),
                    RunTheTripProposed(),
                });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(offeredIdle, QStringLiteral("5"));
    QCOMPARE(offeredStops, QStringLiteral("2"));
    // A row count of 1 after the second run could also mean that the run was turned away and the
    // old row stayed. The empty list of refusals excludes that, and if it is not empty its texts
    // are printed.
    QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join(QLatin1Char('\n'))));
    // Traced through the walk: the first run adds its row, giving 1; agreeing to close its results
    // takes the count to 0; the second run adds its own, giving 1 again, not 2.
    QCOMPARE(rowsAfterFirst, 1);
    // The first run's row went with its results; the second run took its place.
    QCOMPARE(rowsAfterSecond, 1);
}

// A new configuration is completed with the seven component dialogs, saved,
// run and its report dialog opened with the keyboard alone: the component
// bar's Alt keys, Enter for each dialog's OK, Ctrl+S, the Simulation menu by
// Alt+S and R, and Ctrl+P once the run is over.
void TestWalkthrough::aConfigurationIsMadeSavedRunAndPrintedByKeyboardAlone()
{
    // Must not exist when the walk begins: the step after the save dialog waits for this file to
    // appear and would otherwise go on before anything was saved.
    const fs::path saved = m_Root / "By keyboard.cfg";
    QStringList refused;
    QStringList marks;
    bool keyLost = false;
    bool reportsOpened = false;
    // One key that could not be delivered marks the whole walk, as nothing sets the flag back. The
    // lambdas below copy this one, but the copies share the same flag by reference, so it has to
    // outlive the walk.
    const auto press = [&keyLost](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!Press(key, modifiers))
            keyLost = true;
    };
    // On the main window, a key pressed as the step leaves it.
    const auto key = [press](std::string name, Qt::Key pressed,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The deduced return type is a plain value, so the finished step is moved out of the
        // temporary built here and can be put into the script.
        return std::move(Main(std::move(name)).Then([press, pressed, modifiers](CMainFrame*) {
            // The press is put off until the step is done. Several of these keys open a modal
            // dialog, and its event loop would otherwise run inside the step that pressed the key.
            Later([press, pressed, modifiers] { press(pressed, modifiers); });
        }));
    };
    // A person types into a window once it is there and has the keyboard;
    // Enter is its OK.
    const auto enter = [press](auto*) { press(Qt::Key_Return); };
    const auto keyed = [](auto step) {
        // Without this wait a key could arrive while the previous window still has the keyboard,
        // and act there or be lost. It is generic because each dialog class gives a step of its
        // own type.
        return std::move(step.When([](auto* window) { return HasKeyboard(window); }));
    };
    const auto component = [&](std::string name, Qt::Key letter) {
        return key(std::move(name), letter, Qt::AltModifier);
    };

    // The component bar's buttons: &Application, E&ngine, &Transmission,
    // &Driveline, Ti&res, A&xles, Access&ories.
    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            key("new", Qt::Key_N, Qt::ControlModifier),
            WithConfiguration("created"),
            component("application", Qt::Key_A),
            keyed(Modal<CApplicDialog>("line haul"))
                .Do([press](CApplicDialog* dialog) {
                    const Ui::ApplicDialog& ui = dialog->Controls();
                    // The step does one thing at a time and returns false until it is finished, so
                    // it is run again with the effect of the last key in place. If Truck is not
                    // yet chosen, the first pass sends Alt+T, the second Alt+L, and the third
                    // types the name and returns true. A state that already holds saves its pass.
                    if (!ui.truck->isChecked()) {
                        press(Qt::Key_T, Qt::AltModifier);
                        return false;
                    }
                    if (!ui.applications->hasFocus()) {
                        press(Qt::Key_L, Qt::AltModifier);
                        return false;
                    }
                    // The letters go to the widget that has the focus, which the test above has
                    // made sure is the applications control. Sent earlier, they would land in
                    // another control.
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Line Haul"));
                    return true;
                })
                .Shot("94-keyboard-application")
                .Then(enter),
            component("engine", Qt::Key_N),
            keyed(Modal<CEngineDialog>("engine")).Then(enter),
            component("transmission", Qt::Key_T),
            keyed(Modal<CTransDialog>("transmission")).Shot("95-keyboard-transmission").Then(enter),
            component("driveline", Qt::Key_D),
            keyed(Modal<CDrivelineDlg>("driveline")).Shot("96-keyboard-driveline").Then(enter),
            component("tires", Qt::Key_R),
            keyed(Modal<CTiresDialog>("tires")).Then(enter),
            component("axles", Qt::Key_X),
            keyed(Modal<CAxlesDialog>("axles")).Then(enter),
            component("accessories", Qt::Key_O),
            keyed(Modal<CAccessoriesDialog>("accessories")).Then(enter),
            Main("completed")
                .Do([&](CMainFrame* frame) { marks = ComponentMarks(frame); })
                .Then([press](CMainFrame*) { Later([press] { press(Qt::Key_S, Qt::ControlModifier); }); }),
            keyed(Modal<QFileDialog>("save"))
                .Do([&](QFileDialog* files) { return FileChosen(files, saved); })
                .Then(enter),
            key("saved", Qt::Key_S, Qt::AltModifier).When([&](CMainFrame*) { return fs::exists(saved); }),
            key("simulation menu", Qt::Key_R).When([](CMainFrame*) {
                // An active popup shows that Alt+S has opened the menu. R pressed before that
                // would go to the main window as a plain letter and choose nothing.
                return QApplication::activePopupWidget() != nullptr;
            }),
            keyed(Modal<CRouteSelectDialog>("route")).Then(enter),
            keyed(Modal<CPrepareSim>("trip")).Then(enter),
            keyed(Modal<QMessageBox>("run over"))
                .When([](QMessageBox* box) {
                    return box->text().contains(QLatin1String("completed the route"));
                })
                .Then(enter),
            // The run's windows have closed: Ctrl+P must reach the main window.
            key("print", Qt::Key_P, Qt::ControlModifier).When([](CMainFrame* frame) {
                return QApplication::activeWindow() == frame;
            }),
            keyed(Modal<CPrintReportsDialog>("print reports"))
                .Do([&](CPrintReportsDialog*) { reportsOpened = true; })
                .Shot("97-keyboard-print-reports")
                .Then([press](CPrintReportsDialog*) { press(Qt::Key_Escape); }),
            Settled("printed")
                .Do([](CMainFrame* frame) { ShotAtScreenSizes(frame, "98-keyboard-done"); })
                .Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([&](QMessageBox* box) {
                // A key pressed now would go to the window that has the keyboard, not to this box.
                if (!HasKeyboard(box))
                    return true;
                // A refused OK would leave its dialog open; say which.
                if (!box->button(QMessageBox::No) &&
                    !box->text().contains(QLatin1String("completed the route")))
                    refused << box->text();
                // Escape is No where a box asks, Enter its OK where it tells.
                press(box->button(QMessageBox::No) ? Qt::Key_Escape : Qt::Key_Return);
                return true;
            }),
        });

    QCOMPARE(result.exitCode, 0);
    // Checked before the lost keys and the step count: a refused OK can stop the walk early, and
    // the text of the refusal explains more than a wrong count.
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
    QVERIFY(!keyLost);
    QCOMPARE(result.taken.size(), result.steps);
    // Builds a list with the "set" mark once for each component, so a component left unset fails,
    // and so does a list of another length. The marks were read before saving, straight after the
    // last component dialog.
    QCOMPARE(marks,
             QStringList(CONFIG_COMPONENT_COUNT, QString::fromStdString(ComponentMarkText(STATUS_SET))));
    QVERIFY(fs::exists(saved));
    // The walk goes as far as the open dialog; Escape then closes it, and nothing is printed.
    QVERIFY(reportsOpened);
}

// The tour of the guide and the README, as a new user follows it: the manual
// sample opened, its acceleration and gradeability charts, the shipped
// performance comparison, the Korrin Gap crossing chosen in Select Route,
// the run with the proposed trip, the shipped simulation comparison, and the
// simulation report printed to a PDF file.
void TestWalkthrough::theGuidesTourIsFollowed()
{
    // Copies in a folder of the user's own, as the guide suggests.
    const fs::path samples = m_Root / "samples";
    // Without options, the copy makes the folder and takes the files directly in it, not those in
    // subfolders. A file already there, or any other failure, throws, so the target folder has to
    // be new.
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "samples", samples);
    const fs::path sample = samples / "Manual T10-1650.cfg";
    const fs::path performance = samples / "Three samples.pct";
    const fs::path simulation = samples / "Korrin Gap runs.sct";
    const fs::path pdf = m_Root / "customer report.pdf";
    int perfRows = 0;
    int simRows = 0;
    QString routeName;

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            WithConfiguration("opened", true).Then([](CMainFrame* frame) {
                // Both charts are asked for in one deferred call, so the next step can be written
                // for a window that shows the two together.
                Later([frame] {
                    frame->Command(ID_PERFORMANCE_GRADEABILITY)->trigger();
                    frame->Command(ID_PERFORMANCE_ACCELERATION)->trigger();
                });
            }),
            Settled("charts")
                .Do([](CMainFrame* frame) { ShotOfMainWindow(frame, "readme-main-window"); })
                .Then(Trigger(ID_PERF_COMP_OPEN)),
            ChooseFile("the performance comparison", performance),
            Main("comparison opened")
                .When([](CMainFrame*) { return GetTorvaneApp()->Finders().FindPerfCompDoc() != nullptr; })
                .Do([&](CMainFrame*) {
                    // The step has waited for the finder to give a document, so the result of the
                    // cast is used without a null test.
                    const auto* comparison =
                        qobject_cast<const CConfigCompDoc*>(GetTorvaneApp()->Finders().FindPerfCompDoc());
                    perfRows = static_cast<int>(comparison->m_ConfigStore->GetCount());
                }),
            Settled("comparison-drawn")
                .Shot("61-tour-performance-comparison")
                .Then(Trigger(ID_SIMULATION_SELECT_ROUTE)),
            Modal<CRouteSelectDialog>("the Korrin Gap crossing")
                .Do([](CRouteSelectDialog* select) {
                    // findText gives -1 while the category is not in the list. The step then
                    // returns false and is tried again from the top.
                    const int category = select->CategoryCombo()->findText(QStringLiteral("Mountain Grades"));
                    if (category < 0)
                        return false;
                    select->CategoryCombo()->setCurrentIndex(category);
                    // Category, origin and destination are chosen in this order. The || stops at
                    // the first failure, so no destination is looked for until the origin row has
                    // been chosen.
                    if (!ChooseRowHolding(select->OriginList(), QStringLiteral("Maelstead")) ||
                        !ChooseRowHolding(select->DestinationList(), QStringLiteral("(Korrin Gap crossing)")))
                        return false;
                    // A fixed size, set before the picture is taken, keeps the shot the same from
                    // run to run.
                    select->resize(640, 540);
                    return true;
                })
                .Shot("60-tour-select-route")
                .Then([](CRouteSelectDialog* select) { select->OkButton()->click(); }),
            Main("chosen")
                .When([](CMainFrame*) { return CurrentRoute() != nullptr; })
                .Do([&](CMainFrame*) {
                    // Copied out now, because the name is checked after the program has ended,
                    // when the loaded route can no longer be asked.
                    routeName = QString::fromStdString(CurrentRoute()->m_Route.m_RouteName);
                })
                .Then(Trigger(ID_SIMULATION_RUN)),
            Modal<CPrepareSim>("the trip proposed").Then([](CPrepareSim* details) {
                details->OkButton()->click();
            }),
            Modal<QMessageBox>("run over").When(RunEnded).Then(Pick(QMessageBox::Ok)),
            Settled("finished").Shot("62-tour-simulation-summary").Then(Trigger(ID_SIM_COMP_OPEN)),
            ChooseFile("the simulation comparison", simulation),
            Main("simulation comparison opened")
                .When([&](CMainFrame*) {
                    // Waiting for a document to exist, as was done for the performance comparison,
                    // is not enough here: a finished run joins an automatic simulation comparison,
                    // so one may already be open. The path tells the opened file from it.
                    const auto* comparison =
                        qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc());
                    return comparison && comparison->GetPathName() == simulation.string();
                })
                .Do([&](CMainFrame*) {
                    // Reads the document the condition above has just accepted, so the cast cannot
                    // give null here.
                    simRows = static_cast<int>(
                        qobject_cast<const CSimCompDoc*>(GetTorvaneApp()->Finders().FindSimCompDoc())
                            ->m_SimStore->GetCount());
                }),
            Settled("simulation-comparison-drawn")
                .Shot("62b-tour-simulation-comparison")
                .Then(Trigger(ID_FILE_PRINT_REPORTS)),
            Modal<CPrintReportsDialog>("the simulation report")
                .Do([](CPrintReportsDialog* reports) {
                    reports->resize(reports->sizeHint());
                    // The kind of report is chosen first, so that Select All works on the
                    // simulation's reports.
                    reports->SimulationButton()->click();
                    reports->SelectAllButton()->click();
                })
                .Shot("63-tour-print-reports")
                .Then([&](CPrintReportsDialog* reports) {
                    // What choosing "Print to File (PDF)" and a name in the print dialog sets.
                    PrintTo(pdf);
                    // The target has to be set before this click, since the click leads straight
                    // to the print dialog, which the next step accepts as it stands.
                    reports->PrintButton()->click();
                }),
            Modal<QPrintDialog>("print")
                .Do([](QPrintDialog* print) { print->resize(760, 560); })
                .Shot("64-tour-print-dialog")
                .Then([](QPrintDialog* print) { print->accept(); }),
            Main("printed").When([&](CMainFrame*) { return fs::exists(pdf); }).Then(Close),
        },
        {ContinueWelcome(), Decline()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // This count and the next come from the shipped comparison files, 3 configurations and 2 runs.
    // Adding an entry to either sample means changing the number here.
    QCOMPARE(perfRows, 3);
    QCOMPARE(simRows, 2);
    // The name is searched, not compared whole, because the destination is only part of what the
    // route's name may hold.
    QVERIFY2(routeName.contains(QStringLiteral("Korrin Gap crossing")), qPrintable(routeName));
    QVERIFY(fs::exists(pdf));
    // A file can exist and still hold nothing readable, so its pages are also turned into pictures
    // and the result is checked.
    QVERIFY(ShotsOfPdf(pdf, "65-tour-customer-report", 80));
}
