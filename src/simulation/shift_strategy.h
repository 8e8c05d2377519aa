#pragma once
// How a configuration's vehicle chooses its gears and advances: the step's
// strategy. Each strategy owns the steps of its algorithm and works on the
// simulation state it is handed; the state keeps what both share (its fields,
// the stop, the fuel bookkeeping and regeneration, the trace record).
//
// Strategies hold no data of their own: one instance of each serves every run.
class CConfig;
class CSimData;
class CSimState;
struct CStepContext;

class CShiftStrategy {
public:
    virtual ~CShiftStrategy() = default;
    // One step from last, the last state of results' list, which stays as it
    // is: the run's tables may have taken it in already. Appends the step's
    // states and may set the end code.
    virtual void Step(const CSimState& last, CSimData& results, CStepContext& context) const = 0;
};

// The strategy that drives config, or null when none can (a transmission
// without forward steps).
const CShiftStrategy* ShiftStrategyFor(const CConfig& config);
bool UsesAutomaticStrategy(const CConfig& config);
