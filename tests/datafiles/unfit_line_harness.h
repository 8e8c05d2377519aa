#pragma once
// A CSV line whose value a table's cache cannot hold (a text longer than its
// field, an identifier outside its field's range, which would otherwise read
// back as another record): for any table, the line fails its part and is
// reported with its file and line and what was found against what fits.
// Without a cache the load fails; with one, the cache that was there is kept
// and read.
//
// A test binary runs it with its own cases:
//     INSTANTIATE_TEST_SUITE_P(Name, UnfitCsvLine, ::testing::Values(UnfitCase{...}, ...), UnfitCaseName);
#include "data_file_test_support.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct UnfitCase {
    const char* name; // names the test case
    std::unique_ptr<CDataFile> (*make)();
    const char* fixture; // a fixture the table loads whole
    // The table's base CSV holding the unfit line, given the CSV's path
    // relative to the data folder.
    std::function<std::string(const std::filesystem::path& relative)> badCsv;
    int line;                       // the unfit line's number; the header is line 1
    std::vector<std::string> found; // pieces of the problem text
};

inline std::string UnfitCaseName(const ::testing::TestParamInfo<UnfitCase>& info)
{
    return info.param.name;
}

template <class Table> std::unique_ptr<CDataFile> MakeTable()
{
    return std::make_unique<Table>();
}

// The fixture's CSV with one field of one line replaced (column from 0).
inline std::function<std::string(const std::filesystem::path&)> FieldReplaced(const char* fixture, int line,
                                                                              int column, const char* value)
{
    return [=](const std::filesystem::path& relative) {
        std::istringstream in(ReadFileBytes(FixturePath(fixture) / relative));
        std::string out;
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            if (number == line) {
                std::vector<std::string> fields;
                std::istringstream split(text);
                for (std::string field; std::getline(split, field, ',');)
                    fields.push_back(field);
                fields.at(static_cast<std::size_t>(column)) = value;
                text.clear();
                for (std::size_t i = 0; i < fields.size(); ++i)
                    text += (i ? "," : "") + fields[i];
            }
            out += text + "\n";
        }
        return out;
    };
}

// The CSV of another fixture folder, or a literal text.
inline std::function<std::string(const std::filesystem::path&)> FixtureCsv(const char* folder)
{
    return
        [=](const std::filesystem::path& relative) { return ReadFileBytes(FixturePath(folder) / relative); };
}
inline std::function<std::string(const std::filesystem::path&)> CsvText(const char* text)
{
    return [=](const std::filesystem::path&) { return std::string(text); };
}

class UnfitCsvLine : public DataFolderTest, public ::testing::WithParamInterface<UnfitCase> {};

TEST_P(UnfitCsvLine, FailsItsPartAndIsReportedNeverWrappedNorCut)
{
    const UnfitCase& c = GetParam();
    std::filesystem::path csv;
    std::filesystem::path cache;
    {
        const auto probe = c.make();
        csv = probe->GetPartFileName(false, false);
        cache = probe->GetPartFileName(true, false);
    }
    const std::string bad = c.badCsv(std::filesystem::relative(csv, DataDir()));
    std::vector<std::string> pieces = {csv.filename().string() + " line " + std::to_string(c.line)};
    pieces.insert(pieces.end(), c.found.begin(), c.found.end());

    std::filesystem::create_directories(csv.parent_path());
    WriteFileBytes(csv, bad);
    {
        const auto table = c.make();
        EXPECT_EQ(table->Load(), LOAD_FAILED);
        EXPECT_TRUE(HasProblem(*table, pieces)) << Problems(*table);
        EXPECT_FALSE(std::filesystem::exists(cache));
    }

    CopyFixture(c.fixture);
    int goodCount = 0;
    {
        const auto table = c.make();
        ASSERT_EQ(table->Load(), 0) << Problems(*table);
        goodCount = table->GetRecordCount();
    }
    const std::string goodCache = ReadFileBytes(cache);
    WriteFileBytes(csv, bad);
    const auto table = c.make();
    EXPECT_EQ(table->Load(), 0) << Problems(*table);
    EXPECT_EQ(ReadFileBytes(cache), goodCache);
    EXPECT_EQ(table->GetRecordCount(), goodCount);
    EXPECT_TRUE(HasProblem(*table, pieces)) << Problems(*table);
}
