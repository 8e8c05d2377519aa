#include "reports/charts/start_graph.h"

#include "documents/config_doc.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "performance/startability.h"
#include "performance/string_ids.h"
#include "reports/chart_model/gear_tip.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int STARTABILITY_COLOUR = 9;
constexpr int LAUNCH_COLOUR = 12;
constexpr int LEGEND_FILL = 15;
constexpr int SCREEN_PANEL = 15;
constexpr int PRINT_PANEL = 7;
// The legend's text size: that of the axes' labels (the chart's own text at
// 100 %).
constexpr int LEGEND_TEXT_SIZE = 100;
// Colour entries of a chart with one value per gear.
constexpr std::size_t SINGLE_VALUE_COLOURS = 6;

// The legend row of one set: a highlighted swatch and the set's name.
CChartTable::Row legendRow(int colour, const std::string& name, int top, int bottom)
{
    CChartText swatch;
    swatch.m_Text = "   ";
    swatch.m_HighlightColor = colour;
    swatch.m_Highlight = true;
    CChartCell swatchCell;
    swatchCell.AddText(swatch);
    swatchCell.SetFillColor(LEGEND_FILL);
    swatchCell.SetRightBorder(0);
    swatchCell.SetTopBorder(top);
    swatchCell.SetLeftBorder(1);
    swatchCell.SetBottomBorder(bottom);
    CChartCell nameCell;
    nameCell.AddString(name);
    nameCell.SetFillColor(LEGEND_FILL);
    nameCell.SetRightBorder(1);
    nameCell.SetTopBorder(top);
    nameCell.SetLeftBorder(0);
    nameCell.SetBottomBorder(bottom);
    return {swatchCell, nameCell};
}

struct START_STEP {
    Direction direction = Direction::Forward;
    int step = -1; // none
};

// The gear step of a bar: the records' order, reverse first when the
// transmission has one.
START_STEP stepOfPoint(const CConfig& config, int point)
{
    const bool reverse = StepCount(config, Direction::Reverse) > 0;
    if (point < 0)
        return {};
    if (reverse && point == 0)
        return {Direction::Reverse, 0};
    const std::vector<int> steps = ChooseStartabilitySteps(config);
    const auto k = static_cast<std::size_t>(point - (reverse ? 1 : 0));
    if (k >= steps.size())
        return {};
    return {Direction::Forward, steps[k]};
}

} // namespace

std::string StartHotSpotText(const CConfig& config, int point, double value, double launchValue)
{
    const START_STEP gear = stepOfPoint(config, point);
    if (gear.step < 0)
        return {};
    const bool isForward = gear.direction == Direction::Forward;
    const auto index = static_cast<std::uint8_t>(gear.step);
    const CTransmission& transmission = config.GetTransmission();
    const GEAR_TIP_REMARKS remarks = GearTipRemarks(config, gear.direction, gear.step);
    const unsigned number = transmission.GetTransGearIndex(gear.direction, index) + 1u;
    std::string text =
        FormatText(IDS_GEAR_TIP_DIRECTION,
                   LoadStringOrThrow(isForward ? IDS_FORWARD_WORD : IDS_REVERSE_WORD).c_str(), number);
    text += FormatText(IDS_GEAR_TIP_REMARK, remarks.gear.c_str());
    const std::string label =
        LoadStringOrThrow(transmission.IsAutomatic() ? IDS_STALL_GRADEABILITY : IDS_STARTABILITY_INDEX);
    text += FormatText(IDS_START_TIP_VALUE, label.c_str(), value);
    if (transmission.IsAutomatedFamily())
        text += FormatText(IDS_START_TIP_LAUNCH, launchValue);
    text += FormatText(IDS_START_TIP_REDUCTION,
                       GetTotalReduction(transmission, config.GetAxles(), gear.direction, index));
    text += remarks.closing;
    return text;
}

CStartGraph::CStartGraph()
{
    m_GuideHeading.m_TextColor = 0;
    m_GuideHeading.m_HighlightColor = 15;
}

void CStartGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    EnableHotSpots(parent);
    GraphType = GRAPH_BAR;
    GridStyle = 1;
    LeftTitleStyle = 1;
    m_Guide.RemoveAllRows();
    BuildStartabilityGuide(m_Guide);
    m_GuideHeading.m_Text = LoadStringOrThrow(IDS_START_GUIDE_HEADING);
}

void CStartGraph::BuildLegend(const CTransmission& transmission)
{
    m_bTwoValues = transmission.IsAutomatedFamily();
    NumSets = static_cast<short>(m_bTwoValues ? 2 : 1);
    ColorData.Clear();
    if (m_bTwoValues) {
        ColorData.Set(0, STARTABILITY_COLOUR);
        ColorData.Set(1, LAUNCH_COLOUR);
    } else {
        for (std::size_t i = 0; i < SINGLE_VALUE_COLOURS; ++i)
            ColorData.Set(i, STARTABILITY_COLOUR);
    }
    m_Legend.RemoveAllRows();
    m_Legend.AddRow(legendRow(ColorData[0], LoadStringOrThrow(IDS_START_LEGEND), 1, m_bTwoValues ? 0 : 1));
    if (m_bTwoValues)
        m_Legend.AddRow(legendRow(ColorData[1], LoadStringOrThrow(IDS_POWER_LAUNCH), 0, 1));
    m_bLegendBuilt = true;
}

void CStartGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    if (!source)
        return;
    const CConfig& config = source.Config();
    BuildLegend(config.GetTransmission());
    const std::vector<STARTABILITY_GEAR> records = CalculateStartability(config);
    // The bars keep to the left two thirds; the guide's panel takes the rest.
    m_nRecords = static_cast<int>(records.size());
    NumPoints = static_cast<short>(records.size() * 3 / 2);
    GraphData.Clear();
    LabelText.Clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const STARTABILITY_GEAR& record = records[i];
        LabelText.Set(i, record.label);
        GraphData.Set(0, i, record.values.empty() ? 0.0 : record.values[0]);
        if (m_bTwoValues)
            GraphData.Set(1, i, record.values.size() > 1 ? record.values[1] : 0.0);
    }
    for (std::size_t i = records.size(); i < static_cast<std::size_t>(NumPoints); ++i)
        LabelText.Set(i, "");
    LeftTitle = LoadStringOrThrow(config.IsAutomatic() ? IDS_STALL_GRADEABILITY : IDS_STARTABILITY_INDEX);
}

int CStartGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    if (auto* start = dynamic_cast<CStartGraph*>(&target)) {
        start->m_Guide = m_Guide;
        start->m_Legend = m_Legend;
        start->m_GuideHeading = m_GuideHeading;
        start->m_bLegendBuilt = m_bLegendBuilt;
        start->m_bTwoValues = m_bTwoValues;
        start->m_bPrintCopy = true;
        start->m_nRecords = m_nRecords;
        // The swatches take the sets' colours as printed (black in a
        // monochrome print), not those of the screen.
        for (std::size_t row = 0; row < start->m_Legend.m_Rows.size(); ++row) {
            CChartCell& swatch = start->m_Legend.m_Rows[row].front();
            if (!swatch.m_Texts.empty())
                swatch.m_Texts.front().m_HighlightColor = ColorData[row];
        }
    }
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

int CStartGraph::OnHotSpot(CTorvaneDoc* document, long hit)
{
    auto* configDoc = qobject_cast<CConfigDoc*>(document);
    if (!configDoc)
        return 0;
    const auto point = static_cast<std::size_t>(hit & 0xFFFF);
    const std::string text = StartHotSpotText(configDoc->GetConfig(), static_cast<int>(point),
                                              GraphData.Get(0, point), GraphData.Get(1, point));
    if (!text.empty())
        ShowMessage(text, MB_OK | MB_ICONINFORMATION);
    return 0;
}

namespace {

// The panel of a chart a x b over its right third, and the guide's frame in
// it: a tenth of the panel's width in from its sides, nine tenths of the
// chart's height, centred.
struct GUIDE_PLACE {
    int panelLeft;
    double inset, left, top, width, height;
};

GUIDE_PLACE guidePlace(double a, double b)
{
    const int c = static_cast<int>(a / 1.5);
    const double f = (a - c) * 0.1;
    const double g = b * 0.9;
    return {c, f, c + f, b - (b - g) / 2.0, a - c - 2.0 * f, g};
}

} // namespace

bool CStartGraph::GuideFits(CChartKit& kit, double a, double b) const
{
    if (m_Guide.m_Rows.empty())
        return false;
    const GUIDE_PLACE place = guidePlace(a, b);
    CChartTable guide = m_Guide;
    guide.SetPosition(place.left, place.top);
    guide.SetSize(place.width, place.height);
    guide.LayoutEqual();
    const int size = guide.GetCommonFontSize(kit);
    if (size < READABLE_TEXT_SCALE)
        return false;
    guide.SetAllFontSizes(size);
    double lines = 0.0;
    for (const CChartTable::Row& row : guide.m_Rows)
        lines += guide.GetRowTextHeight(kit, row);
    if (lines > place.height)
        return false;
    if (m_GuideHeading.m_Text.empty())
        return true;
    // The heading in the margin above the guide, as large as the guide's
    // text or as the margin allows, but readable.
    return kit.SetTextScale(READABLE_TEXT_SCALE) &&
           kit.GetTextHeight(m_GuideHeading.m_Text, CHART_TEXT_CENTRED) <= b - place.top &&
           kit.GetTextWidth(m_GuideHeading.m_Text, CHART_TEXT_CENTRED) <= place.width;
}

void CStartGraph::DrawTables(CChartKit& kit, double a, double b)
{
    const GUIDE_PLACE place = guidePlace(a, b);
    const bool guide = showsGuide(kit, a, b);
    if (guide) {
        const int c = place.panelLeft;
        kit.DrawBox(c, 0, static_cast<int>(a / 3.0), static_cast<int>(b), 0,
                    m_bPrintCopy ? PRINT_PANEL : SCREEN_PANEL);
        m_Guide.SetPosition(place.left, place.top);
        m_Guide.SetSize(place.width, place.height);
        m_Guide.Draw(kit);
        const int scale = m_Guide.m_Rows.front().front().GetFontSize();
        // A size the kit refuses would leave the heading at another, which
        // the margin was not measured for: then it is left out.
        if (!m_GuideHeading.m_Text.empty() && kit.SetTextScale(scale)) {
            const double h = kit.GetTextHeight(m_GuideHeading.m_Text, CHART_TEXT_CENTRED);
            const double room = b - place.top;
            const bool sized = h <= 0.0 || h <= room ||
                               kit.SetTextScale(std::max(m_bPrintCopy ? 1 : READABLE_TEXT_SCALE,
                                                         static_cast<int>(scale * room / h)));
            const double top = b - std::max(0.0, (room - std::min(h, room)) / 2.0);
            if (sized)
                kit.DrawText(static_cast<int>(std::lround(place.left + place.width / 2.0)),
                             static_cast<int>(std::lround(top)), m_GuideHeading.m_Text, CHART_TEXT_CENTRED,
                             m_GuideHeading.m_TextColor);
        }
    }
    if (placeLegend(kit, a, b, guide))
        m_Legend.DrawCells(kit);
}

bool CStartGraph::placeLegend(CChartKit& kit, double a, double b, bool guide)
{
    if (!m_bLegendBuilt || m_Legend.m_Rows.empty())
        return false;
    // As large as the axes' labels, at the top right of the bars: sized
    // first, then laid out again where its width puts it. Without the panel
    // the bars reach the chart's right edge.
    const GUIDE_PLACE place = guidePlace(a, b);
    const double barsRight = guide ? place.panelLeft : a;
    if (!m_Legend.SizeToText(kit, LEGEND_TEXT_SIZE))
        return false;
    m_Legend.SetPosition(barsRight - place.inset - m_Legend.width, b - place.inset);
    return m_Legend.SizeToText(kit, LEGEND_TEXT_SIZE);
}

std::optional<CHART_OVERLAY_BOX> CStartGraph::BoxOverBars(CGraphKit& kit)
{
    const double a = kit.GetChartWidth();
    const double b = kit.GetChartHeight();
    if (!placeLegend(kit, a, b, showsGuide(kit, a, b)))
        return std::nullopt;
    return CHART_OVERLAY_BOX{m_Legend.x, m_Legend.x + m_Legend.width, m_Legend.y - m_Legend.height};
}

bool CStartGraph::showsGuide(CChartKit& kit, double a, double b) const
{
    // A printed page keeps its guide, sized to the page's panel: the page is
    // read on paper, where its size is the page's to choose.
    if (m_bPrintCopy)
        return !m_Guide.m_Rows.empty();
    return GuideFits(kit, a, b);
}

bool CStartGraph::FitToSize(CGraphKit& kit)
{
    const bool guide = showsGuide(kit, kit.GetChartWidth(), kit.GetChartHeight());
    const auto points = static_cast<short>(guide ? m_nRecords * 3 / 2 : m_nRecords);
    if (points == NumPoints)
        return false;
    for (std::size_t i = static_cast<std::size_t>(m_nRecords); i < static_cast<std::size_t>(points); ++i)
        LabelText.Set(i, "");
    NumPoints = points;
    return true;
}

void CStartGraph::OnGraphPaint(CGraphKit& kit)
{
    DrawTables(kit, kit.GetChartWidth(), kit.GetChartHeight());
}
