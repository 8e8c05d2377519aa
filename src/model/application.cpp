#include "model/application.h"

#include "foundation/format.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/stream_items.h"

#include <iterator>
#include <memory>

namespace {

constexpr std::uint8_t NONE = 255;

// clang-format off
constexpr APPLICATION_ENTRY kCatalogue[APPLICATION_COUNT + 1] = {
    // code cat type trailer height full  width  GCW     opt min max def aero sides top  load axles
    {0,    1,  2,   1,      10,    0,    96,    32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Beverage Delivery
    {1,    0,  0,   4,      13.5,  0,    102,   80000,  0,  1,  1,  1,  0,   NONE, NONE, 1,    5},  // Car Hauler
    {2,    5,  9,   NONE,   11,    0,    96,    45000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 3},  // Crash Truck
    {3,    1,  2,   0,      12.5,  0,    96,    46000,  0,  0,  1,  0,  0,   1,    NONE, 1,    3},  // Dump Truck
    {4,    5,  10,  NONE,   13.5,  0,    96,    45000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 3},  // Fire Ladder Truck
    {5,    5,  8,   NONE,   12.5,  0,    96,    45000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 3},  // Fire Pumper Truck
    {6,    0,  0,   NONE,   10,    13.5, 102,   80000,  1,  1,  1,  1,  2,   NONE, NONE, 1,    5},  // Flatbed
    {7,    1,  2,   2,      11,    0,    96,    46000,  1,  0,  1,  0,  0,   NONE, NONE, NONE, 3},  // Fuel Oil Delivery
    {8,    2,  0,   0,      10,    13.5, 102,   80000,  1,  0,  3,  1,  2,   1,    NONE, 1,    5},  // Gravel Hauler
    {9,    0,  0,   1,      10,    13.5, 102,   80000,  1,  0,  3,  1,  2,   0,    0,    NONE, 5},  // Line Haul Tractor
    {10,   2,  0,   3,      10,    13.5, 102,   80000,  1,  0,  3,  1,  2,   NONE, NONE, NONE, 5},  // Logging Truck
    {11,   0,  0,   NONE,   10,    13.5, 102,   80000,  1,  1,  1,  1,  2,   NONE, NONE, 1,    5},  // Lowboy
    {12,   6,  11,  NONE,   13.5,  0,    96,    72000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 3},  // Transit Mixer
    {13,   1,  2,   1,      10,    0,    96,    32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Pickup/Delivery Truck
    {14,   7,  12,  NONE,   11.5,  0,    96,    70000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Recycling Truck
    {15,   7,  12,  NONE,   11.5,  0,    96,    55000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Refuse Packer
    {16,   1,  0,   1,      10,    13.5, 102,   60000,  1,  0,  3,  1,  2,   0,    0,    NONE, 3},  // Short Haul Tractor
    {17,   1,  14,  NONE,   10,    0,    96,    32000,  1,  0,  0,  0,  0,   1,    NONE, 1,    2},  // Stake Truck
    {18,   0,  2,   1,      10,    0,    96,    32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 3},  // Tandem Box Van
    {19,   0,  0,   2,      10,    13.5, 102,   80000,  1,  0,  3,  1,  2,   NONE, NONE, NONE, 5},  // Tanker
    {20,   0,  14,  NONE,   10,    0,    96,    32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 3},  // Tow Tractor
    {21,   7,  14,  NONE,   10,    0,    96,    32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Trailer Spotter
    {22,   1,  14,  NONE,   12.5,  0,    96,    32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Utility Truck
    {23,   3,  4,   NONE,   10,    0,    102,   25000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Airport Shuttle Bus
    {24,   4,  7,   NONE,   10,    0,    102,   32000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Mini-Bus
    {25,   3,  4,   NONE,   10.5,  0,    102,   44000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Motor Coach
    {26,   3,  5,   NONE,   10.5,  0,    102,   44000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Motor Home
    {27,   4,  7,   NONE,   10,    0,    102,   40000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // School Bus
    {28,   3,  3,   NONE,   10.5,  0,    102,   40000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Transit Coach
    {29,   1,  2,   1,      10,    0,    96,    26000,  0,  0,  0,  0,  0,   NONE, NONE, NONE, 2},  // Walk-in Van
    {APPLICATION_CATALOGUE_END, 0, 0, NONE, 0, 0, 0, 0, 0, 0, 0, 0, NONE, NONE, NONE, NONE, 0},
};
// clang-format on

struct NameEntry {
    unsigned code;
    unsigned textId;
};

constexpr NameEntry kApplicationNames[] = {
    {0, 57388},  {1, 57384},  {2, 57400},  {3, 57399},  {4, 57394},  {5, 57410},  {6, 57577},  {7, 57404},
    {8, 57403},  {9, 57406},  {10, 57408}, {11, 57409}, {12, 57402}, {13, 57386}, {14, 57385}, {15, 57401},
    {16, 57398}, {17, 57390}, {18, 57395}, {19, 57407}, {20, 57405}, {21, 57392}, {22, 57389}, {23, 57393},
    {24, 57383}, {25, 57396}, {26, 57391}, {27, 57387}, {28, 57397}, {29, 57413},
};
constexpr NameEntry kSurfaceNames[] = {
    {0, 57374}, {1, 57375}, {2, 57376}, {3, 57377}, {4, 57378}, {5, 57379}, {6, 57380}, {7, 57381},
};
constexpr NameEntry kTerrainNames[] = {{0, 57411}, {1, 57412}, {2, 57537}};
constexpr NameEntry kVehicleTypeNames[] = {
    {0, 57355},  {1, 57356},  {2, 57357},  {3, 57358},  {4, 57359},  {5, 57360},  {6, 57361}, {7, 57362},
    {8, 57363},  {9, 57364},  {10, 57365}, {11, 57366}, {12, 57367}, {13, 57368}, {14, 57382},
};
constexpr NameEntry kTrailerTypeNames[] = {{0, 57370}, {1, 57369}, {2, 57371}, {3, 57373}, {4, 57372}};
// The repeated codes are never reached by the first-match search; the list is
// kept as the application dialog's package list has it.
constexpr NameEntry kAeroPackageNames[] = {
    {0, 57473}, {1, 57474}, {2, 57475},  {0, 57473},  {3, 37},     {4, 33},     {5, 34},    {1, 57474},
    {6, 35},    {7, 36},    {8, 61478},  {9, 61479},  {10, 61480}, {11, 61481}, {2, 57475},
};

constexpr std::uint16_t kVocationCodes[APPLICATION_COUNT] = {
    3410, 2530, 2730, 3410, 2720, 2710, 2521, 2521, 2540, 2521, 2540, 2521, 3420, 3410, 3430,
    3430, 2510, 3410, 3410, 2521, 3420, 2510, 3410, 2620, 2610, 2640, 2800, 2610, 2620, 3410,
};

constexpr unsigned kNotApplicable = 57478;
constexpr unsigned kTopOpen = 57492, kTopCanvas = 61482, kTopClosed = 57493;
constexpr unsigned kSidesRibbed = 57495, kSidesSoft = 61483, kSidesSmooth = 57494;
constexpr unsigned kLoadFull = 57539, kLoadEmpty = 57538;

template <std::size_t N>
std::string nameOf(const NameEntry (&table)[N], unsigned code)
{
    for (const NameEntry& entry : table) {
        if (entry.code == code)
            return LoadStringOrEmpty(entry.textId);
    }
    return {};
}

double fromDisplay(double value, double factor) { return factor == 0.0 ? value : value / factor; }

} // namespace

const APPLICATION_ENTRY* GetApplicationCatalogue() { return kCatalogue; }

std::uint16_t GetApplicationClassBit(std::uint8_t vehicleType)
{
    if (vehicleType == 3)
        return 4;
    if (vehicleType >= 4 && vehicleType <= 7)
        return 2;
    if (vehicleType >= 8 && vehicleType <= 10)
        return 8;
    return 1;
}

CApplication::CApplication()
{
    SetHeight(13.5, 1.0);
    SetWidth(102.0, 1.0);
    SetGrossWeight(80000.0, 1.0);
}

void CApplication::SetHeight(double value, double factor) { m_Height = fromDisplay(value, factor); }
void CApplication::SetWidth(double value, double factor) { m_Width = fromDisplay(value, factor); }
void CApplication::SetGrossWeight(double value, double factor) { m_GrossWeight = fromDisplay(value, factor); }

std::uint16_t CApplication::GetVocationCode() const
{
    return m_AppCode < APPLICATION_COUNT ? kVocationCodes[m_AppCode] : 0xFFFF;
}

std::string CApplication::GetApplicationName() const { return nameOf(kApplicationNames, m_AppCode); }
std::string CApplication::GetSurfaceName() const { return nameOf(kSurfaceNames, m_Surface); }
std::string CApplication::GetTerrainName() const { return nameOf(kTerrainNames, m_Terrain); }

std::string CApplication::GetTrailerTypeName() const
{
    if (m_TrailerType == NONE)
        return LoadStringOrEmpty(kNotApplicable);
    return nameOf(kTrailerTypeNames, m_TrailerType);
}

std::string CApplication::GetVehicleTypeName() const
{
    // A user-entered drag belongs to no vehicle type: the application names it.
    if (m_VehicleType == 14)
        return GetApplicationName();
    return nameOf(kVehicleTypeNames, m_VehicleType);
}

std::string CApplication::GetAeroPackageName() const
{
    if (m_AeroPackage == NONE || m_Category > 2)
        return LoadStringOrEmpty(kNotApplicable);
    return nameOf(kAeroPackageNames, m_AeroPackage);
}

std::string CApplication::GetTrailerTopName() const
{
    if (!m_TopApplies)
        return LoadStringOrEmpty(kNotApplicable);
    return LoadStringOrEmpty(m_Top == 1 ? kTopOpen : m_Top == 2 ? kTopCanvas : kTopClosed);
}

std::string CApplication::GetTrailerSidesName() const
{
    if (!m_SidesApply)
        return LoadStringOrEmpty(kNotApplicable);
    return LoadStringOrEmpty(m_Sides == 1 ? kSidesRibbed : m_Sides == 2 ? kSidesSoft : kSidesSmooth);
}

std::string CApplication::GetLoadName() const { return LoadStringOrEmpty(m_Load == 1 ? kLoadFull : kLoadEmpty); }

std::string CApplication::GetTrailerCountText() const
{
    if (!m_TrailersApply)
        return LoadStringOrEmpty(kNotApplicable);
    return FormatC("%d", m_TrailerCount);
}

namespace {

// The stream's items in order; documents of version 1.2 and older lack m_Reserved.
template <class Io, class App>
void transferItems(Io& io, App& app, bool withReserved)
{
    io.Item(app.m_VehicleKind).Item(app.m_Surface).Item(app.m_Terrain);
    if (withReserved)
        io.Item(app.m_Reserved);
    io.Item(app.m_AppCode).Item(app.m_UserDrag).Item(app.m_Category).Item(app.m_VehicleType);
    io.Item(app.m_DragCoefficient);
    io.Item(app.m_TrailerType).Item(app.m_Load).Item(app.m_TrailerCount).Item(app.m_TrailersApply);
    io.Item(app.m_SidesApply).Item(app.m_TopApplies).Item(app.m_Top).Item(app.m_Sides).Item(app.m_AeroPackage);
    io.Item(app.m_TrailerGap).Item(app.m_SurfaceRollFactor).Item(app.m_Height).Item(app.m_Width);
    io.Item(app.m_GrossWeight).Item(app.m_LoadApplies);
}

} // namespace

HRESULT CApplication::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Application");
    if (!stream)
        return E_FAIL;
    CItemWriter writer(*stream);
    transferItems(writer, *this, true);
    stream->CloseStream();
    return writer.Result();
}

HRESULT CApplication::ReadStream(CStorageHelper& storage, std::uint16_t version)
{
    std::unique_ptr<CStorageHelper> stream;
    const HRESULT opened = OpenComponentStream(storage, "Application", stream);
    if (!stream)
        return opened;
    CItemReader reader(*stream);
    transferItems(reader, *this, version > 0x0102);
    stream->CloseStream();
    return reader.Result();
}
