// The set-up of a dynamometer run: the engine list's limits, the row texts,
// the refusals of Run (which must leave the dynamometer untouched) and what a
// passed Run hands the dynamometer; and the ratings Select Engine offers.
#include "simulation/dyno/dyno_test_support.h"

#include "foundation/unit_settings.h"
#include "simulation/dyno_setup.h"

#include <algorithm>

namespace {
namespace TORVANE_UNITY_ID {

using DynoSetup = DynoFolder;

// The tests compare these texts whole against the recorded messages, so a change of wording, down
// to the two blanks in kBadName, has to be made here as well.
const char kFourEngines[] = "Only 4 engines can be selected for a run.";
const char kListed[] = "This engine is already in the list.";
const char kNoEngines[] = "Error: No engines have been selected! Aborting dynamometer run.";
const char kBadName[] = "Error: The load profile filename is not valid!  Please enter a new filename.";

// Year and engine type are the same for every id, so two choices differ only in id and, where
// given, rating. The default rating has four tab-separated fields, the third empty and the last a
// single blank, which RowText is expected to drop.
DYNO_ENGINE_CHOICE Choice(int id, std::string rating = "450@1800\t1650@1200\t\t ")
{
    return {id, "2007", "VK13-450", std::move(rating)};
}

// Gives everything recorded since the sink was last cleared, oldest first; reading does not empty
// it, so expectations within a test accumulate.
std::vector<std::string> Texts(const CScopedRecordingSink& sink)
{
    std::vector<std::string> texts;
    for (const auto& message : sink.Messages())
        texts.push_back(message.text);
    return texts;
}

TEST_F(DynoSetup, ListTakesFourEnginesEachOnce)
{
    CDynoSetup setup;
    for (int id : {2001, 2003, 2004, 2005}) {
        ASSERT_TRUE(setup.CanAddEngine());
        ASSERT_TRUE(setup.AddEngine(Choice(id)));
    }
    EXPECT_TRUE(Texts(m_Sink).empty());

    // The fifth is refused before anything is chosen.
    EXPECT_FALSE(setup.CanAddEngine());
    EXPECT_EQ(Texts(m_Sink), std::vector<std::string>{kFourEngines});

    // Remove takes a position in the list, not a rating id: position 1 is 2003, which leaves 2001,
    // 2004 and 2005.
    setup.Remove(1);
    ASSERT_TRUE(setup.CanAddEngine());
    // The same rating twice, also when its id comes as more than 16 bits.
    EXPECT_FALSE(setup.AddEngine(Choice(2004)));
    // 2004 + 65536 is 67540, whose low 16 bits are 2004 again, so it has to count as the engine
    // already listed.
    EXPECT_FALSE(setup.AddEngine(Choice(2004 + 65536)));
    EXPECT_EQ(Texts(m_Sink), (std::vector<std::string>{kFourEngines, kListed, kListed}));
    ASSERT_EQ(setup.Rows().size(), 3u);

    // Removed, then added again: taken, at the end of the list.
    EXPECT_TRUE(setup.AddEngine(Choice(2003)));
    std::vector<int> ids;
    for (const auto& row : setup.Rows())
        ids.push_back(row.ratingId);
    EXPECT_EQ(ids, (std::vector<int>{2001, 2004, 2005, 2003}));

    // Removing outside the list or with nothing selected changes nothing.
    setup.Remove(-1);
    // With four rows the valid positions are 0 to 3, so 4 is the first one past the end.
    setup.Remove(4);
    EXPECT_EQ(setup.Rows().size(), 4u);
}

TEST_F(DynoSetup, RowTextJoinsTheThreeTextsWithTabsAsBlanks)
{
    // Tabs inside the rating become blanks and those at its end go, but the blank after the second
    // comma stays even when the rating is empty: "\t \t" still gives "VK13-450, 2007, ".
    struct {
        const char* rating;
        const char* row;
    } const cases[] = {
        {"450@1800\t1650@1200\t\t ", "VK13-450, 2007, 450@1800 1650@1200"},
        {"450@1800\t1650@1200\t500@1900\t#1", "VK13-450, 2007, 450@1800 1650@1200 500@1900 #1"},
        {"450/480@1800\t1650/1750@1200\t \t", "VK13-450, 2007, 450/480@1800 1650/1750@1200"},
        {"", "VK13-450, 2007, "},
        {"\t \t", "VK13-450, 2007, "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDynoSetup::RowText(Choice(1, c.rating)), c.row) << c.rating;
}

TEST_F(DynoSetup, RunRefusalsLeaveTheDynamometerUntouched)
{
    const std::string profile = Write("trip.lpf", Header() + "0,1000,50\n").string();
    // A second file makes "*.lpf" match more than one name, while "trip.lp?" matches trip.lpf
    // alone; both patterns must be refused.
    Write("other.lpf", Header());
    std::filesystem::create_directories(m_Folder / "folder.lpf");
    // The first case is wrong in both respects and expects only kNoEngines, so the engine list has
    // to be checked before the file name.
    struct {
        const char* what;
        bool engines;
        std::string fileName;
        const char* message;
    } const cases[] = {
        {"no engines, no name", false, "", kNoEngines},
        {"no engines, good file", false, profile, kNoEngines},
        {"empty name", true, "", kBadName},
        {"missing file", true, (m_Folder / "missing.lpf").string(), kBadName},
        {"folder", true, (m_Folder / "folder.lpf").string(), kBadName},
        {"pattern matching files", true, (m_Folder / "*.lpf").string(), kBadName},
        {"pattern of one character", true, (m_Folder / "trip.lp?").string(), kBadName},
    };
    for (const auto& c : cases) {
        // The sink belongs to the fixture and outlives each case; without clearing it, the earlier
        // refusals would show up in this case's texts.
        m_Sink.Sink().Clear();
        CDynoSetup setup;
        if (c.engines) {
            EXPECT_TRUE(setup.AddEngine(Choice(RATED_ENGINE_ID)));
        }
        CDynamometer dyno(m_Tables.Tables());
        // The log is asked for with true so that m_GenerateLog staying false below proves the
        // refusal came before anything was stored.
        EXPECT_FALSE(setup.Run(c.fileName, true, dyno)) << c.what;
        EXPECT_EQ(Texts(m_Sink), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(dyno.m_EngineCount, 0) << c.what;
        EXPECT_TRUE(dyno.m_Engines.empty()) << c.what;
        EXPECT_FALSE(dyno.m_LoadProfile) << c.what;
        EXPECT_FALSE(dyno.m_GenerateLog) << c.what;
    }
}

TEST_F(DynoSetup, RunHandsTheEnginesOnInListOrder)
{
    const std::string profile = Write("trip.lpf", Header() + "0,1000,50\n10,1200,60\n").string();
    CDynoSetup setup;
    for (int id : {DEF_ENGINE_ID, PAIRING_ID, RATED_ENGINE_ID})
        EXPECT_TRUE(setup.AddEngine(Choice(id, std::to_string(id) + "\t ")));
    // Drops DEF_ENGINE_ID from the front; adding it again below puts it last, so the expected
    // order differs both from the order of first adding and from that of the ids.
    setup.Remove(0);
    EXPECT_TRUE(setup.AddEngine(Choice(DEF_ENGINE_ID, "last")));

    // Both passes use the same setup with a new dynamometer, so Run must leave the engine list
    // intact for a second run.
    for (bool log : {false, true}) {
        CDynamometer dyno(m_Tables.Tables());
        ASSERT_TRUE(setup.Run(profile, log, dyno));
        EXPECT_EQ(dyno.m_GenerateLog, log);
        ASSERT_EQ(dyno.m_EngineCount, 3);
        std::vector<int> ids;
        std::vector<std::string> descriptions;
        for (const auto& engine : dyno.m_Engines) {
            ids.push_back(engine->m_EngineId);
            descriptions.push_back(engine->m_Description);
        }
        EXPECT_EQ(ids, (std::vector<int>{PAIRING_ID, RATED_ENGINE_ID, DEF_ENGINE_ID}));
        EXPECT_EQ(descriptions, (std::vector<std::string>{"VK13-450, 2007, 10005", "VK13-450, 2007, 2001",
                                                          "VK13-450, 2007, last"}));
        ASSERT_TRUE(dyno.m_LoadProfile);
        EXPECT_EQ(dyno.m_LoadProfile->m_FileName, profile);
        // And the run goes through on them.
        EXPECT_EQ(dyno.Run(), 0);
        // Each engine carries its own error flag and text, so they are checked besides the return
        // code of the run.
        for (const auto& engine : dyno.m_Engines)
            EXPECT_FALSE(engine->m_Error) << engine->m_EngineId << ": " << engine->m_ErrorText;
    }
    EXPECT_TRUE(Texts(m_Sink).empty());
}

TEST_F(DynoSetup, SelectEngineOffersRatingsAndPairsNewestFirst)
{
    CUnitSettings english;
    const auto choices = DynoEngineChoices(m_Tables.Tables(), english);
    std::vector<int> ids;
    for (const auto& choice : choices)
        ids.push_back(choice.ratingId);
    // The cruise-only half of the pairing is offered only through the pair.
    EXPECT_EQ(ids, (std::vector<int>{DEF_ENGINE_ID, RATED_ENGINE_ID, NO_ADV_MAP_ENGINE_ID,
                                     ZERO_DENSITY_ENGINE_ID, PAIRING_ID}));
    // Stops the test here if the count is off, since the expectation on the ids lets it go on and
    // the indexing below would run past the end.
    ASSERT_EQ(choices.size(), 5u);
    EXPECT_EQ(choices[0].year, "2012");
    EXPECT_EQ(choices[0].engineType, "VK13-450E");
    EXPECT_EQ(choices[1].rating, "450@1800\t1650@1200\t\t ");
    EXPECT_EQ(choices[4].engineType, "VK13-450");
    // A pair joins the two halves' figures with a slash, 450/480 for power and 1650/1750 for
    // torque, and has one tab fewer before the closing blank than a single rating.
    EXPECT_EQ(choices[4].rating, "450/480@1800\t1650/1750@1200\t ");

    CUnitSettings metric;
    metric.SetPreset(1);
    const auto shown = DynoEngineChoices(m_Tables.Tables(), metric);
    ASSERT_EQ(shown.size(), 5u);
    // The expected text is built from the settings' own factors, rounded to whole numbers; only
    // power and torque are converted, the speeds 1800 and 1200 stay as they are.
    EXPECT_EQ(shown[1].rating, FormatC("%.0f@1800\t%.0f@1200\t\t ", 450 * metric.GetPowerFactor(),
                                       1650 * metric.GetTorqueFactor()));
}

} // namespace TORVANE_UNITY_ID
} // namespace
