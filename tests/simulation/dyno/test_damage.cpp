// Seeded damage: thousands of profiles made from a good one by flipping,
// inserting, deleting and repeating bytes and lines, by numbers no recorder
// writes, and by plain random bytes, each loaded and replayed with logs on
// some runs. Nothing may crash (the suites run under the sanitizers), every
// failure must be one of the reader's or engine's texts, and every finished
// table must be finite with shares that sum to 100 or to nothing.
#include "simulation/dyno/dyno_test_support.h"

#include "foundation/format.h"

#include <cmath>
#include <numeric>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace {

using DynoDamage = DynoFolder;

// Three header lines, then 40 entries of time, r/min and load. The first is 0,550.0,0.0, since a
// profile must start at time 0, and the last is 585,1915.0,63.0. The r/min stay below
// RATED_ENGINE_TOP_RPM, and the load climbs by 7 to 98 before it wraps to 0, so the undamaged text
// is within range.
std::string GoodProfile()
{
    std::string text = "Damage base\r\nmiles=17.5\r\nengineid=2003\r\n";
    for (int k = 0; k < 40; ++k)
        text += FormatC("%d,%.1f,%.1f\r\n", 15 * k, 550.0 + 35.0 * k, std::fmod(k * 7.0, 105.0));
    return text;
}

// Each line keeps its carriage return and gets its line feed back. A last line without one gains
// it, so Join gives back the exact text only if that ended in a line feed. Empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    return std::accumulate(lines.begin(), lines.end(), std::string());
}

// Values that overflow or underflow a double, are not finite, lack digits, or bring additional
// commas and so shift the fields behind them.
const char* const kOddNumbers[] = {
    "nan",
    "inf",
    "-inf",
    "1e308",
    "9e308",
    "-1e400",
    "1e-400",
    "99999999999999999999999",
    "-0",
    "",
    "0x1p3",
    "1e",
    "--5",
    "+",
    ".",
    "1e+",
    "-1e308",
    "4.9e-324",
    "1.7976931348623157e308",
    "  ",
    "\t7",
    "1,2,3,4",
};

// One damage of text, chosen by the generator.
std::string Damage(std::string text, std::mt19937& random)
{
    // An index from 0 to n - 1. The test for 0 keeps n - 1 from wrapping to a huge range, but the
    // 0 returned then is no valid index, so callers check for empty text or lines themselves.
    auto pick = [&](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // Half the bytes come from a short list that matters to a line and number reader, the rest
    // from all 256 values. Purely random bytes would seldom hit a separator.
    auto byte = [&] {
        static const char interesting[] = {'\0', '\r', '\n', ',', '.',    '-',
                                           'e',  '0',  '9',  ' ', '\x1a', '\xff'};
        return pick(2) ? interesting[pick(sizeof interesting)] : static_cast<char>(pick(256));
    };
    // The nine kinds are equally likely, with 8 falling to default. A new case needs a larger
    // count here or it is not reached.
    switch (pick(9)) {
    case 0: // flip bytes
        for (std::size_t n = 1 + pick(4); n > 0 && !text.empty(); --n)
            text[pick(text.size())] = byte();
        break;
    case 1: { // insert bytes
        std::string junk;
        // Adds 1 to 300 bytes. The position below may equal the size, which appends.
        for (std::size_t n = 1 + pick(300); n > 0; --n)
            junk += byte();
        text.insert(pick(text.size() + 1), junk);
        break;
    }
    case 2: // delete a range
        if (!text.empty()) {
            const std::size_t at = pick(text.size());
            // erase stops at the end of the text, so a range of up to 60 bytes may start at the
            // last one.
            text.erase(at, 1 + pick(60));
        }
        break;
    case 3: { // repeat or drop a line
        auto lines = Lines(text);
        // Earlier damage may have left no text, and picking from an empty vector would index past
        // its end.
        if (lines.empty())
            break;
        const std::size_t at = pick(lines.size());
        if (pick(2))
            lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
        else
            lines.erase(lines.begin() + static_cast<long>(at));
        text = Join(lines);
        break;
    }
    case 4: { // swap two lines
        auto lines = Lines(text);
        // Both picks may name the same line, and the text is then unchanged.
        if (lines.size() > 1)
            std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
        text = Join(lines);
        break;
    }
    case 5: { // a number no recorder writes, in place of a field
        auto lines = Lines(text);
        if (lines.empty())
            break;
        std::string& line = lines[pick(lines.size())];
        const std::size_t comma = line.find(',');
        const std::string odd = kOddNumbers[pick(std::size(kOddNumbers))];
        // With the first field chosen, 15,585.0,7.0 becomes nan,585.0,7.0. A line without a comma,
        // such as a header line, is replaced whole, line feed included, so the next line runs on
        // behind it.
        if (comma == std::string::npos || pick(2))
            line = odd + line.substr(std::min(line.size(), comma == std::string::npos ? line.size() : comma));
        else
            line = line.substr(0, comma + 1) + odd + "," + line.substr(comma + 1);
        text = Join(lines);
        break;
    }
    case 6: // cut short
        text.resize(pick(text.size() + 1));
        break;
    case 7: // an overlong line
        text.insert(pick(text.size() + 1), std::string(100 + pick(1000), pick(2) ? '7' : ','));
        break;
    default: // random bytes, not a profile at all
        // Throws away the earlier damage too and leaves 0 to 1999 bytes.
        text.clear();
        for (std::size_t n = pick(2000); n > 0; --n)
            text += static_cast<char>(pick(256));
        break;
    }
    return text;
}

bool IsKnownProfileError(const std::string& text)
{
    static const std::regex format("Error: Improper Load Profile file format\\. Line [1-9][0-9]*");
    static const std::regex entry(
        "Error: Bad Load Profile Entry\\. Time value for entry #[1-9][0-9]* is invalid\\.");
    return std::regex_match(text, format) || std::regex_match(text, entry) ||
           text == "Error: Bad Load Profile Entry. First data item must have a time value of 0." ||
           text == "Error: Failed to load the entire Load Profile.";
}

bool IsKnownEngineError(const std::string& text)
{
    static const std::set<std::string> known = {
        "Error: Could not retrieve engine information from the database.",
        "Error: Engine has no fuel map.",
        "Error: Load Profile exceeds maximum RPM rating of engine.",
        "Error: Load Profile values are out of range for this engine.",
    };
    return known.count(text) != 0;
}

// Checks one table against its total and its shares by speed and by load. A total of 0, as for an
// engine that uses no DEF, must give shares of 0 and not the NaN of 0 / 0. The ASSERTs leave only
// this function, so the caller has to look for failures itself.
void ExpectShares(const DynoBandTable& cells, double total, const DynoBandTable& percent,
                  const DynoBandRow& bySpeed, const DynoBandRow& byLoad, const std::string& what)
{
    double sum = 0.0;
    for (int i = 0; i < DYNO_BANDS; ++i)
        for (int j = 0; j < DYNO_BANDS; ++j) {
            ASSERT_TRUE(std::isfinite(cells[i][j])) << what;
            ASSERT_TRUE(std::isfinite(percent[i][j])) << what;
            sum += cells[i][j];
        }
    ASSERT_TRUE(std::isfinite(total)) << what;
    EXPECT_DOUBLE_EQ(total, sum) << what;
    const double speed = std::accumulate(bySpeed.begin(), bySpeed.end(), 0.0);
    const double load = std::accumulate(byLoad.begin(), byLoad.end(), 0.0);
    const double expected = total == 0.0 ? 0.0 : 100.0;
    EXPECT_NEAR(speed, expected, 1e-6) << what;
    EXPECT_NEAR(load, expected, 1e-6) << what;
}

TEST_F(DynoDamage, DamagedProfilesLoadCleanlyOrFailWithTheirText)
{
    // The fixed seed repeats the same files on each execution, so a run number identifies its
    // damage. That holds for one standard library: the standard fixes the output of mt19937 but
    // not how uniform_int_distribution maps it.
    std::mt19937 random(20261214);
    const std::string good = GoodProfile();
    int loaded = 0;
    int failed = 0;
    for (int run = 0; run < 3000; ++run) {
        std::string text = good;
        // One to three damages are stacked, each working on the result of the last.
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n)
            text = Damage(text, random);
        const std::string what = "run " + std::to_string(run);
        const auto path = Write("damaged.lpf", text);

        // A new dynamometer for each run, so no profile or result carries over.
        CDynamometer dyno(m_Tables.Tables());
        ASSERT_EQ(dyno.AddEngine(RATED_ENGINE_ID, "Rated"), 0);
        ASSERT_EQ(dyno.AddEngine(DEF_ENGINE_ID, "DEF"), 0);
        // Accepted when added, this engine fails only during the run. It must do so alone: Run
        // still returns 0 and the other engines keep their results.
        ASSERT_EQ(dyno.AddEngine(UNKNOWN_ENGINE_ID, "Unknown"), 0);
        // Naming the file succeeds whatever is in it; the damage comes to light in Run.
        ASSERT_EQ(dyno.SetLoadProfileFile(path.string()), 0);
        // Logs are written on 120 of the 3000 runs, enough to put the log code through odd values
        // without slowing the rest.
        dyno.m_GenerateLog = run % 25 == 0;
        // Empties the sink so that the last message checked below belongs to this run.
        m_Sink.Sink().Clear();
        const int code = dyno.Run();

        const CDynoLoadProfile& profile = *dyno.m_LoadProfile;
        if (code != 0) {
            ++failed;
            // Damage to the profile must come back as this one code, with the same text stored in
            // the profile and sent last to the sink.
            ASSERT_EQ(code, -4) << what << ": " << profile.m_ErrorText;
            EXPECT_TRUE(profile.m_Error) << what;
            EXPECT_TRUE(IsKnownProfileError(profile.m_ErrorText)) << what << ": " << profile.m_ErrorText;
            ASSERT_FALSE(m_Sink.Messages().empty()) << what;
            EXPECT_EQ(m_Sink.Messages().back().text, profile.m_ErrorText) << what;
            continue;
        }
        ++loaded;
        EXPECT_FALSE(profile.m_Error) << what;
        EXPECT_EQ(profile.m_ItemCount, static_cast<int>(profile.m_Items.size())) << what;
        const CDynoLoadProfileStats& stats = *profile.m_Stats;
        ExpectShares(stats.m_Time, stats.m_TotalTime, stats.m_Percent, stats.m_PercentBySpeed,
                     stats.m_PercentByLoad, what + " time");
        for (const auto& engine : dyno.m_Engines) {
            if (engine->m_Error) {
                EXPECT_TRUE(IsKnownEngineError(engine->m_ErrorText)) << what << ": " << engine->m_ErrorText;
                continue;
            }
            const CDynoEngineResults& r = *engine->m_Results;
            ExpectShares(r.m_Fuel, r.m_TotalFuel, r.m_FuelPercent, r.m_FuelPercentBySpeed,
                         r.m_FuelPercentByLoad, what + " fuel");
            ExpectShares(r.m_Def, r.m_TotalDef, r.m_DefPercent, r.m_DefPercentBySpeed, r.m_DefPercentByLoad,
                         what + " DEF");
        }
        // Stops at the first bad run, which also catches an ASSERT that only left ExpectShares.
        if (HasFailure())
            break;
    }
    // The damage reaches both ends: files that still load and files that do not.
    EXPECT_GT(loaded, 300);
    // Keeps the test from passing on one outcome alone, should a change to the generator or reader
    // tip the balance. After an early break the counts may be too low as well.
    EXPECT_GT(failed, 300);
}

} // namespace
