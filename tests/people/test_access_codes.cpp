// The installation's access codes: which level a typed code gives, what the
// key file keeps of them (never a code, in any case or as hexadecimal), which
// stored work factors count, and the set-up dialogue on the terminal, fed
// here by string streams; then the command line itself, run on a scratch
// installation by its owner and by a user who cannot write its key file.
#include "foundation/settings_store.h"
#include "people/accounts/access_code_setup.h"
#include "people/accounts/access_codes.h"
#include "people/qt_key_derivation.h"
#include "test_classes.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Little work: the tests are about what is stored and compared, not about
// cost (the program's own work factor is tested where it matters).
const KEY_WORK_FACTOR kWork{KeyAlgorithm::Argon2id, 1, 8, 1};

// The codes that the tests set, as typed: mixed case, and each long enough
// that its hexadecimal form cannot turn up by chance among the random salts
// and keys.
const std::string kSales = "MarLinRope";
const std::string kEngineering = "RatChetUp";
const std::string kAdministrator = "WardenShip"; // the longest code the login takes

const std::string kLevelsKey = CAccessCodes::SETTINGS_KEY;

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

std::string hexOf(const std::string& bytes, bool upperDigits)
{
    const QByteArray hex = QByteArray::fromStdString(bytes).toHex();
    return upperDigits ? upperCase(hex.toStdString()) : hex.toStdString();
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the user types for three codes, each entered twice.
std::string typedTwice(const std::string& sales, const std::string& engineering,
                       const std::string& administrator)
{
    return sales + "\n" + sales + "\n" + engineering + "\n" + engineering + "\n" + administrator + "\n" +
           administrator + "\n";
}

// How the key file is damaged in aDamagedKeyFileMovesNoKeyBetweenLevels.
enum { KeyLineJoinedToValue, ValueJoinedToKeyLine, KeyLineCutShort };

// The number of the level a typed code gives, -1 for none.
int levelOf(const CAccessCodes& codes, std::string_view typed)
{
    const std::optional<AccessLevel> level = codes.LevelFor(typed);
    return level ? static_cast<int>(*level) : -1;
}

} // namespace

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
    void codesThatCannotBeUsedAreNotReplaced_data();
    void codesThatCannotBeUsedAreNotReplaced();
    void codesAreMeasuredAsTheLoginBoxCounts_data();
    void codesAreMeasuredAsTheLoginBoxCounts();
    void aCodeTheLoginBoxHoldsWholeIsSetAndLogsIn();
    void qtDerivationIsPbkdf2WithSha256();
    void qtDerivationIsArgon2id();
    void keysOutsideTheProgramsRangeAreRefused_data();
    void keysOutsideTheProgramsRangeAreRefused();
    void shortCodesSetEarlierStillLogIn();
    void aDamagedKeyFileMovesNoKeyBetweenLevels_data();
    void aDamagedKeyFileMovesNoKeyBetweenLevels();
    void olderPbkdf2KeysStillLogIn();
    void theKeyFileIsReadableByEveryUserWhateverTheUmask();
    void theKeyFileIsTheInstallationsWhateverTheEnvironment();
    void theOwnerSetsAndReplacesTheCodesOnTheCommandLine();
    void aUserWhoCannotWriteTheKeyFileChangesNothing();
    void anInstallationFolderOthersMayFillIsRefused_data();
    void anInstallationFolderOthersMayFillIsRefused();
    void aFolderOfItsOwnersOwnGroupTakesTheCodes();

private:
    struct SetupRun {
        int result = -1;
        std::string output;
    };
    SetupRun runSetup(AccessCodeSetupMode mode, const std::string& input);
    // The three codes set through the set-up, as the user would.
    void setStandardCodes();
    std::string levelKey(const char* level) const { return kLevelsKey + "\\" + level; }
    // Damages a level's key: without a value name the whole key goes, with
    // a null stored text the value goes, any other text is stored over it.
    bool breakLevelKey(const char* level, const QString& value, const QString& stored);
    std::filesystem::path keyFile() const
    {
        return std::filesystem::path(QFile::encodeName(m_Dir->path()).toStdString()) / "access-codes.ini";
    }

    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<CSettingsStore> m_Settings;
    CQtKeyDerivation m_Derivation;
};

void TestAccessCodes::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    m_Settings = std::make_unique<CSettingsStore>(keyFile());
}

void TestAccessCodes::cleanup()
{
    m_Settings.reset();
    m_Dir.reset();
}

TestAccessCodes::SetupRun TestAccessCodes::runSetup(AccessCodeSetupMode mode, const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    SetupRun run;
    run.result = RunAccessCodeSetup(mode, *m_Settings, m_Derivation, in, out, false, kWork);
    run.output = out.str();
    return run;
}

bool TestAccessCodes::breakLevelKey(const char* level, const QString& value, const QString& stored)
{
    const std::string key = levelKey(level);
    if (value.isEmpty())
        return m_Settings->DeleteKey(key);
    if (stored.isNull())
        return m_Settings->DeleteValue(key, value.toStdString());
    return m_Settings->SetString(key, value.toStdString(), stored.toStdString());
}

void TestAccessCodes::setStandardCodes()
{
    // Codes that are set are replaced only with the administrator code.
    const bool set = CAccessCodes(*m_Settings, m_Derivation, kWork).HasAdministratorCode();
    const SetupRun run =
        runSetup(AccessCodeSetupMode::Always, (set ? kAdministrator + "\n" : std::string()) +
                                                  typedTwice(kSales, kEngineering, kAdministrator));
    QVERIFY2(run.result == 0, run.output.c_str());
}

void TestAccessCodes::typedCodeGivesItsLevel_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("level"); // -1: none
    const std::pair<std::string, int> codes[] = {{kSales, 0}, {kEngineering, 1}, {kAdministrator, 3}};
    for (const auto& [code, level] : codes) {
        QTest::addRow("%s as set", code.c_str()) << QByteArray::fromStdString(code) << level;
        QTest::addRow("%s lower", code.c_str()) << QByteArray::fromStdString(lowerCase(code)) << level;
        QTest::addRow("%s upper", code.c_str()) << QByteArray::fromStdString(upperCase(code)) << level;
    }
    QTest::newRow("mixed other way") << QByteArray("rATcHETuP") << 1;
    QTest::newRow("wrong") << QByteArray("MarlonRope") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("a code and more") << QByteArray("RatChetUp ") << -1;
    QTest::newRow("11 characters") << QByteArray("WardenShips") << -1;
}

void TestAccessCodes::typedCodeGivesItsLevel()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, level);
    setStandardCodes();
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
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

    const std::string foldedText = lowerCase(text);
    const std::string foldedOutput = lowerCase(run.output);
    for (const std::string& code : {kSales, kEngineering, kAdministrator}) {
        QVERIFY2(foldedText.find(lowerCase(code)) == std::string::npos, code.c_str());
        QVERIFY2(foldedOutput.find(lowerCase(code)) == std::string::npos, code.c_str());
        for (const std::string& form : {code, lowerCase(code), upperCase(code)}) {
            for (bool upperDigits : {false, true})
                QVERIFY2(text.find(hexOf(form, upperDigits)) == std::string::npos, form.c_str());
        }
    }
}

void TestAccessCodes::eachSetupDrawsNewSalts()
{
    setStandardCodes();
    const auto firstSalt = m_Settings->GetString(levelKey("Engineering"), "Salt");
    const auto firstKey = m_Settings->GetString(levelKey("Engineering"), "Key");
    setStandardCodes();
    const auto secondSalt = m_Settings->GetString(levelKey("Engineering"), "Salt");
    const auto secondKey = m_Settings->GetString(levelKey("Engineering"), "Key");
    QVERIFY(firstSalt && secondSalt && firstKey && secondKey);
    QCOMPARE(firstSalt->size(), std::size_t(2 * CQtKeyDerivation::SALT_LENGTH));
    QCOMPARE(firstKey->size(), std::size_t(2 * CQtKeyDerivation::KEY_LENGTH));
    QVERIFY(*firstSalt != *secondSalt);
    QVERIFY(*firstKey != *secondKey);
    QVERIFY(m_Settings->GetString(levelKey("Sales"), "Salt") != secondSalt);
}

void TestAccessCodes::codesWorkAfterARestart()
{
    setStandardCodes();
    m_Settings.reset();
    CSettingsStore restarted(keyFile());
    const CQtKeyDerivation derivation;
    const CAccessCodes codes(restarted, derivation, kWork);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, "marlinrope"), 0);
    QCOMPARE(levelOf(codes, "RATCHETUP"), 1);
    QCOMPARE(levelOf(codes, "wardenship"), 3);
}

void TestAccessCodes::withoutCodesNothingIsSet()
{
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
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
    QTest::newRow("sales without salt") << "Sales" << "Salt" << QString() << sales;
    QTest::newRow("administrator without key") << "Administrator" << "Key" << QString() << administrator;
    QTest::newRow("engineering without count") << "Engineering" << "Iterations" << QString() << engineering;
    QTest::newRow("administrator without memory") << "Administrator" << "Memory" << QString() << administrator;
    QTest::newRow("sales without lanes") << "Sales" << "Lanes" << QString() << sales;
    QTest::newRow("no lanes") << "Sales" << "Lanes" << "0" << sales;
    QTest::newRow("unknown algorithm") << "Engineering" << "Algorithm" << "md5" << engineering;
    QTest::newRow("absurd memory") << "Engineering" << "Memory" << "99999999999" << engineering;
    // An Argon2 key turned into a PBKDF2 one by dropping its algorithm.
    QTest::newRow("algorithm dropped") << "Administrator" << "Algorithm" << QString() << administrator;
    QTest::newRow("salt not hexadecimal") << "Sales" << "Salt" << "zz00112233445566778899aabbccddee" << sales;
    QTest::newRow("salt empty") << "Sales" << "Salt" << "" << sales;
    QTest::newRow("key of odd length") << "Engineering" << "Key" << "abc" << engineering;
    QTest::newRow("key empty") << "Administrator" << "Key" << "" << administrator;
    QTest::newRow("no rounds") << "Sales" << "Iterations" << "0" << sales;
    QTest::newRow("negative rounds") << "Sales" << "Iterations" << "-3" << sales;
    QTest::newRow("count not a number") << "Engineering" << "Iterations" << "three" << engineering;
    // A damaged count must not keep the login busy for hours.
    QTest::newRow("absurd count") << "Administrator" << "Iterations" << "99999999999" << administrator;
    // clang-format on
}

void TestAccessCodes::brokenLevelIsNotSet()
{
    QFETCH(QString, level);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(QByteArray, code);
    setStandardCodes();
    QVERIFY(breakLevelKey(level.toUtf8().constData(), value, stored));

    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QVERIFY(!codes.AreSet());
    QCOMPARE(levelOf(codes, code.toStdString()), -1);
    // The other levels still let their users in.
    const std::pair<std::string, int> all[] = {{kSales, 0}, {kEngineering, 1}, {kAdministrator, 3}};
    for (const auto& [other, otherLevel] : all) {
        if (other != code.toStdString())
            QCOMPARE(levelOf(codes, other), otherLevel);
    }
}

void TestAccessCodes::refusedSetupStoresNothing_data()
{
    // What the user types after the current administrator code, which every
    // row but the first two gives right (in another case than set).
    QTest::addColumn<QByteArray>("current"); // null: the input ends at once
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("why");
    const std::string sales = kSales + "\n" + kSales + "\n";
    const std::string engineering = kEngineering + "\n" + kEngineering + "\n";
    const auto row = [](const char* name, const std::string& input, const char* why) {
        QTest::newRow(name) << QByteArray("OLDCODE3") << QByteArray::fromStdString(input) << QByteArray(why);
    };
    QTest::newRow("no input at all") << QByteArray() << QByteArray()
                                     << QByteArray("The input ended before the administrator code.");
    QTest::newRow("wrong current code")
        << QByteArray("oldcode2")
        << QByteArray::fromStdString(typedTwice(kSales, kEngineering, kAdministrator))
        << QByteArray("That is not the current administrator code.");
    row("no input", "", "The input ended before the sales code.");
    row("empty code", "\n\n" + engineering, "The sales code must have 8 to 10 characters.");
    // A code this short is found from the key file in a few guesses.
    row("one character", "x\nx\n" + engineering, "The sales code must have 8 to 10 characters.");
    row("7 characters", sales + "RatChet\nRatChet\n", "The engineering code must have 8 to 10 characters.");
    row("11 characters", sales + engineering + "WardenShips\nWardenShips\n",
        "The administrator code must have 8 to 10 characters.");
    // Eight characters, but sixteen where the login box counts: it would keep five.
    const std::string emoji = "\U0001F69A"; // a delivery truck
    std::string eightEmoji;
    for (int i = 0; i < 8; ++i)
        eightEmoji += emoji;
    const char* const countedTwice =
        "The sales code must have 8 to 10 characters, as the login box counts them: an "
        "emoji, or another character beyond the Basic Multilingual Plane, counts as two.";
    row("eight emoji", eightEmoji + "\n" + eightEmoji + "\n" + engineering, countedTwice);
    row("nine letters and an emoji", "RatChetUp" + emoji + "\nRatChetUp" + emoji + "\n" + engineering,
        countedTwice);
    // Nothing the login box can hold: TAB moves on, ESC cancels, and broken
    // bytes come back as other characters.
    const char* const notTaken =
        "The sales code has a character the login box does not take: a control character "
        "such as TAB or ESC, a line separator, or bytes that are not UTF-8.";
    row("a tab", "Marlin\tRope\nMarlin\tRope\n" + engineering, notTaken);
    row("an escape", "Marlin\x1BRope\nMarlin\x1BRope\n" + engineering, notTaken);
    row("not UTF-8", "Marlin\xFFRope\nMarlin\xFFRope\n" + engineering, notTaken);
    row("entries differ", sales + kEngineering + "\nRatChatUp\n",
        "The two entries of the engineering code differ.");
    row("ends before confirming", sales + engineering + kAdministrator + "\n",
        "The input ended before the administrator code was confirmed.");
    row("ends after two levels", sales + engineering, "The input ended before the administrator code.");
    row("same code twice", sales + upperCase(kSales) + "\n",
        "The engineering code is the sales code; each level needs a code of its own.");
}

void TestAccessCodes::refusedSetupStoresNothing()
{
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, why);
    // Codes set before, which a refused set-up must leave as they were.
    QVERIFY(CAccessCodes(*m_Settings, m_Derivation, kWork).SetCodes("oldcode1", "oldcode2", "oldcode3"));
    const std::string before = fileText(m_Settings->File());

    const SetupRun run =
        runSetup(AccessCodeSetupMode::Always,
                 current.isNull() ? std::string() : current.toStdString() + "\n" + input.toStdString());
    QVERIFY(run.result != 0);
    QVERIFY2(run.output.find(why.toStdString() + " Nothing was stored.\n") != std::string::npos,
             run.output.c_str());
    QCOMPARE(fileText(m_Settings->File()), before);
    CSettingsStore reread(keyFile());
    const CAccessCodes codes(reread, m_Derivation, kWork);
    QCOMPARE(levelOf(codes, "OLDCODE3"), 3);
    QCOMPARE(levelOf(codes, kSales), -1);

    const std::string foldedOutput = lowerCase(run.output);
    for (const std::string& code :
         {kSales, kEngineering, kAdministrator, std::string("RatChatUp"), std::string("WardenShips")})
        QVERIFY2(foldedOutput.find(lowerCase(code)) == std::string::npos, code.c_str());
}

void TestAccessCodes::setupIfMissingLeavesSetCodesAlone()
{
    setStandardCodes();
    const std::string before = fileText(m_Settings->File());
    const SetupRun run =
        runSetup(AccessCodeSetupMode::IfMissing, typedTwice("newcode1", "newcode2", "newcode3"));
    QCOMPARE(run.result, 0);
    QCOMPARE(run.output, std::string());
    QCOMPARE(fileText(m_Settings->File()), before);
}

void TestAccessCodes::setupIfMissingAsksWhenALevelIsMissing()
{
    // The administrator's key is there to check the code with.
    setStandardCodes();
    QVERIFY(m_Settings->DeleteKey(levelKey("Sales")));
    const SetupRun run = runSetup(AccessCodeSetupMode::IfMissing,
                                  kAdministrator + "\n" + typedTwice("newcode1", "newcode2", "newcode3"));
    QVERIFY2(run.result == 0, run.output.c_str());
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, "NEWCODE3"), 3);
    QCOMPARE(levelOf(codes, kAdministrator), -1);
}

void TestAccessCodes::codesThatCannotBeUsedAreNotReplaced_data()
{
    // What becomes of the administrator's key, which the set-up would check
    // the current code with; and why the key file cannot be used.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");  // empty: the whole key goes
    QTest::addColumn<QString>("stored"); // null: the value goes
    QTest::addColumn<QByteArray>("why");
    // clang-format off
    const struct {
        const char* name;
        const char* value;
        const char* stored;
        const char* why;
    } cases[] = {
        // The keys of a program that works harder than this one.
        {"a pass above twice", "Iterations", "3", "the Administrator key's work factor is outside the range this "
         "program takes (passes 3, memory 8 KiB, lanes 1; taken: passes 1 to 2, memory 8 to 16 KiB, lanes 1 to 4)"},
        {"older rounds", "Algorithm", nullptr, "the Administrator key's work factor is outside the range this "
         "program takes (PBKDF2 rounds 1; taken: 600000 to 2400000)"},
        {"missing", "", nullptr, "the Administrator key is missing"},
        {"without salt", "Salt", nullptr, "the Administrator key has no Salt value"},
        {"count not a number", "Memory", "lots", "the Administrator key's Memory value is not a whole number from 1 "
         "to 2147483647"},
        {"unknown algorithm", "Algorithm", "md5", "the Administrator key names an algorithm this program does not "
         "know"},
        {"key not hexadecimal", "Key", "k3y", "the Administrator key's Key value is not hexadecimal"},
    };
    // clang-format on
    for (const auto& c : cases) {
        for (const auto mode : {AccessCodeSetupMode::Always, AccessCodeSetupMode::IfMissing}) {
            QTest::addRow("%s, %s", c.name, mode == AccessCodeSetupMode::Always ? "always" : "if missing")
                << int(mode) << QString::fromLatin1(c.value)
                << (c.stored ? QString::fromLatin1(c.stored) : QString()) << QByteArray(c.why);
        }
    }
}

void TestAccessCodes::codesThatCannotBeUsedAreNotReplaced()
{
    // Codes that are there in any form are replaced only after the current
    // administrator code; a key that cannot be used cannot check it, so the
    // owner is told what is wrong and mends the file by hand.
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(QByteArray, why);
    setStandardCodes();
    QVERIFY(breakLevelKey("Administrator", value, stored));
    const std::string before = fileText(keyFile());

    const SetupRun run = runSetup(AccessCodeSetupMode(mode),
                                  kAdministrator + "\n" + typedTwice("newcode1", "newcode2", "newcode3"));
    QCOMPARE(run.result, 1);
    const std::string file = keyFile().string();
    const std::string told =
        "The access codes cannot be used: in the key file " + file + ", " + why.toStdString() +
        ". The current administrator code cannot be checked, so they are not replaced: remove " + file +
        ", or restore it from a copy, by hand; then set the codes again. Nothing was "
        "stored.\n";
    QCOMPARE(run.output, told);
    QCOMPARE(fileText(keyFile()), before);
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QCOMPARE(levelOf(codes, kSales), 0);
    QCOMPARE(levelOf(codes, "newcode1"), -1);
}

void TestAccessCodes::codesAreMeasuredAsTheLoginBoxCounts_data()
{
    // The login box counts UTF-16 units and takes no control character nor
    // line separator as a key.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("length");             // -1: the box cannot give it back
    const QByteArray truck = "\xF0\x9F\x9A\x9A"; // U+1F69A
    QTest::newRow("letters") << QByteArray("WardenShip") << 10;
    QTest::newRow("two bytes each") << QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9") << 3;
    QTest::newRow("three bytes each") << QByteArray("\xE2\x82\xAC\xE2\x82\xAC") << 2;
    QTest::newRow("an emoji counts two") << truck + "abc" << 5;
    QTest::newRow("the last plane") << QByteArray("\xF4\x8F\xBF\xBD") << 2;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("a tab") << QByteArray("ab\tcd") << -1;
    QTest::newRow("an escape") << QByteArray("\x1B[2J") << -1;
    QTest::newRow("a delete") << QByteArray("ab\x7F") << -1;
    QTest::newRow("a C1 control") << QByteArray("ab\xC2\x85") << -1;
    QTest::newRow("a NUL") << QByteArray("ab\0cd", 5) << -1;
    QTest::newRow("a line separator") << QByteArray("ab\xE2\x80\xA8") << -1;
    QTest::newRow("a stray byte") << QByteArray("ab\xFF"
                                                "cd")
                                  << -1;
    QTest::newRow("a lone continuation") << QByteArray("ab\x80") << -1;
    QTest::newRow("cut short") << truck.left(3) << -1;
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << -1;
    QTest::newRow("overlong, three bytes") << QByteArray("\xE0\x80\xAF") << -1;
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << -1;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << -1;
}

void TestAccessCodes::codesAreMeasuredAsTheLoginBoxCounts()
{
    QFETCH(QByteArray, code);
    QFETCH(int, length);
    QCOMPARE(CAccessCodes::LoginBoxLength(code.toStdString()).value_or(-1), length);
}

void TestAccessCodes::aCodeTheLoginBoxHoldsWholeIsSetAndLogsIn()
{
    // Five emoji fill the box's ten units; accented letters count one each.
    std::string trucks;
    for (int i = 0; i < 5; ++i)
        trucks += "\U0001F69A";
    const std::string accented = "\u00e9t\u00e9 \u00e0 l\u2019\u00eet";
    QCOMPARE(CAccessCodes::LoginBoxLength(accented), std::optional<int>(10));
    const SetupRun run = runSetup(AccessCodeSetupMode::Always, typedTwice(trucks, accented, kAdministrator));
    QVERIFY2(run.result == 0, run.output.c_str());
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QCOMPARE(levelOf(codes, trucks), 0);
    QCOMPARE(levelOf(codes, accented), 1);
}

void TestAccessCodes::qtDerivationIsPbkdf2WithSha256()
{
    // The published PBKDF2-HMAC-SHA256 example (password "passwd", salt
    // "salt", one round), cut to our key length: password and salt are not
    // swapped and the hash is SHA-256.
    const KEY_WORK_FACTOR oneRound{KeyAlgorithm::Pbkdf2Sha256, 1, 0, 0};
    QCOMPARE(QByteArray::fromStdString(m_Derivation.DeriveKey("passwd", "salt", oneRound)).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    QCOMPARE(m_Derivation.DeriveKey("passwd", "salt", {KeyAlgorithm::Pbkdf2Sha256, 0, 0, 0}), std::string());
    const std::string first = m_Derivation.NewSalt();
    QCOMPARE(first.size(), std::size_t(CQtKeyDerivation::SALT_LENGTH));
    QVERIFY(first != m_Derivation.NewSalt());
}

void TestAccessCodes::qtDerivationIsArgon2id()
{
    // The reference implementation's Argon2id (version 1.3) example: 2 passes
    // over 64 MiB, one lane, password "password", salt "somesalt".
    const KEY_WORK_FACTOR work{KeyAlgorithm::Argon2id, 2, 64 * 1024, 1};
    QCOMPARE(QByteArray::fromStdString(m_Derivation.DeriveKey("password", "somesalt", work)).toHex(),
             QByteArray("09316115d5cf24ed5a15a31a3ba326e5cf32edc24702987c02b6566f61913cf7"));
    QCOMPARE(m_Derivation.DeriveKey("password", "somesalt", {KeyAlgorithm::Argon2id, 0, 64, 1}),
             std::string());
    QCOMPARE(m_Derivation.DeriveKey("password", "somesalt", {KeyAlgorithm::Argon2id, 1, 4, 1}),
             std::string());
}

void TestAccessCodes::keysOutsideTheProgramsRangeAreRefused_data()
{
    QTest::addColumn<bool>("argon2");      // else PBKDF2: no algorithm, memory or lanes
    QTest::addColumn<qlonglong>("passes"); // Argon2 passes, or PBKDF2 rounds
    QTest::addColumn<qlonglong>("memoryKiB");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<bool>("taken");
    const KEY_WORK_FACTOR own = CAccessCodes::StandardWorkFactor();
    const qlonglong passes = own.passes;
    const qlonglong memory = own.memoryKiB;
    // clang-format off
    QTest::newRow("the program's own") << true << passes << memory << 1 << true;
    QTest::newRow("a pass more, more memory") << true << passes + 1 << memory + 1024 << 1 << true;
    QTest::newRow("twice the passes and memory") << true << 2 * passes << 2 * memory << 1 << true;
    QTest::newRow("four lanes") << true << passes << memory << 4 << true;
    // Below: guessing from the file gets cheap.
    QTest::newRow("one pass less") << true << passes - 1 << memory << 1 << false;
    QTest::newRow("half the memory") << true << passes << memory / 2 << 1 << false;
    QTest::newRow("edited down to one pass over 8 KiB") << true << 1LL << 8LL << 1 << false;
    // Above: every login stalls, or wants more memory than a desk has.
    QTest::newRow("a pass above twice") << true << 2 * passes + 1 << memory << 1 << false;
    QTest::newRow("memory above twice") << true << passes << 2 * memory + 1 << 1 << false;
    QTest::newRow("64 passes over 4 GiB") << true << 64LL << 4LL * 1024 * 1024 << 1 << false;
    QTest::newRow("five lanes") << true << passes << memory << 5 << false;
    QTest::newRow("PBKDF2 at the least") << false << 600000LL << 0LL << 0 << true;
    QTest::newRow("PBKDF2 at the most") << false << 2400000LL << 0LL << 0 << true;
    QTest::newRow("PBKDF2 a round short") << false << 599999LL << 0LL << 0 << false;
    QTest::newRow("PBKDF2 a round over") << false << 2400001LL << 0LL << 0 << false;
    QTest::newRow("PBKDF2 ten million rounds") << false << 10000000LL << 0LL << 0 << false;
    // clang-format on
}

void TestAccessCodes::keysOutsideTheProgramsRangeAreRefused()
{
    // A key file copied from a weaker setting, or edited to make guessing
    // cheap or to keep every login busy, must not let anybody in: the level
    // counts as not set, and the program derives nothing from it.
    QFETCH(bool, argon2);
    QFETCH(qlonglong, passes);
    QFETCH(qlonglong, memoryKiB);
    QFETCH(int, lanes);
    QFETCH(bool, taken);
    QCOMPARE(CAccessCodes::PBKDF2_LEAST_ITERATIONS, 600000);
    QVERIFY(CAccessCodes(*m_Settings, m_Derivation, kWork).SetCodes(kSales, kEngineering, kAdministrator));
    const std::string key = levelKey("Administrator");
    QVERIFY(m_Settings->SetInt(key, "Iterations", passes));
    if (argon2) {
        QVERIFY(m_Settings->SetInt(key, "Memory", memoryKiB));
        QVERIFY(m_Settings->SetInt(key, "Lanes", lanes));
    } else {
        for (const char* value : {"Algorithm", "Memory", "Lanes"})
            QVERIFY(m_Settings->DeleteValue(key, value));
    }

    class CNoDerivation : public CKeyDerivation {
    public:
        std::string DeriveKey(std::string_view, std::string_view, const KEY_WORK_FACTOR&) const override
        {
            ++derived;
            return std::string(32, 'k');
        }
        std::string NewSalt() const override { return std::string(16, 's'); }
        mutable int derived = 0;
    } counting;
    const CAccessCodes codes(*m_Settings, counting);
    QCOMPARE(codes.HasAdministratorCode(), taken);
    codes.IsAdministratorCode(kAdministrator);
    QCOMPARE(counting.derived, taken ? 1 : 0);
}

void TestAccessCodes::olderPbkdf2KeysStillLogIn()
{
    // The first keys were PBKDF2-HMAC-SHA256 without an "Algorithm" value;
    // such a key stays good while its rounds meet today's guidance.
    setStandardCodes();
    // The keys of "ratchet" with this salt, by Python's hashlib.pbkdf2_hmac:
    // stored as they are, they cost the test no derivation of its own, and
    // the program's PBKDF2 is checked against another implementation's.
    const char* const salt = "5a1f0c3e9b7d24681357ace0f2b4d6e8";
    const std::string key = levelKey("Engineering");
    const auto storePbkdf2 = [&](int iterations, const char* derived) {
        QVERIFY(m_Settings->DeleteKey(key));
        QVERIFY(m_Settings->SetString(key, "Salt", salt));
        QVERIFY(m_Settings->SetString(key, "Key", derived));
        QVERIFY(m_Settings->SetInt(key, "Iterations", iterations));
    };
    QCOMPARE(CAccessCodes::PBKDF2_LEAST_ITERATIONS, 600000);
    storePbkdf2(600000, "2d7be44ca0dfc85b5aee0887e179d75a66a4ad12d0ac2643fa2bdf3d6d6781ab");
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, "RatChet"), 1);
    // The 100,000 rounds of the first keys are refused.
    storePbkdf2(100000, "521845c45724c595c431849a3ac23a5471440c5fe01361998e7812bba8da2802");
    QVERIFY(!codes.AreSet());
    QCOMPARE(levelOf(codes, "RatChet"), -1);
    QCOMPARE(levelOf(codes, kAdministrator), 3);
}

void TestAccessCodes::shortCodesSetEarlierStillLogIn()
{
    // Codes of fewer than eight characters can no longer be set, but the
    // ones an installation has keep working until its owner replaces them.
    setStandardCodes();
    const std::string before = fileText(m_Settings->File());
    QVERIFY(!CAccessCodes(*m_Settings, m_Derivation, kWork).SetCodes("qzx", kEngineering, kAdministrator));
    QVERIFY(!CAccessCodes(*m_Settings, m_Derivation, kWork).SetCodes(kSales, kEngineering, "Warden7"));
    QCOMPARE(fileText(m_Settings->File()), before);

    // Keys of short codes as an earlier set-up stored them.
    const auto storeEarlier = [&](const char* level, const char* code) {
        const std::string key = levelKey(level);
        const std::string salt = m_Derivation.NewSalt();
        QVERIFY(m_Settings->SetString(key, "Salt", hexOf(salt, false)));
        QVERIFY(m_Settings->SetString(key, "Key", hexOf(m_Derivation.DeriveKey(code, salt, kWork), false)));
    };
    storeEarlier("Sales", "qzx");
    storeEarlier("Administrator", "w");
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QVERIFY(codes.AreSet());
    QCOMPARE(levelOf(codes, "QZX"), 0);
    QCOMPARE(levelOf(codes, "W"), 3);
    QCOMPARE(levelOf(codes, kEngineering), 1);

    // The one-character administrator code still replaces the codes.
    const SetupRun run =
        runSetup(AccessCodeSetupMode::Always, "w\n" + typedTwice("newcode1", "newcode2", "newcode3"));
    QVERIFY2(run.result == 0, run.output.c_str());
    QCOMPARE(levelOf(codes, "newcode3"), 3);
    QCOMPARE(levelOf(codes, "w"), -1);
}

void TestAccessCodes::aDamagedKeyFileMovesNoKeyBetweenLevels_data()
{
    // What damage does to the line that starts the engineering key, which
    // follows the administrator's key in the file.
    QTest::addColumn<int>("damage");
    // Read as a value of the administrator's key, the line took the
    // engineering key's values there: the engineering code gave level 3.
    QTest::newRow("a key line joined to its first value") << int(KeyLineJoinedToValue);
    QTest::newRow("a value joined to the next key line") << int(ValueJoinedToKeyLine);
    QTest::newRow("a key line cut short") << int(KeyLineCutShort);
}

void TestAccessCodes::aDamagedKeyFileMovesNoKeyBetweenLevels()
{
    QFETCH(int, damage);
    setStandardCodes();
    std::string text = fileText(keyFile());
    const std::size_t name = text.find("\\\\Engineering]\n");
    QVERIFY(name != std::string::npos);
    QVERIFY(text.find("\\\\Administrator]\n") < name);
    const std::size_t start = text.rfind('\n', name) + 1;
    const std::size_t end = text.find('\n', name);
    if (damage == KeyLineJoinedToValue)
        text.erase(end, 1);
    else if (damage == ValueJoinedToKeyLine)
        text.erase(start - 1, 1);
    else
        text.erase(name + 6, end - name - 6);
    std::ofstream(keyFile(), std::ios::binary | std::ios::trunc) << text;

    m_Settings = std::make_unique<CSettingsStore>(keyFile());
    QVERIFY(m_Settings->FoundDamage());
    const CAccessCodes codes(*m_Settings, m_Derivation, kWork);
    QVERIFY(!codes.AreSet());
    for (const std::string& code : {kSales, kEngineering, kAdministrator})
        QCOMPARE(levelOf(codes, code), -1);
    QCOMPARE(fileText(m_Settings->BadFile()), text);

    // Its owner is told when setting the codes again.
    const SetupRun run =
        runSetup(AccessCodeSetupMode::IfMissing, typedTwice(kSales, kEngineering, kAdministrator));
    QVERIFY2(run.result == 0, run.output.c_str());
    const std::string told = "The key file " + keyFile().string() + " was damaged; it is kept as " +
                             m_Settings->BadFile().string() + ", and the codes must be set again.\n";
    QVERIFY2(run.output.rfind(told, 0) == 0, run.output.c_str());
    QCOMPARE(levelOf(codes, kEngineering), 1);
}

void TestAccessCodes::theKeyFileIsReadableByEveryUserWhateverTheUmask()
{
    const mode_t before = ::umask(077);
    const bool set =
        CAccessCodes(*m_Settings, m_Derivation, kWork).SetCodes(kSales, kEngineering, kAdministrator);
    ::umask(before);
    QVERIFY(set);
    struct stat info {};
    QCOMPARE(::stat(keyFile().c_str(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0644));
}

void TestAccessCodes::theKeyFileIsTheInstallationsWhateverTheEnvironment()
{
    const std::filesystem::path file = CAccessCodes::InstallationFile().path;
    QCOMPARE(file.filename().string(), std::string("access-codes.ini"));
    const QByteArray elsewhere = QFile::encodeName(m_Dir->path());
    const char* const variables[] = {"TORVANE_CONFIG_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                     "TORVANE_USER_DIR", "HOME"};
    std::vector<std::optional<QByteArray>> before;
    for (const char* variable : variables) {
        before.push_back(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable))
                                                             : std::nullopt);
        qputenv(variable, elsewhere);
    }
    const std::filesystem::path moved = CAccessCodes::InstallationFile().path;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i])
            qputenv(variables[i], *before[i]);
        else
            qunsetenv(variables[i]);
    }
    QCOMPARE(moved, file);
    // Beside the program (a build tree) or in the installed data folder.
    const std::filesystem::path program =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    QVERIFY2(file.parent_path() == program ||
                 file.parent_path() == program.parent_path() / "share" / "torvane",
             file.c_str());
}

namespace {

// A scratch installation of the program: <root>/bin/torvane (a hard link to
// the built program where the file system allows, else a copy) and the data
// folder <root>/share/torvane, where its key file goes, as for an
// installation under a prefix. It lies in the temporary folder, which every
// user may pass through, whatever folders hold the build.
class CScratchInstallation {
public:
    CScratchInstallation() : m_Root(QDir::tempPath() + QStringLiteral("/torvane-install-XXXXXX"))
    {
        const QString built = QString::fromLocal8Bit(qgetenv("TORVANE_TEST_PROGRAM"));
        if (!m_Root.isValid() || built.isEmpty() || !QDir(m_Root.path()).mkpath(QStringLiteral("bin")) ||
            !QDir(m_Root.path()).mkpath(QStringLiteral("share/torvane")))
            return;
        m_Program = m_Root.path() + QStringLiteral("/bin/torvane");
        if (::link(QFile::encodeName(built).constData(), QFile::encodeName(m_Program).constData()) != 0 &&
            !QFile::copy(built, m_Program))
            m_Program.clear();
        // Every user may run it and read its folder, as in /usr/local.
        for (const QString& path : {QString(), QStringLiteral("/bin"), QStringLiteral("/share"),
                                    QStringLiteral("/share/torvane"), QStringLiteral("/bin/torvane")})
            ::chmod(QFile::encodeName(m_Root.path() + path).constData(), 0755);
    }

    bool IsValid() const { return !m_Program.isEmpty(); }
    std::filesystem::path KeyFile() const
    {
        return QFile::encodeName(m_Root.path() + QStringLiteral("/share/torvane/access-codes.ini"))
            .toStdString();
    }

    struct RUN {
        int status = -1;
        std::string output;
    };
    // Runs `torvane --set-access-codes` with input on its standard input; as
    // uid when one is given (the caller is root), else as the caller.
    RUN SetCodes(const std::string& input, std::optional<uid_t> uid = std::nullopt,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (uid) {
            const QString id = QString::number(*uid);
            process.start(QStringLiteral("setpriv"),
                          {QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                           QStringLiteral("--clear-groups"), QStringLiteral("--"), m_Program,
                           QStringLiteral("--set-access-codes")});
        } else {
            process.start(m_Program, {QStringLiteral("--set-access-codes")});
        }
        RUN run;
        if (!process.waitForStarted(30000))
            return run;
        process.write(QByteArray::fromStdString(input));
        process.closeWriteChannel();
        if (!process.waitForFinished(120000))
            return run;
        run.output = process.readAll().toStdString();
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return run;
    }

private:
    QTemporaryDir m_Root;
    QString m_Program;
};

// The level a typed code gives with the key file at path, by the program's
// own work factor.
int installedLevelOf(const std::filesystem::path& path, std::string_view typed)
{
    CSettingsStore keys(path);
    const CQtKeyDerivation derivation;
    const std::optional<AccessLevel> level = CAccessCodes(keys, derivation).LevelFor(typed);
    return level ? static_cast<int>(*level) : -1;
}

} // namespace

void TestAccessCodes::theOwnerSetsAndReplacesTheCodesOnTheCommandLine()
{
    const CScratchInstallation installation;
    QVERIFY(installation.IsValid());
    const auto first = installation.SetCodes(typedTwice(kSales, kEngineering, kAdministrator));
    QVERIFY2(first.status == 0, first.output.c_str());
    QCOMPARE(installedLevelOf(installation.KeyFile(), lowerCase(kAdministrator)), 3);
    const std::string set = fileText(installation.KeyFile());
    QVERIFY(set.find("argon2id") != std::string::npos);

    // Set codes are replaced only after the current administrator code.
    const std::string fresh = typedTwice("newcode1", "newcode2", "newcode3");
    const auto wrong = installation.SetCodes(kEngineering + "\n" + fresh);
    QCOMPARE(wrong.status, 1);
    QVERIFY2(wrong.output.find("That is not the current administrator code.") != std::string::npos,
             wrong.output.c_str());
    QCOMPARE(fileText(installation.KeyFile()), set);
    const auto replaced = installation.SetCodes(upperCase(kAdministrator) + "\n" + fresh);
    QVERIFY2(replaced.status == 0, replaced.output.c_str());
    QCOMPARE(installedLevelOf(installation.KeyFile(), "NEWCODE2"), 1);
    QCOMPARE(installedLevelOf(installation.KeyFile(), kAdministrator), -1);
}

void TestAccessCodes::aUserWhoCannotWriteTheKeyFileChangesNothing()
{
    // The owner sets the codes; another user then tries to set codes of
    // their own, as the very first set-up and with their own settings folder.
    const CScratchInstallation installation;
    QVERIFY(installation.IsValid());
    const auto owner = installation.SetCodes(typedTwice(kSales, kEngineering, kAdministrator));
    QVERIFY2(owner.status == 0, owner.output.c_str());
    const std::string set = fileText(installation.KeyFile());

    // As root, the test runs the program as the unprivileged "nobody"; as
    // anybody else, it takes the write bits away from its own installation.
    std::optional<uid_t> other;
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (::geteuid() == 0) {
        other = 65534;
        QVERIFY(::chown(QFile::encodeName(home.path()).constData(), *other, *other) == 0);
    } else {
        QVERIFY(::chmod(installation.KeyFile().parent_path().c_str(), 0555) == 0);
        QVERIFY(::chmod(installation.KeyFile().c_str(), 0444) == 0);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"TORVANE_CONFIG_HOME", "XDG_CONFIG_HOME", "HOME"})
        environment.insert(QString::fromLatin1(variable), home.path());
    // The other user may not read the build's leak suppressions, which the
    // sanitizer takes for a fatal error; the owner's runs check for leaks.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    const std::string mine = typedTwice("minecode1", "minecode2", "minecode3");
    for (const std::string& input : {mine, kAdministrator + "\n" + mine}) {
        const auto run = installation.SetCodes(input, other, environment);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.output.find("only its owner can set them") != std::string::npos, run.output.c_str());
        QVERIFY2(run.output.find("Nothing was stored.") != std::string::npos, run.output.c_str());
        QCOMPARE(fileText(installation.KeyFile()), set);
    }
    // Nothing of the codes went where the user could put their own.
    QVERIFY(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QCOMPARE(installedLevelOf(installation.KeyFile(), "minecode3"), -1);
    QCOMPARE(installedLevelOf(installation.KeyFile(), kAdministrator), 3);
    if (!other) {
        ::chmod(installation.KeyFile().parent_path().c_str(), 0755);
    }
}

void TestAccessCodes::anInstallationFolderOthersMayFillIsRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("owner"); // -1: the one who runs the test
    QTest::addColumn<int>(
        "group"); // -1: the one the folder was made with; else another user's (only root can give it)
    QTest::addColumn<QString>("mend"); // part of the command the refusal ends with
    const passwd* nobody = ::getpwnam("nobody");
    const int nobodys = nobody ? static_cast<int>(nobody->pw_gid) : -2;
    QTest::newRow("anyone may write it") << 0777 << -1 << -1 << QStringLiteral("o-w ");
    QTest::newRow("a group another user is in may write it")
        << 0775 << -1 << nobodys << QStringLiteral("chmod g-w ");
    // Another user made it first (the test must be root to show it).
    QTest::newRow("another user's") << 0755 << 65534 << -1 << QStringLiteral("chown ");
}

void TestAccessCodes::anInstallationFolderOthersMayFillIsRefused()
{
    // A build folder in /tmp finds "share/torvane" in /tmp, where anybody
    // may have made it: its owner's set-up must not put the keys there.
    QFETCH(int, mode);
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(QString, mend);
    const CScratchInstallation installation;
    QVERIFY(installation.IsValid());
    const std::filesystem::path folder = installation.KeyFile().parent_path();
    if (owner >= 0 && ::chown(folder.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(owner)) != 0)
        QSKIP("only root can give the folder to another user");
    if (group != -1 &&
        (group < 0 || ::chown(folder.c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(group)) != 0))
        QSKIP("only root can give the folder to another user's group");
    QVERIFY(::chmod(folder.c_str(), static_cast<mode_t>(mode)) == 0);

    const auto run = installation.SetCodes(typedTwice(kSales, kEngineering, kAdministrator));
    QCOMPARE(run.status, 1);
    const std::string refused =
        "Torvane does not take " + folder.string() + " for its installation's folder: it ";
    QVERIFY2(run.output.rfind(refused, 0) == 0, run.output.c_str());
    // It says how to mend it, before the set-up says that it stored nothing.
    QVERIFY2(run.output.find(mend.toStdString()) != std::string::npos, run.output.c_str());
    QVERIFY2(run.output.ends_with(" " + folder.string() + " in a terminal. Nothing was stored.\n"),
             run.output.c_str());
    QVERIFY(!std::filesystem::exists(installation.KeyFile()));
    if (owner >= 0 || group != -1)
        QVERIFY(::chown(folder.c_str(), ::getuid(), ::getgid()) == 0);
}

namespace {

// Whether the group gid has no user in it but uid, who has it as primary
// group: nobody else has it so or is listed in it.
bool isGroupOfUserAlone(gid_t gid, uid_t uid)
{
    const group* entry = ::getgrgid(gid);
    const passwd* user = ::getpwuid(uid);
    if (!entry || !user || user->pw_gid != gid)
        return false;
    for (char** member = entry->gr_mem; *member; ++member)
        if (std::string(*member) != user->pw_name)
            return false;
    bool alone = true;
    ::setpwent();
    while (const passwd* other = ::getpwent())
        alone = alone && (other->pw_gid != gid || other->pw_uid == uid);
    ::endpwent();
    return alone;
}

} // namespace

void TestAccessCodes::aFolderOfItsOwnersOwnGroupTakesTheCodes()
{
    // An installation made under a umask of 002 by a user with a group of
    // their own (make install PREFIX=$HOME/.local on Ubuntu or Fedora): its
    // folders are 775, and only their owner may write them.
    const CScratchInstallation installation;
    QVERIFY(installation.IsValid());
    const std::filesystem::path folder = installation.KeyFile().parent_path();
    struct stat made {};
    QVERIFY(::stat(folder.c_str(), &made) == 0);
    if (!isGroupOfUserAlone(made.st_gid, ::getuid()))
        QSKIP("the group of the folders made here is not the runner's alone");
    for (const std::filesystem::path& path :
         {folder.parent_path().parent_path(), folder.parent_path(), folder})
        QVERIFY(::chmod(path.c_str(), 0775) == 0);

    const auto run = installation.SetCodes(typedTwice(kSales, kEngineering, kAdministrator));
    QVERIFY2(run.status == 0, run.output.c_str());
    QCOMPARE(installedLevelOf(installation.KeyFile(), kAdministrator), 3);
}

TORVANE_TEST_CLASS_GUILESS(TestAccessCodes)
#include "test_access_codes.moc"
