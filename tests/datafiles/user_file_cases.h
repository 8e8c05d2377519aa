#pragma once
// The four tables whose records the user edits in the data editors (tire,
// axle, transmission, engine), each over its shipped data, with the edits
// the editors make: what the tests of the user's files drive on every one of
// them. UserFileCase<Table> gives the shipped CSV's name and
//     Add, Modify, Delete   the editor's saved operations
//     Change(record)        a change that keeps the record's key
//     Rekey(record, n)      the record under a key no shipped record has
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/record_codec.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/transmission_data_file.h"

#include <string>
#include <vector>

// The editor's saved operations, by the table's names for them.
template <auto AddOp, auto ModifyOp, auto DeleteOp> struct EditorOperations {
    template <class Table, class Record> static int Add(Table& t, Record& r) { return (t.*AddOp)(r, true); }
    template <class Table, class Record> static int Modify(Table& t, const Record& old, Record& r)
    {
        return (t.*ModifyOp)(old, r, true);
    }
    template <class Table, class Record> static int Delete(Table& t, const Record& r)
    {
        return (t.*DeleteOp)(r, true);
    }
};

template <class Table> struct UserFileCase;

template <>
struct UserFileCase<CTireDataFile>
    : EditorOperations<&CTireDataFile::AddTire, &CTireDataFile::ModifyTire, &CTireDataFile::DeleteTire> {
    static constexpr const char* shipped = "Tire.csv";
    static void Change(CTireData& r) { r.m_Size += 7; }
    static void Rekey(CTireData& r, int n)
    {
        r.m_Model = "U" + std::to_string(n) + " " + r.m_Model.substr(0, 12);
    }
};

template <>
struct UserFileCase<CAxleDataFile>
    : EditorOperations<&CAxleDataFile::AddAxle, &CAxleDataFile::ModifyAxle, &CAxleDataFile::DeleteAxle> {
    static constexpr const char* shipped = "Axle.csv";
    // Every field is of the key: only its letter case changes, as a user
    // who retypes the maker does.
    static void Change(CAxleData& r)
    {
        for (char& c : r.m_Manufacturer)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    static void Rekey(CAxleData& r, int n) { r.m_Manufacturer = "User" + std::to_string(n); }
};

template <>
struct UserFileCase<CTransmissionDataFile>
    : EditorOperations<&CTransmissionDataFile::AddTransmission, &CTransmissionDataFile::ModifyTransmission,
                       &CTransmissionDataFile::DeleteTransmission> {
    static constexpr const char* shipped = "Transmission.csv";
    static void Change(CTransmissionData& r) { r.m_TorqueLimit += 50; }
    static void Rekey(CTransmissionData& r, int n)
    {
        r.m_Model = "U" + std::to_string(n) + "-" + r.m_Model.substr(0, 20);
    }
};

template <>
struct UserFileCase<CEngineDataFile>
    : EditorOperations<&CEngineDataFile::AddEngine, &CEngineDataFile::ModifyEngine,
                       &CEngineDataFile::DeleteEngine> {
    static constexpr const char* shipped = "Engine.csv";
    static void Change(CEngineData& r) { r.m_RatedHP += 5; }
    static void Rekey(CEngineData& r, int n) { r.m_EngineId = 9000 + n; }
};

// A data folder that holds the table's shipped CSV, for a test typed over
// EditedTables.
template <class Table> class ShippedTableTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        const char* shipped = UserFileCase<Table>::shipped;
        std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / shipped,
                                   DataDir() / shipped);
    }
};

using EditedTables = ::testing::Types<CTireDataFile, CAxleDataFile, CTransmissionDataFile, CEngineDataFile>;

namespace user_file_cases {

template <class Record> std::string KeyOf(const Record& record)
{
    record_codec::CKeyBuilder key;
    const_cast<Record&>(record).Describe(key);
    return key.key;
}

// A record as the CSV line its table writes, without its line end.
template <class Table, class Record> std::string LineOf(Table& table, const Record& record)
{
    std::string line = TextLine(table, record);
    if (line.ends_with('\n'))
        line.pop_back();
    return line;
}

// The table's records as CSV lines (without their line ends), each after
// "s " (shipped), "u " (the user's own) or "o " (the user's over a shipped one).
template <class Table> std::vector<std::string> RecordsWithParts(Table& table)
{
    std::vector<std::string> out;
    for (const auto& entry : table.m_MasterList) {
        const RecordPart part = entry.Part();
        out.push_back((part == RecordPart::Base   ? "s "
                       : part == RecordPart::User ? "u "
                                                  : "o ") +
                      LineOf(table, *entry));
    }
    return out;
}

// The shipped record at index, edited, saved as the editor saves a change of
// it: the editor's answer.
template <class Table, class Edit> int ModifyShipped(Table& table, int index, Edit edit)
{
    const typename Table::Record shipped = *table.m_MasterList.GetAt(index);
    typename Table::Record changed = shipped;
    edit(changed);
    return UserFileCase<Table>::Modify(table, shipped, changed);
}

} // namespace user_file_cases
