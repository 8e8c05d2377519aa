// Fuel and DEF economy and volumes, and the steps the simulation takes
// through a configuration.
#include "model/config/config_test_support.h"

#include "model/environment.h"
#include "model/physics.h"

#include <cmath>

namespace {

// Densities in lb/gal, handed to the economy calls as an argument. Mile/h times lb/gal over a burn
// in lb/h gives miles per gallon, so at 55 mile/h the diesel numerator is 55 * 7.05 = 387.75.
constexpr double kDieselDensity = 7.05;
constexpr double kDefDensity = 9.1;

// The expected values are rebuilt from the configuration's own engine speed, power and burn rate,
// so this pins how they are combined and which map is read, not the figures in the fixture maps.
TEST(Economy, FuelFromTheMapAtTheRequiredPower)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    const double speed = 55.0;
    const double rpm = config->GetEngineRpmAtSpeed(speed, 1, 9);
    const double power = config->GetRequiredEnginePower(rpm, speed, 1, 9, 0);
    // Keeps the operating point at a real load. Every check below depends on this power.
    ASSERT_GT(power, 100.0);

    // A 2007 engine takes its fuel from the base map; steady running burns 2 % more.
    const double baseRate = config->m_Engine.GetFuelRate(rpm, power, 0);
    EXPECT_NEAR(config->GetFuelEconomy(rpm, speed, kDieselDensity, 1, 9, 0), speed * kDieselDensity / (baseRate * 1.02),
                1e-12);
    // The last argument is the only change from the call above, and it drops the 1.02 factor from
    // the divisor.
    EXPECT_NEAR(config->GetFuelEconomy(rpm, speed, kDieselDensity, 1, 9, 1), speed * kDieselDensity / baseRate, 1e-12)
        << "cruising";

    // The rating is edited in place and the same configuration is asked again, so the model year
    // alone decides the change of map.
    config->m_Engine.m_Rated.ModelYear = 2006;
    const double advancedRate = config->m_Engine.GetFuelRate(rpm, power, 1);
    // If both maps gave the same rate here, the next check would pass whichever map was read.
    ASSERT_NE(advancedRate, baseRate);
    EXPECT_NEAR(config->GetFuelEconomy(rpm, speed, kDieselDensity, 1, 9, 0),
                speed * kDieselDensity / (advancedRate * 1.02), 1e-12)
        << "before 2007 the advanced map";
    // Checked before the zero-rate case, so the one message expected at the end can only come from
    // the guard.
    EXPECT_TRUE(sink.Messages().empty());

    // A map that burns nothing: the rate is guarded.
    config->m_Engine.m_Rated.ModelYear = 2007;
    // The year has to be back at 2007 first. With 2006 the advanced map would be read and clearing
    // the base map would change nothing.
    for (auto& line : config->m_Engine.m_BaseMap.Fuel)
        for (double& rate : line)
            rate = 0.0;
    // A rate of 0 is replaced by a divisor of exactly 1, without the 2 % on top: the result is
    // 387.75, not 387.75 / 1.02. The caller gets a finite number and one message.
    EXPECT_NEAR(config->GetFuelEconomy(rpm, speed, kDieselDensity, 1, 9, 0), speed * kDieselDensity, 1e-12);
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x09)});
}

// An engine without DEF answers exactly 0.0, which callers must read as "no DEF", not as an
// economy.
TEST(Economy, DefOnlyForEnginesWithDefFigures)
{
    ConfigTables tables;
    auto def = ManualConfig(tables, DEF_ENGINE_ID);
    auto diesel = ManualConfig(tables);
    CScopedRecordingSink sink;
    const double speed = 55.0;
    const double rpm = def->GetEngineRpmAtSpeed(speed, 1, 9);
    const double power = def->GetRequiredEnginePower(rpm, speed, 1, 9, 0);
    ASSERT_TRUE(def->m_Engine.UsesDef());
    // Unlike fuel, the DEF rate is divided in as it stands, with no 1.02 for steady running.
    EXPECT_NEAR(def->GetDefEconomy(rpm, speed, kDefDensity, 1, 9, 0),
                speed * kDefDensity / def->m_Engine.GetDefRate(rpm, power), 1e-12);
    EXPECT_EQ(diesel->GetDefEconomy(rpm, speed, kDefDensity, 1, 9, 0), 0.0);

    // A DEF-era engine on its base map alone has no DEF rate to divide by.
    def->m_Engine.m_Rated.FuelMapAdv = "NONE";
    // The map's name and both point counts are changed together; the assertion below confirms that
    // the engine then counts as having its base map alone.
    def->m_Engine.m_AdvMap.NRPMPoints = 0;
    def->m_Engine.m_AdvMap.NFuelPoints = 0;
    ASSERT_TRUE(def->m_Engine.IsBaseMapOnly());
    EXPECT_EQ(def->GetDefEconomy(rpm, speed, kDefDensity, 1, 9, 0), 0.0);
    // The zeros above come back silently, unlike the guarded fuel rate, which reports a message.
    EXPECT_TRUE(sink.Messages().empty());

    // The required power is worked out first, guard and all.
    diesel->m_Transmission.m_InEfficiency = 0.0;
    // The answer is 0.0 with or without the guard, so only the message shows the order: an early
    // return for engines without DEF placed ahead of the power calculation would lose it.
    EXPECT_EQ(diesel->GetDefEconomy(rpm, speed, kDefDensity, 1, 9, 0), 0.0);
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x06)});
}

// Volumes take a rate in lb/h and a time in seconds: rate * seconds / 3600 / density.
TEST(Economy, Volumes)
{
    ConfigTables tables;
    auto diesel = ManualConfig(tables);
    auto def = ManualConfig(tables, DEF_ENGINE_ID);
    CScopedRecordingSink sink;
    // The 2007 engine's fuel comes from its advanced map's density (9.1 lb/gal);
    // the DEF engine's DEF density is its advanced map's.
    EXPECT_NEAR(diesel->GetFuelVolume(91.0, 3600.0), 10.0, 1e-12);
    // Half an hour at 70.5 lb/h is 35.25 lb, and at 7.05 lb/gal that is 5 gallons.
    EXPECT_NEAR(def->GetFuelVolume(70.5, 1800.0), 5.0, 1e-12);
    EXPECT_NEAR(def->GetDefVolume(9.1, 3600.0), 1.0, 1e-12);
    EXPECT_EQ(diesel->GetDefVolume(9.1, 3600.0), 0.0) << "no DEF";
    EXPECT_TRUE(sink.Messages().empty());

    diesel->m_Engine.m_AdvFuelDensity = 0.0;
    // With no density to divide by, 7.05 lb/gal stands in and a message is reported: 91 / 7.05 is
    // about 12.9 gallons where 9.1 gave 10.
    EXPECT_NEAR(diesel->GetFuelVolume(91.0, 3600.0), 91.0 / 7.05, 1e-12);
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{CodeMessage(0x08)});
}

// One available power and the two results it should lead to. All powers are in hp.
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
    // About (145.87 + 100) / 0.9 + 30 = 303.2 hp. Accessories and fan are added after the division
    // because they load the engine directly, not through the driveline.
    const double needed = (accelerationPower + 100) / 0.9 + 30;
    // The middle case sits on the boundary, where demand equals supply and nothing is cut. In the
    // last, 200 hp less 30 leaves 170, times 0.9 is 153, less 100 of road load leaves 53 hp to
    // accelerate with.
    const DemandCase cases[] = {
        {"enough power", 400, needed, accelerationPower},
        {"just enough", needed, needed, accelerationPower},
        {"held at what is available", 200, 200, (200 - 30) * 0.9 - 100},
    };
    for (const DemandCase& c : cases) {
        // Both start at a value no case expects, so an output left unwritten fails the check.
        double enginePower = -1.0;
        double powerLeft = -1.0;
        CConfig::GetEngineDemand(enginePower, powerLeft, 0.5, 30, 80000, 100, c.available, 10, 20, 0.9);
        EXPECT_NEAR(enginePower, c.enginePower, 1e-9) << c.what;
        EXPECT_NEAR(powerLeft, c.powerLeft, 1e-9) << c.what;
    }
}

// Every output starts at -1 in Out, so a path that returns without filling one of them is caught.
// The weight of 70000 lb differs from the configuration's 80000 to show that the argument is the
// one used.
TEST(SimulationSteps, PowerBalance)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CEnvironment environment;
    environment.Recompute();
    struct Out {
        double accessories = -1, fan = -1, rpm = -1, zeroFuel = -1, available = -1, roadLoad = -1;
    };
    const auto balance = [&](double speed, int engaged, double altitude, double grade = 1.0) {
        Out o;
        config->GetPowerBalance(o.accessories, o.fan, o.rpm, o.zeroFuel, o.available, o.roadLoad, grade, engaged, 0, 9,
                                speed, 70000, 1.5, altitude);
        return o;
    };

    const Out rest = balance(0, 1, 0);
    EXPECT_EQ(rest.rpm, 800.0) << "never below 800 r/min";
    EXPECT_EQ(rest.roadLoad, 0.0);

    const Out cruising = balance(60, 1, 5000);
    // At 60 mile/h the tires turn 500 times a minute, and the 3.42 axle makes that 1710 r/min with
    // the top step at 1:1.
    EXPECT_NEAR(cruising.rpm, 1710.0, 1e-9);
    EXPECT_NEAR(cruising.available, config->GetEnginePower(1710, 0) * environment.GetPowerFactor(5000), 1e-9);
    EXPECT_LT(cruising.available, config->GetEnginePower(1710, 0)) << "thinner air at 5000 ft";
    EXPECT_NEAR(cruising.accessories, config->GetAccessoryPower(1710), 1e-12);
    EXPECT_NEAR(cruising.fan, config->GetFanPower(1710, 0), 1e-12);
    EXPECT_NEAR(cruising.zeroFuel, config->GetPowerFromFuel(1710, 0, 1), 1e-12);
    EXPECT_NEAR(cruising.roadLoad,
                config->GetAeroPower(60) + CalcRollingPower(60, 70000, 1.5, 3.5, 0.0495) +
                    CalcGradePower(60, 70000, 1.0),
                1e-9)
        << "the caller's weight, surface and grade";

    // With the driveline disengaged the engine side reads 0, while the road load must stay
    // identical, since air, rolling and grade do not depend on the engine.
    const Out coasting = balance(60, 0, 5000);
    EXPECT_EQ(coasting.available, 0.0);
    EXPECT_EQ(coasting.accessories, 0.0);
    EXPECT_EQ(coasting.fan, 0.0);
    EXPECT_EQ(coasting.zeroFuel, 0.0);
    EXPECT_EQ(coasting.roadLoad, cruising.roadLoad);
}

TEST(SimulationSteps, EngineDemandForAnAcceleration)
{
    ConfigTables tables;
    auto config = ManualConfig(tables);
    CScopedRecordingSink sink;
    const double weight = 80000;
    const double effectiveWeight = config->GetEffectiveWeight(weight, 1, 6);
    double shaftTorque = 0, shaftRpm = 0, needed = 0, available = 0, pumpTorque = 0, pumpRpm = 0, engineRpm = 0;
    // The last but one argument is the r/min limit. At 2000 the engine is below it, so the
    // available power is the engine's own curve.
    config->GetEngineDemandForAcceleration(0.3, 25, weight, effectiveWeight, 1, 6, 0, 1.0, 1.0, shaftTorque, shaftRpm,
                                           needed, available, pumpTorque, pumpRpm, engineRpm, 2000, 1);
    // A manual passes torque and speed straight to the engine.
    EXPECT_NEAR(shaftRpm, config->GetShaftRpmAtSpeed(25, 1, 6), 1e-9);
    EXPECT_EQ(pumpRpm, shaftRpm);
    EXPECT_EQ(pumpTorque, shaftTorque);
    EXPECT_EQ(engineRpm, shaftRpm);
    // lb-ft times r/min over 5252 is hp; the accessories come on top of the shaft's power.
    EXPECT_NEAR(needed, config->GetAccessoryPower(engineRpm) + engineRpm * shaftTorque / 5252, 1e-9);
    EXPECT_EQ(available, config->GetEnginePower(engineRpm, 0));

    // The engine speed just found is passed back as the limit, so the limit itself already counts
    // as too fast.
    config->GetEngineDemandForAcceleration(0.3, 25, weight, effectiveWeight, 1, 6, 0, 1.0, 1.0, shaftTorque, shaftRpm,
                                           needed, available, pumpTorque, pumpRpm, engineRpm, engineRpm, 1);
    EXPECT_EQ(available, 0.0) << "at the r/min limit nothing is available";

    // At a crawl the engine would turn below idle: it idles.
    config->GetEngineDemandForAcceleration(0.0, 0.5, weight, effectiveWeight, 1, 0, 0, 0.0, 1.0, shaftTorque, shaftRpm,
                                           needed, available, pumpTorque, pumpRpm, engineRpm, 2000, 1);
    EXPECT_EQ(engineRpm, config->GetIdleRpm());
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(SimulationSteps, AccelerationLimitedToTheAvailablePower)
{
    ConfigTables tables;
    auto config = AutomaticConfig(tables);
    CScopedRecordingSink sink;
    const double weight = 80000;
    const std::uint8_t step = 4; // a lockup step
    const double effectiveWeight = config->GetEffectiveWeight(weight, 1, step);
    const double speed = 35;
    const double rpm = config->GetEngineRpmAtSpeed(speed, 1, step);
    double pumpRpm = 0, pumpTorque = 0, shaftRpm = 0, shaftTorque = 0, acceleration = 0;

    // A value the call would not produce, to tell "not written" from "written with the same
    // figure". The engine power is set only when the acceleration has to be cut.
    double enginePower = -7.0;
    config->LimitAccelerationToPower(400, 0.05, rpm, speed, weight, effectiveWeight, 1, step, 0, 0.0, 1.0, pumpRpm,
                                     pumpTorque, shaftRpm, shaftTorque, acceleration, enginePower);
    EXPECT_EQ(acceleration, 0.05) << "enough power";
    EXPECT_EQ(enginePower, -7.0) << "left as the caller had it";
    EXPECT_NEAR(pumpRpm, rpm, 1e-9);

    // Now 2.0 mile/h/s is asked of 150 hp, so the limit applies: the power reported is all there
    // is and the acceleration comes down.
    config->LimitAccelerationToPower(150, 2.0, rpm, speed, weight, effectiveWeight, 1, step, 0, 0.0, 1.0, pumpRpm,
                                     pumpTorque, shaftRpm, shaftTorque, acceleration, enginePower);
    EXPECT_EQ(enginePower, 150.0);
    EXPECT_LT(acceleration, 2.0);
    // The acceleration found needs exactly the power there is.
    double demandTorque = 0, demandRpm = 0, needed = 0, available = 0, demandPumpTorque = 0, demandPumpRpm = 0,
           demandEngineRpm = 0;
    // Feeds the limited acceleration back through the forward calculation. The two methods must
    // stay inverses of each other: a term added to one and not to the other shows up here as a
    // power other than 150.
    config->GetEngineDemandForAcceleration(acceleration, speed, weight, effectiveWeight, 1, step, 0, 0.0, 1.0,
                                           demandTorque, demandRpm, needed, available, demandPumpTorque, demandPumpRpm,
                                           demandEngineRpm, 3000, 1);
    EXPECT_NEAR(needed, 150.0, 1e-6);
    EXPECT_NEAR(demandTorque, shaftTorque, 1e-6);
    EXPECT_TRUE(sink.Messages().empty());
}

} // namespace
