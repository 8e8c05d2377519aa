// Logging in and out against real User and Address tables in a scratch user
// folder, with the person's answers scripted: levels and counted features per
// access code, the stored spelling of a name, new users, failed attempts that
// change nothing, and logging out.
#include "datafiles/address_data_file.h"
#include "datafiles/data_file.h"
#include "datafiles/data_file_results.h"
#include "datafiles/string_ids.h"
#include "datafiles/user_data_file.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/settings_store.h"
#include "foundation/string_table.h"
#include "people/accounts/access_codes.h"
#include "people/accounts/user_login.h"
#include "people/string_ids.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The installation's codes in this test: sales, engineering, administrator.
constexpr const char* kSales = "qzx";
// The codes must be runs of lower-case letters, at least two long. LevelFor folds the typed text
// before comparing it with them, codeCases makes capitals by plain arithmetic on 'a' to 'z', and
// the typed spelling becomes a test name, which may hold only letters, digits and underscores.
// They must also not occur in an ordinary message, since checkNoCodeInMessages searches for them.
constexpr const char* kEngineering = "vxwkjqp";
constexpr const char* kAdministrator = "zqjxkw";

// Folds 'A' to 'Z' alone and passes other characters through, so the result does not depend on the
// locale.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Stands in for the stored access codes. It compares without regard to case, so a code typed in
// capitals or mixed case reaches the same level.
class CFakeCodes : public CAccessCodeCheck {
public:
    bool AreSet() const override { return m_Set; }
    std::optional<AccessLevel> LevelFor(std::string_view typed) const override
    {
        std::string folded(typed);
        for (char& c : folded)
            c = lowerAscii(c);
        if (folded == kSales)
            return AccessLevel::Sales;
        if (folded == kEngineering)
            return AccessLevel::Engineering;
        if (folded == kAdministrator)
            return AccessLevel::Administrator;
        // No value means a wrong code, which the login reports as INVALID_CODE.
        return std::nullopt;
    }
    // LevelFor does not look at this flag. With it cleared a right code would still give its level
    // here, so the test without codes shows that the login itself heeds AreSet.
    bool m_Set = true;
};

// Serves two purposes: a scripted answer waiting in a queue, and a record of what a box held when
// it opened. In a record, ok is set to true and carries no meaning.
struct LOGIN_ANSWER {
    bool ok;
    std::string name;
    std::string password;
};

// Used both ways like LOGIN_ANSWER: as the person's scripted entry and as the record of the fields
// the box opened with.
struct DETAILS_ANSWER {
    bool ok;
    std::string name;
    std::string title;
    CAddress address;
};

// Answers each box from its queue; a box with nothing left is cancelled.
class CScriptedPrompts : public CLoginPrompts {
public:
    // The strings go in and out: on entry they hold what the box displays, on return what the
    // person typed.
    bool ShowLoginDialog(std::string& name, std::string& password) override
    {
        // Recorded before the queue is looked at, so a box that ends up cancelled counts as well.
        // That is why a test with one scripted answer and a failed login expects two boxes.
        m_LoginShown.push_back({true, name, password});
        // An empty queue cancels and leaves the strings alone. This also ends Login's repetition
        // after a failure, so a test cannot hang in it.
        if (m_Logins.empty())
            return false;
        // A copy, not a reference, because pop_front destroys the queue's element before its
        // fields are used.
        const LOGIN_ANSWER answer = m_Logins.front();
        m_Logins.pop_front();
        name = answer.name;
        password = answer.password;
        // The typed values are handed back even when ok is false, so a caller that used them after
        // a cancel would be caught.
        return answer.ok;
    }
    bool ShowUserDetails(std::string& name, std::string& title, CAddress& address) override
    {
        m_DetailsShown.push_back({true, name, title, address});
        if (m_Details.empty())
            return false;
        const DETAILS_ANSWER answer = m_Details.front();
        m_Details.pop_front();
        name = answer.name;
        title = answer.title;
        address = answer.address;
        return answer.ok;
    }
    // Unlike the two boxes above, this one does not use up its answer: once m_Units is set, each
    // later call gives the same units. While it is unset the box counts as cancelled, though it is
    // still counted as shown.
    bool ShowUnits(CUnitSettings& units) override
    {
        ++m_UnitsShown;
        if (!m_Units)
            return false;
        units = *m_Units;
        return true;
    }

    std::deque<LOGIN_ANSWER> m_Logins;
    std::deque<DETAILS_ANSWER> m_Details;
    std::optional<CUnitSettings> m_Units;
    // What each box showed when it opened.
    std::vector<LOGIN_ANSWER> m_LoginShown;
    std::vector<DETAILS_ANSWER> m_DetailsShown;
    int m_UnitsShown = 0;
};

// Keeps every message; answers each question from its queue (No when empty).
class CScriptedSink : public CMessageSink {
public:
    // Records the message first, then decides the button, so a question appears in m_Messages
    // whatever the answer.
    int Show(const std::string& text, unsigned flags, unsigned helpId) override
    {
        m_Messages.push_back({text, flags, helpId, {}});
        // The mask drops the icon bits, leaving the kind of buttons. A plain OK box takes nothing
        // from m_Answers, so a test queues answers for the questions alone.
        if ((flags & MB_BUTTONMASK) == MB_OK)
            return IDOK;
        if (m_Answers.empty())
            return IDNO;
        const int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    // The texts in the order shown, for comparing a whole conversation in one assertion.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : m_Messages)
            texts.push_back(m.text);
        return texts;
    }

    std::vector<CRecordingMessageSink::Entry> m_Messages;
    std::deque<int> m_Answers;
};

// Fills the lines by position and leaves the rest as CAddress makes them. The order is company,
// two street lines, city, a line the address file has no column for, state, zip and phone; callers
// must keep within the size of m_Lines.
CAddress MakeAddress(std::initializer_list<std::string> lines)
{
    CAddress address;
    std::size_t i = 0;
    for (const std::string& line : lines)
        address.m_Lines[i++] = line;
    return address;
}

// Jane has units that differ from a new user's and the welcome switched off, so a test can tell
// her record from defaults. Ole is a second complete user. The orphan refers to address 42, which
// kAddresses lacks.
const char* const kUsers =
    "Name,Title,AreaUnit,EconomyUnit,PowerUnit,SpeedUnit,TorqueUnit,VolumeUnit,WeightUnit,"
    "PressureUnit,TemperatureUnit,AddressId,EnableWelcome\n"
    "Jane Smith,Fleet Engineer,1,2,1,1,1,2,1,1,1,7,0\n"
    "Ole Berg,Sales,0,0,0,0,0,0,0,0,0,12,1\n"
    "orphan,,0,0,0,0,0,0,0,0,0,42,1\n";
// The numbers have a gap: with 7 and 12 present the highest is 12, so a new user's address gets
// 13, not the first free number.
const char* const kAddresses = "AddressId,CompanyName,Line1,Line2,City,State,Zip,PhoneNumber\n"
                               "7,Acme Haulage,22 Dock Rd,Unit 4,Portland,OR,97201,555-0101\n"
                               "12,Blue Line,9 Bay St,,Tacoma,WA,98402,555-0102\n";

// One test's user folder, tables, settings and login.
struct LOGIN_WORLD {
    // Loads both tables at once, so the default folders and the files in them must be in place
    // before a world is made. The login comes last, when everything it is given exists.
    explicit LOGIN_WORLD(const fs::path& root) : settings(root / "settings.ini"), features(settings)
    {
        features.Init();
        EXPECT_EQ(users.Load(), 0);
        EXPECT_EQ(addresses.Load(), 0);
        login = std::make_unique<CUserLogin>(user, users, addresses, features, codes, prompts);
    }

    int Count(int feature) const { return features.GetFeature(feature).m_Count; }

    // Declared before features, which is constructed from it; members are built in order of
    // declaration.
    CSettingsStore settings;
    CFeatureTracker features;
    CUserDataFile users;
    CAddressDataFile addresses;
    CFakeCodes codes;
    CScriptedPrompts prompts;
    CCurrentUser user;
    // Declared last, so it is destroyed before the user, tables, codes and prompts it was given.
    std::unique_ptr<CUserLogin> login;
};

class UserLogin : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs Jane Smith in with code, checking that it worked.
    void loginJane(const char* code);
    // The world's messages, which never hold a typed code.
    void checkNoCodeInMessages() const;

    fs::path m_Root;
    // CDataFile receives the address of this member, so the fixture must outlive that setting;
    // TearDown takes it back.
    DATA_FOLDERS m_Folders;
    CScriptedSink m_Sink;
    std::unique_ptr<LOGIN_WORLD> m_World;
    // Writes of the user table since the last reset. A logout writes the user's record, so this
    // shows whether one took place.
    int m_WriteCount = 0;
};

} // namespace

void UserLogin::SetUp()
{
    // The process number keeps test programs running at the same time apart, and the counter keeps
    // the tests within one process apart.
    static int run = 0;
    m_Root = fs::temp_directory_path() /
             ("torvane-login-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
    // A process number can be used again, so a folder left by an earlier run is cleared first.
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "data");
    fs::create_directories(m_Root / "user");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the tables are loaded.
    std::ofstream(m_Root / "user" / "UserU.csv") << kUsers;
    std::ofstream(m_Root / "user" / "AddressU.csv") << kAddresses;
    m_Folders.dataFolder = (m_Root / "data").string();
    m_Folders.userFolder = (m_Root / "user").string();
    m_Folders.installParent = m_Root.string() + "/";
    CDataFile::SetDefaultFolders(&m_Folders);

    m_Sink.m_Messages.clear();
    m_Sink.m_Answers.clear();
    // Set before the world is made, so a message shown while the tables load lands in the sink
    // too.
    SetMessageSink(&m_Sink);
    m_World = std::make_unique<LOGIN_WORLD>(m_Root);
    // Confirms that the orphan's row was loaded despite its missing address. Otherwise the orphan
    // test would merely be trying an unknown name.
    ASSERT_TRUE(m_World->users.FindUser("orphan") != nullptr);
    ASSERT_EQ(m_World->addresses.GetMaxAddressId(), 12);
    m_WriteCount = 0;
    // The hook is asked about each write and makes it fail by returning true. Here it returns
    // false and serves only as a counter. It is installed after the world, so loading is not
    // counted.
    CDataFile::SetWriteFaultForTests([this](const std::string& path) {
        if (path.ends_with("UserU.dat"))
            ++m_WriteCount;
        return false;
    });
}

// Undoes SetUp in an order that matters: the messages are examined while the sink still holds
// them, and the world goes before the sink and folders it may use are withdrawn.
void UserLogin::TearDown()
{
    checkNoCodeInMessages();
    // The hook holds pointers into the fixture, and in FailedLogin references to locals of a test
    // body that has ended, so it is removed before anything else can write.
    CDataFile::SetWriteFaultForTests({});
    m_World.reset();
    SetMessageSink(nullptr);
    CDataFile::SetDefaultFolders(nullptr);
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not fail
    // the test.
    fs::remove_all(m_Root, ec);
}

// Runs after each test on the messages kept since the last clearing. Besides the real codes it
// looks for the wrong one the tests type, as a mistyped code must not be repeated to the screen
// either.
void UserLogin::checkNoCodeInMessages() const
{
    for (const auto& message : m_Sink.m_Messages)
        for (const char* code : {kSales, kEngineering, kAdministrator, "nope"})
            EXPECT_TRUE(message.text.find(code) == std::string::npos) << message.text.c_str();
}

// Logs in directly, without the dialog, so m_LoginShown stays empty and a later count of boxes
// covers only the test's own. A failed ASSERT here leaves this function but not the calling test.
void UserLogin::loginJane(const char* code)
{
    ASSERT_EQ(m_World->login->LoginExistingUser("Jane Smith", code), 0);
    ASSERT_EQ(m_World->user.m_Name, std::string("Jane Smith"));
    // Messages and write count start afresh, so the caller's assertions see only what happens
    // after Jane is in.
    m_Sink.m_Messages.clear();
    m_WriteCount = 0;
}

namespace {

// One way of typing a code, with the level it must give and the login feature it must count.
struct CODE_CASE {
    std::string typed;
    AccessLevel level;
    int feature;
};

// Each code as typed in lower case, in capitals, and mixed.
std::vector<CODE_CASE> codeCases()
{
    const struct {
        const char* code;
        AccessLevel level;
        int feature;
    } codes[] = {{kSales, AccessLevel::Sales, FEATURE_LOGIN_SALES},
                 {kEngineering, AccessLevel::Engineering, FEATURE_LOGIN_ENGG},
                 {kAdministrator, AccessLevel::Administrator, FEATURE_LOGIN_ADMIN}};
    std::vector<CODE_CASE> cases;
    for (const auto& c : codes) {
        const std::string lower = c.code;
        std::string upper = lower;
        // Valid because the codes hold lower-case letters only; any other character would be
        // turned into something else.
        for (char& ch : upper)
            ch = static_cast<char>(ch - 'a' + 'A');
        std::string mixed = lower;
        // Capitals go to positions 0, 2, 4 and so on, so "abcd" would become "AbCd". This differs
        // from both other spellings as long as a code has two letters or more.
        for (std::size_t i = 0; i < mixed.size(); i += 2)
            mixed[i] = upper[i];
        // Three spellings of three codes make nine cases.
        for (const std::string& typed : {lower, upper, mixed})
            cases.push_back({typed, c.level, c.feature});
    }
    return cases;
}

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CODE_CASE. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CODE_CASE& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

// Adds a parameter to the common fixture. It is a class of its own because googletest does not
// allow TEST_F and TEST_P on the same fixture name.
class UserLoginByCode : public UserLogin, public ::testing::WithParamInterface<CODE_CASE> {};

} // namespace

TEST_P(UserLoginByCode, EachCodeGivesItsLevelAndCountsItsFeature)
{
    const std::string& code = GetParam().typed;
    const AccessLevel level = GetParam().level;
    const int feature = GetParam().feature;
    LOGIN_WORLD& w = *m_World;
    // Another level than the code's, so that the code's shows.
    w.user.SetAccessLevel(level == AccessLevel::Sales ? AccessLevel::Administrator : AccessLevel::Sales);
    w.prompts.m_Logins = {{true, "Jane Smith", code}};

    ASSERT_TRUE(w.login->Login());
    ASSERT_EQ(w.user.GetAccessLevel(), level);
    // Each test has its own settings file, so the counts start at 0; one login must add 1 to its
    // own feature and nothing to the other two.
    for (const int f : {FEATURE_LOGIN_SALES, FEATURE_LOGIN_ENGG, FEATURE_LOGIN_ADMIN})
        ASSERT_EQ(w.Count(f), f == feature ? 1 : 0);
    ASSERT_TRUE(m_Sink.m_Messages.empty());
    ASSERT_EQ(w.prompts.m_LoginShown.size(), std::size_t(1));
}

// The typed spelling names the test. Names within a suite must differ, and they do because the
// spellings differ in case.
INSTANTIATE_TEST_SUITE_P(Codes, UserLoginByCode, ::testing::ValuesIn(codeCases()),
                         [](const ::testing::TestParamInfo<CODE_CASE>& info) { return info.param.typed; });

// Only a login gives a level: before the first one, and after attempts that
// fail or are cancelled, the user has the lowest, never the administrator's.
TEST_F(UserLogin, BeforeALoginTheUserHasTheLowestLevel)
{
    LOGIN_WORLD& w = *m_World;
    ASSERT_TRUE(!w.user.IsLoggedIn());
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Sales);
    // A wrong code; the administrator's with a name declined as new; Cancel.
    w.prompts.m_Logins = {{true, "Jane Smith", "nope"}, {true, "Nobody", kAdministrator}};
    // One answer is enough for two failures: "Invalid password." is an OK box and takes none, so
    // this one goes to the question about the new user. The third box finds its queue empty and is
    // cancelled.
    m_Sink.m_Answers = {IDNO};
    ASSERT_TRUE(!w.login->Login());
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Sales);

    // The same user object then reaches the highest level, so the level seen above was not simply
    // stuck.
    w.prompts.m_Logins = {{true, "Jane Smith", kAdministrator}};
    ASSERT_TRUE(w.login->Login());
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Administrator);
}

TEST_F(UserLogin, ANameInAnotherCaseLogsInUnderTheStoredSpelling)
{
    LOGIN_WORLD& w = *m_World;
    w.prompts.m_Logins = {{true, "jANE smith", kEngineering}};
    ASSERT_TRUE(w.login->Login());
    ASSERT_EQ(w.user.m_Name, std::string("Jane Smith"));
    ASSERT_EQ(w.user.m_Title, std::string("Fleet Engineer"));
    // Jane's unit columns, 1,2,1,1,1,2,1,1,1, are the values SetPreset(1) gives.
    ASSERT_EQ(w.user.m_Units, CUnitSettings().SetPreset(1));
    ASSERT_TRUE(!w.user.m_ShowWelcome);
    // The fifth line is blank because the file goes from city straight to state; the loaded
    // address leaves that place empty.
    ASSERT_EQ(w.user.m_Address, MakeAddress({"Acme Haulage", "22 Dock Rd", "Unit 4", "Portland", "", "OR",
                                             "97201", "555-0101"}));
    ASSERT_TRUE(w.prompts.m_DetailsShown.empty());
}

TEST_F(UserLogin, ABadCodeShowsTheDialogAgainWithNameAndCode)
{
    LOGIN_WORLD& w = *m_World;
    w.prompts.m_Logins = {{true, "Jane Smith", "nope"}, {true, "Jane Smith", kSales}};
    ASSERT_TRUE(w.login->Login());
    ASSERT_EQ(m_Sink.Texts(), std::vector<std::string>{"Invalid password."});
    ASSERT_EQ(m_Sink.m_Messages[0].flags, unsigned(MB_OK));
    ASSERT_EQ(w.prompts.m_LoginShown.size(), std::size_t(2));
    // Nobody was logged in, so the first box opens without a name; the second opens with what was
    // typed into the first.
    ASSERT_EQ(w.prompts.m_LoginShown[0].name, std::string());
    ASSERT_EQ(w.prompts.m_LoginShown[1].name, std::string("Jane Smith"));
    ASSERT_EQ(w.prompts.m_LoginShown[1].password, std::string("nope"));
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Sales);
    ASSERT_EQ(w.Count(FEATURE_LOGIN_SALES), 1);
    // The direct call tells a wrong code for a known name by its own result, distinct from that of
    // an unknown name.
    ASSERT_EQ(w.login->LoginExistingUser("Jane Smith", "nope"), CUserLogin::INVALID_CODE);
}

TEST_F(UserLogin, AnUnknownNameAnsweredNoReturnsToTheDialog)
{
    LOGIN_WORLD& w = *m_World;
    // The code is a right one, so only the unknown name can stop this login.
    w.prompts.m_Logins = {{true, "Nobody", kSales}};
    m_Sink.m_Answers = {IDNO};
    ASSERT_TRUE(!w.login->Login()); // the box came again, and was cancelled
    ASSERT_EQ(m_Sink.Texts(),
              std::vector<std::string>{
                  "The user name has not been recognized.  Do you wish to create a new user?"});
    ASSERT_EQ(m_Sink.m_Messages[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(w.prompts.m_LoginShown.size(), std::size_t(2));
    ASSERT_EQ(w.prompts.m_LoginShown[1].name, std::string("Nobody"));
    ASSERT_TRUE(w.prompts.m_DetailsShown.empty());
    ASSERT_TRUE(!w.user.IsLoggedIn());
    ASSERT_TRUE(w.users.FindUser("Nobody") == nullptr);
    // A valid code alone counts nothing; the feature is counted when the login succeeds.
    ASSERT_EQ(w.Count(FEATURE_LOGIN_SALES), 0);
}

// Its name exists, so the new user cannot be added either; nothing is added
// and nothing changes.
TEST_F(UserLogin, AUserWithoutItsAddressCountsAsUnknown)
{
    LOGIN_WORLD& w = *m_World;
    const int unknown = w.login->LoginExistingUser("orphan", kSales);
    // The result is neither success nor INVALID_CODE, which is how an unknown name is told apart
    // from a wrong code.
    ASSERT_TRUE(unknown != 0 && unknown != CUserLogin::INVALID_CODE);
    // LoginExistingUser says nothing about an unknown user; the question comes later, on the way
    // through Login.
    ASSERT_TRUE(m_Sink.m_Messages.empty());

    // Typed with a capital although the file has "orphan", so the refusal below also shows that
    // names are compared without regard to case.
    w.prompts.m_Logins = {{true, "Orphan", kAdministrator}};
    m_Sink.m_Answers = {IDYES};
    w.prompts.m_Details = {{true, "Orphan", "", MakeAddress({"Lost Co"})}};
    ASSERT_TRUE(!w.login->Login());
    ASSERT_EQ(w.prompts.m_DetailsShown.size(), std::size_t(1));
    ASSERT_EQ(w.prompts.m_DetailsShown[0].name, std::string("Orphan"));
    ASSERT_EQ(w.prompts.m_DetailsShown[0].title, std::string());
    ASSERT_EQ(w.prompts.m_DetailsShown[0].address, CAddress());
    ASSERT_EQ(m_Sink.Texts(), (std::vector<std::string>{
                                  "The user name has not been recognized.  Do you wish to create a new user?",
                                  FormatText(IDS_USER_EXISTS, "Orphan"),
                                  "The attempt to create a new user has been unsuccessful."}));
    ASSERT_EQ(w.prompts.m_LoginShown.size(), std::size_t(2));
    // A new address would have been number 13, so the refused user has left none behind.
    ASSERT_EQ(w.addresses.GetMaxAddressId(), 12);
    ASSERT_TRUE(!w.user.IsLoggedIn());
    ASSERT_EQ(w.Count(FEATURE_LOGIN_ADMIN), 0);
}

TEST_F(UserLogin, ANewUserGetsTheNextAddressEnglishUnitsAndTheWelcome)
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    // Her stored record has the units of preset 1. Finding the default units in it at the end
    // therefore proves that the switch to the new user wrote her record.
    w.user.m_Units = CUnitSettings(); // Jane's choice of this session, written at her logout

    const CAddress address =
        MakeAddress({"Nordic Bus", "1 Fjord Way", "", "Bergen", "", "", "5003", "+47 5555"});
    w.prompts.m_Logins = {{true, "New Person", kEngineering}};
    m_Sink.m_Answers = {IDYES};
    w.prompts.m_Details = {{true, "New Person", "Driver", address}};
    ASSERT_TRUE(w.login->Login());

    ASSERT_EQ(w.prompts.m_DetailsShown[0].name, std::string("New Person"));
    ASSERT_EQ(w.user.m_Name, std::string("New Person"));
    ASSERT_EQ(w.user.m_Title, std::string("Driver"));
    ASSERT_EQ(w.user.m_Address, address);
    ASSERT_EQ(w.user.m_Units, CUnitSettings());
    ASSERT_TRUE(w.user.m_ShowWelcome);
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Engineering);
    ASSERT_EQ(w.Count(FEATURE_LOGIN_ENGG), 1);

    // Both are saved: a fresh pair of tables reads them back.
    CUserDataFile users;
    // The file is read again by new tables, so the checks below do not depend on what the world's
    // tables hold in memory.
    CAddressDataFile addresses;
    ASSERT_EQ(users.Load(), 0);
    ASSERT_EQ(addresses.Load(), 0);
    CUserData stored;
    // Looked up in lower case on purpose: the search ignores case while the stored name keeps its
    // capitals.
    ASSERT_EQ(users.GetUser(stored, "new person"), 0);
    ASSERT_EQ(stored.m_AddressId, 13);
    ASSERT_EQ(stored.m_Units, CUnitSettings());
    ASSERT_TRUE(stored.m_EnableWelcome);
    CAddressData storedAddress;
    ASSERT_EQ(addresses.GetAddress(storedAddress, 13), 0);
    ASSERT_EQ(storedAddress.m_CompanyName, std::string("Nordic Bus"));
    // Jane was logged out on the way, with her units of this session.
    ASSERT_EQ(users.GetUser(stored, "Jane Smith"), 0);
    ASSERT_EQ(stored.m_Units, CUnitSettings());
}

TEST_F(UserLogin, TheFirstAddressOfAnEmptyFileIsZero)
{
    LOGIN_WORLD& w = *m_World;
    // Deletes both addresses of kAddresses, leaving the table without a record.
    for (const int id : {7, 12}) {
        CAddressData key;
        key.m_AddressId = id;
        ASSERT_EQ(w.addresses.DeleteAddress(key, false), 0);
    }
    // An empty table reports -1, so the usual step of highest plus one gives 0 for the first
    // address.
    ASSERT_EQ(w.addresses.GetMaxAddressId(), -1);
    m_Sink.m_Answers = {IDYES};
    w.prompts.m_Details = {{true, "First", "", MakeAddress({"Start Co"})}};
    ASSERT_EQ(w.login->LoginNewUser("First", kSales), 0);
    CUserData stored;
    ASSERT_EQ(w.users.GetUser(stored, "First"), 0);
    ASSERT_EQ(stored.m_AddressId, 0);
    ASSERT_EQ(w.user.m_Address.Company(), std::string("Start Co"));
}

TEST_F(UserLogin, CommasTypedBecomeBlanks)
{
    LOGIN_WORLD& w = *m_World;
    m_Sink.m_Answers = {IDYES};
    // The table files separate their fields by commas, so a typed comma would split a field in
    // two. Each comma becomes one blank and the blank after it stays: "Smith, John" turns into
    // "Smith  John" with two.
    w.prompts.m_Details = {
        {true, "Smith, John", "Lead, Sales", MakeAddress({"Acme, Inc.", "1 Main St, Rear"})}};
    ASSERT_EQ(w.login->LoginNewUser("Smith, John", kSales), 0);
    ASSERT_EQ(w.user.m_Name, std::string("Smith  John"));
    ASSERT_EQ(w.user.m_Title, std::string("Lead  Sales"));
    ASSERT_EQ(w.user.m_Address.Company(), std::string("Acme  Inc."));
    ASSERT_EQ(w.user.m_Address.m_Lines[1], std::string("1 Main St  Rear"));
    CUserData stored;
    // The record is stored under the altered name, so that is the spelling a lookup needs.
    ASSERT_EQ(w.users.GetUser(stored, "Smith  John"), 0);
    ASSERT_EQ(stored.m_Title, std::string("Lead  Sales"));
}

namespace {

// One way a login can fail, with the scripted answers that lead there and the messages it must
// show, in order.
struct FAILED_LOGIN {
    const char* row;
    std::string name;
    std::string code;
    int answer;
    bool detailsOk;
    bool addressWriteFails;
    // "*": the address table's own account of its refused save, the one
    // message of that failure.
    std::vector<std::string> messages;
};

// The rows go one step further each time: refused at the code, at the question, at the details,
// and at saving the address. Three of them use the administrator's code, so a level granted too
// early would show against Jane's Sales level.
std::vector<FAILED_LOGIN> failedLogins()
{
    const std::string invalid = "Invalid password.";
    const std::string create = "The user name has not been recognized.  Do you wish to create a new user?";
    const std::string failed = "The attempt to create a new user has been unsuccessful.";
    return {
        {"bad code", "Ole Berg", "nope", IDNO, false, false, {invalid}},
        {"new user declined", "New Person", kAdministrator, IDNO, false, false, {create}},
        {"details cancelled", "New Person", kAdministrator, IDYES, false, false, {create, failed}},
        {"address not saved", "New Person", kAdministrator, IDYES, true, true, {create, "*"}},
    };
}

void PrintTo(const FAILED_LOGIN& c, std::ostream* os)
{
    *os << c.row;
}

// A separate fixture name, for the same reason as UserLoginByCode.
class FailedLogin : public UserLogin, public ::testing::WithParamInterface<FAILED_LOGIN> {};

} // namespace

TEST_P(FailedLogin, AFailedLoginLeavesTheUserAndLevel)
{
    const std::string& name = GetParam().name;
    const std::string& code = GetParam().code;
    const int answer = GetParam().answer;
    const bool detailsOk = GetParam().detailsOk;
    const bool addressWriteFails = GetParam().addressWriteFails;
    const std::vector<std::string>& messages = GetParam().messages;
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    // Jane's stored PowerUnit is 1, so session and record now differ. If a failed attempt logged
    // her out or reloaded her, the change would be written or lost, and the checks at the end
    // would notice.
    w.user.m_Units.PowerUnit = 0; // a change of this session, not written yet
    const CCurrentUser before = w.user;

    w.prompts.m_Logins = {{true, name, code}};
    m_Sink.m_Answers = {answer};
    // Queued for each row, though only those answered Yes open the box; otherwise it stays in the
    // queue unused.
    w.prompts.m_Details = {{detailsOk, name, "", MakeAddress({"Nordic Bus"})}};
    int addressWrites = 0;
    // Takes the place of the hook from SetUp, so it has to count the user table's writes itself.
    CDataFile::SetWriteFaultForTests([&](const std::string& path) {
        if (path.ends_with("UserU.dat"))
            ++m_WriteCount;
        // Only the first write of the address file fails, and later ones go through. The order of
        // the conditions matters: addressWrites goes up only for that file and only in the row
        // that asks for a failure.
        return addressWriteFails && path.ends_with("AddressU.dat") && ++addressWrites == 1;
    });

    ASSERT_TRUE(!w.login->Login()); // failed, then cancelled
    ASSERT_EQ(w.prompts.m_LoginShown.size(), std::size_t(2));
    // Must hold before the loop, which uses the expected messages' index on those shown.
    ASSERT_EQ(int(m_Sink.m_Messages.size()), int(messages.size()));
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const std::string& told = m_Sink.m_Messages[i].text;
        if (messages[i] != "*") {
            ASSERT_EQ(told, messages[i]);
            continue;
        }
        // A result of 0 from this search means that the text starts with the phrase. The path in
        // the middle changes with each run, so only the fixed parts are compared.
        EXPECT_EQ(told.rfind("Your change to the records in ", 0), 0u) << told;
        EXPECT_NE(told.find("AddressU.dat could not be written"), std::string::npos) << told;
    }

    ASSERT_EQ(w.user.m_Name, before.m_Name);
    ASSERT_EQ(w.user.GetAccessLevel(), before.GetAccessLevel());
    ASSERT_EQ(w.user.m_Units, before.m_Units);
    ASSERT_EQ(w.user.m_Address, before.m_Address);
    ASSERT_EQ(m_WriteCount, 0); // Jane was not logged out
    ASSERT_TRUE(w.users.FindUser("New Person") == nullptr);
    ASSERT_EQ(w.addresses.GetMaxAddressId(), 12);
    ASSERT_EQ(w.Count(FEATURE_LOGIN_ADMIN), 0);
}

INSTANTIATE_TEST_SUITE_P(Attempts, FailedLogin, ::testing::ValuesIn(failedLogins()),
                         [](const ::testing::TestParamInfo<FAILED_LOGIN>& info) {
                             // googletest accepts only letters, digits and underscores in a test
                             // name, so "bad code" becomes "bad_code".
                             std::string name = info.param.row;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

TEST_F(UserLogin, WithoutCodesTheLoginSaysHowToSetThem)
{
    LOGIN_WORLD& w = *m_World;
    w.codes.m_Set = false;
    // Name and code are both right, so the missing codes are the only reason to refuse.
    w.prompts.m_Logins = {{true, "Jane Smith", kSales}};
    ASSERT_TRUE(!w.login->Login());
    ASSERT_EQ(m_Sink.Texts(), std::vector<std::string>{LoadStringOrThrow(IDS_NO_ACCESS_CODES)});
    ASSERT_TRUE(m_Sink.m_Messages[0].text.find("torvane --set-access-codes") != std::string::npos);
    ASSERT_EQ(w.prompts.m_LoginShown.size(), std::size_t(2)); // so that the person can cancel
    ASSERT_TRUE(!w.user.IsLoggedIn());
    // A new user is refused as well, and before the details box, so nobody fills it in for
    // nothing.
    ASSERT_EQ(w.login->LoginNewUser("Jane Smith", kSales), int(CUserLogin::NOT_CREATED));
    ASSERT_TRUE(w.prompts.m_DetailsShown.empty());
}

// Keys that are stored but cannot be used: the login names the key file and
// says why, rather than that no codes were ever set, and lets nobody in.
TEST_F(UserLogin, CodesThatCannotBeUsedAreToldWithTheFileAndWhy)
{
    class CNoDerivation : public CKeyDerivation {
    public:
        std::string DeriveKey(std::string_view, std::string_view, const KEY_WORK_FACTOR&) const override
        {
            return {};
        }
        std::string NewSalt() const override { return {}; }
    } derivation;
    // The work factor this program would use itself: 1 pass, 8 KiB, 1 lane. The range in the
    // expected message belongs to it, so changing these numbers means changing that text.
    const KEY_WORK_FACTOR own{KeyAlgorithm::Argon2id, 1, 8, 1};
    const fs::path file = m_Root / "access-codes.ini";
    const std::string why = "in the key file " + file.string() + ", ";
    // Stores a complete key for one level; only the number of passes varies between cases. The
    // assertions return from the lambda alone, which therefore has to return nothing.
    const auto storeKey = [&](CSettingsStore& keys, const char* level, int passes) {
        const std::string key = std::string(CAccessCodes::SETTINGS_KEY) + "\\" + level;
        ASSERT_TRUE(keys.SetString(key, "Salt", std::string(32, 'a')));
        ASSERT_TRUE(keys.SetString(key, "Key", std::string(64, 'b')));
        ASSERT_TRUE(keys.SetString(key, "Algorithm", "argon2id"));
        ASSERT_TRUE(keys.SetInt(key, "Iterations", passes));
        ASSERT_TRUE(keys.SetInt(key, "Memory", 8));
        ASSERT_TRUE(keys.SetInt(key, "Lanes", 1));
    };
    // Each case fills an empty key file and names the one message the login must then show.
    const struct {
        const char* name;
        std::function<void(CSettingsStore&)> store;
        std::string told;
    } cases[] = {
        {"nothing stored", [](CSettingsStore&) {}, LoadStringOrThrow(IDS_NO_ACCESS_CODES)},
        {"a key of another work factor",
         [&](CSettingsStore& keys) {
             // Sales and Engineering are stored with an accepted factor and only Administrator has
             // 5 passes, outside 1 to 2. The login below tries the Sales code and is still
             // refused: one unusable key bars them all.
             storeKey(keys, "Sales", 1);
             storeKey(keys, "Engineering", 1);
             storeKey(keys, "Administrator", 5);
         },
         FormatText(IDS_ACCESS_CODES_UNUSABLE,
                    (why +
                     "the Administrator key's work factor is outside the range this program takes (passes 5, "
                     "memory 8 KiB, lanes 1; taken: passes 1 to 2, memory 8 to 16 KiB, lanes 1 to 4)")
                        .c_str())},
        {"two keys missing", [&](CSettingsStore& keys) { storeKey(keys, "Engineering", 2); },
         FormatText(IDS_ACCESS_CODES_UNUSABLE,
                    (why + "the Sales key is missing; the Administrator key is missing").c_str())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the keys of the case before; on the first round there is no file yet, which is no
        // error.
        fs::remove(file);
        {
            // The writing store lives only in this block. The one after it opens the file anew, so
            // the codes are judged by what reached the disk.
            CSettingsStore keys(file);
            c.store(keys);
        }
        CSettingsStore keys(file);
        const CAccessCodes codes(keys, derivation, own);
        // Shares the world's user, tables and prompts but takes the real CAccessCodes in place of
        // the fake ones.
        CUserLogin login(m_World->user, m_World->users, m_World->addresses, m_World->features, codes,
                         m_World->prompts);
        m_Sink.m_Messages.clear();
        EXPECT_EQ(login.LoginExistingUser("Jane Smith", kSales), int(CUserLogin::INVALID_CODE));
        EXPECT_EQ(m_Sink.Texts(), std::vector<std::string>{c.told});
        EXPECT_TRUE(!m_World->user.IsLoggedIn());
    }

    // A file that cannot be read is set aside, and the login says where.
    std::ofstream(file) << "not a key file\n";
    // Opening the store is what moves the unreadable file aside; BadFile then gives the new place,
    // which the message must contain.
    CSettingsStore keys(file);
    const CAccessCodes codes(keys, derivation, own);
    CUserLogin login(m_World->user, m_World->users, m_World->addresses, m_World->features, codes,
                     m_World->prompts);
    m_Sink.m_Messages.clear();
    EXPECT_EQ(login.LoginExistingUser("Jane Smith", kSales), int(CUserLogin::INVALID_CODE));
    const std::string setAside =
        "the key file " + file.string() + " could not be read and is kept as " + keys.BadFile().string();
    EXPECT_EQ(m_Sink.Texts(),
              std::vector<std::string>{FormatText(IDS_ACCESS_CODES_UNUSABLE, setAside.c_str())});
}

TEST_F(UserLogin, LoggingOutTwiceWritesTheRecordOnce)
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kEngineering);
    // Units and welcome both differ from Jane's stored row, so finding them in the file later
    // proves the write.
    CUnitSettings units;
    units.TemperatureUnit = 2;
    w.user.m_Units = units;
    w.user.m_ShowWelcome = true;

    w.login->Logout();
    w.login->Logout();
    // The first logout clears the name, and the second finds nobody logged in and writes nothing.
    ASSERT_EQ(m_WriteCount, 1);
    ASSERT_TRUE(!w.user.IsLoggedIn());
    // Only the name goes.
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Engineering);
    ASSERT_EQ(w.user.m_Title, std::string("Fleet Engineer"));
    ASSERT_EQ(w.user.m_Units, units);
    ASSERT_EQ(w.user.m_Address.Company(), std::string("Acme Haulage"));

    CUserDataFile users;
    ASSERT_EQ(users.Load(), 0);
    CUserData stored;
    ASSERT_EQ(users.GetUser(stored, "Jane Smith"), 0);
    ASSERT_EQ(stored.m_Units, units);
    ASSERT_TRUE(stored.m_EnableWelcome);
    ASSERT_EQ(stored.m_Title, std::string("Fleet Engineer"));
    ASSERT_EQ(stored.m_AddressId, 7);
    ASSERT_TRUE(m_Sink.m_Messages.empty());
}

// The logout on the way writes this session's choices; the login must not
// then take the record's older ones back.
TEST_F(UserLogin, LoggingInAgainKeepsTheSessionsUnits)
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    // Her record has preset 1, so the default units chosen here can be told from the stored ones.
    w.prompts.m_Units = CUnitSettings();
    ASSERT_TRUE(w.login->EditUnits());
    w.user.m_ShowWelcome = true;

    // The same person in other capitals and with another code: the level must follow the new code
    // while the session's units and welcome stay.
    ASSERT_EQ(w.login->LoginExistingUser("JANE SMITH", kAdministrator), 0);
    ASSERT_EQ(w.user.m_Units, CUnitSettings());
    ASSERT_TRUE(w.user.m_ShowWelcome);
    ASSERT_EQ(w.user.GetAccessLevel(), AccessLevel::Administrator);
}

TEST_F(UserLogin, OnlyOkChangesTheUnits)
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    const CUnitSettings metric = CUnitSettings().SetPreset(1);
    // No units are scripted yet, so this box is cancelled.
    ASSERT_TRUE(!w.login->EditUnits());
    ASSERT_EQ(w.user.m_Units, metric);
    // Differs from preset 1, which has 2 for both economy and volume, so an ignored OK would be
    // noticed.
    CUnitSettings chosen;
    chosen.EconomyUnit = 1;
    chosen.VolumeUnit = 1;
    w.prompts.m_Units = chosen;
    ASSERT_TRUE(w.login->EditUnits());
    ASSERT_EQ(w.user.m_Units, chosen);
    // The cancelled box counts too.
    ASSERT_EQ(w.prompts.m_UnitsShown, 2);
    ASSERT_EQ(m_WriteCount, 0); // the record follows at the logout
}
