#include "reports/views/config_view.h"

#include "documents/config_doc.h"
#include "foundation/string_table.h"
#include "performance/result_tables.h"
#include "reports/charts/acceleration_graph.h"
#include "reports/charts/config_report_graphs.h"
#include "reports/pages/config_summary_drawer.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/report_pages.h"
#include "reports/string_ids.h"
#include "reports/tables/summary_table.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// Passes every drawing on to the canvas it wraps and keeps how far right its
// texts reached, so that the scroll area shows a long value whole.
class CReachCanvas : public CCanvas {
public:
    explicit CReachCanvas(CCanvas& target) : m_Target(target)
    {
        MoveTo(target.GetCurrentPosition().x, target.GetCurrentPosition().y);
        SelectFont(target.GetFont());
    }
    int Right() const { return m_Right; }

protected:
    void OnLine(CanvasPoint from, CanvasPoint to) override
    {
        m_Target.MoveTo(from.x, from.y);
        m_Target.LineTo(to.x, to.y);
    }
    void OnRectangle(const CanvasRect& rect) override
    {
        m_Target.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }
    void OnFill(const CanvasRect& rect, CanvasColor color) override
    {
        m_Target.FillRect(rect.left, rect.top, rect.right, rect.bottom, color);
    }
    void OnText(CanvasPoint at, std::string_view text, unsigned align, FontRole font) override
    {
        const CCanvasFontScope chosen(m_Target, font);
        const int width = m_Target.GetTextExtent(text).cx;
        m_Target.DrawText(at.x, at.y, text, align);
        const unsigned horizontal = align & TEXT_HORIZONTAL_MASK;
        const int right = horizontal == TEXT_RIGHT    ? at.x
                          : horizontal == TEXT_CENTER ? at.x + width / 2
                                                      : at.x + width;
        m_Right = std::max(m_Right, right);
    }
    CanvasSize OnMeasure(std::string_view text, FontRole font) const override
    {
        const CCanvasFontScope chosen(m_Target, font);
        return m_Target.GetTextExtent(text);
    }
    void OnImage(const CanvasRect& rect, const std::string& image) override
    {
        m_Target.DrawImage(rect, image);
    }
    CanvasSize OnImageSize(const std::string& image) const override { return m_Target.GetImageSize(image); }
    void OnPicture(const CanvasRect& rect, const CCanvasPicture& picture) override
    {
        m_Target.DrawPicture(rect, picture);
    }
    void OnClip(const std::optional<CanvasRect>& clip) override
    {
        if (clip)
            m_Target.SetClip(*clip);
        else
            m_Target.ClearClip();
    }

private:
    CCanvas& m_Target;
    int m_Right = 0;
};

// The steady-state results that have a printed page, each with its page. A
// result's type is no page type: a result added without a page prints on
// none, even where its number is the number of another page.
struct RESULT_PAGE {
    int page;
    ResultType result;
};
constexpr RESULT_PAGE kResultPages[] = {
    {PAGE_ACCELERATION, RESULT_ACCELERATION},     {PAGE_FUEL_ECONOMY, RESULT_FUEL_ECONOMY},
    {PAGE_GRADEABILITY, RESULT_GRADEABILITY},     {PAGE_OPERATING_RANGE, RESULT_OPERATING_RANGE},
    {PAGE_SHIFT_SCHEDULE, RESULT_SHIFT_SCHEDULE}, {PAGE_STARTABILITY, RESULT_STARTABILITY},
    {PAGE_VEHICLE_POWER, RESULT_VEHICLE_POWER},
};

} // namespace

CConfigView::CConfigView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent) {}

CConfigView::~CConfigView()
{
    // The configuration's other windows go with its summary. Each one that
    // goes leaves the document's list, so the frames are gathered first.
    CTorvaneDoc* document = GetDocument();
    if (!document)
        return;
    std::vector<QPointer<QMdiSubWindow>> others;
    for (CDocumentView* view : document->GetViews()) {
        if (view == this)
            continue;
        if (QMdiSubWindow* frame = view->GetParentFrame())
            others.emplace_back(frame);
    }
    for (const QPointer<QMdiSubWindow>& frame : others)
        delete frame.data();
}

CConfigDoc* CConfigView::configDoc() const
{
    return qobject_cast<CConfigDoc*>(GetDocument());
}

void CConfigView::OnDraw(CCanvas& dc)
{
    CReachCanvas reach(dc);
    CConfigSummaryDrawer(m_Lines, *this)
        .DrawConfigSummary(reach, false, FontRole::Text, FontRole::TextBold, 0);
    const CanvasPoint end = reach.GetCurrentPosition();
    dc.MoveTo(end.x, end.y);
    m_Lines.SizeScrollArea(reach.Right(), end.y);
    const CTorvaneDoc* document = GetDocument();
    if (document && !document->GetPathName().empty())
        SetFrameCaption(document->GetPathName() + ": " + GetViewTitle());
}

std::string CConfigView::GetViewTitle() const
{
    return LoadStringOrThrow(IDS_CONFIGURATION_SUMMARY);
}

CConfig* CConfigView::GetConfig() const
{
    CConfigDoc* document = configDoc();
    return document ? &document->GetConfig() : nullptr;
}

CDataTable* CConfigView::GetReportTable(int pageType)
{
    if (pageType == PAGE_ENGINE_PERFORMANCE_COMPARISON)
        return m_Pages->EngineComparison().BuildEngPerfCompReportTable();
    if (pageType == PAGE_TRANSMISSION_OUTPUT)
        return m_Pages->ConverterOutput().BuildTransOutputTable();
    CConfigDoc* document = configDoc();
    if (!document)
        return nullptr;
    if (pageType == PAGE_SUMMARY_LETTER) {
        // The summary is converted once, when it is built: one built before
        // the user changed units is built again, so a letter never mixes them.
        const CUnitSettings units = CurrentUnitSettings();
        const CDataTable* held = document->GetResults().PeekResult(ResultSlot::Summary);
        const auto* summary = dynamic_cast<const CSummaryTable*>(held);
        if (held && (!summary || !(summary->GetUnits() == units)))
            document->GetResults().ReleaseResult(ResultSlot::Summary);
        return document->GetResults().GetCachedTable(ResultSlot::Summary, [units](const CConfig& config) {
            return std::make_unique<CSummaryTable>(config, units);
        });
    }
    // The pages of the steady-state results; none for any other type.
    const auto page = std::find_if(std::begin(kResultPages), std::end(kResultPages),
                                   [pageType](const RESULT_PAGE& entry) { return entry.page == pageType; });
    if (page == std::end(kResultPages))
        return nullptr;
    CResultTable* table = document->GetResults().GetResultTable(page->result);
    if (table)
        PrepareResultTable(*table, document->GetConfig());
    return table;
}

bool CConfigView::CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                                     std::unique_ptr<CTorvaneGraph>& copy)
{
    if (pageType != PAGE_ACCELERATION)
        return MakeConfigReportGraphs(pageType, chart, copy);
    chart = std::make_unique<CAccelerationGraph>();
    copy = std::make_unique<CAccelerationGraph>();
    return true;
}

// Wide enough for the page beside a vertical scroll bar, which the summary
// usually needs; as high as a main window of a usual size holds.
QSize CConfigView::sizeHint() const
{
    constexpr int USUAL_HEIGHT = 600;
    const int pageWidth =
        static_cast<int>(std::lround(m_Lines.m_nScreenWidth * Page()->logicalDpiX() / 100.0));
    const int scrollBar = ScrollArea()->verticalScrollBar()->sizeHint().width();
    return {pageWidth + scrollBar + 2, USUAL_HEIGHT};
}
