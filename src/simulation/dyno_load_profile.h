#pragma once
// An engine load profile (a text file, extension lpf) and its replay on the
// engines of a dynamometer run.
//
// The file: line 1 the description; line 2 the trip length after "miles="
// (in any case, any text before it); line 3 the recording engine after
// "engineid="; then one item per line to the end of the file, "time, r/min,
// load" in seconds from the start, r/min and percent of full load, anything
// after the third value ignored. A read takes at most 127 characters, so a
// longer line goes on as the next line; CR LF reads as LF.
//
// The file is not trusted: every line is checked, and a damaged file of any
// size ends in an error that names its line (or a clean load), with memory in
// proportion to its lines (room for one item a line is made at the start, up
// to a bound). It is read in blocks, in time linear in its length. Failures are negative codes; the profile
// keeps an error flag and the failure's text, which the caller shows.
#include "model/engine_tables.h"
#include "simulation/dyno_bands.h"

#include <memory>
#include <string>
#include <vector>

class CDynoEngine;
class CDynoLogFile;

// One item of a profile. Fuel and DEF are those of the interval that ends at
// the item, from the engine replayed last.
struct CDynoLoadProfileItem {
    double m_Time = 0.0; // s from the start
    double m_Rpm = 0.0;
    double m_Load = 0.0; // percent
    double m_Fuel = 0.0; // lb
    double m_Def = 0.0;  // lb
};

// The profile's time spread over engine-speed and load bands.
struct CDynoLoadProfileStats {
    // Load limits 10 ... 100 percent; r/min limits those of the recording
    // engine's results, or 800, 1000 ... 2600 without one.
    void SetBands(const CDynoEngine* engine);
    void AddTime(double rpm, double load, double seconds);
    // The total time (the sum of the cells) and the shares of it.
    void Finish();

    double m_TotalTime = 0.0; // s
    DynoBandLimits m_RpmLimits{};
    DynoBandLimits m_LoadLimits{};
    DynoBandTable m_Time{};    // s
    DynoBandTable m_Percent{}; // of the total time
    DynoBandRow m_PercentBySpeed{};
    DynoBandRow m_PercentByLoad{};
};

class CDynoLoadProfile {
public:
    // The longest read of a line, line end included.
    static constexpr int MAX_READ = 127;

    // The recording engine is looked up in tables (only read; they must
    // outlive the profile).
    explicit CDynoLoadProfile(const CEngineTables& tables);
    ~CDynoLoadProfile();
    CDynoLoadProfile(const CDynoLoadProfile&) = delete;
    CDynoLoadProfile& operator=(const CDynoLoadProfile&) = delete;

    // Reads and checks m_FileName. 0; -2 when an object cannot be made; -3
    // when the file cannot be opened (or is not a regular file); -4 for a
    // malformed line (its number in the text), a read that fails, or times
    // that Validate refuses. A number too large for a double is a malformed
    // line. The recording engine that cannot be prepared is no failure: the
    // profile's engine is then null.
    [[nodiscard]] int Load();
    // The times: the first exactly 0, each later one above the one before.
    // 0, or -4 naming the first item at fault.
    [[nodiscard]] int Validate();

    // Replays the items on a prepared engine, writing to log when given: fuel
    // and DEF of every interval into the items and the engine's results,
    // which it finishes. 0; -1 (the engine's error set) when the profile runs
    // faster than the engine's top band limit, when an interval's fuel or DEF
    // is beyond a double's range, or when the engine is not prepared.
    [[nodiscard]] int RunEngine(CDynoEngine& engine, CDynoLogFile* log);

    // The closing text of a log: totals, gallons and miles per gallon. A zero
    // fuel density is taken as 7.05 lb/gal (calculation error 8); a ratio
    // whose divisor is zero is "n/a".
    std::string FormatSummary(const CDynoEngine& engine, double fuel, double def) const;

    std::string m_FileName;
    std::string m_Description;
    double m_Miles = 0.0;
    int m_ItemCount = 0;
    double m_MaxRpm = 0.0;
    bool m_Error = false;
    std::string m_ErrorText;
    int m_EngineId = 0;
    std::unique_ptr<CDynoEngine> m_Engine;     // null when it could not be prepared
    std::vector<CDynoLoadProfileItem> m_Items; // in file order
    std::unique_ptr<CDynoLoadProfileStats> m_Stats;

private:
    [[nodiscard]] int fail(int code, const std::string& text);
    [[nodiscard]] int formatError(int line);

    CEngineTables m_Tables;
};
