// The last pages of a customer report: how the engine works with the torque
// converter (the match table, then the lockup table), what comes out of the
// transmission in every gear (over as many pages as its table needs), and the
// advisory notes with their tips, which run onto further pages when they do
// not fit on one.
#include "reports/pages/converter_output_drawer.h"

#include "foundation/data_table.h"
#include "foundation/recording_canvas.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "reports/pages/engineering_summary_drawer.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_job.h"
#include "reports/pages/report_source.h"
#include "reports/string_ids.h"
#include "reports/tables/converter_match_tables.h"
#include "reports/tables/transmission_output_table.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Changes only the letters a to z and leaves other bytes alone, so the bytes of accented or
// multi-byte characters come through intact and the result does not depend on the locale.
std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

// The notes are laid out ahead, when the job counts its pages, on the
// shortest page and at the layout width of a printed page, with a measure
// at least as wide as the print fonts: what fits there fits on paper.
constexpr int NOTES_PAGE_HEIGHT = 1000;
constexpr int NOTES_LAYOUT_WIDTH = 780;
// Together with FOOTER_ROOM these bound the space for notes: the lowest allowed y is -1000 + 10 +
// 40 = -950.
constexpr int NOTES_TOP_MARGIN = 20;
constexpr int NOTES_BOTTOM_MARGIN = 10;
// Room kept free above the bottom of the text area for the footer's lines
// and its bar.
constexpr int FOOTER_ROOM = 40;

using NOTE_TEXTS = ADVISORY_NOTE_TEXT;

// Height of a note and its tip with the gaps after them, as the body draws it.
int noteHeight(const NOTE_TEXTS& note, int width, int step)
{
    // Measures without drawing. The fonts and gaps below must stay the same as in
    // DrawAdvisoryNotes, or the planned page breaks no longer suit what is drawn.
    CNullCanvas canvas;
    int height = 0;
    if (!note.warning.empty()) {
        canvas.SelectFont(FontRole::TextBold);
        // The box starts at y = 0 and grows downwards into negative values, so its height is
        // -box.bottom.
        const CanvasRect box = canvas.MeasureWrappedText({0, 0, width, 0}, note.warning);
        height += -box.bottom + step;
    }
    if (!note.tip.empty()) {
        canvas.SelectFont(FontRole::Text);
        const CanvasRect box = canvas.MeasureWrappedText({0, 0, width, 0}, note.tip);
        height += -box.bottom + step;
    }
    // The closing gap is added even for a note with no text, as the drawing loop does too. A
    // warning 24 high and a tip 36 high with a step of 12 give 24 + 12 + 36 + 12 + 12 = 96.
    return height + step;
}

// The first note of every page: page 1 starts with the introduction.
std::vector<int> planNotePages(const std::string& introduction, const std::vector<NOTE_TEXTS>& notes,
                               int lineStep11, int stepSmall)
{
    CNullCanvas measure;
    measure.SelectFont(FontRole::Text);
    // The notes start five 11pt steps below the top margin; with a step of 14 that is -20 - 70 =
    // -90.
    const int top = -NOTES_TOP_MARGIN - 5 * lineStep11;
    const int limit = -NOTES_PAGE_HEIGHT + NOTES_BOTTOM_MARGIN + FOOTER_ROOM;
    const CanvasRect intro = measure.MeasureWrappedText({0, top, NOTES_LAYOUT_WIDTH, top}, introduction);
    // The introduction was measured from top rather than from 0, so its bottom is already a
    // position on the page and only the gap after it is taken off.
    int y = intro.bottom - stepSmall;
    // Page 1 exists even without notes, so a finished plan is never empty. notePages relies on
    // this to recognise a plan that was not made yet.
    std::vector<int> starts{0};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const int height = noteHeight(notes[i], NOTES_LAYOUT_WIDTH, stepSmall);
        // The gap after the last note may reach into the footer's room.
        if (y - (height - stepSmall) < limit && static_cast<int>(i) != starts.back()) {
            // With a limit of -950, a step of 12 and a height of 96, a note at y = -866 ends
            // exactly at -950 and stays, while one at -870 would reach -954 and moves on. A note
            // that is already the first of its page stays there however tall it is, since moving
            // it would only leave an empty page.
            starts.push_back(static_cast<int>(i));
            // Later pages have no introduction, so their notes begin at the top position itself.
            y = top;
        }
        y -= height;
    }
    return starts;
}

} // namespace

std::vector<ADVISORY_NOTE_TEXT> IReportSource::GetAdvisoryNoteTexts() const
{
    std::vector<ADVISORY_NOTE_TEXT> notes;
    const CConfig* config = GetConfig();
    if (!config)
        return notes;
    // Note and hint are paired by index, and the order of the configuration is the order in which
    // they are printed.
    const int count = config->GetAdvisoryNoteCount();
    for (int i = 0; i < count; ++i)
        notes.push_back({config->GetAdvisoryNote(i), config->GetAdvisoryHint(i)});
    return notes;
}

CConverterOutputDrawer::CConverterOutputDrawer(CLineDrawer& lines, const IReportSource& source,
                                               CEngineeringSummaryDrawer& sections)
    : m_Lines(lines), m_Source(source), m_Sections(sections)
{
}

// Defined here, where CDataTable is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete its table.
CConverterOutputDrawer::~CConverterOutputDrawer() = default;

// --- Engine-converter match -----------------------------------------------------------

void CConverterOutputDrawer::DrawConverterMatchPage(CReportJob& job, CCanvas& dc, int page)
{
    const std::string title = LoadStringOrThrow(IDS_PAGE_ENGINE_CONVERTER_MATCH);
    m_Lines.DrawPageFrame(dc, title, page, 2);
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return;
    dc.Save();
    const FontRole previous = dc.SelectFont(FontRole::Text);
    // The line step belongs to the shared line drawer, not to the canvas, so dc.Restore() does not
    // bring it back; each page sets the step it needs.
    m_Lines.m_nLineStep = m_Lines.m_nLineStep11pt;
    const int width = m_Lines.m_nPageWidth;
    // Stays null when no job has supplied the table; the headings are then drawn without a table
    // or frame.
    CDataTable* table = nullptr;
    int left = 0;
    int right = 0;
    if (page == 1) {
        m_Sections.DrawEngineData(dc, *config, FontRole::TextBold, false);
        m_Sections.DrawConverterData(dc, *config, FontRole::TextBold);
        m_Lines.NextLine(dc);
        m_Lines.DrawCenteredText(dc, upperCase(title), true, FontRole::TextBold);
        m_Lines.NextLine(dc);
        table = m_pEngineConverterTable;
        // Leaves a twentieth of the page width free on either side, plus the margins: at a width
        // of 780 the edges are 39 and 741 before the margins are applied. The lockup table below
        // uses just the middle half, 195 to 585.
        left = width / 20 + m_Lines.m_nLeftMargin;
        right = 19 * width / 20 - m_Lines.m_nRightMargin;
    } else {
        m_Lines.NextLine(dc);
        m_Lines.DrawCenteredString(dc, IDS_LOCKUP_OPERATION, true, FontRole::TextBold);
        m_Lines.NextLine(dc);
        table = m_pConverterLockupTable;
        left = width / 4 + m_Lines.m_nLeftMargin;
        right = 3 * width / 4 - m_Lines.m_nRightMargin;
    }
    if (table) {
        const int top = dc.GetCurrentPosition().y;
        // The frame fits the whole table plus one spare line: 2 heading lines and 20 rows at a
        // step of 10 take 23 * 10 = 230 units.
        const int bottom = top - (table->m_nHeadingLines + table->GetRowCount() + 1) * m_Lines.m_nLineStep8pt;
        m_Lines.m_rcText = {left, top, right, bottom};
        m_Lines.DrawTableFrame(dc, left - 3, top + 3, right + 3, bottom - 3);
        TABLE_PAGING& paging = job.Page(PAGE_ENGINE_CONVERTER_MATCH).paging;
        // Both limits are set to the full row count so that the table is not split. That is why
        // DrawPage is asked for its page 1 below even on the report's second page. The paging
        // record is shared by both pages and therefore set again for the table at hand.
        paging.nFirstPageLines = table->GetRowCount();
        paging.nPageLines = table->GetRowCount();
        table->DrawPage(&dc, 1, paging, m_Lines.m_rcText, m_Lines.m_nLineStep8pt, FontRole::Body,
                        FontRole::Heading);
    }
    dc.SelectFont(previous);
    dc.Restore();
}

// --- Transmission output --------------------------------------------------------------

CDataTable* CConverterOutputDrawer::BuildTransOutputTable()
{
    // Frees the previous table first, so a pointer returned by an earlier call must not be used
    // after this one. Without a configuration the member stays empty.
    m_pTransOutputTable.reset();
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return nullptr;
    m_pTransOutputTable = std::make_unique<CTransmissionOutputTable>(*config);
    return m_pTransOutputTable.get();
}

void CConverterOutputDrawer::DrawTransmissionOutputPage(CReportJob& job, CCanvas& dc, int page)
{
    REPORT_JOB_PAGE& typePage = job.Page(PAGE_TRANSMISSION_OUTPUT);
    // A positive number in the selection replaces the counted pages as the total shown: 2 selected
    // of 5 counted prints a total of 2.
    const int selected = job.Selection().Get(PAGE_TRANSMISSION_OUTPUT);
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_TRANSMISSION_OUTPUT), page,
                          selected > 0 ? selected : typePage.pageCount);
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return;
    dc.Save();
    const FontRole previous = dc.SelectFont(FontRole::Text);
    m_Lines.m_nLineStep = m_Lines.m_nLineStep11pt;
    if (page == 1) {
        m_Sections.DrawTransmissionData(dc, *config, FontRole::TextBold, false);
        m_Lines.DrawCenteredString(dc, IDS_TRANSMISSION_OUTPUT_PERFORMANCE, true, FontRole::TextBold);
    }
    m_Lines.NextLine(dc);
    CDataTable* table = typePage.table;
    if (table) {
        // Page 1 has its own row limit because the transmission data stands above its table.
        const int budget = page == 1 ? typePage.paging.nFirstPageLines : typePage.paging.nPageLines;
        const int width = m_Lines.m_nPageWidth;
        const int top = dc.GetCurrentPosition().y;
        // Sized by the page's row limit and not by the rows left over, so the frame on a short
        // last page is as tall as on a full one. A limit of 30 with 2 heading lines takes 33
        // steps.
        const int bottom = top - (budget + table->m_nHeadingLines + 1) * m_Lines.m_nLineStep8pt;
        const int left = width / 10 + m_Lines.m_nLeftMargin;
        const int right = 9 * width / 10 - m_Lines.m_nRightMargin;
        m_Lines.m_rcText = {left, top, right, bottom};
        m_Lines.DrawTableFrame(dc, left - 3, top + 3, right + 3, bottom - 3);
        table->DrawPage(&dc, page, typePage.paging, m_Lines.m_rcText, m_Lines.m_nLineStep8pt, FontRole::Body,
                        FontRole::Heading);
    }
    dc.SelectFont(previous);
    dc.Restore();
}

// --- Advisory notes -------------------------------------------------------------------

void CConverterOutputDrawer::DrawAdvisoryNotesPage(CReportJob& job, CCanvas& dc, int page)
{
    const int selected = job.Selection().Get(PAGE_ADVISORY_NOTES);
    // At least one page is assumed, so the page still appears when the count is 0. A page number
    // outside the range draws nothing, not even the frame.
    const int pages = selected > 0 ? selected : std::max(job.Page(PAGE_ADVISORY_NOTES).pageCount, 1);
    if (page < 1 || page > pages)
        return;
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_ADVISORY_NOTES), page, pages);
    DrawAdvisoryNotes(dc, page);
}

int CConverterOutputDrawer::GetAdvisoryNotesPageCount() const
{
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return 1;
    const std::vector<NOTE_TEXTS> notes = m_Source.GetAdvisoryNoteTexts();
    if (notes.empty())
        return 1;
    // Uses the same introduction as DrawAdvisoryNotes does when there are notes, so counting and
    // drawing share one plan and agree on the breaks.
    return static_cast<int>(notePages(LoadStringOrThrow(IDS_ADVISORY_NOTES_INTRODUCTION), notes).size());
}

const std::vector<int>& CConverterOutputDrawer::notePages(const std::string& introduction,
                                                          const std::vector<NOTE_TEXTS>& notes) const
{
    // The plan is mutable so that the const page count can fill it too.
    NOTE_PLAN& plan = m_NotePlan;
    const auto same = [](const NOTE_TEXTS& a, const NOTE_TEXTS& b) {
        return a.warning == b.warning && a.tip == b.tip;
    };
    // The plan is reused only while everything it was computed from is unchanged: both line steps,
    // the introduction and the text of each note. Any new input to planNotePages has to be
    // compared here as well, or old page breaks would be kept.
    if (plan.starts.empty() || plan.lineStep11 != m_Lines.m_nLineStep11pt ||
        plan.stepSmall != m_Lines.m_nLineStepSmall || plan.introduction != introduction ||
        !std::equal(plan.notes.begin(), plan.notes.end(), notes.begin(), notes.end(), same)) {
        plan.starts = planNotePages(introduction, notes, m_Lines.m_nLineStep11pt, m_Lines.m_nLineStepSmall);
        plan.introduction = introduction;
        plan.notes = notes;
        plan.lineStep11 = m_Lines.m_nLineStep11pt;
        plan.stepSmall = m_Lines.m_nLineStepSmall;
    }
    return plan.starts;
}

void CConverterOutputDrawer::DrawAdvisoryNotes(CCanvas& dc, int page)
{
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return;
    const std::vector<NOTE_TEXTS> notes = m_Source.GetAdvisoryNoteTexts();
    const std::string introduction = LoadStringOrThrow(notes.empty() ? IDS_NO_ADVISORY_NOTES_INTRODUCTION
                                                                     : IDS_ADVISORY_NOTES_INTRODUCTION);
    // Refers to the plan held in m_NotePlan, so another notePages call with different texts would
    // change it while it is in use.
    const std::vector<int>& starts = notePages(introduction, notes);
    if (page < 1 || page > static_cast<int>(starts.size()))
        return;
    const auto index = static_cast<std::size_t>(page - 1);
    const int first = starts[index];
    // A page ends where the next one starts, and the last page ends with the notes. With starts 0,
    // 4, 9 and 12 notes, page 2 draws notes 4 to 8 and page 3 notes 9 to 11. Without notes both
    // bounds are 0 and only the introduction is drawn.
    const int end = index + 1 < starts.size() ? starts[index + 1] : static_cast<int>(notes.size());

    dc.Save();
    dc.SelectFont(FontRole::Text);
    // The same small step that the plan was measured with; another one would shift the notes
    // against their planned breaks.
    m_Lines.m_nLineStep = m_Lines.m_nLineStepSmall;
    if (page == 1) {
        m_Lines.DrawWrappedText(dc, introduction, TEXT_LEFT, 1, 0, true);
        m_Lines.NextLine(dc);
    }
    for (int i = first; i < end; ++i) {
        const NOTE_TEXTS& note = notes[static_cast<std::size_t>(i)];
        if (!note.warning.empty()) {
            m_Lines.DrawWrappedText(dc, note.warning, TEXT_LEFT, 1, 0, true, FontRole::TextBold);
            m_Lines.NextLine(dc);
        }
        if (!note.tip.empty()) {
            m_Lines.DrawWrappedText(dc, note.tip, TEXT_LEFT, 1, 0, true);
            m_Lines.NextLine(dc);
        }
        // Drawn for each note whatever texts it has, matching the last step that noteHeight adds.
        m_Lines.NextLine(dc);
    }
    dc.Restore();
}
