#pragma once
// A scratch data folder and user folder for one test, which every table built
// during the test takes; fixture files are copied in from tests/datafiles/fixtures.
#include "datafiles/data_file.h"
#include "foundation/message_sink.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

inline std::filesystem::path FixturePath(const std::string& relative)
{
    return std::filesystem::path(TORVANE_TEST_DIR) / "fixtures" / relative;
}

inline std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written straight to the file: the damage tests write thousands of files,
// and a stream's own buffer and locale set-up cost more than the write.
inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0) << path;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    ASSERT_EQ(written, bytes.size()) << path;
}

// As WriteFileBytes, but as a new file in place of the old one. Tests that
// rewrite a file a thousand times use it: a file truncated and written again
// is flushed to the disk when it is closed (ext4 guards programs that replace
// a file that way), which costs far more than the load the test is about.
inline void ReplaceFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
    WriteFileBytes(path, bytes);
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_Root = std::filesystem::temp_directory_path() /
                 ("torvane-datafiles-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(DataDir());
        std::filesystem::create_directories(UserDir());
        m_Folders.dataFolder = DataDir().string();
        m_Folders.userFolder = UserDir().string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
    }

    void TearDown() override
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
        std::filesystem::remove(m_Root.parent_path(), ec); // the run's folder, once its last test is gone
    }

    std::filesystem::path DataDir() const { return m_Root / "data"; }
    std::filesystem::path UserDir() const { return m_Root / "user"; }
    std::filesystem::path CacheDir() const { return m_Root / "cache"; }

    // Tables built from now on keep their base caches in folder, as they do
    // when the data folder cannot be written.
    void KeepBaseCachesIn(const std::filesystem::path& folder)
    {
        m_Folders.baseCacheFolder = folder.string();
        CDataFile::SetDefaultFolders(&m_Folders);
    }

    // Copies every file of a fixture folder, and of its subfolders to the
    // same subfolders: names ending in "U.csv" or "U.dat" go to the user
    // folder, the others to the data folder.
    void CopyFixture(const std::string& folder) const
    {
        const auto root = FixturePath(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().filename().string();
            const bool user = name.size() > 5 && (name.ends_with("U.csv") || name.ends_with("U.dat"));
            const auto target =
                (user ? UserDir() : DataDir()) / std::filesystem::relative(entry.path(), root);
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(entry.path(), target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    void WriteData(const std::string& name, const std::string& bytes) const
    {
        WriteFileBytes(DataDir() / name, bytes);
    }
    void WriteUser(const std::string& name, const std::string& bytes) const
    {
        WriteFileBytes(UserDir() / name, bytes);
    }
    std::string ReadData(const std::string& name) const { return ReadFileBytes(DataDir() / name); }
    std::string ReadUser(const std::string& name) const { return ReadFileBytes(UserDir() / name); }

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
};

// True when some problem text contains every one of the pieces.
inline bool HasProblem(const CDataFile& table, const std::vector<std::string>& pieces)
{
    for (const auto& problem : table.GetProblems()) {
        bool all = true;
        for (const auto& piece : pieces)
            all = all && problem.find(piece) != std::string::npos;
        if (all)
            return true;
    }
    return false;
}

inline std::string Problems(const CDataFile& table)
{
    std::ostringstream out;
    for (const auto& problem : table.GetProblems())
        out << problem << "\n";
    return out.str();
}

// A record as the CSV line its table writes, with its line end.
template <class Table, class Record> std::string TextLine(Table& table, const Record& record)
{
    EXPECT_EQ(table.FormatTextRecord(record), 0);
    return CDataFile::LineBuffer();
}

// How the one message of a save that a table refused begins: it names the
// table's user CSV (the file that failed and why follow, then "Nothing was
// written." or what may hold part of the change).
inline std::string SaveRefusedOpening(const std::filesystem::path& userCsv)
{
    return "Your change to the records in " + userCsv.string() + " was not saved: ";
}
// The same of a change of two tables, which names both tables' user CSVs,
// in the order of their names.
inline std::string SaveRefusedOpening(const std::filesystem::path& first, const std::filesystem::path& second)
{
    std::string a = first.string();
    std::string b = second.string();
    if (b < a)
        std::swap(a, b);
    return "Your change to the records in " + a + ", " + b + " was not saved: ";
}

// A disk that fails in the middle of a change: every data file written from
// the first one whose name begins with from on fails (EIO), until the scope
// ends, however it ends.
class CWritesFailFrom {
public:
    explicit CWritesFailFrom(std::string from)
    {
        CDataFile::SetWriteFaultForTests(
            [from = std::move(from), failing = false](const std::string& path) mutable {
                failing = failing || std::filesystem::path(path).filename().string().starts_with(from);
                return failing;
            });
    }
    ~CWritesFailFrom() { CDataFile::SetWriteFaultForTests({}); }
    CWritesFailFrom(const CWritesFailFrom&) = delete;
    CWritesFailFrom& operator=(const CWritesFailFrom&) = delete;
};

// Whether the sink holds one message, holding every one of pieces.
inline ::testing::AssertionResult ToldOnce(const CScopedRecordingSink& sink,
                                           const std::vector<std::string>& pieces)
{
    if (sink.Messages().size() != 1)
        return ::testing::AssertionFailure() << sink.Messages().size() << " messages";
    const std::string& text = sink.Messages()[0].text;
    for (const auto& piece : pieces)
        if (text.find(piece) == std::string::npos)
            return ::testing::AssertionFailure() << "no \"" << piece << "\" in: " << text;
    return ::testing::AssertionSuccess();
}
