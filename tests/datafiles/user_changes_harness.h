#pragma once
// The user's changes of shipped tires as the editors save them, and what a
// load of them is checked for: the tests of the user's files that are
// damaged or disagree with each other share them.
#include "data_file_test_support.h"

#include "datafiles/record_codec.h"
#include "datafiles/tire_data_file.h"

#include <map>
#include <string>
#include <vector>

namespace user_changes {

inline const char kShippedTires[] = "Type,Model,Size,LoadedRadius\n"
                                    "1,22.5 LP,501,19.3\n"
                                    "1,24.5,480,20.1\n"
                                    "2,Low Pro,510,19.8\n"
                                    "3,Super Single,500,21.2\n";

// The user's files after the changes: the deletion of the 24.5 and the
// changes of the Low Pro and the Super Single, in that order.
inline const char kUserTires[] =
    "Type,Model,Size,LoadedRadius\n2,Low Pro,515,19.8\n3,Super Single,505,21.2\n";
inline const char kDeletedTires[] = "Type,Model,Size,LoadedRadius\n1,24.5,480,20.1\n2,Low Pro,510,19.8\n"
                                    "3,Super Single,500,21.2\n";

inline CTireData Tire(int type, const char* model, int size, double radius)
{
    CTireData r;
    r.m_Type = type;
    r.m_Model = model;
    r.m_Size = size;
    r.m_LoadedRadius = radius;
    return r;
}

// The records as "type,model,size" with their part: "s" shipped, "u" the
// user's own, "o" the user's over a shipped one.
inline std::vector<std::string> TiresWithParts(const CTireDataFile& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        const CTireData* r = table.m_MasterList.GetAt(i);
        const RecordPart part = table.PartOf(r);
        out.push_back(std::to_string(r->m_Type) + "," + r->m_Model + "," + std::to_string(r->m_Size) +
                      (part == RecordPart::Base   ? " s"
                       : part == RecordPart::User ? " u"
                                                  : " o"));
    }
    return out;
}

// Keys held by more than one record of a table, as the table compares them.
template <class Table> std::vector<std::string> TwinKeys(const Table& table)
{
    std::map<std::string, int> counts;
    for (const auto& record : table.m_MasterList) {
        record_codec::CKeyBuilder key;
        record->Describe(key);
        ++counts[key.key];
    }
    std::vector<std::string> twins;
    for (const auto& [key, count] : counts)
        if (count > 1)
            twins.push_back(key);
    return twins;
}

inline std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace user_changes

class TireUserChanges : public DataFolderTest {
protected:
    std::string delPath() const { return (UserDir() / "TireU.del").string(); }
    std::string userCsvPath() const { return (UserDir() / "TireU.csv").string(); }

    // The user deletes one shipped tire and changes two, each saved; the
    // list then holds the three as shipped, in that order. The list's bytes.
    std::string makeUserChanges()
    {
        using namespace user_changes;
        for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
            std::filesystem::remove_all(entry.path());
        WriteData("Tire.csv", kShippedTires);
        CTireDataFile table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_EQ(table.DeleteTire(Tire(1, "24.5", 0, 0), true), 0);
        CTireData lowPro = Tire(2, "Low Pro", 515, 19.8);
        EXPECT_EQ(table.ModifyTire(lowPro, lowPro, true), 0);
        CTireData single = Tire(3, "Super Single", 505, 21.2);
        EXPECT_EQ(table.ModifyTire(single, single, true), 0);
        EXPECT_EQ(TiresWithParts(table),
                  (std::vector<std::string>{"1,22.5 LP,501 s", "2,Low Pro,515 o", "3,Super Single,505 o"}));
        EXPECT_EQ(ReadUser("TireU.csv"), kUserTires);
        const std::string written = ReadUser("TireU.del");
        EXPECT_EQ(written, kDeletedTires);
        return written;
    }
};
