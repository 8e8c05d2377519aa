/*
 * Carries an engine's speed limit, torque limit and rating choice between the model's units and
 * the user's display units. Set fills the members from an engine, EnterSpeedLimit replaces the
 * held speed limit with typed text that passes the range check, and Get writes the result back.
 * The factors are read from units at each call, so units must stay the same between Set and Get,
 * or the held limit would be converted with the wrong factor.
 */
#include "dialogs/values/engine_values.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/field_checks.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/engine.h"
#include "model/engine_select.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double SPEED_LIMIT_LOW = 30.0;   // mile/h
constexpr double SPEED_LIMIT_HIGH = 250.0; // mile/h

// The ends as the user reads them in the prompt (48.28032, 402.336): the
// product's last binary digit must not refuse what the prompt offers.
double shownEnd(double value)
{
    return std::round(value * 1e9) / 1e9;
}

} // namespace

CEngineValues::CEngineValues(const CUnitSettings& units) : units(units) {}

void CEngineValues::Set(const CEngine& engine)
{
    speedLimit = engine.GetSpeedLimit(units.GetDistanceFactor());
    const CEngineRating& rated = engine.GetRating();
    heldName = FormatC("%s %d %.0f@%d", rated.Model.c_str(), static_cast<int>(rated.ModelYear),
                       rated.RatedHP * units.GetPowerFactor(), static_cast<int>(rated.RatedRPM));
    if (!engine.GetTorqueLimited()) {
        torqueLimit = 0;
        exemptGears = 0;
        return;
    }
    // Rounded up, so that the document's way back (divide, drop the
    // fraction) gives the same lb-ft.
    const double factor = units.GetTorqueFactor();
    // With a factor of 1.3558, 1000 lb-ft gives 1355.8 and is held as 1356, which divides back to
    // 1000.1 and truncates to 1000; 1355 would give 999. The 1e-9 keeps a product just above a
    // whole number from rounding up to the next.
    double shown = std::ceil(engine.GetTorqueLimit() * factor - 1e-9);
    // Adds one if the way back still falls short; the factor test keeps a zero factor out of the
    // division.
    if (factor > 0.0 && std::trunc(shown / factor) < engine.GetTorqueLimit())
        shown += 1.0;
    // Capped because converting a larger double to 16 bits is undefined.
    torqueLimit = static_cast<std::uint16_t>(std::fmin(shown, 65535.0));
    exemptGears = engine.GetExemptGears();
}

void CEngineValues::Get(CEngine& engine, const ENGINE_RATING_ENTRY* selection) const
{
    engine.SetSpeedLimit(speedLimit, units.GetDistanceFactor());
    if (!selection)
        return;
    // Changed on a copy and set back, so the cruise rating's other fields are kept.
    CEngineRating cruise = engine.GetCruiseRating();
    cruise.InUse = selection->cruise ? 1 : 0;
    engine.SetCruiseRating(cruise);
    engine.SetDroop(0);
    CEngineRating rated = engine.GetRating();
    rated.Model = selection->model;
    rated.EngineId = selection->ratingId;
    // A type outside 0..8 is stored as 0.
    rated.RatingType = static_cast<std::uint16_t>(
        selection->ratingType < 0 || selection->ratingType > 8 ? 0 : selection->ratingType);
    engine.SetRating(rated);
}

double CEngineValues::SpeedLimitLow() const
{
    return shownEnd(SPEED_LIMIT_LOW * units.GetDistanceFactor());
}

double CEngineValues::SpeedLimitHigh() const
{
    return shownEnd(SPEED_LIMIT_HIGH * units.GetDistanceFactor());
}

int CEngineValues::SpeedLimitLength() const
{
    char text[64];
    // snprintf returns the length without the terminator: 250.000000 gives 10.
    return std::snprintf(text, sizeof text, "%f", SPEED_LIMIT_HIGH * units.GetDistanceFactor());
}

std::string CEngineValues::EnterSpeedLimit(const std::string& text)
{
    return CheckNumberField(text, SpeedLimitLow(), SpeedLimitHigh(), speedLimit);
}

std::string CEngineValues::CheckRating(std::uint16_t ratingId)
{
    return ratingId == NO_ENGINE_RATING ? LoadStringOrThrow(IDS_SELECT_ENGINE_RATING) : std::string();
}
