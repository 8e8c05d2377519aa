#pragma once
// One simulation of one configuration over a run route, driven a batch of
// steps at a time: it builds the run route from the loaded route (one way, or
// out and back), resets the run's tables, creates the first state, and then
// each Tick takes up to the given number of steps, keeps the tables up to
// date, follows the displayed leg and ends the run as finished, stalled or in
// error with its message. Ending it (at the end of the run, or early with
// End) completes the tables and stores the totals; Abort drops the run.
//
// The progress dialog calls Tick from its timer and draws what the display
// accessors give; the batch tests and RunRouteSimulation's quiet mode call it
// in a loop. Prompts and messages go through the message sink, none in a
// quiet run. Between ticks the run holds only its current state.
//
// Every loop is bounded: a step's own searches by their tries, and the run by
// a budget of steps and of the sub-steps of their paths (StepLimit), past
// which it ends in error.
#include "simulation/loaded_route.h"
#include "simulation/route_eng.h"
#include "simulation/trace_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CConfig;
class CShiftStrategy;
class CSimData;
class CSimState;

// The trip of one run, as the trip dialog gives it.
struct RUN_OPTIONS {
    double m_OutboundWeight = 0.0;   // lb
    double m_ReturnWeight = 0.0;     // lb, from the turnaround of a round trip on
    bool m_ExceedSpeedLimit = false; // limits from 55 mile/h up may be exceeded
    bool m_RoundTrip = false;        // out, and back over the same route reversed
    bool m_Quiet = false;            // no prompts and no messages
    // Stops one way, the end stop among them. The run route's first direction
    // takes them and the count becomes 0: options used again for another run
    // have no stops until they are set again.
    int m_Stops = 0;
    // Names the trace file of a traced user; no trace when empty.
    std::string m_TraceTitle;
};

// End codes of a run.
enum RUN_END_CODE : int {
    RUN_RUNNING = 0, // or ended early with End
    RUN_ERROR = 1,
    RUN_STALLED = 2,
    RUN_FINISHED = 3,
    RUN_NOT_AVAILABLE = 4, // no shift strategy drives this configuration (no forward gears)
};

class CSimRunDriver {
public:
    static constexpr int TICK_INTERVAL_MS = 25;     // the progress dialog's pace
    static constexpr int FAST_TICK_INTERVAL_MS = 1; // after End or Abort was answered No
    static constexpr int STEPS_PER_TICK = 100;
    static constexpr double LEG_MARGIN = 20.0; // ft past a leg's end before the next is shown

    CSimRunDriver();
    ~CSimRunDriver();
    CSimRunDriver(const CSimRunDriver&) = delete;
    CSimRunDriver& operator=(const CSimRunDriver&) = delete;

    // Prepares the run of results' configuration copy over route for the trip
    // of options: the run route (route appended forwards, and reversed from
    // its end for a round trip, with the options' stops one way, which it
    // consumes), the trip settings, the first state and the tables; the trace
    // file for a traced user. False, with the end code RUN_NOT_AVAILABLE,
    // when there is no configuration copy or no strategy for it; the run then
    // never steps.
    [[nodiscard]] bool Setup(const CLoadedRoute& route, CSimData& results, RUN_OPTIONS& options);

    // Drives the run with strategy in place of the configuration's own, after
    // Setup: how the driver meets whatever end code a step returns is tested
    // through it.
    void UseStrategy(const CShiftStrategy& strategy) { m_Strategy = &strategy; }

    // The run starts: the first leg is shown and the end code is 0.
    void Start();
    // One timer tick: up to steps steps while running; when the run has ended,
    // its message (not in a quiet run) and its completion. Returns the end code.
    int Tick(int steps = STEPS_PER_TICK);
    // The End button: ends a running run after asking (Yes by default, not
    // asked in a quiet run) and completes it with the results so far. False
    // when the user chose to go on: the caller goes on ticking at the fast pace.
    bool End();
    // The Abort button: the same question; on Yes the states are cleared and
    // the end code is 1. False when the user chose to go on.
    bool Abort();
    // Runs Start and Tick until the run is over (the quiet mode of a run).
    [[nodiscard]] int RunToEnd();

    // Up to steps steps; the end code. Internal to a tick, open for tests.
    [[nodiscard]] int RunSteps(int steps);

    bool IsQuiet() const { return m_Quiet; }
    bool IsOver() const { return m_Over; }
    bool IsAborted() const { return m_Aborted; }
    bool WantsFastPace() const { return m_FastPace; }
    int GetEndCode() const { return m_EndCode; }
    // The message the end of the run showed (or would have, quiet); empty for none.
    const std::string& GetEndMessage() const { return m_EndMessage; }

    // The run's budget of steps and of their paths' sub-steps (each counts
    // one); by default one million plus 2,000 a mile of run route. A run
    // route too long to count saturates it at the most an int64 holds; one
    // whose length is not a number gets the million alone.
    void SetStepLimit(std::int64_t steps) { m_StepLimit = steps; }
    std::int64_t GetStepLimit() const { return m_StepLimit; }
    std::int64_t GetStepCount() const { return m_StepCount; }

    // --- What the progress display shows -----------------------------------------
    const CRouteEng& GetRoute() const { return m_Route; }
    const RUN_LEGS& GetLegs() const { return m_Legs; }
    // The displayed leg: its name, start, end and length (ft, at least 1).
    const std::string& GetLegName() const { return m_LegName; }
    double GetLegStart() const { return m_LegStart; }
    double GetLegEnd() const { return m_LegEnd; }
    double GetLegLength() const { return m_LegLength; }
    // The vehicle's distance, kept within the displayed leg.
    double GetPosition() const { return m_Position; }
    // 100 x position / the run route's end; 0 for a run route of no length.
    double GetPercentComplete() const;
    // "Route Simulation (37% Complete)".
    std::string GetPercentText() const;
    // The displayed leg's altitude profile as the heights of width columns of
    // a strip height pixels high.
    std::vector<std::uint16_t> GetProfileStrip(int width, int height) const;

private:
    void updateProfileWindow();
    void setProgressPosition(double distance);
    void finishRun();
    void endOfRun();
    bool confirmTermination() const;
    // The state stands at (or has passed) the run route's last point.
    bool hasReachedTheEnd(const CSimState& state) const;
    void traceState(std::size_t index);

    CRouteEng m_Route;
    RUN_LEGS m_Legs;
    CSimData* m_SimData = nullptr;
    const CShiftStrategy* m_Strategy = nullptr;
    std::unique_ptr<CTraceFile> m_TraceFile;
    bool m_Quiet = false;
    int m_EndCode = RUN_RUNNING;
    bool m_Over = false;
    bool m_Aborted = false;
    bool m_FastPace = false;
    std::string m_EndMessage;
    std::size_t m_LegIndex = 0;
    std::string m_LegName;
    double m_LegStart = 0.0;
    double m_LegEnd = 0.0;
    double m_LegLength = 0.0;
    double m_Position = 0.0;
    std::int64_t m_StepLimit = 0;
    std::int64_t m_StepCount = 0;
};

// Runs config over route into results for the trip of options (whose stops it
// consumes). With a host given, the driver is set up and handed to it, and it
// shows the driver and ticks it (the progress dialog); without, the run goes
// to its end here. Returns the end code (0 when ended early with End), 1 when
// there is no configuration or the run was aborted (its states are then
// cleared), RUN_NOT_AVAILABLE when no strategy drives config.
class CSimRunHost {
public:
    virtual ~CSimRunHost() = default;
    // Shows the running driver until it is over.
    virtual void Run(CSimRunDriver& driver) = 0;
};
[[nodiscard]] int RunRouteSimulation(CSimRunHost* host, CSimData& results, const CLoadedRoute& route,
                                     const CConfig* config, RUN_OPTIONS& options);
