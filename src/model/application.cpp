/*
 * Holds the constant data behind a vehicle application (catalogue rows, name tables, vocation
 * codes) and the CApplication members that use it. A name getter first settles whether its setting
 * applies, where it has such a test, and then turns the stored code into a text. Saving and
 * loading run through one shared item list, so both sides keep the same order. Loading accepts
 * whatever the stream holds; IsRunnable is the separate check of the figures and has to be called
 * on its own.
 */
#include "model/application.h"

#include "model/road_vehicle_limits.h"

#include "foundation/format.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/stream_items.h"
#include "model/string_ids.h"

#include <iterator>
#include <memory>

namespace {

// Marks a catalogue setting that a row does not have. The same 255 in m_TrailerType or
// m_AeroPackage makes the name getters answer with the not-applicable text.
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
    // Compared by value, not used as an index, so the order of a table's rows matters only where a
    // code is repeated.
    unsigned code;
    unsigned textId;
};

// Carries the same codes as kCatalogue; an application added there needs a row here too, or its
// name comes out empty.
constexpr NameEntry kApplicationNames[] = {
    {0, IDS_APP_BEVERAGE_DELIVERY},
    {1, IDS_APP_CAR_HAULER},
    {2, IDS_APP_CRASH_TRUCK},
    {3, IDS_APP_DUMP_TRUCK},
    {4, IDS_APP_FIRE_LADDER_TRUCK},
    {5, IDS_APP_FIRE_PUMPER_TRUCK},
    {6, IDS_APP_FLATBED},
    {7, IDS_APP_FUEL_OIL_DELIVERY},
    {8, IDS_APP_GRAVEL_HAULER},
    {9, IDS_APP_LINE_HAUL_TRACTOR},
    {10, IDS_APP_LOGGING_TRUCK},
    {11, IDS_APP_LOWBOY},
    {12, IDS_APP_TRANSIT_MIXER},
    {13, IDS_APP_PICKUP_DELIVERY_TRUCK},
    {14, IDS_APP_RECYCLING_TRUCK},
    {15, IDS_APP_REFUSE_PACKER},
    {16, IDS_APP_SHORT_HAUL_TRACTOR},
    {17, IDS_APP_STAKE_TRUCK},
    {18, IDS_APP_TANDEM_BOX_VAN},
    {19, IDS_APP_TANKER},
    {20, IDS_APP_TOW_TRACTOR},
    {21, IDS_APP_TRAILER_SPOTTER},
    {22, IDS_APP_UTILITY_TRUCK},
    {23, IDS_APP_AIRPORT_SHUTTLE_BUS},
    {24, IDS_APP_MINI_BUS},
    {25, IDS_APP_MOTOR_COACH},
    {26, IDS_APP_MOTOR_HOME},
    {27, IDS_APP_SCHOOL_BUS},
    {28, IDS_APP_TRANSIT_COACH},
    {29, IDS_APP_WALK_IN_VAN},
};
constexpr NameEntry kSurfaceNames[] = {
    {0, IDS_SURFACE_SMOOTH_CONCRETE}, {1, IDS_SURFACE_WORN_CONCRETE}, {2, IDS_SURFACE_COLD_BLACKTOP},
    {3, IDS_SURFACE_HOT_BLACKTOP},    {4, IDS_SURFACE_HARD_SOIL},     {5, IDS_SURFACE_HARD_GRAVEL},
    {6, IDS_SURFACE_LOOSE_GRAVEL},    {7, IDS_SURFACE_SAND},
};
constexpr NameEntry kTerrainNames[] = {
    {0, IDS_TERRAIN_NEARLY_FLAT},
    {1, IDS_TERRAIN_ROLLING},
    {2, IDS_TERRAIN_MOUNTAINOUS},
};
constexpr NameEntry kVehicleTypeNames[] = {
    {0, IDS_VEHICLE_CONV_TRUCK_TRAILER}, {1, IDS_VEHICLE_COE_TRUCK_TRAILER},
    {2, IDS_VEHICLE_STRAIGHT_TRUCK},     {3, IDS_VEHICLE_TRANSIT_BUS},
    {4, IDS_VEHICLE_MOTOR_COACH},        {5, IDS_VEHICLE_MOTOR_HOME},
    {6, IDS_VEHICLE_COACH_STYLE},        {7, IDS_VEHICLE_CONVENTIONAL},
    {8, IDS_VEHICLE_FIRE_TRUCK_PUMPS},   {9, IDS_VEHICLE_CRASH_TRUCK},
    {10, IDS_VEHICLE_LADDER_TRUCK},      {11, IDS_VEHICLE_TRANSIT_MIXER},
    {12, IDS_VEHICLE_REFUSE_HAULER},     {13, IDS_VEHICLE_REFUSE_HAULER_SEVERE},
    {14, IDS_VEHICLE_USER_ENTERED_DRAG},
};
// Has no row for 255: GetTrailerTypeName deals with that code before it searches here.
constexpr NameEntry kTrailerTypeNames[] = {
    {0, IDS_TRAILER_DUMP},       {1, IDS_TRAILER_VAN},        {2, IDS_TRAILER_TANKER},
    {3, IDS_TRAILER_LOG_HAULER}, {4, IDS_TRAILER_CAR_HAULER},
};
// The repeated codes are never reached by the first-match search; the list is
// kept as the application dialog's package list has it.
constexpr NameEntry kAeroPackageNames[] = {
    {0, IDS_AERO_NONE},          {1, IDS_AERO_ROOF_DEFLECTOR}, {2, IDS_AERO_FULL_PACKAGE},
    {0, IDS_AERO_NONE},          {3, IDS_AERO_CAB_EXTENDERS},  {4, IDS_AERO_SIDE_SKIRTS},
    {5, IDS_AERO_CAB_EXT_SKIRT}, {1, IDS_AERO_ROOF_DEFLECTOR}, {6, IDS_AERO_CAB_EXT_DEFL},
    {7, IDS_AERO_SKIRT_DEFL},    {8, IDS_AERO_EXT_SKT_DEFL},   {9, IDS_AERO_ROOF_FAIRING},
    {10, IDS_AERO_CAB_EXT_FAIR}, {11, IDS_AERO_SKIRT_FAIR},    {2, IDS_AERO_FULL_PACKAGE},
};

// Indexed directly by application code, so the order must follow kCatalogue: entry 9, the line
// haul tractor, is 2521 and entry 12, the transit mixer, 3420. Were APPLICATION_COUNT raised
// without a new entry here, the compiler would fill the gap with 0 and give no error.
constexpr std::uint16_t kVocationCodes[APPLICATION_COUNT] = {
    3410, 2530, 2730, 3410, 2720, 2710, 2521, 2521, 2540, 2521, 2540, 2521, 3420, 3410, 3430,
    3430, 2510, 3410, 3410, 2521, 3420, 2510, 3410, 2620, 2610, 2640, 2800, 2610, 2620, 3410,
};

// Takes the table by array reference, so its length comes from the type and no end row is needed.
// The first row with the code wins.
template <std::size_t N> std::string nameOf(const NameEntry (&table)[N], unsigned code)
{
    for (const NameEntry& entry : table) {
        if (entry.code == code)
            return LoadStringOrEmpty(entry.textId);
    }
    // Reached by a code that no row has, such as 200 read from a document; the caller gets an
    // empty text, not an error.
    return {};
}

// Undoes the multiplication of the getters: 4.1148 m with a factor of 0.3048 m per ft is stored as
// 13.5 ft. The test for 0 keeps the division from producing an infinity or NaN.
double fromDisplay(double value, double factor)
{
    return factor == 0.0 ? value : value / factor;
}

} // namespace

const APPLICATION_ENTRY* GetApplicationCatalogue()
{
    // Points at constant data that lasts as long as the program, so the caller frees nothing. Walk
    // it until the end code; since the rows are in code order, a code below APPLICATION_COUNT is
    // also its index.
    return kCatalogue;
}

// The results are single, distinct bits, so they can be tested against a mask that combines
// several classes.
std::uint16_t GetApplicationClassBit(std::uint8_t vehicleType)
{
    if (vehicleType == 3)
        return 4;
    if (vehicleType >= 4 && vehicleType <= 7)
        return 2;
    if (vehicleType >= 8 && vehicleType <= 10)
        return 8;
    // Types 0 to 2 and 11 to 14 end up here, and so does a value beyond the known types, which
    // therefore counts as a truck.
    return 1;
}

CApplication::CApplication()
{
    // A factor of 1.0 passes the figures in internal units. They repeat the member initialisers of
    // the header and run after them, so a new default has to be changed in both places.
    SetHeight(13.5, 1.0);
    SetWidth(102.0, 1.0);
    SetGrossWeight(80000.0, 1.0);
}

// Like the other two setters, stores the value without a range check; IsRunnable judges it later.
void CApplication::SetHeight(double value, double factor)
{
    m_Height = fromDisplay(value, factor);
}
void CApplication::SetWidth(double value, double factor)
{
    m_Width = fromDisplay(value, factor);
}
void CApplication::SetGrossWeight(double value, double factor)
{
    m_GrossWeight = fromDisplay(value, factor);
}

std::uint16_t CApplication::GetVocationCode() const
{
    // m_AppCode is a public byte that a document can fill with anything up to 255, so the bound is
    // tested before it is used as an index.
    return m_AppCode < APPLICATION_COUNT ? kVocationCodes[m_AppCode] : 0xFFFF;
}

std::string CApplication::GetApplicationName() const
{
    return nameOf(kApplicationNames, m_AppCode);
}
std::string CApplication::GetSurfaceName() const
{
    return nameOf(kSurfaceNames, m_Surface);
}
std::string CApplication::GetTerrainName() const
{
    return nameOf(kTerrainNames, m_Terrain);
}

std::string CApplication::GetTrailerTypeName() const
{
    if (m_TrailerType == NONE)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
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
    // The category is tested as well because a package code may be stored where none is meant:
    // category 3 with the default package 2 still reads as not applicable.
    if (m_AeroPackage == NONE || m_Category > 2)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    return nameOf(kAeroPackageNames, m_AeroPackage);
}

std::string CApplication::GetTrailerTopName() const
{
    // The flag has to be tested first: m_Top is 0 when nothing was chosen, which would otherwise
    // read as a closed top.
    if (!m_TopApplies)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    return LoadStringOrEmpty(m_Top == 1 ? IDS_TOP_OPEN : m_Top == 2 ? IDS_TOP_CANVAS : IDS_TOP_CLOSED);
}

std::string CApplication::GetTrailerSidesName() const
{
    if (!m_SidesApply)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    // Codes other than 1 and 2 read as smooth, so an unexpected value still gives a text, unlike
    // the table lookups.
    return LoadStringOrEmpty(m_Sides == 1   ? IDS_SIDES_RIBBED
                             : m_Sides == 2 ? IDS_SIDES_SOFT
                                            : IDS_SIDES_SMOOTH);
}

std::string CApplication::GetLoadName() const
{
    // Does not look at m_LoadApplies; a caller that cares whether the load setting applies has to
    // test the flag itself.
    return LoadStringOrEmpty(m_Load == 1 ? IDS_LOAD_FULL : IDS_LOAD_EMPTY);
}

std::string CApplication::GetTrailerCountText() const
{
    if (!m_TrailersApply)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    // A count of 0 is printed as "0"; only the cleared flag gives the not-applicable text.
    return FormatC("%d", m_TrailerCount);
}

namespace {

// The stream's items in order; documents of version 1.2 and older lack m_Reserved.
template <class Io, class App> void transferItems(Io& io, App& app, bool withReserved)
{
    // Serves both directions: WriteStream passes a const object and a writer, ReadStream a mutable
    // object and a reader. The items carry no tags, so their order and types are the file format;
    // moving, resizing or inserting one makes existing documents unreadable. Eighteen bytes and
    // six doubles make 18 + 48 = 66 bytes.
    io.Item(app.m_VehicleKind).Item(app.m_Surface).Item(app.m_Terrain);
    // Leaving the item out keeps the rest aligned for an older stream of 65 bytes. Reading it
    // there would swallow the byte of m_AppCode and shift every item after it; m_Reserved simply
    // keeps its value.
    if (withReserved)
        io.Item(app.m_Reserved);
    io.Item(app.m_AppCode).Item(app.m_UserDrag).Item(app.m_Category).Item(app.m_VehicleType);
    io.Item(app.m_DragCoefficient);
    io.Item(app.m_TrailerType).Item(app.m_Load).Item(app.m_TrailerCount).Item(app.m_TrailersApply);
    io.Item(app.m_SidesApply)
        .Item(app.m_TopApplies)
        .Item(app.m_Top)
        .Item(app.m_Sides)
        .Item(app.m_AeroPackage);
    io.Item(app.m_TrailerGap).Item(app.m_SurfaceRollFactor).Item(app.m_Height).Item(app.m_Width);
    io.Item(app.m_GrossWeight).Item(app.m_LoadApplies);
}

} // namespace

bool CApplication::IsRunnable() const
{
    using namespace road_vehicle;
    // Zero drag and a zero surface factor are refused, as the lower comparisons are strict, and a
    // NaN in either fails its comparisons and gives false. The trailer gap may be negative, within
    // the same limit on both sides.
    return IsWithin(m_GrossWeight, LEAST_GROSS_WEIGHT, MOST_GROSS_WEIGHT) &&
           IsWithin(m_Height, LEAST_HEIGHT, MOST_HEIGHT) && IsWithin(m_Width, LEAST_WIDTH, MOST_WIDTH) &&
           m_DragCoefficient > 0.0 && m_DragCoefficient <= MOST_DRAG_COEFFICIENT &&
           m_SurfaceRollFactor > 0.0 && m_SurfaceRollFactor <= MOST_ROLL_FACTOR &&
           IsWithin(m_TrailerGap, -MOST_TRAILER_GAP, MOST_TRAILER_GAP);
}

HRESULT CApplication::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Application");
    if (!stream)
        return E_FAIL;
    CItemWriter writer(*stream);
    // Always writes the layout with m_Reserved, whatever version the object was read from, so the
    // document must be marked with a version above 1.2 to be read back correctly.
    transferItems(writer, *this, true);
    stream->CloseStream();
    return writer.Result();
}

HRESULT CApplication::ReadStream(CStorageHelper& storage, std::uint16_t version)
{
    std::unique_ptr<CStorageHelper> stream;
    const HRESULT opened = OpenComponentStream(storage, "Application", stream);
    // A null stream covers both the missing stream and the one that cannot be opened; opened tells
    // them apart, and the members are untouched in either case.
    if (!stream)
        return opened;
    CItemReader reader(*stream);
    // The version packs major * 256 + minor, so 1.2 is 0x0102 = 258 and 1.3, at 259, is the first
    // that reads m_Reserved.
    transferItems(reader, *this, version > 0x0102);
    stream->CloseStream();
    // After a failure the object can hold a mixture: items read before it have their new values,
    // later ones their old. Do not go on using it as if it were the stored application.
    return reader.Result();
}
