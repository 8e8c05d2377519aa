// Simulation > Select Route, the shell's command over the route document:
// a cancelled first choice leaves no document behind, a choice opens the
// route's document, and the next command asks that same document. The route
// document itself is tested in tests/documents.
#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/simulation_command.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "scripted_route_chooser.h"
#include "test_classes.h"
#include "test_seams.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <memory>

namespace {

constexpr int CROSSTOWN_LINE = 20; // reversible
constexpr int KORRIN_GAP = 9;

} // namespace

class TestSelectRouteCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void selectRouteCommand();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<CMainFrame> m_Frame;
    ScriptedRouteChooser m_Chooser;
};

void TestSelectRouteCommand::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-route-document", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    QCOMPARE(m_App->Services().DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CMainFrame>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->show();
}

void TestSelectRouteCommand::cleanupTestCase()
{
    SetSeam(&CAppSeams::routeChooser, {});
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestSelectRouteCommand::cleanup()
{
    m_App->CloseAllDocuments();
    m_Chooser = {};
    SetSeam(&CAppSeams::routeChooser, {});
}

void TestSelectRouteCommand::selectRouteCommand()
{
    // Cancelled with no route document open: none is left behind.
    m_Chooser.answers = {std::nullopt};
    m_Chooser.Install();
    m_App->Simulation().OnSimulationSelectRoute();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_App->Finders().FindRouteDoc());

    // A choice opens the route's document; the next command asks the same
    // document, showing its route.
    m_Chooser.answers = {ROUTE_CHOICE{KORRIN_GAP, false}, ROUTE_CHOICE{CROSSTOWN_LINE, true}};
    m_App->Simulation().OnSimulationSelectRoute();
    auto* route = qobject_cast<CJourneyDoc*>(m_App->Finders().FindRouteDoc());
    QVERIFY(route);
    QCOMPARE(route->GetLoadedRoute().m_RouteId, KORRIN_GAP);
    m_App->Simulation().OnSimulationSelectRoute();
    QCOMPARE(qobject_cast<CJourneyDoc*>(m_App->Finders().FindRouteDoc()), route);
    QCOMPARE(m_Chooser.shown.back().m_RouteId, KORRIN_GAP);
    QCOMPARE(route->GetLoadedRoute().m_RouteId, CROSSTOWN_LINE);
    QVERIFY(route->GetLoadedRoute().m_Reversed);
}

TORVANE_TEST_CLASS(TestSelectRouteCommand)
#include "test_select_route_command.moc"
