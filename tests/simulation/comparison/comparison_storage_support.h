#pragma once
// What the comparison storage tests share: the comparison file version, the
// fixture with its run row of a shipped tractor, scratch files, seeded damage
// to bytes, the comparisons of a row read back with the one written, and a
// row prefilled to see that a failed read leaves it be.
#include "simulation/run/shipped_vehicle.h"

#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "model/config_promises.h"
#include "simulation/config_table.h"
#include "simulation/sim_store.h"
#include "simulation/sim_table.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

constexpr std::int16_t COMPARISON_VERSION = 0x0106; // what .pct and .sct files carry
constexpr std::size_t CONFIG_RESULTS_DOUBLES = 20;
constexpr std::size_t SIM_RESULTS_BYTES = 21 * 8 + 4 * 4;

// Reads go through the program's tables, as in the program.
class ComparisonStorage : public ShippedDataServices {
protected:
    // A row of the shipped tractor with that transmission, as a run leaves it.
    static std::unique_ptr<CSimTable> RunRow(const char* transmission, const char* description)
    {
        const auto config = ShippedTractor(transmission);
        if (!config)
            return nullptr;
        auto row = std::make_unique<CSimTable>();
        row->SetConfig(config.get());
        row->m_Description = description;
        row->m_RouteName = "Coastal Interstate";
        row->m_Distance = 476.0;
        row->m_OutboundWeight = 80000.0;
        row->m_ReturnWeight = 80000.0;
        row->m_ShiftCount = 41;
        row->m_TopShiftCount = 7;
        row->m_TopDownshifts = 3;
        row->m_TopMinus1Downshifts = 2;
        row->m_AverageLoad = 54.25;
        row->m_TopGearMinus1Time = 610.0;
        row->m_CruiseTime = 20000.0;
        row->m_TopGearTime = 25000.0;
        row->SetResults(70.0, 2.5, 476.0, 28000.0, 92.5, 120.0, 14.1);
        return row;
    }
};

inline std::size_t CountedTextBytes(const std::string& text)
{
    return 2 + text.size() + 1;
}

inline std::uint64_t StreamSize(CStorageHelper& storage, const std::string& name)
{
    const auto stream = storage.OpenStream(name);
    std::uint64_t size = 0;
    if (!stream || Failed(stream->GetSize(size)))
        ADD_FAILURE() << "no stream " << name;
    return size;
}

// A file path of the test's own, removed with it.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() /
                 ("torvane-comparison-" + std::to_string(::getpid()) + "-" + name))
    {
    }
    ~ScratchFile()
    {
        std::error_code ec;
        std::filesystem::remove(m_Path, ec);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// One to three changes to valid bytes: a flipped bit, a byte set to a
// telling value, or a cut.
inline std::vector<std::uint8_t> Damaged(std::vector<std::uint8_t> bytes, std::mt19937& random)
{
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
        case 0:
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1: {
            const std::uint8_t telling[] = {0, 1, 0x7F, 0x80, 0xFF};
            bytes[at] = telling[random() % std::size(telling)];
            break;
        }
        default:
            bytes.resize(at);
            break;
        }
    }
    return bytes;
}

inline void ExpectSameFigures(const CConfigFigures& a, const CConfigFigures& b)
{
    EXPECT_EQ(a.m_Subject, b.m_Subject);
    EXPECT_EQ(a.m_Description, b.m_Description);
    const double CConfigFigures::*stored[] = {
        &CConfigFigures::m_RoadSpeed,
        &CConfigFigures::m_CruiseSpeed,
        &CConfigFigures::m_GovernedRpm,
        &CConfigFigures::m_DownshiftRpm,
        &CConfigFigures::m_IdleRpm,
        &CConfigFigures::m_RoadSpeedRpm,
        &CConfigFigures::m_CruiseSpeedRpm,
        &CConfigFigures::m_GearedSpeed,
        &CConfigFigures::m_DownshiftRpmSpeed,
        &CConfigFigures::m_TopGearGradeability,
        &CConfigFigures::m_RoadSpeedGradeability,
        &CConfigFigures::m_FuelDensity,
        &CConfigFigures::m_DefDensity,
        &CConfigFigures::m_RoadSpeedFuelEconomy,
        &CConfigFigures::m_ReverseStartability,
        &CConfigFigures::m_FirstStartability,
        &CConfigFigures::m_SecondStartability,
        &CConfigFigures::m_ReverseIdleSpeed,
        &CConfigFigures::m_FirstIdleSpeed,
        &CConfigFigures::m_TopDownshiftSpeed,
    };
    static_assert(std::size(stored) == CONFIG_RESULTS_DOUBLES);
    for (std::size_t i = 0; i < std::size(stored); ++i)
        EXPECT_EQ(a.*stored[i], b.*stored[i]) << "figure " << i + 1;
}

inline void ExpectSameRunTotals(const CSimTable& a, const CSimTable& b)
{
    EXPECT_EQ(a.m_ShiftCount, b.m_ShiftCount);
    EXPECT_EQ(a.m_TopShiftCount, b.m_TopShiftCount);
    EXPECT_EQ(a.m_TopDownshifts, b.m_TopDownshifts);
    EXPECT_EQ(a.m_TopMinus1Downshifts, b.m_TopMinus1Downshifts);
    EXPECT_EQ(a.m_AverageLoad, b.m_AverageLoad);
    EXPECT_EQ(a.m_TripFuel, b.m_TripFuel);
    EXPECT_EQ(a.m_TripDef, b.m_TripDef);
    EXPECT_EQ(a.m_TripDistance, b.m_TripDistance);
    EXPECT_EQ(a.m_TripTime, b.m_TripTime);
    EXPECT_EQ(a.m_FuelEconomy, b.m_FuelEconomy);
    EXPECT_EQ(a.m_DefEconomy, b.m_DefEconomy);
    EXPECT_EQ(a.m_AverageSpeed, b.m_AverageSpeed);
    EXPECT_EQ(a.m_TopGearTimePercent, b.m_TopGearTimePercent);
    EXPECT_EQ(a.m_TopGearMinus1Time, b.m_TopGearMinus1Time);
    EXPECT_EQ(a.m_IdleFuelRate, b.m_IdleFuelRate);
}

inline std::vector<std::string> ChildNames(const CStorageElement& storage)
{
    std::vector<std::string> names;
    for (const auto& [name, element] : storage.m_Children)
        names.push_back(name);
    return names;
}

// A row that already shows something, to see that a failed read leaves it be.
inline void Prefill(CSimTable& row, const CConfig& config)
{
    row.SetConfig(&config);
    row.m_Description = "before";
    row.m_TripFuel = 1.0;
    row.m_RouteName = "before";
}

inline void ExpectUntouched(const CSimTable& row, const CConfig* config)
{
    EXPECT_EQ(row.m_Config.get(), config);
    EXPECT_EQ(row.m_Description, "before");
    EXPECT_EQ(row.m_TripFuel, 1.0);
    EXPECT_EQ(row.m_RouteName, "before");
}

// Reads a row from storage into a row that already shows one with `config`;
// a read that fails must leave what it showed.
inline HRESULT ReadIntoAShownRow(CStorageHelper& storage, const CConfig& config)
{
    CSimTable read;
    Prefill(read, config);
    const CConfig* before = read.m_Config.get();
    const HRESULT hr = read.Read(storage, COMPARISON_VERSION);
    if (Failed(hr))
        ExpectUntouched(read, before);
    return hr;
}

// The names of a row's numbers that are not finite: its figures, its trip,
// its run's totals and its configuration's values.
inline std::vector<std::string> NonFiniteRowValues(const CSimTable& row)
{
    std::vector<std::string> names =
        row.m_Config ? NonFiniteValues(*row.m_Config) : std::vector<std::string>{};
    const auto check = [&](const char* name, double value) {
        if (!std::isfinite(value))
            names.push_back(name);
    };
    const CConfigFigures& f = row;
    for (const double value : {f.m_RoadSpeed,
                               f.m_RoadSpeedRpm,
                               f.m_CruiseSpeed,
                               f.m_CruiseSpeedRpm,
                               f.m_GearedSpeed,
                               f.m_GovernedRpm,
                               f.m_DownshiftRpm,
                               f.m_DownshiftRpmSpeed,
                               f.m_TopGearGradeability,
                               f.m_RoadSpeedGradeability,
                               f.m_RoadSpeedFuelEconomy,
                               f.m_RoadSpeedDefEconomy.value_or(0.0),
                               f.m_ReverseStartability,
                               f.m_FirstStartability,
                               f.m_SecondStartability,
                               f.m_PowerLaunch.value_or(0.0),
                               f.m_IdleRpm,
                               f.m_ReverseIdleSpeed,
                               f.m_FirstIdleSpeed,
                               f.m_TopDownshiftSpeed,
                               f.m_FuelDensity,
                               f.m_DefDensity})
        check("figure", value);
    const CRouteDataSettings& trip = row;
    for (const double value :
         {trip.m_Distance, trip.m_IdleTime, trip.m_MaxGrade, trip.m_MinGrade, trip.m_MaxAltitude,
          trip.m_MinAltitude, trip.m_OutboundWeight, trip.m_ReturnWeight})
        check("trip", value);
    for (const double value :
         {row.m_AverageLoad, row.m_AverageSpeed, row.m_FuelEconomy, row.m_DefEconomy, row.m_TripTime,
          row.m_TopGearTimePercent, row.m_TopGearMinus1Time, row.m_TripFuel, row.m_TripDef,
          row.m_TripDistance, row.m_IdleFuelRate, row.m_AdvancedMapTime, row.m_RegenFuel})
        check("run total", value);
    return names;
}
