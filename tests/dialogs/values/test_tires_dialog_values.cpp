// The tires dialog's values over a small tire table, without a window: the
// size in revs/mile or revs/km and back, its shown limits, the model and the
// typed size with the radius each brings, and the types and models listed.
#include "component_edits.h"
#include "dialogs/values/tires_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

CTireData tireRow(int type, const char* model, int size, double radius)
{
    CTireData record;
    record.m_Type = type;
    record.m_Model = model;
    record.m_Size = size;
    record.m_LoadedRadius = radius;
    return record;
}

const std::vector<CTireData> TIRE_TABLE = {
    tireRow(2, "275/80R22.5", 516, 19.5),
    tireRow(2, "295/75R22.5", 514, 19.6),
    tireRow(1, "11R22.5", 489, 20.0),
};

CTires heldTires(const char* model, int type, int revsPerMile, double radius, bool typed = false)
{
    CTires tires;
    tires.SetTireType(type);
    TakeTire(tires, model, revsPerMile, radius);
    tires.SetSizeEdited(typed ? 1 : 0);
    return tires;
}

CUnitSettings presetOf(int preset)
{
    CUnitSettings units;
    units.SetPreset(preset);
    return units;
}

TEST(TiresValues, TheSizeShownInTheUsersUnitAndGivenBack)
{
    const struct {
        const char* name;
        int preset;
        int stored;
        bool typedBefore;
        long shown;
        double typing; // 0: nothing typed
        int storedBack;
    } cases[] = {
        {"516 in km", 1, 516, false, 321, 0.0, 516},
        {"514 in km", 1, 514, false, 319, 0.0, 514},
        // 319 revs/km is 513.4 revs/mile: a size typed before stays as stored.
        {"typed earlier, kept", 1, 514, true, 319, 0.0, 514},
        {"322 typed in km", 1, 516, false, 321, 322.0, 518},
        {"516 in miles", 0, 516, false, 516, 0.0, 516},
        {"530 typed in miles", 0, 516, false, 516, 530.0, 530},
        {"a fraction typed is rounded", 0, 516, false, 516, 529.6, 530},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* model = c.stored == 514 ? "295/75R22.5" : "275/80R22.5";
        const double radius = c.stored == 514 ? 19.6 : 19.5;
        CTiresValues values(presetOf(c.preset), TIRE_TABLE);
        values.Set(heldTires(model, 2, c.stored, radius, c.typedBefore));
        values.Open();
        EXPECT_EQ(values.shownSize, c.shown);
        EXPECT_EQ(values.SizeLabel(), c.preset ? "revs/km" : "revs/mile");
        if (c.typing > 0.0)
            values.TypeSize(c.typing);
        CTires back;
        values.Get(back);
        EXPECT_EQ(int(back.GetModel().m_RevsPerMile), c.storedBack);
        EXPECT_EQ(back.GetSizeEdited() != 0, c.typedBefore || c.typing > 0.0);
        if (!c.typedBefore && c.typing == 0.0) {
            EXPECT_EQ(back.GetModel().m_LoadedRadius, radius);
        }
    }
}

TEST(TiresValues, TheShownLimitsComeBackAsTheLimits)
{
    const struct {
        int preset;
        double low;
        double high;
    } cases[] = {{0, 200.0, 2000.0}, {1, 124.27, 1242.74}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const CUnitSettings units = presetOf(c.preset);
        CTiresValues values(units, TIRE_TABLE);
        EXPECT_EQ(values.SizeLow(), c.low);
        EXPECT_EQ(values.SizeHigh(), c.high);
        // Typed at the shown limits, the size stays within 200..2000 revs/mile.
        for (double shown : {c.low, c.high}) {
            values.Set(heldTires("275/80R22.5", 2, 516, 19.5));
            values.Open();
            values.TypeSize(shown);
            CTires back;
            values.Get(back);
            EXPECT_GE(back.GetModel().m_RevsPerMile, 200);
            EXPECT_LE(back.GetModel().m_RevsPerMile, 2000);
        }
    }
}

TEST(TiresValues, AModelBringsItsSizeAndRadiusATypedSizeItsOwnRadius)
{
    CTiresValues values(CUnitSettings(), TIRE_TABLE);
    values.Set(heldTires("275/80R22.5", 2, 530, 19.0, true));
    EXPECT_EQ(values.Open(), 0);
    EXPECT_EQ(values.shownSize, 530);

    values.SelectModel(1);
    EXPECT_EQ(values.shownSize, 514);
    EXPECT_EQ(values.tires.GetSizeEdited(), 0);
    CTires back;
    values.Get(back);
    EXPECT_EQ(back.GetModel().m_ModelName, "295/75R22.5");
    EXPECT_EQ(int(back.GetModel().m_RevsPerMile), 514);
    EXPECT_EQ(back.GetModel().m_LoadedRadius, 19.6);

    values.TypeSize(500.0);
    values.Get(back);
    EXPECT_EQ(int(back.GetModel().m_RevsPerMile), 500);
    CTires computed;
    computed.SetSize(500.0, 1.0, 0.0);
    EXPECT_EQ(back.GetModel().m_LoadedRadius, computed.GetModel().m_LoadedRadius);
    EXPECT_NE(back.GetModel().m_LoadedRadius, 19.6);
}

TEST(TiresValues, TypesAndModelsWithoutRecords)
{
    std::vector<std::string> names;
    std::vector<int> codes;
    for (const auto& [name, code] : CTiresValues::Types()) {
        names.push_back(name);
        codes.push_back(code);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Low Profile Radial", "Conventional Radial",
                                               "Fuel Efficient Radial", "Wide Base Singles", "Bias Ply"}));
    EXPECT_EQ(codes, (std::vector<int>{2, 1, 4, 3, 0}));

    // A model no longer in the table is kept, with its size and radius, and
    // no model chosen, typed size or not; until a model is chosen.
    CTiresValues values(CUnitSettings(), TIRE_TABLE);
    for (const bool typed : {false, true}) {
        values.Set(heldTires("Old Tire", 2, 530, 19.0, typed));
        values.Open();
        EXPECT_EQ(values.ModelIndex(), -1) << typed;
        EXPECT_EQ(values.shownSize, 530) << typed;
        EXPECT_EQ(values.UnlistedNote(), "Current: Old Tire (not in this list)") << typed;
        CTires back;
        values.Get(back);
        EXPECT_EQ(back.GetModel().m_ModelName, "Old Tire") << typed;
        EXPECT_EQ(int(back.GetModel().m_RevsPerMile), 530) << typed;
        // A size typed has the radius that follows from it.
        if (!typed) {
            EXPECT_EQ(back.GetModel().m_LoadedRadius, 19.0);
        }
    }
    values.SelectModel(0);
    EXPECT_EQ(values.UnlistedNote(), "");
    EXPECT_EQ(values.shownSize, 516);

    // A type code of none of the types opens on the first type.
    values.Set(heldTires("275/80R22.5", 9, 516, 19.5));
    EXPECT_EQ(values.Open(), 0);
    EXPECT_EQ(values.tires.GetModel().m_TireType, 2);

    values.SelectType(1);
    ASSERT_EQ(values.Models().size(), 1U);
    EXPECT_EQ(values.shownSize, 489);
    // A type without tires: no model and no size.
    values.SelectType(0);
    EXPECT_TRUE(values.Models().empty());
    EXPECT_EQ(values.ModelIndex(), -1);
    EXPECT_EQ(values.shownSize, 0);
    EXPECT_EQ(values.tires.GetModel().m_ModelName, "");
}

} // namespace TORVANE_UNITY_ID
} // namespace
