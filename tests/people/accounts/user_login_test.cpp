// Logging in and out against real User and Address tables in a scratch user
// folder, with the person's answers scripted: levels and counted features per
// access code, the stored spelling of a name, new users, failed attempts that
// change nothing, and logging out.
#include "people/access_codes.h"
#include "people/string_ids.h"
#include "people/user_login.h"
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
#include "test_classes.h"

#include <QtTest>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The installation's codes in this test: sales, engineering, administrator.
constexpr const char* kSales = "qzx";
// All three codes are in lower case because LevelFor folds what was typed and compares it with
// these as they stand; a capital here could not match.
constexpr const char* kEngineering = "vxwkjqp";
constexpr const char* kAdministrator = "zqjxkw";

// Shifts A to Z by the fixed ASCII distance, so 'C' is 2 past 'A' and becomes 'c'. Other
// characters pass through unchanged, and the locale plays no part.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Takes the place of the installation's code check, so that the tests know which codes exist.
// LOGIN_WORLD hands it to CUserLogin.
class CFakeCodes : public CAccessCodeCheck {
public:
    bool AreSet() const override { return m_Set; }
    // Case is ignored by folding a copy of the typed text. An unknown code gives nullopt rather
    // than a level, since 0 is itself a valid level, the one for sales.
    std::optional<int> LevelFor(std::string_view typed) const override
    {
        std::string folded(typed);
        for (char& c : folded)
            c = lowerAscii(c);
        if (folded == kSales)
            return CCurrentUser::SALES_LEVEL;
        if (folded == kEngineering)
            return CCurrentUser::ENGINEERING_LEVEL;
        if (folded == kAdministrator)
            return CCurrentUser::ADMINISTRATOR_LEVEL;
        return std::nullopt;
    }
    // A test may turn this off after the login is built. LevelFor does not look at it and still
    // recognises the codes, so a refusal in that state has to come from AreSet.
    bool m_Set = true;
};

// Serves both as a scripted answer and as a record of what a box showed. In a record, ok is set to
// true and carries no meaning.
struct LOGIN_ANSWER {
    bool ok;
    std::string name;
    std::string password;
};

// As with LOGIN_ANSWER, this is both the scripted answer and the record of the box as it opened.
struct DETAILS_ANSWER {
    bool ok;
    std::string name;
    std::string title;
    CAddress address;
};

// Answers each box from its queue; a box with nothing left is cancelled.
class CScriptedPrompts : public CLoginPrompts {
public:
    // The parameters carry text both ways: on entry what the login puts in the box, on return what
    // the person typed. They are overwritten even when the answer's ok is false, as if the person
    // had typed and then cancelled.
    bool ShowLoginDialog(std::string& name, std::string& password) override
    {
        // Recorded before the queue is checked, so a box that ends up cancelled for want of an
        // answer counts too. That is why a test with one scripted login that fails expects two
        // entries here.
        m_LoginShown.push_back({true, name, password});
        if (m_Logins.empty())
            return false;
        // Copied, not referenced, because pop_front destroys the front element before its fields
        // are used.
        const LOGIN_ANSWER answer = m_Logins.front();
        m_Logins.pop_front();
        name = answer.name;
        password = answer.password;
        return answer.ok;
    }
    bool ShowUserDetails(std::string& name, std::string& title, CAddress& address) override
    {
        // Taken before the answer overwrites the arguments, so the tests can see which name, title
        // and address the login offered.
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
    bool ShowUnits(CUnitSettings& units) override
    {
        // Counts cancelled boxes as well as accepted ones.
        ++m_UnitsShown;
        if (!m_Units)
            return false;
        // The answer is not used up, unlike those in the queues: once m_Units is set, each later
        // box accepts the same units. While it is empty, the box is cancelled and units stays
        // untouched.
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
    int Show(const std::string& text, unsigned flags, unsigned helpId) override
    {
        m_Messages.push_back({text, flags, helpId, {}});
        // The mask drops the icon bits and leaves the button choice, so MB_YESNO | MB_ICONQUESTION
        // still counts as a question. A plain OK message returns here without using up an answer
        // meant for a later question.
        if ((flags & MB_BUTTONMASK) == MB_OK)
            return IDOK;
        if (m_Answers.empty())
            return IDNO;
        const int answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    // Lets a test check the number, order and wording of the messages in one comparison.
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

// Fills the lines by position: company, two street lines, city, a line the address table has no
// column for, state, zip, phone. Lines not given keep their default, and the list must not be
// longer than m_Lines.
CAddress MakeAddress(std::initializer_list<std::string> lines)
{
    CAddress address;
    std::size_t i = 0;
    for (const std::string& line : lines)
        address.m_Lines[i++] = line;
    return address;
}

// Jane's row holds the units of preset 1 and has the welcome off, so a test can tell her stored
// choices from changed ones. The orphan row points at address 42, which kAddresses does not have.
const char* const kUsers =
    "Name,Title,AreaUnit,EconomyUnit,PowerUnit,SpeedUnit,TorqueUnit,VolumeUnit,WeightUnit,"
    "PressureUnit,TemperatureUnit,AddressId,EnableWelcome\n"
    "Jane Smith,Fleet Engineer,1,2,1,1,1,2,1,1,1,7,0\n"
    "Ole Berg,Sales,0,0,0,0,0,0,0,0,0,12,1\n"
    "orphan,,0,0,0,0,0,0,0,0,0,42,1\n";
// The highest id is 12, so the next new address is expected to get 13. Changing the ids here means
// changing the numbers the tests compare with.
const char* const kAddresses = "AddressId,CompanyName,Line1,Line2,City,State,Zip,PhoneNumber\n"
                               "7,Acme Haulage,22 Dock Rd,Unit 4,Portland,OR,97201,555-0101\n"
                               "12,Blue Line,9 Bay St,,Tacoma,WA,98402,555-0102\n";

// One test's user folder, tables, settings and login.
struct LOGIN_WORLD {
    // The tables are given no path, so the default folders must be set and the files written
    // before a world is built. The login is created last, from objects that are already loaded.
    explicit LOGIN_WORLD(const fs::path& root) : settings(root / "settings.ini"), features(settings)
    {
        features.Init();
        users.Load();
        addresses.Load();
        login = std::make_unique<CUserLogin>(user, users, addresses, features, codes, prompts);
    }

    int Count(int feature) const { return features.GetFeature(feature).m_Count; }

    // The order of these members matters. The feature tracker is constructed from the settings,
    // and members are built in declaration order. The login stands last so that it is destroyed
    // first, before the objects it was given.
    CSettingsStore settings;
    CFeatureTracker features;
    CUserDataFile users;
    CAddressDataFile addresses;
    CFakeCodes codes;
    CScriptedPrompts prompts;
    CCurrentUser user;
    std::unique_ptr<CUserLogin> login;
};

} // namespace

// QtTest runs init and cleanup around each test and around each row of a _data table, so every
// case starts with fresh files and a fresh world. The object itself is shared by all of them, so
// its fields keep their values until init resets them.
class TestUserLogin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachCodeGivesItsLevelAndCountsItsFeature_data();
    void eachCodeGivesItsLevelAndCountsItsFeature();
    void aNameInAnotherCaseLogsInUnderTheStoredSpelling();
    void aBadCodeShowsTheDialogAgainWithNameAndCode();
    void anUnknownNameAnsweredNoReturnsToTheDialog();
    void aUserWithoutItsAddressCountsAsUnknown();
    void aNewUserGetsTheNextAddressEnglishUnitsAndTheWelcome();
    void theFirstAddressOfAnEmptyFileIsZero();
    void commasTypedBecomeBlanks();
    void aFailedLoginLeavesTheUserAndLevel_data();
    void aFailedLoginLeavesTheUserAndLevel();
    void withoutCodesTheLoginSaysHowToSetThem();
    void loggingOutTwiceWritesTheRecordOnce();
    void loggingInAgainKeepsTheSessionsUnits();
    void onlyOkChangesTheUnits();

private:
    // Logs Jane Smith in with code, checking that it worked.
    void loginJane(const char* code);
    // The world's messages, which never hold a typed code.
    void checkNoCodeInMessages() const;

    fs::path m_Root;
    // A member and not a local of init, because CDataFile is given its address and that must stay
    // valid until cleanup takes it back.
    DATA_FOLDERS m_Folders;
    CScriptedSink m_Sink;
    std::unique_ptr<LOGIN_WORLD> m_World;
    // Writes of UserU.dat seen by the write hook. The tests use it to tell whether a logout wrote
    // the user's record.
    int m_WriteCount = 0;
};

void TestUserLogin::init()
{
    // The process id keeps parallel runs apart and the counter keeps the cases of one run apart,
    // so no two share a folder.
    static int run = 0;
    m_Root = fs::temp_directory_path() /
             ("torvane-login-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
    // A process id can come round again, so a folder left by an interrupted run is cleared first.
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "data");
    fs::create_directories(m_Root / "user");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the tables load it.
    std::ofstream(m_Root / "user" / "UserU.csv") << kUsers;
    std::ofstream(m_Root / "user" / "AddressU.csv") << kAddresses;
    m_Folders.dataFolder = (m_Root / "data").string();
    m_Folders.userFolder = (m_Root / "user").string();
    m_Folders.installParent = m_Root.string() + "/";
    // Has to come before the world is built, because the tables load in its constructor.
    CDataFile::SetDefaultFolders(&m_Folders);

    m_Sink.m_Messages.clear();
    m_Sink.m_Answers.clear();
    SetMessageSink(&m_Sink);
    m_World = std::make_unique<LOGIN_WORLD>(m_Root);
    // Confirms that the fixture really loaded. The orphan is checked because a test depends on a
    // user being present whose address is not.
    QVERIFY(m_World->users.FindUser("orphan") != nullptr);
    QCOMPARE(m_World->addresses.GetMaxAddressId(), 12);
    m_WriteCount = 0;
    // The hook is asked about a path being written. Returning false lets the write go ahead, so
    // this one counts and does not interfere. It is set after the world has loaded, so nothing
    // done while loading is counted.
    CDataFile::SetWriteFaultForTests([this](const std::string& path) {
        if (path.ends_with("UserU.dat"))
            ++m_WriteCount;
        return false;
    });
}

// Runs after failed tests too, so whatever init installed globally is taken out again here.
void TestUserLogin::cleanup()
{
    checkNoCodeInMessages();
    // Removed before the world goes, because a test may have installed a hook that refers to its
    // own local variables, and those no longer exist by now.
    CDataFile::SetWriteFaultForTests({});
    m_World.reset();
    SetMessageSink(nullptr);
    CDataFile::SetDefaultFolders(nullptr);
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // end the run.
    std::error_code ec;
    fs::remove_all(m_Root, ec);
}

// Sees what the sink still holds, which leaves out messages that loginJane cleared during the
// test. "nope" is included because a rejected code must not be repeated in a message either.
void TestUserLogin::checkNoCodeInMessages() const
{
    for (const auto& message : m_Sink.m_Messages)
        for (const char* code : {kSales, kEngineering, kAdministrator, "nope"})
            QVERIFY2(message.text.find(code) == std::string::npos, message.text.c_str());
}

// A failed check returns from this helper and not from the test that called it, though the test is
// already marked as failed. Messages and write count are cleared at the end, so the caller counts
// just what happens after the login.
void TestUserLogin::loginJane(const char* code)
{
    QCOMPARE(m_World->login->LoginExistingUser("Jane Smith", code), 0);
    QCOMPARE(m_World->user.m_Name, std::string("Jane Smith"));
    m_Sink.m_Messages.clear();
    m_WriteCount = 0;
}

// Makes nine rows: each of the three codes in lower case, in capitals and in mixed case.
void TestUserLogin::eachCodeGivesItsLevelAndCountsItsFeature_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("feature");
    const struct {
        const char* code;
        int level;
        int feature;
    } codes[] = {{kSales, 0, FEATURE_LOGIN_SALES},
                 {kEngineering, 1, FEATURE_LOGIN_ENGG},
                 {kAdministrator, 3, FEATURE_LOGIN_ADMIN}};
    for (const auto& c : codes) {
        const QString lower = QString::fromLatin1(c.code);
        QString mixed = lower;
        // Raises every second letter from the first, so "abcd" becomes "AbCd".
        for (qsizetype i = 0; i < mixed.size(); i += 2)
            mixed[i] = mixed[i].toUpper();
        for (const QString& typed : {lower, lower.toUpper(), mixed})
            QTest::newRow(qPrintable(typed)) << typed << c.level << c.feature;
    }
}

void TestUserLogin::eachCodeGivesItsLevelAndCountsItsFeature()
{
    QFETCH(QString, code);
    QFETCH(int, level);
    QFETCH(int, feature);
    LOGIN_WORLD& w = *m_World;
    w.user.m_AccessLevel = -1; // none of the three, so that every level shows
    w.prompts.m_Logins = {{true, "Jane Smith", code.toStdString()}};

    QVERIFY(w.login->Login());
    QCOMPARE(w.user.m_AccessLevel, level);
    // Checks the other two features as well: a login must count its own level's feature once and
    // leave the rest at zero.
    for (const int f : {FEATURE_LOGIN_SALES, FEATURE_LOGIN_ENGG, FEATURE_LOGIN_ADMIN})
        QCOMPARE(w.Count(f), f == feature ? 1 : 0);
    QVERIFY(m_Sink.m_Messages.empty());
    QCOMPARE(w.prompts.m_LoginShown.size(), std::size_t(1));
}

void TestUserLogin::aNameInAnotherCaseLogsInUnderTheStoredSpelling()
{
    LOGIN_WORLD& w = *m_World;
    w.prompts.m_Logins = {{true, "jANE smith", kEngineering}};
    QVERIFY(w.login->Login());
    QCOMPARE(w.user.m_Name, std::string("Jane Smith"));
    QCOMPARE(w.user.m_Title, std::string("Fleet Engineer"));
    // Jane's stored units are 1,2,1,1,1,2,1,1,1, which this expects to equal preset 1.
    QCOMPARE(w.user.m_Units, CUnitSettings().SetPreset(1));
    QVERIFY(!w.user.m_ShowWelcome);
    // The empty fifth entry is the line without a column in the address table; state, zip and
    // phone follow it.
    QCOMPARE(w.user.m_Address, MakeAddress({"Acme Haulage", "22 Dock Rd", "Unit 4", "Portland", "", "OR",
                                            "97201", "555-0101"}));
    QVERIFY(w.prompts.m_DetailsShown.empty());
}

void TestUserLogin::aBadCodeShowsTheDialogAgainWithNameAndCode()
{
    LOGIN_WORLD& w = *m_World;
    // The first answer is rejected and the second accepted, so Login has to go round its dialog
    // twice.
    w.prompts.m_Logins = {{true, "Jane Smith", "nope"}, {true, "Jane Smith", kSales}};
    QVERIFY(w.login->Login());
    QCOMPARE(m_Sink.Texts(), std::vector<std::string>{"Invalid password."});
    QCOMPARE(m_Sink.m_Messages[0].flags, unsigned(MB_OK));
    QCOMPARE(w.prompts.m_LoginShown.size(), std::size_t(2));
    // The first box opens blank; the second offers what was typed before, including the rejected
    // code, so that it can be corrected.
    QCOMPARE(w.prompts.m_LoginShown[0].name, std::string());
    QCOMPARE(w.prompts.m_LoginShown[1].name, std::string("Jane Smith"));
    QCOMPARE(w.prompts.m_LoginShown[1].password, std::string("nope"));
    QCOMPARE(w.user.m_AccessLevel, 0);
    QCOMPARE(w.Count(FEATURE_LOGIN_SALES), 1);
    QCOMPARE(w.login->LoginExistingUser("Jane Smith", "nope"), CUserLogin::INVALID_CODE);
}

void TestUserLogin::anUnknownNameAnsweredNoReturnsToTheDialog()
{
    LOGIN_WORLD& w = *m_World;
    // There is one answer for two boxes. After the No the dialog returns, finds the queue empty
    // and is cancelled, which ends Login.
    w.prompts.m_Logins = {{true, "Nobody", kSales}};
    m_Sink.m_Answers = {IDNO};
    QVERIFY(!w.login->Login()); // the box came again, and was cancelled
    QCOMPARE(m_Sink.Texts(),
             std::vector<std::string>{
                 "The user name has not been recognized.  Do you wish to create a new user?"});
    QCOMPARE(m_Sink.m_Messages[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    QCOMPARE(w.prompts.m_LoginShown.size(), std::size_t(2));
    QCOMPARE(w.prompts.m_LoginShown[1].name, std::string("Nobody"));
    QVERIFY(w.prompts.m_DetailsShown.empty());
    QVERIFY(!w.user.IsLoggedIn());
    QVERIFY(w.users.FindUser("Nobody") == nullptr);
    QCOMPARE(w.Count(FEATURE_LOGIN_SALES), 0);
}

// Its name exists, so the new user cannot be added either; nothing is added
// and nothing changes.
void TestUserLogin::aUserWithoutItsAddressCountsAsUnknown()
{
    LOGIN_WORLD& w = *m_World;
    const int unknown = w.login->LoginExistingUser("orphan", kSales);
    // The result must be a failure distinct from INVALID_CODE, since an unknown name leads to the
    // offer of a new user and a bad code does not.
    QVERIFY(unknown != 0 && unknown != CUserLogin::INVALID_CODE);
    QVERIFY(m_Sink.m_Messages.empty());

    w.prompts.m_Logins = {{true, "Orphan", kAdministrator}};
    m_Sink.m_Answers = {IDYES};
    // The name differs from the stored one in its first letter's case, so this also shows that the
    // check for an existing user ignores case.
    w.prompts.m_Details = {{true, "Orphan", "", MakeAddress({"Lost Co"})}};
    QVERIFY(!w.login->Login());
    QCOMPARE(w.prompts.m_DetailsShown.size(), std::size_t(1));
    QCOMPARE(w.prompts.m_DetailsShown[0].name, std::string("Orphan"));
    QCOMPARE(w.prompts.m_DetailsShown[0].title, std::string());
    QCOMPARE(w.prompts.m_DetailsShown[0].address, CAddress());
    QCOMPARE(m_Sink.Texts(), (std::vector<std::string>{
                                 "The user name has not been recognized.  Do you wish to create a new user?",
                                 FormatText(IDS_USER_EXISTS, "Orphan"),
                                 "The attempt to create a new user has been unsuccessful."}));
    QCOMPARE(w.prompts.m_LoginShown.size(), std::size_t(2));
    // Still the highest id of the fixture: the refused user must not leave an address behind under
    // 13.
    QCOMPARE(w.addresses.GetMaxAddressId(), 12);
    QVERIFY(!w.user.IsLoggedIn());
    QCOMPARE(w.Count(FEATURE_LOGIN_ADMIN), 0);
}

void TestUserLogin::aNewUserGetsTheNextAddressEnglishUnitsAndTheWelcome()
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    w.user.m_Units = CUnitSettings(); // Jane's choice of this session, written at her logout

    const CAddress address =
        MakeAddress({"Nordic Bus", "1 Fjord Way", "", "Bergen", "", "", "5003", "+47 5555"});
    w.prompts.m_Logins = {{true, "New Person", kEngineering}};
    m_Sink.m_Answers = {IDYES};
    w.prompts.m_Details = {{true, "New Person", "Driver", address}};
    QVERIFY(w.login->Login());

    QCOMPARE(w.prompts.m_DetailsShown[0].name, std::string("New Person"));
    QCOMPARE(w.user.m_Name, std::string("New Person"));
    QCOMPARE(w.user.m_Title, std::string("Driver"));
    QCOMPARE(w.user.m_Address, address);
    QCOMPARE(w.user.m_Units, CUnitSettings());
    QVERIFY(w.user.m_ShowWelcome);
    QCOMPARE(w.user.m_AccessLevel, 1);
    QCOMPARE(w.Count(FEATURE_LOGIN_ENGG), 1);

    // Both are saved: a fresh pair of tables reads them back.
    CUserDataFile users;
    CAddressDataFile addresses;
    QCOMPARE(users.Load(), 0);
    QCOMPARE(addresses.Load(), 0);
    CUserData stored;
    // Looked up in lower case on purpose, as names are found whatever their case.
    QCOMPARE(users.GetUser(stored, "new person"), 0);
    // One more than the highest id in the fixture, 12 + 1.
    QCOMPARE(stored.m_AddressId, 13);
    QCOMPARE(stored.m_Units, CUnitSettings());
    QVERIFY(stored.m_EnableWelcome);
    CAddressData storedAddress;
    QCOMPARE(addresses.GetAddress(storedAddress, 13), 0);
    QCOMPARE(storedAddress.m_CompanyName, std::string("Nordic Bus"));
    // Jane was logged out on the way, with her units of this session.
    QCOMPARE(users.GetUser(stored, "Jane Smith"), 0);
    QCOMPARE(stored.m_Units, CUnitSettings());
}

void TestUserLogin::theFirstAddressOfAnEmptyFileIsZero()
{
    LOGIN_WORLD& w = *m_World;
    // Deletes both addresses of the fixture, which leaves the table empty.
    for (const int id : {7, 12}) {
        CAddressData key;
        key.m_AddressId = id;
        QCOMPARE(w.addresses.DeleteAddress(key, false), 0);
    }
    // An empty table reports -1, so the usual step of one more than the highest gives -1 + 1 = 0
    // for the first address.
    QCOMPARE(w.addresses.GetMaxAddressId(), -1);
    m_Sink.m_Answers = {IDYES};
    w.prompts.m_Details = {{true, "First", "", MakeAddress({"Start Co"})}};
    QCOMPARE(w.login->LoginNewUser("First", kSales), 0);
    CUserData stored;
    QCOMPARE(w.users.GetUser(stored, "First"), 0);
    QCOMPARE(stored.m_AddressId, 0);
    QCOMPARE(w.user.m_Address.Company(), std::string("Start Co"));
}

void TestUserLogin::commasTypedBecomeBlanks()
{
    LOGIN_WORLD& w = *m_World;
    // Without this queued Yes the sink would answer No to the question about creating a user.
    m_Sink.m_Answers = {IDYES};
    w.prompts.m_Details = {
        {true, "Smith, John", "Lead, Sales", MakeAddress({"Acme, Inc.", "1 Main St, Rear"})}};
    QCOMPARE(w.login->LoginNewUser("Smith, John", kSales), 0);
    // The comma turns into a blank and the blank after it stays, hence two in a row. A comma
    // separates the fields in the table files, so it cannot stay in a value.
    QCOMPARE(w.user.m_Name, std::string("Smith  John"));
    QCOMPARE(w.user.m_Title, std::string("Lead  Sales"));
    QCOMPARE(w.user.m_Address.Company(), std::string("Acme  Inc."));
    QCOMPARE(w.user.m_Address.m_Lines[1], std::string("1 Main St  Rear"));
    CUserData stored;
    // The record is filed under the changed name, so that is the spelling to look it up by.
    QCOMPARE(w.users.GetUser(stored, "Smith  John"), 0);
    QCOMPARE(stored.m_Title, std::string("Lead  Sales"));
}

// Each row stops the login at a later step: the code, the question, the details box, and last the
// saving of the address. The messages column lists in order what the person must have seen by
// then.
void TestUserLogin::aFailedLoginLeavesTheUserAndLevel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("detailsOk");
    QTest::addColumn<bool>("addressWriteFails");
    QTest::addColumn<QStringList>("messages");

    const QString invalid = QStringLiteral("Invalid password.");
    const QString create =
        QStringLiteral("The user name has not been recognized.  Do you wish to create a new user?");
    const QString failed = QStringLiteral("The attempt to create a new user has been unsuccessful.");
    // The name is a stored user's, so the code alone is wrong and no question about a new user may
    // follow.
    QTest::newRow("bad code") << "Ole Berg"
                              << "nope" << int(IDNO) << false << false << QStringList{invalid};
    QTest::newRow("new user declined")
        << "New Person" << kAdministrator << int(IDNO) << false << false << QStringList{create};
    QTest::newRow("details cancelled")
        << "New Person" << kAdministrator << int(IDYES) << false << false << QStringList{create, failed};
    // The star marks a message that must appear but whose text is not compared.
    QTest::newRow("address not saved") << "New Person" << kAdministrator << int(IDYES) << true << true
                                       << QStringList{create, QStringLiteral("*"), failed};
}

void TestUserLogin::aFailedLoginLeavesTheUserAndLevel()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(int, answer);
    QFETCH(bool, detailsOk);
    QFETCH(bool, addressWriteFails);
    QFETCH(QStringList, messages);
    LOGIN_WORLD& w = *m_World;
    // Somebody has to be logged in first, or there would be no user and level for the failed
    // attempt to disturb.
    loginJane(kSales);
    w.user.m_Units.PowerUnit = 0; // a change of this session, not written yet
    const CCurrentUser before = w.user;

    w.prompts.m_Logins = {{true, name.toStdString(), code.toStdString()}};
    m_Sink.m_Answers = {answer};
    w.prompts.m_Details = {{detailsOk, name.toStdString(), "", MakeAddress({"Nordic Bus"})}};
    int addressWrites = 0;
    // Replaces the hook from init, so it must go on counting user writes itself. In the row that
    // asks for it, the first write of AddressU.dat fails and later ones succeed; the counter
    // advances in that row alone, because && stops at the first false condition.
    CDataFile::SetWriteFaultForTests([&](const std::string& path) {
        if (path.ends_with("UserU.dat"))
            ++m_WriteCount;
        return addressWriteFails && path.ends_with("AddressU.dat") && ++addressWrites == 1;
    });

    QVERIFY(!w.login->Login()); // failed, then cancelled
    QCOMPARE(w.prompts.m_LoginShown.size(), std::size_t(2));
    // Comes before the loop because the loop indexes m_Messages by the expected list, and equal
    // sizes keep that in range.
    QCOMPARE(int(m_Sink.m_Messages.size()), int(messages.size()));
    for (int i = 0; i < messages.size(); ++i)
        if (messages[i] != QStringLiteral("*")) // the table's own account of the failure
            QCOMPARE(QString::fromStdString(m_Sink.m_Messages[std::size_t(i)].text), messages[i]);

    QCOMPARE(w.user.m_Name, before.m_Name);
    QCOMPARE(w.user.m_AccessLevel, before.m_AccessLevel);
    QCOMPARE(w.user.m_Units, before.m_Units);
    QCOMPARE(w.user.m_Address, before.m_Address);
    QCOMPARE(m_WriteCount, 0); // Jane was not logged out
    QVERIFY(w.users.FindUser("New Person") == nullptr);
    // After the failed save the new address must be gone from the table in memory too, so the
    // highest id is 12 again.
    QCOMPARE(w.addresses.GetMaxAddressId(), 12);
    QCOMPARE(w.Count(FEATURE_LOGIN_ADMIN), 0);
}

void TestUserLogin::withoutCodesTheLoginSaysHowToSetThem()
{
    LOGIN_WORLD& w = *m_World;
    // Jane's name and the code are both good, so the missing codes are the one reason left for the
    // login to fail.
    w.codes.m_Set = false;
    w.prompts.m_Logins = {{true, "Jane Smith", kSales}};
    QVERIFY(!w.login->Login());
    QCOMPARE(m_Sink.Texts(), std::vector<std::string>{LoadStringOrThrow(IDS_NO_ACCESS_CODES)});
    QVERIFY(m_Sink.m_Messages[0].text.find("torvane --set-access-codes") != std::string::npos);
    QCOMPARE(w.prompts.m_LoginShown.size(), std::size_t(2)); // so that the person can cancel
    QVERIFY(!w.user.IsLoggedIn());
    // Creating a user is refused in the same state, and before the details box is shown.
    QCOMPARE(w.login->LoginNewUser("Jane Smith", kSales), int(CUserLogin::NOT_CREATED));
    QVERIFY(w.prompts.m_DetailsShown.empty());
}

void TestUserLogin::loggingOutTwiceWritesTheRecordOnce()
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kEngineering);
    CUnitSettings units;
    units.TemperatureUnit = 2;
    w.user.m_Units = units;
    w.user.m_ShowWelcome = true;

    w.login->Logout();
    w.login->Logout();
    // The first logout clears the name, so the second finds nobody logged in and writes nothing.
    QCOMPARE(m_WriteCount, 1);
    QVERIFY(!w.user.IsLoggedIn());
    // Only the name goes.
    QCOMPARE(w.user.m_AccessLevel, 1);
    QCOMPARE(w.user.m_Title, std::string("Fleet Engineer"));
    QCOMPARE(w.user.m_Units, units);
    QCOMPARE(w.user.m_Address.Company(), std::string("Acme Haulage"));

    // A fresh table reads the file again, so these checks cover what was saved and not what the
    // world holds in memory.
    CUserDataFile users;
    QCOMPARE(users.Load(), 0);
    CUserData stored;
    QCOMPARE(users.GetUser(stored, "Jane Smith"), 0);
    QCOMPARE(stored.m_Units, units);
    QVERIFY(stored.m_EnableWelcome);
    QCOMPARE(stored.m_Title, std::string("Fleet Engineer"));
    // The logout updates units and welcome but must keep the rest of the record, including the
    // link to the address.
    QCOMPARE(stored.m_AddressId, 7);
    QVERIFY(m_Sink.m_Messages.empty());
}

// The logout on the way writes this session's choices; the login must not
// then take the record's older ones back.
void TestUserLogin::loggingInAgainKeepsTheSessionsUnits()
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    w.prompts.m_Units = CUnitSettings();
    QVERIFY(w.login->EditUnits());
    // Her record has the welcome off, so finding it on after the login shows that the session's
    // value was kept.
    w.user.m_ShowWelcome = true;

    // Another case of the same name still means the same user, so the session's choices carry over
    // while the level changes to the new code's.
    QCOMPARE(w.login->LoginExistingUser("JANE SMITH", kAdministrator), 0);
    QCOMPARE(w.user.m_Units, CUnitSettings());
    QVERIFY(w.user.m_ShowWelcome);
    QCOMPARE(w.user.m_AccessLevel, 3);
}

void TestUserLogin::onlyOkChangesTheUnits()
{
    LOGIN_WORLD& w = *m_World;
    loginJane(kSales);
    const CUnitSettings metric = CUnitSettings().SetPreset(1);
    // No units are scripted yet, so this box is cancelled and the current units must stay.
    QVERIFY(!w.login->EditUnits());
    QCOMPARE(w.user.m_Units, metric);
    CUnitSettings chosen;
    chosen.EconomyUnit = 1;
    chosen.VolumeUnit = 1;
    w.prompts.m_Units = chosen;
    QVERIFY(w.login->EditUnits());
    QCOMPARE(w.user.m_Units, chosen);
    // One box was cancelled and one accepted.
    QCOMPARE(w.prompts.m_UnitsShown, 2);
    QCOMPARE(m_WriteCount, 0); // the record follows at the logout
}

TORVANE_TEST_CLASS_GUILESS(TestUserLogin)
#include "test_user_login.moc"
