#pragma once
// A dynamometer run: one load profile replayed on up to four engines of the
// engine data, with an optional text log per engine beside the profile. The
// set-up dialog adds the engines and names the profile, the command runs it,
// and the report reads the profile and every engine afterwards.
//
// Failures are negative codes; the profile and each engine keep their own
// error flag and text. A profile failure ends the run (Run shows its text);
// an engine failure ends only that engine.
#include "model/engine_tables.h"
#include "simulation/dyno_engine.h"
#include "simulation/dyno_load_profile.h"

#include <memory>
#include <string>
#include <vector>

class CDynamometer {
public:
    // Engines from the program's engine data.
    CDynamometer();
    // Engines from tables of the caller's (only read; they must outlive the run).
    explicit CDynamometer(const CEngineTables& tables);
    ~CDynamometer();
    CDynamometer(const CDynamometer&) = delete;
    CDynamometer& operator=(const CDynamometer&) = delete;

    // Appends an engine; an empty description becomes the id. 0, or -2 when
    // the engine cannot be made.
    [[nodiscard]] int AddEngine(int engineId, const std::string& description);
    // Makes the profile to be read from fileName. 0, or -2 when it cannot be
    // made.
    [[nodiscard]] int SetLoadProfileFile(const std::string& fileName);
    // Loads the profile and replays it on every engine in list order, each
    // with its log when m_GenerateLog is on. 0; the profile's failure code
    // after showing its text; -3 without a profile.
    [[nodiscard]] int Run();
    // No engines, no profile, no log.
    void Reset();

    int m_EngineCount = 0;
    bool m_GenerateLog = false;
    std::vector<std::unique_ptr<CDynoEngine>> m_Engines; // in the order added
    std::unique_ptr<CDynoLoadProfile> m_LoadProfile;

private:
    CEngineTables m_Tables;
};
