// The simulation state's step: the stop at a route point, the dispatch to the
// configuration's shift strategy, the trace record of a state, and the fuel
// bookkeeping with the fuel-map choice and regeneration that both strategies
// run after their advances.
#include "simulation/sim_state.h"

#include "foundation/units.h"
#include "model/config.h"
#include "model/step_powers.h"
#include "simulation/data_log.h"
#include "simulation/shift_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"

#include <cmath>

void CSimState::Init()
{
    m_Vehicle.Reset();
    m_Info.Disengage();
    m_SavedInfo.Disengage();
}

// Builds the wait as a changed copy and leaves this state as it was. The append may move the list
// that holds this state, so nothing of it is read after the push.
bool CSimState::HandleStop(CSimData& results, const CConfig& config, const CRouteEng& route)
{
    // A state that is already waiting has spent its idle time; false here lets the strategy launch
    // from it.
    if (m_Info.m_Mode == MODE_WAITING)
        return false;
    m_Vehicle.UpdateSegment(route);
    const std::size_t segment = m_Vehicle.m_Segment;
    // The vehicle can still stand on the point after its wait, in another mode, for instance after
    // a shift that took no time. The remembered segment keeps the same idle time from being spent
    // twice.
    if (segment >= route.GetCount() || segment == m_WaitedSegment)
        return false;
    const CSegEng& point = route.GetPoint(segment);
    double idle = point.m_IdleTime;
    // An idle time of exactly 0 means the point is no stop. The marker for a stop without idling
    // must therefore pass this test first and become 0 only below; turned into 0 earlier, it would
    // look like no stop at all.
    if (!m_Vehicle.IsAtRest() || idle == 0.0 ||
        std::fabs(m_Vehicle.m_Distance - point.m_Distance) > SimConstants().tolerance)
        return false;
    CSimState waiting = *this;
    if (idle == CSegEng::STOP_WITHOUT_IDLING)
        idle = 0.0;
    // It stands on the stop point, whatever hair of speed its halt left, and
    // its idling is no cruise.
    waiting.m_Vehicle.m_Speed = 0.0;
    waiting.m_Vehicle.m_Cruise = false;
    waiting.m_Info.SetWaiting(config);
    waiting.m_Vehicle.Idle(config, waiting.m_Info.m_FuelRate, waiting.m_Info.m_DefRate, idle);
    // Fuel is charged at the saved info's rates, so the saved copy has to match the waiting point
    // and not the one before the halt.
    waiting.m_SavedInfo = waiting.m_Info;
    waiting.m_PerformanceUpshift = false;
    waiting.m_WaitedSegment = segment;
    results.m_States.push_back(waiting);
    return true;
}

// Sets up what the strategy reads from this state (accumulator ratios, weight, densities) before
// calling it, because the states it appends start as copies of this one. When the limit check
// fails, the step ends in error with nothing appended and the sub-step budget untouched.
int CSimState::Step(CSimData& results, const CConfig& config, const CRouteEng& route,
                    const CShiftStrategy& strategy, std::int64_t& subStepsLeft)
{
    // The context counts down its own copy of the budget, which is written back after the strategy
    // returns. The initializers follow the order in which the struct declares its members.
    CStepContext context{config, route, STEP_RUNNING, subStepsLeft};
    const int duty = route.m_Duty;
    m_Vehicle.m_DistanceRatio = config.GetRegenSettings().GetDistanceAccumulatorRatio(duty);
    m_Vehicle.m_TimeRatio = config.GetRegenSettings().GetTimeAccumulatorRatio(duty);
    m_Vehicle.m_FuelRatio = config.GetRegenSettings().GetFuelAccumulatorRatio(duty);
    // The turnaround point itself already belongs to the way back: with a turnaround at 52,800 ft,
    // the outbound weight holds at 52,799 ft and the return weight at 52,800 ft.
    m_GrossWeight =
        m_Vehicle.m_Distance < m_TurnaroundDistance ? route.m_OutboundWeight : route.m_ReturnWeight;
    if (m_Vehicle.CheckLimits(route, m_ExceedSpeedLimit))
        return STEP_ERROR;
    // The fuel map chosen by the last bookkeeping decides the density, which then turns used fuel
    // into weight for the regeneration trigger and the trace.
    m_FuelDensity = config.GetEngine().GetFuelDensity(m_Info.m_MapSelect != 0);
    m_DefDensity = config.GetEngine().GetDefDensity();
    // The strategy appends to the list that holds this state: it is not to be
    // touched once the strategy returns.
    strategy.Step(*this, results, context);
    subStepsLeft = context.subStepsLeft;
    return context.endCode;
}

// Writes only the fields it has data for. The fuel map name, the triggers and the power figures
// keep what the record held before when their condition is not met.
void CSimState::FillTraceRecord(CDataLog& record, const CConfig& config, const CRouteEng& route) const
{
    const CVehicleState& v = m_Vehicle;
    auto& values = record.m_Values;
    auto& counts = record.m_Counts;
    values[DL_TIME] = v.m_Time;
    counts[DL_STATE] = m_Info.m_Mode;
    // Gears count from 0 inside the simulation and from 1 in the trace.
    counts[DL_GEAR] = v.m_Gear + 1;
    values[DL_ALTITUDE] = v.m_Altitude;
    // This is the height difference to the previous altitude, not a slope over distance.
    values[DL_GRADIENT] = v.m_Altitude - v.m_PrevAltitude;
    values[DL_DISTANCE] = v.m_Distance;
    values[DL_SPEED] = v.m_Speed;
    values[DL_ACCEL] = m_Info.m_Acceleration;
    counts[DL_CLUTCH] = m_Info.m_Engaged ? 0 : 1;
    counts[DL_BRAKE] = m_Info.m_Braking;
    values[DL_EWEIGHT] = v.m_EffectiveWeight;
    counts[DL_CRUISE] = v.m_Cruise;
    values[DL_ENG_LOAD] = m_Info.GetLoadPercent();
    values[DL_ENG_RPM] = m_Info.m_EngineRpm;
    values[DL_FUEL_STEP_TIME] = v.m_FuelStepTime;
    values[DL_FUEL_RATE] = v.m_FuelRate;
    values[DL_FUEL] = v.m_FuelUsed * m_FuelDensity;
    values[DL_DEF_RATE] = v.m_DefRate;
    values[DL_DEF] = v.m_DefUsed * m_DefDensity;
    // Torque follows from power and speed: 300 hp at 1,500 r/min is about 1,050 lb ft. An engine
    // that does not turn is recorded with 0 to avoid the division.
    values[DL_ENG_TORQUE] =
        m_Info.m_EngineRpm != 0.0 ? m_Info.m_DemandedPower * LB_FT_RPM_PER_HP / m_Info.m_EngineRpm : 0.0;
    record.m_OperMode = CDataLog::OperModeFor(route.m_Duty);
    values[DL_ACUM_MILE] = v.m_RegenDistanceAcc;
    values[DL_ACUM_TIME] = v.m_RegenTimeAcc;
    values[DL_ACUM_FUEL] = v.m_RegenFuelAcc * m_FuelDensity;
    counts[DL_REGEN_COUNT] = m_RegenCount;
    values[DL_REGEN_TIME] = v.m_RegenTimeLeft;
    values[DL_TTL_REGEN_TIME] = v.m_RegenTime;
    if (m_FuelMapText)
        record.m_FuelMap = m_FuelMapText;
    if (config.GetRegenSettings().m_RegenDataLoaded) {
        values[DL_TRIG_MILE] = config.GetRegenSettings().GetDistanceTrigger();
        values[DL_TRIG_TIME] = config.GetRegenSettings().GetTimeTrigger();
        values[DL_TRIG_FUEL] = config.GetRegenSettings().GetFuelTrigger();
    }

    // Beyond the last point there is no grade or surface to work the powers out from.
    if (v.m_Segment >= route.GetCount())
        return;
    const CSegEng& point = route.GetPoint(v.m_Segment);
    const STEP_POWERS powers =
        GetStepPowers(config, m_Info.m_DemandedPower, m_Info.m_EngineRpm, v.m_Speed,
                      static_cast<std::uint8_t>(v.m_Gear), m_Info.m_Engaged, v.m_Cruise,
                      route.GetGrade(v.m_Segment), point.m_SurfaceFactor, m_GrossWeight, v.m_Altitude);
    values[DL_GROSS_EHP] = powers.gross;
    values[DL_NET_EHP] = powers.net;
    values[DL_WHEEL_HP] = powers.wheel;
    values[DL_ACC_LOSS] = powers.accessories;
    values[DL_FAN_LOSS] = powers.fan;
    values[DL_AIR_LOSS] = powers.air;
    values[DL_ROL_LOSS] = powers.rolling;
    values[DL_GRAD_LOSS] = powers.grade;
    values[DL_LEHP] = powers.limit;
}

// --- Fuel map and regeneration ------------------------------------------------------

namespace {

const char* const kMapAdvanced = "Advanced";
const char* const kMapBase = "Base";
const char* const kMapRegen = "Regen";
const char* const kMapNormal = "Normal";

// Without regeneration data the advanced map serves high, fast or hard work.
constexpr double kAdvancedMapAltitude = 5500.0; // ft
constexpr double kAdvancedMapSpeed = 50.0;      // mile/h

} // namespace

// One trigger reached is enough, and reaching it exactly counts. A trigger of 0 is met at once,
// even by an empty accumulator. The fuel accumulator is a volume, so it is multiplied by the
// density before it is compared.
bool CSimState::RegenerationDue(const CConfig& config, int duty) const
{
    if (config.GetRegenSettings().m_SimulateRegen != 1 ||
        !(config.GetRegenSettings().GetRegenDuration(duty) > 0.0))
        return false;
    const CVehicleState& v = m_Vehicle;
    if (std::fabs(config.GetRegenSettings().GetTimeTrigger()) <= std::fabs(v.m_RegenTimeAcc))
        return true;
    if (std::fabs(config.GetRegenSettings().GetFuelTrigger()) <= std::fabs(v.m_RegenFuelAcc * m_FuelDensity))
        return true;
    return std::fabs(config.GetRegenSettings().GetDistanceTrigger()) <= std::fabs(v.m_RegenDistanceAcc);
}

// Only loads the time and fuel of a regeneration. Whether one is running is told by
// m_Regenerating, which the callers set, so this also serves to load the next one in advance.
void CSimState::StartRegeneration(const CConfig& config, int duty)
{
    m_Vehicle.m_RegenTimeLeft = config.GetRegenSettings().GetRegenDuration(duty);
    m_Vehicle.m_RegenFuelLeft = config.GetRegenFuelDose(duty);
}

namespace {

// All three go together, since one left at its trigger would start the next regeneration at once.
void clearAccumulators(CVehicleState& v)
{
    v.m_RegenTimeAcc = 0.0;
    v.m_RegenDistanceAcc = 0.0;
    v.m_RegenFuelAcc = 0.0;
}

} // namespace

// Expects the vehicle to have been advanced already. Each call takes one path: no regeneration
// data, none running (one may start here), one running with time left, or one whose time is used
// up.
void CSimState::FuelBookkeeping(CStepContext& context, double seconds, MapChoice map)
{
    const CConfig& config = context.config;
    CVehicleState& v = m_Vehicle;
    // The map is held in three places that must agree: the text for the trace, the vehicle's flag,
    // and the selection from which the next Step picks the fuel density.
    const auto setMap = [&](const char* text, bool advanced) {
        m_FuelMapText = text;
        v.m_AdvancedMap = advanced;
        m_Info.m_MapSelect = advanced ? 1 : 0;
    };
    // By now m_Info may describe the end of the advance; the saved info still holds the rates it
    // started with.
    const auto integrate = [&] {
        v.AddFuelAndDef(config, m_SavedInfo.m_FuelRate, m_SavedInfo.m_DefRate, seconds);
    };

    if (!config.GetRegenSettings().m_RegenDataLoaded) {
        v.m_RegenSimulated = false;
        if (map == MapChoice::Choose) {
            // The limits are exclusive: 50 mile/h at 5,500 ft without a high-load flag stays on
            // the base map, 50.1 mile/h takes the advanced one.
            const bool hard = v.m_Altitude > kAdvancedMapAltitude || v.m_Speed > kAdvancedMapSpeed ||
                              v.m_HighLoad60 || v.m_HighLoad120;
            setMap(hard ? kMapAdvanced : kMapBase, hard);
        }
        integrate();
        return;
    }
    const int duty = context.route.m_Duty;
    if (!m_Regenerating) {
        v.m_RegenSimulated = true;
        if (RegenerationDue(config, duty)) {
            m_Regenerating = true;
            clearAccumulators(v);
            v.m_RegenActive = true;
            setMap(kMapRegen, true);
            // Counted at the start, so a regeneration cut short by the end of the run is in the
            // count too.
            ++m_RegenCount;
            StartRegeneration(config, duty);
        } else {
            v.m_RegenActive = false;
            setMap(kMapNormal, false);
        }
        integrate();
        return;
    }
    if (v.m_RegenTimeLeft > 0.0) {
        v.m_RegenActive = true;
        setMap(kMapRegen, true);
        integrate();
        return;
    }
    // The advance that ends a regeneration burns its fuel, but none of it
    // counts toward the next trigger: the end clears the accumulators.
    integrate();
    EndRegeneration(context);
}

// Called from the bookkeeping and also straight from a steady step, so it resets the map itself.
// The final call reloads time and fuel for the next regeneration while m_Regenerating stays false.
void CSimState::EndRegeneration(CStepContext& context)
{
    m_Regenerating = false;
    m_Vehicle.m_RegenActive = false;
    m_FuelMapText = kMapNormal;
    m_Vehicle.m_AdvancedMap = false;
    m_Info.m_MapSelect = 0;
    clearAccumulators(m_Vehicle);
    StartRegeneration(context.config, context.route.m_Duty);
}
