#pragma once
// Vehicles of the shipped data for whole runs: an 80000 lb line-haul tractor
// (the default application with the drag of its full aerodynamic package,
// tandem axles, the default tires and accessories) with a shipped engine
// rating and a shipped transmission, geared as a fleet buys it, its converter
// matched to the engine for an automatic; and the shipped routes.
#include "dataset/shipped/shipped_data_set.h"

#include "datafiles/transmission_data_file.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "model/vehicle_constants.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_run_driver.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// A VK14 of 450 hp, model year 2021, with DEF.
constexpr int SHIPPED_ENGINE_ID = 1132;
// The heavy six-speed automatic and its converter for that engine.
constexpr const char* SHIPPED_AUTOMATIC = "KB-6 Severe";
constexpr int SHIPPED_CONVERTER = 3;
// A 12-step automated box of the VX9 family.
constexpr const char* SHIPPED_AUTOMATED = "VX9-OA-1450";
// A 10-speed manual box.
constexpr const char* SHIPPED_MANUAL = "T10-1650";

// The axle ratio a fleet buys with each transmission, so that the top gear
// cruises at 65 mile/h at 1350-1550 r/min on the default tires: a fast ratio
// of the shipped axle table behind the direct-drive manual; the automated box
// keeps the configuration's 3.42. The automatic's deep overdrive takes a
// slower one, which keeps its top gear at road speed above the downshift
// r/min a loaded truck's load gives it. Any other box keeps 3.42.
constexpr double DEFAULT_AXLE_RATIO = 3.42;
struct FleetGearing {
    const char* transmission;
    double axleRatio;
};
constexpr FleetGearing FLEET_GEARING[] = {
    {SHIPPED_MANUAL, 2.64},
    {SHIPPED_AUTOMATED, DEFAULT_AXLE_RATIO},
    {SHIPPED_AUTOMATIC, 4.11},
};

inline double FleetAxleRatio(const std::string& transmissionModel)
{
    for (const FleetGearing& gearing : FLEET_GEARING)
        if (transmissionModel == gearing.transmission)
            return gearing.axleRatio;
    return DEFAULT_AXLE_RATIO;
}

// Routes of the shipped network.
constexpr int COASTAL_INTERSTATE = 1;  // 476 miles, flat
constexpr int KORRIN_GAP = 9;          // 59.4 miles over a 4.8 % crossing
constexpr int KORRIN_GAP_DESCENT = 11; // 24 miles down its western side

inline CConfigTables ShippedConfigTables()
{
    CDataFileManager& m = ShippedDataSet::Manager();
    return {{m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(), m.GetFuelDataDataFile()},
            {m.GetTransmissionDataFile(), m.GetAutomaticGearDataFile(), m.GetConverterLossDataFile(),
             m.GetTorqueConverterDataFile()},
            m.GetConverterCompatibilityDataFile()};
}

// The drag coefficient of the application's aerodynamic options, as the
// application dialog estimates it for a closed, smooth trailer at the
// reference gap: the drag table's value alone. The default application names
// the full package but carries the bare tractor's 0.8.
inline double PackageDragCoefficient(const CApplication& application)
{
    return GetVehicleConstantsOrBuiltIn().GetDragCoefficient(
        application.m_AppCode, application.m_VehicleType, application.m_TrailerType,
        application.m_TrailerCount, application.m_AeroPackage, 0);
}

// The tractor with engine engineId, the transmission of that model and axles
// of axleRatio; null (with a test failure) when a part cannot be had.
inline std::unique_ptr<CConfig> ShippedTractorOnAxles(const std::string& transmissionModel, double axleRatio,
                                                      int engineId = SHIPPED_ENGINE_ID,
                                                      int converterNumber = SHIPPED_CONVERTER)
{
    const CConfigTables tables = ShippedConfigTables();
    auto config = std::make_unique<CConfig>();
    if (config->GetEngine().LoadFromDataFiles(static_cast<std::uint16_t>(engineId), false, tables.engine) !=
        0) {
        ADD_FAILURE() << "engine " << engineId;
        return nullptr;
    }
    if (!config->GetEngine().SetupSplines()) {
        ADD_FAILURE() << "engine " << engineId << " curves";
        return nullptr;
    }

    CTransmissionData record;
    bool found = false;
    for (int i = 0; !found && tables.transmission.transmissions.GetRecord(record, i) == 0; ++i)
        found = record.m_Model == transmissionModel;
    if (!found) {
        ADD_FAILURE() << "transmission " << transmissionModel;
        return nullptr;
    }
    CTransmission& transmission = config->GetTransmission();
    transmission.SetManufacturer(record.m_Manufacturer);
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(record.m_NForwardGears));
    transmission.SetModel(record.m_Model);
    transmission.SetConverterNumber(static_cast<std::uint16_t>(record.m_Automatic ? converterNumber : 0));
    if (transmission.LoadFromDataFiles(tables.transmission) != 0) {
        ADD_FAILURE() << "transmission data of " << transmissionModel;
        return nullptr;
    }
    transmission.SetShiftSchedule(transmission.IsAutomatedFamily() ? SHIFT_VX9 : SHIFT_STANDARD);
    // Before the gear steps are built: they carry their shift speeds.
    config->GetAxles().SetRatio(0, axleRatio);
    config->GetApplication().m_DragCoefficient = PackageDragCoefficient(config->GetApplication());
    config->GetDriveline().m_MDT = 20000;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config->SetStatus(component, STATUS_SET);
    config->CheckEngineTransmission(true);
    EXPECT_EQ(config->GetStatus(COMPONENT_ACCESSORIES), STATUS_SET) << transmissionModel;
    EXPECT_GT(config->GetTransmission().GetStepCount(Direction::Forward), 0) << transmissionModel;
    return config;
}

// The tractor on the axle ratio a fleet buys with that transmission.
inline std::unique_ptr<CConfig> ShippedTractor(const std::string& transmissionModel,
                                               int engineId = SHIPPED_ENGINE_ID,
                                               int converterNumber = SHIPPED_CONVERTER)
{
    return ShippedTractorOnAxles(transmissionModel, FleetAxleRatio(transmissionModel), engineId,
                                 converterNumber);
}

inline CLoadedRoute ShippedRoute(int routeId)
{
    CLoadedRoute route;
    EXPECT_EQ(route.Load(routeId, false, GetRouteTables(ShippedDataSet::Manager())), CLoadedRoute::LOADED)
        << routeId;
    return route;
}

// A route point on a road of surface factor 1.0; idle seconds make it a stop.
inline CSegEng Point(double distance, double limit, double altitude = 0.0, double idle = 0.0)
{
    return {distance, altitude, limit, 1.0, idle};
}

// A loaded route of the given points, as a route document would hold it.
inline CLoadedRoute Synthetic(const std::vector<CSegEng>& points)
{
    CLoadedRoute route;
    route.m_RouteId = 1;
    route.m_Route.m_RouteName = "Synthetic";
    for (const CSegEng& point : points)
        route.m_Route.AddPoint(point);
    return route;
}

// The trip of most runs here: one way at 80000 lb (and 80000 lb back), quiet.
inline RUN_OPTIONS QuietTrip()
{
    RUN_OPTIONS trip;
    trip.m_OutboundWeight = 80000.0;
    trip.m_ReturnWeight = 80000.0;
    trip.m_Quiet = true;
    return trip;
}
