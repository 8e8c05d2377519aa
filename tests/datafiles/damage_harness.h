#pragma once
// Damaged files, for any table: every truncation of a valid cache, foreign
// record sizes, and random damage to a valid cache and to a valid CSV. A bad
// file gives the load's failure code or fewer records, never a crash, never a
// record that its own cache cannot hold, and never a number that is not
// finite nor a text that is not valid UTF-8 or holds control characters.
//
// A test binary runs it over its tables with a DamageCase per table and
//     using Tables = ::testing::Types<CSomeDataFile, ...>;
//     INSTANTIATE_TYPED_TEST_SUITE_P(Name, DamagedTable, Tables);
// DamageCase<Table> gives
//     static constexpr const char* fixture;  // the fixture folder with the table's CSVs
// and may give
//     static constexpr int variants;         // random damages of each kind (default 1000)
//     static void CheckCsvRecord(const Record&); // what every record taken from a CSV must be
//     static void CheckLoaded(const std::vector<Record>&); // what a load that succeeds must give
#include "damage_bytes.h"
#include "data_file_test_support.h"

#include "datafiles/record_fields.h"
#include "foundation/utf8.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

template <class Table> struct DamageCase;

namespace damage_harness {

template <class Case> constexpr int VariantsOf()
{
    if constexpr (requires { Case::variants; })
        return Case::variants;
    else
        return 1000;
}

template <class Case, class Record> void CheckCsvRecordOf(const Record& record)
{
    if constexpr (requires { Case::CheckCsvRecord(record); })
        Case::CheckCsvRecord(record);
}

template <class Case, class Record> void CheckLoadedOf(const std::vector<Record>& records)
{
    if constexpr (requires { Case::CheckLoaded(records); })
        Case::CheckLoaded(records);
}

// Every file of the table's fixture, the route subfolder's included.
inline std::vector<std::filesystem::path> tableFiles(const CDataFile& table)
{
    std::vector<std::filesystem::path> files;
    for (const bool binary : {false, true})
        for (const bool user : {false, true})
            files.emplace_back(table.GetPartFileName(binary, user));
    return files;
}

// The first field of a record that no read may give: a number that is not
// finite, a text that is not clean UTF-8 (CleanText would change it).
class CUnsoundField {
public:
    void Int(const char*, int&, CacheInt, unsigned = FIELD_PLAIN) {}
    void Double(const char* column, double& value, unsigned = FIELD_PLAIN) { number(column, value); }
    void Double8(const char* column, double& value) { number(column, value); }
    void Bool(const char*, bool&) {}
    void Text(const char* column, std::string& value, int, unsigned = FIELD_PLAIN)
    {
        if (found.empty() && CleanText(value) != value)
            found = std::string(column) + " is not clean text";
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count; ++i)
            number(prefix, values[i]);
    }
    void DoubleAsInt(const char* column, double& value, CacheInt) { number(column, value); }

    std::string found;

private:
    void number(const char* column, double value)
    {
        if (found.empty() && !std::isfinite(value))
            found = std::string(column) + " is not finite";
    }
};

template <class Record> std::string UnsoundFieldOf(const Record& record)
{
    CUnsoundField check;
    const_cast<Record&>(record).Describe(check);
    return check.found;
}

} // namespace damage_harness

template <class Table> class DamagedTable : public DataFolderTest {
protected:
    using Case = DamageCase<Table>;
    using Record = typename Table::Record;

    void SetUp() override
    {
        DataFolderTest::SetUp();
        CopyFixture(Case::fixture);
        Table table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        // The damaged part is the base part, or the user part of a table that
        // has no other.
        m_User = !std::filesystem::exists(table.GetPartFileName(false, false));
        m_Cache = table.GetPartFileName(true, m_User);
        m_Csv = table.GetPartFileName(false, m_User);
        m_RecordSize = static_cast<std::size_t>(table.GetRecordSize());
        m_Valid = ReadFileBytes(m_Cache);
        m_ValidCsv = ReadFileBytes(m_Csv);
        ASSERT_GT(m_Valid.size(), 44u) << "the fixture gives the table records";
        for (const auto& file : damage_harness::tableFiles(table))
            if (file != m_Cache)
                std::filesystem::remove(file);
    }

    // Loads the table with its cache holding bytes (and no CSV); checks what
    // any load of any bytes must give.
    int loadCacheBytes(const std::string& bytes, int* count = nullptr, std::string* problems = nullptr)
    {
        ReplaceFileBytes(m_Cache, bytes);
        // A user cache that held a key twice is kept as damaged and the
        // user's files written anew: the CSV among them.
        std::filesystem::remove(m_Csv);
        return loadAndCheck(count, false, problems);
    }

    int loadAndCheck(int* count = nullptr, bool fromCsv = false, std::string* problems = nullptr)
    {
        Table table;
        const int result = table.Load();
        EXPECT_TRUE(result == 0 || result == -1);
        EXPECT_EQ(table.GetRecordCount(), table.GetCount());
        std::vector<Record> records;
        records.reserve(static_cast<std::size_t>(std::max(table.GetCount(), 0)));
        Record r;
        for (int i = 0; i < table.GetCount(); ++i) {
            EXPECT_EQ(table.GetRecord(r, i), 0);
            EXPECT_EQ(Table::FitProblem(r), "") << "record " << i;
            EXPECT_EQ(damage_harness::UnsoundFieldOf(r), "") << "record " << i;
            if (fromCsv)
                damage_harness::CheckCsvRecordOf<Case>(r);
            records.push_back(r);
        }
        if (result == 0)
            damage_harness::CheckLoadedOf<Case>(records);
        if (count)
            *count = table.GetCount();
        if (problems)
            *problems = Problems(table);
        return result;
    }

    bool m_User = false; // the damaged part is the user part (a table of the user's records only)
    std::string m_Cache;
    std::string m_Csv;
    std::size_t m_RecordSize = 0;
    std::string m_Valid;
    std::string m_ValidCsv;
};

TYPED_TEST_SUITE_P(DamagedTable);

// A cache cut short loads its whole records, and says that it was cut.
TYPED_TEST_P(DamagedTable, EveryTruncationOfTheCacheLoadsTheWholeRecordsBeforeIt)
{
    const int counted = static_cast<int>((this->m_Valid.size() - 44) / this->m_RecordSize);
    for (std::size_t length = 0; length <= this->m_Valid.size(); ++length) {
        int count = -1;
        std::string problems;
        const int result = this->loadCacheBytes(this->m_Valid.substr(0, length), &count, &problems);
        const int whole = length < 44 ? 0 : static_cast<int>((length - 44) / this->m_RecordSize);
        if (whole > 0 && whole < counted) {
            EXPECT_NE(problems.find("the header counts " + std::to_string(counted) + " records, found " +
                                    std::to_string(whole)),
                      std::string::npos)
                << length << ": " << problems;
        }
        if (this->m_User) {
            // The user's tables never fail; with no record left they start
            // again from their default record, if any.
            EXPECT_EQ(result, 0) << length;
            EXPECT_TRUE(count == whole || (whole == 0 && count <= 1)) << length << ": " << count;
        } else if (length < 44) {
            EXPECT_EQ(result, -1) << length;
        } else {
            EXPECT_EQ(result, 0) << length;
            EXPECT_EQ(count, whole) << length;
        }
        if (this->HasFailure())
            return;
    }
}

TYPED_TEST_P(DamagedTable, AHeaderWithAnotherRecordSizeIsRefused)
{
    const int own = static_cast<int>(this->m_RecordSize);
    for (const int size : {0, -1, 1, own - 1, own + 1, own * 2, 0x7fffffff, static_cast<int>(0x80000000)}) {
        std::string bytes = this->m_Valid;
        for (int i = 0; i < 4; ++i)
            bytes[40 + i] = static_cast<char>(static_cast<unsigned>(size) >> (8 * i));
        int count = -1;
        const int result = this->loadCacheBytes(bytes, &count);
        if (this->m_User)
            EXPECT_LE(count, 1) << size;
        else
            EXPECT_EQ(result, -1) << size;
    }
}

TYPED_TEST_P(DamagedTable, RandomDamageToTheCacheNeverCrashesNorYieldsRecordsItCannotHold)
{
    std::mt19937 random(damage_bytes::CACHE_SEED);
    const int variants = damage_harness::VariantsOf<typename TestFixture::Case>();
    for (int variant = 0; variant < variants; ++variant) {
        const std::string bytes = damage_bytes::DamageCache(this->m_Valid, random);
        int count = -1;
        this->loadCacheBytes(bytes, &count);
        const int whole = bytes.size() < 44 ? 0 : static_cast<int>((bytes.size() - 44) / this->m_RecordSize);
        EXPECT_LE(count, std::max(whole, 1));
        if (this->HasFailure()) {
            ADD_FAILURE() << "variant " << variant;
            return;
        }
    }
}

TYPED_TEST_P(DamagedTable, RandomDamageToTheCsvNeverCrashes)
{
    std::mt19937 random(damage_bytes::CSV_SEED);
    const int variants = damage_harness::VariantsOf<typename TestFixture::Case>();
    for (int variant = 0; variant < variants; ++variant) {
        ReplaceFileBytes(this->m_Csv, damage_bytes::DamageCsv(this->m_ValidCsv, random));
        std::filesystem::remove(this->m_Cache);
        this->loadAndCheck(nullptr, true);
        if (this->HasFailure()) {
            ADD_FAILURE() << "variant " << variant;
            return;
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(DamagedTable, EveryTruncationOfTheCacheLoadsTheWholeRecordsBeforeIt,
                            AHeaderWithAnotherRecordSizeIsRefused,
                            RandomDamageToTheCacheNeverCrashesNorYieldsRecordsItCannotHold,
                            RandomDamageToTheCsvNeverCrashes);
