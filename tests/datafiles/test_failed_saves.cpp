// A save of the user's records whose write of one file fails reports the
// failure, and then the next start loads what was there before the save:
// never a change that was reported as not saved. Every write of a save is
// made to fail in turn, with and without a user CSV beside the cache; a save
// that fails nowhere is what the next start loads. The changes of shipped
// records are among them: kept in the user part, whose deleted-records file
// is one more write.
#include "data_file_test_support.h"

#include "datafiles/tire_data_file.h"
#include "datafiles/user_data_file.h"

#include <functional>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

template <class Table> struct SAVE_OPERATION {
    const char* what;
    std::function<int(Table&)> save;
    int failed;                  // its result when a write fails
    bool changesShipped = false; // it deletes or changes a shipped record
};

// The table's user records before the save, and one save of each kind.
template <class Table> struct SaveCase;

template <> struct SaveCase<CUserDataFile> {
    static constexpr const char* base = nullptr;
    static constexpr const char* user =
        "ann,Engineer,1,2,1,1,1,2,1,1,1,101,1\nbo,Sales,0,0,0,0,0,0,0,0,0,102,0\n";
    static int Add(CUserDataFile& table)
    {
        CUserData r;
        r.m_Name = "cy";
        r.m_AddressId = 103;
        return table.AddUser(r, true);
    }
    static int Modify(CUserDataFile& table)
    {
        CUserData r;
        table.GetUser(r, "ann");
        r.m_Units.SetPreset(0);
        return table.ModifyUser("ann", r, true);
    }
    static int Delete(CUserDataFile& table) { return table.DeleteUser("bo", true); }
    static std::vector<SAVE_OPERATION<CUserDataFile>> Operations()
    {
        return {{"add", Add, ADD_SAVE_FAILED},
                {"modify", Modify, MODIFY_SAVE_FAILED},
                {"delete", Delete, DELETE_SAVE_FAILED}};
    }
};

template <> struct SaveCase<CTireDataFile> {
    static constexpr const char* base = "1,22.5 LP,501,19.3\n";
    static constexpr const char* user = "3,Super Single,500,21.2\n4,Wide Base,495,20.5\n";
    static CTireData tire(int type, const char* model, int size)
    {
        CTireData r;
        r.m_Type = type;
        r.m_Model = model;
        r.m_Size = size;
        r.m_LoadedRadius = 20.0;
        return r;
    }
    static int Add(CTireDataFile& table)
    {
        CTireData r = tire(2, "Low Pro", 510);
        return table.AddTire(r, true);
    }
    static int Modify(CTireDataFile& table)
    {
        CTireData r = tire(3, "Super Single", 505);
        return table.ModifyTire(r, r, true);
    }
    static int Delete(CTireDataFile& table) { return table.DeleteTire(tire(4, "Wide Base", 0), true); }
    static int ModifyShipped(CTireDataFile& table)
    {
        CTireData r = tire(1, "22.5 LP", 505);
        return table.ModifyTire(r, r, true);
    }
    static int RenameShipped(CTireDataFile& table)
    {
        CTireData r = tire(1, "22.5 LP2", 501);
        return table.ModifyTire(tire(1, "22.5 LP", 0), r, true);
    }
    static int DeleteShipped(CTireDataFile& table) { return table.DeleteTire(tire(1, "22.5 LP", 0), true); }
    static std::vector<SAVE_OPERATION<CTireDataFile>> Operations()
    {
        return {{"add", Add, ADD_SAVE_FAILED},
                {"modify", Modify, MODIFY_SAVE_FAILED},
                {"delete", Delete, DELETE_SAVE_FAILED},
                {"modify a shipped tire", ModifyShipped, MODIFY_SAVE_FAILED, true},
                {"rename a shipped tire", RenameShipped, MODIFY_SAVE_FAILED, true},
                {"delete a shipped tire", DeleteShipped, DELETE_SAVE_FAILED, true}};
    }
};

template <class Table> class FailedSave : public DataFolderTest {
protected:
    using Case = SaveCase<Table>;

    void SetUp() override
    {
        DataFolderTest::SetUp();
        Table probe;
        m_Header = probe.GetHeaderText() + "\n";
        m_Csv = probe.GetUserFileName(false);
        m_Cache = probe.GetUserFileName(true);
        m_Deleted = probe.GetDeletedFileName();
        if (Case::base)
            WriteFileBytes(probe.GetBaseFileName(false), m_Header + Case::base);
    }
    void TearDown() override
    {
        CDataFile::SetWriteFaultForTests({});
        DataFolderTest::TearDown();
    }

    // The user's files as a start from the user CSV leaves them; without the
    // CSV afterwards when csv is false.
    void startFrom(bool csv)
    {
        std::filesystem::remove(m_Deleted);
        WriteFileBytes(m_Csv, m_Header + Case::user);
        ASSERT_FALSE(loaded().empty());
        if (!csv)
            std::filesystem::remove(m_Csv);
    }

    // The records a start loads, as CSV lines.
    std::vector<std::string> loaded()
    {
        Table table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        std::vector<std::string> out;
        for (const auto& record : table.m_MasterList)
            out.push_back(TextLine(table, *record));
        return out;
    }

    std::string m_Header;
    std::string m_Csv;
    std::string m_Cache;
    std::string m_Deleted;
};

using SavedTables = ::testing::Types<CUserDataFile, CTireDataFile>;
TYPED_TEST_SUITE(FailedSave, SavedTables);

TYPED_TEST(FailedSave, IsNeverLoadedAtTheNextStartAndASaveThatWorksIs)
{
    using Case = typename TestFixture::Case;
    std::vector<std::string> files = {this->m_Cache, this->m_Csv};
    if (Case::base)
        files.push_back(this->m_Deleted); // only a table with shipped records has one
    for (const bool csvBefore : {true, false}) {
        for (const SAVE_OPERATION<TypeParam>& operation : Case::Operations()) {
            for (const std::string& failing : files) {
                if (failing == this->m_Deleted && !operation.changesShipped)
                    continue; // a save that leaves every shipped record writes none
                SCOPED_TRACE(std::string(operation.what) +
                             (csvBefore ? ", a CSV before" : ", no CSV before") + ", failing " +
                             std::filesystem::path(failing).filename().string());
                this->startFrom(csvBefore);
                const auto before = this->loaded();
                {
                    TypeParam table;
                    ASSERT_EQ(table.Load(), 0);
                    CDataFile::SetWriteFaultForTests(
                        [&](const std::string& path) { return path == failing; });
                    EXPECT_EQ(operation.save(table), operation.failed);
                    CDataFile::SetWriteFaultForTests({});
                }
                EXPECT_EQ(this->loaded(), before);
            }
            SCOPED_TRACE(std::string(operation.what) + (csvBefore ? ", a CSV before" : ", no CSV before"));
            this->startFrom(csvBefore);
            const auto before = this->loaded();
            std::vector<std::string> saved;
            {
                TypeParam table;
                ASSERT_EQ(table.Load(), 0);
                ASSERT_EQ(operation.save(table), 0);
                for (const auto& record : table.m_MasterList) {
                    ASSERT_EQ(table.FormatTextRecord(*record), 0);
                    saved.emplace_back(CDataFile::LineBuffer());
                }
            }
            EXPECT_NE(saved, before);
            EXPECT_EQ(this->loaded(), saved);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
