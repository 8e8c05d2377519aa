#pragma once
// How a configuration would run in top gear on every other drive-axle ratio
// that its axle maker offers for the same drive-axle arrangement: per ratio
// the engine r/min at the cruise speed and at the speed limit, and the
// geared speed, the vehicle speed at the top step's upshift r/min.
#include <string>
#include <vector>

class CAxleDataFile;
class CConfig;
class CUnitSettings;

// One column of the comparison, as shown.
struct AXLE_RATIO_COLUMN {
    std::string m_Ratio;
    std::string m_CruiseRpm;
    std::string m_SpeedLimitRpm;
    std::string m_GearedSpeed;

    bool operator==(const AXLE_RATIO_COLUMN&) const = default;
};

struct AXLE_COMPARISON {
    AXLE_RATIO_COLUMN m_Current;
    std::string m_Manufacturer;
    std::vector<AXLE_RATIO_COLUMN> m_Alternatives; // in the table's order
};

class CAxleComparison {
public:
    // Each from a speed in mile/h or an r/min, the total ratio (transmission
    // times axle) and the tires' revolutions per mile. The cruise r/min is
    // "***" when the engine has no cruise control; the geared speed is in the
    // user's speed unit.
    static std::string FormatCruiseRpm(const CConfig& config, double speed, double ratio, double revs);
    static std::string FormatSpeedLimitRpm(const CConfig& config, double speed, double ratio, double revs);
    static std::string FormatGearedSpeed(const CConfig& config, double rpm, double ratio, double revs,
                                         const CUnitSettings& units);

    // The current column and every alternative of axles: a record of the
    // configuration's axle maker (spelt exactly alike) and drive type whose
    // ratio is not the configuration's own.
    static AXLE_COMPARISON Compare(const CConfig& config, const CAxleDataFile& axles,
                                   const CUnitSettings& units);
};
