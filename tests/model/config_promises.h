/*
 * Checks a loaded configuration in two independent ways, each giving back a list of names that is
 * empty on success. NonFiniteValues walks the components through their getters and hands the
 * numbers to a single CFiniteCheck, whose larger methods break curves, maps, ratings and gears
 * down until Value makes the one real test. Failures collect in m_Names in the order of the walk.
 * MissingPromisedStreams instead compares the component statuses with the elements of the storage
 * and looks at no numbers.
 */
#pragma once
// What a configuration read from a document promises when the read succeeds,
// for the damage tests of documents and comparison rows: every number of its
// components is finite (read or derived from what was read), and every
// component whose status says it was stored had its stream in the document.
#include "foundation/storage_helper.h"
#include "model/config.h"

#include <cmath>
#include <string>
#include <vector>

namespace config_promises {

// One instance serves one walk, because nothing here clears m_Names. A name is added once per bad
// number, so repeats show how many a group holds.
class CFiniteCheck {
public:
    // NaN and both infinities fail. Zero, negative and huge values pass, as there is no range
    // check.
    void Value(const std::string& name, double value)
    {
        if (!std::isfinite(value))
            m_Names.push_back(name);
    }
    // Takes a container or a built-in array whose elements convert to double, and covers its whole
    // length. The index is not kept: two NaNs among a curve's x values give the same name twice.
    template <class Range> void Values(const std::string& name, const Range& values)
    {
        for (const double value : values)
            Value(name, value);
    }
    // The spline coefficients are checked besides the points because finite points do not ensure
    // finite coefficients.
    void Curve(const std::string& name, const CPowerCurve& curve)
    {
        Values(name + " x", curve.m_X);
        Values(name + " y", curve.m_Y);
        Values(name + " spline", curve.m_SplineCoeffs1);
        Values(name + " widths", curve.m_SplineCoeffs2);
    }
    // Power and Fuel are tables of lines, so each line goes to Values as a range of its own; the
    // name does not tell which line failed.
    void Map(const std::string& name, const ENGINE_FUEL_MAP& map)
    {
        for (const auto& line : map.Power)
            Values(name + " power", line);
        for (const auto& line : map.Fuel)
            Values(name + " fuel", line);
    }
    void Rating(const std::string& name, const CEngineRating& rating)
    {
        Value(name + " inertia", rating.Inertia);
        Value(name + " T800 torque", rating.T800Torque);
        Value(name + " fuel factor", rating.FuelFactor);
        Curve(name + " curve", rating.Curve);
    }
    // A template so that TRANS_GEAR and GEAR_ENTRY share it; an entry needs only these three
    // members.
    template <class Entry> void Gear(const std::string& name, const Entry& gear)
    {
        Value(name + " ratio", gear.Ratio);
        Value(name + " efficiency", gear.Efficiency);
        Value(name + " shift time", gear.ShiftTime);
    }
    void Step(const std::string& name, const GEAR_ENTRY& step)
    {
        Gear(name, step);
        Value(name + " upshift r/min", step.UpshiftRpm);
        Value(name + " downshift r/min", step.DownshiftRpm);
        Value(name + " upshift speed", step.UpshiftSpeed);
        Value(name + " downshift speed", step.DownshiftSpeed);
    }

    std::vector<std::string> m_Names;
};

} // namespace config_promises

// The names of the configuration's numbers that are not finite; empty when
// all are.
inline std::vector<std::string> NonFiniteValues(const CConfig& config)
{
    config_promises::CFiniteCheck check;
    const CApplication& a = config.GetApplication();
    for (const double value :
         {a.m_Height, a.m_Width, a.m_GrossWeight, a.m_SurfaceRollFactor, a.m_DragCoefficient, a.m_TrailerGap})
        check.Value("application", value);
    // Both speeds are asked whatever the axle has, so the answer for an absent speed must be
    // finite too; -1.0 would pass.
    for (const int speed : {0, 1}) {
        check.Value("axle efficiency", config.GetAxles().GetEfficiency(speed));
        check.Value("axle ratio", config.GetAxles().GetRatio(speed));
    }
    const CAccessories& accessories = config.GetAccessories();
    // The losses need an argument. 1.0 is finite and not zero, so it brings in no NaN, infinity or
    // division by zero itself.
    for (const double value : {accessories.GetFanFactor(), accessories.GetFanLoss(1.0),
                               accessories.GetPeakTorqueLoss(1.0), accessories.GetRatedSpeedLoss(1.0)})
        check.Value("accessories", value);

    const CEngine& e = config.GetEngine();
    for (const double value : {e.GetCruiseSpeed(1.0), e.GetSpeedLimit(1.0), e.GetBaseFuelDensity(),
                               e.GetBaseIdleFuelRate(), e.GetAdvFuelDensity(), e.GetAdvIdleFuelRate()})
        check.Value("engine", value);
    check.Map("base map", e.GetBaseMap());
    check.Map("advanced map", e.GetAdvMap());
    check.Curve("K-factor curve", e.GetKFactorCurve());
    check.Rating("rated", e.GetRating());
    check.Rating("cruise", e.GetCruiseRating());
    check.Rating("limited", e.GetLimitedRating());

    const CTires& tires = config.GetTires();
    for (const double value :
         {tires.GetRollSpeedCoeff(), tires.GetRollBaseCoeff(), tires.GetModel().m_LoadedRadius})
        check.Value("tires", value);

    const CTransmission& t = config.GetTransmission();
    for (const TRANS_GEAR& gear : t.GetForwardGears())
        check.Gear("forward gear", gear);
    for (const TRANS_GEAR& gear : t.GetReverseGears())
        check.Gear("reverse gear", gear);
    for (const GEAR_ENTRY& step : t.GetForwardSteps())
        check.Step("forward step", step);
    for (const GEAR_ENTRY& step : t.GetReverseSteps())
        check.Step("reverse step", step);
    check.Curve("converter input loss", t.GetConvInLoss());
    check.Curve("lockup input loss", t.GetLockInLoss());
    for (const CPowerCurve& curve : t.GetOutputLossPowerCurves())
        check.Curve("output loss", curve);
    for (const CPowerCurve& curve : t.GetOutputLossTorqueCurves())
        check.Curve("output loss torque", curve);
    const CTorqueConverter& converter = t.GetConverter();
    // Pointers spare copying the tables, and the braced list compiles only while all six members
    // have the same type.
    for (const auto* values : {&converter.m_SpeedRatio, &converter.m_TorqueRatio, &converter.m_PumpK,
                               &converter.m_TurbineK, &converter.m_EngineRpm, &converter.m_TurbineRpm})
        check.Values("converter", *values);
    for (const double value :
         {converter.m_SpeedRatio70, converter.m_SpeedRatio80, t.GetInputRatio(), t.GetInputEfficiency(),
          t.GetAuxEfficiency(), t.GetElectronicThreshold(), t.GetT800Torque()})
        check.Value("transmission", value);
    check.Values("progressive speed", t.GetProgressiveSpeed());
    check.Values("auxiliary ratio", t.GetAuxRatios());

    check.Value("driveline torque limit", config.GetDriveline().m_MDT);
    return check.m_Names;
}

// The streams of the components whose status is not 0 (each was written with
// its stream) that the document does not hold; a document of 1.6 or older
// predates the driveline stream.
inline std::vector<std::string> MissingPromisedStreams(const CConfig& config, CStorageHelper& storage,
                                                       int major, int minor)
{
    const struct {
        int component;
        const char* stream;
    } components[] = {
        {COMPONENT_APPLICATION, "Application"},
        {COMPONENT_ENGINE, "Engine"},
        {COMPONENT_TRANSMISSION, "Transmission"},
        {COMPONENT_DRIVELINE, "Driveline"},
        {COMPONENT_TIRES, "Tires"},
        {COMPONENT_AXLES, "Axles"},
        {COMPONENT_ACCESSORIES, "Accessories"},
    };
    std::vector<std::string> missing;
    for (const auto& c : components) {
        // Comes before the status test, so at version 1.6 a driveline marked as stored is passed
        // over even without its stream.
        if (c.component == COMPONENT_DRIVELINE && !IsVersionAbove16(major, minor))
            continue;
        // The promise runs one way: a stream whose component is not set goes unreported.
        if (config.GetStatus(c.component) != STATUS_NOT_SET && !storage.HasElement(c.stream))
            missing.push_back(c.stream);
    }
    return missing;
}
