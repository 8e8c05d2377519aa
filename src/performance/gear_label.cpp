/*
 * Builds the label in three parts: the gear with its ratio, then how the step is entered, then for
 * automatics whether it runs on the converter or locked up. A lockup step that directly follows a
 * converter step skips all this and returns one fixed text.
 */
#include "performance/gear_label.h"

#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"

#include <cstdint>

std::string FormatGearLabel(Direction direction, int step, const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    const auto index = static_cast<std::uint8_t>(step);
    const std::uint8_t flags = transmission.GetGearFlags(direction, index);
    const bool automatic = transmission.IsAutomatic();
    // Testing step > 0 first matters: for step 0 the cast of step - 1 would wrap to 255.
    if (automatic && (flags & GEAR_LOCKUP) && step > 0 &&
        (transmission.GetGearFlags(direction, static_cast<std::uint8_t>(step - 1)) & GEAR_CONVERTER))
        return LoadStringOrThrow(IDS_LOCKUP_SHIFT_LABEL);

    const std::string nameText =
        LoadStringOrThrow(direction == Direction::Forward ? IDS_GEAR_FORWARD : IDS_GEAR_REVERSE);
    // Points into nameText, which must therefore outlive the FormatText calls below.
    const char* name = nameText.c_str();
    const int gear = transmission.GetTransGearIndex(direction, index) + 1;
    const double ratio = transmission.GetTransRatio(direction, index);
    std::string label;
    // An auxiliary gearbox takes precedence, so a vehicle that also has a two-speed axle gets no
    // axle ratio here.
    if (transmission.GetAuxRatioCount() > 0) {
        const std::uint8_t aux = transmission.GetAuxIndex(direction, index);
        label = FormatText(IDS_AUXILIARY_GEAR_LABEL, name, gear, ratio, aux + 1,
                           AuxRatio(transmission, direction, index));
    } else if (config.GetAxles().GetSpeedCount() < 2) {
        label = FormatText(IDS_PLAIN_GEAR_LABEL, name, gear, ratio);
    } else {
        const std::uint8_t axle = transmission.GetAxleIndex(direction, index);
        label = FormatText(IDS_TWO_SPEED_AXLE_GEAR_LABEL, name, gear, ratio, axle != 0 ? 'H' : 'L',
                           config.GetAxles().GetRatio(axle));
    }
    if (step == 0)
        label += LoadStringOrThrow(IDS_GEAR_START);
    else
        label += LoadStringOrThrow(automatic ? IDS_GEAR_AUTO_UPSHIFT : IDS_GEAR_MANUAL_SHIFT);
    if (automatic)
        label +=
            LoadStringOrThrow((flags & GEAR_CONVERTER) ? IDS_GEAR_CONVERTER_OPERATION : IDS_GEAR_AUTO_LOCKUP);
    return label;
}
