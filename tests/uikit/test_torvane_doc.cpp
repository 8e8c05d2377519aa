// The document layer on its own, without the application: templates making
// documents in windows of an MDI area, opening and closing views, the save
// prompt, the save-changes pass over a template's documents and the title a
// path gives, and what the documents and views ask of their host.
#include "foundation/message_sink.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "uikit/blank_view.h"
#include "uikit/doc_template.h"
#include "uikit/document_host.h"
#include "uikit/document_view.h"
#include "uikit/torvane_child_wnd.h"
#include "uikit/torvane_doc.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A document whose save succeeds or fails as the test says.
class CFixtureDoc : public CTorvaneDoc {
public:
    // Ignores its argument and writes no file: it counts the call and returns saveSucceeds, so an
    // answer of Yes can be led down the success or the failure path.
    bool SaveDocument(bool) override
    {
        ++saves;
        return saveSucceeds;
    }

    // Raised before the result is returned, so failed attempts count too: Yes with a failing save
    // leaves 1 here.
    int saves = 0;
    // False by default, so a test that expects a save to succeed has to set this first.
    bool saveSucceeds = false;
};

// A view that notes the hints of its updates.
class CChartView : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
    // Hints are appended in order of arrival and none are merged. The sender and the object are
    // dropped, so a test can check only which hints came and how many.
    void OnUpdate(CDocumentView*, long hint, QObject*) override { hints.push_back(hint); }

    std::vector<long> hints;
};

// Adds nothing to its base. It gives findViewMatchesDerivedClasses a derived view that a search
// for CChartView has to accept.
class CWideChartView : public CChartView {
public:
    using CChartView::CChartView;
};

// Adds nothing to its base either, but as a class of its own it can be searched for and toggled
// without matching the blank or chart view a document was opened with.
class CTableView : public CDocumentView {
public:
    using CDocumentView::CDocumentView;
};

// One view class for windows that differ only in the row of a table it is
// made with.
struct FIXTURE_ROW {
    const char* name;
};
// Has static storage because each CRowView keeps a reference into this table. The rows must
// outlive the views, which cleanup() destroys only after the test function has returned.
constexpr FIXTURE_ROW FIXTURE_ROWS[] = {{"first"}, {"second"}};

class CRowView : public CDocumentView {
public:
    // The row is not copied, so a temporary passed here would leave m_Row dangling.
    CRowView(CTorvaneDoc& document, const FIXTURE_ROW& row) : CDocumentView(document), m_Row(row) {}
    const FIXTURE_ROW& GetRow() const { return m_Row; }

private:
    const FIXTURE_ROW& m_Row;
};

// A document whose files join the recent-file list, as a configuration's do.
class CListedDoc : public CFixtureDoc {
public:
    // The path reaches the host's list only if this is true and SetPathName is not told otherwise
    // by its second argument.
    bool EntersRecentFileList() const override { return true; }
};

// A host, installed for its life, that answers the base document's questions
// with answer, names owner as the current document of every kind, and notes
// what it is told.
class CRecordingHost : public CDocumentHost {
public:
    // SetDocumentHost returns the host installed before, which the destructor puts back. Recording
    // hosts must therefore be destroyed in the reverse order of their making. As m_Previous is the
    // last member, the others are already built when the host is installed.
    CRecordingHost() : m_Previous(SetDocumentHost(this)) {}
    ~CRecordingHost() override { SetDocumentHost(m_Previous); }
    // A copy would hold the same m_Previous, and its destructor would uninstall the original while
    // that is still in use.
    CRecordingHost(const CRecordingHost&) = delete;
    CRecordingHost& operator=(const CRecordingHost&) = delete;

    const CTorvaneDoc* CurrentRouteDocument() const override { return owner; }
    const CTorvaneDoc* CurrentConfigDocument() const override { return owner; }
    const CTorvaneDoc* CurrentResultsDocument() const override { return owner; }
    bool HasCurrentRoute() const override { return answer; }
    bool IsCurrentConfigComplete() const override { return answer; }
    bool HasCurrentResults() const override { return answer; }
    void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
    // Notes the address only. The tests compare the entries and never follow them.
    void DocumentViewActivated(CTorvaneDoc& document) override { activated.push_back(&document); }

    const CTorvaneDoc* owner = nullptr;
    bool answer = true;
    std::vector<std::string> recent;
    std::vector<const CTorvaneDoc*> activated;

private:
    CDocumentHost* m_Previous;
};

// Sets only the name from which new documents get their numbered titles: "Fixture" gives
// "Fixture1", then "Fixture2". The other strings keep their defaults.
DOC_STRINGS fixtureStrings(const std::string& docName)
{
    DOC_STRINGS strings;
    strings.docName = docName;
    return strings;
}

// Compares addresses and never follows the pointer, so it can be asked about a document that may
// already be deleted, as toggleOfTheOnlyViewAsks does after No.
bool isOpen(const CDocTemplate& docTemplate, const CTorvaneDoc* document)
{
    const std::vector<CTorvaneDoc*> documents = docTemplate.GetDocuments();
    return std::find(documents.begin(), documents.end(), document) != documents.end();
}

// Converted to a QStringList so that the texts can be compared with the expected list in one
// QCOMPARE, which checks their number and order as well.
QStringList texts(const CScriptedSink& sink)
{
    QStringList list;
    for (const std::string& text : sink.Texts())
        list << QString::fromStdString(text);
    return list;
}

// Lets the windows closed with close() go (they are deleted later).
void deleteClosedWindows()
{
    // The null receiver means every object. A test does not return to the event loop between its
    // steps, so without this call a closed window and its view would still exist when the next
    // line counts them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each row of one with
// data, so every run starts with five fresh templates, an empty area and title numbers beginning
// at 1.
class TestTorvaneDoc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void toggleOpensAndClosesAView();
    void toggleOfTheOnlyViewAsks_data();
    void toggleOfTheOnlyViewAsks();
    void closingTheLastWindowAsks();
    void templatesWithoutFactoriesOpenNothing();
    void promptNamesTheDocument_data();
    void promptNamesTheDocument();
    void newDocumentAsksTheModifiedOfItsTemplate_data();
    void newDocumentAsksTheModifiedOfItsTemplate();
    void pathGivesTheUpperCaseTitle_data();
    void pathGivesTheUpperCaseTitle();
    void findViewMatchesDerivedClasses();
    void viewsOfOneClassAreToldApartByTheirRow();
    void refreshTellsEveryViewButTheSender();
    void questionsGoToTheHost();
    void theHostHearsOfListedPathsAndActiveWindows();

private:
    // The fixture documents of docTemplate, opened one after the other.
    CFixtureDoc* open(CDocTemplate& docTemplate);

    QMdiArea* m_Area = nullptr;
    // Deleted by cleanup(), while the template pointers below are only borrowed from the
    // references AddTemplate returns and must not be deleted here.
    CDocManager* m_Manager = nullptr;
    CDocTemplate* m_Documents = nullptr; // fixture documents in a blank view
    CDocTemplate* m_Charts = nullptr;    // fixture documents in a chart view
    CDocTemplate* m_Others = nullptr;    // fixture documents of another kind
    CDocTemplate* m_Tables = nullptr;    // table windows only
    CDocTemplate* m_Missing = nullptr;   // neither documents nor views
};

void TestTorvaneDoc::init()
{
    m_Area = new QMdiArea;
    m_Area->resize(800, 600);
    m_Area->show();
    // The area is on the screen before any window opens in it, as later tests read which of its
    // windows is active.
    QVERIFY(QTest::qWaitForWindowExposed(m_Area));
    m_Manager = new CDocManager;
    m_Manager->SetMdiArea(m_Area);
    m_Documents = &m_Manager->AddTemplate(1, fixtureStrings("Fixture"), "CFixtureDoc", "CBlankView");
    m_Documents->SetDocumentClass<CFixtureDoc>();
    m_Documents->SetViewClass<CBlankView>();
    m_Charts = &m_Manager->AddTemplate(2, fixtureStrings("Chart"), "CFixtureDoc", "CChartView");
    m_Charts->SetDocumentClass<CFixtureDoc>();
    m_Charts->SetViewClass<CChartView>();
    // Uses the same two classes as m_Documents, so only the template tells its documents apart
    // from those.
    m_Others = &m_Manager->AddTemplate(3, fixtureStrings("Other"), "CFixtureDoc", "CBlankView");
    m_Others->SetDocumentClass<CFixtureDoc>();
    m_Others->SetViewClass<CBlankView>();
    // The class names given as text do not make a template able to open anything; the Set...Class
    // calls do. This one names CFixtureDoc but gets no document class, so it can open views only.
    m_Tables = &m_Manager->AddTemplate(4, fixtureStrings("Graph"), "CFixtureDoc", "CTableView");
    m_Tables->SetViewClass<CTableView>();
    m_Missing = &m_Manager->AddTemplate(5, fixtureStrings("Graph"), "CMissingDoc", "CMissingView");
}

void TestTorvaneDoc::cleanup()
{
    // The documents go first and close their windows; then the area.
    delete m_Manager;
    delete m_Area;
}

CFixtureDoc* TestTorvaneDoc::open(CDocTemplate& docTemplate)
{
    // The cast is unchecked, so this is only for templates whose document class is CFixtureDoc. A
    // failed opening stays null.
    return static_cast<CFixtureDoc*>(docTemplate.OpenNewDocument(true));
}

void TestTorvaneDoc::toggleOpensAndClosesAView()
{
    // Has no answers scripted, as no question is expected; the last line checks that nothing was
    // shown at all.
    CScriptedSink sink;
    CFixtureDoc* document = open(*m_Documents);
    QVERIFY(document);
    QCOMPARE(document->GetTitle(), std::string("Fixture1"));

    // The document has no table view yet, so the toggle opens one. The view comes from m_Tables
    // although the document belongs to m_Documents, which is why a template with views alone is
    // enough.
    document->ToggleView(CViewClass::Of<CTableView>(), *m_Tables);
    auto* table = document->FindView<CTableView>();
    QVERIFY(table);
    QCOMPARE(document->GetViewCount(), 2);
    QCOMPARE(m_Area->subWindowList().size(), 2);
    // The new window becomes the active one, and it takes its title from the document, not from
    // the name "Graph" of the template that made it.
    QCOMPARE(m_Area->activeSubWindow(), table->GetParentFrame());
    QCOMPARE(table->GetParentFrame()->windowTitle(), QStringLiteral("Fixture1"));

    // Another window still shows the document: no question, however modified.
    document->SetModifiedFlag(true);
    // Now the view exists, so the same call closes it. The counts are read without
    // deleteClosedWindows(), so the window has to leave the area within the call.
    document->ToggleView(CViewClass::Of<CTableView>(), *m_Tables);
    QVERIFY(!document->FindView<CTableView>());
    QCOMPARE(document->GetViewCount(), 1);
    QCOMPARE(m_Area->subWindowList().size(), 1);
    QVERIFY(isOpen(*m_Documents, document));
    QVERIFY(sink.Texts().empty());
}

void TestTorvaneDoc::toggleOfTheOnlyViewAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("saves");

    QTest::newRow("Cancel keeps it") << int(IDCANCEL) << false << true << 0;
    QTest::newRow("No closes it and the document") << int(IDNO) << false << false << 0;
    // A failed save has the effect of Cancel: the window and the document stay, so the changes are
    // not lost.
    QTest::newRow("Yes, and the save fails") << int(IDYES) << false << true << 1;
    QTest::newRow("Yes, and the save succeeds") << int(IDYES) << true << false << 1;
}

void TestTorvaneDoc::toggleOfTheOnlyViewAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, stillOpen);
    QFETCH(int, saves);

    // A document of m_Charts starts with a chart view as its only view, so toggling that class
    // closes the last window and has to ask.
    CFixtureDoc* document = open(*m_Charts);
    QVERIFY(document);
    document->saveSucceeds = saveSucceeds;
    document->SetModifiedFlag(true);

    CScriptedSink sink({answer});
    // Becomes null when the document is destroyed, which shows that it was really deleted and not
    // merely taken off its template's list.
    const QPointer<CTorvaneDoc> alive(document);
    document->ToggleView(CViewClass::Of<CChartView>(), *m_Charts);

    QCOMPARE(texts(sink), QStringList{"Save changes to Chart1?"});
    // The mask removes the flag bits that do not choose the buttons.
    QCOMPARE(sink.Flags().front() & MB_BUTTONMASK, unsigned(MB_YESNOCANCEL));
    QCOMPARE(isOpen(*m_Charts, document), stillOpen);
    QCOMPARE(bool(alive), stillOpen);
    QCOMPARE(m_Area->subWindowList().size(), stillOpen ? 1 : 0);
    // The document may be followed only while it is open. After No or a successful save its
    // counter is gone too, so saves is compared in the Cancel and failed-save rows alone.
    if (stillOpen) {
        QVERIFY(document->FindView<CChartView>());
        QCOMPARE(document->saves, saves);
    }
}

void TestTorvaneDoc::closingTheLastWindowAsks()
{
    CFixtureDoc* document = open(*m_Documents);
    document->ToggleView(CViewClass::Of<CTableView>(), *m_Tables);
    document->SetModifiedFlag(true);
    QMdiSubWindow* tableWindow = document->FindView<CTableView>()->GetParentFrame();
    // subWindowList() gives the windows in the order of their creation by default, so the front
    // one is the blank view's, opened before the table.
    QMdiSubWindow* firstWindow = m_Area->subWindowList().front();
    QVERIFY(firstWindow != tableWindow);

    // The answers are used up in order. Closing the table window must take none, which leaves
    // Cancel for the first try at the last window and No for the second.
    CScriptedSink sink({IDCANCEL, IDNO});
    // close() only reports that the window agreed to go. The view is counted after the deferred
    // deletion has run.
    QVERIFY(tableWindow->close());
    deleteClosedWindows();
    QVERIFY(sink.Texts().empty());
    QCOMPARE(document->GetViewCount(), 1);

    // The last window: Cancel keeps it, No lets it and the document go.
    QVERIFY(!firstWindow->close());
    QCOMPARE(sink.Texts().size(), std::size_t(1));
    QVERIFY(isOpen(*m_Documents, document));
    QVERIFY(firstWindow->close());
    deleteClosedWindows();
    QCOMPARE(sink.Texts().size(), std::size_t(2));
    // The document has been deleted by now, so its template is asked instead.
    QVERIFY(!m_Documents->HasDocuments());
    QVERIFY(m_Area->subWindowList().isEmpty());
}

void TestTorvaneDoc::templatesWithoutFactoriesOpenNothing()
{
    QVERIFY(m_Documents->CanOpenDocuments());
    QVERIFY(!m_Tables->CanOpenDocuments());
    QVERIFY(m_Tables->CanOpenViews());
    QVERIFY(!m_Missing->CanOpenDocuments());
    QVERIFY(!m_Missing->CanOpenViews());

    CScriptedSink sink;
    // A template without a document class reports the failure to the user and returns null,
    // leaving no half-made document on its list.
    QVERIFY(!m_Missing->OpenNewDocument(true));
    QCOMPARE(texts(sink), QStringList{"Failed to create an empty document."});
    QVERIFY(!m_Missing->HasDocuments());

    CFixtureDoc* document = open(*m_Documents);
    // No table view is open, so the toggle has to make one, and m_Missing cannot. The user gets a
    // message, and the document keeps its one view and window.
    document->ToggleView(CViewClass::Of<CTableView>(), *m_Missing);
    QCOMPARE(sink.Texts().back(), std::string("The command could not be carried out."));
    QCOMPARE(document->GetViewCount(), 1);
    QCOMPARE(m_Area->subWindowList().size(), 1);

    // Without an area there is nowhere to open a window.
    m_Manager->SetMdiArea(nullptr);
    // The single document left is the one opened above: the failed attempt adds none to the list.
    QVERIFY(!m_Documents->OpenNewDocument(true));
    QCOMPARE(m_Documents->GetDocuments().size(), std::size_t(1));
}

void TestTorvaneDoc::promptNamesTheDocument_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("the path first") << "Config2"
                                    << "/home/ann/trucks/t800.cfg"
                                    << "Save changes to /home/ann/trucks/t800.cfg?";
    QTest::newRow("else the title") << "Config2"
                                    << ""
                                    << "Save changes to Config2?";
    QTest::newRow("else Untitled") << ""
                                   << ""
                                   << "Save changes to Untitled?";
}

void TestTorvaneDoc::promptNamesTheDocument()
{
    QFETCH(QString, title);
    QFETCH(QString, path);
    QFETCH(QString, prompt);

    // Stands alone, without a template or a window; the prompt needs neither.
    CFixtureDoc document;
    document.SetPathName(path.toStdString(), false);
    // Set after the path because SetPathName can change the title too, and the row's title must be
    // the one in force.
    document.SetTitle(title.toStdString());
    CScriptedSink sink({IDNO});
    // True means the caller may go on. The scripted No is not used up here and is left for the
    // second call.
    QVERIFY(document.PromptToSave(false)); // not modified: nothing asked
    QVERIFY(sink.Texts().empty());
    document.SetModifiedFlag(true);
    QVERIFY(document.PromptToSave(false));
    QCOMPARE(texts(sink), QStringList{prompt});
    // No also lets the caller go on, but it neither saves nor clears the modified flag.
    QVERIFY(document.IsModified());
    QCOMPARE(document.saves, 0);
}

void TestTorvaneDoc::newDocumentAsksTheModifiedOfItsTemplate_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("opens");

    // Fixture2 is skipped as unmodified, and the Cancel at Fixture3 ends the pass, so Fixture4 is
    // never asked about and no document is made.
    QTest::newRow("stops at the first Cancel")
        << QList<int>{IDNO, IDCANCEL} << QStringList{"Save changes to Fixture1?", "Save changes to Fixture3?"}
        << false;
    QTest::newRow("every modified one in order")
        << QList<int>{IDNO, IDNO, IDNO}
        << QStringList{"Save changes to Fixture1?", "Save changes to Fixture3?", "Save changes to Fixture4?"}
        << true;
}

void TestTorvaneDoc::newDocumentAsksTheModifiedOfItsTemplate()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, opens);

    // Fixture1, 3 and 4 modified, Fixture2 not; a modified one of another kind.
    std::vector<CFixtureDoc*> documents;
    for (int i = 1; i <= 4; ++i)
        documents.push_back(open(*m_Documents));
    // Its title is Other1. It is modified as well, yet appears in no expected list, because the
    // pass covers only the template that is opening a document.
    documents.push_back(open(*m_Others));
    // Index 1 is Fixture2, the only one left unmodified.
    for (CFixtureDoc* document : documents)
        document->SetModifiedFlag(document != documents[1]);

    CScriptedSink sink({answers.begin(), answers.end()});
    CTorvaneDoc* added = m_Documents->OpenNewDocument(true);
    QCOMPARE(texts(sink), asked);
    QCOMPARE(added != nullptr, opens);
    QCOMPARE(m_Documents->GetDocuments().size(), std::size_t(opens ? 5 : 4));
    // One window more than the template has documents, since the window of the m_Others document
    // lies in the same area.
    QCOMPARE(m_Area->subWindowList().size(), opens ? 6 : 5);
    if (opens)
        QCOMPARE(added->GetTitle(), std::string("Fixture5"));
}

void TestTorvaneDoc::pathGivesTheUpperCaseTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("a file") << "/home/ann/runs/run1.sct"
                            << "RUN1.SCT";
    QTest::newRow("a relative path") << "runs/Coast run.sct"
                                     << "COAST RUN.SCT";
    // Nothing follows the last slash, so there is no file name to make a title from.
    QTest::newRow("no file: the title stays") << "/home/ann/runs/"
                                              << "Simcmp1";
    // 251 letters and the 4 characters of ".sct" make 255, the longest name still taken as a
    // title. The next row has 252 + 4 = 256 and is refused.
    QTest::newRow("a name of 255 characters")
        << "/tmp/" + QString(251, 'a') + ".sct" << QString(251, 'A') + ".SCT";
    QTest::newRow("a name too long: the title stays") << "/tmp/" + QString(252, 'a') + ".sct"
                                                      << "Simcmp1";
}

void TestTorvaneDoc::pathGivesTheUpperCaseTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);

    CFixtureDoc document;
    // A title set beforehand lets the rows tell one that stayed from one that was cleared.
    document.SetTitle("Simcmp1");
    document.SetPathName(path.toStdString());
    // The path is stored in every row, even where its file name gives no title.
    QCOMPARE(document.GetPathName(), path.toStdString());
    QCOMPARE(QString::fromStdString(document.GetTitle()), title);
}

void TestTorvaneDoc::findViewMatchesDerivedClasses()
{
    CFixtureDoc* document = open(*m_Documents);
    // The wide view is made and shown before the plain one, so a search for CChartView has to stop
    // at the derived view and not go on to the exact match. No template makes these two views, yet
    // the document finds them.
    auto* wide = new CWideChartView(*document);
    auto* chart = new CChartView(*document);
    const auto frameOf = [this](QWidget* view) { m_Area->addSubWindow(view)->show(); };
    frameOf(wide);
    frameOf(chart);

    // The first in the order the views opened, of the class or one derived.
    QCOMPARE(document->FindView(CViewClass::Of<CChartView>()), static_cast<CDocumentView*>(wide));
    QCOMPARE(document->FindView<CWideChartView>(), wide);
    QVERIFY(!document->FindView<CTableView>());
    QVERIFY(document->FindView<CBlankView>());
}

// Two templates over one view class, each with its row: each window is
// found and toggled by its own template, never by the other's.
void TestTorvaneDoc::viewsOfOneClassAreToldApartByTheirRow()
{
    CDocTemplate& first = m_Manager->AddTemplate(6, fixtureStrings("Graph"), "CFixtureDoc", "CRowView");
    // The extra argument is handed to the view's constructor after the document, and it also makes
    // the view kind of this template differ from that of the other.
    first.SetViewClass<CRowView>(FIXTURE_ROWS[0]);
    CDocTemplate& second = m_Manager->AddTemplate(7, fixtureStrings("Graph"), "CFixtureDoc", "CRowView");
    second.SetViewClass<CRowView>(FIXTURE_ROWS[1]);
    CFixtureDoc* document = open(*m_Documents);
    QVERIFY(document);

    document->ToggleTemplateView(&first);
    QVERIFY(document->HasTemplateView(first));
    QVERIFY(!document->HasTemplateView(second));
    // Searching by the template's kind takes the row into account, which the class alone does not.
    // The cast holds because both templates make CRowView objects.
    auto* firstView = static_cast<CRowView*>(document->FindView(*first.GetViewKind()));
    QVERIFY(firstView);
    // QCOMPARE compares the text of two C strings, not their addresses.
    QCOMPARE(firstView->GetRow().name, "first");

    document->ToggleTemplateView(&second);
    // The blank view the document was opened with, and one row view from each template.
    QCOMPARE(document->GetViewCount(), 3);
    auto* secondView = static_cast<CRowView*>(document->FindView(*second.GetViewKind()));
    QVERIFY(secondView);
    QVERIFY(secondView != firstView);
    QCOMPARE(secondView->GetRow().name, "second");
    // The class alone matches both.
    QCOMPARE(document->FindView<CRowView>(), firstView);

    // Closing one leaves the other.
    document->ToggleTemplateView(&first);
    // Flushes what the closing left for later before the views are looked up and counted again.
    deleteClosedWindows();
    QVERIFY(!document->HasTemplateView(first));
    QCOMPARE(document->FindView(*second.GetViewKind()), static_cast<CDocumentView*>(secondView));
    QCOMPARE(document->GetViewCount(), 2);
}

void TestTorvaneDoc::refreshTellsEveryViewButTheSender()
{
    CFixtureDoc* document = open(*m_Charts);
    auto* first = document->FindView<CChartView>();
    // Made by hand because toggling CChartView would close the first view and not add another.
    auto* second = new CChartView(*document);
    m_Area->addSubWindow(second)->show();
    // Drops any hints noted while the windows opened, so that only the refresh below counts.
    first->hints.clear();

    document->RefreshViews(second, 7);
    QCOMPARE(first->hints, std::vector<long>{7});
    // This list was not cleared, so it also shows that opening the second view sent it no hint.
    QVERIFY(second->hints.empty());
    // A refresh must not leave an override cursor set for the application.
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The current document of a kind answers for itself; the others pass the
// question to the host, and answer no without one.
void TestTorvaneDoc::questionsGoToTheHost()
{
    CFixtureDoc owner;
    CFixtureDoc other;
    // Collects the three answers in one fixed order: route, configuration, results.
    const auto answers = [](const CTorvaneDoc& document) {
        return std::vector<bool>{document.HasRoute(), document.IsConfigComplete(), document.HasResults()};
    };
    const std::vector<bool> none(3, false);
    const std::vector<bool> all(3, true);
    // The recording host is not installed yet, so every answer is no.
    QCOMPARE(answers(other), none);

    CRecordingHost host;
    host.owner = &owner;
    QCOMPARE(answers(other), all);
    // The owner is not answered by the host, which would say yes here. It looks at itself, and a
    // bare fixture document has none of the three.
    QCOMPARE(answers(owner), none);
    host.answer = false;
    // The answer follows the host's new value, so the document has not kept the earlier yes.
    QCOMPARE(answers(other), none);
}

void TestTorvaneDoc::theHostHearsOfListedPathsAndActiveWindows()
{
    // Destroyed when the function returns, before cleanup() deletes the documents opened below, so
    // windows closing there report to the host installed before.
    CRecordingHost host;
    CListedDoc listed;
    listed.SetPathName("/work/trucks/../trucks/Line Haul.cfg");
    // The ".." step is resolved before the host is told, so one file does not enter the list under
    // two spellings.
    QCOMPARE(host.recent, std::vector<std::string>{"/work/trucks/Line Haul.cfg"});
    // The title keeps the case of the file name here, while a plain CFixtureDoc gets it in upper
    // case in pathGivesTheUpperCaseTitle.
    QCOMPARE(listed.GetTitle(), std::string("Line Haul.cfg"));
    CFixtureDoc unlisted;
    unlisted.SetPathName("/work/trucks/Line Haul.cfg");
    listed.SetPathName("/work/trucks/Bus.cfg", false);
    // Neither call added an entry: the first document's class does not list its files, and the
    // second call turned listing off with false.
    QCOMPARE(host.recent.size(), std::size_t(1));

    CFixtureDoc* first = open(*m_Documents);
    CFixtureDoc* second = open(*m_Documents);
    QVERIFY(first && second);
    // The second window was opened last, so this is a real change of the active window. Only the
    // latest entry is compared, because opening the windows may have noted some already.
    m_Area->setActiveSubWindow(first->GetViews().front()->GetParentFrame());
    QVERIFY(!host.activated.empty());
    QCOMPARE(host.activated.back(), first);
    m_Area->setActiveSubWindow(second->GetViews().front()->GetParentFrame());
    QCOMPARE(host.activated.back(), second);
}

// The .moc file included next is needed because the Q_OBJECT class is defined in this source file;
// Qt Test finds the slots through it.
TORVANE_TEST_CLASS(TestTorvaneDoc)
#include "test_torvane_doc.moc"
