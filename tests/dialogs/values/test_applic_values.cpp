// The vehicle application dialog's values without a window: the lists of
// truck and bus applications, the defaults an application brings in the
// user's units, the drag coefficient typed or estimated, the tractor type,
// and the picture of the vehicle.
#include "dialogs/values/applic_values.h"

#include "model/aerodynamics.h"
#include "model/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Exercises CApplicValues through its public fields and methods, with no dialog in between. Select
// or Set fills the fields, a test may then overwrite some of them as a user would, and Get,
// PictureId, UnlistedNote or the fields themselves are read back. Most tests run a table of cases
// and build or copy a values object for each, so no case inherits another's edits. The numeric
// application codes recur throughout; 9, the Line Haul Tractor, serves as the usual starting
// point. Lengths and weights are converted on the way in and out according to the CUnitSettings
// given to the constructor.
std::string lowerCase(std::string text)
{
    // tolower accepts only EOF or a value that fits unsigned char, so a negative char has to be
    // cast first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Preset 0 goes with expectations in feet, inches and pounds below, preset 1 with metres and
// kilograms.
CUnitSettings unitsWith(int preset)
{
    CUnitSettings units;
    units.SetPreset(preset);
    return units;
}

// ApplicationList takes the vehicle kind, 0 for trucks and 1 for buses, and returns name and code
// pairs. The code must travel with its name through the sort, because a position in the list says
// nothing about the code.
TEST(ApplicValues, TrucksAndBusesEachInTheirOwnListAlphabetically)
{
    const auto buses = CApplicValues::ApplicationList(1);
    std::vector<std::string> busNames;
    for (const auto& [name, code] : buses)
        busNames.push_back(name);
    EXPECT_EQ(busNames, (std::vector<std::string>{"Airport Shuttle Bus", "Mini-Bus", "Motor Coach",
                                                  "Motor Home", "School Bus", "Transit Coach"}));
    EXPECT_EQ(buses.front().second, 23);

    const auto trucks = CApplicValues::ApplicationList(0);
    // An assertion that stops the test here, since front() below needs a list with entries.
    ASSERT_EQ(trucks.size(), 24U);
    EXPECT_EQ(trucks.front(), (std::pair<std::string, int>{"Beverage Delivery", 0}));
    // Comparing each neighbouring pair is enough to prove the whole order. Both sides are lowered,
    // so a capital letter cannot decide the place of a name.
    for (std::size_t i = 1; i < trucks.size(); ++i)
        EXPECT_LE(lowerCase(trucks[i - 1].first), lowerCase(trucks[i].first)) << trucks[i].first;

    // Every application in one list, once.
    std::set<int> codes;
    for (const auto& list : {trucks, buses})
        for (const auto& [name, code] : list)
            EXPECT_TRUE(codes.insert(code).second) << name;
    // The inserts above catch a code listed twice; the size catches one listed nowhere. With 24
    // trucks and 6 buses the set holds 30 codes.
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(APPLICATION_COUNT));

    EXPECT_TRUE(CApplicValues::ApplicationList(2).empty());
    EXPECT_TRUE(CApplicValues::ApplicationList(-1).empty());
}

// Select returns true when the code changes and then overwrites the fields. Code 0 is among the
// cases, so a fresh object must not count as already holding application 0.
TEST(ApplicValues, ANewApplicationBringsItsDefaultsInTheUsersUnits)
{
    // The metric row is the Line Haul Tractor converted: 13.5 ft becomes 4.1148 m, 102 in becomes
    // 2.5908 m and 80000 lb becomes about 36287.39 kg.
    const struct {
        const char* name;
        int preset;
        int code;
        double height;
        double width;
        double weight;
        int trailers;
        int axles;
    } cases[] = {
        {"Beverage Delivery", 0, 0, 10.0, 96.0, 32000.0, 0, 2},
        {"Crash Truck", 0, 2, 11.0, 96.0, 45000.0, 0, 3},
        // A full aerodynamic package raises the roof.
        {"Flatbed", 0, 6, 13.5, 102.0, 80000.0, 1, 5},
        {"Line Haul Tractor", 0, 9, 13.5, 102.0, 80000.0, 1, 5},
        {"Line Haul Tractor, metric", 1, 9, 13.5 * 0.3048, 102.0 * 0.0254, 80000.0 * 0.45359237, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CApplicValues values(unitsWith(c.preset));
        // A height no case expects, so the check below shows that Select replaced it.
        values.height = 99.0;
        EXPECT_TRUE(values.Select(c.code));
        EXPECT_EQ(values.code, c.code);
        EXPECT_NEAR(values.height, c.height, 1e-9);
        EXPECT_NEAR(values.width, c.width, 1e-9);
        EXPECT_NEAR(values.grossWeight, c.weight, 1e-6);
        EXPECT_EQ(values.trailers, c.trailers);
        EXPECT_EQ(values.axleCount, c.axles);
        EXPECT_EQ(values.trailerGap, 30.0);
        EXPECT_EQ(values.userDrag, 0);
        EXPECT_GT(values.dragCoefficient, 0.0);

        // Chosen again, it brings nothing: what was typed stays.
        values.height = 12.0;
        values.trailers = 2;
        // False here means the same code was selected again, and the fields must keep the edits.
        EXPECT_FALSE(values.Select(c.code));
        EXPECT_EQ(values.height, 12.0);
        EXPECT_EQ(values.trailers, 2);
    }

    CApplicValues values;
    values.Select(9);
    // The two values just outside the valid codes. Select returns false for them as well, but
    // unlike a repeated selection it drops the application: code becomes -1 and Entry() is null,
    // so callers must test it before use.
    for (int none : {-1, APPLICATION_COUNT}) {
        EXPECT_FALSE(values.Select(none));
        EXPECT_EQ(values.code, -1);
        EXPECT_EQ(values.Entry(), nullptr);
        EXPECT_FALSE(values.OptionsEnabled());
        EXPECT_EQ(values.PictureId(), 0);
    }
}

TEST(ApplicValues, ATypedDragCoefficient)
{
    const std::string prompt = "Drag Coefficient must fall between 0.01 and 2.00.";
    CApplicValues start;
    start.Select(9);
    const double estimate = start.dragCoefficient;
    // The field shows a formatted coefficient, which may carry fewer digits than the estimate.
    // Entering that same text must therefore leave the stored number alone instead of reading the
    // shortened one back.
    const std::string shown = CAerodynamics::FormatCoefficient(estimate);
    // Both limits are inclusive: 0.01 and 2.0 are taken, 2.01 is refused. A refusal returns the
    // prompt and leaves both the coefficient and userDrag as they were.
    const struct {
        const char* name;
        std::string text;
        std::string prompt;
        double drag;
        int userDrag;
    } cases[] = {
        // Passing through the field as shown types nothing.
        {"the field as shown", shown, "", estimate, 0}, {"the high end", "2.0", "", 2.0, 1},
        {"the low end", "0.01", "", 0.01, 1},           {"above", "2.01", prompt, estimate, 0},
        {"zero", "0.0", prompt, estimate, 0},           {"not a number", "slick", prompt, estimate, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CApplicValues values = start;
        EXPECT_EQ(values.EnterDragCoefficient(c.text), c.prompt);
        // Compared exactly, not within a tolerance, so an estimate replaced by its own rounded
        // text would be noticed.
        EXPECT_EQ(values.dragCoefficient, c.drag);
        EXPECT_EQ(values.userDrag, c.userDrag);
    }

    // The aerodynamic options give an estimate again, no longer typed.
    CApplicValues values = start;
    ASSERT_EQ(values.EnterDragCoefficient("1.5"), "");
    CAerodynamics aero;
    // The options make a round trip unchanged, so the estimate computed from them must equal the
    // one Select gave, and the typed 1.5 is gone.
    values.FillAerodynamics(aero);
    values.TakeAeroOptions(aero);
    EXPECT_EQ(values.userDrag, 0);
    EXPECT_NEAR(values.dragCoefficient, estimate, 1e-12);
}

TEST(ApplicValues, TheTractorTypeFollowsTheRadios)
{
    // Select sets vehicleType from the application: 2 for the straight truck, 0 or 1 for a
    // tractor, where the radios choose between the two.
    CApplicValues values;
    values.Select(18); // Tandem Box Van, a straight truck
    EXPECT_FALSE(values.TractorRadiosActive());
    EXPECT_EQ(values.vehicleType, 2);
    EXPECT_TRUE(values.StraightTruckLimit());

    values.Select(9);
    EXPECT_TRUE(values.TractorRadiosActive());
    EXPECT_EQ(values.tractorType, 0);
    const double conventional = values.dragCoefficient;
    values.SetTractorType(1);
    EXPECT_EQ(values.vehicleType, 1);
    // SetTractorType estimates the drag again at once; without that the coefficient would still
    // belong to the other tractor type.
    EXPECT_NE(values.dragCoefficient, conventional);
    EXPECT_FALSE(values.StraightTruckLimit());

    CApplication application;
    values.Get(application);
    EXPECT_EQ(application.m_VehicleType, 1);
    EXPECT_EQ(application.m_AppCode, 9);
    // Back to the first type with the same target object, so Get has to overwrite the 1 it wrote
    // before.
    values.SetTractorType(0);
    values.Get(application);
    EXPECT_EQ(application.m_VehicleType, 0);
}

TEST(ApplicValues, TheApplicationGoesBackInInternalUnits)
{
    CApplication stored;
    CApplicValues chooser;
    // Selecting an application first gives the stored record consistent fields; only height and
    // weight are then changed from their defaults.
    chooser.Select(9);
    chooser.Get(stored);
    stored.m_Height = 12.25;
    stored.m_GrossWeight = 76000.0;
    CApplicValues values(unitsWith(1));
    // The axle count is passed separately from the application. The height of 12.25 ft shows as
    // 3.7338 m.
    values.Set(stored, 6);
    EXPECT_NEAR(values.height, 12.25 * 0.3048, 1e-9);
    EXPECT_EQ(values.axleCount, 6);
    CApplication back;
    // Get converts back with the same units Set used, so opening and confirming without an edit
    // changes nothing beyond rounding.
    values.Get(back);
    EXPECT_NEAR(back.m_Height, 12.25, 1e-9);
    EXPECT_NEAR(back.m_GrossWeight, 76000.0, 1e-6);
    EXPECT_EQ(back.m_AppCode, 9);
}

TEST(ApplicValues, AnApplicationItsListLeavesOutIsKept)
{
    const struct {
        const char* name;
        int kind;
        int code;
        const char* note;
    } cases[] = {
        // "Other" lists nothing; a bus application held as a truck's.
        {"kind Other", 2, 20, "Current: Tow Tractor (not in this list)"},
        {"a bus held as a truck", 0, 27, "Current: School Bus (not in this list)"},
        {"a code of no application", 0, 77, "Current: 77 (not in this list)"},
    };
    for (const auto& c : cases) {
        CApplication stored;
        CApplicValues chooser;
        // Code 77 has no entry to select, so application 9 supplies the other fields and the code
        // alone is overwritten below.
        chooser.Select(c.code < APPLICATION_COUNT ? c.code : 9);
        chooser.Get(stored);
        stored.m_VehicleKind = static_cast<std::uint8_t>(c.kind);
        stored.m_AppCode = static_cast<std::uint8_t>(c.code);
        // A coefficient set by hand, so that an estimate made again along the way would show up in
        // what Get returns.
        stored.m_DragCoefficient = 0.61;
        CApplicValues values;
        values.Set(stored, 3);
        // Called after Set, which supplies the code and kind it has to keep. The note names the
        // application if the code has one, as with 20 and 27, and otherwise shows the number, as
        // with 77.
        values.KeepUnlisted();
        EXPECT_EQ(values.UnlistedNote(), c.note) << c.name;
        CApplication back;
        values.Get(back);
        EXPECT_EQ(back.m_AppCode, c.code) << c.name;
        EXPECT_EQ(back.m_VehicleKind, c.kind) << c.name;
        EXPECT_EQ(back.m_VehicleType, stored.m_VehicleType) << c.name;
        EXPECT_EQ(back.m_TrailersApply, stored.m_TrailersApply) << c.name;
        EXPECT_EQ(back.m_DragCoefficient, 0.61) << c.name;
        EXPECT_NEAR(back.m_Height, stored.m_Height, 1e-9) << c.name;
        // A selection is the user's choice.
        values.Select(9);
        EXPECT_EQ(values.UnlistedNote(), "") << c.name;
    }
}

TEST(ApplicValues, ThePictureOfTheVehicle)
{
    // In the optional columns -1 leaves what Select filled in, which keeps 0 usable as a real
    // value: no trailers, or an empty load.
    const struct {
        const char* name;
        int code;
        int vehicleType; // -1: the application's own
        int trailers;    // -1: the application's default
        int load;        // -1: the application's default
        int picture;
    } cases[] = {
        {"Line Haul Tractor, one trailer", 9, -1, -1, -1, 137},
        {"Line Haul Tractor, none", 9, -1, 0, -1, 263},
        {"Line Haul Tractor, two", 9, -1, 2, -1, 267},
        {"Line Haul Tractor, three drawn as two", 9, -1, 3, -1, 267},
        {"Line Haul cab-over, one trailer", 9, 1, -1, -1, 247},
        {"Car Hauler full", 1, -1, -1, 1, 251},
        {"Car Hauler empty", 1, -1, -1, 0, 252},
        {"Beverage Delivery", 0, -1, -1, -1, 119},
        {"Flatbed", 6, -1, -1, -1, 256},
    };
    for (const auto& c : cases) {
        CApplicValues values;
        values.Select(c.code);
        // The overrides come after Select, which would otherwise replace them with the
        // application's defaults.
        if (c.vehicleType >= 0)
            values.vehicleType = c.vehicleType;
        if (c.trailers >= 0)
            values.trailers = c.trailers;
        if (c.load >= 0)
            values.load = c.load;
        EXPECT_EQ(values.PictureId(), c.picture) << c.name;
    }
}

// Three independent answers per application: Crash Truck needs trailers and allows the long gap,
// yet has no options to open.
TEST(ApplicValues, WhatTheOptionsOfAnApplicationAllow)
{
    const struct {
        int code;
        bool trailersNeeded;
        double maxGap;
        bool options;
    } cases[] = {
        {9, true, 120.0, true},                            // Line Haul Tractor
        {1, true, 30.0, true},                             // Car Hauler: a load to choose
        {3, false, 120.0, true},                           // Dump Truck
        {17, false, 120.0, true}, {2, true, 120.0, false}, // Crash Truck: nothing to choose
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CApplicValues values;
        values.Select(c.code);
        EXPECT_EQ(values.TrailersNeeded(), c.trailersNeeded);
        EXPECT_EQ(values.MaxGap(), c.maxGap);
        EXPECT_EQ(values.OptionsEnabled(), c.options);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
