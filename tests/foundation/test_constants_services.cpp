/*
 * Checks default component names, tolerances and two name predicates, then the free Get functions
 * that read the current service context. A CScopedServiceContext makes a context current until the
 * scope ends, so each services test fills its context before opening the scope. Users and contexts
 * are declared ahead of the scopes that refer to them and so outlive them.
 */
#include "foundation/access_level.h"
#include "foundation/constants.h"
#include "foundation/current_user.h"
#include "foundation/services.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(Constants, DefaultComponentNames)
{
    EXPECT_EQ(DEFAULT_TIRE_SIZE, "275/80 R22.5");
    EXPECT_EQ(DEFAULT_TRANSMISSION_MODEL, "VX9-DB-1250");
    EXPECT_EQ(DEFAULT_TRANSMISSION_MANUFACTURER, "Varnholt");
    EXPECT_EQ(DEFAULT_AXLE_MANUFACTURER, "Meritor");
    EXPECT_EQ(DEFAULT_ENGINE_MODEL, "VK14");
}

TEST(Constants, HouseAxleTest)
{
    struct Case {
        const char* name;
        bool house;
    };
    // Case counts, and the two accepted spellings differ in what may follow them: a trailing "2"
    // turns the first into a miss, while " 40k" after the other still matches.
    const Case cases[] = {
        {"Vnt_New", true},         {"Vnt_New2", false},    {"vnt_new", false}, {"NewVarnholt", true},
        {"NewVarnholt 40k", true}, {"newvarnholt", false}, {"Meritor", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsHouseAxleManufacturer(c.name), c.house) << c.name;
}

TEST(Constants, NoneKeyInAnyCase)
{
    // The whole text is compared without regard to case, so "NONE1" is an ordinary key although it
    // starts with the word.
    EXPECT_TRUE(IsNoneKey(""));
    EXPECT_TRUE(IsNoneKey("none"));
    EXPECT_TRUE(IsNoneKey("NONE"));
    EXPECT_TRUE(IsNoneKey("NoNe"));
    EXPECT_FALSE(IsNoneKey("NONE1"));
    EXPECT_FALSE(IsNoneKey("ADV-14"));
}

TEST(Constants, Tolerances)
{
    EXPECT_DOUBLE_EQ(EPSILON_E7, 1e-7);
    EXPECT_DOUBLE_EQ(EPSILON_E11, 1e-11);
    EXPECT_DOUBLE_EQ(EPSILON_E16, 1e-16);
}

TEST(Services, AccessorsShareObjectsAndCopyTexts)
{
    CCurrentUser user;
    CServiceContext context;
    context.currentUser = &user;
    context.dataFolder = "/data/DataFiles (Torvane)";
    context.releaseNotesPath = "/opt/torvane/ReleaseNotes.txt";
    CScopedServiceContext scope(context);

    // Both calls must give the same object, since the preset set through one is read back through
    // another.
    EXPECT_EQ(GetCurrentUser(), GetCurrentUser());
    GetCurrentUser()->m_Units.SetPreset(1);
    EXPECT_EQ(GetCurrentUser()->m_Units.PowerUnit, 1);

    // The text is changed in a local copy, so appending to it must leave the context's folder as
    // it was.
    std::string folder = GetDataFolder();
    folder += "/changed";
    EXPECT_EQ(GetDataFolder(), "/data/DataFiles (Torvane)");
    EXPECT_EQ(GetReleaseNotesPath(), "/opt/torvane/ReleaseNotes.txt");
    EXPECT_EQ(GetDataFileManager(), nullptr);
}

TEST(Services, ScopesRestoreThePreviousContext)
{
    CServiceContext outer;
    outer.userDataFolder = "outer";
    CScopedServiceContext outerScope(outer);
    {
        // The inner scope ends at the closing brace, and its destructor puts the outer context
        // back.
        CServiceContext inner;
        inner.userDataFolder = "inner";
        CScopedServiceContext innerScope(inner);
        EXPECT_EQ(GetUserDataFolder(), "inner");
    }
    EXPECT_EQ(GetUserDataFolder(), "outer");
}

TEST(Services, TheAccessLevelIsTheUsersOrTheLowest)
{
    // Asked before the application installs its user, or in a context
    // without one, the level opens nothing beyond the lowest.
    CServiceContext empty;
    CScopedServiceContext emptyScope(empty);
    EXPECT_EQ(GetCurrentAccessLevel(), AccessLevel::Sales);

    CCurrentUser user;
    user.SetAccessLevel(AccessLevel::Administrator);
    CServiceContext context;
    context.currentUser = &user;
    // This scope opens while emptyScope is still alive, so it nests over the context without a
    // user.
    CScopedServiceContext scope(context);
    EXPECT_EQ(GetCurrentAccessLevel(), AccessLevel::Administrator);
    // A later login changes it at once.
    user.SetAccessLevel(AccessLevel::Engineering);
    EXPECT_EQ(GetCurrentAccessLevel(), AccessLevel::Engineering);
}

} // namespace TORVANE_UNITY_ID
} // namespace
