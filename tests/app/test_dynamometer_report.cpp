// The Dynamometer command as a user meets it, on the shipped engine data:
// four engines set up, one of which the profile runs faster than it can, the
// report previewed (four pages: the comparison and one per engine that ran)
// and printed to a PDF file of as many pages.
#include "app_test_folders.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"

#include "app/dynamometer_command.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/unit_settings.h"
#include "model/config_tables.h"
#include "reports/dyno/dyno_report.h"
#include "reports/dyno/dyno_report_printer.h"
#include "run_dialogs/dynamometer_dialogs.h"
#include "shell_test_seams.h"
#include "simulation/dynamometer.h"
#include "simulation/dyno_setup.h"
#include "uikit/command_ids.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Candidate {
    int index;
    int ratingId;
    double maxRpm;
};

// Up to 40 of the offered ratings with their top speeds, slowest first.
std::vector<Candidate> candidates()
{
    const CEngineTables tables = ProgramConfigTables().engine;
    const std::vector<DYNO_ENGINE_CHOICE> choices = DynoEngineChoices(tables, CUnitSettings());
    std::vector<Candidate> found;
    for (int i = 0; i < static_cast<int>(choices.size()) && i < 40; ++i) {
        CDynoEngine engine(tables, choices[static_cast<std::size_t>(i)].ratingId);
        if (engine.LoadEngine() == 0)
            found.push_back({i, choices[static_cast<std::size_t>(i)].ratingId, engine.m_MaxRpm});
    }
    std::sort(found.begin(), found.end(),
              [](const Candidate& a, const Candidate& b) { return a.maxRpm < b.maxRpm; });
    return found;
}

// An hour of driving recorded on engine, up to topRpm.
void writeProfile(const fs::path& path, int engine, double topRpm)
{
    std::ofstream out(path);
    out << "Interstate test loop\nmiles=58.6\nengineid=" << engine << "\n";
    for (int t = 0; t <= 3600; t += 10) {
        const double phase = t / 3600.0;
        const double rpm = 700.0 + (topRpm - 700.0) * (0.5 + 0.5 * std::sin(phase * 37.0));
        const double load = 50.0 + 49.0 * std::sin(phase * 23.0 + 1.0);
        out << t << "," << std::lround(std::min(rpm, topRpm)) << "," << std::lround(load) << "\n";
    }
    out << 3610 << "," << std::lround(topRpm) << ",90\n";
}

// Walks Select Engine's cascade (rating type, year, engine type) to the
// rating with id ratingId and selects it; false when it is not offered.
bool selectRating(CDynamometerEngineDlg* dialog, int ratingId)
{
    QComboBox* types = dialog->RatingTypeList();
    for (int t = 0; t < types->count(); ++t) {
        types->setCurrentIndex(t);
        QComboBox* years = dialog->YearList();
        for (int y = 0; y < years->count(); ++y) {
            years->setCurrentIndex(y);
            QListWidget* models = dialog->EngineTypeList();
            for (int m = 0; m < models->count(); ++m) {
                models->setCurrentRow(m);
                QListWidget* ratings = dialog->RatingList();
                for (int r = 0; r < ratings->count(); ++r)
                    if (ratings->item(r)->data(Qt::UserRole).toInt() == ratingId) {
                        ratings->setCurrentRow(r);
                        return true;
                    }
            }
        }
    }
    return false;
}

} // namespace

class TestDynamometerReport : public QObject {
    Q_OBJECT
private slots:
    void previewedAndPrintedAsAUserWould();
};

void TestDynamometerReport::previewedAndPrintedAsAUserWould()
{
    CAppTestFolders folders("torvane-dyno-report", CAppTestFolders::Data::Shipped);
    CTorvaneApp app(CTorvaneApp::DataLoad::AtStartUp);
    GetCurrentUser()->m_Units = CUnitSettings();
    // Logged in as the administrator, whom every command is open to.
    GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
    CMainFrame frame;
    CDynamometerCommand* command = ConnectDynamometerCommand(frame, app);
    CDynoReportPreview preview;
    SetSeam(&CShellSeams::dynoReportOpener, &preview);

    const std::vector<Candidate> found = candidates();
    QVERIFY(found.size() >= 4);
    const Candidate slow = found.front();
    std::vector<Candidate> fast;
    for (const Candidate& c : found)
        if (c.maxRpm > slow.maxRpm + 50.0 && fast.size() < 3)
            fast.push_back(c);
    QCOMPARE(fast.size(), std::size_t{3});
    const fs::path profile = folders.Root() / "interstate.lpf";
    writeProfile(profile, fast.front().ratingId, slow.maxRpm + 25.0);

    // Engines in the order fast, slow, fast, fast.
    const std::vector<int> order{fast[0].ratingId, slow.ratingId, fast[1].ratingId, fast[2].ratingId};
    int previewPages = 0;
    WhenModal([&](QWidget* modal) {
        auto* setup = qobject_cast<CDynamometerSetupDlg*>(modal);
        QVERIFY(setup);
        for (const int ratingId : order) {
            WhenModal([ratingId](QWidget* select) {
                auto* engines = qobject_cast<CDynamometerEngineDlg*>(select);
                QVERIFY(engines);
                QVERIFY(selectRating(engines, ratingId));
                QTest::keyClick(select, Qt::Key_Return);
            });
            QTest::mouseClick(setup->AddEngineButton(), Qt::LeftButton);
        }
        QCOMPARE(setup->EngineList()->count(), 4);
        setup->FileNameEdit()->setText(QString::fromStdString(profile.string()));
        std::function<void(QWidget*)> look = [&](QWidget* shown) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(shown);
            if (!dialog) {
                WhenModal(look);
                return;
            }
            // The preview drew its pages when it was shown; each picture
            // waits until the preview stands at its page.
            dialog->resize(1100, 900);
            auto* pages = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(pages);
            previewPages = pages->pageCount();
            for (const int page : {1, 2}) {
                pages->setCurrentPage(page);
                QTRY_COMPARE(pages->currentPage(), page);
                SaveShot(dialog, QStringLiteral("dyno_preview_page%1").arg(page));
            }
            dialog->reject();
        };
        WhenModal(look);
        QTest::mouseClick(setup->RunButton(), Qt::LeftButton);
    });
    frame.Command(ID_UTILITIES_DYNAMOMETER)->trigger();

    const CDynamometer* run = command->GetDynamometer();
    QVERIFY(run);
    QCOMPARE(run->m_EngineCount, 4);
    QVERIFY(!run->m_Engines[0]->m_Error);
    QVERIFY(run->m_Engines[1]->m_Error);
    QCOMPARE(previewPages, 4);
    QVERIFY(!command->GetReport());

    // The same report printed to a file.
    CDynoResultView report(*run);
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("dyno.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const DYNO_PRINT_OUTCOME printed = PrintDynoReport(report, printer);
    QVERIFY2(printed.error.empty(), printed.error.c_str());
    QCOMPARE(printed.pages, 4);
    QVERIFY(QFileInfo(file).size() > 0);
    if (const QString keep = qEnvironmentVariable("TORVANE_SHOTS_DIR"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(QStringLiteral("dyno_report.pdf")));
        QFile::copy(file, QDir(keep).filePath(QStringLiteral("dyno_report.pdf")));
    }
    SetSeam(&CShellSeams::dynoReportOpener, nullptr);
}

TORVANE_TEST_CLASS(TestDynamometerReport)
#include "test_dynamometer_report.moc"
