/*
 * Finds the highest speed that can be held on a level road and words the notes on speeds out of
 * reach. FindMaximumSpeed walks the forward steps downwards and lets FindZeroGradeEngineSpeed
 * bisect the r/min in each, where -1.0 means that the next lower step has to be tried.
 */
#include "performance/top_speed_search.h"

#include "foundation/engine_constants.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/string_ids.h"
#include "performance/result_frame.h"
#include "performance/string_ids.h"

#include <cstdint>

namespace {

constexpr int kZeroGradeBisections = 10;

} // namespace

double FindZeroGradeEngineSpeed(const CConfig& config, int gear, bool cruise)
{
    if (gear < 0 || gear >= StepCount(config, Direction::Forward))
        return -1.0;
    const auto step = static_cast<std::uint8_t>(gear);
    const CEngine& engine = config.GetEngine();
    double low = engine.GetRating().PeakTorqueRPM;
    double high = engine.GetGovernedRpm() + static_cast<double>(engine.GetDroop());
    if (CGradeability(config.GetPhysics())
            .GetGradeability(config.GetPhysics().GetSpeedAtEngineRpm(low, Direction::Forward, step), low,
                             Direction::Forward, step, cruise) < 0.0)
        return -1.0;
    // Each pass halves the interval: 900 r/min between the bounds shrink to about 0.88, and the
    // middle of that is returned. The search relies on gradeability falling as the r/min rises.
    // Where it is still positive up to the upper bound, low climbs towards that bound and the
    // result lies just under it.
    for (int i = 0; i < kZeroGradeBisections; ++i) {
        const double mid = (low + high) / 2.0;
        if (CGradeability(config.GetPhysics())
                .GetGradeability(config.GetPhysics().GetSpeedAtEngineRpm(mid, Direction::Forward, step), mid,
                                 Direction::Forward, step, cruise) > 0.0)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2.0;
}

bool EngineRunsAt(const CEngine& engine, double rpm)
{
    // Both limits count as running: with 2100 governed and a droop of 150, 2250 passes and 2251
    // does not.
    return !(rpm < CLUTCH_ENGAGE_RPM ||
             rpm > engine.GetGovernedRpm() + static_cast<double>(engine.GetDroop()));
}

MaximumSpeed FindMaximumSpeed(const CConfig& config, bool cruise)
{
    MaximumSpeed maximum;
    // The first step from the top with a result ends the search; lower steps are not compared.
    // When none has one, rpm stays -1.0 and speed 0.0.
    for (int step = StepCount(config, Direction::Forward) - 1; step >= 0 && maximum.rpm < 0.0; --step) {
        maximum.rpm = FindZeroGradeEngineSpeed(config, step, cruise);
        maximum.step = step;
    }
    if (maximum.Found())
        maximum.speed = config.GetPhysics().GetSpeedAtEngineRpm(maximum.rpm, Direction::Forward,
                                                                static_cast<std::uint8_t>(maximum.step));
    return maximum;
}

std::string UnattainableSpeedNote(UnattainableSpeed which, const CUnitSettings& units, double speed,
                                  double rpm)
{
    FormatId id = IDS_LIMIT_NOT_ATTAINABLE;
    if (which == UnattainableSpeed::Cruise)
        id = IDS_CRUISE_NOT_ATTAINABLE;
    else if (which == UnattainableSpeed::Maximum)
        id = IDS_MAXIMUM_NOT_ATTAINABLE;
    return FormatText(id, units.SpeedToDisplay(speed), units.GetSpeedLabel().c_str(), rpm,
                      TextOrEmpty(IDS_RPM_LABEL).c_str());
}
