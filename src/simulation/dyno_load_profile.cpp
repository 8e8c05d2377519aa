#include "simulation/dyno_load_profile.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "foundation/units.h"
#include "foundation/utf8.h"
#include "model/calculation_guard.h"
#include "model/engine.h"
#include "simulation/dyno_engine.h"
#include "simulation/dyno_log_file.h"
#include "simulation/string_ids.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace {

constexpr bool kUseAdvancedMap = true;
// Engine speeds strictly between these are idling: the idle rates apply.
constexpr double kIdleLowRpm = 500.0;
constexpr double kIdleHighRpm = 900.0;
// The statistics' r/min bands without a recording engine: 800, 1000 ... 2600.
constexpr double kDefaultFirstRpmLimit = 800.0;
constexpr double kDefaultRpmLimitStep = 200.0;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads a file as the profile's format sees it: CR LF as LF, and at most
// MAX_READ characters a read, a read ending after its line end.
class CProfileReader {
public:
    enum Result { LINE, END, FAILED };

    explicit CProfileReader(std::FILE* file) : m_File(file), m_Buffer(64 * 1024) {}

    Result Next(std::string& line)
    {
        line.clear();
        while (line.size() < static_cast<std::size_t>(CDynoLoadProfile::MAX_READ)) {
            int c = get();
            if (c == EOF)
                break;
            if (c == '\r' && peek() == '\n')
                c = get();
            line.push_back(static_cast<char>(c));
            if (c == '\n')
                break;
        }
        if (m_Failed)
            return FAILED;
        return line.empty() ? END : LINE;
    }

private:
    int peek()
    {
        if (m_Pos == m_Size && !fill())
            return EOF;
        return static_cast<unsigned char>(m_Buffer[m_Pos]);
    }

    int get()
    {
        const int c = peek();
        if (c != EOF)
            ++m_Pos;
        return c;
    }

    bool fill()
    {
        if (m_Eof)
            return false;
        m_Size = std::fread(m_Buffer.data(), 1, m_Buffer.size(), m_File);
        m_Pos = 0;
        if (m_Size == 0) {
            m_Eof = true;
            m_Failed = std::ferror(m_File) != 0;
        }
        return m_Size != 0;
    }

    std::FILE* m_File;
    std::vector<char> m_Buffer;
    std::size_t m_Pos = 0;
    std::size_t m_Size = 0;
    bool m_Eof = false;
    bool m_Failed = false;
};

// The line ends of a file, counted in blocks, and the file back at its
// start. A profile holds at most one item more than its line ends.
std::size_t CountLineEnds(std::FILE* file)
{
    std::vector<char> block(64 * 1024);
    std::size_t count = 0;
    while (const std::size_t n = std::fread(block.data(), 1, block.size(), file))
        count += static_cast<std::size_t>(std::count(block.data(), block.data() + n, '\n'));
    std::rewind(file);
    return count;
}

// Room for this many items is made at once, so that a long profile's list is
// never moved as it grows (a ten-hour one would otherwise be copied about
// twenty times); beyond it the list grows as it must.
constexpr std::size_t kMostItemsReserved = std::size_t{1} << 22;

// A read as text: the characters before a NUL (binary junk ends the text
// there) and before the line end.
std::string_view TextOf(const std::string& read)
{
    std::string_view text(read);
    text = text.substr(0, text.find('\0'));
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return text;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number at the start of text: blanks skipped, a sign, digits with
// a decimal point, an exponent; reading stops at the first character that
// cannot continue it, and no number is 0. Never depends on the locale. False
// only for a number too large for a double; one too small for it is 0.
[[nodiscard]] bool ReadDecimal(std::string_view text, double& value)
{
    value = 0.0;
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t mantissa = i;
    std::size_t intDigits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++intDigits;
    std::size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return true;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                if (exponent < 1000000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }
    double magnitude = 0.0;
    const std::errc error =
        std::from_chars(text.data() + mantissa, text.data() + i, magnitude, std::chars_format::general).ec;
    if (error == std::errc::result_out_of_range) {
        // The decimal exponent of the first significant digit tells a number
        // too large from one too small.
        const std::string_view digits = text.substr(mantissa, intDigits + (fracDigits ? fracDigits + 1 : 0));
        const std::size_t first = digits.find_first_not_of("0.");
        if (first == std::string_view::npos)
            return true;
        const long long position = first < intDigits ? static_cast<long long>(intDigits - first) - 1
                                                     : -static_cast<long long>(first - intDigits);
        if (position + exponent > 0)
            return false;
        magnitude = 0.0;
    } else if (error != std::errc()) {
        return true;
    }
    value = negative ? -magnitude : magnitude;
    return std::isfinite(value);
}

// The text after key in line, which is searched without regard to case;
// false without the key.
[[nodiscard]] bool FindValue(std::string_view line, std::string_view key, std::string_view& value)
{
    std::string lower(line);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const std::size_t at = lower.find(key);
    if (at == std::string::npos)
        return false;
    value = line.substr(at + key.size());
    return true;
}

std::string Ratio(double numerator, double divisor)
{
    return divisor == 0.0 ? std::string("n/a") : FormatC("%0.2f", numerator / divisor);
}

} // namespace

// --- Statistics ----------------------------------------------------------------------

void CDynoLoadProfileStats::SetBands(const CDynoEngine* engine)
{
    m_LoadLimits = DynoLoadLimits();
    if (engine && engine->m_Results) {
        m_RpmLimits = engine->m_Results->m_RpmLimits;
        return;
    }
    for (int i = 0; i < DYNO_BANDS; ++i)
        m_RpmLimits[static_cast<std::size_t>(i)] = kDefaultFirstRpmLimit + kDefaultRpmLimitStep * i;
}

void CDynoLoadProfileStats::AddTime(double rpm, double load, double seconds)
{
    const auto i = static_cast<std::size_t>(FindDynoBand(rpm, m_RpmLimits));
    const auto j = static_cast<std::size_t>(FindDynoBand(load, m_LoadLimits));
    m_Time[i][j] += seconds;
}

void CDynoLoadProfileStats::Finish()
{
    const DynoBandShares shares = ShareDynoBands(m_Time);
    m_TotalTime = shares.total;
    m_Percent = shares.percent;
    m_PercentBySpeed = shares.bySpeed;
    m_PercentByLoad = shares.byLoad;
}

// --- Profile -------------------------------------------------------------------------

CDynoLoadProfile::CDynoLoadProfile(const CEngineTables& tables) : m_Tables(tables) {}

CDynoLoadProfile::~CDynoLoadProfile() = default;

int CDynoLoadProfile::fail(int code, const std::string& text)
{
    m_Error = true;
    m_ErrorText = text;
    return code;
}

int CDynoLoadProfile::formatError(int line)
{
    return fail(-4, LoadStringOrThrow(IDS_DYNO_IMPROPER_FORMAT) + std::to_string(line));
}

int CDynoLoadProfile::Load()
{
    // A profile read again holds only what the file holds now.
    m_Description.clear();
    m_Miles = 0.0;
    m_ItemCount = 0;
    m_MaxRpm = 0.0;
    m_Error = false;
    m_ErrorText.clear();
    m_EngineId = 0;
    m_Engine.reset();
    m_Items.clear();
    m_Stats.reset();
    try {
        m_Stats = std::make_unique<CDynoLoadProfileStats>();
    } catch (const std::bad_alloc&) {
        return fail(-2, LoadStringOrThrow(IDS_DYNO_NO_STATS_MEMORY));
    }

    // Only a regular file: a folder cannot be read, and a pipe or device
    // could keep the run waiting for ever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(m_FileName), ec))
        return fail(-3, LoadStringOrThrow(IDS_DYNO_CANNOT_OPEN_PROFILE));
    const FilePtr file(std::fopen(m_FileName.c_str(), "rb"));
    if (!file)
        return fail(-3, LoadStringOrThrow(IDS_DYNO_CANNOT_OPEN_PROFILE));

    const std::size_t lineEnds = CountLineEnds(file.get());
    CProfileReader reader(file.get());
    std::string read;
    if (reader.Next(read) != CProfileReader::LINE)
        return formatError(1);
    m_Description = ValidUtf8(TextOf(read)); // shown to the user: UTF-8

    std::string_view value;
    if (reader.Next(read) != CProfileReader::LINE || !FindValue(TextOf(read), "miles=", value) ||
        !ReadDecimal(value, m_Miles))
        return formatError(2);
    if (reader.Next(read) != CProfileReader::LINE || !FindValue(TextOf(read), "engineid=", value))
        return formatError(3);
    m_EngineId = ParseLeadingInt(value);

    try {
        auto engine = std::make_unique<CDynoEngine>(m_Tables, m_EngineId);
        // A failure is the engine's error, tested below.
        static_cast<void>(engine->LoadEngine());
        if (!engine->m_Error)
            m_Engine = std::move(engine);
    } catch (const std::bad_alloc&) {
        // Without its recording engine the profile still loads.
    }
    m_Stats->SetBands(m_Engine.get());

    // Only a hint: without the room the items are read all the same.
    try {
        m_Items.reserve(std::min(lineEnds + 1, kMostItemsReserved));
    } catch (const std::bad_alloc&) {
    }

    double previousTime = 0.0;
    for (int line = 4;; ++line) {
        const CProfileReader::Result result = reader.Next(read);
        if (result == CProfileReader::END)
            break;
        if (result == CProfileReader::FAILED)
            return fail(-4, LoadStringOrThrow(IDS_DYNO_INCOMPLETE_PROFILE));
        const std::string_view text = TextOf(read);
        const std::size_t first = text.find(',');
        const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
        if (second == std::string_view::npos)
            return formatError(line);
        CDynoLoadProfileItem item;
        if (!ReadDecimal(text.substr(0, first), item.m_Time) ||
            !ReadDecimal(text.substr(first + 1, second - first - 1), item.m_Rpm) ||
            !ReadDecimal(text.substr(second + 1), item.m_Load))
            return formatError(line);
        // The count and the line numbers are 32-bit.
        if (m_ItemCount == INT_MAX - 4)
            return fail(-2, LoadStringOrThrow(IDS_DYNO_NO_ITEM_MEMORY));
        try {
            m_Items.push_back(item);
        } catch (const std::bad_alloc&) {
            return fail(-2, LoadStringOrThrow(IDS_DYNO_NO_ITEM_MEMORY));
        }
        ++m_ItemCount;
        if (item.m_Rpm > m_MaxRpm)
            m_MaxRpm = item.m_Rpm;
        m_Stats->AddTime(item.m_Rpm, item.m_Load, item.m_Time - previousTime);
        previousTime = item.m_Time;
    }

    m_Stats->Finish();
    return Validate();
}

int CDynoLoadProfile::Validate()
{
    if (m_Items.empty())
        return 0;
    if (m_Items.front().m_Time != 0.0)
        return fail(-4, LoadStringOrThrow(IDS_DYNO_FIRST_TIME_NOT_ZERO));
    for (std::size_t k = 1; k < m_Items.size(); ++k) {
        if (!(m_Items[k].m_Time > m_Items[k - 1].m_Time))
            return fail(-4, FormatText(IDS_DYNO_TIME_INVALID, static_cast<int>(k + 1)));
    }
    return 0;
}

int CDynoLoadProfile::RunEngine(CDynoEngine& engine, CDynoLogFile* log)
{
    if (!engine.m_Engine || !engine.m_Results) {
        engine.SetError(LoadStringOrThrow(IDS_DYNO_ENGINE_NOT_FOUND));
        return -1;
    }
    if (m_MaxRpm > engine.m_MaxRpm) {
        engine.SetError(LoadStringOrThrow(IDS_DYNO_RPM_TOO_HIGH));
        return -1;
    }
    if (log) {
        log->Write("DETAILED RUN DATA:\n");
        log->Write("time, rpm, load, lbs_used, total_lbs_used\n");
    }

    const CEngine& model = *engine.m_Engine;
    double previousTime = 0.0;
    double totalFuel = 0.0;
    double totalDef = 0.0;
    try {
        for (CDynoLoadProfileItem& item : m_Items) {
            const double dt = item.m_Time - previousTime;
            previousTime = item.m_Time;
            double fuel = 0.0;
            double def = 0.0;
            if (item.m_Rpm > kIdleLowRpm && item.m_Rpm < kIdleHighRpm) {
                // An idling engine burns its idle rate whatever the load says,
                // and doses DEF at its idle rate (none without DEF).
                fuel = model.GetIdleFuelRate(kUseAdvancedMap) * dt / SECONDS_PER_HOUR;
                def = model.GetDefIdleRate() * dt / SECONDS_PER_HOUR;
            } else {
                const double power = engine.GetLoadPower(item.m_Rpm, item.m_Load);
                fuel = engine.GetFuelUsed(item.m_Rpm, power, dt);
                def = engine.GetDefUsed(item.m_Rpm, power, dt);
            }
            // Values no engine could meet would fill the tables with
            // infinities and their percents with NaN.
            if (!std::isfinite(fuel) || !std::isfinite(def) || !std::isfinite(totalFuel + fuel) ||
                !std::isfinite(totalDef + def)) {
                engine.SetError(LoadStringOrThrow(IDS_DYNO_VALUES_OUT_OF_RANGE));
                return -1;
            }
            item.m_Fuel = fuel;
            item.m_Def = def;
            totalFuel += fuel;
            totalDef += def;
            engine.m_Results->AddSample(item.m_Rpm, item.m_Load, fuel, def);
            if (log)
                log->Write(FormatC("%0.2f, %0.2f, %0.2f, %0.8f, %0.8f, %0.8f, %0.8f\n", item.m_Time,
                                   item.m_Rpm, item.m_Load, fuel, def, totalFuel, totalDef));
        }
    } catch (const std::runtime_error&) {
        // A curve too short for a lookup: the engine data cannot serve.
        engine.SetError(LoadStringOrThrow(IDS_DYNO_ENGINE_NOT_FOUND));
        return -1;
    }
    engine.m_Results->Finish();

    if (log) {
        log->Write("\nOUTPUTS:\n");
        log->Write(FormatSummary(engine, totalFuel, totalDef));
    }
    return 0;
}

std::string CDynoLoadProfile::FormatSummary(const CDynoEngine& engine, double fuel, double def) const
{
    double fuelDensity = FUEL_DENSITY_SUBSTITUTE;
    double defDensity = 0.0;
    if (engine.m_Engine) {
        fuelDensity = GuardFuelDensity(engine.m_Engine->GetFuelDensity(kUseAdvancedMap));
        defDensity = engine.m_Engine->GetDefDensity();
    }
    const double fuelGallons = fuel / fuelDensity;
    const std::string defGallons = Ratio(def, defDensity);
    const std::string defMiles = defDensity == 0.0 ? std::string("n/a") : Ratio(m_Miles, def / defDensity);
    return FormatC(
        "%s\nEngine Description = %s\nTotal Miles = %0.1f\nTotal Fuel Consumed = %0.2f lbs, %0.2f gals\n"
        "Total DEF Consumed = %0.2f lbs, %s gals\nMiles Per Gal (Fuel) = %s\n"
        "Miles Per Gal (DEF) = %s",
        m_Description.c_str(), engine.m_Description.c_str(), m_Miles, fuel, fuelGallons, def,
        defGallons.c_str(), Ratio(m_Miles, fuelGallons).c_str(), defMiles.c_str());
}
