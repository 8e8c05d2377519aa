#pragma once
// Configurations assembled from the engine and transmission fixtures: every
// table a configuration reads, held in memory, and complete configurations of
// the fixture engine with the 10-speed manual or the six-speed automatic.
#include "model/components/component_streams.h"
#include "model/engine/engine_test_support.h"
#include "model/transmission/transmission_test_support.h"

#include "datafiles/converter_compatibility_data_file.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "model/config_warnings.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

constexpr double FIXTURE_MDT = 20000.0; // lb-ft
constexpr int FIXTURE_REVS = 500;       // tire revolutions per mile

// The engine and transmission tables of their fixtures, with the automatic's
// converter taking its pump K-factors from 30 to 47 so that the fixture
// engine matches it between about 1100 and 1700 r/min, and an empty
// compatibility table that Allow fills.
class ConfigTables {
public:
    ConfigTables() : transmission(WithoutConverter())
    {
        CTorqueConverterData converter = MakeConverter();
        for (int i = 0; i < TORQUE_CONVERTER_POINTS; ++i)
            converter.m_PumpKFactor[i] = 30.0 + i;
        EXPECT_EQ(transmission.torqueConverters.AddRecord(converter, false), 0);
    }

    void Allow(int veltaId, int engineId, int transmissionNumber = AUTOMATIC_NUMBER,
               int converterNumber = CONVERTER_NUMBER)
    {
        CConverterCompatibilityData row;
        row.m_VeltaID = veltaId;
        row.m_EngineID = engineId;
        row.m_TransmissionNumber = transmissionNumber;
        row.m_Converter = "TC418";
        row.m_Index = compatibility.GetCount();
        row.m_ConverterNumber = converterNumber;
        row.m_StallRPM = 1500;
        row.m_StallTorque = 1200;
        // The table has no key: its rows go into the list as the load puts them.
        compatibility.m_MasterList.AddTail(std::make_unique<CConverterCompatibilityData>(row));
    }

    CConfigTables Tables() const { return {engine.Tables(), transmission.Tables(), compatibility}; }

    EngineTables engine;
    TransmissionTables transmission;
    CConverterCompatibilityDataFile compatibility;

private:
    static AutomaticData WithoutConverter()
    {
        AutomaticData data;
        data.converter = false;
        return data;
    }
};

// A complete configuration: the default application (a line-haul tractor of
// 80000 lb), axles (3.42), accessories, tires of 500 revolutions per mile, a
// 20000 lb-ft driveline, the engine of the id and the transmission of the
// record, every status 1 and the gear steps built.
inline std::unique_ptr<CConfig> AssembledConfig(const ConfigTables& tables,
                                                const CTransmissionData& transmission,
                                                int engineId = RATED_ENGINE_ID, bool cruise = false)
{
    auto config = std::make_unique<CConfig>();
    config->SetEngine(LoadedEngine(tables.engine, engineId, cruise));
    config->SetTransmission(LoadedTransmission(tables.transmission, transmission));
    config->GetTires().SetSize(FIXTURE_REVS, 1.0, 0.0);
    config->GetDriveline().m_Manufacturer = "Corvel";
    config->GetDriveline().m_Model = "C-1810";
    config->GetDriveline().m_MDT = FIXTURE_MDT;
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        config->SetStatus(component, STATUS_SET);
    config->CheckEngineTransmission(true);
    return config;
}

inline std::unique_ptr<CConfig> ManualConfig(const ConfigTables& tables, int engineId = RATED_ENGINE_ID)
{
    return AssembledConfig(tables, MakeManualRecord(), engineId);
}

inline std::unique_ptr<CConfig> AutomaticConfig(const ConfigTables& tables, int engineId = RATED_ENGINE_ID)
{
    return AssembledConfig(tables, MakeAutomaticRecord(), engineId);
}

// The texts a recording sink received, in order.
inline std::vector<std::string> MessageTexts(const CScopedRecordingSink& sink)
{
    std::vector<std::string> texts;
    for (const auto& entry : sink.Messages())
        texts.push_back(entry.text);
    return texts;
}

inline std::string CodeMessage(unsigned long code)
{
    return CalculationErrorText(code);
}

// An advisory-notes window that records what the model asks of it.
class RecordingNotesWindow : public CAdvisoryNotesWindow {
public:
    struct Log {
        int created = 0;
        int refilled = 0;
        int destroyed = 0;
        std::vector<std::string> shown; // the notes of the last Create or SetWarnings
    };

    explicit RecordingNotesWindow(Log& log) : m_Log(log) {}
    ~RecordingNotesWindow() override { ++m_Log.destroyed; }

    void Create(const CConfigWarnings& notes) override
    {
        ++m_Log.created;
        m_Created = true;
        m_Log.shown = notes.m_Warnings;
    }
    bool IsCreated() const override { return m_Created; }
    void SetWarnings(const CConfigWarnings& notes) override
    {
        ++m_Log.refilled;
        m_Log.shown = notes.m_Warnings;
    }

private:
    Log& m_Log;
    bool m_Created = false;
};

// Installs itself as the window factory for the life of a test.
class RecordingNotesFactory : public CAdvisoryNotesWindowFactory {
public:
    RecordingNotesFactory() { SetAdvisoryNotesWindowFactory(this); }
    ~RecordingNotesFactory() override { SetAdvisoryNotesWindowFactory(nullptr); }

    std::unique_ptr<CAdvisoryNotesWindow> MakeAdvisoryNotesWindow() override
    {
        ++made;
        return std::make_unique<RecordingNotesWindow>(log);
    }

    int made = 0;
    RecordingNotesWindow::Log log;
};
