/*
 * Loads the engine table and answers lookups by engine id and queries by rating type and model
 * year. Id lookups go to the table's own records through a key record, while the rating-type
 * queries scan a separate list of copies. Load fills that list after the base load, so those
 * queries find nothing before it.
 */
#include "datafiles/engine_data_file.h"

#include "datafiles/string_ids.h"
#include "datafiles/table_data_file_impl.h"

#include "foundation/engine_constants.h"
#include "foundation/string_table.h"

#include <stdexcept>

namespace {
// Being noreturn, this can end the reference-returning queries without a return statement after
// it.
[[noreturn]] void throwText(unsigned id)
{
    throw std::runtime_error(LoadStringOrThrow(id));
}
} // namespace

int CEngineDataFile::Load()
{
    // The result is kept until the query list is rebuilt, which happens whatever code the base
    // load returns.
    const int result = CTableDataFile::Load();
    BuildQueryList();
    return result;
}

int CEngineDataFile::ResetLists()
{
    m_QueryList.clear();
    return CTableDataFile::ResetLists();
}

int CEngineDataFile::GetEngine(CEngineData& out, int engineId) const
{
    // EngineId is the only field marked FIELD_KEY, so the others can keep their reset values.
    CEngineData key;
    key.m_EngineId = engineId;
    return GetRecordByKey(out, key);
}

CEngineData* CEngineDataFile::FindEngine(int engineId) const
{
    CEngineData key;
    key.m_EngineId = engineId;
    return FindRecord(key);
}

int CEngineDataFile::DeleteEngineAndSave(int engineId)
{
    CEngineData key;
    key.m_EngineId = engineId;
    return DeleteRecord(key, true);
}

bool CEngineDataFile::KeepParsedRecord(const CEngineData& record) const
{
    return record.m_RPM[0] > CLUTCH_ENGAGE_RPM;
}

void CEngineDataFile::BuildQueryList()
{
    m_QueryList.clear();
    m_QueryList.reserve(static_cast<std::size_t>(m_MasterList.GetCount()));
    for (const auto& record : m_MasterList) {
        if (!record)
            continue;
        CEngineData entry(*record);
        // The type replaces Rating in the copy alone: Cert 8 with Rating 2 becomes 8 here, while
        // the master record keeps 2.
        entry.m_Rating = RatingTypeOf(record->m_Cert, record->m_Rating);
        m_QueryList.push_back(entry);
    }
}

int CEngineDataFile::GetMaxModelYear() const
{
    // Starting at 0 keeps the reset value -1 from being returned as a year.
    int year = 0;
    for (const auto& record : m_MasterList)
        if (record && record->m_ModelYear > year)
            year = record->m_ModelYear;
    return year;
}

int CEngineDataFile::GetLatestModelYear(int ratingType, const std::string& model) const
{
    int year = 0;
    for (const auto& entry : m_QueryList)
        if (entry.m_Rating == ratingType && entry.m_Model == model && entry.m_ModelYear > year)
            year = entry.m_ModelYear;
    return year;
}

CEngineData& CEngineDataFile::GetEngineForYear(CEngineData& out, int ratingType, int modelYear) const
{
    for (const auto& entry : m_QueryList) {
        if (entry.m_Rating == ratingType && entry.m_ModelYear == modelYear) {
            // Written only on a match, so out keeps its old contents when the query throws.
            entry.CopyTo(out);
            return out;
        }
    }
    throwText(IDS_NO_ENGINES_FOR_YEAR);
}

CEngineData& CEngineDataFile::GetEngineForYearAndModel(CEngineData& out, int ratingType, int modelYear,
                                                       const std::string& model) const
{
    for (const auto& entry : m_QueryList) {
        if (entry.m_Rating == ratingType && entry.m_ModelYear == modelYear && entry.m_Model == model) {
            entry.CopyTo(out);
            return out;
        }
    }
    throwText(IDS_NO_ENGINES_OF_MODEL_FOR_YEAR);
}

template class CRecordTable<CEngineData>;
template class CTableDataFile<CEngineData>;
