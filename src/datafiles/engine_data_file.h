#pragma once
// The Engine table: every engine rating a configuration can be given, base part
// shipped and user part in the user folder. After each load it keeps a query
// list, copies of the records with the rating type (0 North America ... 8 Euro
// V) in place of the stored Rating, on which the model-year queries run; the
// new-configuration command picks its default engine with them. Records added,
// changed or deleted later reach the queries only at the next load.
#include "datafiles/engine_data.h"
#include "datafiles/table_data_file.h"

#include <string>
#include <vector>

// Instantiated once, in engine_data_file.cpp.
extern template class CRecordTable<CEngineData>;
extern template class CTableDataFile<CEngineData>;

class CEngineDataFile : public CTableDataFile<CEngineData> {
public:
    CEngineDataFile() : CTableDataFile("Engine", TablePolicy::BaseAndUserParts) {}

    // The two-part load, then the query list rebuilt from the all list.
    [[nodiscard]] int Load() override;
    int ResetLists() override;

    [[nodiscard]] int AddEngine(CEngineData& record, bool save) { return AddRecord(record, save); }
    [[nodiscard]] int ModifyEngine(const CEngineData& oldKey, CEngineData& record, bool save)
    {
        return ModifyRecord(oldKey, record, save);
    }
    [[nodiscard]] int DeleteEngine(const CEngineData& key, bool save) { return DeleteRecord(key, save); }
    // Deletes the first record with that EngineId and saves. A save that
    // fails puts the record back where it was, in its part, so that the table
    // still holds what its files hold: 0, DELETE_NOT_FOUND or
    // DELETE_SAVE_FAILED.
    [[nodiscard]] int DeleteEngineAndSave(int engineId);
    // Resets out, then copies the record with that EngineId: 0, or -1 when none.
    int GetEngine(CEngineData& out, int engineId) const;
    CEngineData* FindEngine(int engineId) const;

    // The largest ModelYear of the all list; 0 when none is above 0.
    int GetMaxModelYear() const;
    // The largest ModelYear among query entries of that rating type whose Model
    // is model (case-sensitive); 0 when none.
    int GetLatestModelYear(int ratingType, const std::string& model) const;
    // The first query entry of that rating type and year, copied into out and
    // returned; throws std::runtime_error "No engines for the year" when none.
    CEngineData& GetEngineForYear(CEngineData& out, int ratingType, int modelYear) const;
    // As GetEngineForYear, also requiring Model equal to model (case-sensitive);
    // throws std::runtime_error "No engines of that time for the year" when none.
    CEngineData& GetEngineForYearAndModel(CEngineData& out, int ratingType, int modelYear,
                                          const std::string& model) const;

    // The query list as the last load built it.
    const std::vector<CEngineData>& GetQueryList() const { return m_QueryList; }

protected:
    // A curve that starts at or below the clutch-engage speed is no curve the
    // engine model can use: such CSV records are dropped.
    bool KeepParsedRecord(const CEngineData& record) const override;

private:
    void BuildQueryList();

    std::vector<CEngineData> m_QueryList;
};
