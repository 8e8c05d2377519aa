// The small component dialogs' values without a window: what each takes from
// the configuration into the user's units and gives back, the limits it
// offers and the prompts it refuses with.
#include "component_edits.h"
#include "dialogs/values/accessories_values.h"
#include "dialogs/values/aero_options_rules.h"
#include "dialogs/values/config_warn_values.h"
#include "dialogs/values/engine_values.h"
#include "dialogs/values/environment_values.h"
#include "dialogs/values/fuel_map_values.h"
#include "dialogs/values/gears_values.h"
#include "dialogs/values/regen_trigger_values.h"

#include "dialogs/string_ids.h"
#include "model/accessories.h"
#include "model/aerodynamics.h"
#include "model/config_warnings.h"
#include "model/engine.h"
#include "model/engine_select.h"
#include "model/transmission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// The tests below read preset 0 as the English units (hp, mile/h, lb-ft) and preset 1 as the
// metric ones (kW, km/h, Nm).
CUnitSettings unitsOf(int preset)
{
    CUnitSettings units;
    units.SetPreset(preset);
    return units;
}

// Factor 1.0 in the setters and getters of the accessories means horsepower, so the test stores
// and reads back in hp while the values object works in between in the preset's unit. Set has to
// multiply by the power factor and Get has to divide by the same one; if one of them skipped it,
// the kW round would fail and the hp round would not notice.
TEST(AccessoriesValues, LossesComeBackInHorsepowerWhateverTheUnit)
{
    CAccessories stored;
    // Fan type 3 and user losses 1 leave both groups of fields enabled; the next test has the
    // opposite with type 1 and losses 0.
    stored.SetFanType(3);
    stored.SetFanLoss(20.0, 1.0);
    stored.SetPeakTorqueLoss(12.5, 1.0);
    stored.SetRatedSpeedLoss(30.0, 1.0);
    stored.SetAirConditioning(0);
    stored.SetUserLosses(1);
    for (int preset : {0, 1}) {
        SCOPED_TRACE(preset ? "kW" : "hp");
        CAccessoriesValues values(unitsOf(preset));
        values.Set(stored);
        EXPECT_DOUBLE_EQ(values.fanLoss, 20.0 * unitsOf(preset).GetPowerFactor());
        EXPECT_TRUE(values.FanLossEnabled());
        EXPECT_TRUE(values.LossesEnabled());

        // A fresh object, so that what is read from it below was written by Get and is not left
        // over from the stored one.
        CAccessories back;
        values.Get(back);
        EXPECT_EQ(back.GetFanType(), 3);
        EXPECT_DOUBLE_EQ(back.GetFanLoss(1.0), 20.0);
        EXPECT_DOUBLE_EQ(back.GetPeakTorqueLoss(1.0), 12.5);
        EXPECT_DOUBLE_EQ(back.GetRatedSpeedLoss(1.0), 30.0);
        EXPECT_EQ(back.GetAirConditioning(), 0);
        EXPECT_EQ(back.GetUserLosses(), 1);
    }
}

// The Enabled methods tell the window which fields to grey, and Get does not ask them: a loss in a
// disabled field is stored like another. Skipping disabled fields in Get would lose the 7, 8 and 9
// here.
TEST(AccessoriesValues, DisabledFieldsAreWrittenBackAsTheyStand)
{
    CAccessoriesValues values;
    values.fanType = 1;
    values.userLosses = 0;
    values.fanLoss = 7.0;
    values.peakTorqueLoss = 8.0;
    values.ratedSpeedLoss = 9.0;
    values.airConditioning = 5; // any non-zero is "on"
    EXPECT_FALSE(values.FanLossEnabled());
    EXPECT_FALSE(values.LossesEnabled());
    CAccessories back;
    values.Get(back);
    EXPECT_DOUBLE_EQ(back.GetFanLoss(1.0), 7.0);
    EXPECT_DOUBLE_EQ(back.GetPeakTorqueLoss(1.0), 8.0);
    EXPECT_DOUBLE_EQ(back.GetRatedSpeedLoss(1.0), 9.0);
    EXPECT_EQ(back.GetAirConditioning(), 1);

    // No fan type chosen stores the first.
    values.fanType = -1;
    // The same object held fan type 1 after the first Get, so a 0 here shows that -1 is turned
    // into the first type and not simply passed over.
    values.Get(back);
    EXPECT_EQ(back.GetFanType(), 0);
}

// The limits are kept in inches of mercury and Fahrenheit and converted for display. Rounding goes
// down at the low end and up at the high end, so a stored value at either end still fits after
// conversion.
TEST(EnvironmentValues, LimitsWidenedToWholeDisplayUnits)
{
    const struct {
        const char* name;
        int pressureUnit;
        int temperatureUnit;
        ENVIRONMENT_RANGE pressure;
        ENVIRONMENT_RANGE temperature;
    } cases[] = {
        {"in. Hg and F", 0, 0, {5.0, 40.0}, {-10.0, 100.0}},
        // 16.9 .. 135.1 kPa and -23.3 .. 37.8 C: outward to whole numbers,
        // so that neither end of the English range is refused.
        {"kPa and C", 1, 1, {16.0, 136.0}, {-24.0, 38.0}},
        {"kPa and K", 1, 2, {16.0, 136.0}, {249.0, 311.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two units are set one by one because the last case pairs kPa with kelvin, and each
        // range must follow its own unit alone.
        CUnitSettings units;
        units.PressureUnit = c.pressureUnit;
        units.TemperatureUnit = c.temperatureUnit;
        const ENVIRONMENT_RANGE pressure = EnvironmentPressureRange(units);
        // In kelvin -10 F is 249.8 and 100 F is 310.9, which widen to 249 and 311. Rounding to the
        // nearest would give 250 and refuse the low end.
        const ENVIRONMENT_RANGE temperature = EnvironmentTemperatureRange(units);
        // Exact comparison is right here: the limits are whole numbers, which a double holds
        // without error.
        EXPECT_EQ(pressure.low, c.pressure.low);
        EXPECT_EQ(pressure.high, c.pressure.high);
        EXPECT_EQ(temperature.low, c.temperature.low);
        EXPECT_EQ(temperature.high, c.temperature.high);
    }
}

TEST(EngineValues, TheSpeedLimitWithinTheEndsThePromptOffers)
{
    const std::string mph = "Please enter a number between 30 and 250.";
    const std::string kmh = "Please enter a number between 48.28032 and 402.336.";
    const struct {
        const char* name;
        int preset;
        const char* text;
        std::string prompt;
    } cases[] = {
        {"mile/h below", 0, "29.9", mph},
        {"mile/h low end", 0, "30", ""},
        {"mile/h high end", 0, "250", ""},
        {"mile/h above", 0, "250.1", mph},
        {"km/h low end as offered", 1, "48.28032", ""},
        {"km/h high end as offered", 1, "402.336", ""},
        {"km/h below", 1, "48.28", kmh},
        {"km/h above", 1, "402.34", kmh},
        {"not a number", 0, "fast", "Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEngineValues values(unitsOf(c.preset));
        // A known value to start from: refused text must leave the speed limit at 60.
        values.speedLimit = 60.0;
        EXPECT_EQ(values.EnterSpeedLimit(c.text), c.prompt);
        // The text is converted only when no prompt is expected, since std::stod throws on "fast".
        EXPECT_EQ(values.speedLimit, c.prompt.empty() ? std::stod(c.text) : 60.0);
    }
}

// Get has two ways to go. With a rating entry it stores the speed limit and the chosen rating;
// with a null pointer it stores the speed limit and leaves rating and droop as they were. In both
// cases the engine holds mile/h: 65 is shown as 104.60736 km/h and must return as 65.
TEST(EngineValues, TheSpeedLimitGoesBackInMilesPerHour)
{
    CEngine engine;
    engine.SetSpeedLimit(65.0, 1.0);
    CEngineValues values(unitsOf(1));
    values.Set(engine);
    EXPECT_NEAR(values.speedLimit, 65.0 * 1.609344, 1e-9);

    // As picked from the list of ratings. Its type 12 is out of range and is stored as 0, and the
    // cruise flag becomes InUse 1 of the cruise rating.
    ENGINE_RATING_ENTRY rating;
    rating.ratingId = 4321;
    rating.model = "VK13";
    rating.ratingType = 12; // outside 0..8
    rating.cruise = true;
    values.Get(engine, &rating);
    EXPECT_NEAR(engine.GetSpeedLimit(1.0), 65.0, 1e-9);
    EXPECT_EQ(engine.GetRating().EngineId, 4321);
    EXPECT_EQ(engine.GetRating().Model, "VK13");
    EXPECT_EQ(engine.GetRating().RatingType, 0);
    EXPECT_EQ(engine.GetCruiseRating().InUse, 1);
    EXPECT_EQ(engine.GetDroop(), 0);

    // A kept rating: the speed limit alone goes in.
    CEngine kept;
    kept.SetDroop(75);
    // A copy taken before Get, so the comparison below is with the old rating and not with the
    // engine itself.
    const CEngineRating before = kept.GetRating();
    // The values object still works in km/h, so this is 100 km/h; reading the engine with factor
    // 1.609344 gives the same unit back.
    values.speedLimit = 100.0;
    values.Get(kept, nullptr);
    EXPECT_NEAR(kept.GetSpeedLimit(1.609344), 100.0, 1e-9);
    EXPECT_EQ(kept.GetRating().EngineId, before.EngineId);
    EXPECT_EQ(kept.GetRating().Model, before.Model);
    EXPECT_EQ(kept.GetDroop(), 75);
}

// For 100 lb-ft the exact figure is 135.58 Nm. Shown as 135 it would come back as 99.57 and drop
// to 99; shown as 136 it comes back as 100.3 and drops to 100. A change to the rounding in Set has
// to keep this for each limit from 100 to 3500.
TEST(EngineValues, ATorqueLimitShownInNewtonMetresComesBackTheSame)
{
    // The document takes the shown Nm back by dividing and dropping the
    // fraction: the shown figure must give every lb-ft back as it was.
    const CUnitSettings metric = unitsOf(1);
    const double factor = metric.GetTorqueFactor();
    CEngine engine;
    // Set once before the loop: the exempt gears must come through with each limit, as long as one
    // is in force.
    engine.SetExemptGears(2);
    for (int lbFt = 100; lbFt <= 3500; ++lbFt) {
        ASSERT_TRUE(engine.SetTorqueLimit(static_cast<std::uint16_t>(lbFt), 1.0));
        CEngineValues values(metric);
        values.Set(engine);
        ASSERT_EQ(static_cast<int>(std::trunc(values.torqueLimit / factor)), lbFt) << values.torqueLimit;
        ASSERT_EQ(values.exemptGears, 2);
    }

    CEngine unlimited;
    // A limit stored but not in force.
    ASSERT_TRUE(unlimited.SetTorqueLimit(1500, 1.0));
    // A limit of 0 switches the limit off, and the setter reports that by returning false, where
    // it returned true for 1500.
    ASSERT_FALSE(unlimited.SetTorqueLimit(0, 1.0));
    // Stored after the limit was switched off, so that the 0 expected below cannot come from
    // SetTorqueLimit clearing the gears. Without a limit in force Set shows neither a limit nor
    // exempt gears.
    unlimited.SetExemptGears(2);
    CEngineValues values(metric);
    values.Set(unlimited);
    EXPECT_EQ(values.torqueLimit, 0);
    EXPECT_EQ(values.exemptGears, 0);
}

// Rating 0 is a valid choice, so code that asks whether a rating was chosen must compare with
// NO_ENGINE_RATING and not with 0.
TEST(EngineValues, ARatingMustBeChosen)
{
    EXPECT_EQ(CEngineValues::CheckRating(NO_ENGINE_RATING), "Please select an engine rating.");
    EXPECT_EQ(CEngineValues::CheckRating(0), "");
    EXPECT_EQ(CEngineValues::CheckRating(20001), "");
}

TEST(AeroOptionsRules, EachTractorAndAddOnsHasItsPicture)
{
    // The picture numbers follow a pattern: 320 for a cab-over and 332 for a conventional, plus 1
    // for extenders, 2 for skirts, 4 for roof code 2 and 8 for roof code 1. A conventional with
    // everything is 332 + 1 + 2 + 8 = 343. New pictures have to keep to it, or the table here has
    // to change with them.
    const struct {
        const char* name;
        int cabStyle;
        int extenders;
        int skirts;
        int roof;
        int picture;
    } cases[] = {
        {"conventional, bare", 0, 0, 0, 0, 332},
        {"conventional, extenders", 0, 1, 0, 0, 333},
        {"conventional, skirts", 0, 0, 1, 0, 334},
        {"conventional, roof deflector", 0, 0, 0, 2, 336},
        {"conventional, full fairing", 0, 0, 0, 1, 340},
        {"conventional, everything", 0, 1, 1, 1, 343},
        {"cab-over, bare", 1, 0, 0, 0, 320},
        {"cab-over, deflector and extenders", 1, 1, 0, 2, 325},
        {"cab-over, everything", 1, 1, 1, 1, 331},
        // A roof code of neither add-on draws no roof.
        {"conventional, an unknown roof", 0, 0, 0, 3, 332},
    };
    // Filled by the loop over the combinations further down. A set drops duplicates, so its size
    // tells how many different pictures were drawn.
    std::set<int> seen;
    for (const auto& c : cases) {
        // A new object for each case, so no add-on of the case before is still fitted.
        CAerodynamics aero;
        aero.SetCabStyle(c.cabStyle);
        aero.SetCabExtenders(static_cast<std::uint8_t>(c.extenders));
        aero.SetSideSkirts(static_cast<std::uint8_t>(c.skirts));
        aero.SetRoof(c.roof);
        EXPECT_EQ(TractorPictureId(aero), c.picture) << c.name;
    }

    // All 24 combinations draw a picture, each its own.
    for (int cab : {0, 1})
        for (int roof : {0, 1, 2})
            for (int extenders : {0, 1})
                for (int skirts : {0, 1}) {
                    CAerodynamics aero;
                    aero.SetCabStyle(cab);
                    aero.SetRoof(roof);
                    aero.SetCabExtenders(static_cast<std::uint8_t>(extenders));
                    aero.SetSideSkirts(static_cast<std::uint8_t>(skirts));
                    const int picture = TractorPictureId(aero);
                    // Checked apart from the count, because a single 0 would enter the set as one
                    // more distinct number and the size would still be 24.
                    EXPECT_NE(picture, 0);
                    seen.insert(picture);
                }
    EXPECT_EQ(seen.size(), 24U);
}

// The text is divided by the factor before the range check: 127 cm is 50 in and is taken, while
// 305 cm is 120.08 in and is refused. The prompt names inches even then, because the limits are
// passed in inches.
TEST(AeroOptionsRules, TheTrailerGapInInchesOrCentimetres)
{
    const std::string prompt = "Trailer Gap must fall between 10.0 and 120.0 inches.";
    const double cm = 2.54;
    // A gap equal to the one held counts as no change: 76.2 / 2.54 is 30 apart from floating-point
    // error, so an exact comparison would be fragile. Text that is no number reads as 0, falls
    // below 10 and gets the range prompt.
    const struct {
        const char* name;
        const char* text;
        double factor;
        std::string prompt;
        double gap; // in, afterwards
        int changed;
    } cases[] = {
        {"inches", "45", 1.0, "", 45.0, 1},
        {"the low end", "10", 1.0, "", 10.0, 1},
        {"the high end", "120", 1.0, "", 120.0, 1},
        {"below", "9.9", 1.0, prompt, 30.0, 0},
        {"above", "120.5", 1.0, prompt, 30.0, 0},
        {"centimetres", "127", cm, "", 50.0, 1},
        // The range is in inches whatever the field shows.
        {"centimetres above", "305", cm, prompt, 30.0, 0},
        // The gap as shown, read back through the factor, is no change.
        {"unchanged in centimetres", "76.2", cm, "", 30.0, 0},
        {"not a number reads as 0", "wide", 1.0, prompt, 30.0, 0},
        {"a factor of 0 reads inches", "40", 0.0, "", 40.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAerodynamics aero;
        aero.SetGap(30.0);
        // Leaves HasChanged at 0 before the text is entered, so that the flag read at the end
        // tells of EnterTrailerGap alone.
        aero.CalcDragCoefficient();
        EXPECT_EQ(EnterTrailerGap(c.text, c.factor, 10.0, 120.0, aero), c.prompt);
        EXPECT_NEAR(aero.GetGap(), c.gap, 1e-9);
        EXPECT_EQ(aero.HasChanged(), c.changed);
    }
}

// Ten gears with two auxiliary ratios make 20 rows, sorted by gear ratio times auxiliary ratio.
// The first is 14 x 1.0 and the last 5 x 0.78 = 3.9. Row text counts gear and auxiliary from 1,
// while the row's own gear and aux fields count from 0.
TEST(GearsValues, RowsByCombinedRatioLargestFirst)
{
    CGearsValues values;
    values.Set(GearsAndAuxRatios(10, {1.0, 0.78}), RemovedGearMask{});
    ASSERT_EQ(values.rows.size(), 20U);
    EXPECT_EQ(values.RowText(0), " 1\t1\t 14.000");
    EXPECT_EQ(values.RowText(19), "10\t2\t  3.900");
    for (std::size_t row = 1; row < values.rows.size(); ++row)
        EXPECT_GE(values.rows[row - 1].ratio, values.rows[row].ratio) << row;

    // Equal combined ratios keep gear order, then auxiliary order.
    CTransmission same = GearsAndAuxRatios(2, {2.0, 1.0});
    same.SetGearDataRatio(Direction::Forward, 0, 2.0);
    same.SetGearDataRatio(Direction::Forward, 1, 1.0);
    values.Set(same, RemovedGearMask{});
    ASSERT_EQ(values.rows.size(), 4U);
    const int order[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (std::size_t row = 0; row < 4; ++row) {
        EXPECT_EQ(values.rows[row].gear, order[row][0]) << row;
        EXPECT_EQ(values.rows[row].aux, order[row][1]) << row;
    }
}

// The mask has one entry per gear, counted from 0, and one bit per auxiliary ratio, the lowest bit
// being the first. Bits that match no row must not come back from GetMask, so a mask kept from a
// bigger box is cut down to the present one.
TEST(GearsValues, TheMaskOpenedAndGivenBackHoldsOnlyRowsOfTheBox)
{
    RemovedGearMask mask{};
    mask[2] = 0x02;  // gear 3 with the second auxiliary ratio
    mask[4] = 0x0C;  // auxiliary ratios the box does not have
    mask[15] = 0x01; // a gear it does not have
    CGearsValues values;
    values.Set(GearsAndAuxRatios(10, {1.0, 0.78}), mask);
    int removed = 0;
    // Rows stand in order of ratio, not of gear, so the removed one is searched for by its flag
    // and recognised by its own gear and aux.
    for (const GEAR_ROW& row : values.rows)
        if (row.removed) {
            ++removed;
            EXPECT_EQ(row.gear, 2);
            EXPECT_EQ(row.aux, 1);
        }
    EXPECT_EQ(removed, 1);
    RemovedGearMask expected{};
    expected[2] = 0x02;
    EXPECT_EQ(values.GetMask(), expected);
}

// From 20 rows 15 may go, which leaves 5; a sixteenth would leave 4. A box with fewer than five
// rows may lose none, and it gets the same prompt though it never had five.
TEST(GearsValues, AtLeastFiveGearsOrAllOfFewerStay)
{
    const std::string prompt = "You must leave at least 5 gears";
    const struct {
        const char* name;
        int gears;
        int auxCount;
        int removed;
        std::string prompt;
    } cases[] = {
        {"20 rows, 15 removed", 10, 2, 15, ""}, {"20 rows, 16 removed", 10, 2, 16, prompt},
        {"5 rows, none removed", 5, 1, 0, ""},  {"5 rows, one removed", 5, 1, 1, prompt},
        {"4 rows, none removed", 2, 2, 0, ""},  {"4 rows, one removed", 2, 2, 1, prompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGearsValues values;
        values.Set(GearsAndAuxRatios(c.gears, std::vector<double>(static_cast<std::size_t>(c.auxCount), 1.0)),
                   RemovedGearMask{});
        // Marks the first rows of the list. Which rows are marked does not matter, as Check goes
        // by their number.
        for (int i = 0; i < c.removed; ++i)
            values.rows[static_cast<std::size_t>(i)].removed = true;
        EXPECT_EQ(values.Check(), c.prompt);
    }
}

// The notes live in an inner block and are gone before anything is read, so the values object must
// copy them; a kept pointer or reference would dangle here.
TEST(ConfigWarnValues, AnOwnCopyOfTheNotesAndTheirHints)
{
    CConfigWarnValues values;
    {
        CConfigWarnings notes;
        notes.m_Warnings = {"First note.", "Second note.", "Third note."};
        // The third note's hint is missing from the string table.
        notes.m_HintIds = {IDS_SELECT_DRIVELINE, IDS_SELECT_TRANSMISSION, 0xFFF0};
        values.SetWarnings(notes);
    }
    ASSERT_EQ(values.GetCount(), 3);
    EXPECT_EQ(values.GetWarning(1), "Second note.");
    EXPECT_EQ(values.GetHint(0), "Please select a driveline.");
    EXPECT_EQ(values.GetWarning(2), "Third note.");
    // An id without a text gives an empty hint and leaves the note itself in the list.
    EXPECT_EQ(values.GetHint(2), "");
    // The first index on either side of the valid 0 to 2. Both getters return an empty text there
    // and do not read outside their lists.
    for (int outside : {-1, 3}) {
        EXPECT_EQ(values.GetWarning(outside), "") << outside;
        EXPECT_EQ(values.GetHint(outside), "") << outside;
    }

    // Notes set again replace the old ones.
    values.SetWarnings(CConfigWarnings());
    // An empty set of notes leaves a count of 0, so the three old ones were dropped and not added
    // to.
    EXPECT_EQ(values.GetCount(), 0);
}

// The list takes what room the window has; the buttons keep their size and stay at the bottom, one
// at the left margin and one at the right. The smallest size, 300 x 140, is the tightest for the
// list.
TEST(ConfigWarnValues, TheButtonsKeepTheirSizeBelowTheList)
{
    const struct {
        int width;
        int height;
    } sizes[] = {{400, 300}, {640, 480}, {1200, 900}, {300, 140}};
    const int buttonWidth = 80;
    const int buttonHeight = 24;
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const int margin = NotesMargin(size.width);
        const NOTES_LAYOUT at = LayOutNotes(size.width, size.height, buttonWidth, buttonHeight, margin);
        for (const NOTES_RECT& button : {at.hint, at.close}) {
            EXPECT_EQ(button.width, buttonWidth);
            EXPECT_EQ(button.height, buttonHeight);
            // One and a half button heights from the bottom: 36 for a height of 24. In a window
            // 300 high the buttons run from 264 to 288 and leave 12 below.
            EXPECT_EQ(button.y, size.height - 3 * buttonHeight / 2);
            EXPECT_LE(button.y + button.height, size.height);
        }
        EXPECT_EQ(at.hint.x, margin);
        EXPECT_EQ(at.close.x + at.close.width, size.width - margin);
        EXPECT_EQ(at.list.x, margin);
        EXPECT_EQ(at.list.y, margin);
        EXPECT_EQ(at.list.x + at.list.width, size.width - margin);
        // The list ends above the buttons.
        EXPECT_LT(at.list.y + at.list.height, at.hint.y);
    }
    EXPECT_EQ(NotesMargin(400), 12);
}

// The axis lists are compared whole, so the order of the entries is checked along with their
// texts.
TEST(FuelMapValues, TheAxesAndTheLinesOfTheAdvancedMap)
{
    EXPECT_EQ(FuelMapXAxisItems(),
              (std::vector<std::string>{"Power (BHP)", "Power (KW)", "Torque (lb.ft)", "Torque (Nm)"}));
    EXPECT_EQ(FuelMapYAxisItems(),
              (std::vector<std::string>{"Fuel (lb/hr)", "Fuel (gal/hr)", "Fuel (kg/hr)", "Fuel (L/hr)",
                                        "BSFC (lb/bhp.hr)", "BSFC (kg/kW.hr)"}));

    CEngine engine;
    // Without a name for the advanced map there are no lines to list, and the result is empty.
    EditRating(engine, [&](CEngineRating& r) { r.FuelMapAdv = ""; });
    EXPECT_TRUE(FuelMapRpmItems(engine).empty());

    EditRating(engine, [&](CEngineRating& r) { r.FuelMapAdv = "ADV"; });
    EditAdvMap(engine, [](ENGINE_FUEL_MAP& map) {
        map.NFuelPoints = 3;
        map.NRPMPoints = 3;
        // Fills all the lines though only 3 are in use, so a list that ran past the count would
        // show 1100 and fail.
        for (int line = 0; line < FUEL_MAP_LINES; ++line)
            map.RPM[line] = static_cast<std::uint16_t>(800 + 100 * line);
    });
    EXPECT_EQ(FuelMapRpmItems(engine), (std::vector<std::string>{"800", "900", "1000"}));

    // A line count beyond the map's lines lists every line and no more.
    EditAdvMap(engine, [](ENGINE_FUEL_MAP& map) { map.NRPMPoints = FUEL_MAP_LINES + 5; });
    const std::vector<std::string> all = FuelMapRpmItems(engine);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(FUEL_MAP_LINES));
    // The speeds filled in above are still there, so the last entry must be that of the map's last
    // line. Trusting the stored count would read five lines past the array.
    EXPECT_EQ(all.back(), std::to_string(800 + 100 * (FUEL_MAP_LINES - 1)));
}

// Gives write access to a field's default, which the tests plant and the class must then find. A
// field names its place by one of three member pointers, tried in turn. The last is used without a
// check, so a field must have at least one set. The item counts only for the two arrays.
double& defaultOf(CRegenTriggerValues& values, const REGEN_FIELD& field)
{
    CRegenSettings& settings = values.fields.values;
    if (field.defaultValue)
        return settings.*field.defaultValue;
    if (field.defaultArray)
        return (settings.*field.defaultArray)[static_cast<std::size_t>(field.item)];
    return (settings.*field.defaultRegen)[static_cast<std::size_t>(field.item)];
}

// Field i gets 100 + i as its current value and 200 + i as its default, and nothing is read until
// all are written. Two fields that shared a place would show up then, because the later write
// would have replaced the earlier.
TEST(RegenTriggerValues, ThirteenSettingsEachInItsOwnPlace)
{
    CRegenTriggerValues values;
    const auto& fields = RegenFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        values.Current(fields[i]) = 100.0 + static_cast<double>(i);
        defaultOf(values, fields[i]) = 200.0 + static_cast<double>(i);
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(values.GetCurrent(fields[i]), 100.0 + static_cast<double>(i)) << fields[i].current;
        EXPECT_EQ(values.GetDefault(fields[i]), 200.0 + static_cast<double>(i)) << fields[i].current;
        names.insert(fields[i].current);
    }
    // Equal sizes mean that no two fields carry the same name.
    EXPECT_EQ(names.size(), fields.size());
}

// Highway and urban copies cover two groups, ratios and regen, while the triggers are one. The
// table names the groups that must change; the others must keep both their current values and
// their flags.
TEST(RegenTriggerValues, CopyingAGroupBringsItsDefaultsBackAndClearsItsFlags)
{
    const struct {
        const char* name;
        void (CRegenTriggerValues::*copy)();
        std::set<RegenGroup> groups;
    } cases[] = {
        {"triggers", &CRegenTriggerValues::CopyTriggers, {RegenGroup::Triggers}},
        {"highway", &CRegenTriggerValues::CopyHighway, {RegenGroup::HighwayRatios, RegenGroup::HighwayRegen}},
        {"urban", &CRegenTriggerValues::CopyUrban, {RegenGroup::UrbanRatios, RegenGroup::UrbanRegen}},
    };
    // Must list the groups in full: one left out would have its flag neither set nor checked here.
    const RegenGroup everyGroup[] = {RegenGroup::Triggers, RegenGroup::HighwayRatios,
                                     RegenGroup::HighwayRegen, RegenGroup::UrbanRatios,
                                     RegenGroup::UrbanRegen};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRegenTriggerValues values;
        const auto& fields = RegenFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            values.Current(fields[i]) = 100.0 + static_cast<double>(i);
            defaultOf(values, fields[i]) = 200.0 + static_cast<double>(i);
        }
        // Marks the groups edited after the values are in, so that a flag of 0 at the end was
        // cleared by the copy and a 1 was left alone.
        for (RegenGroup group : everyGroup)
            values.MarkEdited(group);
        (values.*c.copy)();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Field 4, for example, ends as 204 if its group was copied and stays 104 if not.
            const bool copied = c.groups.count(fields[i].group) != 0;
            EXPECT_EQ(values.GetCurrent(fields[i]), (copied ? 200.0 : 100.0) + static_cast<double>(i))
                << fields[i].current;
        }
        for (RegenGroup group : everyGroup)
            EXPECT_EQ(values.GetFlag(group), c.groups.count(group) ? 0 : 1) << static_cast<int>(group);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
