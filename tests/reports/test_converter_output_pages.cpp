// The Engine-Converter Match, Transmission Output and Advisory Notes pages:
// their blocks, headings and table rectangles on a recording canvas for the
// shipped manual and automatic samples, the tables drawn whole or continued
// without gaps or repeats, the tables a job builds and frees, the pages
// without a configuration, the notes running onto further pages, and the
// three page types of the automatic sample printed to PDF and read back.
//
// TORVANE_SHOTS_DIR=<folder> keeps the printed pages as PNGs.
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/data_table.h"
#include "foundation/format.h"
#include "foundation/recording_canvas.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "report_drawing_fixture.h"
#include "reports/pages/report_job.h"
#include "reports/printing/report_printer.h"
#include "reports/string_ids.h"
#include "reports/tables/converter_match_tables.h"
#include "reports/tables/transmission_output_table.h"
#include "reports/views/config_view.h"
#include "reports_test_host.h"
#include "test_classes.h"
#include "test_main_window.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The sample names are appended to TORVANE_SOURCE_DIR/samples/ in initTestCase, so they must match
// the file names there, blanks included.
const char* const MANUAL_SAMPLE = "Manual T10-1650.cfg";
const char* const AUTOMATIC_SAMPLE = "Automatic KB-6 Severe.cfg";
// The 780-unit layout is centred in this width, which leaves (800 - 780) / 2 = 10 on each side.
// The margins lm and rm and the note box edges 10 and 790 in the tests follow from it and must
// change with it.
constexpr int PAGE_WIDTH = 800;
// The value is negative because y falls towards the bottom of the page. Heights are therefore top
// minus bottom, and the lowest of several positions is the smallest number.
constexpr int PAGE_BOTTOM = -1050;
const PRINT_DEVICE kPrinter{600, 600, 5100};

// A printing view of one configuration whose notes a test may set.
class CPagesDrawing : public CDrawingFixture {
public:
    // The configuration is not owned and may be null; the tests of pages without a configuration
    // pass nullptr.
    explicit CPagesDrawing(CConfig* config) : m_Config(config) {}
    std::string GetViewTitle() const override { return "Pages"; }
    CConfig* GetConfig() const override { return m_Config; }
    CDataTable* GetReportTable(int pageType) override
    {
        ++tableRequests;
        return pageType == PAGE_TRANSMISSION_OUTPUT ? Pages().ConverterOutput().BuildTransOutputTable()
                                                    : nullptr;
    }
    // The test's own list wins as soon as it is set, even when it is empty. Only an unset optional
    // falls back to the notes of the report source, so "no notes" can be tested on a sample that
    // has some.
    std::vector<ADVISORY_NOTE_TEXT> GetAdvisoryNoteTexts() const override
    {
        return notes ? *notes : IReportSource::GetAdvisoryNoteTexts();
    }
    std::optional<std::vector<ADVISORY_NOTE_TEXT>> notes;
    int tableRequests = 0;

private:
    CConfig* m_Config;
};

// The notes are not chosen from the list: the Print Reports command adds them.
CPageSelection only(int type)
{
    CPageSelection selection;
    if (type == PAGE_ADVISORY_NOTES)
        selection.Set(type, 1);
    else
        selection.Choose(REPORT_PERFORMANCE, {type});
    return selection;
}

// The canvases belong to this struct and outlive the job, while the table pointer only records an
// address: a table owned by the job is gone after EndPrinting and must not be read through it. The
// paging is a copy and stays valid.
struct PRINTED {
    std::vector<std::unique_ptr<CRecordingCanvas>> pages;
    // The job's table of the type and its paging after the last page.
    const CDataTable* table = nullptr;
    TABLE_PAGING paging;
};

// Every page of a job printing one page type.
PRINTED printJob(CDrawingFixture& drawing, int type, AccessLevel accessLevel = AccessLevel::Administrator)
{
    PRINTED printed;
    // The calls keep a fixed order: PreparePrinting and BeginPrinting before the page total is
    // read, PreparePrintPage before PrintPage for each page, and EndPrinting last. Pages are
    // numbered from 1, so page n ends up in pages[n - 1].
    CReportJob job(only(type), accessLevel);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    for (int page = 1; page <= job.TotalPages(); ++page) {
        drawing.Pages().PreparePrintPage(job, page, kPrinter, nullptr);
        // A canvas of its own for each page keeps a text drawn on one page from satisfying a check
        // on another.
        printed.pages.push_back(std::make_unique<CRecordingCanvas>());
        drawing.Pages().PrintPage(job, *printed.pages.back(), PAGE_WIDTH, PAGE_BOTTOM, false);
    }
    // Table and paging are taken before EndPrinting, because that call clears the job's table
    // pointer, as transmissionOutputTableBelongsToItsJob checks.
    printed.table = job.Page(type).table;
    printed.paging = job.Page(type).paging;
    drawing.Pages().EndPrinting(job);
    return printed;
}

bool drawn(const CRecordingCanvas& canvas, const std::string& text)
{
    return canvas.FindText(text) != nullptr;
}

// The outline drawn around a table: the widest rectangle of the page.
CanvasRect tableFrame(const CRecordingCanvas& canvas)
{
    // A page without rectangles yields the zero rectangle. The comparison is strict, so the first
    // of several equally wide rectangles is kept.
    CanvasRect widest{};
    for (const CanvasRect& rect : canvas.Rectangles())
        if (rect.right - rect.left > widest.right - widest.left)
            widest = rect;
    return widest;
}

// The texts of the body font that end at x (cells are right-aligned by
// their measured width), top to bottom.
std::vector<std::string> columnTexts(const CRecordingCanvas& canvas, int x)
{
    // A text belongs to the column only if its start plus its measured width hits x exactly: one
    // starting at 300 and 40 wide matches x = 340. Padding blanks count towards the width.
    // Body-font headings aligned to the same edge are collected too, so callers filter them out.
    std::vector<const CRecordingCanvas::Text*> found;
    for (const auto& text : canvas.Texts())
        if (text.font == FontRole::Body && text.at.x + FixedTextExtent(text.text, text.font).cx == x)
            found.push_back(&text);
    // The greater y comes first because y falls down the page. The stable sort leaves texts at the
    // same height in the order they were drawn.
    std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->at.y > b->at.y; });
    std::vector<std::string> texts;
    for (const auto* text : found)
        texts.push_back(text->text);
    return texts;
}

std::string trimmed(const std::string& text)
{
    // Only leading blanks are removed. The npos case needs its own answer, since substr would
    // throw on it for an empty or all-blank text.
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// An empty result stands for a program that did not start, ran longer than 60 seconds or returned
// a non-zero code, and equally for one that printed nothing. A caller that needs the output has to
// check for emptiness or look for a text in it.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's lowest drawn text above the footer: the footer's own texts
// (Small and Heading fonts at the bottom) are left out.
int lowestBodyText(const CRecordingCanvas& canvas)
{
    // Only wrapped texts are measured, and INT_MAX comes back when there are none.
    // manyNotesRunOntoFurtherPages compares the result with -1050 + 10 + 30 = -1010: a box ending
    // at -1000 passes, one ending at -1020 fails.
    int lowest = INT_MAX;
    for (const auto& wrapped : canvas.WrappedTexts())
        lowest = std::min(lowest, wrapped.box.bottom);
    return lowest;
}

} // namespace

// Because the class is declared in a source file, its moc output has to be included at the end of
// the same file; without it the members declared by Q_OBJECT would have no definition.
class TestConverterOutputPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs this before every test function and again before each data row, whereas
    // initTestCase and cleanupTestCase run once around them all.
    void init();

    void converterMatchPages();
    void converterMatchOfAManualLeavesConverterDataOut();
    void converterMatchWithoutConfigurationPrintsFrames();
    void transmissionOutputFirstPage();
    // Qt Test pairs a function ending in _data with the test of the same name and runs that test
    // once per row.
    void transmissionOutputRowsRunOverPagesInOrder_data();
    void transmissionOutputRowsRunOverPagesInOrder();
    void transmissionOutputTableBelongsToItsJob();
    void transmissionOutputWithoutConfigurationPrintsFrames();
    void advisoryNotesParagraphs_data();
    void advisoryNotesParagraphs();
    void advisoryNotesWithoutConfigurationPrintFrameAlone();
    void manyNotesRunOntoFurtherPages();
    void automaticPagesPrintToPdf();

private:
    // Dereferenced without a check: initTestCase verifies both documents, and Qt Test runs no test
    // function when initTestCase fails.
    CConfig& manual() { return m_Manual->GetConfig(); }
    CConfig& automatic() { return m_Automatic->GetConfig(); }

    // Declared in the order of creation, so that default destruction would also run window, host,
    // folders, the order cleanupTestCase uses.
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    // The documents are not owned here. A QPointer turns null once its document is destroyed, so
    // no dangling address remains after CloseAllDocuments.
    QPointer<CConfigDoc> m_Manual;
    QPointer<CConfigDoc> m_Automatic;
};

void TestConverterOutputPages::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-converter-pages", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    // Every later expectation rests on the data files, so a non-zero load mask stops the whole
    // class here.
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    const std::string samples = std::string(TORVANE_SOURCE_DIR) + "/samples/";
    // qobject_cast gives null for a document of another type, and the null passes into the
    // QPointer. The checks below test the pointer before they call anything on it.
    m_Manual = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(samples + MANUAL_SAMPLE));
    m_Automatic = qobject_cast<CConfigDoc*>(m_App->OpenDocumentFile(samples + AUTOMATIC_SAMPLE));
    QVERIFY(m_Manual && m_Manual->IsConfigComplete());
    QVERIFY(m_Automatic && m_Automatic->IsConfigComplete());
    QVERIFY(automatic().IsAutomatic());
}

void TestConverterOutputPages::cleanupTestCase()
{
    // The documents are closed while window and host still exist; then everything goes in the
    // reverse order of its creation.
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

void TestConverterOutputPages::init()
{
    // The units belong to the current user, which all tests share. Setting them again keeps a
    // change made by one test out of the texts and table cells expected by the next.
    GetCurrentUser()->m_Units = EnglishUnitSettings();
}

void TestConverterOutputPages::converterMatchPages()
{
    CPagesDrawing drawing(&automatic());
    const PRINTED printed = printJob(drawing, PAGE_ENGINE_CONVERTER_MATCH);
    QCOMPARE(printed.pages.size(), std::size_t(2));
    const CRecordingCanvas& first = *printed.pages[0];
    const CRecordingCanvas& second = *printed.pages[1];
    QVERIFY(drawn(first, "Page 1 of 2"));
    QVERIFY(drawn(second, "Page 2 of 2"));
    QVERIFY(drawn(first, "ENGINE DATA"));
    QVERIFY(drawn(first, "CONVERTER DATA"));
    QVERIFY(drawn(first, "ENGINE-CONVERTER MATCH"));
    // The engine data never carries the engine power table here.
    QVERIFY(!drawn(first, "Rated Engine"));
    QVERIFY(drawn(second, "LOCKUP OPERATION"));
    QVERIFY(!drawn(second, "ENGINE DATA"));

    // PrintPage centres the 780-unit layout: margins of 10.
    const int lm = 10, rm = 10, w = PAGE_WIDTH;
    const CanvasRect matchFrame = tableFrame(first);
    // The outline lies 3 units outside the table: left is 800 / 20 + 10 - 3 = 47, right is 760 -
    // 10 + 3 = 753.
    QCOMPARE(matchFrame.left, w / 20 + lm - 3);
    QCOMPARE(matchFrame.right, 19 * w / 20 - rm + 3);
    // Each line is 12 units high and the outline adds 3 above and 3 below: (3 + 20 + 1) * 12 + 6 =
    // 294. The 20 is the number of table rows; the lockup check below puts its own row count in
    // the same place.
    QCOMPARE(matchFrame.top - matchFrame.bottom, (3 + 20 + 1) * 12 + 6);
    const CanvasRect lockupFrame = tableFrame(second);
    // The lockup table is narrower: 200 + 10 - 3 = 207 on the left and 600 - 10 + 3 = 593 on the
    // right.
    QCOMPARE(lockupFrame.left, w / 4 + lm - 3);
    QCOMPARE(lockupFrame.right, 3 * w / 4 - rm + 3);
    // The row count follows the engine's curve, so the expected height changes with the sample. A
    // curve of 10 points would give 12 rows and a height of (3 + 12 + 1) * 12 + 6 = 198.
    const int lockupRows = automatic().GetEngine().GetRating().Curve.m_Count + 2;
    QCOMPARE(lockupFrame.top - lockupFrame.bottom, (3 + lockupRows + 1) * 12 + 6);
    // Budgets equal to the row count of the table last drawn.
    QCOMPARE(printed.paging.nFirstPageLines, lockupRows);
    QCOMPARE(printed.paging.nPageLines, lockupRows);

    // Both tables whole: every efficiency of the match table, and the top
    // of the droop band last in the lockup table.
    const CEngineConverterTable match(automatic());
    std::vector<std::string> efficiencies;
    // The expected texts come from a second table built from the same configuration, not from the
    // one the job drew. Column 11 is formatted 4 wide with 1 decimal, and both sides are trimmed
    // so that padding does not matter.
    for (int row = 0; row < match.GetRowCount(); ++row)
        efficiencies.push_back(trimmed(CDataTable::FormatCell(4, 1, match.GetCell(row, 11))));
    std::vector<int> left, right;
    // The edges are computed between 50 and 750, the table's own sides without the 3-unit outline.
    // With the outline's sides the right edges would shift and columnTexts would find no exact
    // match.
    match.GetColumnEdges(w / 20 + lm, 0, 19 * w / 20 - rm, 0, left, right);
    std::vector<std::string> drawnEfficiencies;
    for (const std::string& text : columnTexts(first, right[11]))
        drawnEfficiencies.push_back(trimmed(text));
    // The heading "%" stands in the same column.
    drawnEfficiencies.erase(std::remove(drawnEfficiencies.begin(), drawnEfficiencies.end(), "%"),
                            drawnEfficiencies.end());
    // Comparing the whole lists catches a row that is missing, repeated or out of order.
    QCOMPARE(drawnEfficiencies, efficiencies);
    const int top = automatic().GetEngine().GetGovernedRpm() + automatic().GetEngine().GetDroop();
    // The speed is accepted padded to five places or bare: 2250, for example, may be drawn as "
    // 2250" or "2250".
    QVERIFY(drawn(second, FormatC("%5d", top)) || drawn(second, std::to_string(top)));
}

void TestConverterOutputPages::converterMatchOfAManualLeavesConverterDataOut()
{
    CPagesDrawing drawing(&manual());
    const PRINTED printed = printJob(drawing, PAGE_ENGINE_CONVERTER_MATCH);
    QCOMPARE(printed.pages.size(), std::size_t(2));
    const CRecordingCanvas& first = *printed.pages[0];
    QVERIFY(drawn(first, "ENGINE DATA"));
    QVERIFY(!drawn(first, "CONVERTER DATA"));
    const auto* title = first.FindText("ENGINE-CONVERTER MATCH");
    QVERIFY(title);
    // The title takes the place where an automatic's CONVERTER DATA begins.
    CPagesDrawing automaticDrawing(&automatic());
    const PRINTED automaticPages = printJob(automaticDrawing, PAGE_ENGINE_CONVERTER_MATCH);
    const auto* converter = automaticPages.pages[0]->FindText("CONVERTER DATA");
    QVERIFY(converter);
    QCOMPARE(title->at.y, converter->at.y);
}

void TestConverterOutputPages::converterMatchWithoutConfigurationPrintsFrames()
{
    // With a null configuration the page count stays at two and the page heading is still drawn,
    // but no block and no table outline.
    CPagesDrawing drawing(nullptr);
    const PRINTED printed = printJob(drawing, PAGE_ENGINE_CONVERTER_MATCH);
    QCOMPARE(printed.pages.size(), std::size_t(2));
    for (const auto& page : printed.pages) {
        QVERIFY(drawn(*page, "Engine-Converter Match"));
        QVERIFY(!drawn(*page, "ENGINE DATA") && !drawn(*page, "LOCKUP OPERATION"));
        QVERIFY(page->Rectangles().empty());
    }
}

void TestConverterOutputPages::transmissionOutputFirstPage()
{
    CPagesDrawing automaticDrawing(&automatic());
    CPagesDrawing manualDrawing(&manual());
    const PRINTED automaticPages = printJob(automaticDrawing, PAGE_TRANSMISSION_OUTPUT);
    const PRINTED manualPages = printJob(manualDrawing, PAGE_TRANSMISSION_OUTPUT);
    // The loop runs over pointers because PRINTED holds unique_ptrs and cannot be copied into an
    // initializer list.
    for (const PRINTED* printed : {&automaticPages, &manualPages}) {
        // QVERIFY leaves the test function on failure, so this check also guards the access to
        // pages[1] below.
        QVERIFY(printed->pages.size() > 1);
        QVERIFY(drawn(*printed->pages[0], "TRANSMISSION DATA"));
        QVERIFY(drawn(*printed->pages[0], "TRANSMISSION OUTPUT PERFORMANCE"));
        QVERIFY(!drawn(*printed->pages[1], "TRANSMISSION DATA"));
        const std::string of = " of " + std::to_string(printed->pages.size());
        QVERIFY(drawn(*printed->pages.back(), "Page " + std::to_string(printed->pages.size()) + of));
    }
    // The automatic's V-drive lines push its table two lines lower.
    QCOMPARE(tableFrame(*manualPages.pages[0]).top - tableFrame(*automaticPages.pages[0]).top, 2 * 17);
    const int lm = 10, rm = 10, w = PAGE_WIDTH;
    // Here the outline runs from 80 + 10 - 3 = 87 to 720 - 10 + 3 = 713.
    QCOMPARE(tableFrame(*manualPages.pages[0]).left, w / 10 + lm - 3);
    QCOMPARE(tableFrame(*manualPages.pages[0]).right, 9 * w / 10 - rm + 3);
    // Later pages start right below the header.
    QVERIFY(tableFrame(*manualPages.pages[1]).top > tableFrame(*manualPages.pages[0]).top);
}

void TestConverterOutputPages::transmissionOutputRowsRunOverPagesInOrder_data()
{
    QTest::addColumn<bool>("isAutomatic");
    QTest::newRow("manual") << false;
    QTest::newRow("automatic") << true;
}

void TestConverterOutputPages::transmissionOutputRowsRunOverPagesInOrder()
{
    QFETCH(bool, isAutomatic);
    CConfig& config = isAutomatic ? automatic() : manual();
    CPagesDrawing drawing(&config);
    const PRINTED printed = printJob(drawing, PAGE_TRANSMISSION_OUTPUT);
    // The engine r/min column of every row, page after page.
    std::vector<std::string> drawnRpm;
    for (const auto& page : printed.pages) {
        // The column edges are derived from the outline found on each page, moved in by its 3
        // units, so the test does not depend on where the table starts on that page.
        const CanvasRect frame = tableFrame(*page);
        CTransmissionOutputTable layout(config);
        std::vector<int> left, right;
        layout.GetColumnEdges(frame.left + 3, 0, frame.right - 3, 0, left, right);
        for (const std::string& text : columnTexts(*page, right[2]))
            if (text != "RPM" && text != "r/min")
                drawnRpm.push_back(text);
    }
    const CTransmissionOutputTable table(config);
    std::vector<std::string> rows;
    // Rows headed "BREAK" are left out of the expected list, as they contribute no engine speed to
    // the drawn column.
    for (int row = 0; row < table.GetRowCount(); ++row)
        if (table.GetRowHeading(row) != "BREAK")
            rows.push_back(CDataTable::FormatCell(table.GetColumnFormatWidth(2), table.GetColumnPrecision(2),
                                                  table.GetCell(row, 2)));
    // A row lost or repeated at a page break already changes the count. The comparison after it
    // catches rows with the right count but wrong order or values.
    QCOMPARE(drawnRpm.size(), rows.size());
    QVERIFY(drawnRpm == rows);
}

void TestConverterOutputPages::transmissionOutputTableBelongsToItsJob()
{
    CPagesDrawing drawing(&automatic());
    // Both jobs are prepared from the same view before either ends, so a table shared between them
    // would show up as equal pointers.
    CReportJob first(only(PAGE_TRANSMISSION_OUTPUT), AccessLevel::Administrator);
    CReportJob second(only(PAGE_TRANSMISSION_OUTPUT), AccessLevel::Administrator);
    drawing.Pages().PreparePrinting(first);
    drawing.Pages().PreparePrinting(second);
    const CDataTable* firstTable = first.Page(PAGE_TRANSMISSION_OUTPUT).table;
    const CDataTable* secondTable = second.Page(PAGE_TRANSMISSION_OUTPUT).table;
    QVERIFY(firstTable && secondTable && firstTable != secondTable);
    QCOMPARE(first.ownedTables.size(), std::size_t(1));
    QCOMPARE(first.ownedTables[0].get(), firstTable);
    QCOMPARE(second.ownedTables[0].get(), secondTable);
    // The page object keeps no pointer of its own to the table; each job's ownedTables is where it
    // lives.
    QVERIFY(!drawing.Pages().ConverterOutput().m_pTransOutputTable);
    drawing.Pages().EndPrinting(first);
    QVERIFY(first.ownedTables.empty());
    QVERIFY(!first.Page(PAGE_TRANSMISSION_OUTPUT).table);
    // Ending the first job must leave the second job's table alone, since that job could still be
    // printing.
    QCOMPARE(second.Page(PAGE_TRANSMISSION_OUTPUT).table, secondTable);
    drawing.Pages().EndPrinting(second);
    QVERIFY(second.ownedTables.empty());

    // The configuration view builds a new one on every call.
    CConfigView* view = m_Automatic->FindView<CConfigView>();
    QVERIFY(view);
    CDataTable* one = view->GetReportTable(PAGE_TRANSMISSION_OUTPUT);
    QVERIFY(dynamic_cast<CTransmissionOutputTable*>(one));
    CReportJob job(only(PAGE_TRANSMISSION_OUTPUT), AccessLevel::Administrator);
    view->Pages().PreparePrinting(job);
    QVERIFY(job.Page(PAGE_TRANSMISSION_OUTPUT).table);
    QCOMPARE(job.ownedTables.size(), std::size_t(1));
    view->Pages().EndPrinting(job);
    QVERIFY(job.ownedTables.empty());
}

void TestConverterOutputPages::transmissionOutputWithoutConfigurationPrintsFrames()
{
    CPagesDrawing drawing(nullptr);
    const PRINTED printed = printJob(drawing, PAGE_TRANSMISSION_OUTPUT);
    // The number of pages is left open without a configuration. There must be at least one, and
    // the "Page n of m" texts must agree with the number actually printed.
    QVERIFY(!printed.pages.empty());
    const std::string of = " of " + std::to_string(printed.pages.size());
    for (std::size_t page = 0; page < printed.pages.size(); ++page) {
        QVERIFY(drawn(*printed.pages[page], "Transmission Output"));
        QVERIFY(drawn(*printed.pages[page], "Page " + std::to_string(page + 1) + of));
        QVERIFY(printed.pages[page]->Rectangles().empty());
        QVERIFY(!drawn(*printed.pages[page], "TRANSMISSION DATA"));
    }
}

using NOTES = std::vector<ADVISORY_NOTE_TEXT>;
// Registers the list type with Qt's meta-type system, through which addColumn and QFETCH store and
// fetch it. The macro has to stand at namespace scope.
Q_DECLARE_METATYPE(NOTES)

void TestConverterOutputPages::advisoryNotesParagraphs_data()
{
    QTest::addColumn<NOTES>("notes");
    QTest::addColumn<QStringList>("paragraphs"); // in drawing order, "*" before a bold one
    // The introductions are loaded from the string table, so rewording them there does not break
    // the test.
    const std::string none = LoadStringOrThrow(IDS_NO_ADVISORY_NOTES_INTRODUCTION);
    const std::string some = LoadStringOrThrow(IDS_ADVISORY_NOTES_INTRODUCTION);
    QTest::newRow("no notes") << NOTES{} << QStringList{QString::fromStdString(none)};
    QTest::newRow("note and tip") << NOTES{{"Warning one", "Tip one"}, {"Warning two", "Tip two"}}
                                  << QStringList{QString::fromStdString(some), "*Warning one", "Tip one",
                                                 "*Warning two", "Tip two"};
    // An empty warning or tip leaves no paragraph at all, not an empty one; this row and the next
    // check one half each.
    QTest::newRow("empty warning") << NOTES{{"", "Only the tip"}}
                                   << QStringList{QString::fromStdString(some), "Only the tip"};
    QTest::newRow("empty tip") << NOTES{{"Only the warning", ""}}
                               << QStringList{QString::fromStdString(some), "*Only the warning"};
}

void TestConverterOutputPages::advisoryNotesParagraphs()
{
    QFETCH(NOTES, notes);
    QFETCH(QStringList, paragraphs);
    CPagesDrawing drawing(&automatic());
    drawing.notes = notes;
    const PRINTED printed = printJob(drawing, PAGE_ADVISORY_NOTES);
    QCOMPARE(printed.pages.size(), std::size_t(1));
    const CRecordingCanvas& page = *printed.pages[0];
    QVERIFY(drawn(page, "Advisory Notes"));
    QVERIFY(drawn(page, "Page 1 of 1"));
    QStringList got;
    // Font and text are folded into one string, so a single list comparison checks order, wording
    // and bold type together.
    for (const auto& wrapped : page.WrappedTexts())
        got << (wrapped.font == FontRole::TextBold ? "*" : "") + QString::fromStdString(wrapped.text);
    QCOMPARE(got, paragraphs);
    // One small line step between paragraphs, a second after each pair.
    const auto& boxes = page.WrappedTexts();
    // Five boxes are the introduction and two pairs, 1 + 2 * 2, which only the "note and tip" row
    // produces. The other rows skip the spacing checks.
    if (boxes.size() == 5) {
        QCOMPARE(boxes[1].box.top, boxes[0].box.bottom - 10);
        QCOMPARE(boxes[2].box.top, boxes[1].box.bottom - 10);
        // Box 2 is the tip that closes the first pair, hence the double step: if it ends at -200,
        // the second warning starts at -220.
        QCOMPARE(boxes[3].box.top, boxes[2].box.bottom - 20);
    }
    for (const auto& wrapped : boxes) {
        QCOMPARE(wrapped.box.left, 10);
        QCOMPARE(wrapped.box.right, 790);
    }
}

void TestConverterOutputPages::advisoryNotesWithoutConfigurationPrintFrameAlone()
{
    CPagesDrawing drawing(nullptr);
    const PRINTED printed = printJob(drawing, PAGE_ADVISORY_NOTES);
    QCOMPARE(printed.pages.size(), std::size_t(1));
    QVERIFY(drawn(*printed.pages[0], "Advisory Notes"));
    QVERIFY(drawn(*printed.pages[0], "Page 1 of 1"));
    // Not even the introduction for an empty list is drawn, which sets this case apart from a
    // configuration without notes.
    QVERIFY(printed.pages[0]->WrappedTexts().empty());
}

void TestConverterOutputPages::manyNotesRunOntoFurtherPages()
{
    NOTES notes;
    for (int i = 0; i < 30; ++i) {
        std::string warning = "Note " + std::to_string(i) + ":";
        std::string tip = "Tip " + std::to_string(i) + ":";
        // Each warning grows to 332 words and each tip to 152, long enough to wrap over several
        // lines. The number at the start keeps every note distinct, so the order can be checked
        // afterwards.
        for (int word = 0; word < 30; ++word) {
            warning += " the engine turns too fast in top gear at cruising speed";
            tip += " choose a lower axle ratio";
        }
        notes.push_back({warning, tip});
    }
    CPagesDrawing drawing(&automatic());
    drawing.notes = notes;
    const PRINTED printed = printJob(drawing, PAGE_ADVISORY_NOTES);
    const std::size_t pages = printed.pages.size();
    // At least three pages are required so that one page has both a predecessor and a successor.
    QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
    std::vector<std::string> seen;
    for (std::size_t p = 0; p < pages; ++p) {
        const CRecordingCanvas& page = *printed.pages[p];
        QVERIFY(drawn(page, "Page " + std::to_string(p + 1) + " of " + std::to_string(pages)));
        // Nothing reaches the footer: its texts start two small lines above
        // the bottom of the text area, its bar a little higher.
        QVERIFY2(lowestBodyText(page) > PAGE_BOTTOM + 10 + 30,
                 qPrintable(QString::number(lowestBodyText(page))));
        const auto& boxes = page.WrappedTexts();
        // An empty page would pass the footer check above, because lowestBodyText then returns
        // INT_MAX.
        QVERIFY(!boxes.empty());
        // Every page after the first starts with a warning, each warning is
        // followed on the same page by its tip.
        std::size_t first = p == 0 ? 1 : 0;
        // Box 0 of the first page is the introduction, so its pairs are boxes 1 and 2, 3 and 4,
        // and so on. On later pages they begin with 0 and 1.
        QCOMPARE(boxes[first].font, FontRole::TextBold);
        for (std::size_t i = first; i < boxes.size(); i += 2) {
            // An odd box left at the end means a warning was separated from its tip. The check
            // also keeps the index i + 1 within the list.
            QVERIFY(i + 1 < boxes.size());
            QCOMPARE(boxes[i].font, FontRole::TextBold);
            QCOMPARE(boxes[i + 1].font, FontRole::Text);
            seen.push_back(boxes[i].text);
        }
    }
    // Every note once, in order.
    QCOMPARE(seen.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i)
        QCOMPARE(seen[i], notes[i].warning);

    // The same view with one of the notes lays it out anew: one page.
    drawing.notes = NOTES(notes.begin(), notes.begin() + 1);
    // The drawing has just laid out several pages, so a layout kept from that job would show here
    // as a wrong page count.
    const PRINTED fewer = printJob(drawing, PAGE_ADVISORY_NOTES);
    QCOMPARE(fewer.pages.size(), std::size_t(1));
    QVERIFY(drawn(*fewer.pages[0], "Page 1 of 1"));
    const auto& boxes = fewer.pages[0]->WrappedTexts();
    // Three boxes: the introduction, the warning and the tip.
    QCOMPARE(boxes.size(), std::size_t(3));
    QCOMPARE(boxes[1].text, notes[0].warning);
}

void TestConverterOutputPages::automaticPagesPrintToPdf()
{
    CConfigView* view = m_Automatic->FindView<CConfigView>();
    QVERIFY(view);
    // Makes index 0 valid for the next line and ensures the notes page has a real note to look
    // for.
    QVERIFY(automatic().GetAdvisoryNoteCount() > 0);
    const std::string firstNote = automatic().GetAdvisoryNote(0);
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE, {PAGE_ENGINE_CONVERTER_MATCH, PAGE_TRANSMISSION_OUTPUT});
    selection.Set(PAGE_ADVISORY_NOTES, 1);

    // The folder and the PDF in it are deleted when the function returns, which is why the file is
    // copied out at the end if it is to be kept.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stem = QStringLiteral("converter-output-notes");
    const QString path = folder.filePath(stem + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const REPORT_PRINT_OUTCOME outcome = PrintReport(*view, selection, AccessLevel::Administrator, printer);
    QVERIFY2(outcome.error.empty(), outcome.error.c_str());
    // The match takes two pages, and the output and the notes at least one each.
    QVERIFY(outcome.pages >= 4);

    // The "-" sends the text to standard output, where run collects it. If pdftotext cannot be run
    // the text is empty and the first search below fails.
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* wanted :
         {"Engine-Converter Match", "LOCKUP OPERATION", "TRANSMISSION OUTPUT PERFORMANCE", "Forward 1, Ratio",
          "BTU/min", "Advisory Notes"})
        QVERIFY2(text.contains(QLatin1String(wanted)), wanted);
    // The first note, whatever line it was wrapped onto: its first words.
    const QString words = QString::fromStdString(firstNote).section(QLatin1Char(' '), 0, 3);
    // simplified turns line breaks and runs of blanks into single blanks, so the note's first four
    // words are found even when they were wrapped or spaced apart.
    QVERIFY2(text.simplified().contains(words), qPrintable(words));

    // Every page in portrait.
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QString::number(outcome.pages), path});
    // Without this check a pdfinfo that cannot be run would give the loop no lines, and the
    // portrait test would pass without looking at a page.
    QVERIFY(!info.isEmpty());
    // With a page range pdfinfo prints a size line for each page. The test for "Page" at the start
    // leaves out the "File size:" line.
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("size:")) && line.startsWith(QLatin1String("Page"))) {
            // A line such as "Page 1 size: 612 x 792 pts (letter)" splits after the colon into
            // 612, x, 792 and the rest. Parts 0 and 2 are width and height, and 612 < 792 means
            // portrait.
            const QStringList parts = line.section(QLatin1Char(':'), 1).simplified().split(QLatin1Char(' '));
            QVERIFY2(parts.size() >= 3 && parts[0].toDouble() < parts[2].toDouble(), qPrintable(line));
        }

    const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so the PDF of an earlier run has to go
        // first.
        QFile::remove(QDir(shots).filePath(stem + ".pdf"));
        QFile::copy(path, QDir(shots).filePath(stem + ".pdf"));
        // The result is ignored: the pictures are an extra, and a missing pdftoppm does not fail
        // the test.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                         path, QDir(shots).filePath(stem)});
    }
}

TORVANE_TEST_CLASS(TestConverterOutputPages)
#include "test_converter_output_pages.moc"
