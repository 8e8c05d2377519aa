// The feature-usage counters in the settings: made on the first start, counted
// across runs, and switched off for the run by anything they cannot read.
#include "foundation/feature_tracker.h"
#include "foundation/settings_store.h"
#include "settings_test_support.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

const std::string ROOT = "Software\\Varnholt Derovu Corporation\\Torvane\\Features";

// Builds the settings path of one feature, for example ROOT followed by "\Simulation".
std::string Key(const std::string& feature)
{
    return ROOT + "\\" + feature;
}

// Gives the tests a settings file and a way to fill it. StartOnce uses a store and tracker of its
// own that are gone when it returns, so the tests go on from what reached the file. Its ASSERT
// leaves only StartOnce, not the calling test, though the test still counts as failed.
class FeatureTracker : public SettingsFileTest {
protected:
    // A first start, so that every feature key exists.
    void StartOnce() const
    {
        CSettingsStore settings(File());
        CFeatureTracker tracker(settings);
        tracker.Init();
        ASSERT_FALSE(tracker.IsDisabled());
    }
};

TEST_F(FeatureTracker, FirstStartCreatesEveryFeatureKey)
{
    // Listed in the order of the feature ids, because entry i is compared with GetFeature(i). A
    // new feature needs its name at the matching position, and the list must hold at least
    // FEATURE_COUNT names, as the loop indexes it unchecked.
    const std::vector<std::string> names = {
        "ConfigAndRouteTests",
        "Simulation",
        "Dynamometer",
        "CustomerData",
        "SpecWizard",
        "RatioCalculator",
        "AxleComparison",
        "IdlewiseCalc",
        "UserShiftSchedule",
        "BridgeLawCalculator",
        "PerformanceCurvePlots",
        "EngineDataEditor",
        "AxleDataEditor",
        "TireDataEditor",
        "FuelMapEditor",
        "FuelMapPlots",
        "EnvironmentalConditions",
        "ConvertRouteFiles",
        "RouteEditor",
        "LoginSales",
        "LoginEngg",
        "LoginAdmin",
        "HelpProgram",
        "HelpTechnical",
        "SavePerformanceComp",
        "SaveSimulationComp",
        "AfterTreatment",
        "GearingRecommendation",
    };
    // The clock is read before and after the start, so the stamps can be checked as a range
    // without knowing the exact second.
    const std::int64_t before = std::time(nullptr);
    {
        CSettingsStore settings(File());
        CFeatureTracker tracker(settings);
        tracker.Init();
        EXPECT_FALSE(tracker.IsDisabled());
        EXPECT_EQ(tracker.GetRootPath(), ROOT);
        for (int i = 0; i < CFeatureTracker::FEATURE_COUNT; ++i) {
            const CFeature& feature = tracker.GetFeature(i);
            EXPECT_EQ(feature.m_Id, i);
            EXPECT_EQ(feature.m_Name, names[static_cast<std::size_t>(i)]);
            EXPECT_TRUE(feature.m_Active);
            EXPECT_EQ(feature.m_Count, 0);
        }
    }
    const std::int64_t after = std::time(nullptr);

    // A new store reads the file again, so the checks below see what was saved and not the first
    // store's memory.
    CSettingsStore settings(File());
    // SubKeys returns the names sorted, so a sorted copy is compared and names itself stays in id
    // order.
    auto sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(settings.SubKeys(ROOT), sorted);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The fallback of -1 differs from every expected value, so a missing value fails the check
        // instead of passing as a default.
        EXPECT_EQ(settings.GetInt(Key(name), "Active", -1), 1);
        EXPECT_EQ(settings.GetInt(Key(name), "Count", -1), 0);
        const long long installed = settings.GetInt(Key(name), "Installed", -1);
        EXPECT_GE(installed, before);
        EXPECT_LE(installed, after);
        // A new key gets one and the same time in all three stamps.
        EXPECT_EQ(settings.GetInt(Key(name), "Accessed", -1), installed);
        EXPECT_EQ(settings.GetInt(Key(name), "Reset", -1), installed);
    }
}

TEST_F(FeatureTracker, UsesAreCountedAcrossRuns)
{
    StartOnce();
    // Taken after the first start, so an Accessed stamp left over from an earlier second would
    // fall below it.
    const std::int64_t before = std::time(nullptr);
    {
        CSettingsStore settings(File());
        CFeatureTracker tracker(settings);
        tracker.Init();
        for (int run = 0; run < 3; ++run)
            tracker.UseFeature(FEATURE_SIMULATION);
        EXPECT_EQ(tracker.GetFeature(FEATURE_SIMULATION).m_Count, 3);
    }
    const std::int64_t after = std::time(nullptr);
    CSettingsStore settings(File());
    EXPECT_EQ(settings.GetInt(Key("Simulation"), "Count", -1), 3);
    EXPECT_GE(settings.GetInt(Key("Simulation"), "Accessed", -1), before);
    EXPECT_LE(settings.GetInt(Key("Simulation"), "Accessed", -1), after);
    EXPECT_EQ(settings.GetInt(Key("Dynamometer"), "Count", -1), 0);

    // The second run begins from the stored 3 and must reach 4. The count is read through a fresh
    // store while next and settings are still alive, which shows that UseFeature saves at once and
    // does not wait for a destructor.
    CFeatureTracker next(settings);
    next.Init();
    next.UseFeature(FEATURE_SIMULATION);
    EXPECT_EQ(CSettingsStore(File()).GetInt(Key("Simulation"), "Count", -1), 4);
}

// An Active value other than 1: the feature is read but never counted.
TEST_F(FeatureTracker, OnlyActiveOneIsCounted)
{
    StartOnce();
    for (const char* active : {"0", "2"}) {
        SCOPED_TRACE(active);
        ASSERT_TRUE(CSettingsStore(File()).SetString(Key("RatioCalculator"), "Active", active));
        // Taken after Active was changed, so comparing the whole file shows that the use altered
        // neither the count nor a stamp.
        const std::string before = FileText();
        CSettingsStore settings(File());
        CFeatureTracker tracker(settings);
        tracker.Init();
        EXPECT_FALSE(tracker.IsDisabled());
        EXPECT_FALSE(tracker.GetFeature(FEATURE_RATIO_CALCULATOR).m_Active);
        tracker.UseFeature(FEATURE_RATIO_CALCULATOR);
        EXPECT_EQ(tracker.GetFeature(FEATURE_RATIO_CALCULATOR).m_Count, 0);
        EXPECT_EQ(FileText(), before);
    }
}

// One way to damage the AxleComparison key: name is the value to change, value the text to put
// there.
struct BadValueCase {
    const char* name;
    const char* value; // null: the value is removed
};

// Joins the fixture's settings file and StartOnce with the parameter that picks the damage.
class BadValues : public FeatureTracker, public ::testing::WithParamInterface<BadValueCase> {};

// What the registry would have held as another type, or not at all, switches
// the tracker off for the run: the features after the damaged one stay as
// built, nothing is counted or repaired.
TEST_P(BadValues, DisableTheTrackerForTheRun)
{
    StartOnce();
    const BadValueCase& c = GetParam();
    {
        CSettingsStore settings(File());
        if (c.value)
            ASSERT_TRUE(settings.SetString(Key("AxleComparison"), c.name, c.value));
        else
            ASSERT_TRUE(settings.DeleteValue(Key("AxleComparison"), c.name));
    }
    // The damaged file is the reference: neither Init nor the later uses may change a byte of it.
    const std::string before = FileText();
    CSettingsStore settings(File());
    CFeatureTracker tracker(settings);
    tracker.Init();
    EXPECT_TRUE(tracker.IsDisabled());
    // Features are read in id order: RatioCalculator comes just before the damaged AxleComparison
    // and is loaded, while IdlewiseCalc, just after it, has its name but no stored values.
    EXPECT_TRUE(tracker.GetFeature(FEATURE_RATIO_CALCULATOR).m_Active); // read before it
    const CFeature& after = tracker.GetFeature(FEATURE_IDLEWISE_CALC);
    EXPECT_EQ(after.m_Name, "IdlewiseCalc");
    EXPECT_FALSE(after.m_Active);
    EXPECT_EQ(after.m_Installed, 0);

    // RatioCalculator was loaded as active, yet its use is not counted either, because the tracker
    // as a whole is off.
    tracker.UseFeature(FEATURE_RATIO_CALCULATOR);
    tracker.UseFeature(FEATURE_SIMULATION);
    EXPECT_EQ(FileText(), before);
}

// Numbers must be plain digits within unsigned 32 bits: -1 and 4294967296 (2^32) lie just outside,
// and "1.0" and " 5" are refused for the point and the leading blank. A null removes the value,
// which disables the tracker just as bad text does.
INSTANTIATE_TEST_SUITE_P(FeatureTracker, BadValues,
                         ::testing::Values(BadValueCase{"Count", "twelve"}, BadValueCase{"Count", "-1"},
                                           BadValueCase{"Count", "4294967296"}, BadValueCase{"Count", ""},
                                           BadValueCase{"Active", "1.0"}, BadValueCase{"Accessed", " 5"},
                                           BadValueCase{"Reset", nullptr}, BadValueCase{"Active", nullptr}));

TEST_F(FeatureTracker, TheLargestCountWraps)
{
    StartOnce();
    // 4294967295 is 2^32 - 1, the largest text accepted. Its 32 bits read as a signed number are
    // -1, so one more use gives 0, and that is what gets stored.
    ASSERT_TRUE(CSettingsStore(File()).SetString(Key("Dynamometer"), "Count", "4294967295"));
    CSettingsStore settings(File());
    CFeatureTracker tracker(settings);
    tracker.Init();
    EXPECT_FALSE(tracker.IsDisabled());
    EXPECT_EQ(tracker.GetFeature(FEATURE_DYNAMOMETER).m_Count, -1);
    tracker.UseFeature(FEATURE_DYNAMOMETER);
    EXPECT_EQ(settings.GetInt(Key("Dynamometer"), "Count", -1), 0);
}

TEST_F(FeatureTracker, AKeyRemovedWhileRunningDisablesIt)
{
    StartOnce();
    CSettingsStore settings(File());
    CFeatureTracker tracker(settings);
    tracker.Init();
    // The key goes after Init, through the store the tracker itself uses, so the loss first shows
    // in UseFeature. That call must switch the tracker off and not create the key anew.
    ASSERT_TRUE(settings.DeleteKey(Key("Simulation")));
    tracker.UseFeature(FEATURE_SIMULATION);
    EXPECT_TRUE(tracker.IsDisabled());
    EXPECT_FALSE(settings.HasKey(Key("Simulation")));
}

TEST_F(FeatureTracker, SettingsThatCannotBeWrittenDisableIt)
{
    // Init cannot save the new feature keys here, so the tracker is off before the first use, and
    // the count in memory stays at 0 too.
    CSettingsStore settings(UnwritableFile());
    CFeatureTracker tracker(settings);
    tracker.Init();
    EXPECT_TRUE(tracker.IsDisabled());
    tracker.UseFeature(FEATURE_SIMULATION);
    EXPECT_EQ(tracker.GetFeature(FEATURE_SIMULATION).m_Count, 0);

    // The next start, with settings that work, tracks again.
    CSettingsStore working(File());
    // Being disabled belongs to one tracker object and its run, so a new one over a writable file
    // starts enabled.
    CFeatureTracker again(working);
    again.Init();
    EXPECT_FALSE(again.IsDisabled());
}

} // namespace TORVANE_UNITY_ID
} // namespace
