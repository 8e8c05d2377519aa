/*
 * Judges a configuration against rules of thumb and collects a text and a hint id for each rule
 * broken. Update clears the lists, turns away configurations that cannot be judged and then runs
 * the rule groups, which append through add; the order of the calls is the order of the notes.
 * Quantities gathers the shared figures once per group. Rules calculate in internal units (lb,
 * mph, r/min), and only the numbers put into texts are converted to the user's units. The groups
 * can be called singly, but they neither clear old notes nor repeat Update's checks.
 */
#include "model/config_warnings.h"

#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"

#include <algorithm>
#include <cmath>

namespace {

// Notes and their hints.

// Texts that fill a %s.

constexpr double kSustainedRpmMargin = 150.0; // over the rated r/min
// Used as an engine speed with cruise control, and turned into a road speed without it.
constexpr double kPeakTorqueMargin = 100.0;   // over the peak-torque r/min
constexpr double kDownshiftSpreadMph = 5.0;
constexpr double kBelowPeakTorqueMph = 20.0;
constexpr double kGearSplitRatio = 0.5;
constexpr const char* kGearSplitEngine = "KELMAR 50";
constexpr const char* kNoLowRpmMaker = "Allison";
constexpr int kLastApplicationCode = 29;

// What every rule reads of a configuration, in internal units, and the
// user's units for the texts.
struct Quantities {
    // The top gear is the last zero-based step: ten forward steps give 9. With no steps the cast
    // would wrap -1 to 255, so a caller must make sure that there is at least one.
    explicit Quantities(const CConfig& c)
        : config(c), engine(c.GetEngine()), transmission(c.GetTransmission()), units(CurrentUnitSettings()),
          topGear(static_cast<std::uint8_t>(c.GetTransmission().GetStepCount(Direction::Forward) - 1)),
          gcw(c.GetApplication().GetGrossWeight(1.0)), vsl(c.GetEngine().GetSpeedLimit(1.0)),
          cruise(c.GetEngine().GetCruiseSpeed(1.0)), cruiseControl(c.GetEngine().GetCruiseControl() != 0),
          peakTorqueRpm(c.GetEngine().GetRating().PeakTorqueRPM),
          ratedRpm(c.GetEngine().GetRating().RatedRPM),
          maxRpm(static_cast<double>(c.GetEngine().GetGovernedRpm()) + c.GetEngine().GetDroop())
    {
    }

    // Engine speed in top gear, not capped at maxRpm; rules that need the governed limit apply
    // std::min themselves.
    double rpmAt(double speed) const
    {
        return config.GetPhysics().GetEngineRpmAtSpeed(speed, Direction::Forward, topGear);
    }
    double speedAt(double rpm) const
    {
        return config.GetPhysics().GetSpeedAtEngineRpm(rpm, Direction::Forward, topGear);
    }
    double speedShown(double mph) const { return mph * units.GetDistanceFactor(); }
    double weightShown(double lb) const { return lb * units.GetWeightFactor(); }

    // References into the configuration, so a Quantities must not outlive it. The units are held
    // by value.
    const CConfig& config;
    const CEngine& engine;
    const CTransmission& transmission;
    const CUnitSettings units;
    const std::uint8_t topGear;
    const double gcw;
    const double vsl;
    const double cruise;
    const bool cruiseControl;
    const double peakTorqueRpm;
    const double ratedRpm;
    const double maxRpm; // governed + droop
};

// The suggested minimum startability of an application at a GCW; -1 for a
// code without one.
int suggestedStartability(int appCode, double gcw)
{
    // The upper bounds are exclusive, and heavier vehicles get a lower minimum: code 1 asks for 16
    // at 150000 lb, 15 at 160000 lb and 13 from 240000 lb on.
    switch (appCode) {
    case 1:
    case 6:
    case 9:
    case 11:
    case 16:
    case 19:
    case 20:
        return gcw < 160000.0 ? 16 : gcw < 240000.0 ? 15 : 13;
    case 3:
    case 12:
        return gcw < 140000.0 ? 25 : gcw < 175000.0 ? 23 : 18;
    case 10:
        return gcw < 175000.0 ? 18 : 16;
    case 8:
        return 20;
    case 14:
    case 15:
    case 21:
        return 22;
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        return 16;
    default:
        // Codes up to 29 without a case of their own get 18; code 30 and above give -1.
        return appCode <= kLastApplicationCode ? 18 : -1;
    }
}

} // namespace

// The only place here that appends, so that text and hint keep the same index.
void CConfigWarnings::add(std::string text, std::uint16_t hintId)
{
    m_Warnings.push_back(std::move(text));
    m_HintIds.push_back(hintId);
}

std::string CConfigWarnings::GetWarning(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return m_Warnings[static_cast<std::size_t>(index)];
}

std::string CConfigWarnings::GetHint(int index) const
{
    // The second size check matters because both lists are public and could be changed separately.
    if (index < 0 || index >= GetCount() || static_cast<std::size_t>(index) >= m_HintIds.size())
        return {};
    return LoadStringOrThrow(m_HintIds[static_cast<std::size_t>(index)]);
}

void CConfigWarnings::Update(const CConfig* config)
{
    // Cleared before the checks, so that a missing or incomplete configuration does not keep the
    // notes of the one before.
    m_Warnings.clear();
    m_HintIds.clear();
    // Every rule judges the top gear: without forward steps there is none.
    if (!config || !config->IsComplete() || config->GetTransmission().GetStepCount(Direction::Forward) == 0)
        return;
    const Quantities q(*config);

    CheckEngineSpeed(*config);
    CheckTransmission(*config);

    // The governor holds the engine below what the gearing would ask for: 2100 r/min at the speed
    // limit with a maxRpm of 1950 is judged at 1950.
    const double rpmVsl = std::min(q.rpmAt(q.vsl), q.maxRpm);
    // Zero is a breach too: a vehicle that can just hold the speed on level road has nothing in
    // reserve.
    if (CGradeability(config->GetPhysics())
            .GetGradeability(q.vsl, rpmVsl, Direction::Forward, q.topGear, true) <= 0.0)
        add(LoadStringOrThrow(IDS_NO_POWER_AT_SPEED_LIMIT), IDS_MORE_POWER_HINT);

    CheckStartability(*config);
    CheckGradeability(*config);

    if (q.cruiseControl) {
        // Cruising at 65 mph with a downshift at 61 leaves 4 mph and gives a note; a spread of
        // exactly 5 does not.
        if (q.cruise - q.transmission.GetDownshiftSpeed(Direction::Forward, q.topGear) < kDownshiftSpreadMph)
            add(FormatText(IDS_CRUISE_DOWNSHIFT_SPREAD, q.speedShown(kDownshiftSpreadMph),
                           q.units.GetSpeedLabel().c_str()),
                IDS_DOWNSHIFT_SPREAD_HINT);
    } else if (q.vsl - q.speedAt(q.peakTorqueRpm + kPeakTorqueMargin) < kDownshiftSpreadMph) {
        // Without cruise control the lower end of the spread is the top-gear speed at 100 r/min
        // over peak torque, instead of the transmission's downshift speed.
        add(FormatText(IDS_SPEED_LIMIT_DOWNSHIFT_SPREAD, q.speedShown(kDownshiftSpreadMph),
                       q.units.GetSpeedLabel().c_str()),
            IDS_DOWNSHIFT_SPREAD_HINT);
    }
}

void CConfigWarnings::CheckEngineSpeed(const CConfig& config)
{
    const Quantities q(config);
    // The faster of the two speeds is tested for too high an engine speed, the slower for too low
    // a one, so one pair of tests covers both.
    const double higher = std::max(q.vsl, q.cruise);
    const double lower = std::min(q.vsl, q.cruise);
    if (q.rpmAt(higher) > q.ratedRpm + kSustainedRpmMargin)
        add(FormatText(IDS_MAXIMUM_SUSTAINED_RPM, static_cast<int>(q.ratedRpm + kSustainedRpmMargin)),
            IDS_LOWER_AXLE_RATIO_HINT);

    CheckTopGearRpm(config, q.rpmAt(lower));

    // Counted in an int, because a std::uint8_t counter could never pass a topGear of 255.
    for (int i = 0; i <= q.topGear; ++i) {
        const auto step = static_cast<std::uint8_t>(i);
        // A low downshift speed in r/min matters only above 20 mph; the low gears may fall below
        // peak torque without a note.
        if (q.transmission.GetDownshiftRpm(Direction::Forward, step) < q.peakTorqueRpm &&
            q.transmission.GetDownshiftSpeed(Direction::Forward, step) > kBelowPeakTorqueMph) {
            add(FormatText(IDS_BELOW_PEAK_TORQUE, q.speedShown(kBelowPeakTorqueMph),
                           q.units.GetSpeedLabel().c_str()),
                IDS_MORE_GEARS_HINT);
            // The text names no gear, so the first one found is enough.
            break;
        }
    }

    // Road speed in top gear at rated engine speed, the fastest that the gearing gives without
    // exceeding the rating.
    const double gearedSpeed = q.speedAt(q.ratedRpm);
    if (q.cruiseControl) {
        const std::string cruiseSpeed = LoadStringOrThrow(IDS_CRUISE_SPEED_TEXT);
        if (q.cruise > gearedSpeed)
            add(FormatText(IDS_ABOVE_GEARED_SPEED, cruiseSpeed.c_str()), IDS_TOP_SPEED_HINT);
        // With peak torque at 1200 r/min, cruising below 1300 counts as too slow for top gear.
        if (std::min(q.rpmAt(q.cruise), q.maxRpm) < q.peakTorqueRpm + kPeakTorqueMargin)
            add(FormatText(IDS_NOT_IN_TOP_GEAR, cruiseSpeed.c_str()), IDS_EARLIER_TOP_GEAR_HINT);
    } else {
        const std::string speedLimit = LoadStringOrThrow(IDS_SPEED_LIMIT_TEXT);
        if (q.vsl > gearedSpeed)
            add(FormatText(IDS_ABOVE_GEARED_SPEED, speedLimit.c_str()), IDS_TOP_SPEED_HINT);
        // The limit lies below the speed at which top gear is left again, so the vehicle would not
        // stay in it.
        if (q.transmission.GetDownshiftSpeed(Direction::Forward, q.topGear) > q.vsl)
            add(FormatText(IDS_NOT_IN_TOP_GEAR, speedLimit.c_str()), IDS_EARLIER_TOP_GEAR_HINT);
    }

    if (q.vsl > q.transmission.GetUpshiftSpeed(Direction::Forward, q.topGear))
        add(LoadStringOrThrow(IDS_GEAR_BOUND), IDS_TOP_SPEED_HINT);
}

void CConfigWarnings::CheckTopGearRpm(const CConfig& config, double rpm)
{
    const CTransmission& transmission = config.GetTransmission();
    const double gcw = config.GetApplication().GetGrossWeight(1.0);
    // Electronic transmissions other than Allison's hold a lower engine speed.
    const bool low = transmission.GetElectronic() && transmission.GetManufacturer() != kNoLowRpmMaker;
    // Starts with the value for the heaviest band, which the lighter bands then replace. Their
    // bounds are inclusive: at 80000 lb the minimum is 1275 (1150 for the low group), just above
    // it 1325 (1250).
    double minimum = low ? 1350.0 : 1400.0;
    if (gcw <= 80000.0)
        minimum = low ? 1150.0 : 1275.0;
    else if (gcw <= 110000.0)
        minimum = low ? 1250.0 : 1325.0;
    if (rpm < minimum)
        add(FormatText(IDS_MINIMUM_TOP_GEAR_RPM, static_cast<int>(std::lround(minimum))),
            IDS_HIGHER_AXLE_RATIO_HINT);
}

void CConfigWarnings::CheckTransmission(const CConfig& config)
{
    const CTransmission& transmission = config.GetTransmission();
    const std::string& model = config.GetEngine().GetRating().Model;
    // Second forward ratio over first: 5.0 / 12.0 is about 0.42, a drop of more than half, and
    // gives the note. The model name must match exactly.
    if (model == kGearSplitEngine && transmission.GetGearDataRatio(Direction::Forward, 1) /
                                             transmission.GetGearDataRatio(Direction::Forward, 0) <
                                         kGearSplitRatio) {
        // The text holds "50%" besides its %s, so it is filled by hand, not
        // taken for a format.
        std::string text = LoadStringOrThrow(IDS_GEAR_SPLIT);
        const auto at = text.find("%s");
        // A text without a placeholder is added unchanged.
        if (at != std::string::npos)
            text.replace(at, 2, model);
        add(std::move(text), IDS_GEAR_SPLIT_HINT);
    }
    if (!config.IsTorqueWithinLimit())
        add(LoadStringOrThrow(IDS_TORQUE_ABOVE_CAPACITY), IDS_TORQUE_HINT);
}

void CConfigWarnings::CheckStartability(const CConfig& config)
{
    const double gcw = config.GetApplication().GetGrossWeight(1.0);
    int minimum = suggestedStartability(config.GetApplication().m_AppCode, gcw);
    // The user is told that the code has no suggested value. The minimum of 0 then keeps the
    // comparison below working, so that only a negative startability would still give a note.
    if (minimum < 0) {
        ShowMessage(LoadStringOrThrow(IDS_NO_SUGGESTED_STARTABILITY), MB_OK | MB_ICONINFORMATION);
        minimum = 0;
    }
    // Both figures are for the first forward step at gross weight; automated transmissions are
    // judged by the peak figure.
    const double startability =
        config.GetTransmission().IsAutomatedFamily()
            ? CGradeability(config.GetPhysics()).GetPeakStartability(gcw, Direction::Forward, 0)
            : CGradeability(config.GetPhysics()).GetStartability(gcw, Direction::Forward, 0);
    // Reaching the minimum exactly is enough.
    if (minimum > startability)
        add(FormatText(IDS_STARTABILITY_BELOW_MINIMUM, minimum), IDS_STARTABILITY_HINT);
}

void CConfigWarnings::CheckGradeability(const CConfig& config)
{
    // Three grades are compared: at the speed limit, at cruise speed and on entering top gear. The
    // first two use engine speeds capped at maxRpm.
    const Quantities q(config);
    const double rpmVsl = std::min(q.rpmAt(q.vsl), q.maxRpm);
    const double rpmCruise = std::min(q.rpmAt(q.cruise), q.maxRpm);
    const double gradeVsl = CGradeability(config.GetPhysics())
                                .GetGradeability(q.vsl, rpmVsl, Direction::Forward, q.topGear, true);
    const double gradeCruise = CGradeability(config.GetPhysics())
                                   .GetGradeability(q.cruise, rpmCruise, Direction::Forward, q.topGear, true);
    const double gradeTop =
        CGradeability(config.GetPhysics()).GetGearStartGradeability(Direction::Forward, q.topGear, true);

    const std::string weightLabel = q.units.GetWeightLabel();
    const std::string vslText = LoadStringOrThrow(IDS_VSL_TEXT);
    // These pointers stay valid only because the strings are named locals that live to the end of
    // the method.
    const char* weight = weightLabel.c_str();
    const char* vsl = vslText.c_str();
    // Each weight band has a minimum for entering top gear and one for the speed limit, and either
    // can give its own note. The lower bound belongs to the band: 65000 lb is judged by 1.0 and
    // 0.6, not by 1.5. At 80000 lb, grades of 0.9 and 0.7 give only the top-gear note.
    if (q.gcw < 65000.0) {
        if (gradeTop < 1.5)
            add(FormatText(IDS_TOP_GRADE_BELOW, 1.5, q.weightShown(65000.0), weight), IDS_TOP_GRADE_HINT);
        if (gradeVsl < 0.6)
            add(FormatText(IDS_SPEED_GRADE_BELOW, 0.6, vsl, q.weightShown(65000.0), weight),
                IDS_MORE_POWER_HINT);
    } else if (q.gcw < 90000.0) {
        if (gradeTop < 1.0)
            add(FormatText(IDS_TOP_GRADE_BETWEEN, 1.0, q.weightShown(65000.0), q.weightShown(90000.0),
                           weight),
                IDS_TOP_GRADE_HINT);
        if (gradeVsl < 0.6)
            add(FormatText(IDS_SPEED_GRADE_BETWEEN, 0.6, vsl, q.weightShown(65000.0), q.weightShown(90000.0),
                           weight),
                IDS_MORE_POWER_HINT);
    } else if (q.gcw < 120000.0) {
        if (gradeTop < 1.0)
            add(FormatText(IDS_TOP_GRADE_BETWEEN, 1.0, q.weightShown(90000.0), q.weightShown(120000.0),
                           weight),
                IDS_TOP_GRADE_HINT);
        if (gradeVsl < 0.3)
            add(FormatText(IDS_SPEED_GRADE_BETWEEN, 0.3, vsl, q.weightShown(90000.0), q.weightShown(120000.0),
                           weight),
                IDS_MORE_POWER_HINT);
    } else {
        if (gradeTop < 0.8)
            add(FormatText(IDS_TOP_GRADE_ABOVE, 0.8, q.weightShown(120000.0), weight), IDS_TOP_GRADE_HINT);
        if (gradeVsl < 0.3)
            add(FormatText(IDS_SPEED_GRADE_ABOVE, 0.3, vsl, q.weightShown(120000.0), weight),
                IDS_MORE_POWER_HINT);
    }

    if (!q.cruiseControl)
        return;
    // The cruise rule's band ends at 90001 lb, the VSL rule's at 90000.
    const bool below = q.gcw < 90001.0;
    // At exactly 90000 lb the cruise grade must therefore reach 0.6, while the speed-limit grade
    // needs only 0.3.
    const double minimum = below ? 0.6 : 0.3;
    if (minimum > gradeCruise) {
        const std::string cruiseSpeed = LoadStringOrThrow(IDS_CRUISE_SPEED_TEXT);
        add(FormatText(below ? IDS_SPEED_GRADE_BELOW : IDS_SPEED_GRADE_ABOVE, minimum, cruiseSpeed.c_str(),
                       q.weightShown(90001.0), weight),
            IDS_MORE_POWER_HINT);
    }
}
