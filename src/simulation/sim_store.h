#pragma once
// The rows of a simulation comparison: at most four runs side by side (the
// document keeps the limit), the route settings of the route they all ran
// on, the user's comment, and the transmission kind of the rows (the first
// row's automatic flag; the document refuses rows of the other kind).
//
// A ".sct" file holds the store's "RouteData" and "SimStoreHeader" streams
// (row count, comment, kind) in its root storage and one sub-storage per row,
// "SimTable_0", "SimTable_1", ... (CSimTable::Write).
#include "simulation/route_data_settings.h"
#include "simulation/sim_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CStorageHelper;

class CSimStore : public CRouteDataSettings {
public:
    // The most rows a comparison shows.
    static constexpr std::size_t MAX_ROWS = 4;

    CSimStore() = default;

    std::size_t GetCount() const { return m_Rows.size(); }
    // Appends an empty row and gives it back.
    CSimTable& AddRow();
    // Removes and deletes every row.
    void RemoveAll() { m_Rows.clear(); }
    // Removes and deletes every row of that description, neighbours of one
    // another included; the number removed.
    std::size_t RemoveDescription(const std::string& description);

    // Empties this store, then takes the route settings, comment, kind and a
    // copy of every row of other, in order. Null, or the store itself: nothing.
    void Copy(const CSimStore* other);

    // "RouteData", "SimStoreHeader" and a sub-storage per row. E_FAIL when the
    // header cannot be created (the row storages are still created, empty),
    // when a row's storage cannot be created or a row is missing; otherwise
    // the first failing write.
    [[nodiscard]] HRESULT Write(CStorageHelper& storage) const;
    // What Write writes, for a file of the version word; a version above the
    // newest this program knows is TORVANE_E_NEWERVERSION. A missing or damaged
    // header is E_FAIL, a negative row count STG_E_DOCFILECORRUPT; the rows are
    // read until the first failure (a missing row storage is E_FAIL), and a
    // row storage just past the count (a count below the rows stored) is
    // STG_E_DOCFILECORRUPT. A store that fails holds no rows: no half-read
    // row passes for a good one.
    [[nodiscard]] HRESULT Read(CStorageHelper& storage, std::int16_t version);

    // The storage name of row index.
    static std::string RowStorageName(std::size_t index);

    std::vector<std::unique_ptr<CSimTable>> m_Rows;
    std::string m_Comment;
    std::int32_t m_Automatic = 0; // the rows' transmissions have a torque converter
};

// What a list of the rows shows, one line per row of the first four: the
// description, a tab, the subject.
std::vector<std::string> ComparisonRowLines(const CSimStore& store);

inline constexpr const char* SIM_STORE_HEADER_STREAM = "SimStoreHeader";
