#pragma once
// A data set of the shipped size, made in a scratch folder for the benchmarks
// that need all the tables:
//   - engines, fuel maps, axles, cruise-power engines and gearing from the
//     shipped CSVs in data/, the other tables from the tables' test fixtures,
//     their lines repeated in turn up to a count like the shipped one's;
//   - a route network of 50 nodes, 60 legs, 40 routes and their paths, each
//     leg with a segment file of 200 to 499 rows;
//   - user parts of the fixtures' few records each, taken once: a user part
//     with a key twice is damage that the first load would set aside and
//     write again, so every later start would load another data set; no
//     FuelData.csv, so the FuelData table takes the built-in lines.
#include "datafiles/data_file.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shipped_size {

namespace fs = std::filesystem;

inline const fs::path SOURCE(TORVANE_SOURCE_DIR);

struct CYCLED_TABLE {
    const char* file; // relative to the data folder, or the user folder for "...U.csv"
    const char* from; // relative to the source folder
    int records;      // 0: as many as the source has
};

inline const CYCLED_TABLE CYCLED_TABLES[] = {
    {"Engine.csv", "data/Engine.csv", 150},
    {"FuelMap.csv", "data/FuelMap.csv", 0},
    {"Axle.csv", "data/Axle.csv", 0},
    {"CPEngine.csv", "data/CPEngine.csv", 60},
    {"GearingRecommendation.csv", "data/GearingRecommendation.csv", 0},
    {"AutomaticGear.csv", "tests/datafiles/transmissions/fixtures/automatic-gear/AutomaticGear.csv", 240},
    {"ConverterCompatibility.csv",
     "tests/datafiles/transmissions/fixtures/converter-compatibility/ConverterCompatibility.csv", 150},
    {"ConverterLoss.csv", "tests/datafiles/transmissions/fixtures/converter-loss/ConverterLoss.csv", 60},
    {"TorqueConverter.csv", "tests/datafiles/transmissions/fixtures/torque-converter/TorqueConverter.csv",
     30},
    {"Transmission.csv", "tests/datafiles/transmissions/fixtures/transmission/Transmission.csv", 120},
    {"Tire.csv", "tests/datafiles/components/fixtures/tire/Tire.csv", 200},
    {"Driveline.csv", "tests/datafiles/components/fixtures/driveline/Driveline.csv", 40},
    {"Regen.csv", "tests/datafiles/components/fixtures/regen/Regen.csv", 60},
    {"RegenTrigger.csv", "tests/datafiles/components/fixtures/regen/RegenTrigger.csv", 20},
    {"RegenAccumulator.csv", "tests/datafiles/components/fixtures/regen/RegenAccumulator.csv", 20},
    {"RegenDosing.csv", "tests/datafiles/components/fixtures/regen/RegenDosing.csv", 20},
    {"AxleU.csv", "tests/datafiles/fixtures/axle/AxleU.csv", 0},
    {"EngineU.csv", "tests/datafiles/fixtures/engine/EngineU.csv", 0},
    {"CPEngineU.csv", "tests/datafiles/fixtures/cp-engine/CPEngineU.csv", 0},
    {"TransmissionU.csv", "tests/datafiles/transmissions/fixtures/transmission/TransmissionU.csv", 0},
    {"TireU.csv", "tests/datafiles/components/fixtures/tire/TireU.csv", 0},
    {"DrivelineU.csv", "tests/datafiles/components/fixtures/driveline/DrivelineU.csv", 0},
    {"AddressU.csv", "tests/datafiles/users/fixtures/address/AddressU.csv", 0},
    {"CustomerU.csv", "tests/datafiles/users/fixtures/customer/CustomerU.csv", 0},
    {"UserU.csv", "tests/datafiles/users/fixtures/user/UserU.csv", 0},
};

inline constexpr int ROUTE_NODES = 50;
inline constexpr int LEGS = 60;
inline constexpr int ROUTES = 40;
inline constexpr int LEGS_PER_ROUTE = 4;

// The header and then records lines, taken in turn from the source's lines.
inline void writeCycled(const fs::path& source, const fs::path& target, int records)
{
    std::ifstream in(source, std::ios::binary);
    std::string header;
    std::getline(in, header);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    if (records == 0)
        records = static_cast<int>(lines.size());
    std::ofstream out(target, std::ios::binary);
    out << header << '\n';
    for (int i = 0; i < records; ++i)
        out << lines[static_cast<std::size_t>(i) % lines.size()] << '\n';
}

inline std::string legFileName(int leg)
{
    char name[16];
    std::snprintf(name, sizeof name, "Leg%02d", leg);
    return name;
}

// A road profile of 200 to 499 rows, one every 0.1 mile.
inline void writeSegmentFile(const fs::path& target, int leg)
{
    const int rows = 200 + (leg * 37) % 300;
    std::ofstream csv(target, std::ios::binary);
    csv << "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime\n";
    for (int i = 0; i < rows; ++i) {
        const double mile = i * 0.1;
        const double altitude = 1500.0 + 900.0 * std::sin((mile + leg) / 17.0) + 0.37 * (i % 97);
        const double surface = i % 40 < 30 ? 1.0 : 1.15;
        const double speedLimit = i % 500 < 420 ? 65.0 : 45.0;
        const double idle = i % 250 == 0 ? 30.0 : 0.0;
        csv << CDataFile::FormatCsvDouble(mile) << ',' << CDataFile::FormatCsvDouble(altitude) << ','
            << CDataFile::FormatCsvDouble(surface) << ',' << CDataFile::FormatCsvDouble(speedLimit) << ','
            << CDataFile::FormatCsvDouble(idle) << '\n';
    }
}

inline void writeRouteNetwork(const fs::path& data, const fs::path& user)
{
    const fs::path routes = data / "Route Files";
    std::ofstream nodes(routes / "RouteNode.csv", std::ios::binary);
    nodes << "RouteNodeId,City,Region,Altitude\n";
    for (int n = 1; n <= ROUTE_NODES; ++n)
        nodes << n << ",City " << n << ",R" << n % 9 << ',' << 300 + 37 * n << '\n';

    std::ofstream categories(routes / "RouteCategory.csv", std::ios::binary);
    categories << "RouteCategoryId,Description\n";
    for (int c = 1; c <= 8; ++c)
        categories << c << ",Category " << c << '\n';

    std::ofstream legs(routes / "Leg.csv", std::ios::binary);
    legs << "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n";
    for (int l = 1; l <= LEGS; ++l) {
        legs << l << ",Leg " << l << ',' << (l - 1) % ROUTE_NODES + 1 << ',' << l % ROUTE_NODES + 1 << ','
             << legFileName(l) << ",1\n";
        writeSegmentFile(routes / (legFileName(l) + ".csv"), l);
    }

    std::ofstream route(routes / "Route.csv", std::ios::binary);
    std::ofstream path(routes / "Path.csv", std::ios::binary);
    route << "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n";
    path << "RouteId,PathIndex,LegId,Reversed\n";
    for (int r = 1; r <= ROUTES; ++r) {
        const int first = (r * 7) % (LEGS - LEGS_PER_ROUTE) + 1;
        route << r << ",Route " << r << ',' << first << ',' << first + LEGS_PER_ROUTE << ",," << r % 8 + 1
              << ",1\n";
        for (int i = 0; i < LEGS_PER_ROUTE; ++i)
            path << r << ',' << i << ',' << first + i << ",0\n";
    }

    fs::create_directories(user / "Route Files");
    std::ofstream userRoutes(user / "Route Files" / "RouteU.csv", std::ios::binary);
    std::ofstream userPaths(user / "Route Files" / "PathU.csv", std::ios::binary);
    userRoutes << "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n";
    userPaths << "RouteId,PathIndex,LegId,Reversed\n";
    for (int r = 5000; r < 5002; ++r) {
        userRoutes << r << ",Mine " << r << ",2,5,,1,0\n";
        for (int i = 0; i < 3; ++i)
            userPaths << r << ',' << i << ',' << 2 + i << ",0\n";
    }
}

// The data set in root/data (with its "Route Files") and root/user.
inline void WriteDataSet(const fs::path& root)
{
    fs::create_directories(root / "data" / "Route Files");
    fs::create_directories(root / "user");
    for (const CYCLED_TABLE& table : CYCLED_TABLES) {
        const std::string name = table.file;
        const bool user = name.ends_with("U.csv");
        writeCycled(SOURCE / table.from, (user ? root / "user" : root / "data") / name, table.records);
    }
    writeRouteNetwork(root / "data", root / "user");
}

} // namespace shipped_size
