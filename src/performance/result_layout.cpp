/*
 * Builds the parts that result tables have in common: break rows, headings, ratio cells and
 * converted speed columns. A table sizes itself and fills its ratio rows first; the step
 * percentages follow, because they compare neighboring rows. GetGearColumnKind decides how the
 * gear and second ratio columns are headed, and SecondRatio picks its value by the same
 * precedence, so heading and number agree. Unit conversion writes beside the internal values and
 * leaves those as they are.
 */
#include "performance/result_layout.h"

#include "foundation/utf8.h"
#include "model/config.h"
#include "performance/string_ids.h"

void SetBreakRow(CDataTable& table, int row, std::initializer_list<std::uint8_t> kinds)
{
    table.SetRowHeading(row, "BREAK");
    // The kinds carry no row number; those of several calls simply lie in call order, so break
    // rows should be set in the order in which they appear.
    table.m_BreakKinds.insert(table.m_BreakKinds.end(), kinds);
}

int AddBreakRow(CDataTable& table, std::initializer_list<std::uint8_t> kinds)
{
    // AddRow gives one more than the new row's index, hence the subtraction.
    const int row = table.AddRow() - 1;
    SetBreakRow(table, row, kinds);
    return row;
}

void AddBlockLines(CDataTable& table, std::initializer_list<std::string> lines)
{
    // The count tells which stretch of m_BlockLines belongs to this block, so both lists must grow
    // together. It is held in one byte, which limits a block to 255 lines.
    table.m_BlockLineCounts.push_back(static_cast<std::uint8_t>(lines.size()));
    table.m_BlockLines.insert(table.m_BlockLines.end(), lines);
}

GearColumnKind GetGearColumnKind(const CConfig& config)
{
    // The auxiliary box is asked first, so a configuration that has both a box and a two-speed
    // axle counts as Auxiliary.
    if (config.GetTransmission().GetAuxRatioCount() > 0)
        return GearColumnKind::Auxiliary;
    if (config.GetAxles().GetSpeedCount() > 1)
        return GearColumnKind::TwoSpeedAxle;
    return GearColumnKind::Plain;
}

void SetGearColumn(CDataTable& table, int column, const CConfig& config, int plainWidth, int lastLine,
                   int textAlign, TextLoader load)
{
    TABLE_COLUMN layout{{"", "", "", ""}, 4, plainWidth, 2, textAlign};
    // The two kinds with a second part use lastLine - 1 as well, so lastLine must be at least 1
    // for them.
    switch (GetGearColumnKind(config)) {
    case GearColumnKind::Auxiliary:
        layout.nWidth = 10;
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, lastLine - 1, load(IDS_GEAR_HEADING));
        table.SetColumnHeading(column, lastLine, load(IDS_TRANS_AUX));
        return;
    case GearColumnKind::TwoSpeedAxle:
        layout.nWidth = 11;
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, lastLine - 1, load(IDS_GEAR_HEADING));
        table.SetColumnHeading(column, lastLine, load(IDS_TRANS_DIFF));
        return;
    case GearColumnKind::Plain:
        table.SetColumn(column, layout);
        table.SetColumnHeading(column, lastLine, load(IDS_GEAR_HEADING));
        return;
    }
}

void SetGearHeadingColumn(CDataTable& table, const CConfig& config, int textAlign)
{
    // The row headings are addressed as the column just past the data columns, so the table needs
    // its final column count before this call.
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

double AuxRatio(const CTransmission& transmission, Direction direction, std::uint8_t step)
{
    const std::uint8_t aux = transmission.GetAuxIndex(direction, step);
    return aux < MAX_AUX_RATIOS ? transmission.GetAuxRatios()[aux] : 1.0;
}

double SecondRatio(const CConfig& config, std::uint8_t step)
{
    const CTransmission& transmission = config.GetTransmission();
    if (transmission.GetAuxRatioCount() > 0)
        return AuxRatio(transmission, Direction::Forward, step);
    // A single-speed axle has just ratio 0, so the step's axle index is not consulted for it.
    const int speed =
        config.GetAxles().GetSpeedCount() > 1 ? transmission.GetAxleIndex(Direction::Forward, step) : 0;
    return config.GetAxles().GetRatio(speed);
}

void SetRatioCells(CDataTable& table, int row, const CConfig& config, std::uint8_t step)
{
    table.SetDouble(config.GetTransmission().GetTransRatio(Direction::Forward, step), row, RATIO_TRANS);
    table.SetDouble(SecondRatio(config, step), row, RATIO_SECOND);
    table.SetDouble(GetTotalReduction(config.GetTransmission(), config.GetAxles(), Direction::Forward, step),
                    row, RATIO_TOTAL);
}

void SetStepCells(CDataTable& table, int lastRow, const std::string& notApplicable)
{
    for (int row = 0; row < lastRow; ++row) {
        // A total reduction of 10.0 followed by 8.0 gives 1.25, a step of 25 %.
        const double ratio = table.GetDouble(row, RATIO_TOTAL) / table.GetDouble(row + 1, RATIO_TOTAL);
        table.SetDouble((ratio - 1.0) * 100.0, row, RATIO_STEP);
    }
    // A negative lastRow means there is no gear row, and nothing is written.
    if (lastRow >= 0)
        table.SetString(notApplicable, lastRow, RATIO_STEP);
}

void SetRatioColumns(CDataTable& table, const CConfig& config, TextLoader load)
{
    const bool automatic = config.IsAutomatic();
    const std::string ratio = load(IDS_RATIO);
    // Width 0 hides a column but keeps its place, so the RatioColumn indices hold for each kind of
    // gearing.
    const ColumnLayout hidden{{"", "", ""}, 13, 0, 0};
    ColumnLayout second = hidden;
    switch (GetGearColumnKind(config)) {
    case GearColumnKind::Auxiliary:
        second = {{load(IDS_AUX), ratio, ""}, 13, 5, 2};
        break;
    case GearColumnKind::TwoSpeedAxle:
        second = {{load(IDS_REAR), load(IDS_AXLE), ratio}, 13, 5, 2};
        break;
    case GearColumnKind::Plain:
        break;
    }
    const ColumnLayout layouts[] = {
        {{load(IDS_TRANS), ratio, ""}, 13, 5, 2},
        second,
        {{load(IDS_TOTAL), load(IDS_REDUCTION), automatic ? "*" : ""}, 14, 9, 2},
        automatic ? hidden : ColumnLayout{{load(IDS_STEP), "", "%"}, 13, 5, 2},
    };
    SetColumnLayouts(table, RATIO_TRANS, layouts);
}

GearEnd GearUpperEnd(const CConfig& config, int step)
{
    const auto index = static_cast<std::uint8_t>(step);
    // The top step has no upshift, so speed is given and r/min derived from it; in the lower steps
    // r/min is given and speed derived.
    if (step == StepCount(config, Direction::Forward) - 1) {
        const double speed = config.GetEngine().GetMaxRoadSpeed(1.0);
        return {config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, index), speed};
    }
    const double rpm = config.GetTransmission().GetUpshiftRpm(Direction::Forward, index);
    return {rpm, config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, index)};
}

std::string LimitNote(std::string note, std::size_t maxBytes)
{
    note.resize(Utf8PrefixLength(note, maxBytes));
    return note;
}

// Each internal column must have its twin at column + 1 and hold numbers in its rows; a column
// that mixes in text cells needs ConvertTwin instead. Since the source stays in mile/h, repeated
// calls do not convert a value twice.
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
