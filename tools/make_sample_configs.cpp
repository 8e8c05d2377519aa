// The sample configurations shipped in samples/: 80000 lb tractors of the
// shipped data with a 10-speed manual, a six-speed automatic and a 12-step
// automated box of the VX9 family, each on the lightest shipped driveline
// that carries its torque, each written through the program's own document
// writer for an invented customer. The automatic and the automated box sit
// behind the test engine of the shipped data, a 450 hp VK14 of 2021; its
// 1662 lb-ft are more than the 10-speed manual takes, which gets the 400 hp
// rating of the same engine instead. The manual and the automated box pull a
// line-haul tractor; the automatic, a severe-service box that the converter
// approvals allow behind its engine in vocational work but in no line-haul
// tractor, a gravel hauler. Each application is the one the application
// dialog gives for its choice, each engine the one the engine dialog gives
// for its rating.
//
// A sample is one a user could have made in the dialogs, or none is written:
// every compatibility check that a component dialog's OK runs passes, with no
// component flagged and nothing to tell; the engine and transmission checked
// again, as such an OK does, give the same shift schedule and converter match;
// and the application and engine dialogs, opened on the sample and left with
// OK, give its application and engine back unchanged. Remake them after the
// data or the file layout changes:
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
#include "dialogs/values/applic_values.h"
#include "dialogs/values/engine_values.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "model/application.h"
#include "model/compatibility_checks.h"
#include "model/config_document_file.h"
#include "model/engine_select.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// Application codes of the catalogue.
constexpr int GRAVEL_HAULER = 8;
constexpr int LINE_HAUL_TRACTOR = 9;

// The 400 hp rating of the same VK14 of 2021, within the manual's 1650 lb-ft.
constexpr int MANUAL_ENGINE_ID = 1131;

struct SAMPLE {
    const char* file;
    const char* transmission;
    int engine;
    int application;
};
constexpr SAMPLE kSamples[] = {
    {"Manual T10-1650.cfg", SHIPPED_MANUAL, MANUAL_ENGINE_ID, LINE_HAUL_TRACTOR},
    {"Automatic KB-6 Severe.cfg", SHIPPED_AUTOMATIC, SHIPPED_ENGINE_ID, GRAVEL_HAULER},
    {"Automated VX9-OA-1450.cfg", SHIPPED_AUTOMATED, SHIPPED_ENGINE_ID, LINE_HAUL_TRACTOR},
};

const char* const kComponentNames[CONFIG_COMPONENT_COUNT] = {
    "application", "engine", "transmission", "driveline", "tires", "axles", "accessories"};

// The application dialog's OK on values it was opened with: the catalogue
// entry of their application taken as a selection takes it (the
// applicability of trailers, sides, top and load), and the drag is
// estimated again unless the user typed it.
CApplication ApplicationDialogOk(CApplicValues values)
{
    if (values.Entry()) {
        values.Select(values.code);
        if (!values.userDrag)
            values.EstimateDragCoefficient();
    }
    CApplication application;
    values.Get(application);
    return application;
}

// A new configuration's application dialog with the application of code
// chosen and its defaults taken.
CApplication ChosenApplication(int code, int axleCount)
{
    CApplicValues values;
    values.Set(CApplication(), axleCount);
    values.Select(code);
    return ApplicationDialogOk(values);
}

// The engine dialog's OK on engine in a vehicle of vehicleType: the rating
// its lists hold selected read again from the tables, with what the dialog
// sets beside it (no governor droop) and the speed and torque limits it
// carries; a rating the lists leave out is kept as it is. False when the
// rating cannot be read.
bool EngineDialogOk(CEngine& engine, std::uint8_t vehicleType, const CEngineTables& tables)
{
    CEngineSelect select(tables.engines, tables.cruisePairs, engine);
    select.InitControls(GetApplicationClassBit(vehicleType), true);
    CEngineValues values;
    values.Set(engine);
    const bool kept = select.IsUnlisted();
    const ENGINE_RATING_ENTRY chosen = select.Current();
    values.Get(engine, kept ? nullptr : &chosen);
    if (!kept &&
        (engine.LoadFromDataFiles(chosen.ratingId, chosen.cruise, tables) != 0 || !engine.SetupSplines()))
        return false;
    (void)engine.SetTorqueLimit(values.torqueLimit, values.units.GetTorqueFactor());
    engine.SetExemptGears(values.exemptGears);
    return true;
}

// Every stream a component or configuration writes, by its path.
using STREAMS = std::map<std::string, std::vector<std::uint8_t>>;

void Collect(const CStorageElement& element, const std::string& path, STREAMS& streams)
{
    if (!element.m_IsStorage) {
        streams[path] = element.m_Bytes;
        return;
    }
    for (const auto& [name, child] : element.m_Children)
        if (child)
            Collect(*child, path + "/" + name, streams);
}

template <class WRITTEN> STREAMS Stored(const WRITTEN& written)
{
    const std::shared_ptr<CStorageElement> root = CStorageElement::NewStorage();
    CStorageHelper storage(root);
    STREAMS streams;
    if (Succeeded(written.WriteStream(storage)))
        Collect(*root, {}, streams);
    return streams;
}

// Why config is none that a user could have made in the component dialogs,
// as far as the program's rules tell without a window; empty when it is one.
std::string Refusal(const CConfig& config, const CConfigTables& tables)
{
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        if (config.GetStatus(component) != STATUS_SET)
            return std::string("its ") + kComponentNames[component] + " is not set";
    CScopedRecordingSink told;
    // What an OK in each component's dialog checks, and then recomputes.
    auto checked = std::make_unique<CConfig>(config);
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component) {
        ::CheckCompatibility(*checked, component, true, tables);
        for (int flagged = 0; flagged < CONFIG_COMPONENT_COUNT; ++flagged)
            if (checked->GetStatus(flagged) != STATUS_SET)
                return std::string("the check of its ") + kComponentNames[component] + " flags its " +
                       kComponentNames[flagged];
    }
    checked->CheckEngineTransmission(true);
    if (!told.Sink().Messages().empty())
        return "its checks tell \"" + told.Sink().Messages().front().text + "\"";
    if (Stored(*checked) != Stored(config))
        return "its engine and transmission checked again give another shift schedule or converter match";
    CApplicValues opened;
    opened.Set(config.GetApplication(), config.GetAxles().GetAxleCount());
    if (Stored(ApplicationDialogOk(opened)) != Stored(config.GetApplication()))
        return "the application dialog's OK changes its application";
    CEngine engine = config.GetEngine();
    if (!EngineDialogOk(engine, config.GetApplication().m_VehicleType, tables.engine) ||
        Stored(engine) != Stored(config.GetEngine()))
        return "the engine dialog's OK changes its engine";
    return {};
}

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

// The sample: the tractor of its transmission with the application chosen
// for it, on its driveline, checked and matched as the dialogs leave it.
std::unique_ptr<CConfig> Sample(const SAMPLE& sample, const CDataFileManager& data)
{
    auto config = ShippedTractor(sample.transmission, sample.engine);
    if (!config)
        return nullptr;
    config->SetApplication(ChosenApplication(sample.application, config->GetAxles().GetAxleCount()));
    if (!EngineDialogOk(config->GetEngine(), config->GetApplication().m_VehicleType,
                        ShippedConfigTables().engine))
        return nullptr;
    config->SetDriveline(SampleDriveline(*config, data));
    config->CheckEngineTransmission(true);
    return config;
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

    // Every sample made and checked before any is written.
    std::vector<std::unique_ptr<CConfig>> configs;
    for (const SAMPLE& sample : kSamples) {
        configs.push_back(Sample(sample, Manager()));
        const CConfig* config = configs.back().get();
        ASSERT_TRUE(config) << sample.transmission;
        ASSERT_FALSE(config->GetDriveline().m_Model.empty()) << sample.transmission;
        const std::string refusal = Refusal(*config, ShippedConfigTables());
        ASSERT_TRUE(refusal.empty()) << sample.file << " is no configuration a user could make: " << refusal;
    }
    ASSERT_TRUE(sink.Sink().Messages().empty()) << sink.Sink().Messages().front().text;

    const fs::path folder = SampleFolder();
    fs::create_directories(folder);
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const CConfig& config = *configs[i];
        CSummary summary;
        UpdateConfigSummary(summary, config);
        summary.m_Author = "Torvane";
        summary.m_LastAuthor = "Torvane";
        summary.m_RevNumber = "1";
        // 2026-01-05 12:00 UTC, in 100 ns ticks since 1601.
        summary.m_Created = FileTimeFromTicks(134120880000000000ull);
        summary.m_LastSaved = summary.m_Created;
        const fs::path path = folder / kSamples[i].file;
        ASSERT_EQ(WriteConfigDocument(path, config, customer, summary), S_OK) << path;
        std::printf("wrote %s\n", path.c_str());
    }
}

} // namespace
