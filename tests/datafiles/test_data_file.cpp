// The low-level pieces every table stands on: names, folders, the field
// readers and appenders, the number round trips and the cache header.
#include "child_process.h"
#include "data_file_test_support.h"

#include "datafiles/axle_data_file.h"
#include "foundation/file_modes.h"
#include "foundation/installed_files.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// A table-less CDataFile for the pieces that need an object.
class CBareDataFile : public CDataFile {
public:
    bool HasUserFile() const override { return false; }
    int Load() override { return 0; }
    int LoadTextFile() override { return 0; }
    int WriteTextFile() override { return 0; }
    int LoadBinaryFile() override { return 0; }
    int WriteBinaryFile() override { return 0; }
};

// Puts text in the read buffer as ReadLine would.
void setLine(const std::string& text)
{
    std::memset(CDataFile::ReadBuffer(), 0, CDataFile::BUFFER_SIZE);
    std::memcpy(CDataFile::ReadBuffer(), text.data(),
                std::min<std::size_t>(text.size(), CDataFile::BUFFER_SIZE - 1));
}

} // namespace

TEST(DataFileName, NamesOf32OrMoreBytesAreRefusedAndTheOldNameKept)
{
    CBareDataFile table;
    EXPECT_EQ(table.SetName("Axle"), 0);
    EXPECT_EQ(table.GetName(), "Axle");
    EXPECT_EQ(table.SetName(std::string(31, 'x')), 0);
    EXPECT_EQ(table.GetName(), std::string(31, 'x'));
    EXPECT_EQ(table.SetName(std::string(32, 'y')), -1);
    EXPECT_EQ(table.GetName(), std::string(31, 'x'));
}

TEST(DataFileName, PartFileNamesPutUAfterTheUserPartsName)
{
    CBareDataFile table;
    ASSERT_EQ(table.SetName("Axle"), 0);
    table.SetFolders("/d", "/u");
    EXPECT_EQ(table.GetBaseFileName(false), "/d/Axle.csv");
    EXPECT_EQ(table.GetBaseFileName(true), "/d/Axle.dat");
    EXPECT_EQ(table.GetUserFileName(false), "/u/AxleU.csv");
    EXPECT_EQ(table.GetPartFileName(true, true), "/u/AxleU.dat");
    EXPECT_EQ(table.MakeFileName(table.GetRouteSubfolder() + "RouteNode", false, false),
              "/d/Route Files/RouteNode.csv");
}

TEST(DataFileName, NewTablesStartWithAnUnsetHeader)
{
    CBareDataFile table;
    EXPECT_EQ(table.GetName(), "");
    EXPECT_EQ(table.GetReserved(), -1);
    EXPECT_EQ(table.GetRecordCount(), -1);
    EXPECT_EQ(table.GetRecordSize(), -1);
}

class DataFolderSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = std::filesystem::temp_directory_path() / ("torvane-folders-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "install" / "bin" / "x");
        m_Saved = std::getenv("TORVANE_USER_DIR") ? std::getenv("TORVANE_USER_DIR") : "";
        unsetenv("TORVANE_USER_DIR");
        setenv("XDG_DATA_HOME", (m_Root / "xdg").c_str(), 1);
    }
    void TearDown() override
    {
        if (!m_Saved.empty())
            setenv("TORVANE_USER_DIR", m_Saved.c_str(), 1);
        std::filesystem::remove_all(m_Root);
    }
    std::filesystem::path Program() const { return m_Root / "install" / "bin" / "x"; }
    // The search for the made-up installation, which is the user's own
    // whoever built the test program (its owner is the one-argument
    // search's program owner).
    DATA_FOLDERS Find() const { return CDataFile::FindFolders(Program(), ::getuid()); }

    // The folders made here may be written by their owner alone, as the
    // search asks of folders outside the program's, whatever the caller's umask.
    ScopedUmask m_Umask{022};
    std::filesystem::path m_Root;
    std::string m_Saved;
};

TEST_F(DataFolderSearch, TheFolderBesideTheProgramIsTheDataFolderAndTheUserFolderComesFromXdg)
{
    std::filesystem::create_directories(Program() / "DataFiles (Torvane)");
    const DATA_FOLDERS folders = Find();
    EXPECT_EQ(folders.dataFolder, (Program() / "DataFiles (Torvane)").string());
    EXPECT_EQ(folders.userFolder, (m_Root / "xdg" / "torvane").string());
    EXPECT_EQ(folders.installParent, (m_Root / "install" / "bin").string() + "/");
}

TEST_F(DataFolderSearch, AFileMatchingBesideTheProgramLeavesNoDataFolderAndStopsTheSearch)
{
    WriteFileBytes(Program() / "DataFiles (old).zip", "x");
    std::filesystem::create_directories(m_Root / "install" / "DataFiles (Torvane)");
    EXPECT_EQ(Find().dataFolder, "");
}

TEST_F(DataFolderSearch, AFolderTwoLevelsUpServesAsDataAndUserFolder)
{
    std::filesystem::create_directories(m_Root / "install" / "DataFiles (Torvane)");
    const DATA_FOLDERS folders = Find();
    EXPECT_FALSE(folders.dataFolder.empty());
    EXPECT_TRUE(std::filesystem::equivalent(folders.dataFolder, m_Root / "install" / "DataFiles (Torvane)"));
    EXPECT_EQ(folders.userFolder, folders.dataFolder);
}

TEST_F(DataFolderSearch, AnInstalledProgramFindsItsDataInTheInstallationsDataFolder)
{
    // Program() is <prefix>/bin for the prefix m_Root/install/bin.
    const auto installed = m_Root / "install" / "bin" / "share" / "torvane" / "DataFiles (Torvane)";
    std::filesystem::create_directories(installed);
    const DATA_FOLDERS folders = Find();
    EXPECT_EQ(folders.dataFolder, installed.string());
    EXPECT_EQ(folders.userFolder, (m_Root / "xdg" / "torvane").string());

    // The rules before it still come first.
    std::filesystem::create_directories(m_Root / "install" / "DataFiles (Torvane)");
    EXPECT_TRUE(std::filesystem::equivalent(Find().dataFolder, m_Root / "install" / "DataFiles (Torvane)"));
    std::filesystem::create_directories(Program() / "DataFiles (Torvane)");
    EXPECT_EQ(Find().dataFolder, (Program() / "DataFiles (Torvane)").string());
}

TEST_F(DataFolderSearch, TorvaneUserDirWinsOverEveryOtherUserFolder)
{
    std::filesystem::create_directories(m_Root / "install" / "DataFiles (Torvane)");
    setenv("TORVANE_USER_DIR", (m_Root / "mine").c_str(), 1);
    EXPECT_EQ(Find().userFolder, (m_Root / "mine").string());
    unsetenv("TORVANE_USER_DIR");
}

// Who owns an entry on the way to a data folder that the search finds
// outside the program's folder.
enum class FolderOwner { Me, Root, Stranger };

constexpr uid_t kStrangerUid = 64125;

struct FOLDER_STATE {
    FolderOwner owner = FolderOwner::Me;
    mode_t mode = 0755;
    // Its group is not its owner's alone, so that group write is another
    // user's: as root, a group that no database knows, which counts so.
    bool sharedGroup = false;
};

// Where the data folder lies: in the installation's data folder
// (<prefix>/share/torvane beside the program's <prefix>/bin), or two levels
// above the program's folder.
enum class DataPlace { Installed, TwoLevelsUp };

struct DATA_FOLDER_TRUST_CASE {
    const char* name;
    DataPlace place;
    FOLDER_STATE parent; // the folder that holds "DataFiles (Torvane)"
    FOLDER_STATE data;   // "DataFiles (Torvane)"
    FOLDER_STATE routes; // its "Route Files"
    const char* refused; // what the refusal names after the folder; null: the folder is taken
};

class DataFolderTrust : public DataFolderSearch,
                        public ::testing::WithParamInterface<DATA_FOLDER_TRUST_CASE> {
protected:
    void TearDown() override
    {
        // A folder left to a stranger or made read-only is still removed.
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(m_Root, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        DataFolderSearch::TearDown();
    }

    // False when this user cannot give the folder away (only root can).
    static bool Apply(const std::filesystem::path& folder, const FOLDER_STATE& state)
    {
        uid_t owner = ::getuid();
        if (state.owner == FolderOwner::Root)
            owner = 0;
        else if (state.owner == FolderOwner::Stranger)
            owner = kStrangerUid;
        if (owner != ::getuid() && ::chown(folder.c_str(), owner, owner) != 0)
            return false;
        if (state.sharedGroup &&
            (::getuid() != 0 || ::chown(folder.c_str(), static_cast<uid_t>(-1), kStrangerUid) != 0))
            return false;
        return ::chmod(folder.c_str(), state.mode) == 0;
    }

    std::filesystem::path Parent(DataPlace place) const
    {
        return place == DataPlace::Installed ? GetInstallationDataFolder(Program()) : m_Root / "install";
    }
};

// The attack: another user makes <prefix>/share/torvane, or a folder two
// levels above the program, before the owner installs there (a prefix in
// /tmp), and fills it with data of their own.
TEST_P(DataFolderTrust, TakesOnlyAFolderNobodyElseCanHaveFilled)
{
    const DATA_FOLDER_TRUST_CASE& c = GetParam();
    const std::filesystem::path parent = Parent(c.place);
    const std::filesystem::path data = parent / "DataFiles (Torvane)";
    std::filesystem::create_directories(data / "Route Files");
    // Inner first: a folder given away first could no longer be changed.
    if (!Apply(data / "Route Files", c.routes) || !Apply(data, c.data) || !Apply(parent, c.parent))
        GTEST_SKIP() << "only root can give a folder to another user or group";

    const DATA_FOLDERS found = CDataFile::FindFolders(Program(), ::getuid());
    if (!c.refused) {
        EXPECT_TRUE(std::filesystem::equivalent(found.dataFolder, data)) << found.dataFolder;
        EXPECT_EQ(found.refusal, "");
        return;
    }
    EXPECT_EQ(found.dataFolder, "");
    const std::string named = "Torvane does not take " + parent.string() + " for its installation's folder: ";
    EXPECT_EQ(found.refusal.rfind(named, 0), 0u) << found.refusal;
    EXPECT_NE(found.refusal.find(c.refused, named.size()), std::string::npos) << found.refusal;
    // The program's own data beside it is still taken, and nothing is said.
    std::filesystem::create_directories(Program() / "DataFiles (Torvane)");
    const DATA_FOLDERS own = CDataFile::FindFolders(Program(), ::getuid());
    EXPECT_EQ(own.dataFolder, (Program() / "DataFiles (Torvane)").string());
    EXPECT_EQ(own.refusal, "");
}

const FOLDER_STATE kOwn{};
const FOLDER_STATE kStrangers{FolderOwner::Stranger, 0755};

INSTANTIATE_TEST_SUITE_P(
    Owners, DataFolderTrust,
    ::testing::Values(
        DATA_FOLDER_TRUST_CASE{"TheOwnersInstallation", DataPlace::Installed, kOwn, kOwn, kOwn, nullptr},
        DATA_FOLDER_TRUST_CASE{"ReadOnlyForEveryone",
                               DataPlace::Installed,
                               {FolderOwner::Me, 0555},
                               {FolderOwner::Me, 0555},
                               {FolderOwner::Me, 0555},
                               nullptr},
        DATA_FOLDER_TRUST_CASE{"RootsInstallation",
                               DataPlace::Installed,
                               {FolderOwner::Root, 0755},
                               {FolderOwner::Root, 0755},
                               {FolderOwner::Root, 0755},
                               nullptr},
        DATA_FOLDER_TRUST_CASE{"AStrangersShareTorvane", DataPlace::Installed, kStrangers, kOwn, kOwn,
                               "it belongs to the user "},
        DATA_FOLDER_TRUST_CASE{"AStrangersDataFolder", DataPlace::Installed, kOwn, kStrangers, kOwn,
                               "DataFiles (Torvane) in it belongs to the user "},
        DATA_FOLDER_TRUST_CASE{"AStrangersRouteFiles", DataPlace::Installed, kOwn, kOwn, kStrangers,
                               "DataFiles (Torvane)/Route Files in it belongs to the user "},
        DATA_FOLDER_TRUST_CASE{"ShareTorvaneLikeTmp",
                               DataPlace::Installed,
                               {FolderOwner::Me, 01777},
                               kOwn,
                               kOwn,
                               "it may be written by users other than its owner"},
        DATA_FOLDER_TRUST_CASE{"ADataFolderTheGroupMayWrite",
                               DataPlace::Installed,
                               kOwn,
                               {FolderOwner::Me, 0775, true},
                               kOwn,
                               "DataFiles (Torvane) in it may be written"},
        DATA_FOLDER_TRUST_CASE{"RouteFilesAnyoneMayWrite",
                               DataPlace::Installed,
                               kOwn,
                               kOwn,
                               {FolderOwner::Me, 0777},
                               "DataFiles (Torvane)/Route Files in it may be written"},
        DATA_FOLDER_TRUST_CASE{"TheOwnersFolderTwoLevelsUp", DataPlace::TwoLevelsUp, kOwn, kOwn, kOwn,
                               nullptr},
        DATA_FOLDER_TRUST_CASE{"TwoLevelsUpInAFolderLikeTmp",
                               DataPlace::TwoLevelsUp,
                               {FolderOwner::Me, 01777},
                               kOwn,
                               kOwn,
                               "it may be written by users other than its owner"},
        DATA_FOLDER_TRUST_CASE{"AStrangersFolderTwoLevelsUp", DataPlace::TwoLevelsUp, kOwn, kStrangers, kOwn,
                               "DataFiles (Torvane) in it belongs to the user "}),
    [](const ::testing::TestParamInfo<DATA_FOLDER_TRUST_CASE>& info) {
        return std::string(info.param.name);
    });

// A refused folder two levels up counts as not there: the installation's
// own data folder is still found, and nothing is refused. (The folder that
// holds it stays closed: the installation lies below that one too.)
TEST_F(DataFolderSearch, AFolderTwoLevelsUpThatIsRefusedLeavesTheInstallationsOwn)
{
    const auto above = m_Root / "install" / "DataFiles (Torvane)";
    const auto installed = GetInstallationDataFolder(Program()) / "DataFiles (Torvane)";
    std::filesystem::create_directories(above);
    std::filesystem::create_directories(installed);
    ASSERT_EQ(::chmod(above.c_str(), 0777), 0);

    const DATA_FOLDERS found = CDataFile::FindFolders(Program(), ::getuid());
    EXPECT_EQ(found.dataFolder, installed.string());
    EXPECT_EQ(found.refusal, "");
    EXPECT_EQ(found.userFolder, (m_Root / "xdg" / "torvane").string());
    ::chmod(above.c_str(), 0755);
}

// The attack through a link: another user who may write the folder that
// holds share/torvane points it at data of their choice, or at the owner's
// own and later elsewhere. Neither is taken; the owner's link in the owner's
// folder is, by the real path of the data.
TEST_F(DataFolderSearch, ALinkToTheDataIsJudgedWhereItStandsAndTheDataKeptByItsRealPath)
{
    const auto share = GetInstallationDataFolder(Program()).parent_path();
    const auto elsewhere = m_Root / "elsewhere";
    std::filesystem::create_directories(elsewhere / "DataFiles (Torvane)" / "Route Files");
    std::filesystem::create_directories(share);
    std::filesystem::create_directory_symlink(elsewhere, share / "torvane");

    DATA_FOLDERS found = CDataFile::FindFolders(Program(), ::getuid());
    EXPECT_EQ(found.dataFolder, (elsewhere / "DataFiles (Torvane)").string());
    EXPECT_EQ(found.refusal, "");

    ASSERT_EQ(::chmod(share.c_str(), 0777), 0);
    found = CDataFile::FindFolders(Program(), ::getuid());
    ::chmod(share.c_str(), 0755);
    EXPECT_EQ(found.dataFolder, "");
    EXPECT_EQ(found.refusal.rfind("Torvane does not take " + GetInstallationDataFolder(Program()).string() +
                                      " for its installation's folder: " + share.string() +
                                      " may be written by users other than its owner",
                                  0),
              0u)
        << found.refusal;
}

// Where FindFolders puts the base caches of the data folder beside the
// program, as a user who cannot write that folder would find it: root writes
// anywhere, so as root the search runs in a child that gives up its rights.
std::string baseCacheFolderSeenByAUser(const std::filesystem::path& program)
{
    if (::geteuid() != 0)
        return CDataFile::FindFolders(program, ::getuid()).baseCacheFolder;
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    CChildProcess child([&] {
        ::close(fds[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 2;
        const std::string folder = CDataFile::FindFolders(program, ::getuid()).baseCacheFolder;
        const bool written =
            ::write(fds[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size());
        return written ? 0 : 3;
    });
    ::close(fds[1]);
    std::string folder;
    char chunk[256];
    for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;)
        folder.append(chunk, static_cast<std::size_t>(n));
    ::close(fds[0]);
    const std::string end = child.Wait();
    return end == "exit 0" ? folder : "child failed: " + end;
}

TEST_F(DataFolderSearch, BaseCachesStayBesideAWritableDataFolderAndGoToTheUsersCacheOtherwise)
{
    const auto data = Program() / "DataFiles (Torvane)";
    std::filesystem::create_directories(data);
    setenv("XDG_CACHE_HOME", (m_Root / "cache").c_str(), 1);
    EXPECT_EQ(Find().baseCacheFolder, "");

    // Every folder on the way is open to others, as an installation's are.
    for (auto folder = data; folder != m_Root.parent_path(); folder = folder.parent_path())
        ::chmod(folder.c_str(), 0755);
    ::chmod(data.c_str(), 0555);
    const std::string apart = baseCacheFolderSeenByAUser(Program());
    ::chmod(data.c_str(), 0755);
    EXPECT_EQ(apart, CDataFile::BaseCacheFolderFor(data.string()));
    EXPECT_TRUE(apart.starts_with((m_Root / "cache" / "torvane" / "DataFiles (Torvane)-").string())) << apart;
    unsetenv("XDG_CACHE_HOME");
}

TEST_F(DataFolderSearch, EachDataFolderHasABaseCacheFolderOfItsOwn)
{
    setenv("XDG_CACHE_HOME", (m_Root / "cache").c_str(), 1);
    const std::string a = CDataFile::BaseCacheFolderFor((m_Root / "one" / "DataFiles (A)").string());
    EXPECT_EQ(a, CDataFile::BaseCacheFolderFor((m_Root / "one" / "x" / ".." / "DataFiles (A)").string()));
    EXPECT_NE(a, CDataFile::BaseCacheFolderFor((m_Root / "two" / "DataFiles (A)").string()));
    EXPECT_FALSE(std::filesystem::exists(a)); // made when a cache is first written
    unsetenv("XDG_CACHE_HOME");
}

TEST_F(DataFolderSearch, NoFolderIsCreated)
{
    Find();
    EXPECT_FALSE(std::filesystem::exists(m_Root / "xdg"));
}

// --- Field readers --------------------------------------------------------------

TEST(DataFileFieldReaders, ConvertAsTheCsvFormatDoes)
{
    setLine(" 12abc,3.9,  2.50x,\"quoted, \n");
    char* p = CDataFile::ReadBuffer();
    int i = 0;
    int j = 0;
    double d = 0;
    std::string s;
    p = CDataFile::ReadInt(p, i);
    p = CDataFile::ReadInt(p, j);
    p = CDataFile::ReadDouble(p, d);
    p = CDataFile::ReadString(p, s);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(j, 3);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(s, "\"quoted");
    std::string rest;
    p = CDataFile::ReadString(p, rest);
    EXPECT_EQ(rest, " ");
    ASSERT_NE(p, nullptr);
}

TEST(DataFileFieldReaders, MissingTrailingFieldsReadAsZeroOrEmpty)
{
    setLine("Dana\n");
    char* p = CDataFile::ReadBuffer();
    std::string name;
    int count = 7;
    double ratio = 7;
    bool flag = true;
    p = CDataFile::ReadString(p, name);
    p = CDataFile::ReadInt(p, count);
    p = CDataFile::ReadDouble(p, ratio);
    p = CDataFile::ReadBool(p, flag);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(name, "Dana");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_FALSE(flag);
}

TEST(DataFileFieldReaders, NullPositionZeroesAndOutsidePositionLeavesTheValue)
{
    int value = 5;
    EXPECT_EQ(CDataFile::ReadInt(nullptr, value), nullptr);
    EXPECT_EQ(value, 0);
    char outside[4] = "12,";
    value = 5;
    EXPECT_EQ(CDataFile::ReadInt(outside, value), nullptr);
    EXPECT_EQ(value, 5);
}

TEST(DataFileFieldReaders, ALineFillingTheBufferEndsItsLastFieldWithNull)
{
    setLine(std::string(2046, 'a') + "\n");
    std::string s;
    EXPECT_NE(CDataFile::ReadString(CDataFile::ReadBuffer(), s), nullptr);
    setLine(std::string(2047, 'a'));
    EXPECT_EQ(CDataFile::ReadString(CDataFile::ReadBuffer(), s), nullptr);
}

// --- Appenders and numbers -------------------------------------------------------

TEST(DataFileAppenders, DoublesAreWrittenShort)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.50, "2.5"},  {7.0, "7"},     {-0.0000001, "-0"},         {0.0, "0"},
                 {100.0, "100"}, {3.42, "3.42"}, {1234.56789, "1234.56789"}, {-12.5, "-12.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(CDataFile::FormatCsvDouble(c.value), c.text) << c.value;
}

TEST(DataFileAppenders, ChainStopsWhenTheLineIsFull)
{
    std::memset(CDataFile::LineBuffer(), 0, CDataFile::BUFFER_SIZE);
    int count = 0;
    char* p = CDataFile::AppendInt(CDataFile::LineBuffer(), count, -42);
    p = CDataFile::AppendComma(p, count);
    p = CDataFile::AppendBool(p, count, true);
    p = CDataFile::AppendNewLine(p, count);
    EXPECT_STREQ(CDataFile::LineBuffer(), "-42,1\n");
    EXPECT_EQ(count, 6);
    p = CDataFile::AppendString(p, count, std::string(CDataFile::BUFFER_SIZE - 6, 'x'));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(CDataFile::AppendComma(nullptr, count), nullptr);
}

TEST(DataFileNumbers, CachedFloatsComeBackAsSevenDigitDoubles)
{
    EXPECT_EQ(CDataFile::FloatToDouble(3.42f), 3.42);
    EXPECT_EQ(CDataFile::FloatToDouble(3.7f), 3.7);
    EXPECT_EQ(CDataFile::FloatToDouble(static_cast<float>(1234.56789)), 1234.568);
    EXPECT_EQ(CDataFile::FloatToDouble(0.0f), 0.0);
}

TEST(DataFileNumbers, IntegersTooLargeForAnIntAreFlagged)
{
    bool ok = true;
    EXPECT_EQ(CDataFile::ParseCsvInt("2147483647", &ok), 2147483647);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CDataFile::ParseCsvInt("-2147483648", &ok), -2147483647 - 1);
    EXPECT_TRUE(ok);
    CDataFile::ParseCsvInt("99999999999999999999", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CDataFile::ParseCsvInt("", &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CDataFile::ParseCsvDouble(" +4.5e1x"), 45.0);
    EXPECT_EQ(CDataFile::ParseCsvDouble("abc"), 0.0);
}

TEST(DataFileNumbers, AnIntegerFieldIsWholeOnlyWithBlanksSignAndDigits)
{
    const struct {
        const char* text;
        int value; // what atoi reads, returned in every case
        bool whole;
    } cases[] = {
        {"42", 42, true},
        {" -7\t", -7, true},
        {"+3", 3, true},
        {"", 0, true},
        {"  ", 0, true},
        {"infinity", 0, false},
        {"5\x10"
         "0",
         5, false},
        {"12ab", 12, false},
        {"1.5", 1, false},
        {"-", 0, false},
        {"+ 1", 0, false},
        {"0x10", 0, false},
        {"1 2", 1, false},
        {"--1", 0, false},
    };
    for (const auto& c : cases) {
        bool ok = !c.whole;
        EXPECT_EQ(CDataFile::ParseCsvInt(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.whole) << c.text;
    }
}

TEST(DataFileNumbers, ADecimalFieldIsWholeOnlyWithBlanksSignAndANumber)
{
    const struct {
        const char* text;
        double value; // what atof reads, returned in every case
        bool whole;
    } cases[] = {
        {"3.7361", 3.7361, true},
        {" -4.5e1\t", -45, true},
        {"+.5", 0.5, true},
        {"3.", 3, true},
        {"", 0, true},
        {"  ", 0, true},
        {"1e-999", 0, true},
        {"3.7361x", 3.7361, false},
        {"3.73\"61", 3.73, false},
        {"1 2", 1, false},
        {"1e", 1, false},
        {"0x10", 0, false},
        {"-", 0, false},
        {"+-1", 0, false},
        {"abc", 0, false},
        {"48O", 48, false},
    };
    for (const auto& c : cases) {
        bool ok = !c.whole;
        EXPECT_EQ(CDataFile::ParseCsvDouble(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.whole) << c.text;
    }
}

// --- Cache header -----------------------------------------------------------------

TEST(DataFileHeader, MatchesOnlyItsOwnNameAndRecordSize)
{
    CAxleDataFile axle;
    unsigned char header[CDataFile::HEADER_SIZE];
    axle.MakeHeaderImage(header, 3);
    EXPECT_TRUE(axle.HeaderMatches(header));
    EXPECT_EQ(header[36], 3);
    header[40] = 20; // the Axle name with another record size
    EXPECT_FALSE(axle.HeaderMatches(header));
    axle.MakeHeaderImage(header, 3);
    std::memcpy(header, "axle", 4); // names compare exactly
    EXPECT_FALSE(axle.HeaderMatches(header));
    axle.MakeHeaderImage(header, 3);
    std::memset(header, 'A', CDataFile::NAME_SIZE); // no terminator
    EXPECT_FALSE(axle.HeaderMatches(header));
}

TEST(DataFileNumbers, TheFloatRoundTripMatchesTheTextConversionEverywhere)
{
    // The reference: "%0.6e" of the float, read back.
    auto reference = [](float f) {
        char text[32];
        const auto end =
            std::to_chars(text, text + sizeof text, static_cast<double>(f), std::chars_format::scientific, 6);
        double d = 0;
        std::from_chars(text, end.ptr, d);
        return d;
    };
    std::mt19937 random(42);
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isnan(f))
            continue;
        ASSERT_EQ(CDataFile::FloatToDouble(f), reference(f)) << std::hexfloat << f;
    }
    std::uniform_real_distribution<float> tableValues(-100.0f, 5000.0f);
    for (int i = 0; i < 200000; ++i) {
        const float f = tableValues(random);
        ASSERT_EQ(CDataFile::FloatToDouble(f), reference(f)) << std::hexfloat << f;
    }
    // Values of the tables' own ranges, and halfway cases of the seventh digit.
    for (float f : {1234.5675f, 0.1f, 9.9999995f, 9999999.0f, 1e7f, 1e-16f, 1.0000001e-16f, 8.5e-17f, 723.42f,
                    -77.1f, 65535.0f, 3.4028235e38f})
        EXPECT_EQ(CDataFile::FloatToDouble(f), reference(f)) << f;
}

} // namespace TORVANE_UNITY_ID
} // namespace
