// The route document over the shipped route tables, with the route choice
// scripted: a first choice loads the route, the same route the other way
// round loads again, the same route and direction loads nothing, and a
// document left without a usable route (a cancelled first choice, a route
// that fails to load) closes itself; route files read and write nothing.
#include "app_test_folders.h"
#include "documents/document_finders.h"
#include "documents/journey_doc.h"
#include "foundation/message_sink.h"
#include "scripted_route_chooser.h"
#include "test_classes.h"
#include "test_host.h"
#include "test_main_window.h"
#include "test_seams.h"
#include "uikit/blank_view.h"
#include "uikit/doc_template.h"

#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int CROSSTOWN_LINE = 20; // reversible
// Taken in reverse by the test that keeps a document, so the unchanged choice is also tried away
// from the default direction.
constexpr int KORRIN_GAP = 9;
// An id whose load must fail; the cases of a failed load rest on it.
constexpr int NO_SUCH_ROUTE = 9999;

} // namespace

// One application and one main window serve every test here, so each test must leave no document,
// answer or installed chooser behind; cleanup() sees to that.
class TestRouteDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void aFirstChoiceLoadsTheRoute();
    void theOtherDirectionReloads();
    void theSameRouteAndDirectionKeepsTheDocument();
    void withoutAUsableRouteTheDocumentCloses_data();
    void withoutAUsableRouteTheDocumentCloses();
    void cancelKeepsALoadedRoute();
    void routeFilesReadAndWriteNothing();

private:
    CJourneyDoc* newRouteDocument();

    // Declared in the order they are built. Destruction runs backwards, window before application
    // before folders, the order cleanupTestCase() also follows.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // Answers are queued before SelectRoute() asks for them; shown keeps the choice each question
    // opened with, so a test can check both how often it was asked and from which route.
    ScriptedRouteChooser m_Chooser;
};

void TestRouteDocument::initTestCase()
{
    // The folders come first because the application loads its data files as it starts.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-route-document", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTestHost>(CTestHost::DataLoad::AtStartUp);
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    // A window of the route's own kind, by which the document's is found.
    m_App->GetTemplate(DocTemplateId::Route).SetViewClass<CBlankView>();
    m_Frame = std::make_unique<CTestMainWindow>();
    // The application gets a bare pointer while m_Frame keeps ownership, so the window has to
    // outlive the documents shown in it.
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->show();
}

void TestRouteDocument::cleanupTestCase()
{
    SetSeam(&CAppSeams::routeChooser, {});
    // Documents go while their window and application still exist; the resets below then run in
    // reverse order of building.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestRouteDocument::cleanup()
{
    m_App->CloseAllDocuments();
    m_Chooser = {};
    // An empty seam is what the "no route chooser" case starts from; a chooser left installed by
    // an earlier test would answer there.
    SetSeam(&CAppSeams::routeChooser, {});
}

// Gives a document with its window but no route: the caller still has to call SelectRoute(). Null
// means the document was not made or came without its view, so callers check it before use.
CJourneyDoc* TestRouteDocument::newRouteDocument()
{
    auto* document =
        qobject_cast<CJourneyDoc*>(m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::Route), true));
    // It opens with its window (the route profile, tested with the views).
    if (document && !document->HasTemplateView(m_App->GetTemplate(DocTemplateId::Route)))
        return nullptr;
    return document;
}

void TestRouteDocument::aFirstChoiceLoadsTheRoute()
{
    m_Chooser.answers = {ROUTE_CHOICE{CROSSTOWN_LINE, false}};
    m_Chooser.Install();
    CJourneyDoc* document = newRouteDocument();
    QVERIFY(document);
    QVERIFY(!document->HasRoute());
    QVERIFY(!m_App->Finders().HasCurrentRoute());
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_NONE));

    // SelectRoute() may close and so delete the document. The QPointer turns null when that
    // happens, and is checked before the plain pointer is used again.
    QPointer<CJourneyDoc> alive(document);
    document->SelectRoute();
    QVERIFY(alive);
    QCOMPARE(m_Chooser.shown.size(), std::size_t(1));
    // With no route loaded the choice opens on id -1.
    QCOMPARE(m_Chooser.shown[0].m_RouteId, -1);
    QVERIFY(document->HasRoute());
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_LOADED));
    QCOMPARE(document->GetLoadedRoute().m_RouteId, CROSSTOWN_LINE);
    QVERIFY(!document->GetLoadedRoute().m_Reversed);
    // Points as well as an id: the route's table was really read.
    QVERIFY(document->GetLoadedRoute().m_Route.GetCount() > 10);
    QCOMPARE(m_App->Finders().FindRouteDoc(), static_cast<CTorvaneDoc*>(document));
    QVERIFY(m_App->Finders().HasCurrentRoute());
}

void TestRouteDocument::theOtherDirectionReloads()
{
    m_Chooser.answers = {ROUTE_CHOICE{CROSSTOWN_LINE, false}, ROUTE_CHOICE{CROSSTOWN_LINE, true}};
    m_Chooser.Install();
    CJourneyDoc* document = newRouteDocument();
    QVERIFY(document);
    document->SelectRoute();
    // A copy, not a reference: the second choice replaces the document's route, and a reference
    // would then compare the reversed route with itself.
    const CRouteEng forward = document->GetLoadedRoute().m_Route;
    // With a single point, first and last would be the same and the swapped altitudes below would
    // prove nothing.
    QVERIFY(forward.GetCount() > 1);

    QPointer<CJourneyDoc> alive(document);
    document->SelectRoute();
    QVERIFY(alive);
    // The choice opened on the route as loaded.
    QCOMPARE(m_Chooser.shown[1].m_RouteId, CROSSTOWN_LINE);
    QVERIFY(!m_Chooser.shown[1].m_Reversed);
    const CLoadedRoute& loaded = document->GetLoadedRoute();
    QVERIFY(loaded.m_Reversed);
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_LOADED));
    // Driven from the other end: it starts at the altitude the forward route
    // ends at, and is as long.
    QCOMPARE(loaded.m_Route.GetCount(), forward.GetCount());
    QCOMPARE(loaded.m_Route.GetPoint(0).m_Altitude, forward.GetLastPoint().m_Altitude);
    QCOMPARE(loaded.m_Route.GetLastPoint().m_Altitude, forward.GetPoint(0).m_Altitude);
    // Lengths are compared within 1e-6, so rounding in the last digits does not count as a
    // difference.
    QVERIFY(std::abs(loaded.m_Route.GetEndDistance() - forward.GetEndDistance()) < 1e-6);
}

void TestRouteDocument::theSameRouteAndDirectionKeepsTheDocument()
{
    m_Chooser.answers = {ROUTE_CHOICE{KORRIN_GAP, true}, ROUTE_CHOICE{KORRIN_GAP, true}};
    m_Chooser.Install();
    CJourneyDoc* document = newRouteDocument();
    QVERIFY(document);
    document->SelectRoute();
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_LOADED));
    // A mark on the loaded route that a reload would wipe out.
    auto& loaded = const_cast<CLoadedRoute&>(document->GetLoadedRoute());
    loaded.m_Route.m_RouteName = "not reloaded";

    QPointer<CJourneyDoc> alive(document);
    document->SelectRoute();
    QVERIFY(alive);
    // Shows that the second question was really put; otherwise a SelectRoute() that did nothing
    // would pass too.
    QCOMPARE(m_Chooser.shown.size(), std::size_t(2));
    QCOMPARE(document->GetLoadedRoute().m_Route.m_RouteName, std::string("not reloaded"));
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_LOADED));
    QCOMPARE(m_App->Finders().FindRouteDoc(), static_cast<CTorvaneDoc*>(document));
}

// A routeId of -2 is only this table's mark for leaving the chooser uninstalled. Where cancelled
// is true the id never reaches an answer, so -1 serves as a filler.
void TestRouteDocument::withoutAUsableRouteTheDocumentCloses_data()
{
    QTest::addColumn<bool>("loadFirst");
    QTest::addColumn<int>("routeId");
    QTest::addColumn<bool>("cancelled");
    // A new document: the first choice cancelled, or a route that fails.
    QTest::newRow("first choice cancelled") << false << -1 << true;
    QTest::newRow("no route chooser") << false << -2 << true;
    QTest::newRow("first route fails to load") << false << NO_SUCH_ROUTE << false;
    // A document with a route that is asked for one that fails.
    QTest::newRow("another route fails to load") << true << NO_SUCH_ROUTE << false;
}

void TestRouteDocument::withoutAUsableRouteTheDocumentCloses()
{
    QFETCH(bool, loadFirst);
    QFETCH(int, routeId);
    QFETCH(bool, cancelled);
    CScopedRecordingSink sink;
    if (loadFirst)
        m_Chooser.answers.push_back(ROUTE_CHOICE{CROSSTOWN_LINE, false});
    // The optional is spelled out because nullopt and a bare ROUTE_CHOICE have no common type for
    // the conditional. For the last row the queue becomes route 20 forward, then 9999 forward: the
    // first call loads, the second fails.
    m_Chooser.answers.push_back(cancelled ? std::nullopt
                                          : std::optional<ROUTE_CHOICE>(ROUTE_CHOICE{routeId, false}));
    if (routeId != -2)
        m_Chooser.Install();
    CJourneyDoc* document = newRouteDocument();
    QVERIFY(document);
    QPointer<CJourneyDoc> alive(document);
    if (loadFirst) {
        document->SelectRoute();
        QVERIFY(alive);
    }
    document->SelectRoute();
    // Null straight after the call, with no event loop run between: the document is deleted within
    // SelectRoute(), not later.
    QVERIFY(!alive);
    QVERIFY(!m_App->Finders().FindRouteDoc());
    QVERIFY(!m_App->Finders().HasCurrentRoute());
    // The window must go with its document, not stay behind empty.
    QVERIFY(m_Frame->MdiArea()->subWindowList().isEmpty());
}

void TestRouteDocument::cancelKeepsALoadedRoute()
{
    m_Chooser.answers = {ROUTE_CHOICE{CROSSTOWN_LINE, false}, std::nullopt};
    m_Chooser.Install();
    CJourneyDoc* document = newRouteDocument();
    QVERIFY(document);
    document->SelectRoute();
    QPointer<CJourneyDoc> alive(document);
    document->SelectRoute();
    QVERIFY(alive);
    QCOMPARE(document->GetLoadedRoute().m_RouteId, CROSSTOWN_LINE);
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_LOADED));

    // After a load that failed, even a cancelled choice closes it.
    CScopedRecordingSink sink;
    // Called directly, a failing LoadRoute() leaves the document open with ROUTE_FAILED, so its
    // status can still be read; it is the next SelectRoute() that closes it.
    document->LoadRoute(NO_SUCH_ROUTE, false);
    QCOMPARE(document->GetRouteStatus(), int(CJourneyDoc::ROUTE_FAILED));
    m_Chooser.answers = {std::nullopt};
    document->SelectRoute();
    QVERIFY(!alive);
}

void TestRouteDocument::routeFilesReadAndWriteNothing()
{
    const std::string path = (m_Folders->Root() / "coast.rte").string();
    CDocTemplate& routes = m_App->GetTemplate(DocTemplateId::Route);
    // No file exists at this path, yet opening succeeds and the document takes its path and title
    // from the name alone.
    auto* document = qobject_cast<CJourneyDoc*>(routes.OpenDocumentFile(path, true));
    QVERIFY(document);
    QVERIFY(!document->HasRoute());
    QCOMPARE(document->GetPathName(), path);
    QCOMPARE(document->GetTitle(), std::string("COAST.RTE"));
    const auto& recent = m_App->RecentFiles();
    QVERIFY(std::find(recent.begin(), recent.end(), path) == recent.end());

    // Set by hand so that the save has a flag to clear; it reports success although no file
    // appears.
    document->SetModifiedFlag(true);
    QVERIFY(document->SaveDocument(false));
    QVERIFY(!document->IsModified());
    QVERIFY(!std::filesystem::exists(path));
}

TORVANE_TEST_CLASS(TestRouteDocument)
#include "test_route_document.moc"
