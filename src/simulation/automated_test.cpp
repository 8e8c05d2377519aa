/*
 * Reads a batch test script into a list of configurations and a list of routes, then simulates
 * each configuration that opens over the listed routes and writes the outcome as text. LoadScript
 * sets the script folder and hands the stream to ReadScript, which passes single lines to the two
 * parse methods. Run takes the folder and both lists as they then stand, so the script must be
 * loaded first. It keeps the current script line and the opened configuration in members, from
 * which RunRoute builds the options for Simulate. All output goes through writeText into the one
 * results file that Run opens and closes.
 */
#include "simulation/automated_test.h"

#include "foundation/atomic_file.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "simulation/batch_test_constants.h"
#include "simulation/loaded_route.h"
#include "simulation/sim_data.h"
#include "simulation/string_ids.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

namespace {

bool g_AutomatedTestRunning = false;

// The longest line the script reader takes at once; a longer one is split.
constexpr std::size_t kMaxLineLength = 199;
constexpr const char* kBlanks = " \t\r\n\v\f";

// One line of at most kMaxLineLength characters, with its line feed when it
// has one, cut at a NUL byte. False at the end of the file.
[[nodiscard]] bool ReadScriptLine(std::istream& in, std::string& line)
{
    line.clear();
    char c = 0;
    // The length is tested before the read, so a full line takes no further character out of the
    // stream. A line of 250 characters comes back as 199, then as 51 with the line feed.
    while (line.size() < kMaxLineLength && in.get(c)) {
        line.push_back(c);
        if (c == '\n')
            break;
    }
    // Tested before the cut at a NUL: a blank line still holds its line feed and a line starting
    // with NUL still holds that byte, so only the end of the input stops the caller's loop.
    if (line.empty())
        return false;
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos)
        line.erase(nul);
    return true;
}

std::string_view TrimLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The fields of line that a delimiter ends; what follows the last delimiter
// is no field.
std::vector<std::string_view> DelimitedFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        // Neighbouring delimiters give empty fields, which keeps later fields in their places:
        // "a,,5\n" gives "a", "" and "5". A "\r\n" ending adds one empty field at the end. The
        // views point into the caller's line and last only as long as it does.
        const std::size_t end = line.find_first_of(TEST_SCRIPT_DELIMITERS, start);
        if (end == std::string_view::npos)
            return fields;
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

// The decimal at the start of text, read as far as it goes; 0 for none and
// for anything that is not a finite number.
double ParseLeadingDouble(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    bool negative = false;
    // std::from_chars accepts no leading plus sign or blanks, so both are taken off by hand.
    // "+2.5x" is read as 2.5, "-2.5x" as -2.5.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign is no number.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return 0.0;
    double value = 0.0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The general format also accepts "inf" and "nan", which the finite test turns into 0; a value
    // out of range comes back as an error and gives 0 too.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

} // namespace

bool IsAutomatedTestRunning()
{
    return g_AutomatedTestRunning;
}

// Both old values are saved before the body changes them, so a scope inside another one puts back
// the outer one's settings, not the defaults.
CAutomatedTestScope::CAutomatedTestScope()
    : m_PreviousWarnings(IsConfigWarningsEnabled()), m_PreviousRunning(g_AutomatedTestRunning)
{
    EnableConfigWarnings(false);
    g_AutomatedTestRunning = true;
}

CAutomatedTestScope::~CAutomatedTestScope()
{
    g_AutomatedTestRunning = m_PreviousRunning;
    EnableConfigWarnings(m_PreviousWarnings);
}

// The source is held by reference and the tables by pointer; the caller must keep both alive as
// long as this object.
CAutomatedTest::CAutomatedTest(CBatchConfigSource& source, const CRouteTables* routeTables)
    : m_Source(source), m_RouteTables(routeTables)
{
}

// An unfinished results file (a run ended by an exception) is put in place
// with the lines it has: they are the runs that were made.
CAutomatedTest::~CAutomatedTest() = default;

bool CAutomatedTest::LoadScript(const std::filesystem::path& path)
{
    std::error_code ec;
    std::ifstream script;
    // Directories are ruled out first because some platforms let a stream open one. Binary mode
    // keeps "\r" in the text, where it serves as a field delimiter.
    if (!path.empty() && !std::filesystem::is_directory(path, ec))
        script.open(path, std::ios::binary);
    if (!script.is_open()) {
        ShowMessage(FormatText(IDS_TEST_SCRIPT_NOT_OPENED, path.string().c_str()), MB_OK | MB_ICONERROR);
        return false;
    }
    m_ScriptFolder = path.parent_path();
    ReadScript(script);
    return true;
}

// Records are added to what the lists already hold; nothing is cleared, so a second script extends
// the first.
void CAutomatedTest::ReadScript(std::istream& script)
{
    std::string line;
    bool started = false;
    while (ReadScriptLine(script, line)) {
        const std::string_view trimmed = TrimLeadingBlanks(line);
        if (!trimmed.empty() && trimmed.front() == ';')
            continue;
        // A blank line is not a comment: if one comes before the section line, it is the line
        // tested here, and nothing is read.
        started = line.find(TEST_SCRIPT_CONFIGURATIONS_SECTION) != std::string::npos;
        break;
    }
    if (!started)
        return;

    bool routes = false;
    while (ReadScriptLine(script, line)) {
        if (!routes && line.find(TEST_SCRIPT_ROUTES_SECTION) != std::string::npos) {
            routes = true;
            continue;
        }
        if (!line.empty() && line.front() == ';')
            continue;
        if (routes)
            ParseRouteLine(line);
        else
            ParseConfigurationLine(line);
    }
}

void CAutomatedTest::ParseConfigurationLine(std::string_view line)
{
    const std::vector<std::string_view> fields = DelimitedFields(line);
    if (fields.empty() || fields[0].empty())
        return;
    CConfiguration configuration;
    configuration.m_FileName = std::string(fields[0]);
    if (fields.size() > 1)
        configuration.m_ExceedSpeedLimit = ParseLeadingInt(fields[1]);
    if (fields.size() > 2)
        configuration.m_OutboundWeight = ParseLeadingDouble(fields[2]);
    if (fields.size() > 3)
        configuration.m_ReturnWeight = ParseLeadingDouble(fields[3]);
    // An empty field leaves the default of 1, so regeneration stays as the document has it; only a
    // field that reads as 0 turns it off.
    if (fields.size() > 4 && !fields[4].empty())
        configuration.m_Regeneration = ParseLeadingInt(fields[4]);
    m_Configurations.push_back(std::move(configuration));
}

void CAutomatedTest::ParseRouteLine(std::string_view line)
{
    // Trimming first drops blank lines. An untrimmed "\r\n" would split into two empty fields and
    // pass the count below as a route.
    line = TrimLeadingBlanks(line);
    if (line.empty())
        return;
    const std::vector<std::string_view> fields = DelimitedFields(line);
    if (fields.size() < 2)
        return;
    AUTOTEST_ROUTE route;
    route.m_RouteId = ParseLeadingInt(fields[0]);
    route.m_Reversed = ParseLeadingInt(fields[1]) != 0 ? 1 : 0;
    m_Routes.push_back(route);
}

std::filesystem::path CAutomatedTest::ConfigurationPath(const std::string& fileName) const
{
    // A name with any separator is not joined to the script folder, so a relative one is resolved
    // against the current directory.
    if (fileName.find_first_of("/\\") == std::string::npos)
        return m_ScriptFolder / fileName;
    std::string written = fileName;
    std::replace(written.begin(), written.end(), '\\', '/');
    return written;
}

std::string CAutomatedTest::FormatTripTime(double seconds)
{
    // A hundred million hours is past any trip; the cap keeps the conversion defined.
    constexpr double kLongest = 3.6e11;
    double rounded = seconds + 0.5;
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0.
    // For 3725.6 the sum is 3726.1, cut to 3726 and shown as "1:02:06".
    if (!(rounded >= 0.0))
        rounded = 0.0;
    rounded = std::min(rounded, kLongest);
    const auto total = static_cast<long long>(rounded);
    return FormatC("%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
}

bool CAutomatedTest::Run()
{
    const std::filesystem::path path = m_ScriptFolder / TEST_RESULTS_FILE_NAME;
    const auto failed = [&path] {
        ShowMessage(FormatText(IDS_TEST_RESULTS_NOT_WRITTEN, path.string().c_str()), MB_OK | MB_ICONERROR);
        return false;
    };
    m_ResultsFile = std::make_unique<CFileBeside>();
    if (!m_ResultsFile->Open(path)) {
        m_ResultsFile.reset();
        return failed();
    }
    writeText(TEST_RESULTS_HEADER);

    for (const CConfiguration& configuration : m_Configurations) {
        // Points into m_Configurations, so that list must not change while the loop runs.
        m_Current = &configuration;
        std::unique_ptr<CConfig> config = m_Source.Open(ConfigurationPath(configuration.m_FileName));
        if (!config)
            continue;
        // Set once on the opened configuration, before its first route, and so in force for all
        // its runs.
        if (configuration.m_Regeneration == 0)
            config->GetRegenSettings().m_SimulateRegen = 0;
        m_CurrentConfig = config.get();
        for (const AUTOTEST_ROUTE& route : m_Routes)
            RunRoute(route);
        // Cleared before config is destroyed at the end of this pass, so the member never outlives
        // what it points to.
        m_CurrentConfig = nullptr;
    }
    m_Current = nullptr;

    const bool closed = m_ResultsFile->Close();
    m_ResultsFile.reset();
    // Success concerns the results file alone; configurations skipped and runs that failed do not
    // make it false.
    return closed ? true : failed();
}

void CAutomatedTest::RunRoute(const AUTOTEST_ROUTE& route)
{
    if (!m_Current || !m_CurrentConfig)
        return;
    CLoadedRoute loaded;
    const int status = m_RouteTables ? loaded.Load(route.m_RouteId, route.m_Reversed != 0, *m_RouteTables)
                                     : loaded.Load(route.m_RouteId, route.m_Reversed != 0);
    if (status != CLoadedRoute::LOADED) {
        writeText(FormatC("**Error loading route %d\n", route.m_RouteId));
        return;
    }
    // Commas separate the columns of the results, so one inside a route name would shift those
    // after it.
    std::string routeName = loaded.m_Route.m_RouteName;
    std::replace(routeName.begin(), routeName.end(), ',', ' ');
    // The start of the line shows which run a long batch is on.
    writeText(m_Current->m_FileName + ", " + routeName);

    CConfig& config = *m_CurrentConfig;
    const double gross = config.GetApplication().GetGrossWeight(1.0);
    RUN_OPTIONS options;
    options.m_Quiet = true;
    // Decided from the script's own return weight, before the fallbacks below. A return weight of
    // 0 therefore stays a one-way run, although the option is then filled with the gross weight.
    options.m_RoundTrip = m_Current->m_ReturnWeight > 1.0;
    options.m_ExceedSpeedLimit = m_Current->m_ExceedSpeedLimit != 0;
    options.m_OutboundWeight = m_Current->m_OutboundWeight;
    options.m_ReturnWeight = m_Current->m_ReturnWeight;
    // A missing outbound weight replaces the return weight as well: 0 out and 30000 back gives a
    // round trip at gross weight both ways.
    if (options.m_OutboundWeight < 1.0)
        options.m_OutboundWeight = options.m_ReturnWeight = gross;
    if (options.m_ReturnWeight < 1.0)
        options.m_ReturnWeight = gross;

    CSimData results;
    const int endCode = Simulate(results, loaded, config, options);
    std::string text;
    if (endCode == RUN_FINISHED) {
        const CSimTable& row = results.m_SimTable;
        text = FormatC(", %0.2f, %0.2f, %0.1f, %d, %d, %d, %s, %0.1f%%, %0.1f", row.m_FuelEconomy,
                       row.m_DefEconomy, row.m_AverageSpeed, results.GetShiftCount(), row.m_TopDownshifts,
                       row.m_TopMinus1Downshifts, FormatTripTime(row.m_TripTime).c_str(),
                       row.m_TopGearTimePercent, row.m_AverageLoad);
    } else if (endCode == RUN_STALLED) {
        text = ", ************** Vehicle Stalled";
    } else {
        // An error, and any other end a run may come to: no results to show.
        text = ", ************** Vehicle Error";
    }
    writeText(text + "\n");
}

int CAutomatedTest::Simulate(CSimData& results, const CLoadedRoute& route, const CConfig& config,
                             RUN_OPTIONS& options)
{
    return RunRouteSimulation(nullptr, results, route, &config, options);
}

void CAutomatedTest::writeText(const std::string& text)
{
    if (!m_ResultsFile || !m_ResultsFile->IsOpen())
        return;
    // Flushed after each piece, so the start of a line reaches the file before its simulation
    // begins.
    std::fputs(text.c_str(), m_ResultsFile->File());
    std::fflush(m_ResultsFile->File());
}
