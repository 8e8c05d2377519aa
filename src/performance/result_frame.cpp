#include "performance/result_frame.h"

#include "foundation/format.h"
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

constexpr unsigned kTrans = 57615;
constexpr unsigned kRatio = 57595;
constexpr unsigned kAux = 2242;
constexpr unsigned kRear = 2254;
constexpr unsigned kAxle = 2255;
constexpr unsigned kTotal = 2063;
constexpr unsigned kReduction = 57596;
constexpr unsigned kStep = 2270;

constexpr unsigned kRpmLabel = 57498;
constexpr unsigned kLimitNotAttainable = 2036;
constexpr unsigned kCruiseNotAttainable = 2039;
constexpr unsigned kMaximumNotAttainable = 2043;

constexpr double kLowestRpm = 800.0;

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

void SetGearColumn(CDataTable& table, int column, const CConfig& config, int plainWidth, int lastLine,
                   int textAlign, TextLoader load)
{
    TABLE_COLUMN layout{{"", "", "", ""}, 4, plainWidth, 2, textAlign};
    switch (GetGearColumnKind(config)) {
    case GearColumnKind::Auxiliary:
        layout.nWidth = 10;
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, lastLine - 1, load(kGearHeading));
        table.SetColumnHeading(column, lastLine, load(kAuxGearHeading));
        return;
    case GearColumnKind::TwoSpeedAxle:
        layout.nWidth = 11;
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, lastLine - 1, load(kGearHeading));
        table.SetColumnHeading(column, lastLine, load(kDiffGearHeading));
        return;
    case GearColumnKind::Plain:
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, lastLine, load(kGearHeading));
        return;
    }
}

void SetGearHeadingColumn(CDataTable& table, const CConfig& config, int textAlign)
{
    SetGearColumn(table, table.m_nColumns, config, 4, 2, textAlign, TextOrEmpty);
}

void SetColumnLayouts(CDataTable& table, int firstColumn, std::span<const ColumnLayout> layouts)
{
    int column = firstColumn;
    for (const ColumnLayout& layout : layouts) {
        table.SetColumn(
            column,
            TABLE_COLUMN{{"", "", "", ""}, layout.format, layout.width, layout.spacing, layout.align});
        for (int line = 0; line < 3; ++line)
            table.SetColumnHeading(column, line, layout.lines[line]);
        ++column;
    }
}

double AuxRatio(const CTransmission& transmission, int direction, std::uint8_t step)
{
    const std::uint8_t aux = transmission.GetAuxIndex(direction, step);
    return aux < MAX_AUX_RATIOS ? transmission.m_AuxRatio[aux] : 1.0;
}

double SecondRatio(const CConfig& config, std::uint8_t step)
{
    const CTransmission& transmission = config.m_Transmission;
    if (transmission.GetAuxRatioCount() > 0)
        return AuxRatio(transmission, 1, step);
    const int speed = config.m_Axles.GetSpeedCount() > 1 ? transmission.GetAxleIndex(1, step) : 0;
    return config.m_Axles.GetRatio(speed);
}

void SetRatioCells(CDataTable& table, int row, const CConfig& config, std::uint8_t step)
{
    table.SetDouble(config.m_Transmission.GetTransRatio(1, step), row, RATIO_TRANS);
    table.SetDouble(SecondRatio(config, step), row, RATIO_SECOND);
    table.SetDouble(GetTotalReduction(config.m_Transmission, config.m_Axles, 1, step), row, RATIO_TOTAL);
}

void SetStepCells(CDataTable& table, int lastRow, const std::string& notApplicable)
{
    for (int row = 0; row < lastRow; ++row) {
        const double ratio = table.GetDouble(row, RATIO_TOTAL) / table.GetDouble(row + 1, RATIO_TOTAL);
        table.SetDouble((ratio - 1.0) * 100.0, row, RATIO_STEP);
    }
    if (lastRow >= 0)
        table.SetString(notApplicable, lastRow, RATIO_STEP);
}

void SetRatioColumns(CDataTable& table, const CConfig& config, TextLoader load)
{
    const bool automatic = config.m_Transmission.m_Automatic != 0;
    const std::string ratio = load(kRatio);
    const ColumnLayout hidden{{"", "", ""}, 13, 0, 0};
    ColumnLayout second = hidden;
    switch (GetGearColumnKind(config)) {
    case GearColumnKind::Auxiliary:
        second = {{load(kAux), ratio, ""}, 13, 5, 2};
        break;
    case GearColumnKind::TwoSpeedAxle:
        second = {{load(kRear), load(kAxle), ratio}, 13, 5, 2};
        break;
    case GearColumnKind::Plain:
        break;
    }
    const ColumnLayout layouts[] = {
        {{load(kTrans), ratio, ""}, 13, 5, 2},
        second,
        {{load(kTotal), load(kReduction), automatic ? "*" : ""}, 14, 9, 2},
        automatic ? hidden : ColumnLayout{{load(kStep), "", "%"}, 13, 5, 2},
    };
    SetColumnLayouts(table, RATIO_TRANS, layouts);
}

GearEnd GearUpperEnd(const CConfig& config, int step)
{
    const auto index = static_cast<std::uint8_t>(step);
    if (step == StepCount(config, 1) - 1) {
        const double speed = config.m_Engine.GetMaxRoadSpeed(1.0);
        return {config.GetEngineRpmAtSpeed(speed, 1, index), speed};
    }
    const double rpm = config.m_Transmission.GetUpshiftRpm(1, index);
    return {rpm, config.GetSpeedAtEngineRpm(rpm, 1, index)};
}

bool EngineRunsAt(const CEngine& engine, double rpm)
{
    return !(rpm < kLowestRpm || rpm > engine.GetGovernedRpm() + static_cast<double>(engine.m_Droop));
}

MaximumSpeed FindMaximumSpeed(const CConfig& config, int rating)
{
    MaximumSpeed maximum;
    for (int step = StepCount(config, 1) - 1; step >= 0 && maximum.rpm < 0.0; --step) {
        maximum.rpm = FindZeroGradeEngineSpeed(config, step, rating);
        maximum.step = step;
    }
    if (maximum.Found())
        maximum.speed = config.GetSpeedAtEngineRpm(maximum.rpm, 1, static_cast<std::uint8_t>(maximum.step));
    return maximum;
}

std::string UnattainableSpeedNote(UnattainableSpeed which, const CUnitSettings& units, double speed,
                                  double rpm)
{
    unsigned id = kLimitNotAttainable;
    if (which == UnattainableSpeed::Cruise)
        id = kCruiseNotAttainable;
    else if (which == UnattainableSpeed::Maximum)
        id = kMaximumNotAttainable;
    return FormatC(TextOrEmpty(id).c_str(), units.SpeedToDisplay(speed), units.GetSpeedLabel().c_str(), rpm,
                   TextOrEmpty(kRpmLabel).c_str());
}

void ConvertSpeedTwins(CDataTable& table, std::initializer_list<int> speedColumns, int width)
{
    const CUnitSettings units = DisplayUnitSettings();
    for (int column : speedColumns) {
        for (int row = 0; row < table.GetRowCount(); ++row)
            table.SetDouble(units.SpeedToDisplay(table.GetDouble(row, column)), row, column + 1);
        table.SetColumnHeading(column + 1, 2, units.GetSpeedLabel());
        table.m_Widths[static_cast<std::size_t>(column)] = 0;
        table.m_Widths[static_cast<std::size_t>(column + 1)] = static_cast<std::uint8_t>(width);
    }
}

std::string TextOrEmpty(unsigned id) { return LoadStringOrEmpty(id); }

std::string LimitNote(std::string note, std::size_t maxBytes)
{
    note.resize(Utf8PrefixLength(note, maxBytes));
    return note;
}
