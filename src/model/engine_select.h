#pragma once
// The engine-rating chooser that the engine dialogs share, without any
// window: every engine rating of the Engine table and every cruise-power pair
// of the CPEngine table in one array, and the four lists a user picks from
// in turn (rating type, model year, engine type, rating). Each list holds its
// items in the order the cascade appends them and the index of its selected
// item; a dialog shows the lists, passes each selection change of its
// controls to the matching handler and shows the lists again.
//
// A change higher up refills everything below it: a new rating type refills
// the years (keeping the current year when listed), a new year the engine
// types, a new engine type the ratings (keeping the current rating when
// listed); the rating chosen is read back into Current().
#include "foundation/unit_settings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCPEngineDataFile;
class CEngine;
class CEngineDataFile;
class CEngineRating;

// No rating: the id the selection holds when nothing is chosen.
constexpr std::uint16_t NO_ENGINE_RATING = 0xFFFF;

struct ENGINE_RATING_ENTRY {
    std::uint16_t ratingId = NO_ENGINE_RATING; // EngineId, or CruiseRatingID of a pair
    int ratingType = -1;                       // 0..8
    int rating = 0;
    std::uint16_t vehicleTypes = 0; // 1 truck, 2 coach, 4 transit, 8 fire truck
    int modelYear = -1;
    bool cruise = false;
    bool cruisePowerOnly = false;
    std::string model;
    double ratedPower = 0.0; // hp
    double peakTorque = 0.0; // lb-ft
};

// One item of a list or combo: its text and its item data.
struct ENGINE_SELECT_ITEM {
    std::string text;
    int data = 0;
};

struct ENGINE_SELECT_LIST {
    std::vector<ENGINE_SELECT_ITEM> items;
    int selected = -1; // -1 none
    const ENGINE_SELECT_ITEM* Selected() const
    {
        return selected >= 0 && selected < static_cast<int>(items.size()) ? &items[selected] : nullptr;
    }
};

class CEngineSelect {
public:
    // The selection starts at ratingId with no type, year or model; every
    // rating is loaded and sorted. The tables must outlive the chooser and
    // stay unchanged between reloads.
    CEngineSelect(const CEngineDataFile& engines, const CCPEngineDataFile& pairs, std::uint16_t ratingId,
                  const CUnitSettings& units = {});
    // The selection starts at the configuration's engine: its rating id,
    // the rating type, model year and model of its rated part.
    CEngineSelect(const CEngineDataFile& engines, const CCPEngineDataFile& pairs, const CEngine& engine,
                  const CUnitSettings& units = {});
    virtual ~CEngineSelect();

    // Empties and reloads the array: engines whose curve starts above the
    // clutch-engage speed in table order, then the pairs whose rated engine
    // exists. Not sorted.
    void UpdateRatings();
    void SortRatings();
    [[nodiscard]] bool AddRating(const CEngineRating& rating, std::uint16_t ratingId, int modelYear,
                                 bool cruise, bool cruisePowerOnly);
    void RemoveAllRatings();
    // Newest year first, then model (byte-wise), then the most powerful first.
    static bool CompareRatings(const ENGINE_RATING_ENTRY& a, const ENGINE_RATING_ENTRY& b);

    // Fills and selects the whole cascade from the current selection. With
    // keepUnlisted, a current rating that the lists leave out (another
    // vehicle type, or gone from the tables) stays the selection with no
    // rating chosen, until a rating is: a configuration's engine is not
    // replaced by merely looking at the lists.
    void InitControls(std::uint16_t vehicleMask, bool keepUnlisted = false);
    void FillRatingTypes();
    void FillYears();
    void FillEngineTypes();
    void FillRatings();
    void SelectRatingType(int ratingType);
    void SelectYear(int year);
    void SelectModel();
    void SelectRating(std::uint16_t ratingId);

    // The selection handlers, each with the index chosen in its list (-1 none).
    void OnSelChangeRatingType(int index);
    void OnSelChangeYear(int index);
    void OnSelChangeEngineType(int index);
    void OnSelChangeRating(int index);
    // After every refill of the rating list.
    virtual void OnRatingListChanged() {}

    // The rating lines: powers and torques in the display units, r/min
    // whole, columns separated by tabs, the fuel marker last.
    std::string FormatRatingLine(const CEngineRating& rating) const;
    std::string FormatCruiseRatingLine(const CEngineRating& rated, const CEngineRating& cruise) const;

    const ENGINE_SELECT_LIST& RatingTypes() const { return m_cbRatingType; }
    const ENGINE_SELECT_LIST& Years() const { return m_cbYear; }
    const ENGINE_SELECT_LIST& EngineTypes() const { return m_lbEngineType; }
    const ENGINE_SELECT_LIST& Ratings() const { return m_lbRating; }
    const ENGINE_RATING_ENTRY& Current() const { return m_Current; }
    // No rating current any more (its record was deleted); the rating type,
    // year and model stay for the next fill.
    void ForgetRating() { m_Current.ratingId = NO_ENGINE_RATING; }
    // The current rating is kept although no rating of the list is chosen.
    bool IsUnlisted() const { return m_Unlisted; }
    const std::vector<std::unique_ptr<ENGINE_RATING_ENTRY>>& Entries() const { return m_Ratings; }
    std::uint16_t VehicleMask() const { return m_nVehicleMask; }

private:
    bool qualifies(const ENGINE_RATING_ENTRY& entry, int ratingType) const;
    int selectedRatingType() const;
    int selectedYear() const;
    void addRatingType(unsigned stringId, int ratingType);

    ENGINE_SELECT_LIST m_cbRatingType;
    ENGINE_SELECT_LIST m_lbRating;
    ENGINE_SELECT_LIST m_lbEngineType;
    ENGINE_SELECT_LIST m_cbYear;
    std::uint16_t m_nVehicleMask = 15;
    ENGINE_RATING_ENTRY m_Current;
    bool m_Unlisted = false;
    std::vector<std::unique_ptr<ENGINE_RATING_ENTRY>> m_Ratings;

    const CEngineDataFile& m_Engines;
    const CCPEngineDataFile& m_Pairs;
    CUnitSettings m_Units;
    // Built once per load, so that a line or a selection finds its engines
    // without a walk of the tables: the first record of each id.
    std::unordered_map<std::uint16_t, std::unique_ptr<CEngineRating>> m_EngineById;
    struct PAIR {
        std::uint16_t ratedEngineId;
        std::uint16_t cruiseEngineId;
    };
    std::unordered_map<std::uint16_t, PAIR> m_PairById;
};
