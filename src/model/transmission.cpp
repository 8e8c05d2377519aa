// The transmission's model data from its record, the data editor's side and the
// texts that describe it.
#include "model/transmission.h"

#include "model/road_vehicle_limits.h"

#include "datafiles/transmission_data_file.h"
#include "foundation/format.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/string_ids.h"
#include "model/transmission_tables.h"
#include "model/vehicle_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Pairs a schedule kind with the string resource of its display name; GetShiftScheduleName
// searches the table by kind, so the order of the rows carries no meaning.
struct ScheduleName {
    std::uint8_t kind;
    unsigned textId;
};
constexpr ScheduleName kScheduleNames[] = {
    {SHIFT_STANDARD, IDS_SCHEDULE_STANDARD},
    {SHIFT_PROGRESSIVE, IDS_SCHEDULE_PROGRESSIVE},
    {SHIFT_USER, IDS_SCHEDULE_USER_ENTERED},
    {SHIFT_VX9, IDS_SCHEDULE_VX9},
};

constexpr double kDefaultShiftTime = 1.5;
constexpr double kDirectEfficiency = 0.99;
constexpr double kOverdriveEfficiency = 0.98;
constexpr double kFirstBelowDirectEfficiency = 0.98;
// Taken off once per group of kGearsPerEfficiency gears, counted downwards from the first gear
// below direct, not once per gear.
constexpr double kEfficiencyFall = 0.02;
constexpr int kGearsPerEfficiency = 4;
constexpr double kReverseEfficiency = 0.94;

// The members keep flags as bytes of 0 or 1, while the data record uses bool; ToTransmissionData
// turns them back with a comparison to 0.
std::uint8_t flagOf(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// The search is case-sensitive and accepts the text at any position, so "vx9" does not match and
// an empty model gives false.
bool IsVX9Model(const std::string& model)
{
    return model.find("VX9") != std::string::npos;
}

// Going through SetModel sets the family flag by the same rule as any later model change. The
// auxiliary efficiency replaces the member's initial 0.0 here because it comes from the constant
// tables at run time.
CTransmission::CTransmission()
{
    SetModel("");
    m_AuxEfficiency = GetVehicleConstantsOrBuiltIn().m_AuxBoxEfficiency;
}

// The flag is derived from the text, so the two must change together: GetLaunchStep and
// SkipsOnUpshift read only the flag. The gear tables stay as they are until LoadFromDataFiles is
// called with the new key.
void CTransmission::SetModel(const std::string& model)
{
    m_Model = model;
    m_IsVX9 = flagOf(IsVX9Model(model));
}

// at() throws std::out_of_range for an index beyond the table, but not for one beyond the gear
// count: with 12 forward gears, index 15 returns whatever the unused slot holds.
double CTransmission::GetGearDataRatio(Direction direction, std::uint8_t gear) const
{
    return direction == Direction::Forward ? m_ForwardGears.at(gear).Ratio : m_ReverseGears.at(gear).Ratio;
}

double CTransmission::GetGearDataEfficiency(Direction direction, std::uint8_t gear) const
{
    return direction == Direction::Forward ? m_ForwardGears.at(gear).Efficiency
                                           : m_ReverseGears.at(gear).Efficiency;
}

double CTransmission::GetGearDataShiftTime(Direction direction, std::uint8_t gear) const
{
    return direction == Direction::Forward ? m_ForwardGears.at(gear).ShiftTime
                                           : m_ReverseGears.at(gear).ShiftTime;
}

void CTransmission::SetGearDataRatio(Direction direction, std::uint8_t gear, double ratio)
{
    if (direction == Direction::Forward)
        m_ForwardGears.at(gear).Ratio = ratio;
    else
        m_ReverseGears.at(gear).Ratio = ratio;
}

// Replaces the whole entry, so fields the caller left at their defaults overwrite the stored ones;
// SetGearDataRatio changes the ratio alone.
void CTransmission::SetGearData(Direction direction, std::uint8_t gear, const TRANS_GEAR& data)
{
    if (direction == Direction::Forward)
        m_ForwardGears.at(gear) = data;
    else
        m_ReverseGears.at(gear) = data;
}

// Builds one range check per kind of figure and applies them to the gears, auxiliary ratios, steps
// and input stage. Nothing is changed, and one figure out of range makes the answer false.
bool CTransmission::IsRunnable() const
{
    using namespace road_vehicle;
    const auto positive = [](double ratio) { return IsWithin(ratio, LEAST_RATIO, MOST_RATIO); };
    // The input and auxiliary efficiencies may be 0 where no box uses them.
    const auto fraction = [](double efficiency) { return IsWithin(efficiency, 0.0, MOST_EFFICIENCY); };
    const auto efficient = [](double efficiency) {
        return IsWithin(efficiency, LEAST_EFFICIENCY, MOST_EFFICIENCY);
    };
    const auto ratioPositive = [&](const TRANS_GEAR& gear) {
        return positive(gear.Ratio) && efficient(gear.Efficiency) &&
               IsWithin(gear.ShiftTime, 0.0, MOST_SHIFT_TIME);
    };
    const std::span<const TRANS_GEAR> forward = gearTable(Direction::Forward);
    const std::span<const TRANS_GEAR> reverse = gearTable(Direction::Reverse);
    // The count comes from a plain setter that takes any byte, and first() with more than the
    // array's size is undefined behaviour, hence the limit to four.
    const auto aux =
        std::span<const double>(m_AuxRatio).first(std::min<std::size_t>(m_NAuxRatios, MAX_AUX_RATIOS));
    // Shift points may be negative down to the same magnitude, unlike ratios and shift times, so
    // the range is symmetric around 0.
    const auto engineSpeed = [](double rpm) { return IsWithin(rpm, -MOST_ENGINE_SPEED, MOST_ENGINE_SPEED); };
    const auto roadSpeed = [](double speed) { return IsWithin(speed, -MOST_ROAD_SPEED, MOST_ROAD_SPEED); };
    const auto stepRunnable = [&](const GEAR_ENTRY& step) {
        return positive(step.Ratio) && efficient(step.Efficiency) &&
               IsWithin(step.ShiftTime, 0.0, MOST_SHIFT_TIME) && engineSpeed(step.UpshiftRpm) &&
               engineSpeed(step.DownshiftRpm) && roadSpeed(step.UpshiftSpeed) &&
               roadSpeed(step.DownshiftSpeed);
    };
    // all_of is true for an empty range, so a box without reverse gears, auxiliary ratios or built
    // steps still passes. Only the forward gears have to exist, which is why they alone get an
    // explicit empty check.
    return !forward.empty() && std::all_of(forward.begin(), forward.end(), ratioPositive) &&
           std::all_of(reverse.begin(), reverse.end(), ratioPositive) &&
           std::all_of(aux.begin(), aux.end(), positive) &&
           std::all_of(m_ForwardSteps.begin(), m_ForwardSteps.end(), stepRunnable) &&
           std::all_of(m_ReverseSteps.begin(), m_ReverseSteps.end(), stepRunnable) && positive(m_InRatio) &&
           fraction(m_InEfficiency) && fraction(m_AuxEfficiency) &&
           // A manual answers every converter and loss question as having none.
           (!IsAutomatic() || (m_Converter.IsRunnable() && automaticLossesRunnable()));
}

// An empty curve passes, since it has no point to fail. The r/min of a point must not be negative,
// but a loss may be.
bool CTransmission::automaticLossesRunnable() const
{
    using namespace road_vehicle;
    // Losses are looked up at any r/min, between the points and beyond them.
    const auto lossCurve = [](const CPowerCurve& curve) {
        return std::all_of(curve.m_X.begin(), curve.m_X.end(),
                           [](double rpm) { return IsWithin(rpm, 0.0, MOST_ENGINE_SPEED); }) &&
               std::all_of(curve.m_Y.begin(), curve.m_Y.end(),
                           [](double loss) { return IsWithin(loss, -MOST_CURVE_VALUE, MOST_CURVE_VALUE); });
    };
    return lossCurve(m_ConvInLoss) && lossCurve(m_LockInLoss) &&
           std::all_of(m_OutputLossPower.begin(), m_OutputLossPower.end(), lossCurve) &&
           std::all_of(m_OutputLossTorque.begin(), m_OutputLossTorque.end(), lossCurve);
}

int CTransmission::LoadFromDataFiles(const CTransmissionTables& tables)
{
    m_InRatio = 1.0;
    m_InEfficiency = 1.0;
    CTransmissionData record;
    // Manufacturer, forward gear count and model form the key and must be set beforehand; the
    // count is therefore not copied from the record below.
    int result = tables.transmissions.GetTransmission(record, m_Manufacturer, m_NForwardGears, m_Model);
    // The table takes any count its cache can hold; a record whose gears do not
    // fit the gear tables cannot be used either.
    if (result == 0 && (m_NForwardGears > MAX_FORWARD_GEARS || record.m_NReverseGears < 0 ||
                        record.m_NReverseGears > MAX_REVERSE_GEARS))
        result = -1;
    if (result != 0) {
        ShowMessageBox(IDS_TRANSMISSION_DATA_MISSING);
        return result;
    }

    m_Sales = flagOf(record.m_Sales);
    m_TransmissionNumber = static_cast<std::uint16_t>(record.m_TransmissionNumber);
    m_TorqueLimit = static_cast<std::uint16_t>(record.m_TorqueLimit);
    // The check above has bounded the count to 0..4, so the narrowing keeps its value and the
    // reverse loop below stays inside the table.
    m_NReverseGears = static_cast<std::uint8_t>(record.m_NReverseGears);
    m_InputLossCode = static_cast<std::uint8_t>(record.m_InputLossCode);
    m_OutputLossCode = static_cast<std::uint8_t>(record.m_OutputLossCode);
    m_Automatic = flagOf(record.m_Automatic);
    m_Electronic = flagOf(record.m_Electronic);
    m_ElectronicThreshold = record.m_ElectronicThreshold;
    m_ECoast = flagOf(record.m_eCoast);
    m_T800Torque = record.m_T800Torque;

    // Clearing the whole table first removes gears above the new count and every field the loop
    // does not fill, which would otherwise remain from the transmission before.
    m_ForwardGears = {};
    for (std::size_t i = 0; i < m_NForwardGears; ++i) {
        m_ForwardGears[i].Ratio = record.m_FRatio[i];
        m_ForwardGears[i].Efficiency = record.m_FEfficiency[i];
        m_ForwardGears[i].ShiftTime = record.m_FShiftTime[i];
    }
    // Only ratio and efficiency are copied for reverse gears; their shift time stays at the
    // default of a cleared entry.
    m_ReverseGears = {};
    for (std::size_t i = 0; i < m_NReverseGears; ++i) {
        m_ReverseGears[i].Ratio = record.m_RRatio[i];
        m_ReverseGears[i].Efficiency = record.m_REfficiency[i];
    }

    if (!IsAutomatic())
        return 0;
    // This has to follow the copying above, because the automatic rows are looked up by the
    // transmission number just stored. The converter is tried only once the other automatic data
    // are in, so -4 takes precedence over -5.
    if (LoadAutomaticData(tables) != 0)
        result = -4;
    else if (LoadConverter(tables) < 0)
        result = -5;
    // An automatic that is not loaded whole must not run on another
    // transmission's converter and losses.
    if (result != 0)
        ClearAutomaticData();
    return result;
}

// Fills every slot of the record's gear arrays, with 0.0 beyond the gears in use, so a record used
// before keeps no old gears. Reverse shift times, the auxiliary box and the schedule are not
// written.
void CTransmission::ToTransmissionData(CTransmissionData& record) const
{
    record.m_Manufacturer = m_Manufacturer;
    record.m_NForwardGears = m_NForwardGears;
    record.m_Model = m_Model;
    record.m_Automatic = IsAutomatic();
    record.m_Sales = m_Sales != 0;
    record.m_Electronic = m_Electronic != 0;
    record.m_eCoast = m_ECoast != 0;
    record.m_TransmissionNumber = m_TransmissionNumber;
    record.m_NReverseGears = m_NReverseGears;
    record.m_TorqueLimit = m_TorqueLimit;
    for (std::size_t i = 0; i < MAX_REVERSE_GEARS; ++i) {
        const bool used = i < m_NReverseGears;
        record.m_RRatio[i] = used ? m_ReverseGears[i].Ratio : 0.0;
        record.m_REfficiency[i] = used ? m_ReverseGears[i].Efficiency : 0.0;
    }
    for (std::size_t i = 0; i < MAX_FORWARD_GEARS; ++i) {
        const bool used = i < m_NForwardGears;
        record.m_FRatio[i] = used ? m_ForwardGears[i].Ratio : 0.0;
        record.m_FEfficiency[i] = used ? m_ForwardGears[i].Efficiency : 0.0;
        record.m_FShiftTime[i] = used ? m_ForwardGears[i].ShiftTime : 0.0;
    }
    record.m_InputLossCode = m_InputLossCode;
    record.m_OutputLossCode = m_OutputLossCode;
    record.m_ElectronicThreshold = m_ElectronicThreshold;
    record.m_T800Torque = m_T800Torque;
}

// Walks from the top gear down, because a gear's efficiency can depend on the one just set above
// it. With a top gear of 1.0 and six gears below it, the results from the top are 0.99, four times
// 0.98, then twice 0.96.
void CTransmission::SetDefaultEfficiencies()
{
    // Starting as if a direct gear were above the top gear gives a top gear
    // above 1.0 the efficiency of the first gear below direct; direct and
    // overdrive top gears are not affected by it.
    bool aboveIsDirectOrOverdrive = true;
    int hold = 0;
    // Gives -1 when there are no forward gears, and the loop then does not run.
    const int top = std::min<int>(m_NForwardGears, MAX_FORWARD_GEARS) - 1;
    for (int g = top; g >= 0; --g) {
        TRANS_GEAR& gear = m_ForwardGears[static_cast<std::size_t>(g)];
        // The 0.0 for the top gear never reaches a result: the flag starts true, so the top gear
        // takes one of the first three branches, and none of them reads this value.
        const double above = g < top ? m_ForwardGears[static_cast<std::size_t>(g + 1)].Efficiency : 0.0;
        gear.ShiftTime = kDefaultShiftTime;
        if (gear.Ratio < 1.0) {
            gear.Efficiency = kOverdriveEfficiency;
            aboveIsDirectOrOverdrive = true;
        } else if (gear.Ratio == 1.0) {
            gear.Efficiency = kDirectEfficiency;
            aboveIsDirectOrOverdrive = true;
        } else if (aboveIsDirectOrOverdrive) {
            gear.Efficiency = kFirstBelowDirectEfficiency;
            aboveIsDirectOrOverdrive = false;
            // This gear is the first of its group of four, so three more repeat its efficiency
            // before the next fall.
            hold = kGearsPerEfficiency - 1;
        } else if (hold > 0) {
            --hold;
            gear.Efficiency = above;
        } else {
            gear.Efficiency = above - kEfficiencyFall;
            hold = kGearsPerEfficiency - 1;
        }
    }
    for (std::size_t r = 0; r < std::min<std::size_t>(m_NReverseGears, MAX_REVERSE_GEARS); ++r) {
        m_ReverseGears[r].ShiftTime = kDefaultShiftTime;
        m_ReverseGears[r].Efficiency = kReverseEfficiency;
    }
}

// The chooser works on a copy of the mask, so a cancelled choice leaves the stored one untouched.
// The step lists are not rebuilt here.
void CTransmission::EditRemovedGears(CRemovedGearsChooser& chooser)
{
    if (m_NAuxRatios == 0)
        return;
    RemovedGearMask removed = m_RemovedGears;
    if (chooser.ChooseRemovedGears(*this, removed))
        m_RemovedGears = removed;
}

std::string CTransmission::GetShiftScheduleName() const
{
    for (const ScheduleName& name : kScheduleNames) {
        if (name.kind == m_ShiftSchedule)
            return LoadStringOrThrow(name.textId);
    }
    return {};
}

namespace {

// The group is 0, 1 or 2, an index into the three progressive limits. The label's temporary string
// lives until the call ends, so its c_str() stays valid while the text is formatted.
std::string progressiveText(const CTransmission& transmission, std::size_t group)
{
    if (transmission.GetShiftSchedule() != SHIFT_PROGRESSIVE)
        return {};
    return FormatC("%d %s", transmission.GetProgressiveRpm()[group],
                   LoadStringOrThrow(IDS_RPM_LABEL).c_str());
}

} // namespace

std::string CTransmission::FormatProgressiveLowRpm() const
{
    return progressiveText(*this, 0);
}

std::string CTransmission::FormatProgressiveMidRpm() const
{
    return progressiveText(*this, 1);
}

std::string CTransmission::FormatProgressiveHighRpm() const
{
    return progressiveText(*this, 2);
}

// m_ECoast says whether the transmission has the feature and m_ECoastOn whether it is switched on;
// the switch is ignored without the feature.
std::string CTransmission::GetECoastText() const
{
    if (!m_ECoast)
        return LoadStringOrThrow(IDS_NOT_APPLICABLE);
    return LoadStringOrThrow(m_ECoastOn ? IDS_ECOAST_ON : IDS_ECOAST_OFF);
}

std::string CTransmission::FormatAuxRatios() const
{
    std::string text;
    // Limits the count to the array's size, as the setter accepts larger values; a count of 0
    // leaves the text empty.
    const std::size_t count = std::min<std::size_t>(m_NAuxRatios, MAX_AUX_RATIOS);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += "/";
        text += FormatC("%.2f", m_AuxRatio[i]);
    }
    return text;
}
