#pragma once
// A small route network for the route dialogs, written into a scratch data
// folder and user folder ("Route Files" of each).
//
// Nodes: 1 Aston, North; 2 Brill, South; 3 Cray, East; 4 Dunmore, West;
// 5 Eyre (no region); 6 Fenwick, Bay; 7 Gorse, West.
// Legs: 10 Aston-Brill and 11 Brill-Cray, reversible; 12 Cray-Dunmore one
// way; 14 Dunmore-Eyre one way, listed before 15 Eyre-Dunmore, reversible;
// 16 a loop at Fenwick; 17 Dunmore-Gorse one way (no leg leaves Gorse).
// Routes: 1 "Coast run" Aston-Cray (legs 10, 11), reversible, category 0;
// 2 Aston-Brill without a description, category 3; 3 "Hill climb"
// Cray-Dunmore one way, category 0; 4 "Downtown" at Fenwick, category 100;
// 5 "Harbour" Aston-Fenwick, category 101; 4999 "Old road" Brill-Cray,
// reversible, category 0. The user's: 5000 "Back home" Cray-Aston (legs 11
// and 10 backwards), and 5001 "Spur" Eyre-Dunmore, the only route from Eyre.
#include <filesystem>
#include <fstream>
#include <string>

inline void WriteRouteNetworkFile(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& text)
{
    std::filesystem::create_directories(folder / "Route Files");
    std::ofstream(folder / "Route Files" / name, std::ios::binary | std::ios::trunc) << text;
}

// userRoutes: the lines of RouteU.csv after its header (the user routes'
// paths are written only with the fixture's own user routes).
inline void WriteRouteNetwork(const std::filesystem::path& dataFolder,
                              const std::filesystem::path& userFolder, bool userRoutes = true)
{
    WriteRouteNetworkFile(
        dataFolder, "RouteNode.csv",
        "RouteNodeId,City,Region,Altitude\n1,Aston,North,100\n2,Brill,South,200\n"
        "3,Cray,East,300\n4,Dunmore,West,400\n5,Eyre,,500\n6,Fenwick,Bay,10\n7,Gorse,West,450\n");
    WriteRouteNetworkFile(dataFolder, "RouteCategory.csv",
                          "RouteCategoryId,Description\n3,Regional\n0,Local\n100,Transit\n101,Delivery\n");
    WriteRouteNetworkFile(dataFolder, "Leg.csv",
                          "LegId,Description,OriginId,DestinationId,LegFileName,Reversible\n"
                          "10,Shore,1,2,L10,1\n11,Ridge,2,3,L11,1\n12,Climb,3,4,L12,0\n14,Drop,4,5,L14,0\n"
                          "15,Track,5,4,L15,1\n16,Loop,6,6,L16,0\n17,Lane,4,7,L17,0\n");
    WriteRouteNetworkFile(
        dataFolder, "Route.csv",
        "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible\n"
        "1,Coast run,1,3,,0,1\n2,,1,2,,3,1\n3,Hill climb,3,4,,0,0\n4,Downtown,6,6,,100,0\n"
        "5,Harbour,1,6,,101,1\n4999,Old road,2,3,,0,1\n");
    WriteRouteNetworkFile(
        dataFolder, "Path.csv",
        "RouteId,PathIndex,LegId,Reversed\n1,0,10,0\n1,1,11,0\n2,0,10,0\n3,0,12,0\n4,0,16,0\n"
        "5,0,16,0\n4999,0,11,0\n");
    if (userRoutes) {
        WriteRouteNetworkFile(userFolder, "RouteU.csv",
                              "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,"
                              "Reversible\n5000,Back home,3,1,,0,1\n5001,Spur,5,4,,0,1\n");
        WriteRouteNetworkFile(userFolder, "PathU.csv",
                              "RouteId,PathIndex,LegId,Reversed\n5000,0,11,1\n5000,1,10,1\n5001,0,15,0\n");
    }
}
