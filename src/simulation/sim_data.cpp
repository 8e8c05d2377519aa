#include "simulation/sim_data.h"

#include "foundation/messages.h"
#include "foundation/units.h"
#include "model/calculation_guard.h"
#include "model/config.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

// A negative load still counts as a load, barely.
constexpr double kNegativeLoad = 0.0001;

double stateLoad(const CSimState& state)
{
    const CVehicleInfo& info = state.m_Info;
    if (!(info.m_AvailablePower > 0.0))
        return 0.0;
    const double load = info.m_DemandedPower / info.m_AvailablePower * 100.0;
    return load < 0.0 ? kNegativeLoad : load;
}

double stepDuration(const CSimState& state)
{
    return state.m_Vehicle.m_Time - state.m_Vehicle.m_PrevTime;
}

} // namespace

// --- Construction and states ---------------------------------------------------------

CSimData::CSimData()
{
    // The order the tables are laid out and fed in: the band tables, the idle
    // analysis, the gear summary.
    AttachResultTable(m_FuelData);
    AttachResultTable(m_TimeData);
    AttachResultTable(m_SpeedData);
    AttachResultTable(m_IdleData);
    AttachResultTable(m_GearSummary);
}
CSimData::~CSimData() = default;

void CSimData::SetConfig(const CConfig& config)
{
    m_SimTable.SetConfig(&config);
}

void CSimData::TakeStates(CSimData& source)
{
    m_States.insert(m_States.end(), source.m_States.begin(), source.m_States.end());
    source.m_States.clear();
}

double CSimData::GetStepTime(std::size_t index) const
{
    const double before = index > 0 ? m_States.at(index - 1).m_Vehicle.m_Time : 0.0;
    return m_States.at(index).m_Vehicle.m_Time - before;
}

double CSimData::GetStepDistance(std::size_t index) const
{
    const double before = index > 0 ? m_States.at(index - 1).m_Vehicle.m_Distance : 0.0;
    return m_States.at(index).m_Vehicle.m_Distance - before;
}

double CSimData::GetStepFuel(std::size_t index) const
{
    const double before = index > 0 ? m_States.at(index - 1).m_Vehicle.m_FuelUsed : 0.0;
    return m_States.at(index).m_Vehicle.m_FuelUsed - before;
}

double CSimData::GetTotalTime() const
{
    if (m_States.empty())
        throw std::invalid_argument("the run holds no state");
    return m_States.back().m_Vehicle.m_Time;
}

double CSimData::GetTotalDistance() const
{
    if (m_States.empty())
        throw std::invalid_argument("the run holds no state");
    return m_States.back().m_Vehicle.m_Distance;
}

double CSimData::GetTotalFuel() const
{
    if (m_States.empty())
        throw std::invalid_argument("the run holds no state");
    return m_States.back().m_Vehicle.m_FuelUsed;
}

// --- Accumulators ----------------------------------------------------------------------

namespace {

// Takes the interval up to state into the average load: weighted by the load
// of the state before it. The first state of a batch is the one the batch
// before ended with, whose interval that batch took in: only its load carries
// over, so the average does not depend on where the batches end.
void takeLoad(const CSimState& state, bool firstOfBatch, double& time, double& sum, double& lastLoad)
{
    const double dt = stepDuration(state);
    if (!firstOfBatch && dt > 0.0) {
        time += dt;
        sum += lastLoad * dt;
    }
    lastLoad = stateLoad(state);
}

} // namespace

double CSimData::UpdateAverageLoad()
{
    for (std::size_t i = 0; i < m_States.size(); ++i)
        takeLoad(m_States[i], i == 0, m_LoadTime, m_LoadTimeSum, m_LastLoad);
    const double average = m_LoadTime > 0.0 ? m_LoadTimeSum / m_LoadTime : 0.0;
    m_SimTable.m_AverageLoad = average;
    return average;
}

double CSimData::PeekAverageLoad(std::size_t index) const
{
    double time = m_LoadTime;
    double sum = m_LoadTimeSum;
    double last = m_LastLoad;
    for (std::size_t i = 0; i <= index && i < m_States.size(); ++i)
        takeLoad(m_States[i], i == 0, time, sum, last);
    return time > 0.0 ? sum / time : 0.0;
}

void CSimData::AddGraphPoints()
{
    // The batch's first state is the last one of the batch before, already
    // drawn (but for the run's first).
    const std::size_t first = m_GraphData.GetCount() > 0 ? 1 : 0;
    for (std::size_t i = first; i < m_States.size(); ++i) {
        const CSimState& state = m_States[i];
        CSegEng point;
        point.m_Distance = state.m_Vehicle.m_Distance;
        point.m_Altitude = state.m_Vehicle.m_Altitude;
        point.m_SpeedLimit = state.m_Vehicle.m_Speed;
        m_GraphData.AddPoint(point);
    }
    if (m_GraphData.GetCount() > 2 * GRAPH_POINTS)
        thinGraphPoints();
}

void CSimData::thinGraphPoints()
{
    // The graph draws about 600 points and every standstill: every other
    // point, the standstills and the latest keep that picture.
    const std::vector<CSegEng>& points = m_GraphData.GetPoints();
    std::vector<CSegEng> kept;
    kept.reserve(points.size() / 2 + 16);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % 2 == 0 || points[i].m_SpeedLimit == 0.0 || i + 1 == points.size())
            kept.push_back(points[i]);
    }
    m_GraphData.SetPoints(std::move(kept));
}

void CSimData::CountShifts()
{
    // Shifts into and out of the first gear are not counted: a shift from
    // third through first to fourth counts once. The gear to compare with is
    // carried between batches, so a batch that begins in the first gear (as
    // every launch does) still counts the shifts after it, and the count
    // does not depend on where the batches end.
    for (const CSimState& state : m_States) {
        const int gear = state.m_Vehicle.m_Gear;
        if (gear == 0)
            continue;
        if (m_ShiftGear != 0 && gear != m_ShiftGear)
            ++m_SimTable.m_ShiftCount;
        m_ShiftGear = gear;
    }
}

int CSimData::topGear() const
{
    const CConfig* config = GetConfig();
    return config ? config->GetTransmission().GetStepCount(Direction::Forward) - 1 : -1;
}

void CSimData::AccumulateCruise()
{
    const int top = topGear();
    for (std::size_t i = 1; i < m_States.size(); ++i) {
        const CSimState& state = m_States[i];
        if (!state.m_Vehicle.m_Cruise)
            continue;
        const double dt = GetStepTime(i);
        const double dd = GetStepDistance(i);
        const double df = GetStepFuel(i);
        m_SimTable.m_CruiseTime += dt;
        m_SimTable.m_CruiseDistance += dd;
        m_SimTable.m_CruiseFuel += df;
        if (state.m_Vehicle.m_Gear == top) {
            m_SimTable.m_TopGearCruiseTime += dt;
            m_SimTable.m_TopGearCruiseDistance += dd;
            m_SimTable.m_TopGearCruiseFuel += df;
        }
    }
}

void CSimData::AccumulateTopGear()
{
    const int top = topGear();
    for (std::size_t i = 1; i < m_States.size(); ++i) {
        if (m_States[i].m_Vehicle.m_Gear != top)
            continue;
        m_SimTable.m_TopGearTime += GetStepTime(i);
        m_SimTable.m_TopGearDistance += GetStepDistance(i);
        m_SimTable.m_TopGearFuel += GetStepFuel(i);
    }
}

void CSimData::AccumulateTopGearMinus1()
{
    const int below = topGear() - 1;
    for (std::size_t i = 1; i < m_States.size(); ++i) {
        if (m_States[i].m_Vehicle.m_Gear != below)
            continue;
        m_SimTable.m_TopGearMinus1Time += GetStepTime(i);
        m_SimTable.m_TopGearMinus1Distance += GetStepDistance(i);
        m_SimTable.m_TopGearMinus1Fuel += GetStepFuel(i);
    }
}

// --- Resets --------------------------------------------------------------------------------

void CSimData::ResetShiftCounts()
{
    m_SimTable.m_ShiftCount = 0;
    m_SimTable.m_TopShiftCount = 0;
    m_SimTable.m_TopDownshifts = 0;
    m_SimTable.m_TopMinus1Downshifts = 0;
    m_ShiftGear = 0;
}

void CSimData::ResetAverageLoad()
{
    m_SimTable.m_AverageLoad = 0.0;
    m_LoadTimeSum = 0.0;
    m_LoadTime = 0.0;
    m_LastLoad = 0.0;
}

void CSimData::ResetCruise()
{
    m_SimTable.m_CruiseTime = 0.0;
    m_SimTable.m_CruiseFuel = 0.0;
    m_SimTable.m_CruiseDistance = 0.0;
}

void CSimData::ResetTopGearMinus1()
{
    m_SimTable.m_TopGearMinus1Time = 0.0;
    m_SimTable.m_TopGearMinus1Distance = 0.0;
    m_SimTable.m_TopGearMinus1Fuel = 0.0;
    m_SimTable.m_TopGearFuel = 0.0;
}

// --- Load windows --------------------------------------------------------------------------

bool CSimData::CheckLoad(std::deque<CLoad>& window, const CSimState& state, double windowSeconds,
                         double threshold)
{
    window.push_front({state.m_Vehicle.m_Time, stepDuration(state), state.m_Info.GetLoadPercent()});
    if (state.m_Vehicle.m_Time < windowSeconds)
        return false;
    double duration = 0.0;
    double weighted = 0.0;
    // Walked with an iterator: the window holds a minute or two of steps and
    // is summed at every step, and indexing a deque finds its block each time.
    for (auto it = window.begin(); it != window.end(); ++it) {
        const CLoad& sample = *it;
        if (duration + sample.duration > windowSeconds) {
            const double part = windowSeconds - duration;
            duration += part;
            weighted += part * sample.load;
            window.erase(std::next(it), window.end());
            break;
        }
        duration += sample.duration;
        weighted += sample.duration * sample.load;
    }
    return duration > 0.0 && weighted / duration > threshold;
}

// --- End of run ----------------------------------------------------------------------------

void CSimData::StoreResults(double fuel, double def, double miles, double seconds, double topGearPercent,
                            double advancedMapTime, double regenFuel)
{
    m_SimTable.CRouteDataSettings::Copy(this);
    m_SimTable.SetResults(fuel, def, miles, seconds, topGearPercent, advancedMapTime, regenFuel);
    for (CRunResultTable* table : m_ResultTables)
        table->Fill(*this);
}

void CSimData::AddIdleTime(unsigned percent)
{
    if (percent == 0 || percent >= 100)
        return;
    CSimTable& row = m_SimTable;
    row.m_TripTime = row.m_TripTime * 100.0 / (100.0 - percent);
    row.m_IdleTime = percent / 100.0 * row.m_TripTime;
    for (CRunResultTable* table : m_ResultTables)
        table->Fill(*this);
    const double density = GuardFuelDensity(row.m_FuelDensity);
    const double idleRate = row.m_Config ? row.m_Config->GetEngine().GetIdleFuelRate(true) : 0.0;
    row.m_IdleFuel = idleRate * row.m_IdleTime / (SECONDS_PER_HOUR * density);
    row.m_TripFuel += row.m_IdleFuel;
    row.m_FuelEconomy =
        row.m_TripFuel > 0.0 ? row.m_TripDistance / (row.m_RegenFuel / density + row.m_TripFuel) : 0.0;
}

double CSimData::GetTopGearTimePercent() const
{
    if (m_States.empty() || !(GetTotalTime() > 0.0))
        return 0.0;
    return 100.0 * m_SimTable.m_TopGearTime / GetTotalTime();
}

std::size_t CSimData::GetHeldBytes() const
{
    return m_States.capacity() * sizeof(CSimState) + m_GraphData.GetPoints().capacity() * sizeof(CSegEng) +
           (m_Load60Window.size() + m_Load120Window.size()) * sizeof(CLoad);
}
