// Batches of the shipped sample configurations over short shipped routes.
#include "batch_test_support.h"

#include "foundation/format.h"
#include "simulation/automated_test.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"

#include <regex>

namespace {
namespace TORVANE_UNITY_ID {

// Samples stay in the source tree. A test either copies one beside its script or names it by its
// full path.
const std::filesystem::path kSamples = std::filesystem::path(TORVANE_SOURCE_DIR) / "samples";

class ShippedBatch : public BatchTest {};

// A finished run's fields: economies, speed, shifts, downshifts, time, top gear, load.
const std::regex kFinished(", [0-9]+\\.[0-9]{2}, [0-9]+\\.[0-9]{2}, [0-9]+\\.[0-9], [0-9]+, [0-9]+, [0-9]+, "
                           "[0-9]+:[0-5][0-9]:[0-5][0-9], [0-9]+\\.[0-9]%, [0-9]+\\.[0-9]");

// Real simulations, with one configuration found by its bare name beside the script and the other
// by a full path with backslashes.
TEST_F(ShippedBatch, TheSamplesOverShortRoutes)
{
    std::filesystem::copy_file(kSamples / "Automatic KB-6 Severe.cfg",
                               m_Folder / "Automatic KB-6 Severe.cfg");
    std::string manual = (kSamples / "Manual T10-1650.cfg").string();
    for (char& c : manual)
        if (c == '/')
            c = '\\';
    DocumentSource source;
    const CRouteTables routes = ShippedRoutes();
    CAutomatedTest batch(source, &routes);
    // "12" has no flag and is dropped, which leaves one route for two configurations: two lines
    // and the header. The first line's return weight makes it a round trip; the second's zeros
    // mean one way at its own gross weight.
    ASSERT_TRUE(batch.LoadScript(Script("; the samples\n[Configurations]\n"
                                        "Automatic KB-6 Severe.cfg,0,80000,80000,1\n" +
                                        manual + ",1,0,0,0\n[Routes]\n24,1\n12\n")));
    ASSERT_TRUE(batch.Run());
    const std::vector<std::string> lines = Results();
    ASSERT_EQ(lines.size(), 3u) << ResultsText();
    EXPECT_EQ(lines[0], kHeader);
    const std::string automatic = "Automatic KB-6 Severe.cfg, Tavrin port arterial";
    const std::string manualLine = manual + ", Tavrin port arterial";
    // Asserted, because substr below throws if the line is shorter than the name.
    ASSERT_EQ(lines[1].substr(0, automatic.size()), automatic);
    ASSERT_EQ(lines[2].substr(0, manualLine.size()), manualLine);
    // Only the form of the figures is checked, not their values, so a change in the simulation's
    // results does not fail this test.
    EXPECT_TRUE(std::regex_match(lines[1].substr(automatic.size()), kFinished)) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2].substr(manualLine.size()), kFinished)) << lines[2];
}

// A stall is a result and not a failure of the batch: Run still returns true and the line says how
// the run ended.
TEST_F(ShippedBatch, AWeightNoTruckCanMoveStalls)
{
    std::filesystem::copy_file(kSamples / "Automatic KB-6 Severe.cfg", m_Folder / "a.cfg");
    DocumentSource source;
    const CRouteTables routes = ShippedRoutes();
    CAutomatedTest batch(source, &routes);
    ASSERT_TRUE(batch.LoadScript(Script("[Configurations]\na.cfg,0,5000000,0,1\n[Routes]\n26,0\n")));
    ASSERT_TRUE(batch.Run());
    EXPECT_EQ(ResultsText(), kHeader + "\na.cfg, Distribution park access, ************** Vehicle Stalled\n");
}

} // namespace TORVANE_UNITY_ID
} // namespace
