// The page-like view base: its line-by-line drawing operations on the
// recording canvas and what they put into the clipboard grid in copy mode,
// the section kinds behind the double-click and the cursor, the captions,
// errors raised while drawing, the keys that scroll, and the print-page
// catalogue with its selection.
#include "foundation/clipboard_text.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "report_drawing_fixture.h"
#include "reports/pages/report_pages.h"
#include "reports/views/torvane_view.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/command_ids.h"
#include "uikit/command_source.h"
#include "uikit/torvane_doc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The drawer alone, with a grid and a count of the hand-overs to the
// clipboard.
class CDrawing : public CDrawingFixture {
public:
    // Sets the grid and prepares the screen layout up front, so each test starts with a text
    // rectangle and a line step of 17 units without needing a window.
    CDrawing()
    {
        SetClipboardText(&grid);
        PrepareForScreen();
    }
    std::string GetViewTitle() const override { return "Fixture"; }

    CClipboardText grid;
    int handedOver = 0;
    std::string clipboard;

protected:
    // Takes the place of the real hand-over, so the tests leave the user's clipboard alone. The
    // count shows whether EndCopy handed anything over, and the text is kept as a string for
    // comparing with tabs and line ends in place.
    void PutOnClipboard(const CClipboardText& text) override
    {
        ++handedOver;
        clipboard = text.GetText();
    }
};

class CFixtureDoc : public CTorvaneDoc {};

// A view whose body the test gives; its lines 1 and 2 belong to the engine
// and the driveline.
class CFixtureView : public CTorvaneView {
public:
    using CTorvaneView::CTorvaneView;
    std::string GetViewTitle() const override { return title; }
    void OnDraw(CCanvas& dc) override
    {
        // The kinds are cleared before the two fixed lines are recorded, so each pass starts from
        // the same table whatever an earlier pass or a test put there.
        m_Lines.ResetSectionKinds();
        m_Lines.m_sectionKinds[1] = 1;
        m_Lines.m_sectionKinds[2] = 3;
        // The body is optional; a test that only needs the section kinds or the caption leaves it
        // empty, and calling an empty std::function would throw.
        if (body)
            body(*this, dc);
        // This comes after the body because the pen's final y gives the height to scroll. A body
        // that throws leaves OnDraw before this line is reached.
        m_Lines.SizeScrollArea(0, dc.GetCurrentPosition().y);
    }

    std::string title = "Fixture View";
    std::function<void(CFixtureView&, CCanvas&)> body;
};

// A main window whose commands the test handles: a view reaches the menu's
// commands through its window, as through the program's main window.
class CCommandWindow : public CTestMainWindow, public CCommandSource {
public:
    // The action is a child of the window, which deletes it. It also serves as the connection's
    // context, so the handler is dropped with the action. Setting an id again puts a new action in
    // the map.
    void SetCommandHandler(int id, const std::function<void()>& handler)
    {
        auto* action = new QAction(this);
        QObject::connect(action, &QAction::triggered, action, handler);
        m_Commands[id] = action;
    }
    // Gives null for an id without a handler, so a caller has to check the result before
    // triggering it.
    QAction* Command(int id) const override
    {
        const auto it = m_Commands.find(id);
        return it == m_Commands.end() ? nullptr : it->second;
    }

private:
    std::map<int, QAction*> m_Commands;
};

// The pixel of the middle of a drawn line on the view's page.
QPoint pixelOfLine(const CTorvaneView& view, int line)
{
    const double scale = view.Page()->logicalDpiY() / 100.0;
    return {40, static_cast<int>((line * view.Lines().m_nLineStep + view.Lines().m_nLineStep / 2) * scale)};
}

} // namespace

// Each test builds its own drawer, document or view, so none depends on another having run. Qt
// Test takes a slot ending in _data as the source of rows for the slot of the same name and runs
// that test once per row.
class TestTorvaneView : public QObject {
    Q_OBJECT
private slots:
    void columnTextPlacesAndCopies();
    void labelValueRowsAndLines();
    void centredTextAndFrame();
    void copyModeAndTheClipboard();
    void sectionKindsByLine_data();
    void sectionKindsByLine();
    void captions_data();
    void captions();
    void doubleClickRunsTheComponentCommand();
    void cursorByLine();
    void anErrorWhileDrawingIsShownAndToldOnce();
    void keysScroll();
    void catalogueOffersByKindAndAccess();
    void selectionOfAReportKind();
};

void TestTorvaneView::columnTextPlacesAndCopies()
{
    CDrawing drawing;
    // Y grows downwards as negative numbers: text starts at -20 and each line takes 17 off. The
    // text runs from x 20 to 580, which puts its centre at 300.
    QCOMPARE(drawing.m_rcText, (CanvasRect{20, -20, 580, 1}));
    CRecordingCanvas dc;
    dc.MoveTo(20, -20);
    QCOMPARE(drawing.BeginCopy(), 0);
    drawing.DrawColumnText(dc, "Grade", "12.5 %", 2, 1, true);
    const CRecordingCanvas::Text* label = dc.FindText("Grade");
    const CRecordingCanvas::Text* value = dc.FindText("12.5 %");
    QVERIFY(label && value);
    // The arguments 2 and 1 mean two columns and the second of them, counted from 0. Its label
    // starts at 320, and its value is right-aligned so that it ends on the text's right edge at
    // 580.
    QCOMPARE(label->at, (CanvasPoint{320, -20}));
    QCOMPARE(value->at, (CanvasPoint{580, -20}));
    QCOMPARE(value->align & TEXT_HORIZONTAL_MASK, unsigned(TEXT_RIGHT));
    // With a value, each text column takes two grid columns, label then value, so column 1 fills
    // cells 2 and 3. The new line then moves both the copy row and the pen, from -20 to -37.
    QCOMPARE(drawing.grid.GetCell(0, 2), std::string("Grade"));
    QCOMPARE(drawing.grid.GetCell(0, 3), std::string("12.5 %"));
    QCOMPARE(drawing.m_nCopyRow, 1);
    QCOMPARE(dc.GetCurrentPosition(), (CanvasPoint{20, -37}));

    // Without a value the label takes the column's own cell, and the row
    // moves on even without a new line.
    drawing.DrawColumnText(dc, "alone", "", 2, 1, false);
    QCOMPARE(drawing.grid.GetCell(1, 1), std::string("alone"));
    QCOMPARE(drawing.m_nCopyRow, 2);
    // The pen stays at -37 because no new line was asked for, while the copy row has gone from 1
    // to 2. The two positions are kept separately.
    QCOMPARE(dc.GetCurrentPosition().y, -37);
}

void TestTorvaneView::labelValueRowsAndLines()
{
    CDrawing drawing;
    CRecordingCanvas dc;
    dc.MoveTo(20, -20);
    QCOMPARE(drawing.BeginCopy(), 0);
    drawing.DrawLabelValue(dc, "Tire Model", "", true);
    drawing.DrawLabelValue(dc, "Weight (GVW)", "80000 lb", true);
    QCOMPARE(drawing.m_nCopyRow, 2);
    QCOMPARE(drawing.grid.GetCell(0, 0), std::string("Tire Model"));
    // An empty value still leaves the row in place: the label stands alone in row 0 and the next
    // pair goes to row 1.
    QCOMPARE(drawing.grid.GetCell(0, 1), std::string(""));
    QCOMPARE(drawing.grid.GetCell(1, 0), std::string("Weight (GVW)"));
    QCOMPARE(drawing.grid.GetCell(1, 1), std::string("80000 lb"));
    // The value starts the right half.
    QCOMPARE(dc.FindText("80000 lb")->at, (CanvasPoint{320, -37}));
    QCOMPARE(dc.FindText("80000 lb")->align & TEXT_HORIZONTAL_MASK, unsigned(TEXT_LEFT));

    // Two lines down is one clipboard row.
    drawing.NextLine(dc, 2);
    // Two rows took the pen from -20 to -54, and two lines down take off another 34, giving -88.
    // The pen also returns to the left text edge at 20.
    QCOMPARE(dc.GetCurrentPosition(), (CanvasPoint{20, -54 - 34}));
    QCOMPARE(drawing.m_nCopyRow, 3);
}

void TestTorvaneView::centredTextAndFrame()
{
    CDrawing drawing;
    CRecordingCanvas dc;
    dc.MoveTo(20, -20);
    // The font is chosen beforehand so the test can tell that the heading's bold font applies to
    // the heading alone and the earlier font is put back afterwards.
    dc.SelectFont(FontRole::Text);
    drawing.DrawCenteredText(dc, "DRIVE TRAIN", true, FontRole::TextBold);
    const CRecordingCanvas::Text* heading = dc.FindText("DRIVE TRAIN");
    QVERIFY(heading);
    QCOMPARE(heading->at.x, 300);
    QCOMPARE(heading->font, FontRole::TextBold);
    QCOMPARE(dc.GetFont(), FontRole::Text);
    QCOMPARE(dc.GetCurrentPosition(), (CanvasPoint{20, -37}));

    const int widths[] = {100, 50, 100};
    drawing.DrawTableFrame(dc, 10, -10, 260, -100, 3, widths);
    // Every other column is shaded, starting with the first. The widths 100, 50 and 100 from x 10
    // give 10 to 110 and 160 to 260 in grey, with 110 to 160 left plain. The outline is the last
    // rectangle drawn.
    QCOMPARE(dc.Fills().size(), std::size_t{2});
    QCOMPARE(dc.Fills()[0].rect, (CanvasRect{10, -10, 110, -100}));
    QCOMPARE(dc.Fills()[1].rect, (CanvasRect{160, -10, 260, -100}));
    QCOMPARE(dc.Fills()[0].color, (CanvasColor{240, 240, 240}));
    QCOMPARE(dc.Rectangles().back(), (CanvasRect{10, -10, 260, -100}));
    // Without column widths only the frame is drawn, so the count of fills stays at the two from
    // the call before.
    drawing.DrawTableFrame(dc, 0, 0, 5, -5);
    QCOMPARE(dc.Fills().size(), std::size_t{2});
}

void TestTorvaneView::copyModeAndTheClipboard()
{
    CDrawing drawing;
    CRecordingCanvas dc;
    QCOMPARE(drawing.BeginCopy(), 0);
    drawing.DrawColumnText(dc, "a", "b", 1, 0, true);
    drawing.DrawColumnText(dc, "c", "d", 1, 0, true);
    QVERIFY(drawing.IsCopyMode());
    drawing.EndCopy();
    QVERIFY(!drawing.IsCopyMode());
    QCOMPARE(drawing.handedOver, 1);
    // Cells are joined by a tab and rows by a carriage return and line feed, with nothing after
    // the last row.
    QCOMPARE(drawing.clipboard, std::string("a\tb\r\nc\td"));

    // A drawer ends the copy at the end of every pass; outside a copy that
    // leaves the user's clipboard alone.
    drawing.EndCopy();
    QCOMPARE(drawing.handedOver, 1);

    CDrawing noGrid;
    noGrid.SetClipboardText(nullptr);
    // Without a grid there is nowhere to copy to: BeginCopy answers -1 instead of 0 and copy mode
    // stays off. EndCopy may still be called then, as at the end of an ordinary pass.
    QCOMPARE(noGrid.BeginCopy(), -1);
    QVERIFY(!noGrid.IsCopyMode());
    noGrid.EndCopy();
    QVERIFY(!noGrid.IsCopyMode());
}

void TestTorvaneView::sectionKindsByLine_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("kind");
    QTest::newRow("heading line") << -5 << 7;
    QTest::newRow("line 1") << -17 << 1;
    QTest::newRow("line 1, bottom") << -33 << 1;
    QTest::newRow("line 49") << -(49 * 17) << 5;
    QTest::newRow("line 50") << -(50 * 17) << 7;
    QTest::newRow("far below") << -100000 << 7;
}

void TestTorvaneView::sectionKindsByLine()
{
    QFETCH(int, y);
    QFETCH(int, kind);
    CDrawing drawing;
    drawing.m_sectionKinds[1] = 1;
    drawing.m_sectionKinds[49] = 5;
    QCOMPARE(int(drawing.SectionKindAt(y)), kind);
    // A step of 0 means no line can be worked out, so the answer has to be 7 for any y, without a
    // division by zero.
    drawing.m_nLineStep = 0;
    QCOMPARE(int(drawing.SectionKindAt(y)), 7);
}

void TestTorvaneView::captions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    // The path goes before the title only when the file is a configuration, in either letter case,
    // and the title is one of the summaries. The other rows break one condition at a time and
    // expect the bare title, without a leading colon.
    QTest::newRow("saved configuration") << "/home/ann/Fleet.cfg"
                                         << "Configuration Summary"
                                         << "/home/ann/Fleet.cfg: Configuration Summary";
    QTest::newRow("capital letters") << "/home/ann/FLEET.CFG"
                                     << "Configuration Summary"
                                     << "/home/ann/FLEET.CFG: Configuration Summary";
    QTest::newRow("new configuration") << ""
                                       << "Configuration Summary"
                                       << "Configuration Summary";
    QTest::newRow("a table names no file") << "/home/ann/Fleet.cfg"
                                           << "Acceleration Table"
                                           << "Acceleration Table";
    QTest::newRow("simulation summary") << "/home/ann/Fleet.cfg"
                                        << "Simulation Summary"
                                        << "/home/ann/Fleet.cfg: Simulation Summary";
    QTest::newRow("not a configuration") << "/home/ann/Trip.rte"
                                         << "Configuration Summary"
                                         << "Configuration Summary";
}

void TestTorvaneView::captions()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(ViewCaption(path.toStdString(), title.toStdString())), caption);

    // The view writes it into its window at its first update, and a later
    // change of the document's title does not overwrite it.
    CTestMainWindow frame;
    CFixtureDoc doc;
    // Path and title are both set before OnInitialUpdate, since that call composes the caption
    // from them and writes it to the window.
    doc.SetPathName(path.toStdString(), false);
    auto* view = new CFixtureView(doc);
    view->title = title.toStdString();
    // The area wraps the view in a subwindow that becomes its owner, which is why the view is made
    // with new. The caption is read from that subwindow.
    QMdiSubWindow* window = frame.MdiArea()->addSubWindow(view);
    view->OnInitialUpdate();
    QCOMPARE(window->windowTitle(), caption);
    doc.SetTitle("Config9");
    QCOMPARE(window->windowTitle(), caption);
}

void TestTorvaneView::doubleClickRunsTheComponentCommand()
{
    CCommandWindow frame;
    frame.resize(900, 700);
    std::vector<int> ran;
    for (int id : {ID_EDIT_ENGINE, ID_EDIT_DRIVELINE})
        frame.SetCommandHandler(id, [&ran, id] { ran.push_back(id); });
    CFixtureDoc doc;
    auto* view = new CFixtureView(doc);
    QMdiSubWindow* window = frame.MdiArea()->addSubWindow(view);
    frame.show();
    window->resize(700, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The line step is known only after the page has been laid out for drawing, and the clicks
    // below are worked out from it, so the test waits for it.
    QTRY_VERIFY(view->Lines().m_nLineStep > 0);

    QTest::mouseDClick(view->Page(), Qt::LeftButton, {}, pixelOfLine(*view, 1));
    QTest::mouseDClick(view->Page(), Qt::LeftButton, {}, pixelOfLine(*view, 2));
    QTest::mouseDClick(view->Page(), Qt::LeftButton, {}, pixelOfLine(*view, 0));
    QCOMPARE(ran, (std::vector<int>{ID_EDIT_ENGINE, ID_EDIT_DRIVELINE}));
    // Below the 50th line nothing, whatever was recorded.
    view->Lines().m_sectionKinds.fill(1);
    QCOMPARE(int(view->Lines().SectionKindAt(-50 * view->Lines().m_nLineStep)), 7);
}

void TestTorvaneView::cursorByLine()
{
    CFixtureDoc doc;
    CFixtureView view(doc);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.Lines().m_nLineStep > 0);
    for (const auto& [line, shape] : std::vector<std::pair<int, Qt::CursorShape>>{
             {2, Qt::CrossCursor}, {1, Qt::ArrowCursor}, {5, Qt::CrossCursor}}) {
        const QPointF at = pixelOfLine(view, line);
        QMouseEvent move(QEvent::MouseMove, at, view.Page()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(view.Page(), &move);
        QCOMPARE(view.Page()->cursor().shape(), shape);
    }
}

void TestTorvaneView::anErrorWhileDrawingIsShownAndToldOnce()
{
    CFixtureDoc doc;
    CFixtureView view(doc);
    view.body = [](CFixtureView&, CCanvas&) { throw std::runtime_error("No engine data"); };
    CScopedRecordingSink sink;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass gets a fresh canvas, so the text found was drawn in that pass. DrawView
        // catches the exception and draws its text every time, but sends the message to the sink
        // only on the first pass.
        CRecordingCanvas dc;
        view.DrawView(dc);
        QVERIFY(dc.FindText("No engine data"));
    }
    QCOMPARE(sink.Messages().size(), std::size_t{1});
    QCOMPARE(sink.Messages()[0].text, std::string("No engine data"));
}

void TestTorvaneView::keysScroll()
{
    CFixtureDoc doc;
    CFixtureView view(doc);
    view.body = [](CFixtureView& drawer, CCanvas& dc) {
        for (int line = 0; line < 200; ++line)
            drawer.Lines().DrawLabelValue(dc, "line", std::to_string(line), true);
    };
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = view.ScrollArea()->verticalScrollBar();
    // The scroll range exists only once the page has been drawn and sized, so the test waits for
    // it. 200 lines at 17 units make 3400, about 3260 pixels at 96 dpi, far more than the window's
    // 300.
    QTRY_VERIFY(bar->maximum() > 1000);
    QTest::keyClick(&view, Qt::Key_Down);
    const int step = bar->value();
    // Down moves by about one line, roughly 16 pixels for 17 units at 96 dpi. The limits are loose
    // because the resolution differs between screens, and the value is kept so that Page Down can
    // be checked relative to it.
    QVERIFY(step > 10 && step < 30);
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(bar->value(), step + bar->pageStep());
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

void TestTorvaneView::catalogueOffersByKindAndAccess()
{
    const std::vector<int> sales = OfferedPageTypes(REPORT_PERFORMANCE, AccessLevel::Sales);
    // Type 0 is offered for both report kinds. The other types belong to one list or the other, so
    // the two lists share nothing else.
    QCOMPARE(sales, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 25}));
    const std::vector<int> engineer = OfferedPageTypes(REPORT_SIMULATION, AccessLevel::Engineering);
    QCOMPARE(engineer, (std::vector<int>{0, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22}));
    // Route statistics, advisory notes and the worksheet are never listed.
    for (int type : {18, 23, 24}) {
        QCOMPARE(g_reportPages[static_cast<std::size_t>(type)].kind, std::uint8_t{0});
        QVERIFY(!std::count(engineer.begin(), engineer.end(), type));
    }
    // A job starts from the catalogue's page counts, which stand for a type
    // whose printing view gives no table (the front cover, the worksheet).
    const auto job = NewJobPages();
    QCOMPARE(job[PAGE_FRONT_COVER].pageCount, 1);
    QCOMPARE(job[PAGE_WORKSHEET].pageCount, 2);
    QCOMPARE(job[PAGE_VEHICLE_POWER].pageCount, 7);
    // A new job holds counts only: its table and picture pointers are null and its paging is the
    // default, to be filled in later.
    QVERIFY(!job[PAGE_ACCELERATION].table && !job[PAGE_ACCELERATION].picture);
    QCOMPARE(job[PAGE_ACCELERATION].paging, TABLE_PAGING{});
}

void TestTorvaneView::selectionOfAReportKind()
{
    CPageSelection selection;
    // Three states are told apart here: -1 for a type that is not part of the report, 0 for one
    // that is offered but not chosen, and above 0 for a chosen one. Before Choose is called, type
    // 1 gives -1.
    QCOMPARE(selection.Get(1), -1);
    // A summary letter chosen for a simulation report is entry 10, never 1.
    selection.Choose(REPORT_SIMULATION, {1, 10, 11});
    QCOMPARE(selection.Get(1), -1);
    QVERIFY(selection.IsSelected(10));
    QVERIFY(selection.IsSelected(11));
    // Types 12 and 0 belong to a simulation report but were not in the chosen list, so they give 0
    // and not -1.
    QCOMPARE(selection.Get(12), 0);
    QCOMPARE(selection.Get(0), 0);
    // The advisory notes are added by the command's own rule.
    selection.Set(PAGE_ADVISORY_NOTES, 1);
    QVERIFY(selection.IsSelected(PAGE_ADVISORY_NOTES));
    // The entry holds a number and not just a yes or no: 3 is kept as it is and still counts as
    // selected.
    selection.Set(11, 3);
    QVERIFY(selection.IsSelected(11));

    // A new view leaves a job's selection alone.
    CFixtureDoc doc;
    CFixtureView view(doc);
    QCOMPARE(selection.Get(11), 3);
    QCOMPARE(selection.Get(1), -1);
}

TORVANE_TEST_CLASS(TestTorvaneView)
#include "test_torvane_view.moc"
