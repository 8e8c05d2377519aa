#pragma once
// An automatic's torque converter: its table of 20 points in ascending speed
// ratio (the 18 points of a TorqueConverter record with the points of 0.70 and
// 0.80 efficiency put in among them) and its match to the engine, the engine
// and turbine r/min of every point. The transmission owns one and answers the
// configuration's questions through it.
//
// K-factors are r/min over the square root of the torque in lb-ft, at the
// pump (engine side) and at the turbine. A value type.
#include <array>

class CTorqueConverterData;
class CTransmissionContext;

constexpr int CONVERTER_TABLE_POINTS = 20;

class CTorqueConverter {
public:
    using PointArray = std::array<double, CONVERTER_TABLE_POINTS>;

    // The table from a record: a torque ratio above 20 is an efficiency in
    // percent and becomes a ratio; each extra point, with K-factors
    // interpolated over the record's points, goes in after the points of a
    // speed ratio not above its own. The match is not touched.
    void Load(const CTorqueConverterData& record);
    // Every point, the match and both extra speed ratios to 0.
    void Clear();

    // The engine r/min at which the engine's K-factor meets each pump
    // K-factor, and the turbine r/min there through the input ratio (engine
    // r/min per input-shaft r/min). False when a pump K-factor lies below the
    // engine's K-factor curve: the points from there on keep their values.
    [[nodiscard]] bool Match(const CTransmissionContext& context, double inRatio);
    // The engine r/min of the first point: where an automatic's first gear begins.
    double GetStallRpm() const { return m_EngineRpm[0]; }
    // Whether the calculations can run on the table and its match: every
    // point and both extra speed ratios within what a road vehicle's
    // converter has (road_vehicle_limits.h), and every matched r/min an
    // engine speed. A table read from a document is checked before the match
    // and again after it, since values far out of range overflow there.
    bool IsRunnable() const;

    // Look-ups over the 20 points: below the first x the first y, linear
    // within; the first four clamp beyond the last x, the others extrapolate
    // along the last segment.
    double GetTorqueRatioAtSpeedRatio(double speedRatio) const;
    double GetPumpKAtTurbineK(double turbineK) const;
    double GetSpeedRatioAtTurbineK(double turbineK) const;
    double GetTorqueRatioAtTurbineK(double turbineK) const;
    double GetEngineRpmAtTurbineRpm(double turbineRpm) const;
    double GetTurbineRpmAtEngineRpm(double engineRpm) const;
    double GetSpeedRatioAtTurbineRpm(double turbineRpm) const;
    double GetTorqueRatioAtTurbineRpm(double turbineRpm) const;
    // Point 0..19 of the table and its match.
    void GetPoint(int point, double& speedRatio, double& torqueRatio, double& pumpK, double& turbineK,
                  double& engineRpm, double& turbineRpm) const;

    PointArray m_SpeedRatio{};  // turbine / pump speed, ascending
    PointArray m_TorqueRatio{}; // turbine / pump torque
    PointArray m_PumpK{};
    PointArray m_TurbineK{};
    PointArray m_EngineRpm{}; // the match: engine r/min at the pump K-factor
    PointArray m_TurbineRpm{};
    double m_SpeedRatio70 = 0.0; // speed ratios at 0.70 and 0.80 efficiency
    double m_SpeedRatio80 = 0.0;
};
