// The shipped files are found beside the program in a build tree and in the
// installation's data folder otherwise, never in the current folder; and that
// folder is taken only when nobody but root and the program's owner can have
// put anything there, nor on the way to it, links and all, and then by its
// real path.
#include "foundation/installed_files.h"

#include "fake_user_database.h"
#include "file_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// Which of the places holds the file, and where it is expected to be found.
enum class Place { None, Beside, Installed, BesideAndInstalled, InstalledFolderOnly };
enum class Found { Beside, Installed };

struct INSTALLED_FILE_CASE {
    const char* name;
    Place place;
    Found found;
};

// A scratch tree: a program folder, a current folder, and room for an
// installation's data folder.
class ScratchInstallation : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-installed-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "bin");
        fs::create_directories(m_Root / "work");
    }
    void TearDown() override { fs::remove_all(m_Root); }

    // The modes below are the ones each case sets, whatever the caller's umask.
    ScopedUmask m_Umask{022};

    fs::path Program() const { return m_Root / "bin"; }
    fs::path Installed() const { return m_Root / "share" / "torvane"; }
    static void Touch(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x\n";
    }

    fs::path m_Root;
};

class InstalledFileSearch : public ScratchInstallation,
                            public ::testing::WithParamInterface<INSTALLED_FILE_CASE> {};

TEST(InstalledFiles, TheInstallationsDataFolderIsShareTorvaneBesideTheProgramsFolder)
{
    EXPECT_EQ(GetInstallationDataFolder("/opt/tv/bin"), fs::path("/opt/tv/share/torvane"));
    EXPECT_EQ(GetInstallationDataFolder("/usr/bin/"), fs::path("/usr/share/torvane"));
}

TEST_P(InstalledFileSearch, FindsTheFileWhereTheLayoutKeepsIt)
{
    const INSTALLED_FILE_CASE& c = GetParam();
    const std::string name = "help/index.html";
    if (c.place == Place::Beside || c.place == Place::BesideAndInstalled)
        Touch(Program() / name);
    if (c.place == Place::Installed || c.place == Place::BesideAndInstalled)
        Touch(Installed() / name);
    if (c.place == Place::InstalledFolderOnly)
        fs::create_directories(Installed());
    // A file of the same name in the current folder is someone else's.
    Touch(m_Root / "work" / name);
    const fs::path saved = fs::current_path();
    fs::current_path(m_Root / "work");

    const INSTALLED_FILE found = FindInstalledFile(name, Program(), ::getuid());
    fs::current_path(saved);
    EXPECT_EQ(found.path, (c.found == Found::Beside ? Program() : Installed()) / name);
    EXPECT_EQ(found.refusal, "");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, InstalledFileSearch,
    ::testing::Values(
        INSTALLED_FILE_CASE{"BuildTree", Place::Beside, Found::Beside},
        INSTALLED_FILE_CASE{"BesideWinsOverTheInstallation", Place::BesideAndInstalled, Found::Beside},
        INSTALLED_FILE_CASE{"Installation", Place::Installed, Found::Installed},
        INSTALLED_FILE_CASE{"MissingFromAnInstallation", Place::InstalledFolderOnly, Found::Installed},
        INSTALLED_FILE_CASE{"MissingEverywhere", Place::None, Found::Beside}),
    [](const ::testing::TestParamInfo<INSTALLED_FILE_CASE>& info) { return std::string(info.param.name); });

constexpr uid_t kOtherProgramOwner = 64124;

struct TRUST_CASE {
    const char* name;
    const char* file; // the shipped file's name, below the installation's data folder
    bool fileThere;
    ENTRY_STATE folder;        // share/torvane
    ENTRY_STATE below;         // the file, or the subfolder when the name has one
    bool programOfAnotherUser; // the program belongs to kOtherProgramOwner, not to the runner
    const char* refused;       // what the refusal names after the folder; null: the folder is taken
    const char* mend;          // the command the refusal ends with, before the entry's path
};

// A scratch installation whose entries a case gives away.
class OwnedInstallation : public ScratchInstallation {
protected:
    void TearDown() override
    {
        // A folder made read-only would keep its files from being removed.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(m_Root, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        ScratchInstallation::TearDown();
    }

    // Gives path the state; false when this user cannot (only root gives
    // files away).
    static bool Apply(const fs::path& path, const ENTRY_STATE& state, uid_t programOwner)
    {
        return GiveEntry(path, state, ::getuid(), programOwner);
    }
};

class InstallationTrust : public OwnedInstallation, public ::testing::WithParamInterface<TRUST_CASE> {};

TEST_P(InstallationTrust, TakesOnlyAFolderNobodyElseCanHaveFilled)
{
    const TRUST_CASE& c = GetParam();
    const uid_t programOwner = c.programOfAnotherUser ? kOtherProgramOwner : ::getuid();
    if (c.programOfAnotherUser && ::getuid() != 0)
        GTEST_SKIP() << "only root can make files of another program owner";
    const fs::path file = Installed() / c.file;
    fs::create_directories(file.parent_path());
    if (c.fileThere)
        Touch(file);
    // The subfolder of a name like "help/index.html", else the file itself.
    const fs::path below = Installed() / *fs::path(c.file).begin();
    if (fs::exists(below) && !Apply(below, c.below, programOwner))
        GTEST_SKIP() << "only root can give " << below << " to another user";
    if (!Apply(Installed(), c.folder, programOwner))
        GTEST_SKIP() << "only root can give " << Installed() << " to another user";

    // Whatever group the entries have, another user is in it.
    struct stat made {};
    ASSERT_EQ(::stat(Installed().c_str(), &made), 0);
    const CFakeUserDatabase accounts = FakeAccounts(programOwner, made.st_gid, Members::AnotherListed);
    const INSTALLED_FILE found = FindInstalledFile(c.file, Program(), programOwner, accounts);
    if (!c.refused) {
        EXPECT_EQ(found.path, file);
        EXPECT_EQ(found.refusal, "");
        return;
    }
    EXPECT_EQ(found.path, fs::path());
    // The message names the folder, then what in it is wrong, and ends with
    // what mends it.
    const std::string named =
        "Torvane does not take " + Installed().string() + " for its installation's folder: ";
    EXPECT_EQ(found.refusal.rfind(named, 0), 0u) << found.refusal;
    EXPECT_NE(found.refusal.find(c.refused, named.size()), std::string::npos) << found.refusal;
    EXPECT_NE(
        found.refusal.find(std::string(c.mend) + " ", found.refusal.find(" nobody else may write them. ")),
        std::string::npos)
        << found.refusal;
    // A file beside the program is the build tree's own, and still found.
    Touch(Program() / c.file);
    EXPECT_EQ(FindInstalledFile(c.file, Program(), programOwner).path, Program() / c.file);
}

const ENTRY_STATE kOwnFolder{Owner::Me, 0755};
const ENTRY_STATE kOwnFile{Owner::Me, 0644};

INSTANTIATE_TEST_SUITE_P(Owners, InstallationTrust,
                         ::testing::Values(TRUST_CASE{"TheOwnersFolder", "access-codes.ini", true, kOwnFolder,
                                                      kOwnFile, false, nullptr, nullptr},
                                           TRUST_CASE{"ReadOnlyForEveryone",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Me, 0555},
                                                      {Owner::Me, 0444},
                                                      false,
                                                      nullptr,
                                                      nullptr},
                                           TRUST_CASE{"RootsFolderForAnotherOwner",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Root, 0755},
                                                      {Owner::Root, 0644},
                                                      true,
                                                      nullptr,
                                                      nullptr},
                                           TRUST_CASE{"TheOtherProgramOwnersFolder",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Program, 0755},
                                                      {Owner::Program, 0644},
                                                      true,
                                                      nullptr,
                                                      nullptr},
                                           TRUST_CASE{"AFolderTheGroupMayWrite",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Me, 0775},
                                                      kOwnFile,
                                                      false,
                                                      "it may be written by users other than its owner",
                                                      "chmod g-w"},
                                           TRUST_CASE{"AFolderAnyoneMayWrite",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Me, 0777},
                                                      kOwnFile,
                                                      false,
                                                      "it may be written",
                                                      "chmod go-w"},
                                           TRUST_CASE{"AFolderLikeTmp",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Me, 01777},
                                                      kOwnFile,
                                                      false,
                                                      "it may be written",
                                                      "chmod go-w"},
                                           // The attack: another user made the folder first, and a new key
                                           // file would have gone into it.
                                           TRUST_CASE{"AStrangersEmptyFolder",
                                                      "access-codes.ini",
                                                      false,
                                                      {Owner::Stranger, 0755},
                                                      kOwnFile,
                                                      false,
                                                      "it belongs to the user ",
                                                      "chown"},
                                           TRUST_CASE{"AStrangersFolder",
                                                      "access-codes.ini",
                                                      true,
                                                      {Owner::Stranger, 0755},
                                                      kOwnFile,
                                                      false,
                                                      "it belongs to the user ",
                                                      "chown"},
                                           TRUST_CASE{"AStrangersFile",
                                                      "access-codes.ini",
                                                      true,
                                                      kOwnFolder,
                                                      {Owner::Stranger, 0644},
                                                      false,
                                                      "access-codes.ini in it belongs to the user ",
                                                      "chown"},
                                           TRUST_CASE{"AFileAnyoneMayWrite",
                                                      "access-codes.ini",
                                                      true,
                                                      kOwnFolder,
                                                      {Owner::Me, 0666},
                                                      false,
                                                      "access-codes.ini in it may be written",
                                                      "chmod go-w"},
                                           TRUST_CASE{"AStrangersSubfolder",
                                                      "help/index.html",
                                                      true,
                                                      kOwnFolder,
                                                      {Owner::Stranger, 0755},
                                                      false,
                                                      "help in it belongs to the user ",
                                                      "chown"},
                                           TRUST_CASE{"ASubfolderAnyoneMayWrite",
                                                      "help/index.html",
                                                      true,
                                                      kOwnFolder,
                                                      {Owner::Me, 0777},
                                                      false,
                                                      "help in it may be written",
                                                      "chmod go-w"}),
                         [](const ::testing::TestParamInfo<TRUST_CASE>& info) {
                             return std::string(info.param.name);
                         });

// Which entry of an installation a case gives its mode.
enum class Entry {
    Share,  // <prefix>/share, on the way to the installation's folder
    Folder, // <prefix>/share/torvane
    File,   // the key file in it
};

struct GROUP_CASE {
    const char* name;
    Entry entry;
    mode_t mode;
    Members members; // who is in the group of every entry made
    bool fileThere;
    // What the refusal says of the entry after its name, "{g}" the group's
    // number; null: taken.
    const char* refused;
    const char* mend; // the command the refusal ends with, before the entry's path
};

constexpr uid_t kInstallationOwner = 64127; // the program's owner, as root makes them up
constexpr gid_t kInstallationGroup = 64128;

// Write by a group counts as the owner's own only when nobody else is in
// it, the private group that a user gets with a umask of 002 (Debian,
// Ubuntu and Fedora make each user's folders 775 so).
class InstallationGroups : public OwnedInstallation, public ::testing::WithParamInterface<GROUP_CASE> {};

TEST_P(InstallationGroups, GroupWriteIsTheOwnersOnlyInAGroupOfTheOwnersAlone)
{
    const GROUP_CASE& c = GetParam();
    const fs::path file = Installed() / "access-codes.ini";
    fs::create_directories(Installed());
    if (c.fileThere)
        Touch(file);
    // As root, the entries go to an owner and group of the test's own; as
    // anyone else, they keep the runner's.
    const bool root = ::getuid() == 0;
    const uid_t owner = root ? kInstallationOwner : ::getuid();
    for (const fs::path& made : {m_Root / "share", Installed(), file}) {
        if (root && fs::exists(made)) {
            ASSERT_EQ(::chown(made.c_str(), kInstallationOwner, kInstallationGroup), 0) << made;
        }
    }
    struct stat made {};
    ASSERT_EQ(::stat(Installed().c_str(), &made), 0);
    const gid_t group = made.st_gid;
    const fs::path entry = c.entry == Entry::Share    ? m_Root / "share"
                           : c.entry == Entry::Folder ? Installed()
                                                      : file;
    ASSERT_EQ(::chmod(entry.c_str(), c.mode), 0);

    const CFakeUserDatabase accounts = FakeAccounts(owner, group, c.members);
    const INSTALLED_FILE found = FindInstalledFile("access-codes.ini", Program(), owner, accounts);
    if (!c.refused) {
        EXPECT_EQ(found.path, file);
        EXPECT_EQ(found.refusal, "");
        return;
    }
    EXPECT_EQ(found.path, fs::path());
    std::string refused = c.refused;
    if (const std::size_t at = refused.find("{g}"); at != std::string::npos)
        refused.replace(at, 3, std::to_string(group));
    const std::string named =
        "Torvane does not take " + Installed().string() + " for its installation's folder: ";
    const std::string entryNamed = c.entry == Entry::Share    ? entry.string()
                                   : c.entry == Entry::Folder ? "it"
                                                              : "access-codes.ini in it";
    EXPECT_EQ(found.refusal.rfind(named + entryNamed + " " + refused + ". ", 0), 0u) << found.refusal;
    // The owner is told the command that mends it, the path as the shell
    // takes it.
    const std::string mend = " To take that write permission away, dana can type " + std::string(c.mend) +
                             " " + entry.string() + " in a terminal.";
    EXPECT_TRUE(found.refusal.ends_with(mend)) << found.refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, InstallationGroups,
    ::testing::Values(
        GROUP_CASE{"TheOwnersOwnGroupOnTheWay", Entry::Share, 0775, Members::OwnersOwn, true, nullptr,
                   nullptr},
        GROUP_CASE{"TheOwnersOwnGroupForTheFolder", Entry::Folder, 0775, Members::OwnersOwn, true, nullptr,
                   nullptr},
        GROUP_CASE{"TheOwnersOwnGroupForTheFile", Entry::File, 0664, Members::OwnersOwn, true, nullptr,
                   nullptr},
        // A key file not made yet can be made by nobody else either.
        GROUP_CASE{"TheOwnersOwnGroupWithoutTheFile", Entry::Folder, 0775, Members::OwnersOwn, false, nullptr,
                   nullptr},
        GROUP_CASE{"AGroupThatListsTheOwnerAlone", Entry::Folder, 0775, Members::OwnerListedAlone, true,
                   nullptr, nullptr},
        GROUP_CASE{"AGroupThatListsASecondNameOfTheOwner", Entry::Folder, 0775, Members::OwnerUnderTwoNames,
                   true, nullptr, nullptr},
        // Nobody but the owner may rename the owner's share in a sticky folder.
        GROUP_CASE{"ASharedGroupOfAStickyFolderOnTheWay", Entry::Share, 01775, Members::AnotherListed, true,
                   nullptr, nullptr},
        GROUP_CASE{
            "AGroupThatListsAnotherUserOnTheWay", Entry::Share, 0775, Members::AnotherListed, true,
            "may be written by users other than its owner (its group team may write it, and bob (64130) is "
            "in that group)",
            "chmod g-w"},
        GROUP_CASE{
            "AGroupThatListsAnotherUser", Entry::Folder, 0775, Members::AnotherListed, true,
            "may be written by users other than its owner (its group team may write it, and bob (64130) is "
            "in that group)",
            "chmod g-w"},
        GROUP_CASE{
            "AGroupThatListsAnotherUserWithoutTheFile", Entry::Folder, 0775, Members::AnotherListed, false,
            "may be written by users other than its owner (its group team may write it, and bob (64130) is "
            "in that group)",
            "chmod g-w"},
        GROUP_CASE{
            "AnotherUsersPrimaryGroup", Entry::File, 0664, Members::AnothersPrimary, true,
            "may be written by users other than its owner (its group team may write it, and bob (64130) is "
            "in that group)",
            "chmod g-w"},
        GROUP_CASE{
            "RootsGroup", Entry::Folder, 0775, Members::RootsPrimary, true,
            "may be written by users other than its owner (its group root may write it, and root (0) is in "
            "that group)",
            "chmod g-w"},
        GROUP_CASE{
            "AGroupThatListsANameNoUserHas", Entry::Folder, 0775, Members::ANameNoUserHas, true,
            "may be written by users other than its owner (its group team may write it, and ghost is in "
            "that group)",
            "chmod g-w"},
        // A program may run as a group nobody is in, and write what it may.
        GROUP_CASE{
            "AGroupNobodyIsIn", Entry::Folder, 0775, Members::NobodyIn, true,
            "may be written by users other than its owner (its group games may write it, and that group is "
            "not its owner's alone)",
            "chmod g-w"},
        GROUP_CASE{
            "AGroupTheDatabasesDoNotKnow", Entry::Folder, 0775, Members::Unknown, true,
            "may be written by users other than its owner (its group {g} may write it, and that group is not "
            "its owner's alone)",
            "chmod g-w"},
        GROUP_CASE{"EveryoneMayWriteInTheOwnersOwnGroup", Entry::Share, 0777, Members::OwnersOwn, true,
                   "may be written by users other than its owner (everyone may write it)", "chmod o-w"},
        GROUP_CASE{"EveryoneAndASharedGroupMayWrite", Entry::Folder, 0777, Members::AnotherListed, true,
                   "may be written by users other than its owner (everyone may write it)", "chmod go-w"},
        GROUP_CASE{"AStickyFolderOfTheOwnersOwnGroup", Entry::Folder, 01777, Members::OwnersOwn, true,
                   "may be written by users other than its owner (everyone may write it)", "chmod o-w"},
        GROUP_CASE{"AFileEveryoneMayWrite", Entry::File, 0666, Members::OwnersOwn, true,
                   "may be written by users other than its owner (everyone may write it)", "chmod o-w"}),
    [](const ::testing::TestParamInfo<GROUP_CASE>& info) { return std::string(info.param.name); });

// What share/torvane is in a case: the folder itself, or a link to one
// elsewhere in the scratch tree.
enum class Leads {
    Here,
    ToOther,          // other/torvane, the owner's
    ToStrangers,      // strange/torvane, a stranger's
    ThroughOpenFolder // open/torvane, in a folder anyone may write
};

struct WAY_CASE {
    const char* name;
    mode_t prefixMode; // the scratch prefix, which holds bin and share
    ENTRY_STATE share; // the folder that holds share/torvane
    Leads torvane;
    const char* atFault; // the entry the refusal names, below the prefix ("" the prefix itself, "it" the
                         // installation's folder); null: the folder is taken
    const char* fault;
};

class InstallationWay : public OwnedInstallation {
protected:
    void TearDown() override
    {
        ::chmod(m_Root.c_str(), 0755);
        OwnedInstallation::TearDown();
    }

    // A folder "torvane" under folder with a key file that says which it is.
    fs::path MakeInstallation(const fs::path& folder, const std::string& says)
    {
        fs::create_directories(folder / "torvane");
        std::ofstream(folder / "torvane" / "access-codes.ini") << says;
        return folder / "torvane";
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

class InstallationWayCases : public InstallationWay, public ::testing::WithParamInterface<WAY_CASE> {};

TEST_P(InstallationWayCases, EveryFolderOnTheWayCountsAndLinksAreFollowedWhereTheyStand)
{
    const WAY_CASE& c = GetParam();
    const uid_t programOwner = ::getuid();
    fs::create_directories(m_Root / "share");
    fs::path real = Installed();
    switch (c.torvane) {
    case Leads::Here:
        MakeInstallation(m_Root / "share", "here");
        break;
    case Leads::ToOther:
        real = MakeInstallation(m_Root / "other", "other");
        break;
    case Leads::ToStrangers:
        real = MakeInstallation(m_Root / "strange", "strange");
        if (!Apply(real, {Owner::Stranger, 0755}, programOwner))
            GTEST_SKIP() << "only root can give a folder to another user";
        break;
    case Leads::ThroughOpenFolder:
        real = MakeInstallation(m_Root / "open", "open");
        ASSERT_EQ(::chmod((m_Root / "open").c_str(), 0777), 0);
        break;
    }
    if (c.torvane != Leads::Here)
        fs::create_directory_symlink(real, Installed());
    if (!Apply(m_Root / "share", c.share, programOwner))
        GTEST_SKIP() << "only root can give a folder to another user";
    ASSERT_EQ(::chmod(m_Root.c_str(), c.prefixMode), 0);

    const INSTALLED_FILE found = FindInstalledFile("access-codes.ini", Program(), programOwner);
    if (!c.atFault) {
        // The real path, never one through the link.
        EXPECT_EQ(found.path, real / "access-codes.ini");
        EXPECT_EQ(found.refusal, "");
        return;
    }
    EXPECT_EQ(found.path, fs::path());
    const std::string named =
        "Torvane does not take " + Installed().string() + " for its installation's folder: ";
    std::string entry = std::string(c.atFault) == "it" ? "it" : (m_Root / c.atFault).string();
    if (!*c.atFault)
        entry = m_Root.string();
    EXPECT_EQ(found.refusal.rfind(named, 0), 0u) << found.refusal;
    EXPECT_EQ(found.refusal.find(named + entry + " " + c.fault), 0u) << found.refusal;
}

const ENTRY_STATE kOpenFolder{Owner::Me, 0777};

INSTANTIATE_TEST_SUITE_P(
    Ways, InstallationWayCases,
    ::testing::Values(
        WAY_CASE{"TheOwnersFolders", 0755, kOwnFolder, Leads::Here, nullptr, nullptr},
        WAY_CASE{"TheOwnersLinkToTheOwnersFolder", 0755, kOwnFolder, Leads::ToOther, nullptr, nullptr},
        // The attack: another user may make or replace share/torvane and
        // point it at any installation, one with codes they know among them.
        WAY_CASE{"ALinkInAFolderAnyoneMayWrite", 0755, kOpenFolder, Leads::ToOther, "share",
                 "may be written by users other than its owner"},
        WAY_CASE{"ALinkInAStrangersFolder",
                 0755,
                 {Owner::Stranger, 0755},
                 Leads::ToOther,
                 "share",
                 "belongs to the user "},
        WAY_CASE{"ALinkToAStrangersFolder", 0755, kOwnFolder, Leads::ToStrangers, "it",
                 "belongs to the user "},
        WAY_CASE{"ALinkThroughAFolderAnyoneMayWrite", 0755, kOwnFolder, Leads::ThroughOpenFolder, "open",
                 "may be written by users other than its owner"},
        // Above the installation's folder: anyone could rename share away
        // and put their own in its place.
        WAY_CASE{"APrefixAnyoneMayWrite", 0777, kOwnFolder, Leads::Here, "",
                 "may be written by users other than its owner"},
        // Sticky, as /tmp: nobody else can rename or remove the owner's share.
        WAY_CASE{"APrefixLikeTmp", 01777, kOwnFolder, Leads::Here, nullptr, nullptr},
        WAY_CASE{"AStrangersFolderInAPrefixLikeTmp",
                 01777,
                 {Owner::Stranger, 0755},
                 Leads::Here,
                 "share",
                 "belongs to the user "},
        WAY_CASE{
            "TheOwnersLinkInAFolderLikeTmp", 0755, {Owner::Me, 01777}, Leads::ToOther, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<WAY_CASE>& info) { return std::string(info.param.name); });

// What was checked is what is read: a link pointed elsewhere after the check
// (by whoever still may) does not change what the kept path names.
TEST_F(InstallationWay, ALinkPointedElsewhereAfterTheCheckLeadsNowhereElse)
{
    fs::create_directories(m_Root / "share");
    const fs::path first = MakeInstallation(m_Root / "first", "first");
    const fs::path second = MakeInstallation(m_Root / "second", "second");
    fs::create_directory_symlink(first, Installed());

    const INSTALLED_FILE found = FindInstalledFile("access-codes.ini", Program(), ::getuid());
    ASSERT_EQ(found.refusal, "");
    fs::remove(Installed());
    fs::create_directory_symlink(second, Installed());
    EXPECT_EQ(Read(found.path), "first");
    EXPECT_EQ(Read(FindInstalledFile("access-codes.ini", Program(), ::getuid()).path), "second");
}

// Both readers hand over a file whole, or nothing but a refusal that names
// it: a file past the limit is never half read, and a folder of the name is
// no file.
TEST_F(ScratchInstallation, AFileIsReadWholeUpToItsLimitAndRefusedPastIt)
{
    struct SIZE_CASE {
        std::size_t bytes;
        std::size_t limit;
        bool taken;
    };
    const SIZE_CASE cases[] = {
        {0, 4, true}, {4, 4, true}, {5, 4, false}, {70000, 70000, true}, {70001, 70000, false}};
    const fs::path file = Program() / "module";
    for (const SIZE_CASE& c : cases) {
        const std::string bytes(c.bytes, 'q');
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        const std::string what = std::to_string(c.bytes) + " bytes, limit " + std::to_string(c.limit);
        for (const CHECKED_FILE& read : {ReadTrustedFile(Program(), ::getuid(), "module", "module", c.limit),
                                         ReadFileAsItIs(file, "module", c.limit)}) {
            EXPECT_FALSE(read.missing) << what;
            EXPECT_EQ(read.bytes, c.taken ? bytes : "") << what;
            EXPECT_EQ(read.refusal, c.taken ? ""
                                            : "Torvane does not take " + file.string() +
                                                  " for its module: it is larger than " +
                                                  std::to_string(c.limit) + " bytes.")
                << what;
        }
    }
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_TRUE(ReadTrustedFile(Program(), ::getuid(), "module", "module", 4).missing);
    EXPECT_TRUE(ReadFileAsItIs(file, "module", 4).missing);
}

} // namespace TORVANE_UNITY_ID
} // namespace
