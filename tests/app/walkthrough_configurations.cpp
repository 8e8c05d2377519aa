// Walks of the class of test_walkthrough.h: a configuration completed with
// the seven dialogs, and the automatics' pages printed.
#include "test_walkthrough.h"

#include "app/main_frame.h"
#include "app/print_reports_dialog.h"
#include "app/rules/main_frame_rules.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "documents/config_doc.h"
#include "model/config.h"
#include "ui_accessories_dialog.h"
#include "ui_applic_dialog.h"
#include "ui_axles_dialog.h"
#include "ui_driveline_dialog.h"
#include "ui_engine_dialog.h"
#include "ui_tires_dialog.h"
#include "ui_trans_dialog.h"
#include "uikit/command_ids.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTest>

using namespace walk;

// A new configuration completed by hand with the seven component dialogs
// only, in the order of the component bar's buttons: every component gets
// its mark, the summary shows what was chosen, and the configuration saved
// and opened again holds every component exactly as it was.
void TestWalkthrough::aNewConfigurationIsCompletedWithTheSevenDialogs()
{
    // One path serves the whole round trip: it is given to the save dialog, its existence is the
    // condition of the "saved" step, and it is the file opened again. It must not exist
    // beforehand, or that condition would hold before anything was saved.
    const fs::path saved = m_Root / "Line haul by hand.cfg";
    // The steps below fill these locals by reference and the checks read them after the walk has
    // returned, so they must outlive RunWalk. They start empty, so a step that never ran shows up
    // as a failed comparison.
    QStringList marksAtStart;
    QStringList marks;
    QStringList summary;
    // Each map owns its bytes under the stream's name, so what is captured before the save stays
    // comparable after the document's window has been closed.
    std::map<std::string, std::vector<std::uint8_t>> before;
    std::map<std::string, std::vector<std::uint8_t>> after;
    QStringList reopenedMarks;
    // The parameter is generic because each dialog has its own type of controls. All that is
    // needed is a Controls() with a button box named buttons, so one lambda closes all seven
    // dialogs through their OK button.
    const auto ok = [](auto* dialog) { ClickButton(dialog->Controls().buttons, QDialogButtonBox::Ok); };

    const WALK_RESULT result = RunWalk(
        g_Codes,
        {
            LogIn(),
            Command("new", ID_FILE_NEW_CONFIGURATION),
            WithConfiguration("created").Do([&](CMainFrame* frame) { marksAtStart = ComponentMarks(frame); }),
            Command("application", ID_EDIT_APPLICATION),
            Modal<CApplicDialog>("line haul")
                .Do([](CApplicDialog* dialog) {
                    Click(dialog->Controls().truck);
                    // The summary check after the walk looks for this same text, as it does for
                    // most of the choices below. Change the two together.
                    ChooseRowStarting(dialog->Controls().applications, QStringLiteral("Line Haul Tractor"));
                })
                .Shot("55-new-application")
                .Then(ok),
            Command("engine", ID_EDIT_ENGINE),
            Modal<CEngineDialog>("rating 1160")
                .Do([](CEngineDialog* dialog) { ChooseRating(dialog, 1160); })
                .Shot("56-new-engine")
                .Then(ok),
            Command("transmission", ID_EDIT_TRANSMISSION),
            Modal<CTransDialog>("T10-1650")
                .Do([](CTransDialog* dialog) {
                    ChooseTransmission(dialog, QStringLiteral("Torbek"), QStringLiteral("10"),
                                       QStringLiteral("T10-1650"));
                })
                .Shot("57-new-transmission")
                .Then(ok),
            Command("driveline", ID_EDIT_DRIVELINE),
            Modal<CDrivelineDlg>("Ardent")
                .Do([](CDrivelineDlg* dialog) {
                    const Ui::DrivelineDialog& ui = dialog->Controls();
                    ChooseItemStarting(ui.maker, QStringLiteral("Ardent Driveline"));
                    // The model is taken by its position, not by name, so the test depends on the
                    // maker having at least one entry: topLevelItem(0) is null for an empty tree.
                    // No summary text is checked for the driveline; its mark and the stream
                    // comparison cover it.
                    ui.models->setCurrentItem(ui.models->topLevelItem(0));
                })
                .Shot("58-new-driveline")
                .Then(ok),
            Command("tires", ID_EDIT_TIRES),
            Modal<CTiresDialog>("low profile radials")
                .Do([](CTiresDialog* dialog) {
                    const Ui::TiresDialog& ui = dialog->Controls();
                    ChooseRowStarting(ui.types, QStringLiteral("Low Profile Radial"));
                    ChooseItemStarting(ui.model, QStringLiteral("275/80 R22.5"));
                })
                .Shot("59-new-tires")
                .Then(ok),
            Command("axles", ID_EDIT_AXLES),
            Modal<CAxlesDialog>("tandem 3.36")
                .Do([](CAxlesDialog* dialog) {
                    const Ui::AxlesDialog& ui = dialog->Controls();
                    Click(ui.tandem);
                    ChooseRowStarting(ui.makers, QStringLiteral("Halvik"));
                    Click(ui.singleSpeed);
                    // The ratio is checked apart from the other choices at the end, by a search
                    // for part of a summary text.
                    ChooseItemStarting(ui.ratio, QStringLiteral("3.36"));
                })
                .Shot("60-new-axles")
                .Then(ok),
            Command("accessories", ID_EDIT_ACCESSORIES),
            Modal<CAccessoriesDialog>("viscous fan and air conditioning")
                .Do([](CAccessoriesDialog* dialog) {
                    const Ui::AccessoriesDialog& ui = dialog->Controls();
                    // On its label: the button stretches across the group, past its text.
                    QTest::mouseClick(ui.viscousFan, Qt::LeftButton, {},
                                      QPoint(8, ui.viscousFan->height() / 2));
                    // Sets the state directly instead of clicking, so the box ends up checked
                    // whatever it was before; a click would toggle it.
                    ui.airConditioning->setChecked(true);
                })
                .Shot("61-new-accessories")
                .Then(ok),
            Main("completed")
                .Do([&](CMainFrame* frame) {
                    // Everything is captured before the save command is triggered in Then, so the
                    // streams are those of the configuration in memory, not of one read back from
                    // the file.
                    marks = ComponentMarks(frame);
                    summary = SummaryTexts(frame);
                    before = ConfigStreams(CurrentConfig()->GetConfig());
                })
                .Shot("62-new-configuration-complete")
                .Then(Trigger(ID_FILE_SAVE_CONFIGURATION_AS)),
            ChooseFile("save as", saved),
            Main("saved").When([&](CMainFrame*) { return fs::exists(saved); }).Then([](CMainFrame* frame) {
                // The windows are closed before the open command, so that the comparison is made
                // with a configuration read from the file and not with the one still on screen.
                frame->MdiArea()->closeAllSubWindows();
                Trigger(ID_FILE_OPEN_CONFIGURATION)(frame);
            }),
            ChooseFile("open it again", saved),
            Main("reopened").Do([&](CMainFrame* frame) {
                // Without a current configuration both results stay empty, and the checks after
                // the walk report it instead of a null pointer ending the run here.
                if (const CConfigDoc* config = CurrentConfig()) {
                    after = ConfigStreams(config->GetConfig());
                    reopenedMarks = ComponentMarks(frame);
                }
            }),
            Settled("reopened-drawn").Shot("63-new-configuration-reopened").Then(Close),
        },
        {ContinueWelcome(), DeclineOrAcknowledge()});

    // The outcome of the walk is checked first. A failing QCOMPARE returns from the test, so the
    // captured values are not compared after a walk that went wrong.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);

    const QString set = QString::fromStdString(ComponentMarkText(STATUS_SET));
    // A new configuration has only its standard accessories.
    QStringList accessoriesOnly(CONFIG_COMPONENT_COUNT,
                                QString::fromStdString(ComponentMarkText(STATUS_NOT_SET)));
    // The list starts with every component not set, and this one entry is replaced. Comparing
    // whole lists also catches a component that is marked too early or missing.
    accessoriesOnly[COMPONENT_ACCESSORIES] = set;
    QCOMPARE(marksAtStart, accessoriesOnly);
    QCOMPARE(marks, QStringList(CONFIG_COMPONENT_COUNT, set));
    QCOMPARE(reopenedMarks, marks);
    // QStringList::contains matches a whole entry, so each of these must be the complete text of a
    // summary item, not a part of it.
    for (const char* chosen : {"Line Haul Tractor", "T10-1650", "Torbek", "Low Profile Radial",
                               "275/80 R22.5", "Halvik", "Viscous", "AD-20 Heavy Duty"})
        QVERIFY2(summary.contains(QString::fromUtf8(chosen)), chosen);
    // filter keeps the entries that contain the text, so 3.36 may stand inside a longer one. On
    // failure the whole summary is printed, joined with bars.
    QVERIFY2(summary.filter(QStringLiteral("3.36")).size() > 0, qPrintable(summary.join(QLatin1Char('|'))));

    // Component by component, so that a difference names its component.
    QVERIFY(!before.empty());
    // With equal sizes, finding every stream of before in after proves that both hold the same
    // names, so the loop need not run the other way.
    QCOMPARE(after.size(), before.size());
    for (const auto& [stream, bytes] : before) {
        const auto found = after.find(stream);
        QVERIFY2(found != after.end(), stream.c_str());
        // Compared inside QVERIFY2 so that the message is the stream's name.
        QVERIFY2(found->second == bytes, stream.c_str());
    }
}

// An engineer opens the automatic sample and prints its Engine-Converter
// Match and Transmission Output pages, with the advisory notes the command
// adds, to a PDF file through the print dialog.
void TestWalkthrough::anAutomaticsConverterOutputAndNotesPagesArePrintedToPdf()
{
    const fs::path sample = Sample("Automatic KB-6 Severe.cfg");
    const fs::path pdf = m_Root / "converter report.pdf";

    const WALK_RESULT result =
        RunWalk(g_Codes,
                {
                    LogIn(),
                    OpenFile(sample),
                    WithConfiguration("opened", true).Then(Trigger(ID_FILE_PRINT_REPORTS)),
                    Modal<CPrintReportsDialog>("converter and output pages")
                        .Do([](CPrintReportsDialog* reports) {
                            // Brings the dialog to its preferred size before the shot is taken.
                            reports->resize(reports->sizeHint());
                            reports->PerformanceButton()->click();
                            SelectReports(reports, {QStringLiteral("Engine-Converter Match"),
                                                    QStringLiteral("Transmission Output")});
                        })
                        .Shot("49-print-reports-converter")
                        .Then([&](CPrintReportsDialog* reports) {
                            // The destination is set before the click that brings up the print
                            // dialog, because the next step only accepts that dialog and enters no
                            // file name.
                            PrintTo(pdf);
                            reports->PrintButton()->click();
                        }),
                    Modal<QPrintDialog>("print").Then([](QPrintDialog* print) { print->accept(); }),
                    Main("printed").When([&](CMainFrame*) { return fs::exists(pdf); }).Then(Close),
                },
                {ContinueWelcome(), DeclineOrAcknowledge()});

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.taken.size(), result.steps);
    QVERIFY(fs::exists(pdf));
    QProcess text;
    // pdftotext must be installed and on the path. The option -layout keeps the arrangement of the
    // page, and the final dash sends the text to standard output, where QProcess collects it.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // False if the program could not be started or has not ended within 30 seconds, so a missing
    // pdftotext fails the test here.
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The search is case-sensitive and covers the text of all pages together. The output page is
    // recognised by its heading in capitals, not by the title selected in the dialog. The last two
    // texts belong to the notes, which were not selected above.
    for (const char* wanted :
         {"Engine-Converter Match", "LOCKUP OPERATION", "TRANSMISSION OUTPUT PERFORMANCE", "Forward 1, Ratio",
          "BTU/min", "Advisory Notes", "The following is a list of advisory"})
        QVERIFY2(printed.contains(QLatin1String(wanted)), wanted);
    QVERIFY(ShotsOfPdf(pdf, "49-printed-page"));
}
