// The language module is looked for in the current folder first, then where
// the program's shipped files are; anything but a file of that name is passed
// by. The current folder's is taken only when nobody but its user or root can
// have put it there, and any module only when it is a compiled translation
// that Qt's translator can read without leaving it: otherwise it is refused,
// by name, and the search goes on.
#include "foundation/language_file.h"

#include "fake_user_database.h"
#include "file_modes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

std::string word32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A field of a message record: its tag, then the length and the bytes.
std::string field(char tag, const std::string& bytes)
{
    return tag + word32(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

std::string utf16(const std::string& ascii)
{
    std::string text;
    for (const char c : ascii)
        text += std::string{'\0', c};
    return text;
}

// A compiled translation as its parts, each block a kind and its bytes, so
// that a case can damage one part and write the rest as lrelease would.
struct QM_FILE {
    std::string signature{"\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16};
    std::vector<std::pair<char, std::string>> blocks;

    std::string& Block(char kind)
    {
        for (auto& block : blocks)
            if (block.first == kind)
                return block.second;
        ADD_FAILURE() << "no block " << int(kind);
        return blocks.front().second;
    }
    std::string Bytes() const
    {
        std::string bytes = signature;
        for (const auto& [kind, data] : blocks)
            bytes += kind + word32(static_cast<std::uint32_t>(data.size())) + data;
        return bytes;
    }
};

constexpr char CONTEXTS = 0x2f;
constexpr char HASHES = 0x42;
constexpr char MESSAGES = 0x69;
constexpr char RULES = static_cast<char>(0x88);
constexpr char LANGUAGE = static_cast<char>(0xa7);

// Two messages, with every kind of block the program's modules may hold.
QM_FILE GoodModule()
{
    const std::string first =
        field(3, utf16("Archivo")) + field(8, "") + field(6, "&File") + field(7, "CMainFrame") + "\x01";
    const std::string second =
        field(3, utf16("Hoja")) + field(6, "Worksheet") + field(7, "StringTable") + "\x01";
    QM_FILE qm;
    qm.blocks = {
        {LANGUAGE, "es"},
        {HASHES,
         word32(0x100) + word32(0) + word32(0x200) + word32(static_cast<std::uint32_t>(first.size()))},
        {MESSAGES, first + second},
        // One bucket, its chain of two names from offset 1 (two bytes in).
        {CONTEXTS, std::string("\x00\x01\x00\x01\x00\x00", 6) + "\x0a" + "CMainFrame" + "\x0b" +
                       "StringTable" + std::string(1, '\0')},
        {RULES, "\x01\x01"},
    };
    return qm;
}

struct DAMAGE_CASE {
    const char* name;
    std::string (*make)();
    const char* problem; // what the refusal says after the file's name
};

class LanguageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = fs::temp_directory_path() / ("torvane-language-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "work");
        fs::create_directories(m_Root / "prefix" / "bin");
    }
    void TearDown() override
    {
        ::chmod(m_Root.c_str(), 0755);
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    fs::path put(const fs::path& folder, const std::string& bytes = GoodModule().Bytes())
    {
        fs::create_directories(m_Root / folder);
        const fs::path file = m_Root / folder / LANGUAGE_FILE_NAME;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }
    LANGUAGE_FILE find(uid_t user = ::getuid()) const
    {
        return FindLanguageFile(m_Root / "work", m_Root / "prefix" / "bin", user, ::getuid(),
                                SystemUserDatabase());
    }

    ScopedUmask m_Umask{022};
    fs::path m_Root;
};

TEST_F(LanguageFile, TheCurrentFolderComesFirstThenTheShippedFiles)
{
    EXPECT_EQ(find().path, fs::path()) << "no module anywhere";

    const fs::path installed = put("prefix/share/torvane");
    EXPECT_EQ(find().path, installed);
    const fs::path beside = put("prefix/bin");
    EXPECT_EQ(find().path, beside) << "beside the program before the installation's data folder";
    const fs::path current = put("work");
    const LANGUAGE_FILE found = find();
    EXPECT_EQ(found.path, current);
    EXPECT_EQ(found.refusal, "");
    EXPECT_EQ(
        FindLanguageFile(fs::path(), m_Root / "prefix" / "bin", ::getuid(), ::getuid(), SystemUserDatabase())
            .path,
        beside)
        << "a current folder that could not be read is not looked at";
}

TEST_F(LanguageFile, WhatIsTakenIsTheCheckedFileWithoutItsTableOfContexts)
{
    QM_FILE qm = GoodModule();
    put("work", qm.Bytes());
    const LANGUAGE_FILE found = find();
    ASSERT_EQ(found.refusal, "");
    qm.blocks.erase(qm.blocks.begin() + 3);
    EXPECT_EQ(found.bytes, qm.Bytes());
}

TEST_F(LanguageFile, AFolderOfThatNameIsNoModule)
{
    fs::create_directories(m_Root / "work" / LANGUAGE_FILE_NAME);
    EXPECT_EQ(find().path, fs::path());
    const fs::path beside = put("prefix/bin");
    EXPECT_EQ(find().path, beside);
    EXPECT_EQ(find().refusal, "");
}

class DamagedModule : public LanguageFile, public ::testing::WithParamInterface<DAMAGE_CASE> {};

TEST_P(DamagedModule, IsRefusedByNameAndTheShippedOneTaken)
{
    const DAMAGE_CASE& c = GetParam();
    const fs::path file = put("work", c.make());
    const fs::path shipped = put("prefix/bin");

    const LANGUAGE_FILE found = find();
    EXPECT_EQ(found.path, shipped);
    const std::string named = "Torvane does not take " + file.string() + " for its language file: ";
    EXPECT_EQ(found.refusal.rfind(named + c.problem, 0), 0u) << found.refusal;
    EXPECT_EQ(found.refusal.find('\n'), std::string::npos) << "one refusal, told once";
}

std::string withBlock(char kind, std::string (*change)(std::string))
{
    QM_FILE qm = GoodModule();
    qm.Block(kind) = change(qm.Block(kind));
    return qm.Bytes();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedModule,
    ::testing::Values(
        DAMAGE_CASE{"Empty", [] { return std::string(); },
                    "it does not begin as a compiled translation does"},
        DAMAGE_CASE{"CutInsideTheSignature", [] { return GoodModule().Bytes().substr(0, 10); },
                    "it does not begin as a compiled translation does"},
        DAMAGE_CASE{"AnotherSignature",
                    [] {
                        std::string bytes = GoodModule().Bytes();
                        bytes[3] = 'x';
                        return bytes;
                    },
                    "it does not begin as a compiled translation does"},
        DAMAGE_CASE{"CutInsideABlockHeading",
                    [] { return GoodModule().Bytes() + std::string("\x69\x00\x00", 3); },
                    "it ends inside the heading of a block at byte "},
        DAMAGE_CASE{"CutInsideTheLastBlock",
                    [] {
                        const std::string bytes = GoodModule().Bytes();
                        return bytes.substr(0, bytes.size() - 1);
                    },
                    "its plural rules block at byte "},
        DAMAGE_CASE{"ABlockLongerThanTheFile",
                    [] {
                        QM_FILE qm = GoodModule();
                        std::string bytes = qm.signature + MESSAGES + word32(0xfffffff0) + qm.Block(MESSAGES);
                        return bytes;
                    },
                    "its messages block at byte 16 runs past the end of the file"},
        DAMAGE_CASE{"ABlockOfUnknownKind", [] { return GoodModule().Bytes() + '\x11' + word32(1) + "x"; },
                    "it holds a block of unknown kind 0x11"},
        DAMAGE_CASE{"DependenciesOnOtherFiles",
                    [] { return GoodModule().Bytes() + '\x96' + word32(4) + word32(0); },
                    "it names other translation files to load with it"},
        DAMAGE_CASE{"TwoMessageBlocks",
                    [] {
                        QM_FILE qm = GoodModule();
                        qm.blocks.emplace_back(MESSAGES, qm.Block(MESSAGES));
                        return qm.Bytes();
                    },
                    "it holds two messages blocks"},
        DAMAGE_CASE{"AnEmptyBlock",
                    [] { return withBlock(LANGUAGE, [](std::string) { return std::string(); }); },
                    "its language block at byte 16 is empty"},
        DAMAGE_CASE{"HashesWithoutMessages",
                    [] {
                        QM_FILE qm = GoodModule();
                        qm.blocks.erase(qm.blocks.begin() + 2);
                        return qm.Bytes();
                    },
                    "it has hashes but no messages"},
        DAMAGE_CASE{"HashesOfPartEntries",
                    [] { return withBlock(HASHES, [](std::string hashes) { return hashes + word32(7); }); },
                    "its hashes block is not a whole number of entries"},
        DAMAGE_CASE{"AHashOffsetPastTheMessages",
                    [] {
                        return withBlock(
                            HASHES, [](std::string hashes) { return hashes.replace(12, 4, word32(5000)); });
                    },
                    "its hash entry 1 points to no message"},
        DAMAGE_CASE{"AHashOffsetNearFourGigabytes",
                    [] {
                        return withBlock(HASHES, [](std::string hashes) {
                            return hashes.replace(4, 4, word32(0xfffffffc));
                        });
                    },
                    "its hash entry 0 points to no message"},
        DAMAGE_CASE{"AHashOffsetIntoAMessage",
                    [] {
                        return withBlock(HASHES,
                                         [](std::string hashes) { return hashes.replace(12, 4, word32(3)); });
                    },
                    "its hash entry 1 points to no message"},
        DAMAGE_CASE{"HashesOutOfOrder",
                    [] {
                        return withBlock(
                            HASHES, [](std::string hashes) { return hashes.replace(8, 4, word32(0x10)); });
                    },
                    "its hashes are out of order at entry 1"},
        DAMAGE_CASE{"ATranslationLongerThanItsBlock",
                    [] {
                        return withBlock(MESSAGES,
                                         [](std::string m) { return m.replace(1, 4, word32(0x7ffffffe)); });
                    },
                    "its message at byte 49 runs past the end of its block"},
        DAMAGE_CASE{
            "ATranslationOfOddLength",
            [] { return withBlock(MESSAGES, [](std::string m) { return m.replace(1, 4, word32(13)); }); },
            "its message at byte 49 holds a translation of an odd number of bytes"},
        DAMAGE_CASE{"AContextLongerThanItsBlock",
                    [] {
                        return withBlock(MESSAGES, [](std::string m) {
                            return m.replace(m.size() - 16, 4, word32(0xfffffff0));
                        });
                    },
                    "its message at byte 99 runs past the end of its block"},
        DAMAGE_CASE{
            "AMessageWithoutItsEnd",
            [] { return withBlock(MESSAGES, [](std::string m) { return m.substr(0, m.size() - 1); }); },
            "its message at byte 99 runs past the end of its block"},
        DAMAGE_CASE{"AFieldOfUnknownKind",
                    [] { return withBlock(MESSAGES, [](std::string m) { return m.replace(0, 1, "\x02"); }); },
                    "its message at byte 49 holds a field of unknown kind 0x02"},
        DAMAGE_CASE{"AContextTableOfNoBuckets",
                    [] {
                        return withBlock(CONTEXTS,
                                         [](std::string t) { return t.replace(0, 2, std::string(2, '\0')); });
                    },
                    "its contexts block is too short for its table"},
        DAMAGE_CASE{"AContextBucketOutsideItsBlock",
                    [] {
                        return withBlock(CONTEXTS, [](std::string t) {
                            return t.replace(2, 2, std::string("\x00\x40", 2));
                        });
                    },
                    "its context table's bucket 0 points outside its block"},
        DAMAGE_CASE{
            "AContextNameLongerThanItsBlock",
            [] { return withBlock(CONTEXTS, [](std::string t) { return t.replace(17, 1, "\x30"); }); },
            "a name in its context table runs past the end of its block"},
        DAMAGE_CASE{"APluralRuleWithoutItsOperand",
                    [] { return withBlock(RULES, [](std::string) { return std::string("\x01"); }); },
                    "its plural rules are malformed"},
        DAMAGE_CASE{"APluralRuleOfUnknownOperator",
                    [] { return withBlock(RULES, [](std::string) { return std::string("\x07\x01"); }); },
                    "its plural rules are malformed"},
        DAMAGE_CASE{"PluralRulesEndingInAJoin",
                    [] { return withBlock(RULES, [](std::string) { return std::string("\x01\x01\xfd"); }); },
                    "its plural rules are malformed"}),
    [](const ::testing::TestParamInfo<DAMAGE_CASE>& info) { return std::string(info.param.name); });

constexpr uid_t kModuleUser = 64126; // the user running the program, as root simulates them

struct HOSTILE_CASE {
    const char* name;
    ENTRY_STATE folder;         // the current folder
    ENTRY_STATE file;           // the module in it
    mode_t rootMode;            // the folder that holds the current folder
    bool linkThroughOpenFolder; // the module a link to one in a folder anyone may write
    Members members;            // who is in the group of the folder and the module
    const char* refused; // what the refusal says after the file's name, "@" for the scratch root; null: taken
};

// A scratch current folder of the user the program runs as.
class UsersFolder : public LanguageFile {
protected:
    // The user the program runs as: as root, one the test makes up.
    static uid_t User() { return ::getuid() == 0 ? kModuleUser : ::getuid(); }

    static bool Apply(const fs::path& path, const ENTRY_STATE& state)
    {
        return GiveEntry(path, state, User(), User());
    }

    // The databases in which the group of the current folder has the case's
    // members.
    CFakeUserDatabase Accounts(Members members) const
    {
        struct stat folder {};
        EXPECT_EQ(::stat((m_Root / "work").c_str(), &folder), 0);
        return FakeAccounts(User(), folder.st_gid, members);
    }
};

class HostileModule : public UsersFolder, public ::testing::WithParamInterface<HOSTILE_CASE> {};

TEST_P(HostileModule, IsTakenOnlyFromItsUserOrRoot)
{
    const HOSTILE_CASE& c = GetParam();
    const fs::path file = m_Root / "work" / LANGUAGE_FILE_NAME;
    fs::path real = file;
    if (c.linkThroughOpenFolder) {
        real = put("open");
        fs::create_symlink(real, file);
        ASSERT_EQ(::chmod((m_Root / "open").c_str(), 0777), 0);
    } else {
        put("work");
    }
    if (!Apply(real, c.file) || !Apply(m_Root / "work", c.folder))
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_EQ(::chmod(m_Root.c_str(), c.rootMode), 0);

    const LANGUAGE_FILE found =
        FindLanguageFile(m_Root / "work", m_Root / "prefix" / "bin", User(), ::getuid(), Accounts(c.members));
    if (!c.refused) {
        EXPECT_EQ(found.path, real);
        EXPECT_EQ(found.refusal, "");
        return;
    }
    EXPECT_EQ(found.path, fs::path());
    const std::string named = "Torvane does not take " + file.string() + " for its language file: ";
    EXPECT_EQ(found.refusal.rfind(named, 0), 0u) << found.refusal;
    std::string refused = c.refused;
    if (refused[0] == '@')
        refused.replace(0, 1, m_Root.string());
    EXPECT_EQ(found.refusal.rfind(named + refused, 0), 0u) << found.refusal;
    // What mends it comes before Torvane goes on.
    EXPECT_TRUE(found.refusal.ends_with(" in a terminal. Torvane goes on without it.")) << found.refusal;
}

const ENTRY_STATE kUsersFolder{Owner::Me, 0755};
const ENTRY_STATE kUsersFile{Owner::Me, 0644};

INSTANTIATE_TEST_SUITE_P(
    Owners, HostileModule,
    ::testing::Values(
        HOSTILE_CASE{"TheUsersOwn", kUsersFolder, kUsersFile, 0755, false, Members::AnotherListed, nullptr},
        HOSTILE_CASE{"RootsOwn",
                     {Owner::Root, 0755},
                     {Owner::Root, 0644},
                     0755,
                     false,
                     Members::AnotherListed,
                     nullptr},
        HOSTILE_CASE{"AStrangersFile",
                     kUsersFolder,
                     {Owner::Stranger, 0644},
                     0755,
                     false,
                     Members::AnotherListed,
                     "it belongs to the user "},
        HOSTILE_CASE{
            "AFileTheGroupMayWrite",
            kUsersFolder,
            {Owner::Me, 0664},
            0755,
            false,
            Members::AnotherListed,
            "it may be written by users other than its owner (its group team may write it, and bob "},
        HOSTILE_CASE{"AFileOfTheUsersOwnGroup",
                     kUsersFolder,
                     {Owner::Me, 0664},
                     0755,
                     false,
                     Members::OwnersOwn,
                     nullptr},
        HOSTILE_CASE{"AStrangersFolder",
                     {Owner::Stranger, 0755},
                     kUsersFile,
                     0755,
                     false,
                     Members::AnotherListed,
                     "its folder belongs to the user "},
        HOSTILE_CASE{"AFolderTheGroupMayWrite",
                     {Owner::Me, 0775},
                     kUsersFile,
                     0755,
                     false,
                     Members::AnotherListed,
                     "its folder may be written by users other than its owner (its group team may write it"},
        // A checkout made, or a home folder, under a umask of 002.
        HOSTILE_CASE{"AFolderOfTheUsersOwnGroup",
                     {Owner::Me, 0775},
                     kUsersFile,
                     0755,
                     false,
                     Members::OwnersOwn,
                     nullptr},
        HOSTILE_CASE{"AFolderAnyoneMayWrite",
                     {Owner::Me, 0777},
                     kUsersFile,
                     0755,
                     false,
                     Members::OwnersOwn,
                     "its folder may be written by users other than its owner (everyone may write it)"},
        // Nobody else can replace or rename the user's own file there, and
        // one they put there is theirs.
        HOSTILE_CASE{"TheUsersFileInAFolderLikeTmp",
                     {Owner::Root, 01777},
                     kUsersFile,
                     0755,
                     false,
                     Members::AnotherListed,
                     nullptr},
        HOSTILE_CASE{"AStrangersFileInAFolderLikeTmp",
                     {Owner::Root, 01777},
                     {Owner::Stranger, 0644},
                     0755,
                     false,
                     Members::AnotherListed,
                     "it belongs to the user "},
        HOSTILE_CASE{"AFileAnyoneMayWriteInAFolderLikeTmp",
                     {Owner::Root, 01777},
                     {Owner::Me, 0666},
                     0755,
                     false,
                     Members::AnotherListed,
                     "it may be written by users other than its owner (everyone"},
        HOSTILE_CASE{"AStrangersFolderLikeTmp",
                     {Owner::Stranger, 01777},
                     kUsersFile,
                     0755,
                     false,
                     Members::AnotherListed,
                     "its folder belongs to the user "},
        HOSTILE_CASE{"AFolderOnTheWayAnyoneMayWrite", kUsersFolder, kUsersFile, 0777, false,
                     Members::AnotherListed,
                     "@ may be written by users other than its owner (everyone may write it)"},
        HOSTILE_CASE{"ALinkToAFolderAnyoneMayWrite", kUsersFolder, kUsersFile, 0755, true,
                     Members::AnotherListed,
                     "@/open may be written by users other than its owner (everyone may write it)"}),
    [](const ::testing::TestParamInfo<HOSTILE_CASE>& info) { return std::string(info.param.name); });

// What the current folder holds under the module's name.
enum class Holds { Nothing, LinkToNothing, Folder };

struct NO_MODULE_CASE {
    const char* name;
    ENTRY_STATE folder; // the current folder, which holds no module
    mode_t rootMode;    // the folder that holds it
    Members members;    // who is in the current folder's group
    Holds holds;
};

class NoModuleCases : public UsersFolder, public ::testing::WithParamInterface<NO_MODULE_CASE> {};

// No module, no message: a program started from /tmp, from a checkout
// others may write or from a folder of somebody else's tells nothing of a
// module nobody made, at any start; and the shipped one is still found.
TEST_P(NoModuleCases, IsNoRefusalWhereverTheProgramStarts)
{
    const NO_MODULE_CASE& c = GetParam();
    const fs::path name = m_Root / "work" / LANGUAGE_FILE_NAME;
    if (c.holds == Holds::LinkToNothing)
        fs::create_symlink(m_Root / "nowhere" / LANGUAGE_FILE_NAME, name);
    if (c.holds == Holds::Folder)
        fs::create_directory(name);
    if (!Apply(m_Root / "work", c.folder))
        GTEST_SKIP() << "only root can give a folder to another user";
    ASSERT_EQ(::chmod(m_Root.c_str(), c.rootMode), 0);
    const CFakeUserDatabase accounts = Accounts(c.members);

    const auto find = [&] {
        return FindLanguageFile(m_Root / "work", m_Root / "prefix" / "bin", User(), ::getuid(), accounts);
    };
    LANGUAGE_FILE found = find();
    EXPECT_EQ(found.path, fs::path());
    EXPECT_EQ(found.refusal, "");
    const fs::path shipped = put("prefix/bin");
    found = find();
    EXPECT_EQ(found.path, shipped);
    EXPECT_EQ(found.refusal, "");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, NoModuleCases,
    ::testing::Values(
        NO_MODULE_CASE{"AFolderLikeTmp", {Owner::Root, 01777}, 0755, Members::AnotherListed, Holds::Nothing},
        NO_MODULE_CASE{"AFolderAnyoneMayWrite", {Owner::Me, 0777}, 0755, Members::OwnersOwn, Holds::Nothing},
        NO_MODULE_CASE{
            "AFolderASharedGroupMayWrite", {Owner::Me, 0775}, 0755, Members::AnotherListed, Holds::Nothing},
        NO_MODULE_CASE{
            "AFolderOfTheUsersOwnGroup", {Owner::Me, 0775}, 0755, Members::OwnersOwn, Holds::Nothing},
        NO_MODULE_CASE{
            "AStrangersFolder", {Owner::Stranger, 0755}, 0755, Members::AnotherListed, Holds::Nothing},
        NO_MODULE_CASE{"AFolderOnTheWayAnyoneMayWrite", kUsersFolder, 0777, Members::AnotherListed,
                       Holds::Nothing},
        NO_MODULE_CASE{"ALinkToNothingInAFolderAnyoneMayWrite",
                       {Owner::Me, 0777},
                       0755,
                       Members::AnotherListed,
                       Holds::LinkToNothing},
        NO_MODULE_CASE{"AFolderOfTheNameInAFolderAnyoneMayWrite",
                       {Owner::Me, 0777},
                       0755,
                       Members::AnotherListed,
                       Holds::Folder}),
    [](const ::testing::TestParamInfo<NO_MODULE_CASE>& info) { return std::string(info.param.name); });

} // namespace TORVANE_UNITY_ID
} // namespace
