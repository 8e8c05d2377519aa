// The program's data verification test finds nothing wrong with the shipped
// data: no repeated key, no reference that leads nowhere, no code outside its
// values and no broken route rule.
#include "dataset/data_verification_test.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "shipped_data_set.h"

#include <sstream>

namespace {
namespace TORVANE_UNITY_ID {

using ShippedVerification = ShippedDataSet;

TEST_F(ShippedVerification, FindsNoError)
{
    ASSERT_EQ(Mask(), 0);
    CServiceContext services;
    services.dataFileManager = &Manager();
    services.dataFolder = DataDir().string();
    services.userDataFolder = UserDir().string();
    CScopedServiceContext installed(services);
    CScopedRecordingSink sink;

    CDataVerificationTest test;
    const int errors = test.Run();
    // The failing lines of the report, to say what is wrong.
    std::istringstream report(ReadFileBytes(DataDir() / CDataVerificationTest::REPORT_FILE_NAME));
    std::string failures;
    for (std::string line; std::getline(report, line);)
        if (line.find(", fail, ") != std::string::npos)
            failures += line + "\n";
    EXPECT_EQ(errors, 0) << failures;
    EXPECT_EQ(failures, "");
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_TRUE(sink.Messages().front().text.starts_with("Data verification completed with 0 errors found"));
}

} // namespace TORVANE_UNITY_ID
} // namespace
