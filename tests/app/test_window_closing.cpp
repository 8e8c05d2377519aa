// Which window comes to the front when one closes: the one used just before
// it, whether the user closed it or it closed by itself (a new route document
// left without a route, a run whose trip was cancelled), and with it the
// configuration the commands act on and the main window's title. The area's
// own choice was the first window made, which handed the commands another
// configuration than the one the user was looking at.
#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/run_torvane.h"
#include "app/simulation_command.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/config_results.h"
#include "documents/document_finders.h"
#include "documents/result_window_kinds.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "modal.h"
#include "people/accounts/user_login.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "sample_copy.h"
#include "scripted_route_chooser.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/view_formats.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

constexpr int PORT_ARTERIAL = 24; // a short shipped route

struct NoPrompts : CLoginPrompts {
    bool ShowLoginDialog(std::string&, std::string&) override { return false; }
    bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
    bool ShowUnits(CUnitSettings&) override { return false; }
};

// How the window in front goes.
enum class Closing {
    SelectRouteCancelled, // Simulation > Select Route with no route open, Cancel: its new document goes
    WindowClose,          // Window > Close
    CloseButton,          // the window's own close button
    TripCancelled,        // Simulation > Run, Cancel in the trip dialog: the run's document goes
};

// The application and its main window as run_torvane.cpp puts them together,
// over the shipped data.
struct Program {
    Program()
        : folders("torvane-window-closing", CAppTestFolders::Data::Shipped),
          app(CTorvaneApp::DataLoad::AtStartUp)
    {
        GetCurrentUser()->m_Units = CUnitSettings();
        app.SetMainWindow(&frame, frame.MdiArea());
        ConnectAppCommands(frame, app, prompts);
        MAIN_FRAME_LINKS links;
        links.currentConfig = [this] { return CurrentFrameConfig(app); };
        frame.SetLinks(std::move(links));
        app.Finders().SetCurrentConfigListener(
            [this] { QTimer::singleShot(0, &frame, &CMainFrame::Refresh); });
        frame.resize(1024, 700);
        frame.show();
        routes.Install();
    }
    ~Program()
    {
        app.Finders().SetCurrentConfigListener({});
        app.CloseAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What a command of the menus does, as run_torvane.cpp connects it; the
    // main window then refreshes, as after every command.
    void command(const std::function<void()>& run)
    {
        run();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.Refresh();
    }

    void toggle(ResultWindow window)
    {
        command([this, window] {
            if (CConfigDoc* config = ConfigForCommand(app))
                config->GetResults().ToggleResultWindow(window, frame.ViewFormats());
        });
    }

    void selectRoute(std::optional<ROUTE_CHOICE> answer)
    {
        routes.answers = {answer};
        command([this] { app.Simulation().OnSimulationSelectRoute(); });
    }

    void runSimulation(bool tripOk)
    {
        WhenModal([tripOk](QWidget* modal) {
            if (auto* trip = qobject_cast<CPrepareSim*>(modal))
                (tripOk ? trip->OkButton() : trip->CancelButton())->click();
        });
        command([this] { app.Simulation().OnSimulationRun(); });
    }

    // One step of what the user did before, as the table writes it.
    void take(const QString& step)
    {
        if (step == QLatin1String("New")) {
            command([this] { app.NewConfiguration(); });
        } else if (step.startsWith(QLatin1String("Open "))) {
            const std::string sample = step.mid(5).toStdString();
            QVERIFY(OpenSampleCopy(app, folders.Root(), sample, sample));
        } else if (step.startsWith(QLatin1String("Front "))) {
            QMdiSubWindow* window = windowOf(step.mid(6));
            QVERIFY2(window,
                     qPrintable(step + QLatin1String(" among ") + windows().join(QLatin1String(", "))));
            frame.MdiArea()->setActiveSubWindow(window);
        } else if (step == QLatin1String("Gradeability")) {
            toggle(ResultWindow::Gradeability);
        } else if (step == QLatin1String("Startability table")) {
            frame.ViewFormats().Set(ViewFormat::Startability, CViewFormats::TABLE);
            toggle(ResultWindow::Startability);
        } else if (step == QLatin1String("Route")) {
            selectRoute(ROUTE_CHOICE{PORT_ARTERIAL, false});
            QVERIFY(app.Finders().FindRouteDoc());
        } else if (step == QLatin1String("Run")) {
            runSimulation(true);
        } else {
            QFAIL(qPrintable(QLatin1String("no such step: ") + step));
        }
    }

    void close(Closing how)
    {
        QMdiSubWindow* front = frame.MdiArea()->activeSubWindow();
        QVERIFY(front);
        switch (how) {
        case Closing::SelectRouteCancelled:
            QVERIFY(!app.Finders().FindRouteDoc());
            selectRoute(std::nullopt);
            QVERIFY(!app.Finders().FindRouteDoc());
            break;
        case Closing::WindowClose:
            frame.Command(ID_WINDOW_CLOSE)->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case Closing::CloseButton:
            front->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case Closing::TripCancelled: {
            const qsizetype before = windows().size();
            runSimulation(false);
            // The run's comparison stays; its own window has gone.
            QCOMPARE(windows().size(), before + 1);
            break;
        }
        }
    }

    // A window as the table names it: its caption, without the scratch folder.
    QString nameOf(const QMdiSubWindow* window) const
    {
        if (!window)
            return QStringLiteral("none");
        return window->windowTitle().remove(QString::fromStdString(folders.Root().string()) +
                                            QLatin1Char('/'));
    }

    QStringList windows() const
    {
        QStringList names;
        for (const QMdiSubWindow* window : frame.MdiArea()->subWindowList())
            names.append(nameOf(window));
        return names;
    }

    QMdiSubWindow* windowOf(const QString& name) const
    {
        for (QMdiSubWindow* window : frame.MdiArea()->subWindowList())
            if (nameOf(window) == name)
                return window;
        return nullptr;
    }

    CAppTestFolders folders;
    CTorvaneApp app;
    CMainFrame frame;
    NoPrompts prompts;
    ScriptedRouteChooser routes;
};

} // namespace

class TestWindowClosing : public QObject {
    Q_OBJECT
private slots:
    void theWindowUsedBeforeComesBack_data();
    void theWindowUsedBeforeComesBack();
};

void TestWindowClosing::theWindowUsedBeforeComesBack_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("closing");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("config"); // the configuration the commands act on after

    const QString manual = QStringLiteral("Manual T10-1650.cfg");
    const QString automatic = QStringLiteral("Automatic KB-6 Severe.cfg");
    const QString config1 = QStringLiteral("Config1");
    const auto open = [](const QString& sample) { return QLatin1String("Open ") + sample; };
    const auto front = [](const QString& window) { return QLatin1String("Front ") + window; };
    // The windows by their captions; a new configuration's summary names no file.
    const auto summary = [](const QString& file) { return file + QLatin1String(": Configuration Summary"); };
    const auto gradeability = [](const QString& file) { return file + QLatin1String(":- Gradeability"); };
    const QString config1Summary = QStringLiteral("Configuration Summary");
    const QString runSummary = QStringLiteral("Simulation Summary");
    const QString runComparison = QStringLiteral("AUTOCOMP.SCT: Simulation Comparison Table");
    const auto as = [](Closing closing) { return static_cast<int>(closing); };

    // The start-up's configuration, a sample and the sample's chart in front.
    QTest::newRow("Select Route cancelled over Config1 and a sample's chart")
        << QStringList{"New", open(manual), "Gradeability"} << as(Closing::SelectRouteCancelled)
        << gradeability(manual) << manual;
    // Two samples: the one in front, whichever was opened first.
    QTest::newRow("Select Route cancelled, the second sample in front")
        << QStringList{open(automatic), open(manual)} << as(Closing::SelectRouteCancelled) << summary(manual)
        << manual;
    QTest::newRow("Select Route cancelled, the first sample brought back")
        << QStringList{open(automatic), open(manual), front(summary(automatic))}
        << as(Closing::SelectRouteCancelled) << summary(automatic) << automatic;
    QTest::newRow("a chart closed by the user") << QStringList{open(automatic), open(manual), "Gradeability"}
                                                << as(Closing::CloseButton) << summary(manual) << manual;
    // The table of the second sample, opened after a chart of the first.
    QTest::newRow("a table closed by the user")
        << QStringList{open(automatic), "Gradeability", open(manual), "Startability table"}
        << as(Closing::WindowClose) << summary(manual) << manual;
    // A sample closed from its summary takes its chart with it.
    QTest::newRow("a sample closed with its chart") << QStringList{"New",
                                                                   open(automatic),
                                                                   open(manual),
                                                                   front(config1Summary),
                                                                   front(summary(automatic)),
                                                                   "Gradeability",
                                                                   front(summary(automatic))}
                                                    << as(Closing::WindowClose) << config1Summary << config1;
    // The run's comparison opened just before the run's own window.
    QTest::newRow("a run whose trip was cancelled")
        << QStringList{"New", open(manual), "Route", front(summary(manual))} << as(Closing::TripCancelled)
        << runComparison << manual;
    QTest::newRow("a finished run's summary closed by the user")
        << QStringList{"New", open(manual), "Route", "Run", front(summary(manual)), front(runSummary)}
        << as(Closing::CloseButton) << summary(manual) << manual;
}

void TestWindowClosing::theWindowUsedBeforeComesBack()
{
    QFETCH(QStringList, before);
    QFETCH(int, closing);
    QFETCH(QString, front);
    QFETCH(QString, config);

    CScriptedSink sink;
    Program program;
    QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
    for (const QString& step : before) {
        program.take(step);
        if (QTest::currentTestFailed())
            return;
    }
    program.close(static_cast<Closing>(closing));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(program.nameOf(program.frame.MdiArea()->activeSubWindow()), front);
    QTRY_COMPARE(program.frame.windowTitle(), QLatin1String("Torvane - ") + config);
}

TORVANE_TEST_CLASS(TestWindowClosing)
#include "test_window_closing.moc"
