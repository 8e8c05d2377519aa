/*
 * Turns the engine and pair tables into one sorted list of ratings and narrows it through four
 * linked lists: rating type, year, engine type and rating. UpdateRatings loads the entries and two
 * lookup maps, SortRatings orders them, and InitControls then fills the lists from the top down.
 * Each fill reads the selections above it, so a change at one level refills those below and ends
 * in OnSelChangeRating. m_Current is shared by all these steps: it steers what is selected again
 * after a refill and holds the rating chosen in the end.
 */
#include "model/engine_select.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "foundation/constants.h"
#include "foundation/engine_constants.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/engine.h"
#include "model/engine_rating.h"
#include "model/string_ids.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <strings.h>

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Gives the %4d of the line formats the int it expects.
int wholeRpm(unsigned rpm)
{
    return static_cast<int>(rpm);
}

// "#1" marks a rating for Derovu #1.
const char* fuelMarker(const CEngineRating& rating)
{
    return rating.FuelType == 1 ? "#1" : " ";
}

// The lines fit the list's 100-character buffer.
template <class... Args> std::string formatLine(const char* format, Args... args)
{
    char line[100];
    // The formats are this file's literals.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int written = std::snprintf(line, sizeof line, format, args...);
#pragma GCC diagnostic pop
    // Longer text is cut at 99 characters. A formatting error gives an empty string, which
    // FillRatings takes as a line not to list.
    return written < 0 ? std::string() : std::string(line);
}

} // namespace

CEngineSelect::CEngineSelect(const CEngineDataFile& engines, const CCPEngineDataFile& pairs,
                             std::uint16_t ratingId, const CUnitSettings& units)
    : m_Engines(engines), m_Pairs(pairs), m_Units(units)
{
    // Must be set before UpdateRatings: AddRating fills in the rest of m_Current when it meets
    // this number.
    m_Current.ratingId = ratingId;
    UpdateRatings();
    SortRatings();
}

CEngineSelect::CEngineSelect(const CEngineDataFile& engines, const CCPEngineDataFile& pairs,
                             const CEngine& engine, const CUnitSettings& units)
    : m_Engines(engines), m_Pairs(pairs), m_Units(units)
{
    // These values pick the first selections; AddRating replaces them with the table's own when it
    // meets the number.
    m_Current.ratingId = engine.GetRatingId();
    m_Current.ratingType = engine.GetRating().RatingType;
    m_Current.modelYear = engine.GetRating().ModelYear;
    m_Current.model = engine.GetRating().Model;
    // Kept as it is when the tables no longer hold the rating.
    m_Current.cruise = engine.GetCruiseRating().InUse == 1;
    UpdateRatings();
    SortRatings();
}

CEngineSelect::~CEngineSelect()
{
    RemoveAllRatings();
}

void CEngineSelect::RemoveAllRatings()
{
    m_Ratings.clear();
    m_EngineById.clear();
    m_PairById.clear();
}

// Loads the engines before the pairs, because each pair looks up its rated engine in m_EngineById.
// The entries come out in table order, so SortRatings has to follow before the lists are filled.
void CEngineSelect::UpdateRatings()
{
    RemoveAllRatings();
    const auto& engines = m_Engines.m_MasterList;
    m_EngineById.reserve(static_cast<std::size_t>(engines.GetCount()));
    for (int i = 0; i < engines.GetCount(); ++i) {
        const CEngineData* record = engines.GetAt(i);
        if (!record)
            continue;
        auto rating = std::make_unique<CEngineRating>();
        rating->FromEngineData(*record);
        const auto id = static_cast<std::uint16_t>(record->m_EngineId);
        // Below the clutch-engage speed the curve is of no use to the engine.
        if (record->m_RPM[0] > CLUTCH_ENGAGE_RPM)
            // Refused only when memory runs out; the list is then short of that rating.
            static_cast<void>(
                AddRating(*rating, id, record->m_ModelYear, false, record->m_CruisePowerOnlyFlag));
        // Done for engines left out of the list too, since a pair may still refer to them. The
        // first record of a number is kept and later ones are dropped from the map. The move comes
        // last because AddRating reads the rating.
        m_EngineById.try_emplace(id, std::move(rating));
    }
    const auto& pairs = m_Pairs.m_MasterList;
    for (int i = 0; i < pairs.GetCount(); ++i) {
        const CCPEngineData* record = pairs.GetAt(i);
        if (!record)
            continue;
        // A pair is listed under its own number and model year, with the model, power, torque and
        // rating type of its rated engine.
        CCruiseRating pair;
        pair.FromCPEngineData(*record);
        // Stored before the engine is looked up, so the map can hold pairs whose engines are
        // absent; users of the map check for that.
        m_PairById.try_emplace(pair.CruiseRatingID, PAIR{pair.RatedEngineID, pair.CruiseEngineID});
        const auto rated = m_EngineById.find(pair.RatedEngineID);
        if (rated == m_EngineById.end())
            continue;
        // As above.
        static_cast<void>(AddRating(*rated->second, pair.CruiseRatingID, pair.ModelYear, true, false));
    }
}

bool CEngineSelect::AddRating(const CEngineRating& rating, std::uint16_t ratingId, int modelYear, bool cruise,
                              bool cruisePowerOnly)
{
    // The non-throwing new returns null when memory runs out, which becomes a false result instead
    // of an exception.
    std::unique_ptr<ENGINE_RATING_ENTRY> entry(new (std::nothrow) ENGINE_RATING_ENTRY);
    if (!entry)
        return false;
    entry->ratingId = ratingId;
    entry->ratingType = rating.RatingType;
    entry->rating = rating.Rating;
    entry->vehicleTypes = rating.VehType;
    entry->modelYear = modelYear;
    entry->cruise = cruise;
    entry->cruisePowerOnly = cruisePowerOnly;
    entry->model = rating.Model;
    entry->ratedPower = rating.RatedHP;
    entry->peakTorque = rating.PeakTorque;
    // Copied before the entry is moved away. The last match wins, so with an engine and a pair of
    // the same number the pair, loaded later, becomes current.
    if (ratingId == m_Current.ratingId)
        m_Current = *entry;
    try {
        m_Ratings.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Newest model year first, then model names ascending and case-sensitive, then the highest power
// first: 2007 A 450, 2007 A 400, 2007 B 500, 2006 A 600.
bool CEngineSelect::CompareRatings(const ENGINE_RATING_ENTRY& a, const ENGINE_RATING_ENTRY& b)
{
    if (a.modelYear != b.modelYear)
        return a.modelYear > b.modelYear;
    if (a.model != b.model)
        return a.model < b.model;
    return a.ratedPower > b.ratedPower;
}

void CEngineSelect::SortRatings()
{
    // Stable, so ratings that compare equal stay in loading order, engines in front of pairs.
    std::stable_sort(m_Ratings.begin(), m_Ratings.end(),
                     [](const auto& a, const auto& b) { return CompareRatings(*a, *b); });
}

// One shared vehicle bit is enough: types 3 pass a mask of 2 but not a mask of 4, and a mask of 0
// lets nothing through.
bool CEngineSelect::qualifies(const ENGINE_RATING_ENTRY& entry, int ratingType) const
{
    return entry.ratingType == ratingType && (entry.vehicleTypes & m_nVehicleMask) != 0;
}

int CEngineSelect::selectedRatingType() const
{
    const ENGINE_SELECT_ITEM* item = m_cbRatingType.Selected();
    // No entry has type -1, so without a selection the lists below come out empty.
    return item ? item->data : -1;
}

int CEngineSelect::selectedYear() const
{
    // A combo without a selection shows no text, which reads as 0.
    const ENGINE_SELECT_ITEM* item = m_cbYear.Selected();
    return item ? item->data : 0;
}

void CEngineSelect::addRatingType(unsigned stringId, int ratingType)
{
    m_cbRatingType.items.push_back({LoadStringOrThrow(stringId), ratingType});
}

void CEngineSelect::FillRatingTypes()
{
    m_cbRatingType = {};
    addRatingType(IDS_RATING_NORTH_AMERICA, 0);
    addRatingType(IDS_RATING_AUSTRALIA_ADR30, 1);
    addRatingType(IDS_RATING_AUSTRALIA_ADR70, 2);
    addRatingType(IDS_RATING_AUSTRALIA_ADR80_02, 3);
    addRatingType(IDS_RATING_AUSTRALIA_ADR80_03, 4);
    addRatingType(IDS_RATING_EURO_II, 5);
    // Type 8 stands in front of 6 and 7, so from here on an item's position differs from its type:
    // index 6 holds type 8. Read the type from the item's data, not from the index.
    addRatingType(IDS_RATING_EURO_V, 8);
    addRatingType(IDS_RATING_UNIQUE, 6);
    addRatingType(IDS_RATING_KORA_II_III_UPGRADE, 7);
    m_cbRatingType.selected = 0;
}

// Takes the years in the order of m_Ratings, which SortRatings has made newest first. Leaves
// nothing selected; SelectYear does that next.
void CEngineSelect::FillYears()
{
    const int ratingType = selectedRatingType();
    m_cbYear = {};
    for (const auto& entry : m_Ratings) {
        if (!qualifies(*entry, ratingType))
            continue;
        std::string text = FormatC("%d", entry->modelYear);
        const bool listed = std::any_of(m_cbYear.items.begin(), m_cbYear.items.end(),
                                        [&](const ENGINE_SELECT_ITEM& item) { return item.text == text; });
        if (!listed)
            m_cbYear.items.push_back({std::move(text), entry->modelYear});
    }
}

void CEngineSelect::FillEngineTypes()
{
    const int ratingType = selectedRatingType();
    const int year = selectedYear();
    m_lbEngineType = {};
    for (const auto& entry : m_Ratings) {
        if (!qualifies(*entry, ratingType) || entry->modelYear != year)
            continue;
        // Names that differ only in case share one line, spelled as in the first entry met.
        const bool listed = std::any_of(
            m_lbEngineType.items.begin(), m_lbEngineType.items.end(),
            [&](const ENGINE_SELECT_ITEM& item) { return equalIgnoringCase(item.text, entry->model); });
        if (!listed)
            m_lbEngineType.items.push_back({entry->model, 0});
    }
    if (m_lbEngineType.items.empty())
        return;
    // The first model stands in when the default model is not among those listed.
    m_lbEngineType.selected = 0;
    for (std::size_t i = 0; i < m_lbEngineType.items.size(); ++i)
        if (equalIgnoringCase(m_lbEngineType.items[i].text, DEFAULT_ENGINE_MODEL)) {
            m_lbEngineType.selected = static_cast<int>(i);
            break;
        }
}

// Lists the ratings that match all three selections above. Each item carries its rating number as
// data, by which SelectRating and OnSelChangeRating find it again.
void CEngineSelect::FillRatings()
{
    const ENGINE_SELECT_ITEM* engineType = m_lbEngineType.Selected();
    const std::string model = engineType ? engineType->text : std::string();
    const int ratingType = selectedRatingType();
    const int year = selectedYear();
    m_lbRating = {};
    for (const auto& entry : m_Ratings) {
        // An engine for cruise power only gets no line of its own; it shows up as the second half
        // of a pair's line.
        if (entry->cruisePowerOnly || !qualifies(*entry, ratingType) || entry->model != model ||
            entry->modelYear != year)
            continue;
        std::string line;
        if (entry->cruise) {
            const auto pair = m_PairById.find(entry->ratingId);
            if (pair != m_PairById.end()) {
                const auto rated = m_EngineById.find(pair->second.ratedEngineId);
                const auto cruise = m_EngineById.find(pair->second.cruiseEngineId);
                // A pair's line needs both engines. If either is absent the line stays empty and
                // the pair is not listed.
                if (rated != m_EngineById.end() && cruise != m_EngineById.end())
                    line = FormatCruiseRatingLine(*rated->second, *cruise->second);
            }
        } else {
            const auto engine = m_EngineById.find(entry->ratingId);
            if (engine != m_EngineById.end())
                line = FormatRatingLine(*engine->second);
        }
        if (!line.empty())
            m_lbRating.items.push_back({std::move(line), entry->ratingId});
    }
    if (!m_lbRating.items.empty())
        m_lbRating.selected = 0;
    // Called with the first line selected; SelectRating may still move the selection afterwards.
    OnRatingListChanged();
}

// Falls back to the first item when the type is not listed, and to -1 when there are no items.
void CEngineSelect::SelectRatingType(int ratingType)
{
    m_cbRatingType.selected = m_cbRatingType.items.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_cbRatingType.items.size(); ++i)
        if (m_cbRatingType.items[i].data == ratingType) {
            m_cbRatingType.selected = static_cast<int>(i);
            break;
        }
}

void CEngineSelect::SelectYear(int year)
{
    m_cbYear.selected = m_cbYear.items.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_cbYear.items.size(); ++i)
        if (m_cbYear.items[i].data == year) {
            m_cbYear.selected = static_cast<int>(i);
            break;
        }
}

// When the model is not listed, the selection made by FillEngineTypes stands.
void CEngineSelect::SelectModel()
{
    // The whole name: a prefix would let "VK14" stand for "VK14TC".
    for (std::size_t i = 0; i < m_lbEngineType.items.size(); ++i)
        if (equalIgnoringCase(m_lbEngineType.items[i].text, m_Current.model)) {
            m_lbEngineType.selected = static_cast<int>(i);
            return;
        }
}

// Also makes the selected line current through OnSelChangeRating. If the number is not listed, the
// first line is taken and its rating replaces the one in m_Current; with an empty list the current
// rating becomes NO_ENGINE_RATING.
void CEngineSelect::SelectRating(std::uint16_t ratingId)
{
    m_lbRating.selected = m_lbRating.items.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_lbRating.items.size(); ++i)
        if (static_cast<std::uint16_t>(m_lbRating.items[i].data) == ratingId) {
            m_lbRating.selected = static_cast<int>(i);
            break;
        }
    OnSelChangeRating(m_lbRating.selected);
}

// Fills the lists strictly from the top, each followed by its selection, because the next fill
// reads it. The mask has to be set before any of them, as qualifies tests against it.
void CEngineSelect::InitControls(std::uint16_t vehicleMask, bool keepUnlisted)
{
    m_nVehicleMask = vehicleMask;
    m_Unlisted = false;
    FillRatingTypes();
    SelectRatingType(m_Current.ratingType);
    FillYears();
    SelectYear(m_Current.modelYear);
    FillEngineTypes();
    SelectModel();
    FillRatings();
    const bool listed =
        std::any_of(m_lbRating.items.begin(), m_lbRating.items.end(), [this](const auto& item) {
            return static_cast<std::uint16_t>(item.data) == m_Current.ratingId;
        });
    // Stops short of SelectRating, which would replace the current rating with the first line. The
    // list shows no selection and m_Current stays as it was until the user picks something.
    if (keepUnlisted && !listed && m_Current.ratingId != NO_ENGINE_RATING) {
        m_lbRating.selected = -1;
        m_Unlisted = true;
        return;
    }
    SelectRating(m_Current.ratingId);
}

void CEngineSelect::OnSelChangeRatingType(int index)
{
    m_cbRatingType.selected = index;
    // Without a selected item the former type is kept.
    if (const ENGINE_SELECT_ITEM* item = m_cbRatingType.Selected())
        m_Current.ratingType = item->data;
    FillYears();
    // Stays on the current year if the new type has it, otherwise moves to the first one listed.
    SelectYear(m_Current.modelYear);
    OnSelChangeYear(m_cbYear.selected);
}

// Does not store the year in m_Current itself; that follows from the rating selected at the end of
// the chain.
void CEngineSelect::OnSelChangeYear(int index)
{
    m_cbYear.selected = index;
    FillEngineTypes();
    OnSelChangeEngineType(m_lbEngineType.selected);
}

void CEngineSelect::OnSelChangeEngineType(int index)
{
    m_lbEngineType.selected = index;
    FillRatings();
    SelectRating(m_Current.ratingId);
}

void CEngineSelect::OnSelChangeRating(int index)
{
    // Any pass through here, by the user or by a refill, ends the state of showing a rating that
    // is not in the list.
    m_Unlisted = false;
    m_lbRating.selected = index;
    const ENGINE_SELECT_ITEM* item = m_lbRating.Selected();
    if (!item) {
        // Only the number is reset; year, model and type stay, so a later refill can still return
        // to them.
        m_Current.ratingId = NO_ENGINE_RATING;
        return;
    }
    const auto id = static_cast<std::uint16_t>(item->data);
    // Year and model are taken from the engine, so the next refill starts from what was really
    // chosen.
    if (const auto engine = m_EngineById.find(id); engine != m_EngineById.end()) {
        m_Current.cruise = false;
        m_Current.ratingId = id;
        m_Current.modelYear = engine->second->ModelYear;
        m_Current.model = engine->second->Model;
    }
    // A pair wins over an engine of the same number.
    if (const auto pair = m_PairById.find(id); pair != m_PairById.end()) {
        m_Current.ratingId = id;
        m_Current.cruise = true;
        // If the rated engine is absent, year and model keep their former values.
        if (const auto rated = m_EngineById.find(pair->second.ratedEngineId); rated != m_EngineById.end()) {
            m_Current.modelYear = rated->second->ModelYear;
            m_Current.model = rated->second->Model;
        }
    }
}

// With both unit factors 1, 450 hp at 1800 and 1650 lb-ft at 1200 give "450@1800", "1650@1200", an
// empty column and the marker. The empty column takes the place of the dual power, so the marker
// stays in the fourth column either way.
std::string CEngineSelect::FormatRatingLine(const CEngineRating& rating) const
{
    const double power = m_Units.GetPowerFactor();
    const double torque = m_Units.GetTorqueFactor();
    if (rating.DualHPFlag)
        return formatLine("%.0f@%4d\t%.0f@%4d\t%.0f@%4d\t%s", rating.RatedHP * power,
                          wholeRpm(rating.RatedRPM), rating.PeakTorque * torque,
                          wholeRpm(rating.PeakTorqueRPM), rating.DualHP * power, wholeRpm(rating.DualHPRPM),
                          fuelMarker(rating));
    return formatLine("%.0f@%4d\t%.0f@%4d\t\t%s", rating.RatedHP * power, wholeRpm(rating.RatedRPM),
                      rating.PeakTorque * torque, wholeRpm(rating.PeakTorqueRPM), fuelMarker(rating));
}

// Shows rated and cruise values as a pair, such as "430/450@1800", with the speeds and the fuel
// marker of the rated engine. Has three columns, as there is none for a dual power.
std::string CEngineSelect::FormatCruiseRatingLine(const CEngineRating& rated,
                                                  const CEngineRating& cruise) const
{
    const double power = m_Units.GetPowerFactor();
    const double torque = m_Units.GetTorqueFactor();
    return formatLine("%.0f/%.0f@%4d\t%.0f/%.0f@%4d\t%s", rated.RatedHP * power, cruise.RatedHP * power,
                      wholeRpm(rated.RatedRPM), rated.PeakTorque * torque, cruise.PeakTorque * torque,
                      wholeRpm(rated.PeakTorqueRPM), fuelMarker(rated));
}
