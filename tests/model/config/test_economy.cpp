// Fuel and DEF economy and volumes, and the steps the simulation takes
// through a configuration.
#include "model/config/config_test_support.h"

#include "model/environment.h"
#include "model/physics.h"

#include <cmath>

namespace {
namespace TORVANE_UNITY_ID {

// Checks results against figures worked out another way: by hand, or from the physics, engine and
// environment calls that the tested step should combine. The economy tests build a configuration,
// derive engine speed and power from a road speed, and compare the economy with speed times
// density over the rate. The simulation tests fill a driving point or power balance and pass it to
// the operating point solver. Most tests also hold a recording sink, whose list keeps growing
// within a test, so the order of calls before each message check matters.
constexpr double kDieselDensity = 7.05;
// Both densities are in pounds per gallon, so mile/h times lb/gal over lb/h gives miles per
// gallon. At 55 mile/h and 7.05 lb/gal the numerator is 387.75, and a rate of 60 lb/h would give
// 6.46.
constexpr double kDefDensity = 9.1;

TEST(Economy, FuelFromTheMapAtTheRequiredPower)
{
    // Declared before the configuration built from it, so it is destroyed after it.
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    const double speed = 55.0;
    const double rpm = config->GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, 9);
    const double power =
        config->GetPhysics().GetRequiredEnginePower(rpm, speed, Direction::Forward, 9, false);
    // Stops the test unless there is a real load; the fuel rates compared below would say little
    // near zero power.
    ASSERT_GT(power, 100.0);

    // A 2007 engine takes its fuel from the base map; steady running burns 2 % more.
    const double baseRate = config->GetEngine().GetFuelRate(rpm, power, false);
    EXPECT_NEAR(CFuelEconomy(config->GetPhysics())
                    .GetFuelEconomy(rpm, speed, kDieselDensity, Direction::Forward, 9, false),
                speed * kDieselDensity / (baseRate * 1.02), 1e-12);
    // The last argument marks cruising, which drops the 2 % allowance: the divisor is the plain
    // map rate.
    EXPECT_NEAR(CFuelEconomy(config->GetPhysics())
                    .GetFuelEconomy(rpm, speed, kDieselDensity, Direction::Forward, 9, true),
                speed * kDieselDensity / baseRate, 1e-12)
        << "cruising";

    // The edit acts on the same configuration, so the power worked out above still serves and just
    // the choice of map changes.
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.ModelYear = 2006; });
    const double advancedRate = config->GetEngine().GetFuelRate(rpm, power, true);
    // The two maps must give different rates here, or the next check could not tell which one was
    // used.
    ASSERT_NE(advancedRate, baseRate);
    EXPECT_NEAR(CFuelEconomy(config->GetPhysics())
                    .GetFuelEconomy(rpm, speed, kDieselDensity, Direction::Forward, 9, false),
                speed * kDieselDensity / (advancedRate * 1.02), 1e-12)
        << "before 2007 the advanced map";
    EXPECT_TRUE(sink.Messages().empty());

    // A map that burns nothing: the rate is guarded.
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.ModelYear = 2007; });
    // The base map is emptied only after the model year is back at 2007, because that year makes
    // the economy read this map.
    EditBaseMap(config->GetEngine(), [](ENGINE_FUEL_MAP& map) {
        for (auto& line : map.Fuel)
            for (double& rate : line)
                rate = 0.0;
    });
    // The zero rate is replaced by 1, so the result is 55 x 7.05 = 387.75. The 2 % allowance does
    // not show in it, although the cruising flag is false.
    EXPECT_NEAR(CFuelEconomy(config->GetPhysics())
                    .GetFuelEconomy(rpm, speed, kDieselDensity, Direction::Forward, 9, false),
                speed * kDieselDensity, 1e-12);
    // The whole list is compared, so the guard has to report exactly once, and nothing else may
    // have been reported since the sink was made.
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x09)});
}

TEST(Economy, DefOnlyForEnginesWithDefFigures)
{
    ConfigTables tables;
    auto def = ManualConfig(tables, DEF_ENGINE_ID);
    auto diesel = ManualConfig(tables);
    // Made after both configurations, so the list checked below holds what the economy calls
    // report and not what building them might.
    CScopedRecordingSink sink;
    const double speed = 55.0;
    const double rpm = def->GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, 9);
    const double power = def->GetPhysics().GetRequiredEnginePower(rpm, speed, Direction::Forward, 9, false);
    ASSERT_TRUE(def->GetEngine().UsesDef());
    // Unlike fuel, the DEF rate carries no 2 % allowance when the flag for cruising is false.
    EXPECT_NEAR(
        CFuelEconomy(def->GetPhysics()).GetDefEconomy(rpm, speed, kDefDensity, Direction::Forward, 9, false),
        speed * kDefDensity / def->GetEngine().GetDefRate(rpm, power), 1e-12);
    EXPECT_EQ(CFuelEconomy(diesel->GetPhysics())
                  .GetDefEconomy(rpm, speed, kDefDensity, Direction::Forward, 9, false),
              0.0);

    // A DEF-era engine on its base map alone has no DEF rate to divide by.
    EditRating(def->GetEngine(), [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    // The edit empties the advanced map's grid as well as its name in the rating, and the
    // assertion below confirms that the engine now counts as having its base map alone.
    EditAdvMap(def->GetEngine(), [&](ENGINE_FUEL_MAP& m) {
        m.NRPMPoints = 0;
        m.NFuelPoints = 0;
    });
    ASSERT_TRUE(def->GetEngine().IsBaseMapOnly());
    EXPECT_EQ(
        CFuelEconomy(def->GetPhysics()).GetDefEconomy(rpm, speed, kDefDensity, Direction::Forward, 9, false),
        0.0);
    // The zeros above come back without a message: having no DEF is an ordinary case, not a
    // guarded division.
    EXPECT_TRUE(sink.Messages().empty());

    // The required power is worked out first, guard and all.
    diesel->GetTransmission().SetInputEfficiency(0.0);
    // The answer is still 0 for an engine without DEF, but the zero efficiency is met on the way
    // there and leaves its message. Returning early for such engines would lose it.
    EXPECT_EQ(CFuelEconomy(diesel->GetPhysics())
                  .GetDefEconomy(rpm, speed, kDefDensity, Direction::Forward, 9, false),
              0.0);
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x06)});
}

TEST(Economy, Volumes)
{
    ConfigTables tables;
    auto diesel = ManualConfig(tables);
    auto def = ManualConfig(tables, DEF_ENGINE_ID);
    CScopedRecordingSink sink;
    // The 2007 engine's fuel comes from its advanced map's density (9.1 lb/gal);
    // the DEF engine's DEF density is its advanced map's.
    EXPECT_NEAR(CFuelEconomy(diesel->GetPhysics()).GetFuelVolume(91.0, 3600.0), 10.0, 1e-12);
    // A rate in lb/h and a time in seconds: 70.5 lb/h for half an hour is 35.25 lb, and at 7.05
    // lb/gal that is 5 gallons.
    EXPECT_NEAR(CFuelEconomy(def->GetPhysics()).GetFuelVolume(70.5, 1800.0), 5.0, 1e-12);
    EXPECT_NEAR(CFuelEconomy(def->GetPhysics()).GetDefVolume(9.1, 3600.0), 1.0, 1e-12);
    EXPECT_EQ(CFuelEconomy(diesel->GetPhysics()).GetDefVolume(9.1, 3600.0), 0.0) << "no DEF";
    EXPECT_TRUE(sink.Messages().empty());

    // A density of zero cannot divide, so 7.05 takes its place and one message is left: 91 / 7.05
    // is about 12.91 gallons instead of 10.
    diesel->GetEngine().SetAdvFuelDensity(0.0);
    EXPECT_NEAR(CFuelEconomy(diesel->GetPhysics()).GetFuelVolume(91.0, 3600.0), 91.0 / 7.05, 1e-12);
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x08)});
}

// One row of the table: the power the engine has, then the two results expected. The power left is
// what remains at the road for accelerating, not the engine's spare power.
struct DemandCase {
    const char* what;
    double available;
    double enginePower;
    double powerLeft;
};

TEST(SimulationSteps, EngineDemandAtARoadLoad)
{
    // 0.5 mile/h/s on 80000 lb at 30 mile/h is 145.87 hp; 100 hp of road load
    // through 0.9, and 30 hp of accessories and fan.
    const double accelerationPower = CalcAccelerationPower(0.5, 30, 80000);
    // Works back from the road to the engine: (145.87 + 100) / 0.9 + 30 is about 303.19 hp.
    // Accessories and fan are added after the division because they do not pass through the
    // driveline.
    const double needed = (accelerationPower + 100) / 0.9 + 30;
    const DemandCase cases[] = {
        {"enough power", 400, needed, accelerationPower},
        {"just enough", needed, needed, accelerationPower},
        {"held at what is available", 200, 200, (200 - 30) * 0.9 - 100},
    };
    // With 400 hp available the engine gives just 303.19 and 145.87 is left for accelerating. With
    // 200 hp, (200 - 30) x 0.9 - 100 leaves 53 hp, so the wanted 0.5 mile/h/s cannot be held.
    for (const DemandCase& c : cases) {
        CPowerBalance balance;
        balance.roadLoadPower = 100;
        balance.availablePower = c.available;
        balance.accessoryPower = 10;
        balance.fanPower = 20;
        const CPowerDemand demand = COperatingPointSolver::GetEngineDemand(balance, 0.5, 30, 80000, 0.9);
        EXPECT_NEAR(demand.enginePower, c.enginePower, 1e-9) << c.what;
        EXPECT_NEAR(demand.powerLeft, c.powerLeft, 1e-9) << c.what;
    }
}

TEST(SimulationSteps, PowerBalance)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    // Supplies the expected altitude factor. It is not handed to the solver, which gets the
    // altitude alone, and it is recomputed before the factor is asked for.
    CEnvironment environment;
    environment.Recompute();
    // Builds a new point for each call, so the cases share nothing but the configuration. The odd
    // effective weight would show up in the road load if the balance used it in place of the
    // weight.
    const auto balance = [&](double speed, bool engaged, double altitude, double grade = 1.0) {
        CDrivingPoint point;
        point.speed = speed;
        point.weight = 70000;
        point.effectiveWeight = 99999; // not read
        point.step = 9;
        point.grade = grade;
        point.surface = 1.5;
        return COperatingPointSolver(config->GetPhysics()).GetPowerBalance(point, altitude, engaged);
    };

    const CPowerBalance rest = balance(0, true, 0);
    EXPECT_EQ(rest.engineRpm, 800.0) << "never below 800 r/min";
    // Exactly zero in spite of the 1 % grade, since power is force times speed and the speed is
    // zero.
    EXPECT_EQ(rest.roadLoadPower, 0.0);

    const CPowerBalance cruising = balance(60, true, 5000);
    // This has to hold first, because the expected figures below are all taken at a literal 1710
    // r/min.
    EXPECT_NEAR(cruising.engineRpm, 1710.0, 1e-9);
    EXPECT_NEAR(cruising.availablePower,
                config->GetPhysics().GetEnginePower(1710, false) * environment.GetPowerFactor(5000), 1e-9);
    EXPECT_LT(cruising.availablePower, config->GetPhysics().GetEnginePower(1710, false))
        << "thinner air at 5000 ft";
    // Accessory and fan power are expected as they stand at 1710 r/min; the altitude factor
    // applies to the available power only.
    EXPECT_NEAR(cruising.accessoryPower, config->GetPhysics().GetAccessoryPower(1710), 1e-12);
    EXPECT_NEAR(cruising.fanPower, config->GetPhysics().GetFanPower(1710, false), 1e-12);
    EXPECT_NEAR(cruising.zeroFuelPower, config->GetEngine().GetPowerFromFuel(1710, 0, true), 1e-12);
    EXPECT_NEAR(cruising.roadLoadPower,
                config->GetPhysics().GetAeroPower(60) + CalcRollingPower(60, 70000, 1.5, 3.5, 0.0495) +
                    CalcGradePower(60, 70000, 1.0),
                1e-9)
        << "the caller's weight, surface and grade";

    // Disengaged, the engine's four power figures are exactly zero while the road load stays the
    // same to the last bit, as it comes from speed, weight, surface and grade.
    const CPowerBalance coasting = balance(60, false, 5000);
    EXPECT_EQ(coasting.availablePower, 0.0);
    EXPECT_EQ(coasting.accessoryPower, 0.0);
    EXPECT_EQ(coasting.fanPower, 0.0);
    EXPECT_EQ(coasting.zeroFuelPower, 0.0);
    EXPECT_EQ(coasting.roadLoadPower, cruising.roadLoadPower);
}

TEST(SimulationSteps, EngineDemandForAnAcceleration)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    const double weight = 80000;
    CDrivingPoint point;
    point.speed = 25;
    point.weight = weight;
    // The effective weight belongs to a step, so it is computed for the same step that the point
    // is given.
    point.effectiveWeight = config->GetPhysics().GetEffectiveWeight(weight, Direction::Forward, 6);
    point.step = 6;
    point.grade = 1.0;
    const CEngineDemand demand =
        COperatingPointSolver(config->GetPhysics()).GetEngineDemandForAcceleration(point, 0.3, 2000);
    // A manual passes torque and speed straight to the engine.
    EXPECT_NEAR(demand.shaftRpm, config->GetPhysics().GetShaftRpmAtSpeed(25, Direction::Forward, 6), 1e-9);
    EXPECT_EQ(demand.pumpRpm, demand.shaftRpm);
    EXPECT_EQ(demand.pumpTorque, demand.shaftTorque);
    EXPECT_EQ(demand.engineRpm, demand.shaftRpm);
    // Torque in lb-ft times r/min over 5252 is horsepower: 1000 lb-ft at 1500 r/min is about 285.6
    // hp. Accessory power is added to it, but no fan power.
    EXPECT_NEAR(demand.powerNeeded,
                config->GetPhysics().GetAccessoryPower(demand.engineRpm) +
                    demand.engineRpm * demand.shaftTorque / 5252,
                1e-9);
    EXPECT_EQ(demand.powerAvailable, config->GetPhysics().GetEnginePower(demand.engineRpm, false));

    // The limit is exclusive: an engine speed equal to it already counts as having no power.
    EXPECT_EQ(COperatingPointSolver(config->GetPhysics())
                  .GetEngineDemandForAcceleration(point, 0.3, demand.engineRpm)
                  .powerAvailable,
              0.0)
        << "at the r/min limit nothing is available";

    // At a crawl the engine would turn below idle: it idles.
    point.speed = 0.5;
    // The effective weight set for step 6 stays in the point. That does not matter here, since the
    // calls ask for no acceleration and only r/min are checked.
    point.step = 0;
    point.grade = 0.0;
    EXPECT_EQ(COperatingPointSolver(config->GetPhysics())
                  .GetEngineDemandForAcceleration(point, 0.0, 2000)
                  .engineRpm,
              config->GetPhysics().GetIdleRpm());
    // A pump r/min the caller knows is taken, raised to the idle's like one computed.
    const double idlePumpRpm = config->GetPhysics().GetIdleRpm() / config->GetTransmission().GetInputRatio();
    EXPECT_EQ(COperatingPointSolver(config->GetPhysics())
                  .GetEngineDemandForAcceleration(point, 0.0, 2000, idlePumpRpm + 100)
                  .pumpRpm,
              idlePumpRpm + 100);
    EXPECT_EQ(COperatingPointSolver(config->GetPhysics())
                  .GetEngineDemandForAcceleration(point, 0.0, 2000, 1.0)
                  .pumpRpm,
              idlePumpRpm);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(SimulationSteps, AccelerationLimitedToTheAvailablePower)
{
    ConfigTables tables;
    auto config = AutomaticConfig(tables);
    CScopedRecordingSink sink;
    const double weight = 80000;
    const std::uint8_t step = 4; // a lockup step
    CDrivingPoint point;
    point.speed = 35;
    point.weight = weight;
    point.effectiveWeight = config->GetPhysics().GetEffectiveWeight(weight, Direction::Forward, step);
    point.step = step;
    const double rpm = config->GetPhysics().GetEngineRpmAtSpeed(point.speed, Direction::Forward, step);

    // The arguments after the point are the available power, the wanted acceleration and the pump
    // r/min. A wanted value that can be met comes back unchanged, hence the exact comparison.
    const CLimitedAcceleration enough =
        COperatingPointSolver(config->GetPhysics()).LimitAccelerationToPower(point, 400, 0.05, rpm);
    EXPECT_EQ(enough.acceleration, 0.05) << "enough power";
    EXPECT_FALSE(enough.limited);
    EXPECT_NEAR(enough.pumpRpm, rpm, 1e-9);
    EXPECT_NEAR(enough.enginePower,
                COperatingPointSolver(config->GetPhysics())
                    .GetEngineDemandForAcceleration(point, 0.05, 3000)
                    .powerNeeded,
                1e-6)
        << "the power the wanted acceleration needs";

    // Asks for far more than 150 hp can give, so the engine power is pinned at exactly 150 and the
    // acceleration is lowered to fit.
    const CLimitedAcceleration held =
        COperatingPointSolver(config->GetPhysics()).LimitAccelerationToPower(point, 150, 2.0, rpm);
    EXPECT_TRUE(held.limited);
    EXPECT_EQ(held.enginePower, 150.0);
    EXPECT_LT(held.acceleration, 2.0);
    // The acceleration found needs exactly the power there is.
    const CEngineDemand demand = COperatingPointSolver(config->GetPhysics())
                                     .GetEngineDemandForAcceleration(point, held.acceleration, 3000);
    EXPECT_NEAR(demand.powerNeeded, 150.0, 1e-6);
    EXPECT_NEAR(demand.shaftTorque, held.shaftTorque, 1e-6);
    EXPECT_TRUE(sink.Messages().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
