/*
 * Carries one engine rating between its record and the texts, list positions and check boxes of an
 * editor. LoadRating copies the record into m_Rating and builds the fields in m_Shown, Show hands
 * those out, and Take checks the edited fields and writes them into m_Rating only when all of them
 * pass. m_Shown also serves Take as the reference for what the user changed, so LoadRating has to
 * run before Take. The engine table is only read here.
 */
#include "dialogs/values/engine_rating_values.h"

#include "datafiles/engine_data_file.h"
#include "dialogs/string_ids.h"
#include "dialogs/values/editor_results.h"
#include "dialogs/values/field_checks.h"
#include "foundation/engine_constants.h"
#include "foundation/format.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "foundation/translatable.h"
#include "foundation/units.h"
#include "model/string_ids.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The largest value a 16-bit field of the rating holds; the range checks use it so that the casts
// in Take cannot wrap.
constexpr double WORD_HIGH = 65535.0;

// Vehicle-type bits of the check boxes.
constexpr std::uint16_t TRUCK_BIT = 1;
constexpr std::uint16_t COACH_BIT = 2;
constexpr std::uint16_t TRANSIT_BIT = 4;
// The four bits together make 15, the value of CEngineDataEditing::ALL_VEHICLE_TYPES.
constexpr std::uint16_t FIRE_TRUCK_BIT = 8;

// Turns a stored code into a list position. A code that is not listed gives -1, no selection,
// which Take answers by leaving the code alone.
int indexOfCode(const std::vector<std::pair<std::string, int>>& items, int code)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].second == code)
            return static_cast<int>(i);
    return -1;
}

// Callers round or truncate first, so the format has no fraction left to decide on.
std::string whole(double value)
{
    return FormatC("%.0f", value);
}

double roundTo3(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

// A whole number within low..high: the prompt, or empty with value set.
std::string checkWhole(const std::string& text, double low, double high, double& value)
{
    // Text that is no number and a number with a fraction get the same prompt, and they get it
    // before the range is looked at: 70000.5 is told to be an integer, not to be too large.
    const std::optional<double> number = ParseFieldNumber(text);
    if (!number || *number != std::floor(*number))
        return LoadStringOrThrow(IDS_FIELD_ENTER_INTEGER);
    return CheckNumberField(text, low, high, value);
}

} // namespace

CEngineRatingValues::CEngineRatingValues(const CUnitSettings& units) : m_Units(units)
{
    m_Rating.Curve.m_Count = 0;
}

// The fields hold a position in this list, the record holds the code beside the text: position 0
// is code 1. Items may be reordered as long as each text keeps its code, but the first one is also
// what is shown when no record was found.
const std::vector<std::pair<std::string, int>>& CEngineRatingValues::RatingItems()
{
    static const std::vector<std::pair<std::string, int>> items = {
        {TRANSLATABLE("CEngRatingEdDlg", "Standard"), 1},
        {TRANSLATABLE("CEngRatingEdDlg", "Unique"), 2},
        {TRANSLATABLE("CEngRatingEdDlg", "Premium"), 3},
        {TRANSLATABLE("CEngRatingEdDlg", "KORA II to III Upgrade"), 4}};
    return items;
}

const std::vector<std::pair<std::string, int>>& CEngineRatingValues::CertItems()
{
    static const std::vector<std::pair<std::string, int>> items = {
        {TRANSLATABLE("CEngRatingEdDlg", "50 State"), 1},
        {TRANSLATABLE("CEngRatingEdDlg", "49 State"), 2},
        {TRANSLATABLE("CEngRatingEdDlg", "Australia ADR30"), 3},
        {TRANSLATABLE("CEngRatingEdDlg", "Euro II"), 4},
        {TRANSLATABLE("CEngRatingEdDlg", "Australia ADR70"), 5},
        {TRANSLATABLE("CEngRatingEdDlg", "Australia ADR80.2"), 6}};
    return items;
}

const std::vector<std::pair<std::string, int>>& CEngineRatingValues::FuelTypeItems()
{
    static const std::vector<std::pair<std::string, int>> items = {
        {TRANSLATABLE("CEngRatingEdDlg", "Derovu #1"), 1}, {TRANSLATABLE("CEngRatingEdDlg", "Derovu #2"), 2}};
    return items;
}

int CEngineRatingValues::ProposedEngineId(const CEngineDataFile& engines)
{
    // The start value is a floor: with an empty table, or one holding only smaller ids, the
    // proposal is FIRST_USER_ENGINE_ID + 1. CEngineDataEditing::Store calls this again to tell a
    // proposed id from a typed one, so the same table must give the same answer.
    int largest = FIRST_USER_ENGINE_ID;
    for (int i = 0; i < engines.m_MasterList.GetCount(); ++i)
        if (const CEngineData* record = engines.m_MasterList.GetAt(i))
            largest = std::max(largest, record->m_EngineId);
    return largest + 1;
}

bool CEngineRatingValues::LoadRating(const CEngineDataFile& engines, std::optional<std::uint16_t> engineId,
                                     RatingEditMode mode)
{
    const CEngineData* found = nullptr;
    // Without an engine id the loop does not run and the rating counts as not found; otherwise the
    // first match ends it.
    for (int i = 0; i < engines.m_MasterList.GetCount() && engineId && !found; ++i) {
        const CEngineData* record = engines.m_MasterList.GetAt(i);
        if (record && record->m_EngineId == *engineId)
            found = record;
    }
    m_NextId = ProposedEngineId(engines);
    // Starts from a fresh rating so that nothing of an earlier load remains when no record is
    // found.
    m_Rating = CEngineRating();
    m_Rating.Curve.m_Count = 0;
    m_Empty = found == nullptr;
    // A missing record is told to the user in every mode but Modify, where the return value of
    // false is the only sign. The fields are filled either way.
    if (found)
        m_Rating.FromEngineData(*found);
    else if (mode != RatingEditMode::Modify)
        ShowMessageBox(IDS_ENGINE_DATA_MISSING);
    // An added rating starts as a copy of the record found, with only the id replaced by the
    // proposed one.
    if (mode == RatingEditMode::Add)
        m_Rating.EngineId = static_cast<std::uint16_t>(m_NextId);

    const double power = m_Units.GetPowerFactor();
    const double torque = m_Units.GetTorqueFactor();
    // A reference, so filling it fills m_Shown, the texts Take later compares with.
    RATING_FIELDS& shown = m_Shown;
    shown = {};
    shown.engineId = FormatC("%u", unsigned{m_Rating.EngineId});
    shown.curveNumber = m_Rating.CurveNumber;
    shown.fuelMap = m_Rating.FuelMapBase;
    shown.model = m_Rating.Model;
    shown.year = FormatC("%u", unsigned{m_Rating.ModelYear});
    shown.certCode = FormatC("%u", unsigned{m_Rating.CertificationCode});
    // Stored per inch and shown per foot: with a torque factor of 1, a stored 24 shows as 2, and
    // Take multiplies by 12 again.
    shown.inertia = FormatFieldNumber(roundTo3(m_Rating.Inertia / INCHES_PER_FOOT * torque));
    shown.ratedPower = whole(std::round(m_Rating.RatedHP * power));
    shown.peakTorque = whole(std::round(m_Rating.PeakTorque * torque));
    // Cut off, not rounded, unlike the other torque: 1349.7 shows as 1349. Rounding to three
    // decimals first keeps a tiny conversion error from costing a whole unit, so 1349.9996 shows
    // as 1350.
    shown.t800Torque = whole(std::trunc(roundTo3(m_Rating.T800Torque * torque)));
    shown.ratedRpm = FormatC("%u", unsigned{m_Rating.RatedRPM});
    shown.minPeakRpm = FormatC("%u", unsigned{m_Rating.PeakTorqueRPM});
    shown.maxPeakRpm = FormatC("%u", unsigned{m_Rating.PeakTorqueRPM2});
    shown.dualPower = whole(std::round(m_Rating.DualHP * power));
    shown.dualRpm = FormatC("%u", unsigned{m_Rating.DualHPRPM});
    // With no record the fresh rating's codes are not looked up and the first item is selected;
    // with one, an unlisted code leaves the list without a selection.
    const auto choice = [this](const std::vector<std::pair<std::string, int>>& items, int code) {
        return m_Empty ? 0 : indexOfCode(items, code);
    };
    shown.rating = choice(RatingItems(), m_Rating.Rating);
    shown.fuelType = choice(FuelTypeItems(), m_Rating.FuelType);
    shown.cert = choice(CertItems(), m_Rating.Cert);
    shown.dualPowerFlag = m_Rating.DualHPFlag != 0;
    shown.cruiseOnly = m_Rating.CruisePowerOnlyFlag != 0;
    shown.truck = (m_Rating.VehType & TRUCK_BIT) != 0;
    shown.transit = (m_Rating.VehType & TRANSIT_BIT) != 0;
    shown.coach = (m_Rating.VehType & COACH_BIT) != 0;
    shown.fireTruck = (m_Rating.VehType & FIRE_TRUCK_BIT) != 0;
    return found != nullptr;
}

RATING_FIELDS CEngineRatingValues::Show() const
{
    // Still the texts as loaded, even after a Take, which does not change them.
    return m_Shown;
}

std::optional<CEngineRatingValues::REFUSAL> CEngineRatingValues::Take(const RATING_FIELDS& fields)
{
    const double powerFactor = m_Units.GetPowerFactor();
    const double torqueFactor = m_Units.GetTorqueFactor();
    // The limits are rounded down so that the largest value accepted still fits 16 bits when
    // converted back. With a power factor of 0.7457 the limit is 48869, which comes back as 65534
    // hp.
    const double powerHigh = std::floor(WORD_HIGH * powerFactor);
    const double torqueHigh = std::floor(WORD_HIGH * torqueFactor);

    // The checks fill these locals and not m_Rating, so a refusal at a late field leaves the
    // rating as it was before the call.
    double engineId = 0;
    std::string curveNumber;
    std::string fuelMap;
    std::string model;
    double year = 0;
    double certCode = 0;
    double inertia = 0;
    double ratedPower = 0;
    double peakTorque = 0;
    double t800Torque = 0;
    double ratedRpm = 0;
    double minPeakRpm = 0;
    double maxPeakRpm = 0;
    double dualPower = 0;
    double dualRpm = 0;

    // In the order of the controls' exchange; each check sees the values
    // taken before it (the peak-torque speeds the rated speed).
    const std::pair<RatingField, std::function<std::string()>> checks[] = {
        {RatingField::EngineId, [&] { return checkWhole(fields.engineId, 0, WORD_HIGH, engineId); }},
        {RatingField::CurveNumber,
         [&] { return CheckTextField(fields.curveNumber, CURVE_NUMBER_LENGTH, curveNumber); }},
        {RatingField::FuelMap, [&] { return CheckTextField(fields.fuelMap, FUEL_MAP_LENGTH, fuelMap); }},
        {RatingField::Model,
         [&] {
             // The engine type list is made of the models: without one the
             // rating could be neither found nor deleted again.
             std::string prompt = CheckTextField(fields.model, MODEL_LENGTH, model);
             // The blank test runs only on text that CheckTextField accepted, so that check's own
             // prompt comes first.
             return prompt.empty() && IsBlankName(model) ? LoadStringOrThrow(IDS_ENTER_MODEL) : prompt;
         }},
        {RatingField::Year, [&] { return checkWhole(fields.year, 0, WORD_HIGH, year); }},
        {RatingField::CertCode, [&] { return checkWhole(fields.certCode, 0, WORD_HIGH, certCode); }},
        {RatingField::Inertia, [&] { return CheckNumberField(fields.inertia, inertia); }},
        {RatingField::RatedPower, [&] { return checkWhole(fields.ratedPower, 0, powerHigh, ratedPower); }},
        {RatingField::PeakTorque, [&] { return checkWhole(fields.peakTorque, 0, torqueHigh, peakTorque); }},
        {RatingField::T800Torque, [&] { return checkWhole(fields.t800Torque, 0, torqueHigh, t800Torque); }},
        {RatingField::RatedRpm, [&] { return checkWhole(fields.ratedRpm, 0, WORD_HIGH, ratedRpm); }},
        {RatingField::MinPeakRpm,
         [&] { return checkWhole(fields.minPeakRpm, CLUTCH_ENGAGE_RPM, ratedRpm, minPeakRpm); }},
        {RatingField::MaxPeakRpm,
         [&] {
             // minPeakRpm has passed its own check by now, so it is the low limit: with 1200 typed
             // there and a rated speed of 2100, this field takes 1200 to 2100.
             return checkWhole(fields.maxPeakRpm, std::max(CLUTCH_ENGAGE_RPM, minPeakRpm), ratedRpm,
                               maxPeakRpm);
         }},
        {RatingField::DualPower, [&] { return checkWhole(fields.dualPower, 0, powerHigh, dualPower); }},
        {RatingField::DualRpm,
         [&] {
             // The speed is held to 800 up to the rated speed only when the flag is set; without
             // it any 16-bit whole number passes, 0 included.
             return fields.dualPowerFlag ? checkWhole(fields.dualRpm, 800, ratedRpm, dualRpm)
                                         : checkWhole(fields.dualRpm, 0, WORD_HIGH, dualRpm);
         }},
    };
    // Stops at the first prompt and names its field. The order of the table matters, because the
    // speed checks read ratedRpm and minPeakRpm through references and would see 0 if they ran
    // earlier.
    for (const auto& [field, check] : checks) {
        std::string prompt = check();
        if (!prompt.empty())
            return REFUSAL{field, std::move(prompt)};
    }

    // The plain casts lose nothing, since each value given here is whole and was held to the
    // 16-bit range by its check.
    const auto word = [](double value) { return static_cast<std::uint16_t>(value); };
    m_Rating.EngineId = word(engineId);
    m_Rating.CurveNumber = curveNumber;
    m_Rating.FuelMapBase = fuelMap;
    m_Rating.Model = model;
    m_Rating.ModelYear = word(year);
    m_Rating.CertificationCode = word(certCode);
    m_Rating.RatedRPM = word(ratedRpm);
    m_Rating.PeakTorqueRPM = word(minPeakRpm);
    m_Rating.PeakTorqueRPM2 = word(maxPeakRpm);
    m_Rating.DualHPRPM = word(dualRpm);
    m_Rating.DualHPFlag = fields.dualPowerFlag ? 1 : 0;
    m_Rating.CruisePowerOnlyFlag = fields.cruiseOnly ? 1 : 0;
    // Rebuilt from the four boxes, not merged with the stored bits: truck and transit give 1 + 4 =
    // 5, and no box gives 0.
    m_Rating.VehType = static_cast<std::uint16_t>(
        (fields.truck ? TRUCK_BIT : 0) | (fields.coach ? COACH_BIT : 0) | (fields.transit ? TRANSIT_BIT : 0) |
        (fields.fireTruck ? FIRE_TRUCK_BIT : 0));
    // A list without a selection keeps the stored code.
    if (fields.cert >= 0 && fields.cert < static_cast<int>(CertItems().size()))
        m_Rating.Cert = static_cast<std::int16_t>(CertItems()[static_cast<std::size_t>(fields.cert)].second);
    // The position is translated to its code, so position 2 stores 3. The bounds test also keeps
    // -1 from being used as an index.
    if (fields.rating >= 0 && fields.rating < static_cast<int>(RatingItems().size()))
        m_Rating.Rating =
            static_cast<std::int16_t>(RatingItems()[static_cast<std::size_t>(fields.rating)].second);
    if (fields.fuelType >= 0 && fields.fuelType < static_cast<int>(FuelTypeItems().size()))
        m_Rating.FuelType =
            static_cast<std::int16_t>(FuelTypeItems()[static_cast<std::size_t>(fields.fuelType)].second);
    m_Rating.UpdateRatingType();

    // Converted back only when typed: 450 hp shows as 336 kW, which is not
    // 450 hp again.
    if (fields.inertia != m_Shown.inertia)
        m_Rating.Inertia = inertia / torqueFactor * INCHES_PER_FOOT;
    // Stored with its fraction, unlike the values below. As the text shown was cut off, converting
    // an untouched 1349 would turn a stored 1349.7 into 1349.
    if (fields.t800Torque != m_Shown.t800Torque)
        m_Rating.T800Torque = t800Torque / torqueFactor;
    if (fields.peakTorque != m_Shown.peakTorque)
        m_Rating.PeakTorque = word(std::round(peakTorque / torqueFactor));
    // With a factor of 0.7457, 336 kW converts back to 450.6 and would be stored as 451 hp, so
    // comparing the texts is what keeps an untouched 450.
    if (fields.ratedPower != m_Shown.ratedPower)
        m_Rating.RatedHP = word(std::round(ratedPower / powerFactor));
    if (fields.dualPower != m_Shown.dualPower)
        m_Rating.DualHP = word(std::round(dualPower / powerFactor));
    // No refusal: m_Rating now holds the edited values. The points of its curve are not among the
    // fields and stay as they were.
    return std::nullopt;
}
