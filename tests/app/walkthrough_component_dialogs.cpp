// Walks of the class of test_walkthrough.h: the component dialogs of a new
// configuration, the advisory notes and the fuel maps.
#include "test_walkthrough.h"

#include "app/main_frame.h"
#include "app/rules/main_frame_rules.h"
#include "app/torvane_app.h"
#include "dialog_checks.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/config_warn_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/gears_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "reports/charts/graph_views.h"
#include "reports/charts/torvane_graph.h"
#include "ui_aero_options_dialog.h"
#include "ui_applic_dialog.h"
#include "ui_aux_trans_dialog.h"
#include "ui_engine_dialog.h"
#include "ui_fuel_map_dialog.h"
#include "ui_gears_dialog.h"
#include "ui_regen_trigger_dialog.h"
#include "ui_trans_dialog.h"
#include "uikit/command_ids.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <bit>

using namespace walk;

// A new configuration's application chosen as a new user would: Bus and
// "Motor Coach" first, then Truck and "Line Haul Tractor", its options with
// a full roof fairing only and two trailers, Apply, OK; the configuration's
// window then shows the new application.
void TestWalkthrough::theApplicationIsChosenWithItsAerodynamics()
{
    // The steps only note what they see, and the checks follow the run: a QCOMPARE that fails
    // inside a lambda would return from that lambda alone and let the walk go on. The starting
    // values are ones that the checks refuse, so a step that never ran shows up too.
    QString shownOnApply;
    QStringList chosen;
    bool applicationSet = false;

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("application", ID_EDIT_APPLICATION),
            Modal<CApplicDialog>("a motor coach").Shot("36-application-dialog").Do([](CApplicDialog* dialog) {
                // The class is clicked before the row is looked for. This step and the two after
                // it have no leaving or leave the dialog open, so they work in the same dialog one
                // after the other, and each picture shows what the step before it chose.
                Click(dialog->Controls().bus);
                ChooseExactRow(dialog->Controls().applications, QStringLiteral("Motor Coach"));
            }),
            Modal<CApplicDialog>("a line haul tractor")
                .Shot("37-application-motor-coach")
                .Do([](CApplicDialog* dialog) {
                    Click(dialog->Controls().truck);
                    ChooseExactRow(dialog->Controls().applications, QStringLiteral("Line Haul Tractor"));
                }),
            Modal<CApplicDialog>("its options")
                .Shot("38-application-line-haul")
                .Then([](CApplicDialog* dialog) {
                    // The options dialog is modal and opens over this one. The button is fetched
                    // now and clicked later, which works because the application dialog stays open
                    // meanwhile.
                    Later([button = dialog->Controls().options] { Click(button); });
                }),
            Modal<CAeroOptionsDlg>("a roof fairing and two trailers")
                .Do([](CAeroOptionsDlg* options) {
                    const Ui::AeroOptionsDialog& ui = options->Controls();
                    // Clearing first takes away whatever the application brought with it, so that
                    // the fairing is the one option left and the package can be checked by the
                    // single name "Roof Fairing".
                    Click(ui.clearAll);
                    Click(ui.fairing);
                    // The trailer count is looked up by its text, so the place of "2" in the list
                    // does not matter. If it were missing, the box would be left without a choice.
                    ui.trailerCount->setCurrentIndex(ui.trailerCount->findText(QStringLiteral("2")));
                })
                .Shot("40-aerodynamics-options")
                .Then([](CAeroOptionsDlg* options) {
                    ClickButton(options->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Modal<CApplicDialog>("applied")
                .Do([&](CApplicDialog* dialog) {
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Apply);
                    // Read from the document while the dialog is still open, which shows that
                    // Apply alone has already carried the application over, before OK is clicked.
                    shownOnApply = QString::fromStdString(GetTorvaneApp()
                                                              ->Finders()
                                                              .GetCurrentConfigDoc()
                                                              ->GetApplication()
                                                              .GetApplicationName());
                })
                .Shot("41-application-applied")
                .Then([](CApplicDialog* dialog) {
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Main("closed").Do([&](CMainFrame*) {
                // The main window counts as there once no modal window is over it, so this reads
                // the state after OK. Without a current configuration the list stays empty and the
                // comparison after the run fails.
                if (const CConfigDoc* config = CurrentConfig()) {
                    const CApplication& application = config->GetConfig().GetApplication();
                    // The order here, application, aerodynamics package, number of trailers, is
                    // the order of the expected list below.
                    chosen = QStringList{QString::fromStdString(application.GetApplicationName()),
                                         QString::fromStdString(application.GetAeroPackageName()),
                                         QString::number(application.m_TrailerCount)};
                    applicationSet = config->GetComponentStatus(COMPONENT_APPLICATION) == STATUS_SET;
                }
            }),
            Settled("summary-drawn").Shot("42-application-in-the-summary").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    // Exit code 0 alone does not prove the walk: a program that ended early could give it too. The
    // number of steps taken has to match the table as well.
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(shownOnApply, QStringLiteral("Line Haul Tractor"));
    QCOMPARE(chosen, QStringList({"Line Haul Tractor", "Roof Fairing", "2"}));
    QVERIFY(applicationSet);
}

// Gives a flatbed a T10-1650 with a two-ratio auxiliary box and removes two gears in the dialog
// that Apply brings up. A second Apply brings the gears up again, and the walk compares the rows
// marked as removed in both. At the end the configuration itself is asked for its mask of removed
// gears and its number of auxiliary ratios.
void TestWalkthrough::aTransmissionGetsAnAuxiliaryBoxAndTwoGearsRemoved()
{
    QStringList removedRows;
    QStringList removedAgain;
    RemovedGearMask mask{};
    int auxRatios = 0;
    // A removed gear stays in the list and is marked by the value 1 in its row's data; a row
    // without data reads as 0 and counts as kept. The texts come back in row order, so two
    // readings can be compared directly.
    const auto removedIn = [](const QListWidget* list) {
        QStringList removed;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == 1)
                removed << list->item(row)->text();
        return removed;
    };
    // The gears dialog comes from the transmission dialog's Apply.
    const auto apply = [](CTransDialog* dialog) {
        // The gears dialog is modal, so Apply is clicked through Later; the step after this one
        // then finds that dialog in front.
        Later([button = dialog->Controls().buttons->button(QDialogButtonBox::Apply)] { Click(button); });
    };
    // Takes a dialog of any type that has Controls() with a button box, so one lambda leaves the
    // application, ratios, gears and transmission dialogs and also serves as the standing answer
    // for the gears. It returns nothing, so as an answer it takes each gears dialog it is given.
    const auto ok = [](auto* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn(),
                    NewConfiguration(),
                    Command("application", ID_EDIT_APPLICATION),
                    Modal<CApplicDialog>("a flatbed")
                        .Do([](CApplicDialog* dialog) {
                            // Matches the first column, so the row is found whether or not it has
                            // further columns.
                            ChooseRowStarting(dialog->Controls().applications, QStringLiteral("Flatbed"));
                        })
                        .Then(ok),
                    Command("transmission", ID_EDIT_TRANSMISSION),
                    Modal<CTransDialog>("with an auxiliary box")
                        .Do([](CTransDialog* dialog) {
                            ChooseTransmission(dialog, QStringLiteral("Torbek"), QStringLiteral("10"),
                                               QStringLiteral("T10-1650"));
                            // The box is switched on here, because the step is left through the
                            // button for its ratios.
                            Click(dialog->Controls().auxiliary);
                        })
                        .Shot("43-transmission-dialog")
                        .Then([](CTransDialog* dialog) {
                            Later([button = dialog->Controls().auxRatios] { Click(button); });
                        }),
                    Modal<CAuxTransDialog>("two auxiliary ratios")
                        .Do([](CAuxTransDialog* ratios) {
                            const Ui::AuxTransDialog& ui = ratios->Controls();
                            // Two ratios are asked for before the fields are filled. The values
                            // typed are 1.0 and 0.78, and the configuration must later count 2
                            // auxiliary ratios.
                            Click(ui.two);
                            Type(ui.ratio1, "1.0");
                            Type(ui.ratio2, "0.78");
                        })
                        .Shot("43-auxiliary-ratios")
                        .Then(ok),
                    Modal<CTransDialog>("apply").Then(apply),
                    Modal<CGearsDialog>("two gears removed")
                        .Do([&](CGearsDialog* gears) {
                            const Ui::GearsDialog& ui = gears->Controls();
                            // Rows count from 0, so these are the first row and the twentieth. The
                            // button works on the current row, which is why each row is chosen
                            // before the click. The first removal does not shift the second,
                            // because a removed gear keeps its row.
                            for (const int row : {0, 19}) {
                                ui.gears->setCurrentRow(row);
                                Click(ui.removeGear);
                            }
                            // Noted before OK, as the list goes away with the dialog.
                            removedRows = removedIn(ui.gears);
                        })
                        .Shot("45-gears-removed")
                        .Then(ok),
                    // An Apply that changes nothing else offers the gears again.
                    Modal<CTransDialog>("apply again").Then(apply),
                    Modal<CGearsDialog>("still removed")
                        .Do([&](CGearsDialog* gears) { removedAgain = removedIn(gears->Controls().gears); })
                        .Shot("46-gears-still-removed")
                        .Then(ok),
                    Modal<CTransDialog>("ok").Then(ok),
                    Main("closed").Do([&](CMainFrame*) {
                        if (const CConfigDoc* config = CurrentConfig()) {
                            // The mask is copied out, as the configuration is closed before the
                            // checks run.
                            mask = config->GetConfig().GetTransmission().GetRemovedGears();
                            auxRatios = config->GetConfig().GetTransmission().GetAuxRatioCount();
                        }
                    }),
                    Settled("summary-drawn").Shot("47-transmission-in-the-summary").Then(Close),
                },
                {
                    ContinueWelcome(),
                    DeclineOrAcknowledge(),
                    // The transmission dialog's OK shows the gears once more.
                    AnswerTo<CGearsDialog>(ok),
                });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(removedRows.size(), 2);
    // Compares the texts, not just their number, so two other gears marked in the second round
    // would fail here.
    QCOMPARE(removedAgain, removedRows);
    QCOMPARE(auxRatios, 2);
    int bits = 0;
    // Counts the set bits over the whole mask, one for each removed gear. With 2 in total and only
    // the lowest bit set in the first byte, the second removed gear must lie in a later byte.
    for (const std::uint8_t byte : mask)
        bits += std::popcount(byte);
    QCOMPARE(bits, 2);
    QCOMPARE(int(mask[0]), 0x01); // gear 1 with ratio 1.0: the largest combined ratio
}

// A new configuration's engine chosen as a new user would: rating type
// "Euro V", its newest year, an engine type and its second rating, Apply,
// then Cancel; then the same with OK. The engine's mark and the summary show
// the rating after OK only.
void TestWalkthrough::theEngineIsChosenInItsDialog()
{
    // The ids start at -1, which no successful choice gives, so a step that did not run cannot
    // pass for one that did.
    int ratingAtStart = -1;
    int applied = -1;
    int afterCancel = -1;
    int afterOk = -1;
    int ratingType = -1;
    QString markAfterCancel;
    QString markAfterOk;
    // Euro V, the newest year, the first engine type, its second rating (or
    // its first when it has one).
    const auto choose = [](CEngineDialog* dialog) {
        const Ui::EngineDialog& ui = dialog->Controls();
        // The controls are set from the top down, rating type, year, engine type, rating, and the
        // number of ratings is read only after the three choices before it.
        ui.ratingType->setCurrentIndex(ui.ratingType->findText(QStringLiteral("Euro V")));
        ui.year->setCurrentIndex(0);
        ui.engineType->setCurrentRow(0);
        // With two or more ratings this takes row 1, the second; with one it takes row 0. An empty
        // list has no current item afterwards, and the result is then -1.
        ui.rating->setCurrentRow(ui.rating->count() > 1 ? 1 : 0);
        return ui.rating->currentItem() ? ui.rating->currentItem()->data(Qt::UserRole).toInt() : -1;
    };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn(),
                    NewConfiguration(),
                    Command("engine", ID_EDIT_ENGINE),
                    Modal<CEngineDialog>("applied, then cancelled")
                        .Do([&](CEngineDialog*) { ratingAtStart = CurrentRating(); })
                        .Shot("48-engine-dialog")
                        .Do([&](CEngineDialog* dialog) {
                            // The id is kept from the dialog, not from the configuration, so the
                            // later comparison sets what was chosen against what was stored.
                            applied = choose(dialog);
                            ClickButton(dialog->Controls().buttons, QDialogButtonBox::Apply);
                        })
                        .Shot("49-engine-applied")
                        .Then([](CEngineDialog* dialog) {
                            // Cancel comes after an Apply, so it has to take back something
                            // already applied; the next step checks that the rating of the start
                            // has returned.
                            ClickButton(dialog->Controls().buttons, QDialogButtonBox::Cancel);
                        }),
                    Main("cancelled").Do([&](CMainFrame* frame) {
                        afterCancel = CurrentRating();
                        // The argument is a component's number, here the engine's. The mark is
                        // read with the dialog closed, once after Cancel and once after OK.
                        markAfterCancel = frame->ComponentMark(1);
                    }),
                    Settled("cancelled-drawn").Shot("50-engine-cancelled").Then(Trigger(ID_EDIT_ENGINE)),
                    Modal<CEngineDialog>("chosen with OK")
                        .Do([&](CEngineDialog* dialog) { choose(dialog); })
                        .Shot("51-engine-chosen-again")
                        .Then([](CEngineDialog* dialog) {
                            ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
                        }),
                    Main("chosen").Do([&](CMainFrame* frame) {
                        // The second dialog was worked by the same choose, so the rating stored
                        // now has to be the one noted at the first Apply.
                        afterOk = CurrentRating();
                        markAfterOk = frame->ComponentMark(1);
                        if (const CConfigDoc* config = CurrentConfig())
                            ratingType = config->GetConfig().GetEngine().GetRating().RatingType;
                    }),
                    Settled("summary-drawn").Shot("52-engine-in-the-summary").Then(Close),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    // Rules out the -1 of an empty list, and 0 with it.
    QVERIFY(applied > 0);
    // The chosen rating has to differ from the one at the start; if they were the same, the check
    // after Cancel would hold even when Cancel took nothing back.
    QVERIFY(applied != ratingAtStart);
    QCOMPARE(afterCancel, ratingAtStart);
    QCOMPARE(afterOk, applied);
    QCOMPARE(ratingType, 8);
    // ComponentMarkText takes a status, while ComponentMark takes a component, so the two 1s in
    // this test do not mean the same thing.
    QCOMPARE(markAfterOk, QString::fromStdString(ComponentMarkText(1)));
    QVERIFY(markAfterCancel != markAfterOk);
}

// A sample with advisory notes is opened and the user answers Yes to seeing
// them: the notes window is resized, a hint asked for and the window closed
// with Esc; then the regeneration editor of the sample's engine copies the
// highway defaults back over a typed value.
void TestWalkthrough::theNotesAreReadAndTheRegenerationDefaultsCopiedBack()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    QString hintCaption;
    int rowsShown = 0;
    int notes = -1;
    bool notesClosed = false;
    bool ownedByTheMainWindow = false;
    bool shownAfterTheHint = false;
    QString copiedBack;
    // Asks for the window again at each use instead of keeping a pointer, as it does not exist
    // when the table is written and may be gone after Esc. Null means that it has not been made.
    const auto notesWindow = []() -> CConfigWarnWindow* {
        auto* made = static_cast<CConfigWarnDlg*>(GetConfigWarnDlg());
        return made ? made->Window() : nullptr;
    };
    // Looks the field up by its name, comparing the characters. Without a match the first field is
    // given, so the list of fields must not be empty.
    const auto highwayMinutes = []() -> const REGEN_FIELD& {
        for (const REGEN_FIELD& field : RegenFields())
            if (std::string_view(field.current) == "highwayMinutes")
                return field;
        return RegenFields().front();
    };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            OpenFile(sample),
            Modal<QMessageBox>("notes offered")
                .When([](QMessageBox* box) {
                    // Both the text and the Yes button are needed. Another message box that comes
                    // first does not start this step and is left to the standing answer below.
                    return box->text().contains(QLatin1String("advisory notes")) &&
                           box->button(QMessageBox::Yes);
                })
                .Then(Pick(QMessageBox::Yes)),
            Main("notes shown")
                .When([&](CMainFrame*) { return notesWindow() && notesWindow()->isVisible(); })
                .Do([&](CMainFrame* frame) {
                    CConfigWarnWindow* window = notesWindow();
                    // Noted before the window is resized, with the notes just opened; the same
                    // question is asked again after the hint has closed.
                    ownedByTheMainWindow = StaysAboveItsOwner(*window, *frame);
                    window->resize(640, 320);
                    // The events are processed after each resize, so that the rows have been laid
                    // out for the new width before the picture. The height stays at 320, and just
                    // the width goes from 640 to 340.
                    QApplication::processEvents();
                    Shot(window, "49-advisory-notes-wide");
                    window->resize(340, 320);
                    QApplication::processEvents();
                    Shot(window, "50-advisory-notes-narrow");
                    rowsShown = window->List()->count();
                    // Without a configuration notes keeps its -1, which no number of rows can
                    // equal.
                    if (const CConfigDoc* config = CurrentConfig())
                        notes = config->GetConfig().GetAdvisoryNoteCount();
                })
                .Then([&](CMainFrame*) {
                    // Return on a row brings up the hint, a modal box, so the key is sent through
                    // Later. The window is looked up when the step is left, at which time it
                    // exists.
                    Later([window = notesWindow()] {
                        // The window is activated and its list given the focus first, since the
                        // main window was the one in use until now; the key then meets the list as
                        // it would for a person.
                        window->activateWindow();
                        window->List()->setFocus();
                        QTest::keyClick(window->List(), Qt::Key_Return);
                    });
                }),
            Modal<QMessageBox>("hint")
                .When([](QMessageBox* box) { return HasButton(box, QMessageBox::Ok); })
                .Do([&](QMessageBox* box) { hintCaption = box->windowTitle(); })
                .Shot("51-advisory-note-hint")
                .Then(Pick(QMessageBox::Ok)),
            Main("notes closed with Esc")
                .Do([&](CMainFrame* frame) {
                    // If the notes had vanished with the hint, this would be skipped and both
                    // flags would stay false, which the checks after the run refuse.
                    if (CConfigWarnWindow* window = notesWindow()) {
                        // The hint's box closed over the maximised main
                        // window: the notes are still in sight above it.
                        shownAfterTheHint = window->isVisible() && StaysAboveItsOwner(*window, *frame);
                        QTest::keyClick(window->List(), Qt::Key_Escape);
                        // Asked directly after the key, so Esc has to close the notes at once and
                        // not at some later event.
                        notesClosed = !IsConfigWarnDlgOpen();
                    }
                })
                .Then([](CMainFrame* frame) {
                    // Both ways of opening the editor end in a modal dialog, hence Later. The menu
                    // command is used when it is enabled; when it is not, the document's own
                    // handler is called, so that the walk reaches the editor in either case.
                    Later([frame] {
                        QAction* command = frame->Command(ID_UTILITIES_REGENERATION_EDITOR);
                        if (command->isEnabled())
                            command->trigger();
                        else if (CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc())
                            config->GetEditing().OnRegenerationEditor();
                    });
                }),
            Modal<CRegenTriggerDialog>("defaults copied back")
                .Do([&](CRegenTriggerDialog* regen) { Type(regen->CurrentField(highwayMinutes()), "12"); })
                .Shot("52-regeneration-typed")
                .Do([](CRegenTriggerDialog* regen) { Click(regen->Controls().copyHighway); })
                .Shot("53-regeneration-defaults-copied")
                .Do([&](CRegenTriggerDialog* regen) {
                    const REGEN_FIELD& field = highwayMinutes();
                    // One text carries two results: it holds the field's value when that equals
                    // the default beside it, and is empty when the two differ.
                    copiedBack = regen->CurrentField(field)->text() == regen->DefaultField(field)->text()
                                     ? regen->CurrentField(field)->text()
                                     : QString();
                })
                .Then([](CRegenTriggerDialog* regen) {
                    ClickButton(regen->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Main("done").Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                // This walk presses OK and nothing else. An answer that also pressed No could
                // decline the offer of the notes, which the walk means to accept.
                if (box->button(QMessageBox::Ok))
                    box->button(QMessageBox::Ok)->click();
            }),
        });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(rowsShown >= 1);
    // The window has to list one row for each note that the configuration counts. The check before
    // it makes sure that there is at least one.
    QCOMPARE(rowsShown, notes);
    QCOMPARE(hintCaption, QStringLiteral("Hint"));
    QVERIFY(ownedByTheMainWindow);
    QVERIFY(shownAfterTheHint);
    QVERIFY(notesClosed);
    QVERIFY(!copiedBack.isEmpty());
    // The default must not be the typed value itself, or the copying would leave no visible change
    // and the test would prove nothing.
    QVERIFY(copiedBack != QStringLiteral("12"));
}

// An administrator opens a shipped sample, whose engine takes DEF, and
// plots one engine-speed line of its fuel and DEF maps through Utilities >
// Fuel Map Plot: fuel in L/hr against power, at the map's sixth line.
void TestWalkthrough::theFuelMapsOfASampleArePlotted()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    // Starts at a level other than the expected one, so the check fails if the step that reads it
    // does not run.
    AccessLevel accessLevel = AccessLevel::Sales;
    bool commandEnabled = false;
    QString chosenLine;
    QString caption;
    short points = 0;
    std::string leftTitle;
    // Finds the plot through the current document at each call. It is null without a configuration
    // and as long as the document has no such view, so it also serves as the condition to wait
    // for.
    const auto plot = []() -> CFuelMap* {
        CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc();
        return config ? config->FindView<CFuelMap>() : nullptr;
    };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn("torquemax"),
                    OpenFile(sample),
                    WithConfiguration("opened")
                        .Do([&](CMainFrame* frame) {
                            accessLevel = GetCurrentUser()->GetAccessLevel();
                            // The frame brings its commands up to date before the command is asked
                            // whether it is enabled; the answer could otherwise date from before
                            // the file was opened.
                            frame->Refresh();
                            commandEnabled = frame->Command(ID_UTILITIES_FUEL_MAP_PLOT)->isEnabled();
                        })
                        .Then(Trigger(ID_UTILITIES_FUEL_MAP_PLOT)),
                    Modal<CFuelMapDialog>("fuel against power")
                        .Do([&](CFuelMapDialog* dialog) {
                            const Ui::FuelMapDialog& ui = dialog->Controls();
                            ui.yAxis->setCurrentIndex(ui.yAxis->findText(QStringLiteral("Fuel (L/hr)")));
                            // Index 5 is the sixth line. A map with three lines gives min(5, 2) =
                            // 2, its last; an empty list gives -1, no line is chosen, and the
                            // check on the line's text fails.
                            ui.rpm->setCurrentIndex(std::min(5, ui.rpm->count() - 1));
                            chosenLine = ui.rpm->currentText();
                        })
                        .Shot("54-fuel-map-dialog")
                        .Then([](CFuelMapDialog* dialog) {
                            ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
                        }),
                    Main("plotted")
                        .When([&](CMainFrame*) { return plot() && !plot()->IsRefreshPending(); })
                        .Do([&](CMainFrame* frame) {
                            // The step's condition has already found the plot and seen no refresh
                            // pending, so the pointer is not null here and the graph's values
                            // belong to the finished plot.
                            CFuelMap* view = plot();
                            // A view with a window of its own gives that window's title. Inside
                            // the main window, window() is the frame, whose title is not wanted;
                            // the subwindow around the view gives the title instead.
                            if (QWidget* window = view->window(); window && window != frame)
                                caption = window->windowTitle();
                            if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) {
                                caption = sub->windowTitle();
                                // Gives the plot a fixed size for its pictures. They are taken in
                                // the next step, which waits until the charts have been drawn
                                // again.
                                sub->resize(820, 460);
                            }
                            points = view->GetGraph()->NumPoints;
                            leftTitle = view->GetGraph()->LeftTitle;
                        }),
                    Settled("plot-drawn")
                        .Do([&](CMainFrame* frame) {
                            Shot(plot(), "55-fuel-map-window");
                            Shot(frame, "56-fuel-map-in-the-frame");
                        })
                        .Then(Close),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(accessLevel, AccessLevel::Administrator);
    QVERIFY(commandEnabled);
    QVERIFY(!chosenLine.isEmpty());
    // Prints the title when it does not match, which a bare check would not show.
    QVERIFY2(caption.contains(QStringLiteral("Fuel Map")), qPrintable(caption));
    // A line needs at least two points to be one.
    QVERIFY(points > 1);
    QCOMPARE(leftTitle, std::string("Fuel (L/hr)"));
}

// A sales user opens an automatic configuration saved for a line-haul
// tractor, whose KB-6 Severe the converter approvals do not allow there (the
// automatic sample with the manual sample's application, as a file of before
// the approvals would hold it), so that the list leaves it out; and opens its
// Transmission dialog with the keyboard alone: the dialog names the kept
// transmission under the list and selects no row. Enter (OK) keeps the
// transmission as it was and changes nothing: no check against the vehicle
// and engine (which this configuration's would fail), its mark, the summary
// and the modified flag stay. So does Escape, after another row was chosen.
void TestWalkthrough::aSalesUserKeepsATransmissionThatIsNotInTheList()
{
    using STREAMS = std::map<std::string, std::vector<std::uint8_t>>;
    const fs::path sample = m_Root / "Automatic line haul.cfg";
    {
        // Builds the sample before the program starts: the automatic configuration gets the manual
        // one's application and is written to the test's own folder, so the two shipped samples
        // stay as they are. These checks stand in the test itself, so a failure ends it before any
        // walk begins.
        CONFIG_DOCUMENT automatic;
        CONFIG_DOCUMENT manual;
        QCOMPARE(ReadConfigDocument(Sample("Automatic KB-6 Severe.cfg"), automatic), S_OK);
        QCOMPARE(ReadConfigDocument(Sample("Manual T10-1650.cfg"), manual), S_OK);
        automatic.config->SetApplication(manual.config->GetApplication());
        // The customer and the summary still come from the automatic file, so the application is
        // the one part taken from the other sample.
        QCOMPARE(WriteConfigDocument(sample, *automatic.config, automatic.customer, automatic.summary), S_OK);
    }
    // The configuration's transmission as its document would store it.
    const auto transmission = [] {
        // Keeps the streams with "Transmission" somewhere in their path, so that a change
        // elsewhere in the configuration does not disturb the comparison. Without a current
        // configuration the map is empty.
        STREAMS streams;
        if (const CConfigDoc* config = CurrentConfig())
            for (const auto& [path, bytes] : ConfigStreams(config->GetConfig()))
                if (path.find("Transmission") != std::string::npos)
                    streams.emplace(path, bytes);
        return streams;
    };
    // The level starts as Administrator and the modified flag below as true, both the opposite of
    // what is expected, so neither check can pass on a value that was never read.
    AccessLevel accessLevel = AccessLevel::Administrator;
    STREAMS opened;
    STREAMS afterOk;
    STREAMS afterEscape;
    QString markOpened;
    QString markAfterOk;
    bool modifiedAfterOk = true;
    QStringList summaryOpened;
    QStringList summaryAfterOk;
    QString note;
    int selectedRows = -1;
    int rows = 0;
    QString chosenBeforeEscape;
    std::vector<int> results;
    bool keyLost = false;
    // Notes a lost key and never clears the note, so one key without a target fails the test even
    // when the walk gets to its end.
    const auto press = [&keyLost](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!Press(key, modifiers))
            keyLost = true;
    };
    // The component bar's &Transmission, pressed as the main window is left.
    const auto openTransmission = [press](CMainFrame*) {
        // Alt+T opens a modal dialog, so it is pressed through Later. The lambda takes a copy of
        // press, which refers to keyLost in the test function and so stays usable for the whole
        // run.
        Later([press] { press(Qt::Key_T, Qt::AltModifier); });
    };
    // Adds a wait for the keyboard to a step. Keys go to whatever has the focus, so one sent
    // before the dialog is active could end up in the main window. When returns a reference to the
    // parameter, so the step is moved out of it.
    const auto keyed = [](StepIn<CTransDialog> step) {
        return std::move(step.When([](CTransDialog* dialog) { return HasKeyboard(dialog); }));
    };
    // How each dialog closed: OK or Cancel.
    const auto recordResult = [&results](CTransDialog* dialog) {
        // The dialog is gone when the run ends, so its result is caught as it closes. The
        // connection has to be made before the key that closes it.
        QObject::connect(dialog, &QDialog::finished, [&results](int result) { results.push_back(result); });
    };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn("longhaul"),
                    OpenFile(sample),
                    WithConfiguration("opened", true)
                        .Do([&](CMainFrame*) {
                            accessLevel = GetCurrentUser()->GetAccessLevel();
                            // Taken right after opening, before any dialog was shown: this is the
                            // state that both later readings have to equal.
                            opened = transmission();
                        })
                        .Do([&](CMainFrame* frame) {
                            markOpened = frame->ComponentMark(COMPONENT_TRANSMISSION);
                            summaryOpened = SummaryTexts(frame);
                        })
                        .Then(openTransmission),
                    keyed(Modal<CTransDialog>("kept, unlisted"))
                        .Do([&](CTransDialog* dialog) {
                            const Ui::TransDialog& ui = dialog->Controls();
                            // A hidden label gives an empty text, so the later comparison checks
                            // that the note is in sight as well as what it says.
                            note = ui.unlisted->isVisible() ? ui.unlisted->text() : QString();
                            // Counted before any key is pressed. The 0 expected here means
                            // something only because the list has rows, which is why those are
                            // counted too.
                            selectedRows = static_cast<int>(ui.models->selectedItems().size());
                            rows = ui.models->count();
                            recordResult(dialog);
                        })
                        .Shot("small101-transmission-not-in-the-list")
                        .Then([press](CTransDialog*) { press(Qt::Key_Return); }),
                    Main("after OK")
                        .Do([&](CMainFrame* frame) {
                            // The streams, the mark, the summary and the flag are read before the
                            // window is resized for its pictures.
                            afterOk = transmission();
                            markAfterOk = frame->ComponentMark(COMPONENT_TRANSMISSION);
                            summaryAfterOk = SummaryTexts(frame);
                            if (const CConfigDoc* config = CurrentConfig())
                                modifiedAfterOk = config->IsModified();
                            ShotAtScreenSizes(frame, "small101-after-ok");
                        })
                        .Then(openTransmission),
                    keyed(Modal<CTransDialog>("another row, then Escape"))
                        .Do([press](CTransDialog* dialog) {
                            // Into the model list (M&odel), then its first row.
                            QListWidget* models = dialog->Controls().models;
                            // This act goes on over several looks. The first finds the list
                            // without the focus, presses Alt+O and returns false; a later one
                            // finds no row chosen, presses Down and returns false again; once a
                            // row is selected it returns true. Each look checks what the last key
                            // did, so a slow dialog just takes more looks.
                            if (!models->hasFocus()) {
                                press(Qt::Key_O, Qt::AltModifier);
                                return false;
                            }
                            if (models->selectedItems().isEmpty()) {
                                press(Qt::Key_Down);
                                return false;
                            }
                            return true;
                        })
                        .Do([&](CTransDialog* dialog) {
                            // The act before this one has passed only with a row selected, so
                            // there is a first item to read.
                            chosenBeforeEscape = dialog->Controls().models->selectedItems().front()->text();
                            // Stands in this act and not in the one before, which may run several
                            // times and would then record one closing more than once.
                            recordResult(dialog);
                        })
                        .Then([press](CTransDialog*) { press(Qt::Key_Escape); }),
                    Main("after Escape").Do([&](CMainFrame*) { afterEscape = transmission(); }).Then(Close),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(!keyLost);
    QCOMPARE(accessLevel, AccessLevel::Sales);
    QCOMPARE(note, QStringLiteral("Current: KB-6 Severe (not in this list)"));
    QVERIFY(rows > 0);
    QCOMPARE(selectedRows, 0);
    QVERIFY(!chosenBeforeEscape.isEmpty());
    // Exactly two results in this order: the first dialog was accepted by Enter, the second
    // rejected by Escape.
    QCOMPARE(results, (std::vector<int>{QDialog::Accepted, QDialog::Rejected}));
    // Two empty maps would be equal, so the streams of the opened file must hold something for the
    // comparisons to count.
    QVERIFY(!opened.empty());
    QVERIFY(afterOk == opened);
    QCOMPARE(markOpened, QString::fromStdString(ComponentMarkText(STATUS_SET)));
    QCOMPARE(markAfterOk, markOpened);
    QVERIFY(!modifiedAfterOk);
    // The name has to be in the summary, so the comparison that follows is not one of two empty
    // lists. On failure the texts are printed, joined by bars.
    QVERIFY2(summaryAfterOk.contains(QStringLiteral("KB-6 Severe")),
             qPrintable(summaryAfterOk.join(QLatin1Char('|'))));
    QCOMPARE(summaryAfterOk, summaryOpened);
    // A row was chosen before Escape, so this shows that the choice was dropped with the dialog.
    QVERIFY(afterEscape == opened);
}
