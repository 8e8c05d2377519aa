#pragma once
// Small fixtures of the result-table tests: states with the fields the
// tables read, a run whose engine-speed bands end at 2175 r/min, a logged-in
// user with chosen units, and the clipboard text split into lines and cells.
#include "component_edits.h"
#include "foundation/clipboard_text.h"
#include "foundation/current_user.h"
#include "foundation/data_table.h"
#include "foundation/services.h"
#include "model/engine.h"
#include "simulation/sim_data.h"

#include <sstream>
#include <string>
#include <vector>

struct TableSample {
    double time = 0.0;     // s
    double distance = 0.0; // ft
    double fuel = 0.0;     // US gal used
    double rpm = 0.0;
    double load = 0.0;  // fuel percent
    double speed = 0.0; // mile/h
    int gear = 0;
};

inline CSimState TableState(const TableSample& s)
{
    CSimState state;
    state.m_Vehicle.m_Time = s.time;
    state.m_Vehicle.m_Distance = s.distance;
    state.m_Vehicle.m_FuelUsed = s.fuel;
    state.m_Vehicle.m_Speed = s.speed;
    state.m_Vehicle.m_Gear = s.gear;
    state.m_Info.m_EngineRpm = s.rpm;
    state.m_Info.m_FuelPercent = s.load;
    return state;
}

inline void SetStates(CSimData& results, const std::vector<TableSample>& samples)
{
    results.ClearStates();
    for (const TableSample& s : samples)
        results.m_States.push_back(TableState(s));
}

// The run driver's hand-over between ticks: only the last state stays.
inline void KeepLastState(CSimData& results)
{
    const CSimState last = results.m_States.back();
    results.ClearStates();
    results.m_States.push_back(last);
}

// Bands 700, 1000, 1200 ... 1800 and 2100 + 75 r/min.
inline void InitBands(CSimData& results)
{
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) {
        r.Model = "VK14";
        r.Curve.m_X[0] = 800.0;
        r.Curve.m_X[1] = 2100.0;
        r.Curve.m_Count = 2;
    });
    results.m_RpmBands.Init(engine);
}

// Installs a logged-in user with the given unit preset (0 English, 1 metric).
class ScopedUser {
public:
    explicit ScopedUser(int preset = 0) : m_Scope(setUp(preset)) {}
    CUnitSettings& Units() { return m_User.m_Units; }

private:
    CServiceContext& setUp(int preset)
    {
        m_User.m_Units.SetPreset(preset);
        m_Context.currentUser = &m_User;
        return m_Context;
    }
    CCurrentUser m_User;
    CServiceContext m_Context;
    CScopedServiceContext m_Scope;
};

// The table's clipboard text, a vector of cells per line.
inline std::vector<std::vector<std::string>> ClipboardCells(const CDataTable& table)
{
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    std::vector<std::vector<std::string>> lines;
    const std::string text = clip.GetText();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        lines.push_back(cells);
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}
