/*
 * Builds the text columns that set a configuration's own axle ratio beside the other ratios its
 * axle maker lists. Compare reads the top-gear values once, turns each matching axle record into a
 * column and then does the same for the configuration's own ratio, so the columns differ only
 * through the axle ratio. The Format functions take the total ratio, transmission times axle, and
 * hand back finished text.
 */
#include "performance/axle_comparison.h"

#include "datafiles/axle_data_file.h"
#include "foundation/format.h"
#include "foundation/unit_settings.h"
#include "model/config.h"
#include "model/physics.h"
#include "performance/calculator_text.h"

namespace {

struct TOP_GEAR {
    double cruiseSpeed = 0.0; // mile/h
    double speedLimit = 0.0;  // mile/h
    double revs = 0.0;        // per mile
    double upshiftRpm = 0.0;
    double ratio = 0.0; // the step's gear ratio times its auxiliary ratio
};

TOP_GEAR topGearOf(const CConfig& config)
{
    TOP_GEAR top;
    top.cruiseSpeed = config.GetEngine().GetCruiseSpeed(1.0);
    top.speedLimit = config.GetEngine().GetSpeedLimit(1.0);
    top.revs = config.GetTires().GetRevsPerDistance(1.0);
    const CTransmission& transmission = config.GetTransmission();
    const std::uint8_t steps = transmission.GetStepCount(Direction::Forward);
    // Steps count from 0, so with 10 forward steps the top one is 9. With no steps the cast would
    // yield step 255; the guard leaves upshift r/min and ratio at 0 instead.
    if (steps > 0) {
        const auto last = static_cast<std::uint8_t>(steps - 1);
        top.upshiftRpm = transmission.GetUpshiftRpm(Direction::Forward, last);
        top.ratio = transmission.GetGearRatio(Direction::Forward, last);
    }
    return top;
}

AXLE_RATIO_COLUMN columnOf(const CConfig& config, const TOP_GEAR& top, double axleRatio,
                           const CUnitSettings& units)
{
    // A top step of 0.73 on a 3.70 axle gives a total of 2.701.
    const double total = top.ratio * axleRatio;
    return {FormatDouble(axleRatio, "%.02f"),
            CAxleComparison::FormatCruiseRpm(config, top.cruiseSpeed, total, top.revs),
            CAxleComparison::FormatSpeedLimitRpm(config, top.speedLimit, total, top.revs),
            CAxleComparison::FormatGearedSpeed(config, top.upshiftRpm, total, top.revs, units)};
}

} // namespace

std::string CAxleComparison::FormatCruiseRpm(const CConfig& config, double speed, double ratio, double revs)
{
    if (config.GetEngine().GetCruiseControl() != 1)
        return NO_RESULT_TEXT;
    return FormatDouble(SpeedToRpm(speed, ratio, revs), "%.0f");
}

std::string CAxleComparison::FormatSpeedLimitRpm(const CConfig&, double speed, double ratio, double revs)
{
    return FormatDouble(SpeedToRpm(speed, ratio, revs), "%.0f");
}

std::string CAxleComparison::FormatGearedSpeed(const CConfig&, double rpm, double ratio, double revs,
                                               const CUnitSettings& units)
{
    // Mile/h becomes km/h by the same factor as miles become km, so the distance factor serves for
    // speed.
    return FormatDouble(RpmToSpeed(rpm, ratio, revs) * units.GetDistanceFactor(), "%.1f");
}

AXLE_COMPARISON CAxleComparison::Compare(const CConfig& config, const CAxleDataFile& axles,
                                         const CUnitSettings& units)
{
    const TOP_GEAR top = topGearOf(config);
    const CAxles& own = config.GetAxles();
    const double ownRatio = own.GetRatio(0);

    AXLE_COMPARISON comparison;
    for (int index = 0; index < axles.GetCount(); ++index) {
        CAxleData record;
        // A non-zero result skips this record only; the rest of the table is still compared.
        if (axles.GetRecord(record, index) != 0)
            continue;
        // Ratios are compared exactly, and two matching records with the same ratio give two
        // columns.
        if (record.m_Manufacturer != own.GetManufacturer() || record.m_NDriveAxles != own.GetDriveType() ||
            record.m_Ratio == ownRatio)
            continue;
        comparison.m_Alternatives.push_back(columnOf(config, top, record.m_Ratio, units));
    }
    comparison.m_Current = columnOf(config, top, ownRatio, units);
    comparison.m_Manufacturer = own.GetManufacturer();
    return comparison;
}
