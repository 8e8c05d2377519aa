// The vehicle application: catalogue, names, units and the "Application" stream.
#include "model/application.h"

#include "model/components/component_streams.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// Covers CApplication and the catalogue behind it. Numeric codes held in public members are turned
// into names, vocation codes and class bits, while sizes and weights pass through unit factors in
// their getters and setters. The stream tests fill an object with StoredApplication, write it, and
// read the bytes back under different document versions. Some members only count when a matching
// "applies" flag is set, so the name checks switch those flags first.
TEST(Application, DefaultsAreALineHaulTractor)
{
    const CApplication app;
    EXPECT_EQ(app.GetHeight(1.0), 13.5);
    EXPECT_EQ(app.GetWidth(1.0), 102.0);
    EXPECT_EQ(app.GetGrossWeight(1.0), 80000.0);
    EXPECT_EQ(app.m_SurfaceRollFactor, 1.0);
    EXPECT_EQ(app.m_DragCoefficient, 0.8);
    EXPECT_EQ(app.m_TrailerGap, 30.0);
    EXPECT_EQ(app.GetApplicationName(), "Line Haul Tractor");
    EXPECT_EQ(app.GetSurfaceName(), "Worn Concrete (1.2)");
    EXPECT_EQ(app.GetTerrainName(), "Nearly Flat (0% - 1.5%)");
    EXPECT_EQ(app.GetVehicleTypeName(), "Conv. Truck/Trailer");
    EXPECT_EQ(app.GetTrailerTypeName(), "Van");
    EXPECT_EQ(app.GetAeroPackageName(), "Full package");
    EXPECT_EQ(app.GetCategory(), 0);
    EXPECT_EQ(app.GetVocationCode(), 2521);
    // The flag decides the text: with it at 0 the count is shown as N/A whatever number is held.
    EXPECT_EQ(app.m_TrailersApply, 0);
    EXPECT_EQ(app.GetTrailerCountText(), "N/A");
}

TEST(Application, UnitsConvertAtTheEdge)
{
    CApplication app;
    // Pounds are kept inside: 36287.39 / 0.45359237 is about 80000.001, hence the tolerance of
    // 0.01.
    app.SetGrossWeight(36287.39, 0.45359237);
    EXPECT_NEAR(app.GetGrossWeight(1.0), 80000.0, 0.01);
    EXPECT_NEAR(app.GetGrossWeight(0.45359237), 36287.39, 1e-9);
    app.SetHeight(4.0, 0.0);
    EXPECT_EQ(app.GetHeight(1.0), 4.0) << "a factor of 0 stores the value";
    app.SetWidth(259.08, 2.54);
    EXPECT_NEAR(app.GetWidth(1.0), 102.0, 1e-12);
}

TEST(Application, CatalogueOfThirtyApplications)
{
    const APPLICATION_ENTRY* rows = GetApplicationCatalogue();
    // A row's index must equal its code, since the lookups below index the table directly. The end
    // mark sits one past the last application.
    for (int code = 0; code < APPLICATION_COUNT; ++code)
        EXPECT_EQ(rows[code].code, code);
    EXPECT_EQ(rows[APPLICATION_COUNT].code, APPLICATION_CATALOGUE_END);

    const APPLICATION_ENTRY& lineHaul = rows[9];
    EXPECT_EQ(lineHaul.trailerType, 1);
    // The row holds two heights, and the default application shows the 13.5 of the full package
    // rather than the bare 10.0.
    EXPECT_EQ(lineHaul.height, 10.0);
    EXPECT_EQ(lineHaul.heightFullPackage, 13.5);
    EXPECT_EQ(lineHaul.grossWeight, 80000.0);
    EXPECT_EQ(lineHaul.trailersMax, 3);
    EXPECT_EQ(lineHaul.aeroPackage, 2);
    EXPECT_EQ(lineHaul.load, 255);
    EXPECT_EQ(lineHaul.axles, 5);
    EXPECT_EQ(rows[3].sides, 1) << "dump truck";
    EXPECT_EQ(rows[12].grossWeight, 72000.0) << "transit mixer";
    for (int code = 23; code <= 28; ++code)
        EXPECT_TRUE(rows[code].category == 3 || rows[code].category == 4) << "buses, code " << code;
    EXPECT_EQ(rows[28].vehicleType, 3) << "transit coach";
}

TEST(Application, VocationCodesAndClassBits)
{
    // The code is an int here so that a failure prints it as a number; a std::uint8_t would come
    // out as a character.
    struct Vocation {
        int app;
        std::uint16_t code;
    };
    // Codes 0 and 29 are the ends of the catalogue. From 30 on there is no row, and the answer is
    // 0xFFFF instead of a read past the table.
    for (const Vocation v : {Vocation{0, 3410}, Vocation{1, 2530}, Vocation{16, 2510}, Vocation{26, 2800},
                             Vocation{29, 3410}, Vocation{30, 0xFFFF}, Vocation{255, 0xFFFF}}) {
        CApplication app;
        app.m_AppCode = static_cast<std::uint8_t>(v.app);
        EXPECT_EQ(app.GetVocationCode(), v.code) << v.app;
    }
    struct ClassBit {
        int type;
        std::uint16_t bit;
    };
    // The types sit on the edges of the ranges: 2 and 3, 4 and 7, 8 and 10, 11 and 14. A type
    // beyond the known ones, such as 200, gets bit 1 like the trucks.
    for (const ClassBit c : {ClassBit{0, 1}, ClassBit{1, 1}, ClassBit{2, 1}, ClassBit{3, 4}, ClassBit{4, 2},
                             ClassBit{7, 2}, ClassBit{8, 8}, ClassBit{10, 8}, ClassBit{11, 1},
                             ClassBit{12, 1}, ClassBit{13, 1}, ClassBit{14, 1}, ClassBit{200, 1}})
        EXPECT_EQ(GetApplicationClassBit(static_cast<std::uint8_t>(c.type)), c.bit) << c.type;
}

TEST(Application, NamesByCode)
{
    CApplication app;
    // The category is looked at before the package, so it has to go back to 0 before the package
    // codes below can show their names.
    app.m_Category = 3;
    EXPECT_EQ(app.GetAeroPackageName(), "N/A") << "bus category";
    app.m_Category = 0;
    app.m_AeroPackage = 12;
    EXPECT_EQ(app.GetAeroPackageName(), "") << "no such package";
    // 255 stands for "does not apply" and gives N/A, while an unknown code such as 12 gives an
    // empty text.
    app.m_AeroPackage = 10;
    EXPECT_EQ(app.GetAeroPackageName(), "CabExt Fair");
    app.m_AeroPackage = 255;
    EXPECT_EQ(app.GetAeroPackageName(), "N/A");

    // Type 14 has no name of its own and borrows that of application 17, so both members must be
    // set before the call.
    app.m_VehicleType = 14;
    app.m_AppCode = 17;
    EXPECT_EQ(app.GetVehicleTypeName(), "Stake Truck") << "user-entered drag takes the application's name";
    app.m_AppCode = 40;
    EXPECT_EQ(app.GetApplicationName(), "");
    app.m_Surface = 7;
    EXPECT_EQ(app.GetSurfaceName(), "Sand (12.0)");
    app.m_Terrain = 2;
    EXPECT_EQ(app.GetTerrainName(), "Mountainous (3% - 6%)");
    app.m_TrailerType = 255;
    EXPECT_EQ(app.GetTrailerTypeName(), "N/A");
    app.m_TrailerType = 3;
    EXPECT_EQ(app.GetTrailerTypeName(), "Log Hauler");

    struct Setting {
        std::uint8_t value;
        const char* top;
        const char* sides;
    };
    // Code 7 is unknown and reads like 0, so these two names never come out empty while their
    // flags are set.
    for (const Setting s : {Setting{1, "Open", "Ribbed"}, Setting{2, "Canvas", "Soft"},
                            Setting{0, "Closed", "Smooth"}, Setting{7, "Closed", "Smooth"}}) {
        app.m_Top = app.m_Sides = s.value;
        // With the flags at 0 the values must not show through; the same values are then read
        // again with the flags at 1.
        app.m_TopApplies = app.m_SidesApply = 0;
        EXPECT_EQ(app.GetTrailerTopName(), "N/A");
        EXPECT_EQ(app.GetTrailerSidesName(), "N/A");
        app.m_TopApplies = app.m_SidesApply = 1;
        EXPECT_EQ(app.GetTrailerTopName(), s.top);
        EXPECT_EQ(app.GetTrailerSidesName(), s.sides);
    }
    app.m_Load = 1;
    EXPECT_EQ(app.GetLoadName(), "Full");
    app.m_Load = 2;
    EXPECT_EQ(app.GetLoadName(), "Empty");
    app.m_TrailersApply = 1;
    app.m_TrailerCount = 2;
    EXPECT_EQ(app.GetTrailerCountText(), "2");
}

// An application whose every stored member differs from the defaults.
CApplication StoredApplication()
{
    // Both the round trip and the old-version test lean on values that differ from the defaults: a
    // member the reader skipped would keep its default and show up as a difference.
    CApplication app;
    app.m_VehicleKind = 1;
    app.m_Surface = 3;
    app.m_Terrain = 2;
    app.m_Reserved = 7;
    app.m_AppCode = 25;
    app.m_UserDrag = 1;
    app.m_Category = 3;
    app.m_VehicleType = 4;
    app.m_DragCoefficient = 0.47;
    app.m_TrailerType = 255;
    app.m_Load = 1;
    app.m_TrailerCount = 0;
    app.m_TrailersApply = 1;
    app.m_SidesApply = 1;
    app.m_TopApplies = 1;
    app.m_Top = 2;
    app.m_Sides = 1;
    app.m_AeroPackage = 255;
    app.m_TrailerGap = 36.5;
    app.m_SurfaceRollFactor = 1.5;
    app.m_Height = 10.5;
    app.m_Width = 100.0;
    app.m_GrossWeight = 44000.0;
    app.m_LoadApplies = 1;
    return app;
}

TEST(ApplicationStream, SixtySixBytesThatReadBack)
{
    const CApplication stored = StoredApplication();
    HRESULT hr = E_FAIL;
    const Bytes bytes = WrittenStream(stored, "Application", &hr);
    EXPECT_EQ(hr, S_OK);
    // Eight bytes, a double, nine bytes, five doubles and a last byte: 8 + 8 + 9 + 40 + 1 = 66.
    // The doubles are packed without padding, so the trailer gap starts at the odd offset 25.
    ASSERT_EQ(bytes.size(), 66u);
    EXPECT_EQ(bytes[3], 7) << "m_Reserved";
    EXPECT_EQ(bytes[4], 25) << "m_AppCode";
    EXPECT_EQ(DoubleAt(bytes, 8), 0.47) << "the drag coefficient after the eight bytes";
    EXPECT_EQ(DoubleAt(bytes, 25), 36.5) << "the trailer gap after nine more bytes";
    EXPECT_EQ(DoubleAt(bytes, 57), 44000.0);
    EXPECT_EQ(bytes[65], 1) << "m_LoadApplies last";

    CApplication read;
    ASSERT_EQ(ReadStreamBytes(read, bytes, "Application", 0x0107), S_OK);
    // Writing the copy again compares all stored members at once, without naming them.
    EXPECT_EQ(WrittenStream(read, "Application"), bytes);
}

TEST(ApplicationStream, DocumentsOfVersionOnePointTwoLackTheReservedByte)
{
    Bytes bytes = WrittenStream(StoredApplication(), "Application");
    Bytes old = bytes;
    // Taking out byte 3 gives the 65-byte layout of version 0x0102. A reader that still expected
    // it would take the application code as the reserved byte and shift everything behind it.
    old.erase(old.begin() + 3);

    CApplication read;
    // 99 is neither the stored 7 nor a value in the stream's place for it, so finding it
    // afterwards shows the member was not touched.
    read.m_Reserved = 99;
    ASSERT_EQ(ReadStreamBytes(read, old, "Application", 0x0102), S_OK);
    EXPECT_EQ(read.m_Reserved, 99) << "kept";
    EXPECT_EQ(read.m_AppCode, 25);
    EXPECT_EQ(read.m_GrossWeight, 44000.0);
    EXPECT_EQ(read.m_LoadApplies, 1);

    CApplication newer;
    // 0x0103 is the first version with the byte, so the full 66 bytes must be read here.
    ASSERT_EQ(ReadStreamBytes(newer, bytes, "Application", 0x0103), S_OK);
    EXPECT_EQ(newer.m_Reserved, 7);
    EXPECT_EQ(newer.m_LoadApplies, 1);
}

TEST(ApplicationStream, MissingCutAndUnwritableStreams)
{
    CApplication app;
    CStorageHelper empty(CStorageElement::NewStorage());
    EXPECT_EQ(app.ReadStream(empty, 0x0107), S_OK);
    EXPECT_EQ(app.m_AppCode, 9);

    const Bytes bytes = WrittenStream(StoredApplication(), "Application");
    CApplication cut;
    // Twenty bytes end inside the nine bytes after the drag coefficient, before the gap at offset
    // 25. A failed read does not roll back: the object is left part new, part default.
    EXPECT_EQ(ReadStreamBytes(cut, Bytes(bytes.begin(), bytes.begin() + 20), "Application"), STG_E_READFAULT);
    EXPECT_EQ(cut.m_AppCode, 25) << "read up to the cut";
    EXPECT_EQ(cut.m_TrailerGap, 30.0) << "not reached";

    ReadOnlyStorage readOnly;
    EXPECT_EQ(StoredApplication().WriteStream(readOnly.storage), E_FAIL);
}

} // namespace TORVANE_UNITY_ID
} // namespace
