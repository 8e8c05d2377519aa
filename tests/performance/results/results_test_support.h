#pragma once
// Configurations of the model's fixtures for the result-table tests: the
// fixture engine (450 hp, governed 1900 r/min, peak torque at 1200 r/min,
// and its pairing with a 480 hp cruise rating) with the 10-speed manual or
// the six-speed automatic, and the variants the results lay out differently.
//
// Working by hand: axles of 3.42 on tires of 500 revolutions per mile turn
// the engine 3.42 x 500 / 60 = 28.5 r/min per mile/h and unit of gear ratio,
// so a step of ratio g runs at rpm / (28.5 g) mile/h.
#include "model/config/config_test_support.h"
#include "performance/result_test_support.h"

#include "performance/result_frame.h"

#include <memory>
#include <string>
#include <vector>

// Rebuilds the steps after a change of gearing.
inline void Rebuild(CConfig& config)
{
    config.CheckEngineTransmission(true);
}

// An auxiliary box of two ratios that splits every gear into two steps.
inline void AddAuxiliaryBox(CConfig& config, double lowRatio = 1.0, double highRatio = 0.85)
{
    config.GetTransmission().SetAuxRatioCount(2);
    config.GetTransmission().SetAuxRatios({lowRatio, highRatio, 1.0, 1.0});
    Rebuild(config);
}

inline void AddTwoSpeedAxle(CConfig& config)
{
    config.GetAxles().SetRatio(0, 4.11);
    config.GetAxles().SetRatio(1, 2.64);
    config.GetAxles().SetSpeedCount(2);
    Rebuild(config);
}

// The texts of one column of a table: the cells of its rows, formatted at width 0.
inline std::vector<std::string> ColumnTexts(const CDataTable& table, int column, int precision = 1)
{
    std::vector<std::string> texts;
    for (int row = 0; row < table.GetRowCount(); ++row)
        texts.push_back(CDataTable::FormatCell(0, precision, table.GetCell(row, column)));
    return texts;
}

inline std::vector<std::string> Headings(const CDataTable& table, int column)
{
    std::vector<std::string> lines;
    for (int line = 0; line < 4; ++line)
        lines.push_back(table.GetHeadingText(column, line));
    return lines;
}

// The rows of a table that are not break rows.
inline std::vector<int> DataRows(const CDataTable& table)
{
    std::vector<int> rows;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetRowHeading(row) != "BREAK")
            rows.push_back(row);
    }
    return rows;
}

// A fixture of the model's tables, a recording sink and English units; the
// configurations are made on demand.
class ResultTest : public ::testing::Test {
protected:
    // On the standard schedule: every upshift at the governed r/min.
    std::unique_ptr<CConfig> Manual(int engineId = RATED_ENGINE_ID, bool cruise = false)
    {
        auto config = AssembledConfig(tables, MakeManualRecord(), engineId, cruise);
        config->GetTransmission().SetShiftSchedule(SHIFT_STANDARD);
        Rebuild(*config);
        return config;
    }
    std::unique_ptr<CConfig> ManualWithCruise() { return Manual(PAIRING_ID, true); }
    std::unique_ptr<CConfig> Automatic()
    {
        auto config = AutomaticConfig(tables);
        config->GetTransmission().SetShiftSchedule(SHIFT_STANDARD);
        Rebuild(*config);
        return config;
    }

    ConfigTables tables;
    CScopedRecordingSink sink;
    ScopedUnits units{0};
};
