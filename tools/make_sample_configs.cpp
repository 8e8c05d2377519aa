// The sample configurations shipped in samples/: the test tractor of the
// shipped data (a 450 hp VK14 of 2021 in an 80000 lb line-haul tractor) with
// a 10-speed manual, a six-speed automatic and a 12-step automated box of the
// VX9 family, each on the lightest shipped driveline that carries its
// torque, each written through the program's own document writer for an
// invented customer. Remake them after the data or the file layout changes:
//
//   cmake --build build/test --target make_sample_configs
//   build/test/tools/make_sample_configs
//
// It writes into the folder TORVANE_SAMPLES names, else into samples/ of the
// repository. The summary's people and times are fixed, so that a second run
// writes the same bytes.
#include "simulation/run/shipped_vehicle.h"

#include "datafiles/driveline_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config_document_file.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path SampleFolder()
{
    if (const char* folder = std::getenv("TORVANE_SAMPLES"); folder && *folder)
        return folder;
    return fs::path(TORVANE_SOURCE_DIR) / "samples";
}

CCurrentCustomer SampleCustomer()
{
    CCurrentCustomer customer;
    customer.m_Name = "Dana Orlov";
    customer.m_Title = "Fleet Manager";
    struct {
        std::string m_CompanyName = "Orlov Freight Lines";
        std::string m_Line1 = "1200 Depot Road";
        std::string m_Line2;
        std::string m_City = "Marrowfield";
        std::string m_State = "NV";
        std::string m_Zip = "89000";
        std::string m_PhoneNumber = "555-0148";
    } address;
    customer.m_Address.SetFromAddressData(address);
    return customer;
}

struct SAMPLE {
    const char* file;
    const char* transmission;
};
constexpr SAMPLE kSamples[] = {
    {"Manual T10-1650.cfg", SHIPPED_MANUAL},
    {"Automatic KB-6 Severe.cfg", SHIPPED_AUTOMATIC},
    {"Automated VX9-OA-1450.cfg", SHIPPED_AUTOMATED},
};

// The lightest shipped driveline that carries the engine's peak torque
// through the lowest forward gear (and, behind an automatic, the torque
// converter at stall).
CDrivelineData SampleDriveline(const CConfig& config, const CDataFileManager& data)
{
    const CTransmission& transmission = config.GetTransmission();
    double torque =
        config.GetEngine().GetRating().PeakTorque * transmission.GetGearRatio(Direction::Forward, 0);
    if (transmission.IsAutomatic())
        torque *= transmission.GetTorqueRatioAtSpeedRatio(0.0);
    CDrivelineData chosen;
    CDrivelineData record;
    for (int i = 0; data.GetDrivelineDataFile().GetRecord(record, i) == 0; ++i) {
        if (record.m_MDT >= torque && (chosen.m_Model.empty() || record.m_MDT < chosen.m_MDT))
            chosen = record;
    }
    return chosen;
}

using SampleConfigurations = ShippedDataSet;

TEST_F(SampleConfigurations, Write)
{
    ASSERT_EQ(Mask(), 0);
    CServiceContext context;
    context.dataFileManager = &Manager();
    CCurrentCustomer customer = SampleCustomer();
    context.currentCustomer = &customer;
    CScopedServiceContext scope(context);
    CScopedRecordingSink sink;

    const fs::path folder = SampleFolder();
    fs::create_directories(folder);
    for (const SAMPLE& sample : kSamples) {
        auto config = ShippedTractor(sample.transmission);
        ASSERT_TRUE(config) << sample.transmission;
        config->SetDriveline(SampleDriveline(*config, Manager()));
        ASSERT_FALSE(config->GetDriveline().m_Model.empty()) << sample.transmission;
        CSummary summary;
        UpdateConfigSummary(summary, *config);
        summary.m_Author = "Torvane";
        summary.m_LastAuthor = "Torvane";
        summary.m_RevNumber = "1";
        // 2026-01-05 12:00 UTC, in 100 ns ticks since 1601.
        summary.m_Created = FileTimeFromTicks(134120880000000000ull);
        summary.m_LastSaved = summary.m_Created;
        const fs::path path = folder / sample.file;
        ASSERT_EQ(WriteConfigDocument(path, *config, customer, summary), S_OK) << path;
        std::printf("wrote %s\n", path.c_str());
    }
}

} // namespace
