/*
 * Sets up, on the first call of Shipped(), one fixture that the whole process shares: three
 * tractor configurations that differ by their transmission, and a loaded route. The constructor's
 * steps feed one another: the scratch copy gives the default folders, these serve the table load,
 * and the tractors and the route are built from the loaded tables. A load that reports failure
 * throws std::runtime_error, so nothing is measured on a partly loaded set.
 */
#pragma once
// The shipped data, copied to a scratch folder and loaded once, with the
// benchmarks' line-haul tractor built from it (the shipped 450 hp engine of
// 2021 with a shipped transmission, its converter matched to the engine) and
// the longest shipped route, the coastal interstate of 476 miles. The
// repository's data folder is never written.
#include "datafiles/data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "simulation/loaded_route.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace shipped_run {

constexpr int kEngineId = 1132; // VK14, 450 hp, 2021, with DEF
constexpr int kConverter = 3;
constexpr int kCoastalInterstate = 1;

class CShippedRun {
public:
    CShippedRun()
    {
        namespace fs = std::filesystem;
        SetMessageSink(&m_Messages);
        // The process id in the name gives two runs at the same time a folder each.
        m_Root = fs::temp_directory_path() / ("torvane-bench-run-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "user");
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", m_Root / "data", fs::copy_options::recursive);
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        // Handed over by address and withdrawn with nullptr in the destructor, so m_Folders has to
        // stay in place as long as this object lives.
        CDataFile::SetDefaultFolders(&m_Folders);
        m_Manager = std::make_unique<CDataFileManager>();
        if (m_Manager->LoadAll() != 0)
            throw std::runtime_error("the shipped data did not load");
        automatic = tractor("KB-6 Severe");
        automated = tractor("VX9-OA-1450");
        manual = tractor("T10-1650");
        if (route.Load(kCoastalInterstate, false, GetRouteTables(*m_Manager)) != CLoadedRoute::LOADED)
            throw std::runtime_error("the coastal interstate did not load");
    }
    ~CShippedRun()
    {
        // The manager goes first, while the message sink and the default folders are still in
        // place.
        m_Manager.reset();
        SetMessageSink(nullptr);
        CDataFile::SetDefaultFolders(nullptr);
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    std::unique_ptr<CConfig> automatic;
    std::unique_ptr<CConfig> automated;
    std::unique_ptr<CConfig> manual;
    CLoadedRoute route;

private:
    std::unique_ptr<CConfig> tractor(const std::string& model) const
    {
        const CDataFileManager& m = *m_Manager;
        const CConfigTables tables{
            {m.GetEngineDataFile(), m.GetCPEngineDataFile(), m.GetFuelMapDataFile(), m.GetFuelDataDataFile()},
            {m.GetTransmissionDataFile(), m.GetAutomaticGearDataFile(), m.GetConverterLossDataFile(),
             m.GetTorqueConverterDataFile()},
            m.GetConverterCompatibilityDataFile()};
        auto config = std::make_unique<CConfig>();
        if (config->GetEngine().LoadFromDataFiles(kEngineId, false, tables.engine) != 0)
            throw std::runtime_error("the engine did not load");
        if (!config->GetEngine().SetupSplines())
            throw std::runtime_error("the engine's curves did not set up");
        // The search ends at the first record of that model, or when GetRecord returns non-zero
        // past the last one. Without a match, record holds whatever was read last; the test of
        // found below throws before such a record is loaded.
        CTransmissionData record;
        bool found = false;
        for (int i = 0; !found && m.GetTransmissionDataFile().GetRecord(record, i) == 0; ++i)
            found = record.m_Model == model;
        CTransmission& transmission = config->GetTransmission();
        // LoadFromDataFiles gets only the tables, so the fields that pick the transmission must be
        // in the object before the call.
        transmission.SetManufacturer(record.m_Manufacturer);
        transmission.SetForwardGearCount(static_cast<std::uint8_t>(record.m_NForwardGears));
        transmission.SetModel(record.m_Model);
        transmission.SetConverterNumber(static_cast<std::uint16_t>(record.m_Automatic ? kConverter : 0));
        if (!found || transmission.LoadFromDataFiles(tables.transmission) != 0)
            throw std::runtime_error("the transmission did not load");
        transmission.SetShiftSchedule(transmission.IsAutomatedFamily() ? SHIFT_VX9 : SHIFT_STANDARD);
        config->GetDriveline().m_MDT = 20000;
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            config->SetStatus(component, STATUS_SET);
        config->CheckEngineTransmission(true);
        return config;
    }

    CRecordingMessageSink m_Messages;
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
    std::unique_ptr<CDataFileManager> m_Manager;
};

// The object is built once and handed out by non-const reference: a benchmark that changes a
// tractor or the route changes it for those that run later. A run that never calls this copies and
// loads nothing.
inline CShippedRun& Shipped()
{
    static CShippedRun shipped;
    return shipped;
}

} // namespace shipped_run
