/*
 * Turns the add-ons held in a CAerodynamics into a key for a fixed picture table, and checks a
 * typed trailer gap against its limits. The first only reads the object; the second changes it
 * only for an accepted gap that differs from the held one.
 */
#include "dialogs/values/aero_options_rules.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "foundation/string_table.h"
#include "model/aerodynamics.h"

#include <cmath>
#include <utility>

namespace {

// Picture key -> picture id; both sets in key order.
constexpr std::pair<int, int> kTractorPictures[] = {
    {2, 320},   {18, 321},  {34, 322},  {50, 323},  {66, 324},  {82, 325},  {98, 326},  {114, 327},
    {130, 328}, {146, 329}, {162, 330}, {178, 331}, {1, 332},   {17, 333},  {33, 334},  {49, 335},
    {65, 336},  {81, 337},  {97, 338},  {113, 339}, {129, 340}, {145, 341}, {161, 342}, {177, 343},
};

} // namespace

int TractorPictureId(const CAerodynamics& aero)
{
    // A cab style of 1 with extenders and roof 1 gives 2 + 16 + 128 = 146, which is picture 329.
    int key = aero.GetCabStyle() == 1 ? 2 : 1;
    if (aero.GetCabExtenders())
        key += 16;
    if (aero.GetSideSkirts())
        key += 32;
    if (aero.GetRoof() == 2)
        key += 64;
    if (aero.GetRoof() == 1)
        key += 128;
    for (const auto& [pictureKey, id] : kTractorPictures)
        if (pictureKey == key)
            return id;
    return 0;
}

std::string EnterTrailerGap(const std::string& text, double factor, double minGap, double maxGap,
                            CAerodynamics& aero)
{
    // A factor of 0 is treated as 1, which avoids a division by zero.
    const double gap = ParseLeadingNumber(text) / (factor == 0.0 ? 1.0 : factor);
    // The shown gap read back through the unit factor may differ in its last bit.
    if (std::abs(gap - aero.GetGap()) < 1e-9)
        return {};
    if (gap >= minGap && gap <= maxGap) {
        aero.SetGap(gap);
        return {};
    }
    return FormatText(IDS_TRAILER_GAP_RANGE, minGap, maxGap);
}
