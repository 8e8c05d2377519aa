/*
 * Draws a run's band table as a field of 3-D bars, with engine speed bands in depth and load or
 * vehicle speed bands across. The base class does the layout, filling and click texts; the three
 * charts at the end supply the titles and choose the table. FillData passes the finished run and
 * its table to FillFrom, which copies values and writes band labels. OnHotSpot checks a click's
 * place before GetTipText turns it back into band limits.
 */
#include "reports/charts/sim_hist_graph.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "performance/result_frame.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"
#include "simulation/hist_data.h"
#include "simulation/sim_data.h"
#include "uikit/torvane_doc.h"

#include <QCoreApplication>

namespace {

// The kit's colour of every bar.
constexpr int BAR_COLOUR = 9;
constexpr double BAND_WIDTH = 10.0;

} // namespace

void CSimHistGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    EnableHotSpots(parent);
    GraphType = GRAPH_BAR_3D;
    GraphStyle = 6;
    True3DXGap = 50;
    True3DZGap = 50;
    Perspective = 12;
    Rotation = 25;
    Elevation = 35;
    CageFlip = 2;
    LabelStyle = 0;
    // No table is at hand yet, so the title is provisional; FillFrom sets it again from the table
    // it charts.
    BottomTitle = GetBandAxisTitle(nullptr);
    RightTitle = LoadStringOrThrow(IDS_ENGINE_SPEED_RPM_TITLE);
    RightTitleStyle = 2;
    LeftTitle = GetValueAxisTitle();
    LeftTitleStyle = 1;
}

void CSimHistGraph::FillData(CTorvaneDoc* document)
{
    if (const CSimData* run = FinishedRun(document))
        FillFrom(*run, GetHistData(*run));
}

void CSimHistGraph::FillFrom(const CSimData& run, const CBandTable& table)
{
    NumSets = BAND_COUNT;
    NumPoints = BAND_COUNT;
    for (std::size_t p = 0; p < BAND_COUNT; ++p) {
        // Each label is its band's upper edge: the first band, 0 to 10, is marked 10 and the next
        // 20.
        LabelText.Set(p, FormatC("%d", static_cast<int>(p + 1) * 10));
        ColorData.Set(p, BAR_COLOUR);
        // Table rows are the engine speed bands, which become sets. Columns are offset by
        // FIRST_BAND_COLUMN, so that the columns before it are not charted.
        for (std::size_t s = 0; s < BAND_COUNT; ++s)
            GraphData.Set(
                s, p,
                table.GetDouble(static_cast<int>(s), CBandTable::FIRST_BAND_COLUMN + static_cast<int>(p)));
    }
    // An open top band holds everything above its lower edge.
    if (table.IsTopBandOpen())
        LabelText.Set(BAND_COUNT - 1, LabelText[BAND_COUNT - 1] + "+");
    // The depth labels are upper limits as well, in the run's own r/min bands.
    for (int s = 0; s < BAND_COUNT; ++s)
        ZLabelText.Set(static_cast<std::size_t>(s), FormatC("%4.0f", run.m_RpmBands.GetLimit(s)));
    BottomTitle = GetBandAxisTitle(&table);
}

std::string CSimHistGraph::GetTipText(const CSimData& run, int set, int point) const
{
    const double value = GraphData.Get(static_cast<std::size_t>(set), static_cast<std::size_t>(point));
    // The run stores upper limits, so a band starts at the limit of the one before it and the
    // first starts at 0. Set 3 runs from limit 2 to limit 3. Set and point must lie below
    // BAND_COUNT, as OnHotSpot makes sure.
    const double lowerRpm = set == 0 ? 0.0 : run.m_RpmBands.GetLimit(set - 1);
    const double upperRpm = run.m_RpmBands.GetLimit(set);
    // Bands are 10 wide: point 4 covers 40 to 50.
    const double lowerBand = point * BAND_WIDTH;
    const double upperBand = (point + 1) * BAND_WIDTH;
    std::string text = GetTipKind() == HistTipKind::Fuel ? FormatText(IDS_HIST_TIP_FUEL, value)
                                                         : FormatText(IDS_HIST_TIP_TIME, value);
    text += FormatText(IDS_HIST_TIP_RPM, lowerRpm, upperRpm);
    // Time and fuel charts both run over load and end here; a speed chart goes on to name its
    // speed band with a unit.
    if (GetTipKind() != HistTipKind::Speed) {
        text += FormatText(IDS_HIST_TIP_LOAD, lowerBand, upperBand);
        return text;
    }
    const CBandTable& table = GetHistData(run);
    // The unit comes from the table, whose bands were counted in it, and not from the current
    // display setting.
    const std::string unit = table.GetUnits().GetSpeedLabel();
    if (table.IsTopBandOpen() && point == BAND_COUNT - 1)
        text += FormatText(IDS_HIST_TIP_SPEED_OPEN, lowerBand, unit.c_str());
    else
        text += FormatText(IDS_HIST_TIP_SPEED, lowerBand, upperBand, unit.c_str());
    return text;
}

int CSimHistGraph::OnHotSpot(CTorvaneDoc* document, long hit)
{
    const int point = static_cast<int>(hit & 0xFFFF);
    const int set = static_cast<int>((hit >> 16) & 0xFFFF);
    const CSimData* run = FinishedRun(document);
    // Both numbers are masked to 16 bits and cannot be negative, so testing the upper bound is
    // enough.
    if (!run || set >= BAND_COUNT || point >= BAND_COUNT)
        return 0;
    ShowMessage(GetTipText(*run, set, point), MB_OK | MB_ICONINFORMATION);
    return 0;
}

// --- The three charts ----------------------------------------------------------------------

std::string CTimeHistGraph::GetValueAxisTitle() const
{
    // The translation context is the base class's name, shared by the load and fuel titles; a
    // lookup under another context would miss their translations.
    return QCoreApplication::translate("CSimHistGraph", "Time Used, %").toStdString();
}
std::string CTimeHistGraph::GetBandAxisTitle(const CBandTable*) const
{
    return QCoreApplication::translate("CSimHistGraph", "Load, %").toStdString();
}
const CBandTable& CTimeHistGraph::GetHistData(const CSimData& run) const
{
    // A reference into the run, valid as long as the run itself.
    return run.m_TimeData;
}

std::string CFuelHistGraph::GetValueAxisTitle() const
{
    return QCoreApplication::translate("CSimHistGraph", "Fuel Used, %").toStdString();
}
std::string CFuelHistGraph::GetBandAxisTitle(const CBandTable*) const
{
    return QCoreApplication::translate("CSimHistGraph", "Load, %").toStdString();
}
const CBandTable& CFuelHistGraph::GetHistData(const CSimData& run) const
{
    return run.m_FuelData;
}

std::string CSpeedHistGraph::GetValueAxisTitle() const
{
    return LoadStringOrThrow(IDS_TIME_PERCENT_TITLE);
}

std::string CSpeedHistGraph::GetBandAxisTitle(const CBandTable* table) const
{
    // Before the first fill the display units stand in; with a table its own units count, so the
    // title agrees with the bands even if the setting has changed since.
    const CUnitSettings units = table ? table->GetUnits() : DisplayUnitSettings();
    return LoadStringOrThrow(IDS_VEHICLE_SPEED_TITLE) + units.GetSpeedLabel();
}

const CBandTable& CSpeedHistGraph::GetHistData(const CSimData& run) const
{
    return run.m_SpeedData;
}
