// The configuration object: construction and copy, statuses, accessors and
// the configuration's side of the transmission's gear steps and converter
// match.
#include "model/config.h"

#include "model/config_status_observer.h"

namespace {

int g_ConfigWarningsEnabled = 1;

} // namespace

int IsConfigWarningsEnabled() { return g_ConfigWarningsEnabled; }

void EnableConfigWarnings(int value) { g_ConfigWarningsEnabled = value; }

bool IsVersionAbove16(int major, int minor) { return major > 1 || (major == 1 && minor > 6); }

std::uint8_t GetAxleSpeedIndex(const CTransmission& transmission, const CAxles& axles, bool forward,
                               std::uint8_t step)
{
    if (transmission.GetAuxRatioCount() > 0 || axles.GetSpeedCount() <= 1)
        return 0;
    return transmission.GetAxleIndex(forward ? Direction::Forward : Direction::Reverse, step);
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
      m_Driveline(source.m_Driveline), m_Regen(source.m_Regen), m_Status(source.m_Status)
{
    m_Tires.Copy(source.m_Tires);
    if (IsConfigWarningsEnabled()) {
        m_AdvisoryNotes.emplace();
        m_AdvisoryNotes->Update(this);
    }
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

std::string CConfig::GetGearLabel(Direction direction, std::uint8_t step) const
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

// --- The transmission's view ------------------------------------------------------------

double CConfig::GetRevsPerMile() const { return m_Tires.GetRevsPerDistance(1.0); }

int CConfig::GetGovernedRpm() const { return m_Engine.GetGovernedRpm(); }

double CConfig::GetPeakTorqueRpm() const { return m_Engine.m_Rated.PeakTorqueRPM; }

double CConfig::FindKFactorRpm(double kFactor) const { return m_Engine.FindKFactorRpm(kFactor, *this); }
