/*
 * Draws, captions and copies one result table per window. A repaint runs CTableView::OnDraw, which
 * takes the table from PrepareTable, draws it, narrows the page to the table's outline and ends
 * with OnTableDrawn. Edit > Copy bypasses drawing: TableToCopy names the table and CopyTableText
 * turns it into text. The configuration views work on the document's cached result and prepare it
 * again at each repaint, while the run views point straight into the run's data. No view here owns
 * the table it shows.
 */
#include "reports/views/table_views.h"

#include "documents/app_host.h"
#include "documents/config_doc.h"
#include "documents/result_window_kinds.h"
#include "documents/run_data_source.h"
#include "foundation/clipboard_text.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_tables.h"
#include "performance/start_table.h"
#include "reports/pages/table_view_layout.h"
#include "reports/string_ids.h"
#include "simulation/sim_data.h"
#include "uikit/clipboard.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>
#include <QFontInfo>

#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// --- Every table view --------------------------------------------------------------------

void CTableView::OnDraw(CCanvas& dc)
{
    // Stays empty for a view that wants no wait cursor; otherwise the cursor object lives until
    // the end of OnDraw, so it covers the building of the table as well as the drawing.
    std::optional<CWaitCursor> wait;
    if (ShowsWaitCursor())
        wait.emplace();
    // Without a table nothing is drawn and the shown part of the page stays as it was, yet
    // OnTableDrawn below still runs, so a configuration view gets its caption either way.
    if (CDataTable* table = PrepareTable()) {
        const CanvasRect outline =
            TableViewOutline(DrawTableViewBody(m_Lines, dc, *table, GetTableSpan(), GetTableLines()));
        // The page's layout leaves a wide blank left of the table: the window
        // shows the table with a margin's blank on either side, no more.
        ShowTableOnly(outline);
    }
    OnTableDrawn();
}

void CTableView::OnInitialUpdate()
{
    // The base sets a first caption. The measuring pass then goes through OnDraw, which sets the
    // shown width and, for a configuration table of a titled document, replaces that caption.
    CTorvaneView::OnInitialUpdate();
    MeasurePage();
}

double CTableView::PageZoom() const
{
    // Page units are hundredths of an inch and a point is 1/72 inch, hence 72/100: an em height of
    // 12.5 units would be 9 points. QFontInfo is asked for the window's size because QFont itself
    // answers -1 for a font set in pixels.
    const double bodyPoints = FontRoleEmHeight(FontRole::Body) * 72.0 / 100.0;
    return TableViewZoom(QFontInfo(font()).pointSizeF(), bodyPoints);
}

void CTableView::OnEditCopy()
{
    // The text buffer belongs to the application host, so without a host there is nothing to
    // collect the copy in.
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    try {
        // The clipboard is written last, after the table is found, copied and tidied. An exception
        // from any of those steps therefore leaves before the clipboard is touched.
        const CDataTable* table = TableToCopy();
        if (!table)
            return;
        CClipboardText& text = app->ClipboardText();
        CopyTableText(*table, text);
        // A spreadsheet takes it as one heading row over plain values.
        table->TidyForSpreadsheet(text);
        // The windows always run with a clipboard: the copy is never refused.
        static_cast<void>(CopyToClipboard(text));
    } catch (const std::exception& error) {
        // A table that cannot be built or copied is told; the clipboard keeps
        // what it had.
        ShowMessage(error.what(), MB_OK | MB_ICONERROR);
    }
}

void CTableView::CopyTableText(const CDataTable& table, CClipboardText& text) const
{
    table.CopyToClipboardText(text);
}

// --- Views of a configuration document -----------------------------------------------------

namespace {

// A copy gives each gear's label once.
void copyStartTableText(const CDataTable& table, CClipboardText& text)
{
    // Any table that is not a start table falls back to its own text, the same result as a row
    // without a copy function.
    if (const auto* start = dynamic_cast<const CStartTable*>(&table))
        CopyStartTableToClipboardText(*start, text);
    else
        table.CopyToClipboardText(text);
}

// The vehicle power table is wide only when the engine's cruise rating adds
// its columns; it draws quickly enough to go without the wait cursor. The
// startability frame's lines are spaced from the 8 pt step. In the order of
// the steady-state results.
constexpr RESULT_TABLE_KIND RESULT_TABLE_KINDS[] = {
    {RESULT_ACCELERATION, QT_TRANSLATE_NOOP("ViewTitle", "Acceleration Table"), TABLE_SPAN_WIDE,
     TABLE_SPAN_WIDE, TableViewLines::Step11pt, true, nullptr},
    {RESULT_FUEL_ECONOMY, QT_TRANSLATE_NOOP("ViewTitle", "Fuel Economy Table"), TABLE_SPAN_NARROW,
     TABLE_SPAN_NARROW, TableViewLines::Step11pt, true, nullptr},
    {RESULT_GRADEABILITY, QT_TRANSLATE_NOOP("ViewTitle", "Gradeability Table"), TABLE_SPAN_MEDIUM,
     TABLE_SPAN_MEDIUM, TableViewLines::Step11pt, true, nullptr},
    {RESULT_OPERATING_RANGE, QT_TRANSLATE_NOOP("ViewTitle", "Operating Range Table"), TABLE_SPAN_MEDIUM,
     TABLE_SPAN_MEDIUM, TableViewLines::Step11pt, true, nullptr},
    {RESULT_SHIFT_SCHEDULE, QT_TRANSLATE_NOOP("ViewTitle", "Shift Schedule Table"), TABLE_SPAN_MEDIUM,
     TABLE_SPAN_MEDIUM, TableViewLines::Step11pt, true, nullptr},
    {RESULT_STARTABILITY, QT_TRANSLATE_NOOP("ViewTitle", "Startability table"), TABLE_SPAN_WIDE,
     TABLE_SPAN_WIDE, TableViewLines::Spaced8pt, true, &copyStartTableText},
    {RESULT_VEHICLE_POWER, QT_TRANSLATE_NOOP("ViewTitle", "Vehicle Power Table"), TABLE_SPAN_MEDIUM,
     TABLE_SPAN_WIDE, TableViewLines::Step11pt, false, nullptr},
};

// A steady-state result without its table window, or with two, is refused here.
static_assert(FollowsSteadyStateResults(RESULT_TABLE_KINDS, &RESULT_TABLE_KIND::resultType));

} // namespace

const RESULT_TABLE_KIND& ResultTableKind(int resultType)
{
    // The returned reference points into a static table, so views may hold it for as long as they
    // live.
    for (const RESULT_TABLE_KIND& kind : RESULT_TABLE_KINDS) {
        if (kind.resultType == resultType)
            return kind;
    }
    throw std::out_of_range("no table window for result type " + std::to_string(resultType));
}

// Keeps a reference to the row, not a copy: a row passed in must outlive the view, as those from
// ResultTableKind do.
CResultTableView::CResultTableView(CTorvaneDoc& document, const RESULT_TABLE_KIND& kind)
    : CTableView(document), m_Kind(kind)
{
}

CViewClass CResultTableView::ClassOf(int resultType)
{
    return CViewClass::OfRow<CResultTableView>(ResultTableKind(resultType));
}

CConfigDoc* CResultTableView::GetConfigDoc() const
{
    return qobject_cast<CConfigDoc*>(GetDocument());
}

CConfig* CResultTableView::GetConfig() const
{
    CConfigDoc* document = GetConfigDoc();
    return document ? &document->GetConfig() : nullptr;
}

std::string CResultTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", m_Kind.title).toStdString();
}

int CResultTableView::GetTableSpan() const
{
    // Six of the seven rows have equal spans and return here without looking at the engine. For
    // vehicle power the spans differ: wide with a cruise rating, medium without one or without a
    // configuration.
    if (m_Kind.cruiseSpan == m_Kind.span)
        return m_Kind.span;
    const CConfig* config = GetConfig();
    return config && HasCruiseRating(config->GetEngine()) ? m_Kind.cruiseSpan : m_Kind.span;
}

CDataTable* CResultTableView::PrepareTable()
{
    CConfigDoc* document = GetConfigDoc();
    if (!document)
        return nullptr;
    CResultTable* table = document->GetResults().GetResultTable(m_Kind.resultType);
    // Preparation changes the cached table in place, so whoever else holds that table sees the new
    // units too. A missing result skips it and reaches OnDraw as nothing to show.
    if (table)
        PrepareResultTable(*table, document->GetConfig());
    return table;
}

const CDataTable* CResultTableView::TableToCopy()
{
    const CConfigDoc* document = GetConfigDoc();
    if (!document)
        return nullptr;
    const RESULT_WINDOW_KIND* result = FindResultWindowKindOfType(m_Kind.resultType);
    // A peek builds nothing, so the copy matches what the window last showed. For example, units
    // changed since the last repaint do not appear in the copied text until the table is prepared
    // again.
    if (const CDataTable* cached = result ? document->GetResults().PeekResult(result->config->slot) : nullptr)
        return cached;
    // Dropped by a change since the last repaint: copy what the repaint will show.
    return PrepareTable();
}

void CResultTableView::OnTableDrawn()
{
    // Runs at every drawing, so a document renamed while the window is open gets its new caption
    // at the next repaint. An empty title leaves the present caption alone.
    const std::string title = GetDocumentTitle();
    if (!title.empty())
        SetFrameCaption(title + ": " + GetViewTitle());
}

void CResultTableView::CopyTableText(const CDataTable& table, CClipboardText& text) const
{
    if (m_Kind.copyText)
        m_Kind.copyText(table, text);
    else
        CTableView::CopyTableText(table, text);
}

// --- Views of a simulation run -------------------------------------------------------------

CSimData* CRunTableView::GetSimData() const
{
    // A cross-cast from the document to the interface: any document class that also implements
    // CRunDataSource can feed these views, and other documents give null, hence a window without a
    // table.
    auto* source = dynamic_cast<CRunDataSource*>(GetDocument());
    return source ? source->GetSimData() : nullptr;
}

int CRunTableView::GetTableSpan() const
{
    return TABLE_SPAN_WIDE;
}

CDataTable* CRunTableView::PrepareTable()
{
    // The pointer refers to a table held by the run, so it must not be kept beyond this drawing or
    // copy.
    CSimData* run = GetSimData();
    return run ? &TableOf(*run) : nullptr;
}

const CDataTable* CRunTableView::TableToCopy()
{
    return PrepareTable();
}

// The selector is a plain function pointer, so the lambdas passed by the derived classes must not
// capture anything.
CBandTableView::CBandTableView(CTorvaneDoc& document, std::string title, BandTable table)
    : CRunTableView(document), m_Title(std::move(title)), m_Table(table)
{
}

std::string CBandTableView::GetViewTitle() const
{
    return m_Title;
}

CDataTable& CBandTableView::TableOf(CSimData& run) const
{
    return m_Table(run);
}

// The title is translated once, when the window is made, and kept in m_Title; the gear shift view
// below translates its title at every call instead.
CFuelHistTable::CFuelHistTable(CTorvaneDoc& document)
    : CBandTableView(document, QCoreApplication::translate("ViewTitle", "Fuel In Load Table").toStdString(),
                     [](CSimData& run) -> CDataTable& { return run.m_FuelData; })
{
}

CTimeHistTable::CTimeHistTable(CTorvaneDoc& document)
    : CBandTableView(document, QCoreApplication::translate("ViewTitle", "Time In Load Table").toStdString(),
                     [](CSimData& run) -> CDataTable& { return run.m_TimeData; })
{
}

CSpeedHistTable::CSpeedHistTable(CTorvaneDoc& document)
    : CBandTableView(document,
                     QCoreApplication::translate("ViewTitle", "Time In Speed/RPM Bands Table").toStdString(),
                     [](CSimData& run) -> CDataTable& { return run.m_SpeedData; })
{
}

std::string CGearHistTable::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Gear Shift Summary Table").toStdString();
}

CDataTable& CGearHistTable::TableOf(CSimData& run) const
{
    return run.m_GearSummary;
}

std::string CIdleFuelTableView::GetViewTitle() const
{
    return LoadStringOrEmpty(IDS_IDLE_FUEL_TABLE_TITLE);
}

CDataTable& CIdleFuelTableView::TableOf(CSimData& run) const
{
    return run.m_IdleData;
}
