/*
 * Drives one route simulation from set-up to its end code. RunRouteSimulation puts the
 * configuration into the results, Setup builds the run route and the first state, and Start marks
 * the run as running. Tick then has RunSteps advance the state list in batches, and an end code
 * other than RUN_RUNNING leads to endOfRun and, for a run that could be set up, to finishRun,
 * which stores the totals. Once m_Over is set, Tick, End and Abort do nothing more.
 */
#include "simulation/sim_run_driver.h"

#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/config.h"
#include "simulation/data_log.h"
#include "simulation/shift_strategy.h"
#include "simulation/sim_constants.h"
#include "simulation/sim_data.h"
#include "simulation/string_ids.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kBaseStepLimit = 1000000;
constexpr std::int64_t kStepsPerMile = 2000;
constexpr double kAltitudeScale = 5000.0; // ft, the strip's altitude scale steps
constexpr double kAltitudeOffset = 500.0; // ft below sea level the strip still shows

// The run's budget for a run route ending at endDistance ft. A route too
// long to count (infinite, say) saturates it rather than overflowing; one
// whose length is not a number, or under a mile, gets the base alone.
std::int64_t stepBudget(double endDistance)
{
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const double miles = endDistance / FEET_PER_MILE;
    if (!(miles >= 1.0))
        return kBaseStepLimit; // not a number, or less than a mile
    // Tested before the cast below, because converting a double too large for the integer type is
    // undefined.
    if (miles >= static_cast<double>((kMost - kBaseStepLimit) / kStepsPerMile))
        return kMost;
    // Only whole miles count: 100.7 miles give 1000000 + 100 * 2000 = 1200000 steps.
    return kBaseStepLimit + static_cast<std::int64_t>(miles) * kStepsPerMile;
}

} // namespace

CSimRunDriver::CSimRunDriver() = default;
CSimRunDriver::~CSimRunDriver() = default;

// Needs the configuration copy already in results; without one, or without a strategy for it, the
// run gets RUN_NOT_AVAILABLE. Keeps a pointer to results, which must outlive its use here.
bool CSimRunDriver::Setup(const CLoadedRoute& route, CSimData& results, RUN_OPTIONS& options)
{
    m_SimData = &results;
    m_Quiet = options.m_Quiet;
    m_LegIndex = 0;
    m_LegLength = 0.0;
    m_Position = 0.0;
    m_Route = CRouteEng();
    m_Legs = RUN_LEGS();

    route.AppendRoute(m_Route, m_Legs, 0.0, false, true, options.m_Stops);
    // Read before the return route is appended, since it is both where that route starts and the
    // turnaround distance.
    const double outboundEnd = m_Route.GetEndDistance();
    if (options.m_RoundTrip)
        route.AppendRoute(m_Route, m_Legs, outboundEnd, true, true, options.m_Stops);
    m_Route.m_RoundTrip = options.m_RoundTrip ? 1 : 0;
    m_Route.m_OutboundWeight = options.m_OutboundWeight;
    m_Route.ComputeTotals();

    results.ClearStates();
    CSimState first;
    first.Init();
    first.m_ExceedSpeedLimit = options.m_ExceedSpeedLimit;
    if (options.m_RoundTrip) {
        m_Route.m_ReturnWeight = options.m_ReturnWeight;
        first.m_TurnaroundDistance = outboundEnd;
    } else {
        m_Route.m_ReturnWeight = options.m_OutboundWeight;
        first.m_TurnaroundDistance = 0.0;
    }
    const CConfig* config = results.GetConfig();
    first.m_Vehicle.m_RegenSimulated = config && config->GetRegenSettings().m_RegenDataLoaded;
    // RunSteps and finishRun read the last state, so the list must hold one before the first step.
    results.m_States.push_back(first);
    results.CRouteDataSettings::Copy(&m_Route);

    m_StepCount = 0;
    m_StepLimit = stepBudget(m_Route.GetEndDistance());
    m_Strategy = config ? ShiftStrategyFor(*config) : nullptr;
    if (!m_Strategy) {
        m_EndCode = RUN_NOT_AVAILABLE;
        return false;
    }

    results.m_RpmBands.Init(config->GetEngine());
    results.ClearGraphPoints();
    for (CRunResultTable* table : results.GetResultTables())
        table->Init(results, *config);
    results.ResetShiftCounts();
    results.ResetAverageLoad();
    results.ResetIdleTime();
    results.ResetCruise();
    results.ResetTopGearMinus1();
    results.m_Load60Window.clear();
    results.m_Load120Window.clear();

    m_TraceFile.reset();
    if (CTraceFile::IsTracedLevel(GetCurrentAccessLevel()) && !options.m_TraceTitle.empty()) {
        auto trace = std::make_unique<CTraceFile>();
        if (trace->Open(CTraceFile::TracePath(GetUserDataFolder(), options.m_TraceTitle)))
            m_TraceFile = std::move(trace);
    }
    return true;
}

// Selects the first leg even for a run without a strategy, whose end code stays RUN_NOT_AVAILABLE
// so that the first Tick ends it.
void CSimRunDriver::Start()
{
    updateProfileWindow();
    if (m_Strategy)
        m_EndCode = RUN_RUNNING;
}

int CSimRunDriver::RunToEnd()
{
    Start();
    while (!m_Over)
        Tick(STEPS_PER_TICK);
    return m_EndCode;
}

// --- Steps -------------------------------------------------------------------------------

bool CSimRunDriver::hasReachedTheEnd(const CSimState& state) const
{
    // A route without points is never reached. The tolerance lets a step that stops a rounding
    // error short still count.
    return m_Route.GetCount() > 0 &&
           state.m_Vehicle.m_Distance >= m_Route.GetEndDistance() - SimConstants().tolerance;
}

void CSimRunDriver::traceState(std::size_t index)
{
    if (!m_TraceFile)
        return;
    m_TraceFile->WriteHeaderIfDue(g_DataLog);
    const CSimState& state = m_SimData->m_States[index];
    if (!(state.m_Vehicle.m_Time - state.m_Vehicle.m_PrevTime > CTraceFile::TIME_STEP_THRESHOLD))
        return;
    // Peeks because UpdateAverageLoad takes the whole batch in at its end; calling it here would
    // add intervals twice.
    g_DataLog.m_Values[DL_AVG_LOAD] = m_SimData->PeekAverageLoad(index);
    state.FillTraceRecord(g_DataLog, *m_SimData->GetConfig(), m_Route);
    m_TraceFile->WriteRow(g_DataLog);
}

// Makes at least one pass, even when steps is 0, then hands the batch to the accumulators and cuts
// the list to its last state. Needs a strategy, a configuration and a non-empty list.
int CSimRunDriver::RunSteps(int steps)
{
    CSimData& results = *m_SimData;
    const CConfig& config = *results.GetConfig();
    std::vector<CSimState>& states = results.m_States;
    int endCode = m_EndCode;
    do {
        const std::size_t taken = states.size() - 1;
        states.back().HandleStop(results, config, m_Route);
        if (m_Route.IsLastPoint(states.back().m_Vehicle.m_Segment))
            endCode = RUN_FINISHED;
        if (endCode == RUN_RUNNING) {
            // The step's sub-steps come out of the run's budget, after the
            // one the step itself takes.
            const std::int64_t granted = m_StepCount < m_StepLimit ? std::min(m_StepLimit - m_StepCount - 1,
                                                                              CStepContext::MOST_SUB_STEPS)
                                                                   : 0;
            // With a limit of 1000000 and a count of 999990, at most 9 sub-steps are granted; a
            // step that uses 4 takes the count to 999994, and the step itself then makes it
            // 999995.
            std::int64_t left = granted;
            endCode = states.back().Step(results, config, m_Route, *m_Strategy, left);
            m_StepCount += granted - left;
            if (left == 0 && endCode == RUN_ERROR)
                ShowDiagnostic("VEHICLE_ERROR in ::::::::::CSimRunDriver::RunSteps - step limit\n");
        }
        // The step that reaches the end of the route ends the run, at once and
        // at its stop, whatever the batch: a batch that went on would take one
        // step more there than a batch ending with it.
        if (endCode == RUN_RUNNING && hasReachedTheEnd(states.back())) {
            // HandleStop otherwise runs at the top of the next pass, which a finished run does not
            // have.
            states.back().HandleStop(results, config, m_Route);
            endCode = RUN_FINISHED;
        }
        // New states enter the load windows once and in time order, as CheckLoad puts the newest
        // sample in front and sums back from it. The flags are set before the state is traced.
        for (std::size_t i = taken + 1; i < states.size(); ++i) {
            CSimState& state = states[i];
            state.m_Vehicle.m_HighLoad60 = results.CheckLoad60(state);
            state.m_Vehicle.m_HighLoad120 = results.CheckLoad120(state);
            traceState(i);
        }
        --steps;
        const CSimState& last = states.back();
        // Only a run that is still going finishes: a stall or an error met on
        // the way to the last point stays what it was.
        if (endCode == RUN_RUNNING && m_Route.IsLastPoint(last.m_Vehicle.m_Segment))
            endCode = RUN_FINISHED;
        if (endCode == RUN_RUNNING && ++m_StepCount >= m_StepLimit) {
            ShowDiagnostic("VEHICLE_ERROR in ::::::::::CSimRunDriver::RunSteps - step limit\n");
            endCode = RUN_ERROR;
        }
        // Past the leg's end, the position is first held at that end, then the next leg is chosen
        // and the batch cut short; Tick afterwards sets the position within the new leg.
        if (last.m_Vehicle.m_Distance > m_LegEnd + LEG_MARGIN) {
            setProgressPosition(last.m_Vehicle.m_Distance);
            updateProfileWindow();
            steps = 0;
        }
    } while (endCode == RUN_RUNNING && steps > 0);

    // These read the batch from the state list, so they must run before it is cut. They also run
    // after a stall or an error, so the part driven still counts.
    results.UpdateAverageLoad();
    results.AddGraphPoints();
    results.CountShifts();
    results.AccumulateCruise();
    results.AccumulateTopGear();
    results.AccumulateTopGearMinus1();
    for (CRunResultTable* table : results.GetResultTables())
        table->Accumulate(results, config);

    // Copied by value, since clear() destroys the element. This state opens the next batch, where
    // its own interval is not taken in again.
    const CSimState current = states.back();
    states.clear();
    states.push_back(current);
    return endCode;
}

// --- Ticks and the end of the run ---------------------------------------------------------

int CSimRunDriver::Tick(int steps)
{
    if (m_Over)
        return m_EndCode;
    if (!m_Strategy) {
        endOfRun();
        return m_EndCode;
    }
    if (m_EndCode == RUN_RUNNING) {
        m_EndCode = RunSteps(steps);
        setProgressPosition(m_SimData->m_States.back().m_Vehicle.m_Distance);
    }
    if (m_EndCode == RUN_RUNNING && m_Route.GetCount() > 0 && m_Position >= m_Route.GetEndDistance())
        m_EndCode = RUN_FINISHED;
    if (m_EndCode == RUN_RUNNING)
        return m_EndCode;
    endOfRun();
    return m_EndCode;
}

void CSimRunDriver::endOfRun()
{
    unsigned message = 0;
    switch (m_EndCode) {
    case RUN_ERROR:
        message = IDS_RUN_ERROR;
        break;
    case RUN_STALLED:
        message = IDS_RUN_STALLED;
        break;
    case RUN_FINISHED:
        message = IDS_RUN_FINISHED;
        break;
    case RUN_NOT_AVAILABLE:
        m_EndMessage = LoadStringOrThrow(IDS_RUN_NOT_AVAILABLE);
        if (!m_Quiet)
            ShowMessage(m_EndMessage, MB_OK);
        // No finishRun here: Setup returned before the tables were laid out.
        m_Over = true;
        return;
    default:
        m_EndCode = RUN_ERROR;
        ShowDiagnostic("VEHICLE_ERROR in ::::::::::CProgressDialog::OnTimer - default\n");
        message = IDS_RUN_UNKNOWN;
        break;
    }
    // updateProfileWindow makes a leg at least 1 ft long, so a route of 0.5 ft has a leg of 1 and
    // passes this test, while a single leg of 5280 ft falls short by the tolerance. No end message
    // is set, but the totals are still stored.
    if (m_EndCode == RUN_FINISHED && m_LegLength - SimConstants().tolerance >= m_Route.GetEndDistance()) {
        // A run route shorter than a foot has not been driven.
        m_EndCode = RUN_ERROR;
        ShowDiagnostic("VEHICLE_ERROR in ::::::::::CProgressDialog::OnTimer - VEHICLE_FINISHED!!!!!\n");
        finishRun();
        return;
    }
    m_EndMessage = LoadStringOrThrow(message);
    if (!m_Quiet)
        ShowMessage(m_EndMessage, m_EndCode == RUN_FINISHED ? MB_OK | MB_ICONINFORMATION : MB_OK);
    finishRun();
}

bool CSimRunDriver::confirmTermination() const
{
    if (m_EndCode != RUN_RUNNING || m_Quiet)
        return true;
    return ShowMessage(LoadStringOrThrow(IDS_TERMINATE), MB_YESNO) == IDYES;
}

// Stops early but keeps what was driven: finishRun stores the totals up to the last state, and the
// end code stays as it was.
bool CSimRunDriver::End()
{
    if (m_Over)
        return true;
    if (!confirmTermination()) {
        m_FastPace = true;
        return false;
    }
    if (!m_Strategy) {
        m_Over = true;
        return true;
    }
    finishRun();
    return true;
}

// Unlike End, throws the states away. finishRun reads the last state, so it must not run
// afterwards; m_Over sees to that, as Tick and End then return at once.
bool CSimRunDriver::Abort()
{
    if (m_Over)
        return true;
    if (!confirmTermination()) {
        m_FastPace = true;
        return false;
    }
    if (m_SimData)
        m_SimData->ClearStates();
    ShowDiagnostic("VEHICLE_ERROR in ::::::::::CProgressDialog::OnCancel\n");
    m_EndCode = RUN_ERROR;
    m_Aborted = true;
    m_Over = true;
    m_TraceFile.reset();
    return true;
}

void CSimRunDriver::finishRun()
{
    CSimData& results = *m_SimData;
    CSimState& last = results.m_States.back();
    const CVehicleState& v = last.m_Vehicle;
    last.m_RegenTimeTotal = v.m_RegenTime;
    last.m_RegenFuelTotal = v.m_RegenFuel;
    // Finish comes before StoreResults, which is given the gear summary's total and calls Fill on
    // the tables.
    for (CRunResultTable* table : results.GetResultTables())
        table->Finish(results);
    // The gear summary's top-gear share leaves out the time spent standing.
    results.StoreResults(v.m_FuelUsed, v.m_DefUsed, v.m_Distance / FEET_PER_MILE, v.m_Time,
                         results.m_GearSummary.GetTotal(), v.m_AdvancedMapTime, v.m_RegenFuel);
    m_TraceFile.reset();
    m_Over = true;
}

// --- Display -----------------------------------------------------------------------------

void CSimRunDriver::updateProfileWindow()
{
    // m_LegIndex is the leg after the one on display; when none is left, the last leg stays.
    const std::size_t count = m_Legs.m_Starts.size();
    if (count == 0 || m_LegIndex >= count)
        return;
    if (m_TraceFile)
        m_TraceFile->StartLeg();
    m_LegStart = 0.0;
    m_LegEnd = 0.0;
    m_LegLength = 0.0;
    // Passes over legs that end before the position. With starts 0, 1000 and 3000 and a position
    // of 1000, the second call takes 1000 to 3000 and stops there.
    do {
        m_LegStart = m_Legs.m_Starts[m_LegIndex];
        m_LegName = m_LegIndex < m_Legs.m_Names.size() ? m_Legs.m_Names[m_LegIndex] : std::string();
        ++m_LegIndex;
        m_LegEnd = m_LegIndex < count ? m_Legs.m_Starts[m_LegIndex] : m_Route.GetEndDistance();
        m_LegLength = std::max(m_LegEnd - m_LegStart, 1.0);
    } while (m_Position > m_LegEnd && m_LegIndex < count);
}

void CSimRunDriver::setProgressPosition(double distance)
{
    // std::clamp needs its lower bound not above its upper one, which the inner max guarantees.
    m_Position = std::clamp(distance, m_LegStart, std::max(m_LegStart, m_LegEnd));
}

double CSimRunDriver::GetPercentComplete() const
{
    const double end = m_Route.GetEndDistance();
    return end > 0.0 ? 100.0 * m_Position / end : 0.0;
}

std::string CSimRunDriver::GetPercentText() const
{
    return FormatText(IDS_PERCENT_COMPLETE, GetPercentComplete());
}

std::vector<std::uint16_t> CSimRunDriver::GetProfileStrip(int width, int height) const
{
    std::vector<std::uint16_t> columns;
    if (width <= 0 || height <= 0)
        return columns;
    // Rounded up to a whole 5000 ft: a highest point of 6200 ft gives 10000, and with height 105
    // sea level comes out at 105 * 500 / 10500 = 5. The floor of 0 keeps the divisor below at 500
    // or more.
    const double scale = std::max(0.0, std::ceil(m_Route.m_MaxAltitude / kAltitudeScale) * kAltitudeScale);
    columns.reserve(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        const double x = m_LegStart + i * m_LegLength / width;
        const double altitude = m_Route.GetAltitudeAt(x);
        const double value = height * (altitude + kAltitudeOffset) / (scale + kAltitudeOffset);
        columns.push_back(static_cast<std::uint16_t>(std::clamp(value, 0.0, static_cast<double>(height))));
    }
    return columns;
}

// --- A whole run ----------------------------------------------------------------------------

int RunRouteSimulation(CSimRunHost* host, CSimData& results, const CLoadedRoute& route, const CConfig* config,
                       RUN_OPTIONS& options)
{
    if (!config)
        return RUN_ERROR;
    // Must come before Setup, which reads the configuration from results and not from the caller.
    results.SetConfig(*config);
    if (!results.GetConfig())
        return RUN_ERROR;
    CSimRunDriver driver;
    // One that cannot be set up never steps and ends with RUN_NOT_AVAILABLE, answered below.
    static_cast<void>(driver.Setup(route, results, options));
    if (host)
        host->Run(driver);
    else
        // Its end code is the driver's, answered below.
        static_cast<void>(driver.RunToEnd());
    if (driver.IsAborted()) {
        results.ClearStates();
        return RUN_ERROR;
    }
    return driver.GetEndCode();
}
