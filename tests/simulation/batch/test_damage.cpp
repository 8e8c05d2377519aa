// Damaged test scripts: truncated lines, junk bytes, huge numbers, missing
// fields and very long lines, each read and run to its results file. Whatever
// a script holds, the batch reads it, runs what it names and writes only
// lines of the forms it knows.
#include "batch_test_support.h"

#include "simulation/automated_test.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/sim_run_driver.h"

#include <random>
#include <regex>

namespace {
namespace TORVANE_UNITY_ID {

const char* const kBaseScript = "; nightly runs\n"
                                "[Configurations]\n"
                                "a.cfg,0,80000,80000,1\n"
                                "b.cfg,1,0,0,0\n"
                                "a.cfg,1,0,70000,0\n"
                                "[Routes]\n"
                                "24,0\n"
                                "26,1\n"
                                "12\n"
                                "999,0\n";

const char* const kHugeNumbers[] = {"1e308",       "-1e308",
                                    "1e999",       "99999999999999999999",
                                    "-2147483649", "nan",
                                    "inf",         "-inf",
                                    "0x7fffffff",  "4294967297",
                                    "1e-320",      "-0",
                                    "+-1",         "1.7976931348623157e308"};

std::string Mutate(std::mt19937& random, std::string script)
{
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const int changes = 1 + static_cast<int>(pick(4));
    for (int change = 0; change < changes; ++change) {
        const std::size_t at = pick(script.size() + 1);
        switch (pick(6)) {
        case 0: // truncated
            script.resize(at);
            break;
        case 1: // junk bytes, NULs and delimiters among them
            for (std::size_t n = 1 + pick(8); n > 0; --n)
                script.insert(script.begin() + static_cast<std::ptrdiff_t>(std::min(at, script.size())),
                              static_cast<char>(pick(256)));
            break;
        case 2: // a huge number in place of a field
        {
            const std::size_t end = script.find_first_of(",\n", at);
            script.replace(at, end == std::string::npos ? 0 : end - at,
                           kHugeNumbers[pick(std::size(kHugeNumbers))]);
            break;
        }
        case 3: // a missing field
        {
            const std::size_t comma = script.find(',', at);
            if (comma != std::string::npos) {
                const std::size_t end = script.find_first_of(",\n", comma + 1);
                script.erase(comma, end == std::string::npos ? std::string::npos : end - comma);
            }
            break;
        }
        case 4: // a very long line
            script.insert(std::min(at, script.size()), std::string(200 + pick(5000), "x,9;\t"[pick(5)]));
            break;
        default: // a line twice
        {
            const std::size_t start = script.rfind('\n', at == 0 ? 0 : at - 1);
            const std::size_t from = start == std::string::npos ? 0 : start + 1;
            const std::size_t end = script.find('\n', from);
            script.insert(from,
                          script.substr(from, end == std::string::npos ? std::string::npos : end - from + 1));
            break;
        }
        }
    }
    return script;
}

// A copy of one configuration for "a.cfg", none for every other name.
class OneConfigSource : public CBatchConfigSource {
public:
    explicit OneConfigSource(const CConfig& config) : m_Config(config) {}
    std::unique_ptr<CConfig> Open(const std::filesystem::path& path) override
    {
        if (path.filename() != "a.cfg")
            return nullptr;
        return std::make_unique<CConfig>(m_Config);
    }

private:
    const CConfig& m_Config;
};

// Real runs, cut short: the first steps of each are where junk
// weights show.
class ShortRunBatch : public CAutomatedTest {
public:
    using CAutomatedTest::CAutomatedTest;
    int m_Runs = 0;

protected:
    int Simulate(CSimData& results, const CLoadedRoute& route, const CConfig& config,
                 RUN_OPTIONS& options) override
    {
        ++m_Runs;
        results.SetConfig(config);
        CSimRunDriver driver;
        // One that cannot be set up ends at once with its end code, answered below.
        static_cast<void>(driver.Setup(route, results, options));
        driver.SetStepLimit(40);
        return driver.RunToEnd();
    }
};

class DamagedScripts : public BatchTest {};

TEST_F(DamagedScripts, AreReadAndRunWithoutHarm)
{
    CONFIG_DOCUMENT sample;
    const CConfigTables tables = ShippedConfigTables();
    ASSERT_EQ(ReadConfigDocument(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" /
                                     "Automatic KB-6 Severe.cfg",
                                 sample, &tables),
              S_OK);
    OneConfigSource source(*sample.config);
    const CRouteTables routes = ShippedRoutes();
    const std::regex line(
        "\\*\\*Error loading route -?[0-9]+|[^\n]*, [^,\n]*, ("
        "\\*+ Vehicle (Error|Stalled)|"
        "-?[0-9a-z.]+, -?[0-9a-z.]+, -?[0-9a-z.]+, [0-9]+, [0-9]+, [0-9]+, [0-9]+:[0-9]{2}:[0-9]{2}, "
        "-?[0-9a-z.]+%, -?[0-9a-z.]+)");

    std::mt19937 random(20261215);
    int runs = 0;
    for (int variant = 0; variant < 300; ++variant) {
        const std::string script = Mutate(random, kBaseScript);
        SCOPED_TRACE("variant " + std::to_string(variant));
        ShortRunBatch batch(source, &routes);
        ASSERT_TRUE(batch.LoadScript(Script(script)));
        ASSERT_TRUE(batch.Run());
        runs += batch.m_Runs;

        const std::string text = ResultsText();
        ASSERT_EQ(text.substr(0, kHeader.size() + 1), kHeader + "\n");
        ASSERT_EQ(text.back(), '\n');
        const std::vector<std::string> lines = Results();
        const std::size_t opened = static_cast<std::size_t>(
            std::count_if(batch.GetConfigurations().begin(), batch.GetConfigurations().end(),
                          [](const CAutomatedTest::CConfiguration& c) { return c.m_FileName == "a.cfg"; }));
        EXPECT_EQ(lines.size(), 1 + opened * batch.GetRoutes().size());
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(std::regex_match(lines[i], line)) << lines[i];
    }
    // The mutations leave enough scripts whole for runs to happen.
    EXPECT_GT(runs, 100);
    EXPECT_TRUE(m_Sink.Messages().empty());
}

} // namespace TORVANE_UNITY_ID
} // namespace
