/*
 * Draws the power or torque curves of up to four compared engines as lines over engine speed.
 * FillData copies the curves from the comparison's store into one row of points per engine,
 * converted to display units and padded to a common length, since the chart has a single point
 * count for its lines. The legend instead reads its texts from the document at each paint, through
 * a guarded pointer that CopyTo hands on, so there is nothing to name until a fill or a copy has
 * set it.
 */
#include "reports/charts/eng_perf_comp_graph.h"

#include "documents/config_comp_doc.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"
#include "reports/chart_model/graph_kit.h"
#include "reports/charts/line_legend.h"
#include "reports/string_ids.h"
#include "reports/tables/engine_power_table.h"
#include "uikit/wait_cursor.h"

#include <algorithm>

namespace {

// Both kinds of curve take their speed from column 0; power and torque each have a rated and a
// torque-limited column.
constexpr int RATED_RPM_COLUMN = 0;
constexpr int RATED_POWER_COLUMN = 1;
constexpr int RATED_TORQUE_COLUMN = 2;
constexpr int LIMITED_POWER_COLUMN = 7;
constexpr int LIMITED_TORQUE_COLUMN = 8;
// Bounds the colour table, the filled sets and the legend's texts alike. Raising it needs a
// further colour per added engine, else the missing entries are 0, which is black.
constexpr int MAX_ENGINES = 4;

} // namespace

bool IsTorqueLimitedEntry(const CPerfTable& entry)
{
    // The cast gives null both for an entry without a table and for a table of another class, and
    // either counts as not limited.
    const auto* table = dynamic_cast<const CEnginePowerTable*>(entry.m_Table.get());
    return table && table->GetTorqueLimited() != 0;
}

std::vector<int> EngineLineColours(int count)
{
    static constexpr int COLOURS[MAX_ENGINES] = {9, 12, 10, 4};
    std::vector<int> colours;
    // A count of 6 gives four colours and a count of 0 gives none.
    for (int k = 0; k < std::min(count, MAX_ENGINES); ++k)
        colours.push_back(COLOURS[k]);
    return colours;
}

void CEngPerfCompGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    GraphType = GRAPH_LINE;
    GridStyle = 3;
    XAxisStyle = 1;
}

void CEngPerfCompGraph::FillData(CTorvaneDoc* document)
{
    CWaitCursor wait;
    auto* comparison = qobject_cast<CConfigCompDoc*>(document);
    if (!comparison || !comparison->m_PerfStore) {
        ShowMessageBox(IDS_NO_COMPARISON_TABLE);
        return;
    }
    m_pDocument = comparison;
    const CPerfStore& store = *comparison->m_PerfStore;
    const auto& entries = store.m_Entries;

    // The lines follow the store as it is now.
    const int sets = static_cast<int>(std::min<std::size_t>(entries.size(), MAX_ENGINES));
    // Rows beyond the new number of sets are cleared too: when four engines have become two, rows
    // 2 and 3 would otherwise keep the removed engines' points.
    for (std::size_t set = 0; set < std::max<std::size_t>(GraphData.Rows(), XPosData.Rows()); ++set) {
        GraphData.ClearRow(set);
        XPosData.ClearRow(set);
    }
    NumSets = static_cast<short>(sets);
    ColorData.Clear();
    PatternData.Clear();
    const std::vector<int> colours = EngineLineColours(sets);
    for (int set = 0; set < sets; ++set) {
        ColorData.Set(static_cast<std::size_t>(set), colours[static_cast<std::size_t>(set)]);
        PatternData.Set(static_cast<std::size_t>(set), 2);
    }
    // Stays 0 until the rows are written, so the early return below leaves a chart without points.
    NumPoints = 0;

    const int curve = comparison->m_CurveChoice;
    if (curve != POWER_CURVE && curve != TORQUE_CURVE) {
        // Only a damaged file holds another kind: told once, nothing drawn.
        ShowMessageBox(IDS_INVALID_CURVE_TYPE);
        return;
    }
    const CUnitSettings units = DisplayUnitSettings();
    const bool power = curve == POWER_CURVE;
    const double factor = power ? units.GetPowerFactor() : units.GetTorqueFactor();
    LeftTitle = power ? LoadStringOrThrow(IDS_GROSS_ENGINE_POWER_TITLE) + units.GetPowerLabel()
                      : LoadStringOrThrow(IDS_TORQUE) + " " + units.GetTorqueLabel();
    LeftTitleStyle = 1;
    BottomTitle = LoadStringOrThrow(IDS_ENGINE_SPEED_RPM_TITLE);

    // The longest table sets the point count; an entry without a table counts as 0 rows.
    int points = 0;
    for (int set = 0; set < sets; ++set) {
        const CDataTable* table = entries[static_cast<std::size_t>(set)]->m_Table.get();
        points = std::max(points, table ? table->GetRowCount() : 0);
    }
    for (int set = 0; set < sets; ++set) {
        const CPerfTable& entry = *entries[static_cast<std::size_t>(set)];
        const auto row = static_cast<std::size_t>(set);
        // Zeroing the whole row first gives an engine without rows its place as a set, with its
        // points at the origin.
        for (int point = 0; point < points; ++point) {
            XPosData.Set(row, static_cast<std::size_t>(point), 0.0);
            GraphData.Set(row, static_cast<std::size_t>(point), 0.0);
        }
        const CDataTable* table = entry.m_Table.get();
        const int rows = table ? table->GetRowCount() : 0;
        if (rows == 0)
            continue;
        const bool limited = IsTorqueLimitedEntry(entry);
        const int valueColumn = power ? (limited ? LIMITED_POWER_COLUMN : RATED_POWER_COLUMN)
                                      : (limited ? LIMITED_TORQUE_COLUMN : RATED_TORQUE_COLUMN);
        // A break as the first row leaves the line starting at the origin.
        for (int r = table->GetRowHeading(0) == "BREAK" ? 1 : 0; r < rows; ++r) {
            XPosData.Set(row, static_cast<std::size_t>(r), table->GetDouble(r, RATED_RPM_COLUMN));
            GraphData.Set(row, static_cast<std::size_t>(r), table->GetDouble(r, valueColumn) * factor);
        }
        // A shorter curve ends flat at its last point.
        for (int r = rows; r < points; ++r) {
            // With 8 rows and a longest curve of 10, points 8 and 9 repeat point 7.
            XPosData.Set(row, static_cast<std::size_t>(r),
                         XPosData.Get(row, static_cast<std::size_t>(rows - 1)));
            GraphData.Set(row, static_cast<std::size_t>(r),
                          GraphData.Get(row, static_cast<std::size_t>(rows - 1)));
        }
    }
    NumPoints = static_cast<short>(points);
}

int CEngPerfCompGraph::CopyTo(CGraph& target, short drawStyle, const QRect* rect)
{
    // A target of another chart class skips this step and goes straight to the base copy.
    if (auto* engines = dynamic_cast<CEngPerfCompGraph*>(&target))
        engines->m_pDocument = m_pDocument;
    return CTorvaneGraph::CopyTo(target, drawStyle, rect);
}

std::vector<std::string> CEngPerfCompGraph::GetLegendTexts() const
{
    std::vector<std::string> texts;
    // The guarded pointer turns null when the document is destroyed, so a chart that outlives it
    // paints without legend texts.
    if (!m_pDocument || !m_pDocument->m_PerfStore)
        return texts;
    const bool torque = m_pDocument->m_CurveChoice == TORQUE_CURVE;
    for (const auto& entry : m_pDocument->m_PerfStore->m_Entries) {
        if (texts.size() == MAX_ENGINES)
            break;
        // An empty text holds the place of an entry without a table, so that a text's index still
        // matches its set and colour.
        texts.push_back(!entry || !entry->m_Table ? std::string()
                        : torque                  ? entry->m_Comment
                                                  : entry->m_Description);
    }
    return texts;
}

void CEngPerfCompGraph::OnGraphPaint(CGraphKit& kit)
{
    const PLOT_GEOMETRY& plot = GetPlotGeometry();
    if (!plot.HasRanges())
        return;
    const std::vector<std::string> texts = GetLegendTexts();
    std::vector<LINE_LEGEND_ENTRY> entries;
    // The texts come from the store as it is now, the sets from the last fill; stopping at the
    // smaller count keeps the index valid for both when entries were added or removed since.
    for (int set = 0; set < NumSets && set < static_cast<int>(texts.size()); ++set) {
        const auto k = static_cast<std::size_t>(set);
        entries.push_back({texts[k], ColorData[k], PatternedLines != 0 && PatternData[k] != 0});
    }
    DrawLineLegend(kit, plot, FontSize[1], entries, LegendCorner::LowerRight);
}
