// The data editors' changes of shipped records last: over a copy of the
// shipped data in a folder the program cannot write (an installation), each
// table that the editors change gets a shipped record modified, another
// deleted and one added, each saved at once; every later start, as the
// program makes it, loads exactly those three changes, and the shipped CSVs
// and caches stay as shipped. Without the user's files the shipped records
// are back.
#include "datafiles/axle_data_file.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> bytesUnder(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string()] = ReadFileBytes(entry.path());
    return files;
}

void setWritable(const fs::path& folder, bool writable)
{
    const auto mode = [writable](bool directory) {
        return writable ? (directory ? 0755 : 0644) : (directory ? 0555 : 0444);
    };
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        ::chmod(entry.path().c_str(), mode(entry.is_directory()));
    ::chmod(folder.c_str(), mode(true));
}

// Every record of a table as its CSV line.
template <class Table> std::vector<std::string> csvLines(Table& table)
{
    std::vector<std::string> lines;
    for (const auto& record : table.m_MasterList) {
        EXPECT_EQ(table.FormatTextRecord(*record), 0);
        lines.emplace_back(CDataFile::LineBuffer());
    }
    return lines;
}

// The framework's record operations, which each table's own (AddTire,
// ModifyEngine, ...) pass on; the cruise pairs have no add or modify of
// their own, nothing in the program makes a pair.
template <class Table> class EditorOf : public Table {
public:
    using Record = typename Table::Record;
    int Modify(const Record& oldKey, Record& record) { return this->ModifyRecord(oldKey, record, true); }
    int Delete(const Record& key) { return this->DeleteRecord(key, true); }
    int Add(Record& record) { return this->AddRecord(record, true); }
};

struct TABLE_CHANGES {
    std::string name;
    std::function<std::vector<std::string>(CDataFileManager&)> lines;
    // Makes the three changes through a table of its own, as the editors
    // would in the running program, and gives the lines a start must load.
    std::function<std::vector<std::string>(const std::vector<std::string>& shipped)> change;
    std::vector<std::string> userFiles;
};

// Shipped record 1 given new values by change (its key kept unless keyKept
// is false), shipped record 2 deleted, and a copy of record 0 that rename
// gives a key of its own added.
template <class Table>
TABLE_CHANGES changesOf(Table& (*of)(CDataFileManager&), void (*change)(typename Table::Record&),
                        void (*rename)(typename Table::Record&), bool keyKept)
{
    using Record = typename Table::Record;
    TABLE_CHANGES c;
    EditorOf<Table> probe;
    c.name = probe.GetName();
    c.userFiles = {probe.GetUserFileName(false), probe.GetUserFileName(true), probe.GetDeletedFileName()};
    c.lines = [of](CDataFileManager& data) { return csvLines(of(data)); };
    c.change = [change, rename, keyKept](const std::vector<std::string>& shipped) {
        EditorOf<Table> table;
        EXPECT_EQ(table.Load(), 0) << Problems(table);
        Record added;
        Record old;
        Record gone;
        EXPECT_EQ(table.GetRecord(added, 0), 0);
        EXPECT_EQ(table.GetRecord(old, 1), 0);
        EXPECT_EQ(table.GetRecord(gone, 2), 0);
        rename(added);
        Record changed(old);
        change(changed);
        EXPECT_EQ(table.Modify(old, changed), 0) << Problems(table);
        EXPECT_EQ(table.Delete(gone), 0) << Problems(table);
        EXPECT_EQ(table.Add(added), 0) << Problems(table);

        std::vector<std::string> expected = shipped;
        EXPECT_EQ(table.FormatTextRecord(changed), 0);
        const std::string changedLine = CDataFile::LineBuffer();
        EXPECT_EQ(table.FormatTextRecord(added), 0);
        const std::string addedLine = CDataFile::LineBuffer();
        expected.erase(expected.begin() + 2);
        if (keyKept) {
            expected[1] = changedLine;
            std::vector<std::string> nothingElseMoved = expected;
            nothingElseMoved.push_back(addedLine);
            EXPECT_EQ(csvLines(table), nothingElseMoved);
        } else {
            // Listed with the user's own records from the next start on.
            expected.erase(expected.begin() + 1);
            expected.push_back(changedLine);
        }
        expected.push_back(addedLine);
        return expected;
    };
    return c;
}

} // namespace

class ShippedUserChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-shipped-changes-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "user");
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", DataDir(), fs::copy_options::recursive);
        for (const auto& entry : bytesUnder(DataDir()))
            if (fs::path(entry.first).extension() != ".csv")
                fs::remove(entry.first);
        m_Folders.dataFolder = DataDir().string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
        { // the caches a build's data folder holds beside the CSVs
            CDataFileManager build;
            ASSERT_EQ(build.LoadAll(), 0);
        }
        m_Shipped = bytesUnder(DataDir());
        // Installed: the folder cannot be written, so the tables keep their
        // caches in the user's cache. Writes into it fail even for a user
        // that the file modes do not stop.
        setWritable(DataDir(), false);
        m_Folders.baseCacheFolder = (m_Root / "cache").string();
        CDataFile::SetDefaultFolders(&m_Folders);
        const std::string data = DataDir().string() + "/";
        CDataFile::SetWriteFaultForTests([data](const std::string& path) { return path.starts_with(data); });
    }

    void TearDown() override
    {
        CDataFile::SetWriteFaultForTests({});
        CDataFile::SetDefaultFolders(nullptr);
        setWritable(DataDir(), true);
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    fs::path DataDir() const { return m_Root / "data"; }

    // The lines of every table as a new start of the program loads them.
    std::map<std::string, std::vector<std::string>> start(const std::vector<TABLE_CHANGES>& tables)
    {
        CDataFileManager data;
        EXPECT_EQ(data.LoadAll(), 0);
        std::map<std::string, std::vector<std::string>> lines;
        for (const TABLE_CHANGES& table : tables)
            lines[table.name] = table.lines(data);
        return lines;
    }

    fs::path m_Root;
    DATA_FOLDERS m_Folders;
    std::map<std::string, std::string> m_Shipped;
};

TEST_F(ShippedUserChanges, LastOverReadOnlyShippedFilesUntilTheUsersFilesGo)
{
    const std::vector<TABLE_CHANGES> tables = {
        changesOf<CEngineDataFile>(
            [](CDataFileManager & d) -> auto& { return d.GetEngineDataFile(); },
            [](CEngineData& r) { r.m_RatedHP += 5; }, [](CEngineData& r) { r.m_EngineId = 20001; }, true),
        changesOf<CCPEngineDataFile>(
            [](CDataFileManager & d) -> auto& { return d.GetCPEngineDataFile(); },
            [](CCPEngineData& r) { r.m_ModelYear += 1; },
            [](CCPEngineData& r) { r.m_CruiseRatingID = 10099; }, true),
        changesOf<CTransmissionDataFile>(
            [](CDataFileManager & d) -> auto& { return d.GetTransmissionDataFile(); },
            [](CTransmissionData& r) { r.m_TorqueLimit += 50; },
            [](CTransmissionData& r) { r.m_Model = "T9-SCRATCH"; }, true),
        // Every field of an axle record is of its key: a changed ratio is
        // another record.
        changesOf<CAxleDataFile>(
            [](CDataFileManager & d) -> auto& { return d.GetAxleDataFile(); },
            [](CAxleData& r) { r.m_Ratio += 0.01; }, [](CAxleData& r) { r.m_Manufacturer = "Scratch"; },
            false),
        changesOf<CTireDataFile>(
            [](CDataFileManager & d) -> auto& { return d.GetTireDataFile(); },
            [](CTireData& r) { r.m_Size += 7; }, [](CTireData& r) { r.m_Model = "Scratch 315"; }, true),
    };
    const auto shipped = start(tables);
    std::map<std::string, std::vector<std::string>> expected;
    for (const TABLE_CHANGES& table : tables) {
        SCOPED_TRACE(table.name);
        ASSERT_GT(shipped.at(table.name).size(), 3u);
        expected[table.name] = table.change(shipped.at(table.name));
    }

    for (const char* when : {"the next start", "a second start"}) {
        SCOPED_TRACE(when);
        const auto loaded = start(tables);
        for (const TABLE_CHANGES& table : tables)
            EXPECT_EQ(loaded.at(table.name), expected.at(table.name)) << table.name;
    }
    EXPECT_EQ(bytesUnder(DataDir()), m_Shipped);

    for (const TABLE_CHANGES& table : tables)
        for (const std::string& file : table.userFiles)
            EXPECT_TRUE(fs::remove(file)) << file;
    EXPECT_EQ(start(tables), shipped);
    EXPECT_EQ(bytesUnder(DataDir()), m_Shipped);
}

} // namespace TORVANE_UNITY_ID
} // namespace
