// The configuration object: construction and copy, statuses, accessors, the
// regeneration getters and the configuration's side of the transmission's
// gear steps and converter match.
#include "model/config.h"

#include "foundation/units.h"
#include "model/config_status_observer.h"

namespace {

int g_ConfigWarningsEnabled = 1;

constexpr double kSecondsPerHour = SECONDS_PER_HOUR;
constexpr double kSecondsPerMinute = SECONDS_PER_MINUTE;
constexpr double kFeetPerMile = FEET_PER_MILE;
constexpr double kKilogramsPerPound = KG_PER_LB;

// Accumulator ratios and per-regeneration values by position.
constexpr std::size_t kTimeItem = 0;
constexpr std::size_t kDistanceItem = 1;
constexpr std::size_t kFuelItem = 2;
constexpr std::size_t kMinutesItem = 0;
constexpr std::size_t kGallonsItem = 1;

} // namespace

int IsConfigWarningsEnabled() { return g_ConfigWarningsEnabled; }

void EnableConfigWarnings(int value) { g_ConfigWarningsEnabled = value; }

bool IsVersionAbove16(int major, int minor) { return major > 1 || (major == 1 && minor > 6); }

std::uint8_t GetAxleSpeedIndex(const CTransmission& transmission, const CAxles& axles, bool forward,
                               std::uint8_t step)
{
    if (transmission.GetAuxRatioCount() > 0 || axles.GetSpeedCount() <= 1)
        return 0;
    return transmission.GetAxleIndex(forward ? 1 : 0, step);
}

// --- Construction ------------------------------------------------------------------

CConfig::CConfig()
{
    if (IsConfigWarningsEnabled())
        m_AdvisoryNotes.emplace();
}

CConfig::CConfig(const CConfig& source)
    : CTransmissionContext(source), m_Application(source.m_Application), m_Axles(source.m_Axles),
      m_Accessories(source.m_Accessories), m_Engine(source.m_Engine), m_Transmission(source.m_Transmission),
      m_Driveline(source.m_Driveline), m_Status(source.m_Status)
{
    m_Tires.Copy(source.m_Tires);
    if (IsConfigWarningsEnabled()) {
        m_AdvisoryNotes.emplace();
        m_AdvisoryNotes->Update(this);
    }
    m_TriggerHours = source.m_TriggerHours;
    m_TriggerMiles = source.m_TriggerMiles;
    m_TriggerKg = source.m_TriggerKg;
    m_EditTriggerHours = source.m_EditTriggerHours;
    m_EditTriggerMiles = source.m_EditTriggerMiles;
    m_EditTriggerKg = source.m_EditTriggerKg;
    m_TriggersEdited = source.m_TriggersEdited;
    m_RegenDataLoaded = source.m_RegenDataLoaded;
    m_SimulateRegen = source.m_SimulateRegen;
    m_EditHwyRatio = source.m_EditHwyRatio;
    m_EditUrbanRatio = source.m_EditUrbanRatio;
    m_HwyRatio = source.m_HwyRatio;
    m_UrbanRatio = source.m_UrbanRatio;
    m_HwyRatioEdited = source.m_HwyRatioEdited;
    m_UrbanRatioEdited = source.m_UrbanRatioEdited;
    m_EditHwyRegen = source.m_EditHwyRegen;
    m_EditUrbanRegen = source.m_EditUrbanRegen;
    m_HwyRegen = source.m_HwyRegen;
    m_UrbanRegen = source.m_UrbanRegen;
    m_HwyRegenEdited = source.m_HwyRegenEdited;
    m_UrbanRegenEdited = source.m_UrbanRegenEdited;
    CheckEngineTransmission(1, ScheduleRebuild::Refresh);
}

CConfig::~CConfig() = default;

// --- Status ------------------------------------------------------------------------

void CConfig::SetStatus(int index, std::int32_t value)
{
    m_Status.at(static_cast<std::size_t>(index)) = value;
    if (m_StatusObserver)
        m_StatusObserver->SetComponentMark(index, value);
}

void CConfig::ResetStatus()
{
    m_Status.fill(STATUS_NOT_SET);
    m_Status[COMPONENT_ACCESSORIES] = STATUS_SET;
}

bool CConfig::IsComplete() const
{
    for (const std::int32_t status : m_Status) {
        if (status != STATUS_SET)
            return false;
    }
    return true;
}

// --- Accessors -----------------------------------------------------------------------

double CConfig::GetIdleRpm() const { return m_Engine.GetIdleRpm(m_Application.m_VehicleType); }

std::string CConfig::GetGearLabel(int direction, std::uint8_t step) const
{
    return m_Transmission.GetGearLabel(direction, step, m_Axles.GetSpeedCount());
}

double CConfig::GetPowerFromFuel(double rpm, double fuelRate, int useAdvanced) const
{
    return m_Engine.GetPowerFromFuel(rpm, fuelRate, useAdvanced);
}

double CConfig::GetFuelRate(double rpm, double power, int useAdvanced) const
{
    return m_Engine.GetFuelRate(rpm, power, useAdvanced);
}

double CConfig::GetDefRate(double rpm, double power) const { return m_Engine.GetDefRate(rpm, power); }

// --- Regeneration ----------------------------------------------------------------------

double CConfig::GetTimeTrigger() const
{
    return (m_TriggersEdited ? m_EditTriggerHours : m_TriggerHours) * kSecondsPerHour;
}

double CConfig::GetDistanceTrigger() const
{
    return (m_TriggersEdited ? m_EditTriggerMiles : m_TriggerMiles) * kFeetPerMile;
}

double CConfig::GetFuelTrigger() const
{
    return (m_TriggersEdited ? m_EditTriggerKg : m_TriggerKg) / kKilogramsPerPound;
}

double CConfig::ratioOf(int duty, std::size_t item) const
{
    if (duty == DUTY_HIGHWAY)
        return (m_HwyRatioEdited ? m_EditHwyRatio : m_HwyRatio)[item];
    if (duty == DUTY_URBAN)
        return (m_UrbanRatioEdited ? m_EditUrbanRatio : m_UrbanRatio)[item];
    return 0.0;
}

double CConfig::regenOf(int duty, std::size_t item) const
{
    if (duty == DUTY_HIGHWAY)
        return (m_HwyRegenEdited ? m_EditHwyRegen : m_HwyRegen)[item];
    if (duty == DUTY_URBAN)
        return (m_UrbanRegenEdited ? m_EditUrbanRegen : m_UrbanRegen)[item];
    return 0.0;
}

double CConfig::GetTimeAccumulatorRatio(int duty) const { return ratioOf(duty, kTimeItem); }

double CConfig::GetDistanceAccumulatorRatio(int duty) const { return ratioOf(duty, kDistanceItem); }

double CConfig::GetFuelAccumulatorRatio(int duty) const { return ratioOf(duty, kFuelItem); }

double CConfig::GetRegenDuration(int duty) const { return regenOf(duty, kMinutesItem) * kSecondsPerMinute; }

double CConfig::GetRegenFuelDose(int duty) const
{
    return regenOf(duty, kGallonsItem) * m_Engine.GetFuelDensity(1);
}

// --- The transmission's view ------------------------------------------------------------

double CConfig::GetRevsPerMile() const { return m_Tires.GetRevsPerDistance(1.0); }

int CConfig::GetGovernedRpm() const { return m_Engine.GetGovernedRpm(); }

double CConfig::GetPeakTorqueRpm() const { return m_Engine.m_Rated.PeakTorqueRPM; }

double CConfig::FindKFactorRpm(double kFactor) const { return m_Engine.FindKFactorRpm(kFactor, *this); }
