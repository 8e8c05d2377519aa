// The tractors of the whole-run tests are geared, dosed and fuelled as a
// fleet runs them: at 65 mile/h on level road the top gear turns the engine
// at 1350-1550 r/min on an axle ratio the shipped table offers, the engine
// doses 2-5 % of its diesel volume as DEF there, and the constant-speed fuel
// economy at 62-65 mile/h is that of a long-haul tractor.
#include "shipped_vehicle.h"

#include "datafiles/axle_data_file.h"
#include "foundation/message_sink.h"
#include "performance/fuel_econ_table.h"

namespace {
namespace TORVANE_UNITY_ID {

class ShippedVehicle : public ShippedDataSet {};

constexpr double CRUISE_SPEED = 65.0; // mile/h

TEST_F(ShippedVehicle, TopGearCruisesInTheFleetBandOnAShippedAxleRatio)
{
    CScopedRecordingSink sink;
    for (const FleetGearing& gearing : FLEET_GEARING) {
        SCOPED_TRACE(gearing.transmission);
        const auto config = ShippedTractor(gearing.transmission);
        ASSERT_TRUE(config);
        const CAxles& axles = config->GetAxles();
        EXPECT_EQ(axles.GetRatio(0), gearing.axleRatio);

        CAxleData key;
        key.m_Manufacturer = axles.GetManufacturer();
        key.m_NDriveAxles = axles.GetDriveType();
        key.m_Ratio = axles.GetRatio(0);
        EXPECT_NE(Manager().GetAxleDataFile().FindAxle(key), nullptr)
            << axles.GetManufacturer() << " " << static_cast<int>(axles.GetDriveType()) << " x "
            << key.m_Ratio;

        const auto top =
            static_cast<std::uint8_t>(config->GetTransmission().GetStepCount(Direction::Forward) - 1);
        const double rpm = config->GetPhysics().GetEngineRpmAtSpeed(CRUISE_SPEED, Direction::Forward, top);
        EXPECT_GE(rpm, 1350.0);
        EXPECT_LE(rpm, 1550.0);
    }
}

TEST_F(ShippedVehicle, DosesTwoToFivePercentOfItsDieselAtCruise)
{
    CScopedRecordingSink sink;
    for (const FleetGearing& gearing : FLEET_GEARING) {
        SCOPED_TRACE(gearing.transmission);
        const auto config = ShippedTractor(gearing.transmission);
        ASSERT_TRUE(config);
        ASSERT_TRUE(config->GetEngine().UsesDef());
        const auto top =
            static_cast<std::uint8_t>(config->GetTransmission().GetStepCount(Direction::Forward) - 1);
        const double rpm = config->GetPhysics().GetEngineRpmAtSpeed(CRUISE_SPEED, Direction::Forward, top);
        const double power =
            config->GetPhysics().GetRequiredEnginePower(rpm, CRUISE_SPEED, Direction::Forward, top, false);
        // By volume, each rate over its own fluid's density (lb/US gal).
        const double diesel =
            config->GetEngine().GetFuelRate(rpm, power, false) / config->GetEngine().GetFuelDensity(false);
        const double def = config->GetEngine().GetDefRate(rpm, power) / config->GetEngine().GetDefDensity();
        EXPECT_GE(def / diesel, 0.02) << rpm << " r/min, " << power << " hp";
        EXPECT_LE(def / diesel, 0.05) << rpm << " r/min, " << power << " hp";
    }
}

TEST_F(ShippedVehicle, CruisesAtTheEconomyOfALongHaulTractor)
{
    // Around 5.6-7.5 mile/gal at a steady 62-65 mile/h in top gear, so that
    // whole runs, with their launches and hills, land at 5.5-7.5. The
    // automatic's top gear turns the fastest there, at some 1,500 r/min: its
    // box shifts down below about 1,390 r/min under that load.
    constexpr int economyColumn = 3; // mile/gal in the table's own rows
    CScopedRecordingSink sink;
    for (const FleetGearing& gearing : FLEET_GEARING) {
        SCOPED_TRACE(gearing.transmission);
        const auto config = ShippedTractor(gearing.transmission);
        ASSERT_TRUE(config);
        CFuelEconTable table(*config);
        const int top = config->GetTransmission().GetStepCount(Direction::Forward) - 1;
        const double ratio = GetTotalReduction(config->GetTransmission(), config->GetAxles(),
                                               Direction::Forward, static_cast<std::uint8_t>(top));
        for (const double speed : {62.0, 65.0}) {
            table.AddRow(*config, top, speed, config->GetEngine().GetFuelDensity(true), ratio,
                         config->GetTires().GetRevsPerDistance(1.0));
            const double economy = table.GetDouble(table.GetRowCount() - 1, economyColumn);
            EXPECT_GE(economy, 5.6) << speed << " mile/h";
            EXPECT_LE(economy, 7.5) << speed << " mile/h";
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
