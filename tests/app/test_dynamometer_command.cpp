// The Dynamometer command on the shipped engine data: set up through its
// dialogs, run, and shown in a scripted report; run twice it replaces the run
// and closes the first report while that run still exists; Cancel and a
// failing profile keep no run; without a report the logs are the output.
#include "app_test_folders.h"
#include "modal.h"
#include "test_classes.h"

#include "app/dynamometer_command.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/unit_settings.h"
#include "model/config_tables.h"
#include "model/engine_select.h"
#include "run_dialogs/dynamometer_dialogs.h"
#include "shell_test_seams.h"
#include "simulation/dynamometer.h"
#include "uikit/command_ids.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Reports that the test can watch: each remembers the run it was opened on
// and whether that run still belonged to the command when it went.
struct ScriptedReports : CDynoReportOpener {
    struct Opened {
        QPointer<QWidget> window;
        const CDynamometer* run = nullptr;
        bool runAliveAtClose = false;
    };

    explicit ScriptedReports(CDynamometerCommand*& command) : m_Command(command)
    {
        SetSeam(&CShellSeams::dynoReportOpener, this);
    }
    ~ScriptedReports() override { SetSeam(&CShellSeams::dynoReportOpener, nullptr); }

    QWidget* OpenReport(const CDynamometer& dyno, QWidget& frame) override
    {
        auto* window = new QWidget(&frame);
        opened.push_back({window, &dyno, false});
        const std::size_t index = opened.size() - 1;
        QObject::connect(window, &QObject::destroyed, &m_Context, [this, index] {
            opened[index].runAliveAtClose = m_Command && m_Command->GetDynamometer() == opened[index].run;
        });
        return window;
    }

    std::vector<Opened> opened;

private:
    CDynamometerCommand*& m_Command;
    QObject m_Context; // no word of a report that goes after the test
};

struct Program {
    Program()
        : folders("torvane-dyno-command", CAppTestFolders::Data::Shipped),
          app(CTorvaneApp::DataLoad::AtStartUp)
    {
        GetCurrentUser()->m_Units = CUnitSettings();
        // Logged in as the administrator, whom every command is open to.
        GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
        frame.Refresh();
        command = ConnectDynamometerCommand(frame, app);
    }

    fs::path profile(const std::string& name, const std::string& data) const
    {
        const fs::path path = folders.Root() / name;
        // Recorded on the rating Select Engine offers first.
        const CEngineTables tables = ProgramConfigTables().engine;
        CEngineSelect select(tables.engines, tables.cruisePairs, NO_ENGINE_RATING);
        select.InitControls(15);
        const int engine = select.Current().ratingId;
        std::ofstream(path) << "Yard loop\nmiles=12\nengineid=" << engine << "\n" << data;
        return path;
    }

    // The command run with the first rating of Select Engine, the profile and
    // the log box; or cancelled in the set-up when profile is empty.
    void run(const fs::path& profile, bool log = false)
    {
        WhenModal([profile, log](QWidget* modal) {
            auto* setup = qobject_cast<CDynamometerSetupDlg*>(modal);
            QVERIFY(setup);
            if (profile.empty()) {
                QTest::keyClick(setup, Qt::Key_Escape);
                return;
            }
            WhenModal([](QWidget* select) {
                QVERIFY(qobject_cast<CDynamometerEngineDlg*>(select));
                QTest::keyClick(select, Qt::Key_Return);
            });
            QTest::mouseClick(setup->AddEngineButton(), Qt::LeftButton);
            QCOMPARE(setup->EngineList()->count(), 1);
            setup->FileNameEdit()->setText(QString::fromStdString(profile.string()));
            setup->GenerateLogBox()->setChecked(log);
            QTest::mouseClick(setup->RunButton(), Qt::LeftButton);
        });
        frame.Command(ID_UTILITIES_DYNAMOMETER)->trigger();
    }

    CAppTestFolders folders;
    CTorvaneApp app;
    CMainFrame frame;
    CDynamometerCommand* command = nullptr;
};

const char kTrip[] = "0,1000,50\n10,1200,60\n20,1400,40\n";

} // namespace

class TestDynamometerCommand : public QObject {
    Q_OBJECT
private slots:
    void runTwiceReplacesTheRunAndClosesTheFirstReport();
    void cancelOrAFailingProfileKeepsNoRun();
    void withoutAReportTheLogsAreTheOutput();
};

void TestDynamometerCommand::runTwiceReplacesTheRunAndClosesTheFirstReport()
{
    Program program;
    ScriptedReports reports(program.command);
    program.frame.Refresh();
    QVERIFY(program.frame.Command(ID_UTILITIES_DYNAMOMETER)->isEnabled());

    CScopedRecordingSink sink;
    program.run(program.profile("first.lpf", kTrip));
    QVERIFY(sink.Messages().empty());
    const CDynamometer* first = program.command->GetDynamometer();
    QVERIFY(first);
    QCOMPARE(first->m_EngineCount, 1);
    QVERIFY(first->m_LoadProfile && !first->m_LoadProfile->m_Error);
    QCOMPARE(reports.opened.size(), std::size_t{1});
    QCOMPARE(reports.opened[0].run, first);
    QCOMPARE(program.command->GetReport(), reports.opened[0].window.data());

    program.run(program.profile("second.lpf", kTrip));
    QCOMPARE(reports.opened.size(), std::size_t{2});
    // The first report went, while its run was still there to read.
    QVERIFY(!reports.opened[0].window);
    QVERIFY(reports.opened[0].runAliveAtClose);
    QVERIFY(reports.opened[1].window);
    QCOMPARE(program.command->GetReport(), reports.opened[1].window.data());
    QCOMPARE(reports.opened[1].run, program.command->GetDynamometer());
    QCOMPARE(program.command->GetDynamometer()->m_LoadProfile->m_FileName,
             (program.folders.Root() / "second.lpf").string());
}

void TestDynamometerCommand::cancelOrAFailingProfileKeepsNoRun()
{
    Program program;
    ScriptedReports reports(program.command);
    program.run(program.profile("good.lpf", kTrip));
    QVERIFY(program.command->GetReport());

    // Cancelled: the earlier report and run are gone, no new ones.
    program.run({});
    QVERIFY(!reports.opened[0].window);
    QVERIFY(!program.command->GetDynamometer());
    QVERIFY(!program.command->GetReport());

    // A profile whose first time is not 0: told by the run, nothing kept.
    CScopedRecordingSink sink;
    program.run(program.profile("late.lpf", "5,1000,50\n"));
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages()[0].text,
             std::string("Error: Bad Load Profile Entry. First data item must have a time value of 0."));
    QVERIFY(!program.command->GetDynamometer());
    QVERIFY(!program.command->GetReport());
    QCOMPARE(reports.opened.size(), std::size_t{1});
}

void TestDynamometerCommand::withoutAReportTheLogsAreTheOutput()
{
    Program program;
    CScopedRecordingSink sink;
    const fs::path profile = program.profile("logged.lpf", kTrip);
    program.run(profile, true);
    QVERIFY(sink.Messages().empty());
    const CDynamometer* run = program.command->GetDynamometer();
    QVERIFY(run);
    QVERIFY(!program.command->GetReport());
    QCOMPARE(run->m_EngineCount, 1);
    const fs::path log =
        program.folders.Root() / ("logged_" + std::to_string(run->m_Engines[0]->m_EngineId) + ".txt");
    QVERIFY2(fs::is_regular_file(log), log.c_str());
    std::ifstream in(log);
    std::string first;
    std::getline(in, first);
    QCOMPARE(first, std::string("INPUTS:\r"));
}

TORVANE_TEST_CLASS(TestDynamometerCommand)
#include "test_dynamometer_command.moc"
