#include "performance/result_frame.h"

#include "foundation/string_table.h"
#include "foundation/utf8.h"
#include "model/config.h"
#include "model/display_units.h"

#include <cmath>

namespace {

constexpr int kZeroGradeBisections = 10;

constexpr unsigned kGearHeading = 57482;
constexpr unsigned kAuxGearHeading = 2010;
constexpr unsigned kDiffGearHeading = 2014;

} // namespace

double FindZeroGradeEngineSpeed(const CConfig& config, int gear, int rating)
{
    if (gear < 0 || gear >= StepCount(config, 1))
        return -1.0;
    const auto step = static_cast<std::uint8_t>(gear);
    const CEngine& engine = config.m_Engine;
    double low = engine.m_Rated.PeakTorqueRPM;
    double high = engine.GetGovernedRpm() + static_cast<double>(engine.m_Droop);
    if (config.GetGradeability(config.GetSpeedAtEngineRpm(low, 1, step), low, 1, step, rating) < 0.0)
        return -1.0;
    for (int i = 0; i < kZeroGradeBisections; ++i) {
        const double mid = (low + high) / 2.0;
        if (config.GetGradeability(config.GetSpeedAtEngineRpm(mid, 1, step), mid, 1, step, rating) > 0.0)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2.0;
}

CUnitSettings DisplayUnitSettings() { return CurrentUnitSettings(); }

CUnitSettings EnglishUnitSettings() { return CUnitSettings().SetPreset(0); }

CUnitSettings MetricUnitSettings() { return CUnitSettings().SetPreset(1); }

void SetBreakRow(CDataTable& table, int row, std::initializer_list<std::uint8_t> kinds)
{
    table.SetRowHeading(row, "BREAK");
    table.m_BreakKinds.insert(table.m_BreakKinds.end(), kinds);
}

int AddBreakRow(CDataTable& table, std::initializer_list<std::uint8_t> kinds)
{
    const int row = table.AddRow() - 1;
    SetBreakRow(table, row, kinds);
    return row;
}

void AddBlockLines(CDataTable& table, std::initializer_list<std::string> lines)
{
    table.m_BlockLineCounts.push_back(static_cast<std::uint8_t>(lines.size()));
    table.m_BlockLines.insert(table.m_BlockLines.end(), lines);
}

bool IsSweepRowSpeed(double speed, const CEngine& engine)
{
    const double whole = std::trunc(speed);
    return std::fmod(whole, 2.0) == 0.0 || speed == engine.GetSpeedLimit(1.0) || speed == engine.GetCruiseSpeed(1.0);
}

bool HasCruiseRating(const CEngine& engine) { return engine.m_Cruise.InUse != 0; }

int StepCount(const CConfig& config, int direction) { return config.m_Transmission.GetStepCount(direction); }

GearColumnKind GetGearColumnKind(const CConfig& config)
{
    if (config.m_Transmission.GetAuxRatioCount() > 0)
        return GearColumnKind::Auxiliary;
    if (config.m_Axles.GetSpeedCount() > 1)
        return GearColumnKind::TwoSpeedAxle;
    return GearColumnKind::Plain;
}

void SetGearHeadingColumn(CDataTable& table, const CConfig& config, int textAlign)
{
    const int column = table.m_nColumns;
    TABLE_COLUMN layout{{"", "", "", ""}, 4, 4, 2, textAlign};
    switch (GetGearColumnKind(config)) {
    case GearColumnKind::Auxiliary:
        layout.nWidth = 10;
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, 1, TextOrEmpty(kGearHeading));
        table.SetColumnHeading(column, 2, TextOrEmpty(kAuxGearHeading));
        return;
    case GearColumnKind::TwoSpeedAxle:
        layout.nWidth = 11;
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, 1, TextOrEmpty(kGearHeading));
        table.SetColumnHeading(column, 2, TextOrEmpty(kDiffGearHeading));
        return;
    case GearColumnKind::Plain:
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, 2, TextOrEmpty(kGearHeading));
        return;
    }
}

std::string TextOrEmpty(unsigned id) { return LoadStringOrEmpty(id); }

std::string LimitNote(std::string note, std::size_t maxBytes)
{
    note.resize(Utf8PrefixLength(note, maxBytes));
    return note;
}
