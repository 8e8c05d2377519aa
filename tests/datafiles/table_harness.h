#pragma once
// What every table must do on its fixture, whatever its records: describe its
// CSV header and cache record, load its fixture whole, and give the same
// records back from its caches alone and from the CSVs it exports.
//
// A test binary runs it over its tables with a TableCase per table and
//     using Tables = ::testing::Types<CSomeDataFile, ...>;
//     INSTANTIATE_TYPED_TEST_SUITE_P(Name, TableRoundTrip, Tables);
// TableCase<Table> gives
//     static constexpr const char* fixture;  // a fixture folder the table loads whole
//     static constexpr int count;            // the records it gives
//     static constexpr int size;             // the cache record size
//     header                                 // the CSV header: a text, or a function giving one
// and may give
//     static constexpr bool exportsFixtureUnchanged = true;  // its export is the fixture, byte for byte
//     static constexpr const char* name;     // the table name of its cache header
//     static constexpr bool hasUserFile;     // what HasUserFile says
#include "data_file_test_support.h"

#include <string>
#include <vector>

template <class Table> struct TableCase;

namespace table_harness {

template <class Case> std::string HeaderOf()
{
    if constexpr (requires { Case::header(); })
        return Case::header();
    else
        return Case::header;
}

template <class Case> constexpr bool ExportsFixtureUnchanged()
{
    if constexpr (requires { Case::exportsFixtureUnchanged; })
        return Case::exportsFixtureUnchanged;
    else
        return false;
}

// The records of a table, in order, as the CSV lines they write.
template <class Table> std::vector<std::string> Lines(Table& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCount(); ++i) {
        typename Table::Record r;
        EXPECT_EQ(table.GetRecord(r, i), 0);
        EXPECT_EQ(table.FormatTextRecord(r), 0);
        out.emplace_back(CDataFile::LineBuffer());
    }
    return out;
}

} // namespace table_harness

template <class Table> class TableRoundTrip : public DataFolderTest {
protected:
    using Case = TableCase<Table>;

    // The table's CSV and cache of both parts, wherever it keeps them.
    static std::vector<std::filesystem::path> files(const Table& table, bool binary)
    {
        return {table.GetPartFileName(binary, false), table.GetPartFileName(binary, true)};
    }
};

TYPED_TEST_SUITE_P(TableRoundTrip);

TYPED_TEST_P(TableRoundTrip, DescribesItsCsvHeaderAndCacheRecord)
{
    using Case = typename TestFixture::Case;
    TypeParam table;
    EXPECT_EQ(table.GetHeaderText(), table_harness::HeaderOf<Case>());
    EXPECT_EQ(table.GetRecordSize(), Case::size);
    EXPECT_EQ(table.GetReserved(), 0);
    EXPECT_EQ(table.GetRecordCount(), 0);
    if constexpr (requires { Case::name; }) {
        EXPECT_EQ(table.GetName(), Case::name);
    }
    if constexpr (requires { Case::hasUserFile; }) {
        EXPECT_EQ(table.HasUserFile(), Case::hasUserFile);
    }
}

TYPED_TEST_P(TableRoundTrip, GivesTheSameRecordsFromItsCachesAloneAndFromItsExportedCsvs)
{
    using Case = typename TestFixture::Case;
    this->CopyFixture(Case::fixture);
    std::vector<std::string> loaded;
    std::vector<std::pair<std::filesystem::path, std::string>> exported;
    {
        TypeParam table;
        ASSERT_EQ(table.Load(), 0) << Problems(table);
        EXPECT_TRUE(table.GetProblems().empty()) << Problems(table);
        EXPECT_EQ(table.GetCount(), Case::count);
        EXPECT_EQ(table.GetRecordCount(), Case::count);
        loaded = table_harness::Lines(table);
        std::vector<std::pair<std::filesystem::path, std::string>> fixture;
        for (const auto& csv : TestFixture::files(table, false))
            if (std::filesystem::exists(csv))
                fixture.emplace_back(csv, ReadFileBytes(csv));
        ASSERT_EQ(table.WriteTextFile(), 0) << Problems(table);
        for (const auto& [csv, before] : fixture) {
            exported.emplace_back(csv, ReadFileBytes(csv));
            const std::string& text = exported.back().second;
            EXPECT_EQ(text.substr(0, text.find('\n')), table_harness::HeaderOf<Case>()) << csv;
            if (table_harness::ExportsFixtureUnchanged<Case>()) {
                EXPECT_EQ(text, before) << csv;
            }
        }
        for (const auto& csv : TestFixture::files(table, false))
            std::filesystem::remove(csv);
    }
    {
        TypeParam fromCaches;
        ASSERT_EQ(fromCaches.Load(), 0) << Problems(fromCaches);
        EXPECT_EQ(table_harness::Lines(fromCaches), loaded);
        for (const auto& cache : TestFixture::files(fromCaches, true))
            std::filesystem::remove(cache);
    }
    for (const auto& [csv, text] : exported)
        WriteFileBytes(csv, text);
    TypeParam fromCsvs;
    ASSERT_EQ(fromCsvs.Load(), 0) << Problems(fromCsvs);
    EXPECT_EQ(table_harness::Lines(fromCsvs), loaded);
}

TYPED_TEST_P(TableRoundTrip, GetRecordResetsAndAnswersOutOfRange)
{
    using Case = typename TestFixture::Case;
    this->CopyFixture(Case::fixture);
    TypeParam table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    typename TypeParam::Record r;
    EXPECT_EQ(table.GetRecord(r, 0), 0);
    EXPECT_EQ(table.GetRecord(r, Case::count), GET_NOT_FOUND);
    EXPECT_EQ(table.GetRecord(r, -1), GET_NOT_FOUND);
    const typename TypeParam::Record reset;
    EXPECT_EQ(table.FormatTextRecord(r), 0);
    const std::string got = CDataFile::LineBuffer();
    EXPECT_EQ(table.FormatTextRecord(reset), 0);
    EXPECT_EQ(got, std::string(CDataFile::LineBuffer()));
}

REGISTER_TYPED_TEST_SUITE_P(TableRoundTrip, DescribesItsCsvHeaderAndCacheRecord,
                            GivesTheSameRecordsFromItsCachesAloneAndFromItsExportedCsvs,
                            GetRecordResetsAndAnswersOutOfRange);
