/*
 * Tabulates fuel economy at steady speeds for the last two forward gears and writes notes on the
 * speed limit and the highest speed reached. The constructor sweeps each gear from its peak-torque
 * speed to its top speed and stores rows in internal units. PrepareForDisplay then renews the
 * notes and fills the shown columns from the internal ones, which are kept but hidden. An engine
 * with only a base map gets its rows too, with "***" for the economy.
 */
#include "performance/fuel_econ_table.h"

#include "foundation/format.h"
#include "foundation/format_conversion.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/physics.h"
#include "model/string_ids.h"
#include "model/vehicle_constants.h"
#include "performance/result_layout.h"
#include "performance/string_ids.h"
#include "performance/top_speed_search.h"

#include <cassert>
#include <cmath>
#include <string>

namespace {

enum Column : int {
    SPEED = 0,
    SPEED_SHOWN = 1,
    RPM = 2,
    ECONOMY = 3,
    ECONOMY_SHOWN = 4,
    COLUMN_COUNT = 11,
};

// Stands in when no maximum speed was found, so that the comparison with the speed limit in
// AddNotes does not withhold the economy there.
constexpr double kNoMaximumSpeed = 1000.0; // mile/h
constexpr std::size_t kNoteBytes = 119;
constexpr std::size_t kEconomyTextBytes = 9;
// A block holds one row per even mile/h below its top speed.
constexpr int kMaxRowsPerGear = 1000;
const char* const kNoFigure = "***";

// The economy at a steady speed; with cruise control on an engine without a
// cruise rating, at the cruise fuel-rate factor rather than the steady one.
double EconomyAt(const CConfig& config, double rpm, double speed, double density, int gear, bool cruise)
{
    double economy =
        CFuelEconomy(config.GetPhysics())
            .GetFuelEconomy(rpm, speed, density, Direction::Forward, static_cast<std::uint8_t>(gear), cruise);
    // Economy falls as the fuel rate rises, so the steady factor multiplies and the cruise factor
    // divides: with factors of 1.0 and 1.25, for example, 10 becomes 8. This depends on the engine
    // alone and applies whatever the cruise argument says.
    if (config.GetEngine().GetCruiseControl() != 0 && !HasCruiseRating(config.GetEngine())) {
        const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
        economy = economy * constants.m_SteadyFuelFactor / constants.m_CruiseFuelFactor;
    }
    return economy;
}

bool HasEconomy(const CConfig& config)
{
    return !config.GetEngine().IsBaseMapOnly();
}

// The top-gear economy at the highest speed, whose format takes a number: the
// "***" of an engine without an economy goes in as text in place of the
// number's own conversion, the fifth, wherever a translation puts it.
std::string FormatMaximumNote(double speed, const std::string& speedLabel, double rpm,
                              const std::string& rpmLabel, const std::string* economyText, double economy,
                              const std::string& economyLabel)
{
    // A null economyText means that there is a number, and the format is used as it stands.
    if (!economyText)
        return FormatText(IDS_ECONOMY_AT_MAXIMUM, speed, speedLabel.c_str(), rpm, rpmLabel.c_str(), economy,
                          economyLabel.c_str());
    using K = FormatArgument;
    std::string format = LoadFormatOrThrow(IDS_ECONOMY_AT_MAXIMUM,
                                           {K::Double, K::Text, K::Double, K::Text, K::Double, K::Text});
    const FORMAT_CONVERSION number = ReadFormatConversions(format)->at(4);
    // The whole conversion is replaced, its precision included: "%.2f" becomes "%s". The arguments
    // keep their order, only the fifth changes its kind.
    format.replace(number.begin, number.end - number.begin, "%s");
    assert(FormatTakes(format, {K::Double, K::Text, K::Double, K::Text, K::Text, K::Text}));
    // A format of the table, checked against its arguments above, whose number became a text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return FormatC(format.c_str(), speed, speedLabel.c_str(), rpm, rpmLabel.c_str(), economyText->c_str(),
                   economyLabel.c_str());
#pragma GCC diagnostic pop
}

} // namespace

CFuelEconTable::CFuelEconTable(const CConfig& config)
{
    SetSize(0, COLUMN_COUNT);
    const CEngine& engine = config.GetEngine();
    const CTransmission& transmission = config.GetTransmission();
    const int gears = StepCount(config, Direction::Forward);
    const double peakTorqueRpm = engine.GetRating().PeakTorqueRPM;
    // AddNotes asks for the density in the same way, so that rows and notes agree.
    const double density = engine.GetFuelDensity(true);
    const double revs = config.GetTires().GetRevsPerDistance(1.0);
    const double roadLimit = engine.GetMaxRoadSpeed(1.0);

    // Ten gears give steps 8 and 9. With a single gear the loop starts at -1, which is skipped,
    // and without gears no block is written.
    for (int gear = gears - 2; gear < gears; ++gear) {
        if (gear < 0)
            continue;
        const auto step = static_cast<std::uint8_t>(gear);
        const double ratio = GetTotalReduction(transmission, config.GetAxles(), Direction::Forward, step);
        const double upshiftSpeed =
            RpmToSpeed(transmission.GetUpshiftRpm(Direction::Forward, step), ratio, revs);
        // A block ends where the gear is shifted up or at the road speed limit, whichever is
        // lower.
        const double top = roadLimit > upshiftSpeed ? upshiftSpeed : roadLimit;
        double speed = RpmToSpeed(peakTorqueRpm, ratio, revs);
        // The margin of 0.1 avoids a row almost equal to the last one: with a top of 65.05, a
        // speed of 65 ends the loop and only the top row follows. The counter also counts speeds
        // that get no row, so it bounds the steps taken.
        for (int rows = 0; speed < top - 0.1 && rows < kMaxRowsPerGear; ++rows) {
            if (IsSweepRowSpeed(speed, engine))
                AddRow(config, gear, speed, density, ratio, revs);
            // The first step goes to the next whole mile/h, later ones add one: 43.27, 44, 45.
            // Without the small addition a whole speed would round to itself and the sweep would
            // stand still.
            speed = std::ceil(speed + 0.0001);
        }
        // The top speed gets its row without the IsSweepRowSpeed test. When the peak-torque speed
        // is already at or above it, this is the block's only row.
        AddRow(config, gear, top, density, ratio, revs);
        AddBreakRow(*this, {BREAK_MARKER, BREAK_BLANK});
    }

    const std::string speedHeading = LoadStringOrThrow(IDS_SPEED_HEADING);
    const std::string economyHeading = LoadStringOrThrow(IDS_ECONOMY_HEADING);
    const CUnitSettings english = EnglishUnitSettings();
    const CUnitSettings metric = MetricUnitSettings();
    const ColumnLayout columns[] = {
        {{speedHeading, "", english.GetSpeedLabel()}, 1, 6, 2},
        {{speedHeading, "", metric.GetSpeedLabel()}, 1, 6, 2},
        {{LoadStringOrThrow(IDS_ENGINE_RPM_HEADING), "", LoadStringOrThrow(IDS_RPM_LABEL)}, 3, 10, 2},
        {{economyHeading, "", english.GetEconomyLabel()}, 5, 12, 2},
        {{economyHeading, "", metric.GetEconomyLabel()}, 5, 12, 2},
    };
    // Covers columns 0 to 4; the loop below only aligns the rest. The metric labels set for the
    // shown columns hold until ConvertUnits replaces them with the display units.
    SetColumnLayouts(*this, SPEED, columns);
    for (int c = static_cast<int>(std::size(columns)); c < COLUMN_COUNT; ++c)
        SetColumnTextAlign(c, TA_RIGHT);
    SetGearHeadingColumn(*this, config, TA_RIGHT);
    m_nHeadingLines = 3;
    AddNotes(config);
}

void CFuelEconTable::AddRow(const CConfig& config, int gear, double speed, double density, double ratio,
                            double revs)
{
    // The overload without arguments appends the row; its result less one is the new row's index.
    const int row = AddRow() - 1;
    SetRowHeading(row, config.GetGearLabel(Direction::Forward, static_cast<std::uint8_t>(gear)));
    const double rpm = SpeedToRpm(speed, ratio, revs);
    // Only the internal columns are written here. The shown speed and economy are filled by
    // ConvertUnits.
    if (HasEconomy(config))
        SetDouble(EconomyAt(config, rpm, speed, density, gear, false), row, ECONOMY);
    else
        SetString(kNoFigure, row, ECONOMY);
    SetDouble(speed, row, SPEED);
    SetDouble(rpm, row, RPM);
}

void CFuelEconTable::AddNotes(const CConfig& config)
{
    const CUnitSettings units = DisplayUnitSettings();
    // The notes hold finished text in display units, so they are rebuilt as a whole; clearing them
    // first lets PrepareForDisplay repeat the constructor's call without doubling them.
    m_Notes.clear();
    const int gears = StepCount(config, Direction::Forward);
    // Without gears top would be -1, which is no step to ask for.
    if (gears == 0)
        return;
    const CEngine& engine = config.GetEngine();
    const int top = gears - 1;
    const double density = engine.GetFuelDensity(true);
    const double speedLimit = engine.GetSpeedLimit(1.0);
    const std::string rpmLabel = LoadStringOrThrow(IDS_RPM_LABEL);
    const std::string speedLabel = units.GetSpeedLabel();
    const std::string economyLabel = units.GetEconomyLabel();
    const bool hasEconomy = HasEconomy(config);
    auto addNote = [&](const std::string& note) { m_Notes.push_back(LimitNote(note, kNoteBytes)); };

    // The first pass writes the rated notes, the second, only with a cruise rating, those at
    // cruise power. The speed limit is dealt with in the first pass alone.
    const int ratings = HasCruiseRating(engine) ? 2 : 1;
    for (int rating = 0; rating < ratings; ++rating) {
        const bool cruise = rating == 1;
        const MaximumSpeed maximum = FindMaximumSpeed(config, cruise);
        const double maxSpeed = maximum.Found() ? maximum.speed : kNoMaximumSpeed;

        if (!cruise) {
            const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(speedLimit, Direction::Forward,
                                                                       static_cast<std::uint8_t>(top));
            if (!EngineRunsAt(engine, rpm)) {
                addNote(UnattainableSpeedNote(UnattainableSpeed::SpeedLimit, units, speedLimit, rpm));
            } else {
                std::string economy = kNoFigure;
                // An economy at the limit is given only if the vehicle gets that fast: with a
                // maximum of 62 and a limit of 65 the note shows "***".
                if (hasEconomy && maxSpeed >= speedLimit) {
                    economy = FormatC("%.2f", units.EconomyToDisplay(
                                                  EconomyAt(config, rpm, speedLimit, density, top, false)));
                    // "123456.78" has nine characters and stays; one more digit turns the figure
                    // into "***".
                    if (economy.size() > kEconomyTextBytes)
                        economy = kNoFigure;
                }
                addNote(FormatText(IDS_ECONOMY_AT_LIMIT, units.SpeedToDisplay(speedLimit), speedLabel.c_str(),
                                   rpm, rpmLabel.c_str(), economy.c_str(), economyLabel.c_str()));
            }
        } else {
            addNote(TextOrEmpty(IDS_CRUISE_POWER));
        }

        // No maximum means no note on it; the cruise pass then leaves just its heading line.
        if (!maximum.Found())
            continue;
        // The note with an economy is for a maximum reached in top gear. One reached in a lower
        // gear is reported as a speed that top gear does not attain.
        if (maximum.step == top) {
            const std::string noFigure = kNoFigure;
            const double economy =
                hasEconomy
                    ? units.EconomyToDisplay(EconomyAt(config, maximum.rpm, maxSpeed, density, top, cruise))
                    : 0.0;
            addNote(FormatMaximumNote(units.SpeedToDisplay(maxSpeed), speedLabel, maximum.rpm, rpmLabel,
                                      hasEconomy ? nullptr : &noFigure, economy, economyLabel));
        } else {
            // Worked out anew for top gear, since maximum.rpm belongs to the lower step in which
            // the maximum was found.
            const double rpm = config.GetPhysics().GetEngineRpmAtSpeed(maxSpeed, Direction::Forward,
                                                                       static_cast<std::uint8_t>(top));
            addNote(UnattainableSpeedNote(UnattainableSpeed::Maximum, units, maxSpeed, rpm));
        }
    }
    if (!hasEconomy)
        addNote(TextOrEmpty(IDS_NO_ADVANCED_MAP));
}

void CFuelEconTable::ConvertUnits()
{
    const CUnitSettings units = DisplayUnitSettings();
    for (int row = 0; row < GetRowCount(); ++row) {
        ConvertTwin(*this, row, ECONOMY, ECONOMY_SHOWN,
                    [&](double mpg) { return units.EconomyToDisplay(mpg); });
        // Reads the internal speed and writes beside it, so another call after a change of units
        // starts from the same value.
        SetDouble(units.SpeedToDisplay(GetDouble(row, SPEED)), row, SPEED_SHOWN);
    }
    SetColumnHeading(SPEED_SHOWN, 2, units.GetSpeedLabel());
    SetColumnHeading(ECONOMY_SHOWN, 2, units.GetEconomyLabel());
    // Hides the internal speed and economy and the columns from 5 on, which have no heading of
    // their own. Engine r/min, column 2, is the same in both unit systems and keeps its width.
    for (int column : {0, 3, 5, 6, 7, 8, 9, 10})
        m_Widths[static_cast<std::size_t>(column)] = 0;
    m_Widths[SPEED_SHOWN] = 6;
    m_Widths[ECONOMY_SHOWN] = 12;
}

// To be called again when the display units change: notes and shown columns each read the current
// settings, and renewing only one of them would leave two unit systems in the same table.
void CFuelEconTable::PrepareForDisplay(const CConfig& config)
{
    AddNotes(config);
    ConvertUnits();
}
