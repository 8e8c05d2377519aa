#pragma once
// The batch test: every configuration a test script names is run quietly over
// every route it names, and each run gives one line of "results.txt" beside
// the script. It needs no window: configurations come through a source that
// the caller supplies (the program opens its documents, tests read files),
// routes from the route tables.
//
// The script is a text file of untrusted content. Comment lines (";") may
// lead; the first other line must hold "[Configurations]", or nothing is
// read. Configuration lines follow up to a line holding "[Routes]", route
// lines after it. Fields end at any of "\r\n\t,", and a field counts only
// when such a delimiter ends it, so the line break ends the last one and a
// last line without one loses it. Lines are taken 199 characters at a time
// (longer ones are split) and end at a NUL byte.
//
//   configuration line: file, exceed speed limit (int), outbound weight (lb),
//                       return weight (lb), regeneration (int, empty = 1)
//   route line:         route id, reversed (int, non-zero = reversed)
//
// A configuration without a name and a route line without both fields are
// dropped; numbers are read as far as they go ("12x" is 12, "x" is 0), an
// integer too large stops at its limit and a weight that is not a finite
// number counts as none (0).
#include "simulation/sim_run_driver.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CConfig;
class CFileBeside;
class CLoadedRoute;
class CSimData;
struct CRouteTables;

// Set for as long as a batch test exists: the performance comparison then
// refuses a fifth configuration silently.
bool IsAutomatedTestRunning();

// Advisory notes off and the automated-test flag on while it lives; both are
// put back as they were however the scope ends.
class CAutomatedTestScope {
public:
    CAutomatedTestScope();
    ~CAutomatedTestScope();
    CAutomatedTestScope(const CAutomatedTestScope&) = delete;
    CAutomatedTestScope& operator=(const CAutomatedTestScope&) = delete;

private:
    bool m_PreviousWarnings;
    bool m_PreviousRunning;
};

// Where a batch test gets its configurations. The program opens the document
// as File > Open would; tests read the file.
class CBatchConfigSource {
public:
    virtual ~CBatchConfigSource() = default;
    // The configuration of the document at path, or null when it cannot be
    // had (the source tells the user why, if it wants to); the batch then
    // skips that configuration line.
    virtual std::unique_ptr<CConfig> Open(const std::filesystem::path& path) = 0;
};

// One route line.
struct AUTOTEST_ROUTE {
    std::int32_t m_RouteId = -1;
    std::uint8_t m_Reversed = 0; // driven from the destination back to the origin
};

class CAutomatedTest {
public:
    // One configuration line.
    struct CConfiguration {
        std::string m_FileName; // as written; without a folder it is the script's
        std::int32_t m_ExceedSpeedLimit = 0;
        double m_OutboundWeight = 0.0;   // lb; below 1: the gross combination weight
        double m_ReturnWeight = 0.0;     // lb; above 1 makes a round trip; below 1: the gross weight
        std::int32_t m_Regeneration = 1; // 0 turns the regeneration off
    };

    // Routes are loaded from routeTables, or the program's when none are given.
    explicit CAutomatedTest(CBatchConfigSource& source, const CRouteTables* routeTables = nullptr);
    virtual ~CAutomatedTest();
    CAutomatedTest(const CAutomatedTest&) = delete;
    CAutomatedTest& operator=(const CAutomatedTest&) = delete;

    // Reads the script at path, whose folder becomes the script folder. False,
    // after telling the user, when it cannot be opened.
    [[nodiscard]] bool LoadScript(const std::filesystem::path& path);
    // Fills both lists from script (the script folder stays as it is).
    void ReadScript(std::istream& script);
    void SetScriptFolder(const std::filesystem::path& folder) { m_ScriptFolder = folder; }

    // Each appends one record when the line (with its line break) is valid.
    virtual void ParseConfigurationLine(std::string_view line);
    virtual void ParseRouteLine(std::string_view line);

    // Writes "results.txt" in the script folder (replacing one there only
    // once it is whole; the lines written so far can be followed in its
    // temporary file). False, after telling the user, when it cannot be
    // created or put in place.
    [[nodiscard]] bool Run();

    const std::vector<CConfiguration>& GetConfigurations() const { return m_Configurations; }
    const std::vector<AUTOTEST_ROUTE>& GetRoutes() const { return m_Routes; }

    // Where a configuration line's file is looked for: a name without a
    // folder ("/" or "\" both separate) in the script folder, any other as
    // written with "\" read as "/".
    std::filesystem::path ConfigurationPath(const std::string& fileName) const;

    // "h:mm:ss" of a trip time, rounded to the second; a time that is not a
    // number or below 0 counts as 0, one too long stops at the most a line shows.
    static std::string FormatTripTime(double seconds);

protected:
    // Runs the current configuration over route and writes its line.
    virtual void RunRoute(const AUTOTEST_ROUTE& route);
    // The run itself: a quiet run of config over route; the end code. Tests
    // stand in their own end codes and results.
    [[nodiscard]] virtual int Simulate(CSimData& results, const CLoadedRoute& route, const CConfig& config,
                                       RUN_OPTIONS& options);

private:
    void writeText(const std::string& text);

    CAutomatedTestScope m_Scope; // first in, last out: covers the whole life
    CBatchConfigSource& m_Source;
    const CRouteTables* m_RouteTables;
    const CConfiguration* m_Current = nullptr;
    CConfig* m_CurrentConfig = nullptr;
    std::vector<CConfiguration> m_Configurations;
    std::vector<AUTOTEST_ROUTE> m_Routes;
    std::unique_ptr<CFileBeside> m_ResultsFile;
    std::filesystem::path m_ScriptFolder;
};
