// Walks of the class of test_walkthrough.h: the data editors of the
// transmissions and axles, a shift schedule and a rating.
#include "test_walkthrough.h"

#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "datafiles/engine_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/eng_rating_ed_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/engine_edit_dialog.h"
#include "dialogs/engine_sel_dialog.h"
#include "dialogs/shift_edit_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/services.h"
#include "model/config.h"
#include "ui_axles_dialog.h"
#include "ui_engine_dialog.h"
#include "ui_trans_dialog.h"
#include "uikit/command_ids.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace walk;

// An engineer adds a 13-speed manual transmission from the transmission
// dialog's Add and fits it, adds an axle ratio with the axle data editor and
// fits it in the axles dialog, then deletes that ratio again.
void TestWalkthrough::aTransmissionAndAnAxleRatioAreAddedUsedAndTheRatioDeleted()
{
    // The steps run inside RunWalk and leave what they read in these locals; the checks come after
    // it returns. Each starts at a value that fails its check, so a step that never ran cannot
    // pass unnoticed.
    QString maker;
    std::string fittedModel;
    int fittedGears = 0;
    std::string fittedAxleMaker;
    double fittedRatio = 0.0;
    bool ratioGone = false;
    // Both the transmission editor and the axle editor have a button with the object name "ok", so
    // one helper taking a plain QDialog serves the two.
    const auto okOf = [](QDialog* editor) { Click(editor->findChild<QPushButton*>(QStringLiteral("ok"))); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("transmission", ID_EDIT_TRANSMISSION),
            Modal<CTransDialog>("add").Then(
                [](CTransDialog* dialog) { Later([button = dialog->Controls().add] { Click(button); }); }),
            Modal<CTransEdDialog>("a 13-speed")
                .Do([](CTransEdDialog* editor) { return Activated(editor); })
                .Do([&](CTransEdDialog* editor) {
                    // The new box is entered under whichever maker the editor shows on opening.
                    // The name is kept because the later step needs it to find the box in the
                    // transmission dialog's lists.
                    maker = editor->Manufacturer()->currentText();
                    Type(editor->Model(), "WALK-13");
                    Type(editor->Torque(), "1850");
                    // The count takes the focus first so that the Tab two lines below really
                    // leaves the field with 13 in it, as a user's would.
                    editor->ForwardCount()->setFocus();
                    Type(editor->ForwardCount(), "13");
                    QTest::keyClick(editor->ForwardCount(), Qt::Key_Tab);
                    // Fields count from 0, so Forward(12) is the thirteenth gear. While it is
                    // still disabled the step answers false and types no ratio.
                    if (!editor->Forward(12)->isEnabled())
                        return false;
                    // One ratio for each forward gear, falling from 12.8 in first to 1 in
                    // thirteenth. Entry i goes to gear i + 1: ratios[4], "6.2", is typed for gear
                    // 5. The list must stay as long as the count typed above.
                    const char* const ratios[] = {"12.8", "10.7", "8.9", "7.4", "6.2", "5.1", "4.3",
                                                  "3.5",  "2.9",  "2.4", "1.9", "1.4", "1"};
                    for (int i = 0; i < 13; ++i)
                        Type(editor->Forward(i), ratios[i]);
                    Type(editor->Reverse(0), "13.1");
                    Type(editor->Reverse(1), "11.2");
                    return true;
                })
                .Shot("48-transmission-editor-add")
                .Then(okOf),
            Modal<CTransDialog>("fitted")
                .Do([&](CTransDialog* dialog) {
                    // All three choices repeat what was entered in the editor: the maker it
                    // showed, the 13 gears and the model name. A change to one of the typed values
                    // must be made here too.
                    ChooseTransmission(dialog, maker, QStringLiteral("13"), QStringLiteral("WALK-13"));
                })
                .Shot("49-transmission-added")
                .Then([](CTransDialog* dialog) {
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Command("axle data", ID_UTILITIES_AXLE_DATA_EDITOR),
            Modal<CAxleSelDialog>("add").Then(
                [](CAxleSelDialog* browser) { Later([button = browser->AddButton()] { Click(button); }); }),
            Modal<CAxleEdDialog>("a ratio of 3.91")
                .Do([](CAxleEdDialog* editor) { return Activated(editor); })
                .Do([](CAxleEdDialog* editor) {
                    // "Walk" is written into the edit part of the maker's box instead of being
                    // picked from its list. The later steps find the ratio again by this name.
                    editor->Manufacturer()->setEditText(QStringLiteral("Walk"));
                    Type(editor->Ratio(), "3.91");
                    // The same drive type index is clicked again in the browser before the ratio
                    // is deleted; the two must agree for that step to reach this entry.
                    editor->DriveType(1)->click();
                })
                .Shot("50-axle-editor-add")
                .Then(okOf),
            Modal<CAxleSelDialog>("added")
                .Do([](CAxleSelDialog* browser) {
                    ChooseRowStarting(browser->Makers(), QStringLiteral("Walk"));
                })
                .Shot("50-axle-ratio-added")
                .Then([](CAxleSelDialog* browser) { browser->accept(); }),
            Command("axles", ID_EDIT_AXLES),
            Modal<CAxlesDialog>("fitted")
                .Do([](CAxlesDialog* axles) { return Activated(axles); })
                .Do([](CAxlesDialog* axles) {
                    const Ui::AxlesDialog& ui = axles->Controls();
                    // The tandem button is clicked before the maker is looked for, and the single
                    // speed button before the ratio, so each list is searched with the choices
                    // above it already made.
                    ui.tandem->click();
                    ChooseRowStarting(ui.makers, QStringLiteral("Walk"));
                    ui.singleSpeed->click();
                    // A prefix match is used because the lists write ratios with three decimals:
                    // "3.91" finds "3.910", which an exact match would miss.
                    const int index = ui.ratio->findText(QStringLiteral("3.91"), Qt::MatchStartsWith);
                    // findText gives -1 when nothing matches. The selection then stays as it was,
                    // and the comparison of fittedRatio at the end tells of it.
                    if (index >= 0)
                        ui.ratio->setCurrentIndex(index);
                })
                .Shot("51-axles-with-the-new-ratio")
                .Then([](CAxlesDialog* axles) {
                    ClickButton(axles->Controls().buttons, QDialogButtonBox::Ok);
                }),
            Main("both fitted")
                .Do([&](CMainFrame*) {
                    // The values are read from the configuration itself and not from the dialogs,
                    // so they show that OK carried both choices into it. With no current
                    // configuration the locals keep their failing starts.
                    if (const CConfigDoc* config = CurrentConfig()) {
                        const CTransmission& transmission = config->GetConfig().GetTransmission();
                        fittedModel = transmission.GetModel();
                        fittedGears = transmission.GetForwardGearCount();
                        fittedAxleMaker = config->GetConfig().GetAxles().GetManufacturer();
                        fittedRatio = config->GetConfig().GetAxles().GetRatio(0);
                    }
                })
                .Shot("51-configuration-summary")
                .Then(Trigger(ID_UTILITIES_AXLE_DATA_EDITOR)),
            Modal<CAxleSelDialog>("the ratio to delete")
                .When([](CAxleSelDialog* browser) { return browser->Values().maker != "Walk"; })
                .Do([](CAxleSelDialog* browser) {
                    ChooseRowStarting(browser->Makers(), QStringLiteral("Walk"));
                    browser->DriveType(1)->click();
                })
                .Then([](CAxleSelDialog* browser) {
                    // The click goes through Later because it brings up the delete question: this
                    // step can end first, and the question is then met by the next step.
                    Later([button = browser->DeleteButton()] { Click(button); });
                }),
            Modal<QMessageBox>("delete question")
                .When([](QMessageBox* box) { return HasButton(box, QMessageBox::Yes); })
                .Shot("52-delete-axle-question")
                .Then(Pick(QMessageBox::Yes)),
            Modal<CAxleSelDialog>("deleted")
                .Do([&](CAxleSelDialog* browser) {
                    // Two outcomes count as deleted. If the browser no longer stands on "Walk",
                    // the maker went with its ratio and the list is not searched; if it still
                    // does, "3.910" must be missing from the ratios.
                    ratioGone = browser->Values().maker != "Walk" || browser->Ratios()->findText("3.910") < 0;
                })
                .Shot("53-axle-ratio-deleted")
                .Then([](CAxleSelDialog* browser) { browser->accept(); }),
            Main("done").Then(Close),
        },
        {
            ContinueWelcome(),
            AnswerTo<QMessageBox>([](QMessageBox* box) {
                // This answer only takes a picture. Returning false leaves the box unanswered, so
                // that the answer listed after it can deal with it.
                Shot(box, "52-message");
                return false;
            }),
            DeclineOrAcknowledge(),
        });

    QCOMPARE(result.exitCode, 0);
    // A walk that stops early takes fewer steps than it was given, so this comparison tells a
    // finished walk from one that merely exited with 0.
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(fittedModel, std::string("WALK-13"));
    QCOMPARE(fittedGears, 13);
    QCOMPARE(fittedAxleMaker, std::string("Walk"));
    // QCOMPARE compares doubles with a relative tolerance, so a ratio that went through text and
    // back need not match to the last bit.
    QCOMPARE(fittedRatio, 3.91);
    QVERIFY(ratioGone);
}

// A sample's shift schedule entered by hand as a new user would: the editor
// opened from the Utilities menu, gear 5's up-shift typed over with the mouse
// and keys, Apply, the summary behind it read, then OK.
void TestWalkthrough::aSampleGetsAUserEnteredShiftSchedule()
{
    const fs::path sample = Sample("Manual T10-1650.cfg");
    bool commandEnabled = false;
    QString typedCell;
    std::string afterApply;
    std::string afterOk;
    double upShift = 0.0;
    // The name is read afresh from the current configuration at each call, which lets the same
    // helper serve after Apply and after OK. Without a configuration it gives an empty name, which
    // fails the checks.
    const auto schedule = [] {
        const CConfigDoc* config = CurrentConfig();
        return config ? config->GetConfig().GetTransmission().GetShiftScheduleName() : std::string();
    };
    // Buttons are found by their role in the button box, so the helper does not depend on their
    // captions or object names.
    const auto press = [](CShiftEditDlg* dialog, QDialogButtonBox::ButtonRole role) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == role)
                Click(button);
    };

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn(),
                    OpenFile(sample),
                    WithConfiguration("opened").Then([&commandEnabled](CMainFrame* frame) {
                        // Triggering the command opens the editor, so it is put off until this
                        // step is over. The flag captured by reference is a local of the test, not
                        // of the step, and is still alive when the delayed call runs.
                        Later([frame, &commandEnabled] {
                            // The Utilities menu refreshes its commands as it opens.
                            frame->Refresh();
                            QAction* command = frame->Command(ID_UTILITIES_SHIFT_SCHEDULE);
                            // The state is noted before the choice below, which opens the editor
                            // directly if the command is disabled. The walk can then go on to its
                            // end, and the check of commandEnabled still fails the test.
                            commandEnabled = command->isEnabled();
                            if (commandEnabled)
                                command->trigger();
                            else if (CConfigDoc* config = GetTorvaneApp()->Finders().GetCurrentConfigDoc())
                                config->GetEditing().OnUserShiftSchedule();
                        });
                    }),
                    Modal<CShiftEditDlg>("gear 5 typed over")
                        .Shot("54-shift-editor-opened")
                        .Do([&](CShiftEditDlg* dialog) {
                            // Gear 5's up-shift, clicked, typed over, left with Enter.
                            CShiftGrid& grid = dialog->Grid();
                            // The point lies 5 pixels inside column 2, past the widths of columns
                            // 0 and 1, and inside row 4, past four rows. With rows 20 pixels high,
                            // y is 4 * 20 + 5 = 85, within the fifth row's 80 to 99.
                            const QPoint cell(grid.GetColumnWidth(0) + grid.GetColumnWidth(1) + 5,
                                              4 * grid.GetRowHeight() + 5);
                            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
                            // The keys go to the cell's editor, which the click has to open first;
                            // the grid is asked for it again before Return.
                            QTest::keyClicks(grid.OpenEditor(), QStringLiteral("1800"));
                            QTest::keyClick(grid.OpenEditor(), Qt::Key_Return);
                            // Read after Return, the cell gives the value as the grid formats it:
                            // "1800" typed becomes "1800.0", which shows that the entry was taken.
                            typedCell = grid.GetCellText(4, 2);
                        })
                        .Shot("55-shift-editor-typed")
                        .Do([&](CShiftEditDlg* dialog) {
                            // The schedule name is read while the editor is still open, so it can
                            // only come from Apply and not from the later OK.
                            press(dialog, QDialogButtonBox::ApplyRole);
                            afterApply = schedule();
                            Later([] {
                                if (CMainFrame* frame = VisibleMainFrame())
                                    Shot(frame, "56-summary-after-apply");
                            });
                        }),
                    Modal<CShiftEditDlg>("ok").Then(
                        [&](CShiftEditDlg* dialog) { press(dialog, QDialogButtonBox::AcceptRole); }),
                    // Closing asks whether to save the changes: the answers go on.
                    Main("done").Do([&](CMainFrame*) {
                        // The answers may end the configuration's life once the window closes, so
                        // the name and the speed are read here, before the step that closes it.
                        afterOk = schedule();
                        if (const CConfigDoc* config = CurrentConfig())
                            upShift =
                                config->GetConfig().GetTransmission().GetUpshiftRpm(Direction::Forward, 4);
                    }),
                    Settled("summary-drawn").Shot("57-summary-after-ok").Then(Close),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(commandEnabled);
    QCOMPARE(typedCell, QStringLiteral("1800.0"));
    QCOMPARE(afterApply, std::string("User-Entered"));
    QCOMPARE(afterOk, std::string("User-Entered"));
    QCOMPARE(upShift, 1800.0);
}

// A user at the engineering level adds an engine rating in the engine data
// editor, a copy of the configuration's rating with a power of its own and a
// new first point of its power curve; then chooses it in the engine dialog of
// the configuration and applies it; then deletes it in the editor again.
void TestWalkthrough::aRatingIsAddedWithItsCurveUsedAndDeleted()
{
    // newId and appliedRating start equal, so their comparison alone would pass if neither was
    // set; the check of newId against 20001 rules that out.
    int newId = -1;
    int appliedRating = -1;
    bool inTableAfterAdd = false;
    // This one starts true, the failing value, because the check at the end wants false.
    bool inTableAfterDelete = true;
    double firstPower = 0.0;
    // newId is captured by reference, so each call looks up the id as it stands then. It must be
    // called only after the editor step has read the id.
    const auto inTable = [&newId] {
        return GetDataFileManager()->GetEngineDataFile().FindEngine(newId) != nullptr;
    };
    const auto closeBrowser = [](CEngineSelDialog* browser) { Click(browser->CloseButton()); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            NewConfiguration(),
            Command("engine data", ID_UTILITIES_ENGINE_DATA_EDITOR),
            Modal<CEngineSelDialog>("a rating to copy")
                .Do([](CEngineSelDialog* browser) {
                    // An engine of its own, not a cruise pair, to copy.
                    QListWidget* ratings = browser->RatingList();
                    // The condition is tested before each move. If the current rating is no cruise
                    // one, nothing moves; if rows 0 and 1 are cruise ratings and row 2 is not, the
                    // loop selects 0, 1, 2 and stops there.
                    for (int row = 0; row < ratings->count() && browser->Editing().Current().cruise; ++row)
                        ratings->setCurrentRow(row);
                })
                .Shot("60-engine-data-selection")
                .Then([](CEngineSelDialog* browser) { Later([browser] { Click(browser->AddButton()); }); }),
            Modal<CEngRatingEdDlg>("a power of its own")
                .Do([&](CEngRatingEdDlg* editor) {
                    // The id is the one the editor proposes for the copy. Text that is no number
                    // would give 0 and fail the check of the id.
                    newId = qobject_cast<QLineEdit*>(editor->Field(RatingField::EngineId))->text().toInt();
                })
                .Shot("61-rating-editor-add")
                .Do([](CEngRatingEdDlg* editor) {
                    Type(qobject_cast<QLineEdit*>(editor->Field(RatingField::RatedPower)), "777");
                    Type(qobject_cast<QLineEdit*>(editor->Field(RatingField::CurveNumber)), "MY-CURVE-1");
                })
                .Then([](CEngRatingEdDlg* editor) { Later([editor] { Click(editor->RatingButton()); }); }),
            Modal<CEngineEditDlg>("a new first point")
                .Do([](CEngineEditDlg* curve) {
                    // Row 0, column 1 holds the power of the curve's first point; it comes back as
                    // m_Y[0] of the rating's curve.
                    curve->Grid().EditCellAt(0, 1, true);
                    if (QLineEdit* cell = curve->Grid().OpenEditor()) {
                        // Selecting the old figure makes the typed 222 replace it; otherwise the
                        // digits would be added to what the cell already holds.
                        cell->selectAll();
                        QTest::keyClicks(cell, QStringLiteral("222"));
                        // Tab leaves the cell, so the figure is entered before OK is clicked.
                        QTest::keyClick(cell, Qt::Key_Tab);
                    }
                })
                .Shot("62-power-curve-editor")
                .Then([](CEngineEditDlg* curve) { Click(curve->OkButton()); }),
            Modal<CEngRatingEdDlg>("back from the curve")
                .Do([&](CEngRatingEdDlg* editor) { firstPower = editor->Values().Rating().Curve.m_Y[0]; })
                .Shot("63-rating-editor-filled")
                .Then([](CEngRatingEdDlg* editor) { Click(editor->OkButton()); }),
            Modal<CEngineSelDialog>("added").Shot("64-engine-data-selection-after-add").Then(closeBrowser),
            Main("listed")
                .Do([&](CMainFrame*) { inTableAfterAdd = inTable(); })
                .Then(Trigger(ID_EDIT_ENGINE)),
            Modal<CEngineDialog>("the own rating")
                .Do([&](CEngineDialog* dialog) { ChooseRating(dialog, newId); })
                .Shot("68-engine-dialog-own-rating")
                .Then([](CEngineDialog* dialog) {
                    ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok);
                }),
            // The browser starts at the configuration's engine: the new rating.
            Main("chosen")
                .Do([&](CMainFrame*) { appliedRating = CurrentRating(); })
                .Then(Trigger(ID_UTILITIES_ENGINE_DATA_EDITOR)),
            Modal<CEngineSelDialog>("to delete")
                .When([&](CEngineSelDialog* browser) { return browser->Editing().SelectedId() == newId; })
                .Shot("65-engine-data-selection-to-delete")
                .Then(
                    [](CEngineSelDialog* browser) { Later([browser] { Click(browser->DeleteButton()); }); }),
            Modal<QMessageBox>("delete question")
                .When([](QMessageBox* box) {
                    // Matching the question's text keeps this step from saying Yes to some other
                    // message box.
                    return box->text().contains(QStringLiteral("Delete the selected rating?"));
                })
                .Shot("66-rating-delete-question")
                .Then(Pick(QMessageBox::Yes)),
            Modal<CEngineSelDialog>("deleted")
                .Shot("67-engine-data-selection-after-delete")
                .Do([&](CEngineSelDialog*) { inTableAfterDelete = inTable(); })
                .Then(closeBrowser),
            Main("done").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QCOMPARE(newId, 20001);
    QVERIFY(inTableAfterAdd);
    // The value was read in the rating editor after the curve editor had closed, so it shows that
    // the curve's OK handed the new point back.
    QCOMPARE(firstPower, 222.0);
    QCOMPARE(appliedRating, newId);
    QVERIFY(!inTableAfterDelete);
}
