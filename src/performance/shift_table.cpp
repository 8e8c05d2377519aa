#include "performance/shift_table.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_frame.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

enum Column : int {
    TRANS_RATIO = 0,
    SECOND_RATIO = 1,
    TOTAL_REDUCTION = 2,
    STEP = 3,
    DOWN_RPM = 4,
    DOWN_SPEED = 5,
    DOWN_SPEED_SHOWN = 6,
    UP_RPM = 7,
    UP_SPEED = 8,
    UP_SPEED_SHOWN = 9,
    COLUMN_COUNT = 10,
};

constexpr unsigned kNotApplicable = 57478;
constexpr unsigned kTrans = 57615;
constexpr unsigned kRatio = 57595;
constexpr unsigned kAux = 2242;
constexpr unsigned kRear = 2254;
constexpr unsigned kAxle = 2255;
constexpr unsigned kTotal = 2063;
constexpr unsigned kReduction = 57596;
constexpr unsigned kStep = 2270;
constexpr unsigned kRpm = 1702;
constexpr unsigned kRpmLabel = 57498;
constexpr unsigned kSpeed = 57457;
constexpr unsigned kDownShift = 3059;
constexpr unsigned kUpShift = 3060;
constexpr unsigned kConverterFootnote = 57575;
constexpr unsigned kSpeedLimitNote = 2529;
constexpr unsigned kReverseEngagement = 2531;
constexpr unsigned kForwardEngagement = 2532;
constexpr unsigned kProgressive = 2525;
constexpr unsigned kLowGears = 57579;
constexpr unsigned kMidGears = 57580;
constexpr unsigned kHighGears = 57581;

constexpr int kClutchEngageRpm = 800;
constexpr std::size_t kNoteBytes = 79;

double SecondRatio(const CConfig& config, std::uint8_t step)
{
    const CTransmission& transmission = config.m_Transmission;
    if (transmission.GetAuxRatioCount() > 0) {
        const std::uint8_t aux = transmission.GetAuxIndex(1, step);
        return aux < MAX_AUX_RATIOS ? transmission.m_AuxRatio[aux] : 1.0;
    }
    const int speed = config.m_Axles.GetSpeedCount() > 1 ? transmission.GetAxleIndex(1, step) : 0;
    return config.m_Axles.GetRatio(speed);
}

} // namespace

CShiftTable::CShiftTable(const CConfig& config) : CDataTable(0, 0)
{
    if (config.GetStatus(COMPONENT_TRANSMISSION) == STATUS_NOT_SET || StepCount(config, 1) == 0)
        throw std::runtime_error("No transmission data");
    if (config.GetStatus(COMPONENT_ENGINE) == STATUS_NOT_SET)
        throw std::runtime_error("No engin data");
    if (config.GetStatus(COMPONENT_AXLES) == STATUS_NOT_SET)
        throw std::runtime_error("No axle data");

    const CTransmission& transmission = config.m_Transmission;
    const CEngine& engine = config.m_Engine;
    const int forward = StepCount(config, 1);
    const bool automatic = transmission.m_Automatic != 0;
    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings metric = MetricUnitSettings();
    const std::string notApplicable = LoadStringOrThrow(kNotApplicable);

    SetSize(forward + 1, COLUMN_COUNT);
    SetBreakRow(*this, 0, {BREAK_MARKER, BREAK_BLANK});
    for (int g = 0; g < forward; ++g) {
        const auto step = static_cast<std::uint8_t>(g);
        const int row = g + 1;
        SetRowHeading(row, config.GetGearLabel(1, step));
        SetDouble(transmission.GetTransRatio(1, step), row, TRANS_RATIO);
        SetDouble(SecondRatio(config, step), row, SECOND_RATIO);
        SetDouble(GetTotalReduction(transmission, config.m_Axles, 1, step), row, TOTAL_REDUCTION);
        if (g == 0) {
            SetString(notApplicable, row, DOWN_RPM);
            SetString(notApplicable, row, DOWN_SPEED);
        } else {
            const double down = transmission.GetDownshiftRpm(1, step);
            SetDouble(down, row, DOWN_RPM);
            SetDouble(config.GetSpeedAtEngineRpm(down, 1, step), row, DOWN_SPEED);
        }
        if (g < forward - 1) {
            const double up = transmission.GetUpshiftRpm(1, step);
            SetDouble(up, row, UP_RPM);
            SetDouble(config.GetSpeedAtEngineRpm(up, 1, step), row, UP_SPEED);
        } else {
            const double speed = engine.GetMaxRoadSpeed(1.0);
            SetDouble(speed, row, UP_SPEED);
            SetDouble(config.GetEngineRpmAtSpeed(speed, 1, step), row, UP_RPM);
        }
    }
    BuildShiftLines(config, engine, transmission);
    for (int row = 0; row < forward; ++row)
        SetDouble((GetDouble(row, TOTAL_REDUCTION) / GetDouble(row + 1, TOTAL_REDUCTION) - 1.0) * 100.0, row, STEP);
    SetString(notApplicable, forward, STEP);
    m_PeakTorqueSpeed =
        config.GetSpeedAtEngineRpm(engine.m_Rated.PeakTorqueRPM, 1, static_cast<std::uint8_t>(forward - 1));

    m_nHeadingLines = 3;
    const std::string ratio = LoadStringOrThrow(kRatio);
    const std::string speed = LoadStringOrThrow(kSpeed);
    const std::string rpm = LoadStringOrThrow(kRpm);
    const std::string rpmLabel = LoadStringOrThrow(kRpmLabel);
    const std::string downShift = LoadStringOrThrow(kDownShift);
    const std::string upShift = LoadStringOrThrow(kUpShift);
    const GearColumnKind kind = GetGearColumnKind(config);
    struct Layout {
        std::string lines[3];
        int format;
        int width;
        int spacing;
    };
    Layout second{{"", "", ""}, 13, 0, 0};
    if (kind == GearColumnKind::Auxiliary)
        second = {{LoadStringOrThrow(kAux), ratio, ""}, 13, 5, 2};
    else if (kind == GearColumnKind::TwoSpeedAxle)
        second = {{LoadStringOrThrow(kRear), LoadStringOrThrow(kAxle), ratio}, 13, 5, 2};
    const Layout layout[COLUMN_COUNT] = {
        {{LoadStringOrThrow(kTrans), ratio, ""}, 13, 5, 2},
        second,
        {{LoadStringOrThrow(kTotal), LoadStringOrThrow(kReduction), automatic ? "*" : ""}, 14, 9, 2},
        automatic ? Layout{{"", "", ""}, 13, 0, 0} : Layout{{LoadStringOrThrow(kStep), "", "%"}, 13, 5, 2},
        {{"???", rpm, rpmLabel}, 3, 9, 2},
        {{downShift, automatic ? "???" : speed, english.GetSpeedLabel()}, 1, 9, 0},
        {{downShift, speed, metric.GetSpeedLabel()}, 1, 9, 0},
        {{"???", rpm, rpmLabel}, 3, 9, 2},
        {{upShift, automatic ? "???" : speed, english.GetSpeedLabel()}, 1, 9, 0},
        {{upShift, speed, metric.GetSpeedLabel()}, 1, 9, 0},
    };
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        SetColumn(c, TABLE_COLUMN{{"", "", "", ""}, layout[c].format, layout[c].width, layout[c].spacing, TA_RIGHT});
        for (int line = 0; line < 3; ++line)
            SetColumnHeading(c, line, layout[c].lines[line]);
    }
    SetGearHeadingColumn(*this, config, TA_CENTER);

    m_TrailingLines.push_back("BREAK");
    m_BreakKinds.insert(m_BreakKinds.end(), {BREAK_MARKER, BREAK_BLANK});
    if (automatic) {
        m_TrailingLines.push_back(LoadStringOrThrow(kConverterFootnote));
        m_TrailingLines.push_back(" ");
    }
    AddSpeedNotes(config);
}

void CShiftTable::BuildShiftLines(const CConfig& config, const CEngine& engine, const CTransmission& transmission)
{
    m_UpshiftLineRpm.clear();
    m_UpshiftLineSpeed.clear();
    m_DownshiftLineRpm.clear();
    m_DownshiftLineSpeed.clear();
    const int forward = transmission.GetStepCount(1);
    double left = 0.0; // mile/h at which the step below was left
    for (int g = 0; g < forward; ++g) {
        const auto step = static_cast<std::uint8_t>(g);
        const bool top = g == forward - 1;
        m_UpshiftLineRpm.push_back(config.GetEngineRpmAtSpeed(left, 1, step));
        m_UpshiftLineSpeed.push_back(left);
        double endSpeed = 0.0;
        double endRpm = 0.0;
        if (top) {
            endSpeed = engine.GetMaxRoadSpeed(1.0);
            endRpm = config.GetEngineRpmAtSpeed(endSpeed, 1, step);
        } else {
            endRpm = transmission.GetUpshiftRpm(1, step);
            endSpeed = config.GetSpeedAtEngineRpm(endRpm, 1, step);
        }
        m_UpshiftLineRpm.push_back(endRpm);
        m_UpshiftLineSpeed.push_back(endSpeed);
        left = endSpeed;

        const double downRpm = g > 0 ? transmission.GetDownshiftRpm(1, step) : 0.0;
        double nextDown = endSpeed;
        if (!top) {
            const auto next = static_cast<std::uint8_t>(g + 1);
            nextDown = config.GetSpeedAtEngineRpm(transmission.GetDownshiftRpm(1, next), 1, next);
        }
        m_DownshiftLineRpm.push_back(downRpm);
        m_DownshiftLineRpm.push_back(config.GetEngineRpmAtSpeed(nextDown, 1, step));
        m_DownshiftLineSpeed.push_back(config.GetSpeedAtEngineRpm(downRpm, 1, step));
        m_DownshiftLineSpeed.push_back(nextDown);
    }
}

void CShiftTable::AddSpeedNotes(const CConfig& config)
{
    const CUnitSettings units = DisplayUnitSettings();
    const CTransmission& transmission = config.m_Transmission;
    if (transmission.m_ShiftSchedule == SHIFT_PROGRESSIVE)
        AddProgressiveNotes(config);
    const std::string rpmLabel = LoadStringOrThrow(kRpmLabel);
    const std::string speedLabel = units.GetSpeedLabel();
    const double factor = units.GetDistanceFactor();
    const double limit = config.m_Engine.GetSpeedLimit(1.0);
    const int forward = StepCount(config, 1);
    m_Notes.clear();
    if (forward == 0)
        return;
    const double rpm = config.GetEngineRpmAtSpeed(limit, 1, static_cast<std::uint8_t>(forward - 1));
    auto addNote = [&](const std::string& note) { m_Notes.push_back(LimitNote(note, kNoteBytes)); };
    addNote(FormatC(LoadStringOrThrow(kSpeedLimitNote).c_str(), limit * factor, speedLabel.c_str(), rpm,
                    rpmLabel.c_str()));
    if (transmission.m_Automatic != 0)
        return;
    auto engagement = [&](unsigned id, int direction) {
        addNote(FormatC(LoadStringOrThrow(id).c_str(), transmission.GetTransRatio(direction, 0), kClutchEngageRpm,
                        rpmLabel.c_str(), config.GetSpeedAtEngineRpm(kClutchEngageRpm, direction, 0) * factor,
                        speedLabel.c_str()));
    };
    // A transmission without reverse gears has no first reverse ratio to name.
    if (StepCount(config, 0) > 0)
        engagement(kReverseEngagement, 0);
    engagement(kForwardEngagement, 1);
}

void CShiftTable::AddProgressiveNotes(const CConfig& config)
{
    const CTransmission& transmission = config.m_Transmission;
    if (m_TrailingLines.size() > 1)
        m_TrailingLines.resize(1);
    m_TrailingLines.push_back(LoadStringOrThrow(kProgressive));
    m_TrailingLines.push_back(LoadStringOrThrow(kLowGears) + " " + transmission.FormatProgressiveLowRpm());
    m_TrailingLines.push_back(LoadStringOrThrow(kMidGears) + " " + transmission.FormatProgressiveMidRpm());
    m_TrailingLines.push_back(LoadStringOrThrow(kHighGears) + " " + transmission.FormatProgressiveHighRpm());
    m_TrailingLines.push_back(" ");
}

void CShiftTable::ConvertUnits()
{
    const CUnitSettings units = DisplayUnitSettings();
    auto toDisplay = [&](double mph) { return units.SpeedToDisplay(mph); };
    for (int row = 0; row < GetRowCount(); ++row) {
        ConvertTwin(*this, row, DOWN_SPEED, DOWN_SPEED_SHOWN, toDisplay);
        ConvertTwin(*this, row, UP_SPEED, UP_SPEED_SHOWN, toDisplay);
    }
    SetColumnHeading(DOWN_SPEED_SHOWN, 2, units.GetSpeedLabel());
    SetColumnHeading(UP_SPEED_SHOWN, 2, units.GetSpeedLabel());
    m_Widths[DOWN_SPEED] = 0;
    m_Widths[UP_SPEED] = 0;
    m_Widths[DOWN_SPEED_SHOWN] = 9;
    m_Widths[UP_SPEED_SHOWN] = 9;
}
