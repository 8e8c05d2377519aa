// The installation's access codes: which level a typed code gives, what the
// settings file keeps of them (never a code, in any case or as hexadecimal),
// and the set-up dialogue on the terminal, fed here by string streams.
#include "app/access_code_setup.h"
#include "app/access_codes.h"
#include "app/qt_key_derivation.h"
#include "foundation/settings_store.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace {

// Few rounds: the tests are about what is stored and compared, not about cost.
constexpr int kIterations = 3;

// The codes that the tests set, as typed: mixed case, and each long enough
// that its hexadecimal form cannot turn up by chance among the random salts
// and keys.
const std::string kSales = "MarLin";
// The tests also count on this differing by one letter from the mistyped "RatChat".
const std::string kEngineering = "RatChet";
const std::string kAdministrator = "WardenShip"; // the longest code the login takes

// The key above the three levels' own keys; levelKey adds a backslash and the level's name to it.
const std::string kLevelsKey = CAccessCodes::SETTINGS_KEY;

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char may hold.
std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// QByteArray::toHex writes small digits, so "MarLin" gives "4d61724c696e", and with upperDigits
// "4D61724C696E".
std::string hexOf(const std::string& bytes, bool upperDigits)
{
    const QByteArray hex = QByteArray::fromStdString(bytes).toHex();
    return upperDigits ? upperCase(hex.toStdString()) : hex.toStdString();
}

// Reads in binary mode, so that two readings can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the user types for three codes, each entered twice.
std::string typedTwice(const std::string& sales, const std::string& engineering,
                       const std::string& administrator)
{
    // The set-up reads sales, engineering and administrator in this order, with one entry to a
    // line and the confirmation right after the code.
    return sales + "\n" + sales + "\n" + engineering + "\n" + engineering + "\n" + administrator + "\n" +
           administrator + "\n";
}

// The level a typed code gives, -1 for none.
int levelOf(const CAccessCodes& codes, std::string_view typed)
{
    // The levels in use are 0, 1 and 3, so -1 cannot be mistaken for one of them.
    return codes.LevelFor(typed).value_or(-1);
}

} // namespace

// Each test works on a settings store of its own in a temporary folder. Codes are put in through
// runSetup, which plays the terminal, or directly through SetCodes; a CAccessCodes made afterwards
// on the store is then asked which level a typed code gives. Make that object after the codes are
// set or damaged, as the tests here do, so that it cannot hold anything older.
class TestAccessCodes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedCodeGivesItsLevel_data();
    void typedCodeGivesItsLevel();
    void settingsHoldNoCode();
    void eachSetupDrawsNewSalts();
    void codesWorkAfterARestart();
    void withoutCodesNothingIsSet();
    void brokenLevelIsNotSet_data();
    void brokenLevelIsNotSet();
    void refusedSetupStoresNothing_data();
    void refusedSetupStoresNothing();
    void setupIfMissingLeavesSetCodesAlone();
    void setupIfMissingAsksWhenALevelIsMissing();
    void qtDerivationIsPbkdf2WithSha256();

private:
    // What one set-up gives back: its return value, 0 for success, and the text it wrote for the
    // user.
    struct SetupRun {
        int result = -1;
        std::string output;
    };
    SetupRun runSetup(AccessCodeSetupMode mode, const std::string& input);
    // The three codes set through the set-up, as the user would.
    void setStandardCodes();
    std::string levelKey(const char* level) const { return kLevelsKey + "\\" + level; }

    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<CSettingsStore> m_Settings;
    CQtKeyDerivation m_Derivation;
};

// Qt Test calls this before each test function and each data row, so no codes are carried over
// from one row to the next.
void TestAccessCodes::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    // Must come before the store is made, which then finds its folder through this variable.
    qputenv("TORVANE_CONFIG_HOME", QFile::encodeName(m_Dir->path()));
    m_Settings = std::make_unique<CSettingsStore>();
    // Makes sure that the store really lies in the temporary folder, so that the tests do not
    // write into a user's own settings.
    QCOMPARE(m_Settings->File().parent_path().string(), QFile::encodeName(m_Dir->path()).toStdString());
}

void TestAccessCodes::cleanup()
{
    // The store goes before its folder, which QTemporaryDir deletes with all that is in it.
    m_Settings.reset();
    m_Dir.reset();
}

// Runs the set-up with the given text as the typed lines. When the text is used up the set-up
// meets the end of the input, which is how the rows that break off early are made.
TestAccessCodes::SetupRun TestAccessCodes::runSetup(AccessCodeSetupMode mode, const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    SetupRun run;
    run.result = RunAccessCodeSetup(mode, *m_Settings, m_Derivation, in, out, false, kIterations);
    run.output = out.str();
    return run;
}

void TestAccessCodes::setStandardCodes()
{
    const SetupRun run =
        runSetup(AccessCodeSetupMode::Always, typedTwice(kSales, kEngineering, kAdministrator));
    // The output is shown on failure, as it tells why the set-up refused.
    QVERIFY2(run.result == 0, run.output.c_str());
}

void TestAccessCodes::typedCodeGivesItsLevel_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("level"); // -1: none
    // The three codes stand for the levels 0, 1 and 3; no code gives 2.
    const std::pair<std::string, int> codes[] = {{kSales, 0}, {kEngineering, 1}, {kAdministrator, 3}};
    for (const auto& [code, level] : codes) {
        QTest::addRow("%s as set", code.c_str()) << QByteArray::fromStdString(code) << level;
        // Together with the row below, this shows that the case of the typed code does not count.
        QTest::addRow("%s lower", code.c_str()) << QByteArray::fromStdString(lowerCase(code)) << level;
        QTest::addRow("%s upper", code.c_str()) << QByteArray::fromStdString(upperCase(code)) << level;
    }
    // Each letter of "RatChet" in the opposite case.
    QTest::newRow("mixed other way") << QByteArray("rATcHET") << 1;
    // One letter away from the sales code.
    QTest::newRow("wrong") << QByteArray("Marlon") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    // The trailing blank makes it a different code: typed text is not trimmed before it is
    // compared.
    QTest::newRow("a code and more") << QByteArray("RatChet ") << -1;
    // The first ten characters are the whole administrator code, so cutting the typed text to ten
    // would let this in.
    QTest::newRow("11 characters") << QByteArray("WardenShips") << -1;
}

void TestAccessCodes::typedCodeGivesItsLevel()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, level);
    // The codes are set afresh for each row, since init starts with an empty folder.
    setStandardCodes();
    const CAccessCodes codes(*m_Settings, m_Derivation);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, typed.toStdString()), level);
}

void TestAccessCodes::settingsHoldNoCode()
{
    const SetupRun run =
        runSetup(AccessCodeSetupMode::Always, typedTwice(kSales, kEngineering, kAdministrator));
    QCOMPARE(run.result, 0);
    const std::string text = fileText(m_Settings->File());
    // Something was stored, so the searches below look at the right file (its
    // key lines double each backslash).
    for (const char* level : {"Sales", "Engineering", "Administrator"})
        QVERIFY2(text.find("\\Access Codes\\\\" + std::string(level) + "]\n") != std::string::npos, level);

    // Folding both sides to small letters finds a code in any mix of cases with one search.
    const std::string foldedText = lowerCase(text);
    const std::string foldedOutput = lowerCase(run.output);
    for (const std::string& code : {kSales, kEngineering, kAdministrator}) {
        QVERIFY2(foldedText.find(lowerCase(code)) == std::string::npos, code.c_str());
        QVERIFY2(foldedOutput.find(lowerCase(code)) == std::string::npos, code.c_str());
        // Folding does not do for hexadecimal, because the case of a letter changes its bytes: "M"
        // is 4d but "m" is 6d. So three spellings are searched for, each with small and capital
        // digits.
        for (const std::string& form : {code, lowerCase(code), upperCase(code)}) {
            for (bool upperDigits : {false, true})
                QVERIFY2(text.find(hexOf(form, upperDigits)) == std::string::npos, form.c_str());
        }
    }
}

// Sets the same codes twice, so a difference between the stored keys can come only from the salt.
void TestAccessCodes::eachSetupDrawsNewSalts()
{
    setStandardCodes();
    const auto firstSalt = m_Settings->GetString(levelKey("Engineering"), "Salt");
    const auto firstKey = m_Settings->GetString(levelKey("Engineering"), "Key");
    setStandardCodes();
    const auto secondSalt = m_Settings->GetString(levelKey("Engineering"), "Salt");
    const auto secondKey = m_Settings->GetString(levelKey("Engineering"), "Key");
    QVERIFY(firstSalt && secondSalt && firstKey && secondKey);
    // Salt and key are stored as hexadecimal, two digits to a byte, hence twice the length.
    QCOMPARE(firstSalt->size(), std::size_t(2 * CQtKeyDerivation::SALT_LENGTH));
    QCOMPARE(firstKey->size(), std::size_t(2 * CQtKeyDerivation::KEY_LENGTH));
    QVERIFY(*firstSalt != *secondSalt);
    QVERIFY(*firstKey != *secondKey);
    // Two levels set in the same run must not share a salt either.
    QVERIFY(m_Settings->GetString(levelKey("Sales"), "Salt") != secondSalt);
}

void TestAccessCodes::codesWorkAfterARestart()
{
    setStandardCodes();
    // Dropping the first store and using a new derivation object leaves the file as the only link
    // to the codes set above.
    m_Settings.reset();
    CSettingsStore restarted;
    const CQtKeyDerivation derivation;
    const CAccessCodes codes(restarted, derivation);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, "marlin"), 0);
    QCOMPARE(levelOf(codes, "RATCHET"), 1);
    QCOMPARE(levelOf(codes, "wardenship"), 3);
}

// On an empty store no code gives a level, and neither does an empty one.
void TestAccessCodes::withoutCodesNothingIsSet()
{
    const CAccessCodes codes(*m_Settings, m_Derivation);
    QVERIFY(!codes.AreSet());
    QCOMPARE(levelOf(codes, kSales), -1);
    QCOMPARE(levelOf(codes, ""), -1);
}

void TestAccessCodes::brokenLevelIsNotSet_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("value");  // empty: the level's whole key goes
    QTest::addColumn<QString>("stored"); // null: the value goes
    QTest::addColumn<QByteArray>("code");
    const QByteArray sales = QByteArray::fromStdString(kSales);
    const QByteArray engineering = QByteArray::fromStdString(kEngineering);
    const QByteArray administrator = QByteArray::fromStdString(kAdministrator);
    // clang-format off
    QTest::newRow("engineering missing") << "Engineering" << QString() << QString() << engineering;
    // The default QString is null, not just empty, and that asks for the value to be deleted.
    QTest::newRow("sales without salt") << "Sales" << "Salt" << QString() << sales;
    QTest::newRow("administrator without key") << "Administrator" << "Key" << QString() << administrator;
    QTest::newRow("engineering without count") << "Engineering" << "Iterations" << QString() << engineering;
    // The length is even and only the first two characters are wrong, so it is the digits that
    // must be refused.
    QTest::newRow("salt not hexadecimal") << "Sales" << "Salt" << "zz00112233445566778899aabbccddee" << sales;
    // An empty literal gives a QString that is empty but not null, so the value is stored as an
    // empty text instead of being deleted.
    QTest::newRow("salt empty") << "Sales" << "Salt" << "" << sales;
    // Three digits cannot be split into whole bytes.
    QTest::newRow("key of odd length") << "Engineering" << "Key" << "abc" << engineering;
    QTest::newRow("key empty") << "Administrator" << "Key" << "" << administrator;
    // Zero rounds would derive nothing; qtDerivationIsPbkdf2WithSha256 checks that the result is
    // then an empty string.
    QTest::newRow("no rounds") << "Sales" << "Iterations" << "0" << sales;
    QTest::newRow("negative rounds") << "Sales" << "Iterations" << "-3" << sales;
    QTest::newRow("count not a number") << "Engineering" << "Iterations" << "three" << engineering;
    // A damaged count must not keep the login busy for hours.
    QTest::newRow("absurd count") << "Administrator" << "Iterations" << "99999999999" << administrator;
    // clang-format on
}

// Sets three good codes, damages one level as the row says, and expects AreSet to be false
// although the other two levels are whole.
void TestAccessCodes::brokenLevelIsNotSet()
{
    QFETCH(QString, level);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(QByteArray, code);
    setStandardCodes();
    // The temporary byte array lives until the end of this statement, long enough for levelKey to
    // copy the name into its string.
    const std::string key = levelKey(level.toUtf8().constData());
    // This test comes first because the row for a whole key leaves stored null as well; the other
    // order would try to delete a value without a name.
    if (value.isEmpty())
        QVERIFY(m_Settings->DeleteKey(key));
    else if (stored.isNull())
        QVERIFY(m_Settings->DeleteValue(key, value.toStdString()));
    else
        QVERIFY(m_Settings->SetString(key, value.toStdString(), stored.toStdString()));

    const CAccessCodes codes(*m_Settings, m_Derivation);
    QVERIFY(!codes.AreSet());
    QCOMPARE(levelOf(codes, code.toStdString()), -1);
    // The other levels still let their users in.
    const std::pair<std::string, int> all[] = {{kSales, 0}, {kEngineering, 1}, {kAdministrator, 3}};
    // The damaged level is skipped, since its code was just shown to give nothing.
    for (const auto& [other, otherLevel] : all) {
        if (other != code.toStdString())
            QCOMPARE(levelOf(codes, other), otherLevel);
    }
}

// The column "why" holds the exact sentence the set-up must write; the test adds the closing words
// about nothing being stored.
void TestAccessCodes::refusedSetupStoresNothing_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("why");
    const std::string sales = kSales + "\n" + kSales + "\n";
    const std::string engineering = kEngineering + "\n" + kEngineering + "\n";
    const auto row = [](const char* name, const std::string& input, const char* why) {
        QTest::newRow(name) << QByteArray::fromStdString(input) << QByteArray(why);
    };
    row("no input", "", "The input ended before the sales code.");
    // Two empty entries agree with each other, so it is the length that is refused and not a
    // difference.
    row("empty code", "\n\n" + engineering, "The sales code must have 1 to 10 characters.");
    // The first two levels are entered correctly, so the refusal comes at the last one and must
    // still undo nothing and store nothing.
    row("11 characters", sales + engineering + "WardenShips\nWardenShips\n",
        "The administrator code must have 1 to 10 characters.");
    // "RatChet" is followed by "RatChat", one letter off.
    row("entries differ", sales + kEngineering + "\nRatChat\n",
        "The two entries of the engineering code differ.");
    row("ends before confirming", sales + engineering + kAdministrator + "\n",
        "The input ended before the administrator code was confirmed.");
    row("ends after two levels", sales + engineering, "The input ended before the administrator code.");
    // "MARLIN" is the sales code in capitals, so the comparison must ignore case. It is typed once
    // only, so the refusal must come before the confirmation is asked for.
    row("same code twice", sales + upperCase(kSales) + "\n",
        "The engineering code is the sales code; each level needs a code of its own.");
}

void TestAccessCodes::refusedSetupStoresNothing()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, why);
    // Codes set before, which a refused set-up must leave as they were.
    QVERIFY(CAccessCodes(*m_Settings, m_Derivation).SetCodes("old1", "old2", "old3", kIterations));
    // Taken after the old codes are stored, so that the comparison below covers them.
    const std::string before = fileText(m_Settings->File());

    const SetupRun run = runSetup(AccessCodeSetupMode::Always, input.toStdString());
    QVERIFY(run.result != 0);
    QVERIFY2(run.output.find(why.toStdString() + " Nothing was stored.\n") != std::string::npos,
             run.output.c_str());
    // The whole file is compared, so a change to any other setting would show too.
    QCOMPARE(fileText(m_Settings->File()), before);
    CSettingsStore reread;
    const CAccessCodes codes(reread, m_Derivation);
    // A new store reads the file again: the old administrator code still works, and the sales code
    // of the refused input does not.
    QCOMPARE(levelOf(codes, "OLD3"), 3);
    QCOMPARE(levelOf(codes, kSales), -1);

    const std::string foldedOutput = lowerCase(run.output);
    // The mistyped entries are on the list as well: a message may name the level but must not
    // repeat what was typed.
    for (const std::string& code :
         {kSales, kEngineering, kAdministrator, std::string("RatChat"), std::string("WardenShips")})
        QVERIFY2(foldedOutput.find(lowerCase(code)) == std::string::npos, code.c_str());
}

void TestAccessCodes::setupIfMissingLeavesSetCodesAlone()
{
    setStandardCodes();
    const std::string before = fileText(m_Settings->File());
    // New codes are offered as input, so a set-up that asked after all would change the file and
    // fail the checks below.
    const SetupRun run = runSetup(AccessCodeSetupMode::IfMissing, typedTwice("new1", "new2", "new3"));
    QCOMPARE(run.result, 0);
    // Empty output shows that the user was not asked anything.
    QCOMPARE(run.output, std::string());
    QCOMPARE(fileText(m_Settings->File()), before);
}

void TestAccessCodes::setupIfMissingAsksWhenALevelIsMissing()
{
    setStandardCodes();
    QVERIFY(m_Settings->DeleteKey(levelKey("Administrator")));
    // One missing level is enough to ask for all three, so the input holds three codes and not
    // just the administrator's.
    const SetupRun run = runSetup(AccessCodeSetupMode::IfMissing, typedTwice("new1", "new2", "new3"));
    QCOMPARE(run.result, 0);
    const CAccessCodes codes(*m_Settings, m_Derivation);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, "NEW3"), 3);
    // The sales level was whole before, yet its old code is gone, because the set-up replaced
    // every level.
    QCOMPARE(levelOf(codes, kSales), -1);
}

void TestAccessCodes::qtDerivationIsPbkdf2WithSha256()
{
    // The published PBKDF2-HMAC-SHA256 example (password "passwd", salt
    // "salt", one round), cut to our key length: password and salt are not
    // swapped and the hash is SHA-256.
    QCOMPARE(QByteArray::fromStdString(m_Derivation.DeriveKey("passwd", "salt", 1)).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    // Zero rounds give an empty string instead of a key.
    QCOMPARE(m_Derivation.DeriveKey("passwd", "salt", 0), std::string());
    const std::string first = m_Derivation.NewSalt();
    QCOMPARE(first.size(), std::size_t(CQtKeyDerivation::SALT_LENGTH));
    // Two salts drawn one after the other from the same object must differ.
    QVERIFY(first != m_Derivation.NewSalt());
}

QTEST_GUILESS_MAIN(TestAccessCodes)
#include "test_access_codes.moc"
