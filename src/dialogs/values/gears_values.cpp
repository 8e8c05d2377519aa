/*
 * Turns a transmission's removed-gear mask into a sorted list of rows and back. Set builds the
 * rows, their removed marks can then be changed in place, and Check and GetMask read the marks.
 * Each row carries its own gear and auxiliary index, so GetMask does not depend on the sort order.
 */
#include "dialogs/values/gears_values.h"

#include "dialogs/string_ids.h"
#include "foundation/string_table.h"
#include "model/transmission.h"

#include <algorithm>

void CGearsValues::Set(const CTransmission& transmission, const RemovedGearMask& mask)
{
    rows.clear();
    const int gears = std::min<int>(transmission.GetForwardGearCount(), MAX_FORWARD_GEARS);
    const int auxCount = std::min<int>(transmission.GetAuxRatioCount(), MAX_AUX_RATIOS);
    for (int gear = 0; gear < gears; ++gear)
        for (int aux = 0; aux < auxCount; ++aux) {
            GEAR_ROW row;
            row.gear = gear;
            row.aux = aux;
            row.ratio = transmission.GetGearDataRatio(Direction::Forward, static_cast<std::uint8_t>(gear)) *
                        transmission.GetAuxRatios()[static_cast<std::size_t>(aux)];
            // The mask has one entry per gear and one bit per auxiliary ratio: gear 2 with ratio 1
            // is bit 1 of mask[2].
            row.removed = ((mask[static_cast<std::size_t>(gear)] >> aux) & 1) != 0;
            rows.push_back(row);
        }
    // Equal combined ratios keep the order gear, then auxiliary ratio.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GEAR_ROW& a, const GEAR_ROW& b) { return a.ratio > b.ratio; });
}

RemovedGearMask CGearsValues::GetMask() const
{
    RemovedGearMask mask{};
    for (const GEAR_ROW& row : rows)
        if (row.removed)
            mask[static_cast<std::size_t>(row.gear)] |= static_cast<std::uint8_t>(1u << row.aux);
    return mask;
}

std::string CGearsValues::Check() const
{
    const auto kept =
        std::count_if(rows.begin(), rows.end(), [](const GEAR_ROW& row) { return !row.removed; });
    // With 12 rows up to 7 may be removed; with 3 rows, none. An empty list passes.
    const auto least = std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(rows.size()));
    return kept < least ? LoadStringOrThrow(IDS_LEAVE_FIVE_GEARS) : std::string();
}

std::string CGearsValues::RowText(int row) const
{
    // at() throws for a row outside the list; the indices are shown counting from 1.
    const GEAR_ROW& gear = rows.at(static_cast<std::size_t>(row));
    return FormatText(IDS_GEAR_ROW, gear.gear + 1, gear.aux + 1, gear.ratio);
}
