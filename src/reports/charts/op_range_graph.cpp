/*
 * Shows each gear's speed range as a stacked bar whose lower segment blends into the background.
 * FillData converts the table's speeds to the display unit, stores them as a base and a
 * difference, and fits the speed axis to the highest shift speed. OnHotSpot adds the two segments
 * up again for its message, so the text agrees with the bars and needs no second look at the
 * table. Whoever changes how the segments are stored must change both methods.
 */
#include "reports/charts/op_range_graph.h"

#include "documents/config_doc.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "performance/op_range_table.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"
#include "reports/chart_model/gear_tip.h"
#include "reports/charts/chart_sources.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int LOW_SPEED_COLUMN = 5;
constexpr int SHIFT_SPEED_COLUMN = 8;

} // namespace

// Picks the step by the highest speed, then rounds the top up to a whole step. A highest speed of
// 65 takes step 20, which gives a top of 80 and 8 ticks, one every 10. The limits belong to the
// smaller step: 120 still takes step 20 and ends at 120, while 121 takes step 50 and ends at 150
// with 6 ticks.
SPEED_AXIS OpRangeSpeedAxis(double highestSpeed)
{
    const double step = highestSpeed > 120.0 ? 50.0 : highestSpeed > 60.0 ? 20.0 : 10.0;
    SPEED_AXIS axis;
    axis.max = std::ceil(highestSpeed / step) * step;
    axis.ticks = static_cast<int>(axis.max * 2.0 / step);
    return axis;
}

std::string OpRangeHotSpotText(const CConfig& config, int point, double lowSpeed, double shiftSpeed,
                               const std::string& speedLabel)
{
    // A point outside the forward steps gives an empty text, which OnHotSpot takes as nothing to
    // show. The check also has to come before the narrowing to an 8-bit index below.
    if (point < 0 || point >= StepCount(config, Direction::Forward))
        return {};
    const GEAR_TIP_REMARKS remarks = GearTipRemarks(config, Direction::Forward, point);
    const auto index = static_cast<std::uint8_t>(point);
    // Gear indexes count from 0, the gears in the text from 1.
    const unsigned gear = config.GetTransmission().GetTransGearIndex(Direction::Forward, index) + 1u;
    const std::string lowLabel =
        LoadStringOrThrow(config.IsAutomatic() ? IDS_RANGE_TIP_MINIMUM_RPM : IDS_PEAK_TORQUE_RPM);
    std::string text = FormatText(IDS_RANGE_TIP_GEAR, gear);
    text += FormatText(IDS_GEAR_TIP_REMARK, remarks.gear.c_str());
    text += FormatText(IDS_RANGE_TIP_SHIFT_SPEED, shiftSpeed, speedLabel.c_str());
    text += FormatText(IDS_RANGE_TIP_LOW_SPEED, lowLabel.c_str(), lowSpeed, speedLabel.c_str());
    text += FormatText(IDS_RANGE_TIP_REDUCTION, GetTotalReduction(config.GetTransmission(), config.GetAxles(),
                                                                  Direction::Forward, index));
    text += remarks.closing;
    return text;
}

void COpRangeGraph::CreateGraph(QWidget* parent, const QRect& rect)
{
    Create(parent, rect);
    EnableHotSpots(parent);
    GraphType = GRAPH_BAR;
    GraphStyle = BAR_STYLE_STACKED;
    GridStyle = 1;
    LeftTitleStyle = 1;
    NumSets = 2;
}

void COpRangeGraph::FillData(CTorvaneDoc* document)
{
    const CConfigChartSource source(document);
    auto* table = source.PreparedTable<COpRangeTable>(RESULT_OPERATING_RANGE);
    if (!table)
        return;
    const CConfig& config = source.Config();
    const CUnitSettings units = DisplayUnitSettings();
    m_SpeedLabel = units.GetSpeedLabel();
    LeftTitle = LoadStringOrThrow(IDS_VEHICLE_SPEED_TITLE) + m_SpeedLabel;
    // Converting 1.0 once yields a factor for every row, which holds because speed units differ by
    // a scale alone, without an offset.
    const double factor = units.SpeedToDisplay(1.0);

    // The smaller of the two counts, so that neither the configuration's steps nor the table's
    // rows are overrun.
    const int gears = std::min(StepCount(config, Direction::Forward), table->GetRowCount());
    NumPoints = static_cast<short>(gears);
    // The lower segment in the background colour: the bars float.
    ColorData.Set(0, Background[0]);
    ColorData.Set(1, 9);
    double highest = 0.0;
    for (int i = 0; i < gears; ++i) {
        const auto p = static_cast<std::size_t>(i);
        const double low = factor * table->GetDouble(i, LOW_SPEED_COLUMN);
        const double high = factor * table->GetDouble(i, SHIFT_SPEED_COLUMN);
        if (i == 0) {
            GraphData.Set(0, 0, 0.0);
            m_FirstGearLowSpeed = low;
        } else {
            GraphData.Set(0, p, low);
        }
        highest = std::max(highest, high);
        // The segments are stacked, so the upper one holds only the difference. A second gear from
        // 7 to 15 is stored as 7 and 8; a first gear from 4 to 9 is stored as 0 and 9, its 4 kept
        // in m_FirstGearLowSpeed.
        GraphData.Set(1, p, high - GraphData.Get(0, p));
        LabelText.Set(p, table->GetRowHeading(i));
    }

    // The axle is tested first, so a configuration with both several axle speeds and auxiliary
    // ratios gets the axle title.
    if (config.GetAxles().GetSpeedCount() >= 2)
        BottomTitle = LoadStringOrThrow(IDS_GEAR_AXLE_SPEED_TITLE);
    else if (config.GetTransmission().GetAuxRatioCount() > 0)
        BottomTitle = LoadStringOrThrow(IDS_GEAR_AUX_RATIO_TITLE);
    else
        BottomTitle = LoadStringOrThrow(IDS_GEAR_HEADING);

    for (std::size_t axis = 0; axis < 2; ++axis)
        YAxisStyle.Set(axis, AXIS_STYLE_FIXED);
    const SPEED_AXIS scale = OpRangeSpeedAxis(highest);
    YAxisMax.Set(0, scale.max);
    YAxisMin.Set(0, 0.0);
    YAxisTicks.Set(0, scale.ticks);
}

int COpRangeGraph::OnHotSpot(CTorvaneDoc* document, long hit)
{
    auto* configDoc = qobject_cast<CConfigDoc*>(document);
    if (!configDoc)
        return 0;
    // The low 16 bits of the hit are the point. The rest is dropped, which is why both segments of
    // a bar lead to the same gear.
    const int point = static_cast<int>(hit & 0xFFFF);
    if (point >= NumPoints)
        return 0;
    const auto p = static_cast<std::size_t>(point);
    const double base = GraphData.Get(0, p);
    // Gear 1's bar stands on 0; its box tells where the gear really starts,
    // an automatic's as well.
    const double low = point == 0 ? m_FirstGearLowSpeed : base;
    // Base plus upper segment restores the shift speed, for gear 1 too, whose base is 0: hence
    // base here and not low.
    const std::string text =
        OpRangeHotSpotText(configDoc->GetConfig(), point, low, base + GraphData.Get(1, p), m_SpeedLabel);
    if (!text.empty())
        ShowMessage(text, MB_OK | MB_ICONINFORMATION);
    return 0;
}
