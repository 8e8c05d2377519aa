/*
 * Builds the list of engine ratings to pick from and holds the picked ones until a run starts.
 * DynoEngineChoices gathers single engines and cruise-power pairs with their sort keys, orders
 * them and returns the displayed part. A picked entry goes to AddEngine, which reduces it to an id
 * and one line of text, and Run hands these rows to the dynamometer in list order. AddEngine does
 * not test the limit on the number of rows, so CanAddEngine has to be asked before it.
 */
#include "simulation/dyno_setup.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "foundation/engine_constants.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "model/engine_tables.h"
#include "simulation/dynamometer.h"
#include "simulation/string_ids.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

// Every vehicle type: truck, coach, transit, fire truck.
constexpr int kAllVehicleTypes = 15;

// Year and power stand beside the choice as numbers because its own fields are display texts, with
// the power converted to the user's unit inside a longer line.
struct SORTED_CHOICE {
    DYNO_ENGINE_CHOICE choice;
    int modelYear;
    int ratedHp;
};

// The blank for other fuels still fills the marker's column; RowText trims it away when it ends
// the row.
std::string Marker(const CEngineData& engine)
{
    return engine.m_FuelType == 1 ? "#1" : " ";
}

// Four columns: rated power, peak torque, dual power and marker. Without a dual rating two tabs in
// a row leave the third column empty, so the marker keeps its place.
std::string RatingLine(const CEngineData& engine, const CUnitSettings& units)
{
    const double power = units.GetPowerFactor();
    const double torque = units.GetTorqueFactor();
    if (engine.m_DualHPFlag)
        return FormatC("%.0f@%4d\t%.0f@%4d\t%.0f@%4d\t%s", engine.m_RatedHP * power, engine.m_RatedRPM,
                       engine.m_PeakTorque * torque, engine.m_PeakTorqueRPM, engine.m_DualHP * power,
                       engine.m_DualHPRPM, Marker(engine).c_str());
    return FormatC("%.0f@%4d\t%.0f@%4d\t\t%s", engine.m_RatedHP * power, engine.m_RatedRPM,
                   engine.m_PeakTorque * torque, engine.m_PeakTorqueRPM, Marker(engine).c_str());
}

// Three columns, power and torque as "rated/cruise", for example "450/400@1800". The engine speeds
// and the marker come from the rated engine alone.
std::string CruiseRatingLine(const CEngineData& rated, const CEngineData& cruise, const CUnitSettings& units)
{
    const double power = units.GetPowerFactor();
    const double torque = units.GetTorqueFactor();
    return FormatC("%.0f/%.0f@%4d\t%.0f/%.0f@%4d\t%s", rated.m_RatedHP * power, cruise.m_RatedHP * power,
                   rated.m_RatedRPM, rated.m_PeakTorque * torque, cruise.m_PeakTorque * torque,
                   rated.m_PeakTorqueRPM, Marker(rated).c_str());
}

// The mask 15 covers the four lowest type bits, so an engine with just a higher bit set, such as
// 16, is left out. The first speed of its table must also lie strictly above the clutch engagement
// speed.
bool Offered(const CEngineData& engine)
{
    return engine.m_RPM[0] > CLUTCH_ENGAGE_RPM && (engine.m_VehType & kAllVehicleTypes) != 0;
}

} // namespace

std::vector<DYNO_ENGINE_CHOICE> DynoEngineChoices(const CEngineTables& tables, const CUnitSettings& units)
{
    std::vector<SORTED_CHOICE> found;
    const auto& engines = tables.engines.m_MasterList;
    for (int i = 0; i < engines.GetCount(); ++i) {
        const CEngineData* engine = engines.GetAt(i);
        if (!engine || !Offered(*engine) || engine->m_CruisePowerOnlyFlag)
            continue;
        found.push_back({{engine->m_EngineId, FormatC("%d", engine->m_ModelYear), engine->m_Model,
                          RatingLine(*engine, units)},
                         engine->m_ModelYear,
                         engine->m_RatedHP});
    }
    const auto& pairs = tables.cruisePairs.m_MasterList;
    for (int i = 0; i < pairs.GetCount(); ++i) {
        const CCPEngineData* pair = pairs.GetAt(i);
        if (!pair)
            continue;
        const CEngineData* rated = tables.engines.FindEngine(pair->m_RatedEngineID);
        const CEngineData* cruise = tables.engines.FindEngine(pair->m_CruiseEngineID);
        // Both halves must exist, but the Offered test applies to the rated one alone: the cruise
        // half may be an engine that the loop above passed over.
        if (!rated || !cruise || !Offered(*rated))
            continue;
        found.push_back({{pair->m_CruiseRatingID, FormatC("%d", pair->m_ModelYear), rated->m_Model,
                          CruiseRatingLine(*rated, *cruise, units)},
                         pair->m_ModelYear,
                         rated->m_RatedHP});
    }
    // Entries equal in year, type and rated power keep the order in which they were gathered,
    // single engines before pairs, because the sort is stable.
    std::stable_sort(found.begin(), found.end(), [](const SORTED_CHOICE& a, const SORTED_CHOICE& b) {
        if (a.modelYear != b.modelYear)
            return a.modelYear > b.modelYear;
        if (a.choice.engineType != b.choice.engineType)
            return a.choice.engineType < b.choice.engineType;
        return a.ratedHp > b.ratedHp;
    });
    std::vector<DYNO_ENGINE_CHOICE> choices;
    choices.reserve(found.size());
    for (auto& entry : found)
        choices.push_back(std::move(entry.choice));
    return choices;
}

bool CDynoSetup::CanAddEngine() const
{
    if (static_cast<int>(m_Rows.size()) < MAX_ENGINES)
        return true;
    ShowMessage(LoadStringOrThrow(IDS_DYNO_FOUR_ENGINES), MB_OK);
    return false;
}

bool CDynoSetup::AddEngine(const DYNO_ENGINE_CHOICE& choice)
{
    // The rating travels as 16 bits, as the engine data keys it.
    const int id = static_cast<std::uint16_t>(choice.ratingId);
    // The comparison uses the 16-bit id, so 65541 is refused when 5 is listed, and a choice's
    // default id of -1 is stored as 65535.
    if (std::any_of(m_Rows.begin(), m_Rows.end(), [id](const ROW& row) { return row.ratingId == id; })) {
        ShowMessage(LoadStringOrThrow(IDS_DYNO_ENGINE_LISTED), MB_OK);
        return false;
    }
    m_Rows.push_back({id, RowText(choice)});
    return true;
}

void CDynoSetup::Remove(int index)
{
    if (index >= 0 && index < static_cast<int>(m_Rows.size()))
        m_Rows.erase(m_Rows.begin() + index);
}

bool CDynoSetup::Run(const std::string& fileName, bool generateLog, CDynamometer& dyno) const
{
    if (m_Rows.empty()) {
        ShowMessage(LoadStringOrThrow(IDS_DYNO_NO_ENGINES), MB_OK);
        return false;
    }
    // The exact name only: a pattern or a folder would pass here and fail
    // later, when the profile is opened, with a less helpful message.
    std::error_code error;
    // With the error code passed in, a path that cannot be examined counts as no regular file and
    // gets the same message instead of an exception. This check comes before the first change to
    // dyno.
    if (fileName.empty() || !std::filesystem::is_regular_file(std::filesystem::path(fileName), error)) {
        ShowMessage(LoadStringOrThrow(IDS_DYNO_BAD_PROFILE_NAME), MB_OK);
        return false;
    }
    // A refused engine is reported and the loop goes on with the next row, so a result of true
    // means that the checks passed, not that all engines were taken.
    for (const ROW& row : m_Rows)
        if (dyno.AddEngine(row.ratingId, row.text) != 0)
            ShowMessage(LoadStringOrThrow(IDS_DYNO_ADD_ENGINE_FAILED), MB_OK);
    // Only memory running out refuses it, and the run then has no profile and does nothing.
    static_cast<void>(dyno.SetLoadProfileFile(fileName));
    dyno.m_GenerateLog = generateLog;
    return true;
}

std::string CDynoSetup::RowText(const DYNO_ENGINE_CHOICE& choice)
{
    std::string rating = choice.rating;
    std::replace(rating.begin(), rating.end(), '\t', ' ');
    // With the tabs already blanks, an empty dual column and a blank marker go together:
    // "400@1800", tab, "1450@1200", two tabs and a blank end as "400@1800 1450@1200". A rating of
    // nothing but white space becomes empty.
    const auto last = rating.find_last_not_of(" \t\r\n\v\f");
    rating.erase(last == std::string::npos ? 0 : last + 1);
    return choice.engineType + ", " + choice.year + ", " + rating;
}
