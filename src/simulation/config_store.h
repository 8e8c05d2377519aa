#pragma once
// The rows of a performance comparison (CConfigStore): at most four
// configurations side by side (the document keeps the limit), identified by
// their description, and the comparison's comment; and the engine power
// entries of the same comparison (CPerfStore), which live in memory only.
//
// A ".pct" file holds the store's "count" stream (row count, comment) in its
// root storage and one sub-storage per row, "Config_0", "Config_1", ...
// (CConfigTable::Write).
#include "foundation/data_table.h"
#include "foundation/hresult.h"
#include "simulation/config_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CConfig;
class CStorageHelper;

class CConfigStore {
public:
    // The most rows a comparison shows.
    static constexpr std::size_t MAX_ROWS = 4;

    std::size_t GetCount() const { return m_Rows.size(); }
    // Appends an empty row and gives it back.
    CConfigTable& AddRow();
    // Removes and deletes every row.
    void RemoveAll() { m_Rows.clear(); }
    // Removes and deletes every row of that description, neighbours of one
    // another included; the number removed.
    std::size_t RemoveDescription(const std::string& description);

    // Empties this store, then takes the comment and a copy of every row of
    // other, in order. Null, or the store itself: nothing.
    void Copy(const CConfigStore* other);

    // "count" (row count, comment) and a sub-storage per row. E_FAIL when
    // "count" cannot be created (the row storages are still created, empty),
    // when a row's storage cannot be created or a row is missing; otherwise
    // the first failing write.
    [[nodiscard]] HRESULT Write(CStorageHelper& storage) const;
    // What Write writes, for a file of the version word. A missing or damaged
    // "count" is E_FAIL, a negative count or one above the rows stored
    // STG_E_DOCFILECORRUPT; the rows are read until the first failure. A
    // store that fails holds no rows: no half-read row passes for a good one.
    [[nodiscard]] HRESULT Read(CStorageHelper& storage, std::int16_t version);

    // The storage name of row index.
    static std::string RowStorageName(std::size_t index);

    std::vector<std::unique_ptr<CConfigTable>> m_Rows;
    std::string m_Comment;
};

// What a list of the rows shows, one line per row of the first four: the
// description, a tab, the subject.
std::vector<std::string> ComparisonRowLines(const CConfigStore& store);

// The description an automatic addition gives a row, from the name asked for
// and the rows there are: "auto" becomes "Configuration <count + 1>", any
// other name without a "." gets ".cfg".
std::string AutoRowDescription(const std::string& name, std::size_t rowCount);

// One engine power entry of a performance comparison, replaced and removed
// by its name, with the engine power table it owns (none is allowed): columns
// 0 to 2 engine r/min, hp and lb-ft of the rated curve, 3 to 5 those of the
// cruise curve, in internal units; a point that a curve lacks is a text cell.
struct CPerfTable {
    std::string m_Name;
    std::string m_Description;
    std::string m_Comment;
    std::unique_ptr<CDataTable> m_Table;

    // The previous table goes; null leaves the entry without one.
    void SetTable(std::unique_ptr<CDataTable> table) { m_Table = std::move(table); }
};

class CPerfStore {
public:
    std::size_t GetCount() const { return m_Entries.size(); }
    bool IsEmpty() const { return m_Entries.empty(); }
    void RemoveAll() { m_Entries.clear(); }
    // Removes and deletes every entry of that name; the number removed.
    std::size_t RemoveName(const std::string& name);

    std::vector<std::unique_ptr<CPerfTable>> m_Entries;
};

// The short text of an engine power entry: rated power, "@", rated r/min,
// "/", peak torque, the power and torque already in the user's units and
// rounded to whole numbers ("505@1800/1850"); at most 19 characters.
std::string EnginePowerText(double ratedPower, int ratedRpm, double peakTorque);

inline constexpr const char* CONFIG_STORE_COUNT_STREAM = "count";
