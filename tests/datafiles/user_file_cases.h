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

template <class Table> struct UserFileCase;

template <> struct UserFileCase<CTireDataFile> {
    static constexpr const char* shipped = "Tire.csv";
    static int Add(CTireDataFile& t, CTireData& r) { return t.AddTire(r, true); }
    static int Modify(CTireDataFile& t, const CTireData& old, CTireData& r)
    {
        return t.ModifyTire(old, r, true);
    }
    static int Delete(CTireDataFile& t, const CTireData& r) { return t.DeleteTire(r, true); }
    static void Change(CTireData& r) { r.m_Size += 7; }
    static void Rekey(CTireData& r, int n)
    {
        r.m_Model = "U" + std::to_string(n) + " " + r.m_Model.substr(0, 12);
    }
};

template <> struct UserFileCase<CAxleDataFile> {
    static constexpr const char* shipped = "Axle.csv";
    static int Add(CAxleDataFile& t, CAxleData& r) { return t.AddAxle(r, true); }
    static int Modify(CAxleDataFile& t, const CAxleData& old, CAxleData& r)
    {
        return t.ModifyAxle(old, r, true);
    }
    static int Delete(CAxleDataFile& t, const CAxleData& r) { return t.DeleteAxle(r, true); }
    // Every field is of the key: only its letter case changes, as a user
    // who retypes the maker does.
    static void Change(CAxleData& r)
    {
        for (char& c : r.m_Manufacturer)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    static void Rekey(CAxleData& r, int n) { r.m_Manufacturer = "User" + std::to_string(n); }
};

template <> struct UserFileCase<CTransmissionDataFile> {
    static constexpr const char* shipped = "Transmission.csv";
    static int Add(CTransmissionDataFile& t, CTransmissionData& r) { return t.AddTransmission(r, true); }
    static int Modify(CTransmissionDataFile& t, const CTransmissionData& old, CTransmissionData& r)
    {
        return t.ModifyTransmission(old, r, true);
    }
    static int Delete(CTransmissionDataFile& t, const CTransmissionData& r)
    {
        return t.DeleteTransmission(r, true);
    }
    static void Change(CTransmissionData& r) { r.m_TorqueLimit += 50; }
    static void Rekey(CTransmissionData& r, int n)
    {
        r.m_Model = "U" + std::to_string(n) + "-" + r.m_Model.substr(0, 20);
    }
};

template <> struct UserFileCase<CEngineDataFile> {
    static constexpr const char* shipped = "Engine.csv";
    static int Add(CEngineDataFile& t, CEngineData& r) { return t.AddEngine(r, true); }
    static int Modify(CEngineDataFile& t, const CEngineData& old, CEngineData& r)
    {
        return t.ModifyEngine(old, r, true);
    }
    static int Delete(CEngineDataFile& t, const CEngineData& r) { return t.DeleteEngine(r, true); }
    static void Change(CEngineData& r) { r.m_RatedHP += 5; }
    static void Rekey(CEngineData& r, int n) { r.m_EngineId = 9000 + n; }
};

namespace user_file_cases {

inline std::filesystem::path ShippedFile(const char* name)
{
    return std::filesystem::path(TORVANE_SOURCE_DIR) / "data" / name;
}

template <class Record> std::string KeyOf(const Record& record)
{
    record_codec::CKeyBuilder key;
    const_cast<Record&>(record).Describe(key);
    return key.key;
}

// The table's records as CSV lines (without their line ends), each after
// "s " (shipped), "u " (the user's own) or "o " (the user's over a shipped one).
template <class Table> std::vector<std::string> RecordsWithParts(Table& table)
{
    std::vector<std::string> out;
    for (const auto& entry : table.m_MasterList) {
        EXPECT_EQ(table.FormatTextRecord(*entry), 0);
        std::string line = CDataFile::LineBuffer();
        if (line.ends_with('\n'))
            line.pop_back();
        const RecordPart part = entry.Part();
        out.push_back((part == RecordPart::Base ? "s " : part == RecordPart::User ? "u " : "o ") + line);
    }
    return out;
}

} // namespace user_file_cases
