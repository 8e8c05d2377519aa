/*
 * Chooses the remark texts for one gear step by asking the transmission and axles in a fixed order
 * of precedence, and returns both texts empty when no case applies.
 */
#include "reports/chart_model/gear_tip.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "model/gear_entry.h"
#include "model/string_ids.h"
#include "reports/string_ids.h"

#include <cstdint>

GEAR_TIP_REMARKS GearTipRemarks(const CConfig& config, Direction direction, int step)
{
    const CTransmission& transmission = config.GetTransmission();
    const auto index = static_cast<std::uint8_t>(step);
    GEAR_TIP_REMARKS remarks;
    // The first case that applies wins: with auxiliary ratios, neither the axle speed nor the
    // converter or lockup state is mentioned.
    if (transmission.GetAuxRatioCount() > 0) {
        // Index 0 is shown as number 1.
        remarks.gear = FormatText(IDS_GEAR_TIP_AUX_RATIO, transmission.GetAuxIndex(direction, index) + 1u);
    } else if (config.GetAxles().GetSpeedCount() >= 2) {
        const unsigned speed =
            transmission.GetAxleIndex(direction, index) != 0 ? IDS_HIGH_AXLE_LABEL : IDS_LOW_AXLE_LABEL;
        remarks.gear = FormatText(IDS_GEAR_TIP_AXLE_SPEED, LoadStringOrThrow(speed).c_str());
    } else if (transmission.IsAutomatic()) {
        const std::uint8_t flags = transmission.GetGearFlags(direction, index);
        // A step with both flags counts as a converter step.
        if (flags & GEAR_CONVERTER) {
            remarks.gear = LoadStringOrThrow(IDS_GEAR_TIP_CONVERTER);
            remarks.closing = LoadStringOrThrow(IDS_GEAR_TIP_NO_CONVERTER_RATIO);
        } else if (flags & GEAR_LOCKUP) {
            remarks.gear = LoadStringOrThrow(IDS_GEAR_TIP_LOCKUP);
        }
    }
    return remarks;
}
