// The user's files of a table may disagree with each other or with
// themselves: a list of changed shipped records that lost a line or had one
// changed into another, a save cut off between its files, a line repeated
// or added by hand under a key that a record has already. Whatever they say,
// each key has one record after a load: the user's record over the shipped
// one, the first of the user's records of a key; the user is told once of
// each thing found, and the files are written again so that the next start
// agrees with this one.
#include "user_changes_harness.h"
#include "user_file_cases.h"

#include "foundation/message_sink.h"

#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

struct DISAGREEMENT {
    const char* what;
    std::string deletedFile;           // the list, or empty for the one saved
    std::string userCsv;               // the user's CSV, or empty for the one saved
    std::vector<std::string> expected; // what every start after it loads
    // Each message, in order, by the files it names.
    std::vector<std::vector<const char*>> told;
    bool userCsvKept; // the CSV is kept as TireU.csv.bad
};

} // namespace

using UserFilesDisagree = TireUserChanges;

TEST_F(UserFilesDisagree, EachKeyHasOneRecordTheUserIsToldOnceAndTheNextStartAgrees)
{
    using user_changes::kDeletedTires;
    using user_changes::kUserTires;
    const std::vector<std::string> allKept = {"1,22.5 LP,501 s", "2,Low Pro,515 o", "3,Super Single,505 o"};
    const std::string header = "Type,Model,Size,LoadedRadius\n";
    const DISAGREEMENT cases[] = {
        {"the list lost the line of a changed record",
         user_changes::Replaced(kDeletedTires, "2,Low Pro,510,19.8\n", ""),
         "",
         allKept,
         {{"TireU.csv", "TireU.del"}},
         false},
        // The changed line names no shipped record: it sets aside nothing,
        // and is told and left out; the user's record stands in all the
        // same, and that is told too.
        {"a line of the list changed into another whole one",
         user_changes::Replaced(kDeletedTires, "Super Single,500", "Super Singel,500"),
         "",
         allKept,
         {{"TireU.csv", "TireU.del"}, {"TireU.del", "line 4, where no shipped record has the key"}},
         false},
        {"a user line repeated",
         "",
         std::string(kUserTires) + "2,Low Pro,515,19.8\n",
         allKept,
         {{"TireU.csv", "TireU.csv.bad"}},
         true},
        {"a line added by hand with a shipped record's key",
         "",
         std::string(kUserTires) + "1,22.5 lp,520,19.9\n",
         {"1,22.5 lp,520 o", "2,Low Pro,515 o", "3,Super Single,505 o"},
         {{"TireU.csv", "TireU.del"}},
         false},
        {"a line added by hand with a user record's key",
         "",
         std::string(kUserTires) + "2,LOW PRO,530,19.9\n",
         allKept,
         {{"TireU.csv", "TireU.csv.bad"}},
         true},
    };
    for (const DISAGREEMENT& c : cases) {
        SCOPED_TRACE(c.what);
        makeUserChanges();
        if (!c.userCsv.empty())
            ReplaceFileBytes(userCsvPath(), c.userCsv);
        if (!c.deletedFile.empty())
            ReplaceFileBytes(delPath(), c.deletedFile);
        const std::string userCsv = ReadUser("TireU.csv");
        {
            CScopedRecordingSink sink;
            CTireDataFile table;
            ASSERT_EQ(table.Load(), 0) << Problems(table);
            EXPECT_EQ(user_changes::TwinKeys(table), std::vector<std::string>{});
            EXPECT_EQ(user_changes::TiresWithParts(table), c.expected);
            ASSERT_EQ(sink.Messages().size(), c.told.size());
            for (std::size_t i = 0; i < c.told.size(); ++i)
                for (const std::string piece : c.told[i]) {
                    const std::string named =
                        piece.starts_with("TireU.") ? (UserDir() / piece).string() : piece;
                    EXPECT_NE(sink.Messages()[i].text.find(named), std::string::npos)
                        << sink.Messages()[i].text;
                }
        }
        EXPECT_EQ(std::filesystem::exists(UserDir() / "TireU.csv.bad"), c.userCsvKept);
        if (c.userCsvKept) {
            EXPECT_EQ(ReadUser("TireU.csv.bad"), userCsv);
        }
        // The next start is told nothing, and a save and the start after it
        // keep what it loaded.
        {
            CScopedRecordingSink sink;
            CTireDataFile table;
            ASSERT_EQ(table.Load(), 0);
            EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
            EXPECT_EQ(sink.Messages().size(), 0u);
            EXPECT_EQ(user_changes::TiresWithParts(table), c.expected);
            CTireData wide = user_changes::Tire(4, "Wide Base", 495, 20.5);
            ASSERT_EQ(table.AddTire(wide, true), 0) << Problems(table);
        }
        CTireDataFile next;
        ASSERT_EQ(next.Load(), 0);
        std::vector<std::string> withAdded = c.expected;
        withAdded.push_back("4,Wide Base,495 u");
        EXPECT_EQ(user_changes::TiresWithParts(next), withAdded);
    }
}

// A save writes the user cache, then the user CSV, then the list, each
// replacing its file at once. Cut off after any of them, the next start
// loads one record under the key of the shipped record the user changed:
// the shipped one until the CSV was replaced, the user's from then on.
template <class Table> class SaveCutOff : public ShippedTableTest<Table> {
};

TYPED_TEST_SUITE(SaveCutOff, EditedTables);

TYPED_TEST(SaveCutOff, AfterEveryFileOfASameKeyChangeEachKeyHasOneRecord)
{
    using Case = UserFileCase<TypeParam>;
    using Record = typename TypeParam::Record;
    TypeParam table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    Record own = *table.m_MasterList.GetAt(1);
    Case::Rekey(own, 1);
    ASSERT_EQ(Case::Add(table, own), 0) << Problems(table);
    const std::vector<std::string> before = user_file_cases::RecordsWithParts(table);

    const std::vector<std::string> files = {table.GetUserFileName(true), table.GetUserFileName(false),
                                            table.GetDeletedFileName()};
    std::vector<std::string> old;
    for (const std::string& file : files)
        old.push_back(ReadFileBytes(file));
    ASSERT_EQ(old[2], "") << "no list before the change";
    ASSERT_EQ(user_file_cases::ModifyShipped(table, 0, Case::Change), 0) << Problems(table);
    const std::vector<std::string> after = user_file_cases::RecordsWithParts(table);
    ASSERT_EQ(after[0].substr(0, 2), "o ");
    std::vector<std::string> saved;
    for (const std::string& file : files)
        saved.push_back(ReadFileBytes(file));

    for (std::size_t replaced = 1; replaced <= files.size(); ++replaced) {
        for (const bool withCache : {true, false}) {
            SCOPED_TRACE("cut off after " + files[replaced - 1] + (withCache ? "" : ", the cache then lost"));
            for (std::size_t i = 0; i < files.size(); ++i) {
                const std::string& bytes = i < replaced ? saved[i] : old[i];
                std::filesystem::remove(files[i]);
                if (!bytes.empty())
                    WriteFileBytes(files[i], bytes);
            }
            if (!withCache)
                std::filesystem::remove(files[0]);
            const std::vector<std::string>& expected = replaced == 1 ? before : after;
            for (int start = 0; start < 2; ++start) {
                CScopedRecordingSink sink;
                TypeParam next;
                ASSERT_EQ(next.Load(), 0) << Problems(next);
                EXPECT_EQ(user_changes::TwinKeys(next), std::vector<std::string>{});
                EXPECT_EQ(user_file_cases::RecordsWithParts(next), expected);
                // Told once, at the first start after the cut between the
                // CSV and the list, of both files.
                const bool told = start == 0 && replaced == 2;
                ASSERT_EQ(sink.Messages().size(), told ? 1u : 0u);
                if (told) {
                    EXPECT_TRUE(ToldOnce(sink, {files[1], files[2]}));
                    EXPECT_EQ(ReadFileBytes(files[2]), saved[2]);
                }
            }
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
