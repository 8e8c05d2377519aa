// The engine data editor over fixture engine and cruise-pair tables in a
// scratch data and user folder: the ids new ratings get, the fields of the
// rating editor in both unit sets and their checks, View, Add, Modify and
// Delete through the browser with what they leave in the tables and the
// user's files.
#include "app_test_folders.h"
#include "datafiles/cp_engine_data_file.h"
#include "datafiles/engine_data_file.h"
#include "dialogs/eng_rating_ed_dialog.h"
#include "dialogs/engine_edit_dialog.h"
#include "dialogs/engine_sel_dialog.h"
#include "documents/tool_dialogs.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "modal.h"
#include "scripted_sink.h"
#include "shots.h"
#include "test_classes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Holds the columns in which the fixture engines differ; engineLine fills in the rest with the
// same values for each row. The members are in the order the brace lists below rely on.
struct ENGINE_ROW {
    int id;
    const char* model;
    int hp;
    int torque; // lb-ft
    int cert;
    int year;
    // Rows that leave this out get -1. 1001 is given 3, so that a test can tell a kept value from
    // the default.
    int gearing = -1;
};

// A whole record of the Engine table: rated at 1800 r/min, peak torque from
// 1100 to 1300 r/min, inertia 38.93 lb-in-s² (the shipped VK14 2021 450@1800's),
// a curve of 10 points from 1000 r/min.
std::string engineLine(const ENGINE_ROW& r)
{
    // The columns must stand in the order in which the table reads them, since a row carries no
    // column names.
    std::ostringstream line;
    // The column after NONE is the torque at 800 r/min, written as 200 below the peak: 1850 for
    // engine 1002 gives the 1650 that the field test expects.
    line << r.id << ',' << r.model << ',' << r.hp << ",1800," << r.torque
         << ",1100,0,0,-1,1300,0,0,1,2,FM0370,NONE," << r.torque - 200 << ",38.93,15,1," << r.cert << ','
         << r.year << ',' << r.gearing << ",5292,C-" << r.id;
    // Both curve halves always have 16 columns, the unused ones zero. The speeds run 1000, 1100
    // and so on to 1900 for i = 9.
    for (int i = 0; i < 16; ++i)
        line << ',' << (i < 10 ? 1000 + 100 * i : 0);
    // Power climbs by 9 hp a point and reaches the rated figure at the tenth: for 450 hp the first
    // point is 450 - 81 = 369 and the last is 450.
    for (int i = 0; i < 16; ++i)
        line << ',' << (i < 10 ? r.hp - 9 * (9 - i) : 0);
    return line.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // The stream does not create folders itself, so the parent is made first; one that already
    // exists is no error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a table is loaded from it. Binary mode keeps line ends as they are given.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the whole file byte for byte. A file that is missing or cannot be opened gives an empty
// string, so it compares equal to an empty file.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reduces the recorded messages to their texts, in the order they were shown, so that one
// comparison checks wording, number and order together.
std::vector<std::string> texts(const CScopedRecordingSink& sink)
{
    std::vector<std::string> shown;
    for (const auto& message : sink.Messages())
        shown.push_back(message.text);
    return shown;
}

// Gives null for a field that is not a line edit, such as the certification list, so use it for
// typed fields only.
QLineEdit* edit(const CEngRatingEdDlg& editor, RatingField field)
{
    return qobject_cast<QLineEdit*>(editor.Field(field));
}

// The shipped part: 1001 and 1003 make the cruise pair 10001; 1002 has a
// certification no list item shows. The user's part: 20000, the newest year.
const std::vector<ENGINE_ROW> SHIPPED = {{1001, "VK14", 450, 1650, 1, 2021, 3},
                                         {1002, "VK14", 500, 1850, 7, 2021},
                                         {1003, "VK14", 400, 1450, 1, 2021}};
// The year 2024 puts this rating at the head of the browser's list, and its id makes 20001 the
// next new one.
const std::vector<ENGINE_ROW> USERS = {{20000, "VK11", 380, 1350, 1, 2024}};

// Runs step on the rating editor once it is up; an editor that the step
// leaves open (a failed check returns early) is cancelled.
void WithEditor(std::function<void(CEngRatingEdDlg&)> step)
{
    WhenModal([step](QWidget* modal) {
        // Set up before the checks, so that it also closes a dialog of the wrong type. An editor
        // left open would keep the test waiting in the call that opened it.
        const auto close = qScopeGuard([modal] {
            // A step that has already pressed OK or Cancel has hidden the editor, and it must not
            // be rejected a second time.
            if (modal->isVisible())
                qobject_cast<QDialog*>(modal)->reject();
        });
        auto* editor = qobject_cast<CEngRatingEdDlg*>(modal);
        QVERIFY(editor);
        step(*editor);
    });
}

} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around every one and around
// every row of a data table. A slot ending in _data supplies the rows for the slot of the same
// name, so the two must be renamed together.
class TestEngineDataEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newRatingsGetIdsAboveEveryIdInUse_data();
    void newRatingsGetIdsAboveEveryIdInUse();
    void fieldsShowAndKeepTheStoredValues();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void aPairNamesNoEngineRecord();
    void aPairNeverOpensAnEngineOfItsId();
    void aRatingNeedsAModelAndAnIdOfItsOwn_data();
    void aRatingNeedsAModelAndAnIdOfItsOwn();
    void modifyMovesTheRecordOrIsRefused();
    void addStoresACopyAndListsFollowTheTable();
    void aSaveThatFailsKeepsTheEditorOpen();
    void deleteAsksAndKeepsPairsWhole();
    void theCurveButtonEditsACopy();

private:
    // Replaces the files on disk and leaves the loaded tables alone; loadTables must follow before
    // a test sees the new rows.
    void writeTables(const std::vector<ENGINE_ROW>& shipped, const std::vector<ENGINE_ROW>& users);
    void loadTables();
    std::string userFiles() const;
    // The browser works on m_Engines and m_Pairs themselves, so what it stores shows there at
    // once. It must be gone before loadTables or cleanup replaces them.
    std::unique_ptr<CEngineSelDialog> openBrowser(std::uint16_t ratingId);
    // Selects the rating in the browser's lists.
    static void choose(CEngineSelDialog& browser, int ratingId);
    // Ids in table order, not sorted, so a comparison also shows where a record was put.
    std::vector<int> tableIds() const;
    // The ids of the Engine table as its files give them now.
    static std::vector<int> reloadedIds();

    // init builds these from top to bottom and cleanup takes them down the other way: the tables
    // go before the service context, and the folders last.
    std::unique_ptr<CAppTestFolders> m_Folders;
    CCurrentUser m_User;
    // Holds a pointer to m_User, so changes a test makes to the user, such as its units, are seen
    // through the services.
    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CCPEngineDataFile> m_Pairs;
};

void TestEngineDataEditor::init()
{
    // The folders come first because the table files are written into them further down.
    m_Folders = std::make_unique<CAppTestFolders>("torvane-engine-data-editor");
    // The same user object serves every test, so it is made new here; units set by one test would
    // otherwise reach the next.
    m_User = CCurrentUser();
    m_User.m_Name = "Tester";
    m_User.SetAccessLevel(AccessLevel::Engineering);
    m_Context.currentUser = &m_User;
    m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
    // The files are written afresh for each test, since several tests change or delete records in
    // them.
    writeTables(SHIPPED, USERS);
    loadTables();
}

void TestEngineDataEditor::cleanup()
{
    // The fault is set on the class and not on one table, so it outlives the tables. Clearing it
    // here covers a test that returned early from a failed check.
    CDataFile::SetWriteFaultForTests({});
    m_Pairs.reset();
    m_Engines.reset();
    m_Scope.reset();
    m_Folders.reset();
}

void TestEngineDataEditor::writeTables(const std::vector<ENGINE_ROW>& shipped,
                                       const std::vector<ENGINE_ROW>& users)
{
    // These two are never loaded; they supply just the header lines and the file names, so the
    // fixtures follow the tables' own format and places.
    CEngineDataFile engines;
    CCPEngineDataFile pairs;
    std::string base = engines.GetHeaderText() + "\n";
    for (const ENGINE_ROW& row : shipped)
        base += engineLine(row) + "\n";
    writeFile(engines.GetBaseFileName(false), base);
    std::string own = engines.GetHeaderText() + "\n";
    for (const ENGINE_ROW& row : users)
        own += engineLine(row) + "\n";
    writeFile(engines.GetUserFileName(false), own);
    // The pair 10001 of engines 1001 and 1003 is written whatever rows are passed. A test whose
    // rows leave out 1003 therefore has a pair naming an engine that is not in the table.
    writeFile(pairs.GetBaseFileName(false),
              pairs.GetHeaderText() + "\n10001,1001,1003,-1,-1,15,1,1,2021,5292,CP-1\n");
}

void TestEngineDataEditor::loadTables()
{
    // New tables are made instead of loading into the old ones, so references to the earlier
    // tables end here.
    m_Engines = std::make_unique<CEngineDataFile>();
    m_Pairs = std::make_unique<CCPEngineDataFile>();
    QCOMPARE(m_Engines->Load(), 0);
    QCOMPARE(m_Pairs->Load(), 0);
}

// Joins everything the two tables can write for the user into one string: both forms of each user
// file and each list of deleted records. Comparing it before and after shows that nothing was
// written.
std::string TestEngineDataEditor::userFiles() const
{
    std::string bytes;
    // The path goes in front of the contents, so a failed comparison tells which file changed, and
    // bytes turning up in another file do not pass as equal.
    for (const std::string& path : {m_Engines->GetUserFileName(false), m_Engines->GetUserFileName(true),
                                    m_Engines->GetDeletedFileName(), m_Pairs->GetUserFileName(false),
                                    m_Pairs->GetUserFileName(true), m_Pairs->GetDeletedFileName()})
        bytes += path + ":" + readFile(path) + "\n";
    return bytes;
}

std::vector<int> TestEngineDataEditor::tableIds() const
{
    std::vector<int> ids;
    for (int i = 0; i < m_Engines->m_MasterList.GetCount(); ++i)
        ids.push_back(m_Engines->m_MasterList.GetAt(i)->m_EngineId);
    return ids;
}

std::vector<int> TestEngineDataEditor::reloadedIds()
{
    // A table of its own, loaded from disk, shows what was really saved; m_Engines would show just
    // what is in memory.
    CEngineDataFile engines;
    std::vector<int> ids;
    // A failed load gives an empty list, which no caller expects, so the caller's comparison
    // fails.
    if (engines.Load() != 0)
        return ids;
    for (int i = 0; i < engines.m_MasterList.GetCount(); ++i)
        ids.push_back(engines.m_MasterList.GetAt(i)->m_EngineId);
    return ids;
}

std::unique_ptr<CEngineSelDialog> TestEngineDataEditor::openBrowser(std::uint16_t ratingId)
{
    // The rating id passed here is the one selected when the browser opens, and it may be an
    // engine or a pair.
    auto browser = std::make_unique<CEngineSelDialog>(*m_Engines, *m_Pairs, ratingId);
    browser->show();
    return browser;
}

void TestEngineDataEditor::choose(CEngineSelDialog& browser, int ratingId)
{
    QListWidget* list = browser.RatingList();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == ratingId) {
            list->setCurrentRow(row);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("rating %1 is not listed").arg(ratingId)));
}

void TestEngineDataEditor::newRatingsGetIdsAboveEveryIdInUse_data()
{
    QTest::addColumn<std::vector<int>>("ids");
    QTest::addColumn<int>("expected");
    // The three rows cover the highest id plus one, the lowest id a new rating gets (20001, though
    // 1195 is the highest in use), and a highest id that does not stand last: of 20450 and 20003
    // the first decides, giving 20451.
    QTest::newRow("20000 the largest") << std::vector<int>{1001, 20000} << 20001;
    QTest::newRow("shipped ids only") << std::vector<int>{1001, 1195} << 20001;
    QTest::newRow("20450 in use") << std::vector<int>{1001, 20450, 20003} << 20451;
}

void TestEngineDataEditor::newRatingsGetIdsAboveEveryIdInUse()
{
    QFETCH(std::vector<int>, ids);
    QFETCH(int, expected);
    std::vector<ENGINE_ROW> rows;
    for (const int id : ids)
        rows.push_back({id, "VK14", 450, 1650, 1, 2021});
    // All rows go to the shipped part and the user's file has just its header, so the new id
    // depends on the ids in the table and not on which part holds them.
    writeTables(rows, {});
    loadTables();
    CScopedRecordingSink sink;
    CEngineRatingValues values;
    // Add mode loads the selected rating and then gives the copy a new id. Engine 1001 is
    // therefore in every row of the data.
    QVERIFY(values.LoadRating(*m_Engines, 1001, RatingEditMode::Add));
    QCOMPARE(int{values.Rating().EngineId}, expected);
    QCOMPARE(values.Rating().RatedHP, std::uint16_t(450)); // a copy of the one selected
    QCOMPARE(values.Show().engineId, std::to_string(expected));
    QVERIFY(sink.Messages().empty());
}

void TestEngineDataEditor::fieldsShowAndKeepTheStoredValues()
{
    // Preset 1 shows power in kW and torque in Nm, while the record stays in hp and lb-ft.
    m_User.m_Units.SetPreset(1);
    CScopedRecordingSink sink;
    CEngineRatingValues values(m_User.m_Units);
    // 1002 is used because its certification 7 has no list item, which is the case where showing
    // and taking back could lose a stored value.
    QVERIFY(values.LoadRating(*m_Engines, 1002, RatingEditMode::Modify));
    const RATING_FIELDS shown = values.Show();
    // The figures are the stored ones converted and cut to what the field shows: 500 hp x 0.7457 =
    // 372.85, shown as 373, and 1850 lb-ft x 1.35582 = 2508.3, shown as 2508.
    QCOMPARE(shown.cert, -1); // certification 7 has no item
    QCOMPARE(shown.rating, 0);
    QCOMPARE(shown.ratedPower, std::string("373"));  // 500 hp
    QCOMPARE(shown.peakTorque, std::string("2508")); // 1850 lb-ft
    QCOMPARE(shown.t800Torque, std::string("2237")); // 1650 lb-ft, the fraction dropped
    QCOMPARE(shown.inertia, std::string("4.399"));   // 38.93 / 12 x 1.35582, to 3 decimals
    QCOMPARE(values.InertiaLabel(), std::string("Nm/sec\u00b2"));

    // Untouched fields go back as they were, not as their rounded display.
    QVERIFY(!values.Take(shown));
    QCOMPARE(int{values.Rating().Cert}, 7);
    QCOMPARE(values.Rating().RatedHP, std::uint16_t(500));
    QCOMPARE(values.Rating().PeakTorque, std::uint16_t(1850));
    // Converting the shown 2237 Nm back would give about 1649.9, and the shown 4.399 an inertia of
    // about 38.934. The exact values here prove that unchanged text is not converted.
    QCOMPARE(values.Rating().T800Torque, 1650.0);
    QCOMPARE(values.Rating().Inertia, 38.93);
    // Typed ones are converted, and a list choice replaces the stored code.
    RATING_FIELDS typed = shown;
    // Changing the text is what makes Take convert it: 336 / 0.7457 = 450.6, stored as 451. Engine
    // 1001 shows the same 336 for its 450 hp and must keep 450 when the field is left alone.
    typed.ratedPower = "336";
    typed.cert = 3;
    QVERIFY(!values.Take(typed));
    QCOMPARE(values.Rating().RatedHP, std::uint16_t(451)); // 336 kW
    // The position in the list is not the stored code: item 3 is stored as 4.
    QCOMPARE(int{values.Rating().Cert}, 4);
    QCOMPARE(int{values.Rating().RatingType}, 5); // Euro II

    // An editor that opened empty starts on every list's first item.
    CEngineRatingValues empty;
    // No engine has id 4321. The load fails with a message, but the values stay usable: lists at
    // item 0, no curve points, and a new id because the mode is Add.
    QVERIFY(!empty.LoadRating(*m_Engines, 4321, RatingEditMode::Add));
    QCOMPARE(texts(sink), std::vector<std::string>{"Cannot retrieve engine data."});
    QCOMPARE(empty.Show().cert, 0);
    QCOMPARE(empty.Show().fuelType, 0);
    QCOMPARE(empty.Show().engineId, std::string("20001"));
    QCOMPARE(int{empty.Rating().Curve.m_Count}, 0);

    // The editor in kW and Nm, modified without touching those fields.
    m_User.m_Units = CUnitSettings().SetPreset(1);
    // The message of the failed load above is still recorded; without this the check for no
    // messages after Modify would fail.
    sink.Sink().Clear();
    const auto browser = openBrowser(1001);
    WithEditor([](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        QCOMPARE(edit(*editor, RatingField::RatedPower)->text(), QStringLiteral("336"));
        QCOMPARE(editor->UnitLabel(RatingField::RatedPower)->text(), QStringLiteral("kW"));
        QCOMPARE(editor->UnitLabel(RatingField::PeakTorque)->text(), QStringLiteral("Nm"));
        QCOMPARE(editor->UnitLabel(RatingField::Inertia)->text(), QStringLiteral("Nm/sec\u00b2"));
        // Per foot, as the printed summary gives it (4.4 Nm/sec²).
        QCOMPARE(edit(*editor, RatingField::Inertia)->text(), QStringLiteral("4.399"));
        SaveShot(editor, QStringLiteral("engine_rating_editor_metric"));
        QCOMPARE(editor->UnitLabel(RatingField::RatedRpm)->text(), QStringLiteral("r/min"));
        // The line edits stop typing at the same lengths at which Take refuses a text: 10, 15 and
        // 8 characters.
        QCOMPARE(edit(*editor, RatingField::Model)->maxLength(), 10);
        QCOMPARE(edit(*editor, RatingField::CurveNumber)->maxLength(), 15);
        QCOMPARE(edit(*editor, RatingField::FuelMap)->maxLength(), 8);
        // Only the model changes, so the checks after OK can tell one edited field from all the
        // untouched ones.
        edit(*editor, RatingField::Model)->setText(QStringLiteral("VK14B"));
        editor->OkButton()->click();
    });
    // Returns when the editor has closed, so the record can be read straight afterwards.
    browser->ModifyButton()->click();
    QVERIFY(sink.Messages().empty());
    CEngineData stored;
    QCOMPARE(m_Engines->GetEngine(stored, 1001), 0);
    // 450, not the 451 that the shown 336 kW would convert to.
    QCOMPARE(stored.m_RatedHP, 450);
    QCOMPARE(stored.m_PeakTorque, 1650);
    QCOMPARE(stored.m_Model, std::string("VK14B"));
    QCOMPARE(stored.m_Inertia, 38.93);               // shown per foot, stored as it was
    QCOMPARE(stored.m_GearingRecommendationType, 3); // not part of a rating: kept

    // And a record of certification 7 still holds it after Modify.
    const auto australian = openBrowser(1002);
    WithEditor([](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        // Index -1 means no item is selected. Pressing OK in that state must leave the stored
        // certification alone.
        QCOMPARE(qobject_cast<QComboBox*>(editor->Field(RatingField::Cert))->currentIndex(), -1);
        editor->OkButton()->click();
    });
    australian->ModifyButton()->click();
    QCOMPARE(m_Engines->GetEngine(stored, 1002), 0);
    QCOMPARE(stored.m_Cert, 7);
}

void TestEngineDataEditor::checksInTheirOrder_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dualPower");
    // Kept as an int so that -1 can stand for no refusal, which RatingField has no value for.
    QTest::addColumn<int>("refused"); // a RatingField, or -1 when taken
    QTest::addColumn<QString>("prompt");
    const int none = -1;
    const auto at = [](RatingField field) { return static_cast<int>(field); };
    // Each row changes engine 1001, whose peak torque speeds are 1100 and 1300 and whose rated
    // speed is 1800. The upper speed must lie between the lower one and the rated one, so 1000 is
    // refused.
    QTest::newRow("max below min") << "maxPeakRpm"
                                   << "1000" << false << at(RatingField::MaxPeakRpm)
                                   << "Please enter a number between 1100 and 1800.";
    // The limits themselves are allowed: an upper speed equal to the lower one is taken.
    QTest::newRow("max at min") << "maxPeakRpm"
                                << "1100" << false << none << "";
    QTest::newRow("min below 800") << "minPeakRpm"
                                   << "799" << false << at(RatingField::MinPeakRpm)
                                   << "Please enter a number between 800 and 1800.";
    // The lower limit for the upper speed comes from the minimum typed in the same pass, not from
    // the stored 1100; hence the prompt says 800.
    QTest::newRow("min at 800, max below 800")
        << "min800max"
        << "799" << false << at(RatingField::MaxPeakRpm) << "Please enter a number between 800 and 1800.";
    QTest::newRow("max above rated") << "maxPeakRpm"
                                     << "1801" << false << at(RatingField::MaxPeakRpm)
                                     << "Please enter a number between 1100 and 1800.";
    // The same 500 is accepted here and refused in the next row: the second speed is checked only
    // while dual power is ticked.
    QTest::newRow("dual speed unchecked") << "dualRpm"
                                          << "500" << false << none << "";
    QTest::newRow("dual speed checked")
        << "dualRpm"
        << "500" << true << at(RatingField::DualRpm) << "Please enter a number between 800 and 1800.";
    QTest::newRow("model of 11") << "model"
                                 << "VK14ABCDEFG" << false << at(RatingField::Model)
                                 << "Enter no more than 10 characters.";
    // The engine types are the models: a rating without one is listed under none.
    QTest::newRow("no model") << "model"
                              << "" << false << at(RatingField::Model) << "Please enter a model.";
    QTest::newRow("a model of blanks") << "model"
                                       << "  " << false << at(RatingField::Model) << "Please enter a model.";
    QTest::newRow("curve no of 16") << "curveNumber"
                                    << "ABCDEFGHIJKLMNOP" << false << at(RatingField::CurveNumber)
                                    << "Enter no more than 15 characters.";
    QTest::newRow("fuel map of 9") << "fuelMap"
                                   << "FM0370123" << false << at(RatingField::FuelMap)
                                   << "Enter no more than 8 characters.";
    QTest::newRow("id not a number") << "engineId"
                                     << "12a" << false << at(RatingField::EngineId)
                                     << "Please enter a whole number.";
    QTest::newRow("power with a fraction")
        << "ratedPower"
        << "450.5" << false << at(RatingField::RatedPower) << "Please enter a whole number.";
    // The id is held in 16 bits, so 65535 is the largest, and 65536 is refused and not wrapped
    // round to 0.
    QTest::newRow("id beyond 16 bits")
        << "engineId"
        << "65536" << false << at(RatingField::EngineId) << "Please enter a number between 0 and 65535.";
}

void TestEngineDataEditor::checksInTheirOrder()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, dualPower);
    QFETCH(int, refused);
    QFETCH(QString, prompt);
    CScopedRecordingSink sink;
    CEngineRatingValues values;
    QVERIFY(values.LoadRating(*m_Engines, 1001, RatingEditMode::Modify));
    // A copy taken before Take, to show afterwards that a refusal left the rating as it was.
    const CEngineRating before = values.Rating();
    RATING_FIELDS fields = values.Show();
    fields.dualPowerFlag = dualPower;
    // The map points into fields, so a write through it changes the very set that is passed to
    // Take. It has to be built after fields and must not outlive it.
    const std::map<QString, std::string*> byName = {
        {"maxPeakRpm", &fields.maxPeakRpm},   {"minPeakRpm", &fields.minPeakRpm},
        {"dualRpm", &fields.dualRpm},         {"model", &fields.model},
        {"curveNumber", &fields.curveNumber}, {"fuelMap", &fields.fuelMap},
        {"engineId", &fields.engineId},       {"ratedPower", &fields.ratedPower}};
    // This case needs two fields changed together, which the map cannot express. Any other name
    // must be in the map, since at() throws on an unknown one.
    if (field == "min800max") {
        fields.minPeakRpm = "800";
        fields.maxPeakRpm = text.toStdString();
    } else {
        *byName.at(field) = text.toStdString();
    }
    const auto refusal = values.Take(fields);
    if (refused < 0) {
        QVERIFY(!refusal);
        return;
    }
    QVERIFY(refusal);
    QCOMPARE(static_cast<int>(refusal->field), refused);
    QCOMPARE(QString::fromStdString(refusal->prompt), prompt);
    // The valid fields of a refused set must not be taken either; two members stand for the whole
    // rating here.
    QCOMPARE(values.Rating().Model, before.Model); // nothing taken
    QCOMPARE(values.Rating().PeakTorqueRPM2, before.PeakTorqueRPM2);
}

void TestEngineDataEditor::aPairNamesNoEngineRecord()
{
    CScopedRecordingSink sink;
    const auto browser = openBrowser(10001);
    SaveShot(browser.get(), QStringLiteral("engine_data_selection"));
    QCOMPARE(browser->Editing().SelectedId(), std::uint16_t(10001));
    QVERIFY(browser->AddButton()->isEnabled());
    QVERIFY(browser->ViewButton()->isEnabled());
    QVERIFY(browser->DeleteButton()->isEnabled());
    // A pair can be viewed, copied from and deleted through the browser, but it has no engine
    // record that the editor could change.
    QVERIFY(!browser->ModifyButton()->isEnabled());

    // Viewing the pair: the message, and an empty editor of which only
    // Cancel works.
    const auto onlyCancelWorks = [](CEngRatingEdDlg* editor) {
        // Walks through every child widget, so a control added to the editor later is checked too.
        // Labels and frames are skipped, as they take no input.
        for (QWidget* input : editor->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
                                 qobject_cast<QCheckBox*>(input) || qobject_cast<QPushButton*>(input);
            if (control && input != editor->CancelButton())
                QVERIFY2(!input->isEnabled(),
                         qPrintable(input->objectName() + input->metaObject()->className()));
        }
        QVERIFY(editor->CancelButton()->isEnabled());
        // Closes the editor, so this must come last in a step.
        editor->CancelButton()->click();
    };
    WithEditor([onlyCancelWorks](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        QCOMPARE(edit(*editor, RatingField::Model)->text(), QString());
        // An empty rating shows blank text fields but 0 in the number fields.
        QCOMPARE(edit(*editor, RatingField::RatedPower)->text(), QStringLiteral("0"));
        onlyCancelWorks(editor);
    });
    browser->ViewButton()->click();
    QCOMPARE(texts(sink), std::vector<std::string>{"Cannot retrieve engine data."});

    // An engine in view mode: its values, still read-only.
    sink.Sink().Clear();
    choose(*browser, 1003);
    QVERIFY(browser->ModifyButton()->isEnabled());
    WithEditor([onlyCancelWorks](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        QCOMPARE(edit(*editor, RatingField::RatedPower)->text(), QStringLiteral("400"));
        QCOMPARE(edit(*editor, RatingField::Inertia)->text(), QStringLiteral("3.244")); // 38.93 / 12
        SaveShot(editor, QStringLiteral("engine_rating_editor_view"));
        onlyCancelWorks(editor);
    });
    browser->ViewButton()->click();
    QVERIFY(sink.Messages().empty());

    // Modify of a pair does nothing even when asked.
    choose(*browser, 10001);
    const std::string before = userFiles();
    // Calls the method directly because a click on the disabled button would do nothing. No step
    // is waiting for an editor, as none may open.
    browser->EditRating(RatingEditMode::Modify);
    QCOMPARE(userFiles(), before);
}

// Pairs and engines are listed by their ids together, and an engine may hold
// a pair's id (from files older than the rule below): a pair still opens no
// engine, neither to view nor to copy.
void TestEngineDataEditor::aPairNeverOpensAnEngineOfItsId()
{
    std::vector<ENGINE_ROW> shipped = SHIPPED;
    // The same id now belongs to a pair and to an engine, so a lookup by number alone would find
    // the VK13.
    shipped.push_back({10001, "VK13", 430, 1500, 1, 2019});
    writeTables(shipped, USERS);
    loadTables();
    CScopedRecordingSink sink;
    const auto browser = openBrowser(1001);
    choose(*browser, 10001);
    QVERIFY(!browser->Editing().SelectedEngineId());
    for (const RatingEditMode mode : {RatingEditMode::View, RatingEditMode::Add}) {
        sink.Sink().Clear();
        // Starts as a value the editor cannot show here, so the test fails if no editor opened and
        // the step never ran.
        QString model = "?";
        QString id;
        // Capturing by reference works because the step runs inside the EditRating call below,
        // while these variables still exist.
        WithEditor([&](CEngRatingEdDlg& editor) {
            model = edit(editor, RatingField::Model)->text();
            id = edit(editor, RatingField::EngineId)->text();
            editor.CancelButton()->click();
        });
        browser->EditRating(mode);
        QCOMPARE(texts(sink), std::vector<std::string>{"Cannot retrieve engine data."});
        QCOMPARE(model, QString());
        // Add still hands out a new id, 20001 as the highest in use is 20000; View has none to
        // give and shows 0.
        QCOMPARE(id, mode == RatingEditMode::Add ? QStringLiteral("20001") : QStringLiteral("0"));
    }

    // That engine keeps its id when it is changed; no other rating may take it.
    CEngineDataEditing editing(*m_Engines, *m_Pairs, 10001);
    CEngineRatingValues values;
    QVERIFY(values.LoadRating(*m_Engines, 10001, RatingEditMode::Modify));
    values.Rating().RatedHP = 440;
    // The second argument is the id the record had before. As the rating still carries it, the
    // clash with the pair does not count.
    QCOMPARE(editing.Store(RatingEditMode::Modify, 10001, values.Rating()), RatingStore::Stored);
    CEngineData stored;
    QCOMPARE(m_Engines->GetEngine(stored, 10001), 0);
    QCOMPARE(stored.m_RatedHP, 440);
}

void TestEngineDataEditor::aRatingNeedsAModelAndAnIdOfItsOwn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("focus"); // a RatingField
    QTest::addColumn<QString>("prompt");
    const auto at = [](RatingField field) { return static_cast<int>(field); };
    const int add = static_cast<int>(RatingEditMode::Add);
    const int modify = static_cast<int>(RatingEditMode::Modify);
    // The ids in the first two rows are acceptable, 20001 as unused and 1002 as the record's own,
    // so the model alone causes the refusal.
    QTest::newRow("add without a model") << add << "20001"
                                         << "" << at(RatingField::Model) << "Please enter a model.";
    QTest::newRow("modify without a model") << modify << "1002"
                                            << " " << at(RatingField::Model) << "Please enter a model.";
    // In the rows about ids the model is valid, and the message names the kind of record that
    // holds the id: a cruise rating for 10001, an engine for 1003.
    QTest::newRow("add with a pair's id")
        << add << "10001"
        << "VK14" << at(RatingField::EngineId) << "A cruise power rating already uses VELTA Id 10001.";
    QTest::newRow("modify to a pair's id")
        << modify << "10001"
        << "VK14" << at(RatingField::EngineId) << "A cruise power rating already uses VELTA Id 10001.";
    QTest::newRow("add with an engine's id")
        << add << "1003"
        << "VK14" << at(RatingField::EngineId) << "An engine with VELTA Id 1003 already exists.";
}

// Refused with the field to mend in focus, and nothing stored: the tables
// and the user's files as they were.
void TestEngineDataEditor::aRatingNeedsAModelAndAnIdOfItsOwn()
{
    QFETCH(int, mode);
    QFETCH(QString, id);
    QFETCH(QString, model);
    QFETCH(int, focus);
    QFETCH(QString, prompt);
    CScopedRecordingSink sink;
    // 1002 serves both modes: Add starts from a copy of it and Modify changes it.
    const auto browser = openBrowser(1002);
    const std::string before = userFiles();
    bool stayedOpen = false;
    WithEditor([&](CEngRatingEdDlg& editor) {
        edit(editor, RatingField::EngineId)->setText(id);
        edit(editor, RatingField::Model)->setText(model);
        editor.OkButton()->click();
        // Read before Cancel, which hides the editor in any case.
        stayedOpen = editor.isVisible();
        // focusWidget gives the child that last asked for focus, so this does not depend on the
        // test window being the active one.
        QCOMPARE(editor.focusWidget(), editor.Field(static_cast<RatingField>(focus)));
        editor.CancelButton()->click();
    });
    browser->EditRating(static_cast<RatingEditMode>(mode));
    // Also fails if the editor never opened, since the flag starts as false.
    QVERIFY(stayedOpen);
    QCOMPARE(texts(sink), std::vector<std::string>{prompt.toStdString()});
    QCOMPARE(userFiles(), before);
    // No record was added, moved or removed; the lines below check that 1002 kept its model as
    // well.
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    CEngineData record;
    QCOMPARE(m_Engines->GetEngine(record, 1002), 0);
    QCOMPARE(record.m_Model, std::string("VK14"));
}

void TestEngineDataEditor::modifyMovesTheRecordOrIsRefused()
{
    CScopedRecordingSink sink;
    const auto browser = openBrowser(1002);
    QCOMPARE(browser->Editing().SelectedId(), std::uint16_t(1002));

    // To an id in use: the message, the editor stays open with what was
    // typed, and neither record nor file changes.
    const std::string before = userFiles();
    bool stayedOpen = false;
    WithEditor([&stayedOpen](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        SaveShot(editor, QStringLiteral("engine_rating_editor_modify"));
        edit(*editor, RatingField::EngineId)->setText(QStringLiteral("1001"));
        edit(*editor, RatingField::Model)->setText(QStringLiteral("VK16"));
        editor->OkButton()->click();
        // Besides staying open, the editor must still hold the refused id, so the user can mend it
        // instead of typing everything again.
        stayedOpen =
            editor->isVisible() && edit(*editor, RatingField::EngineId)->text() == QStringLiteral("1001");
        editor->CancelButton()->click();
    });
    browser->ModifyButton()->click();
    QVERIFY(stayedOpen);
    QCOMPARE(texts(sink), std::vector<std::string>{"An engine with VELTA Id 1001 already exists."});
    QCOMPARE(userFiles(), before);
    CEngineData record;
    QCOMPARE(m_Engines->GetEngine(record, 1001), 0);
    QCOMPARE(record.m_RatedHP, 450);
    // VK16 was typed along with the refused id, so finding VK14 here shows that no part of the
    // edit was stored.
    QCOMPARE(m_Engines->GetEngine(record, 1002), 0);
    QCOMPARE(record.m_Model, std::string("VK14"));

    // A refused field keeps the editor open too, the focus on the field.
    sink.Sink().Clear();
    WithEditor([](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        edit(*editor, RatingField::MinPeakRpm)->setText(QStringLiteral("700"));
        editor->OkButton()->click();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->focusWidget(), editor->Field(RatingField::MinPeakRpm));
        editor->CancelButton()->click();
    });
    browser->ModifyButton()->click();
    // The editor puts the field's label in front of the prompt; the refusal from Take holds the
    // prompt alone.
    QCOMPARE(texts(sink),
             std::vector<std::string>{"Min Peak Torque RPM: Please enter a number between 800 and 1800."});
    QCOMPARE(userFiles(), before);

    // To an unused id: the record moves there, in its place in the table,
    // and is there when the tables are loaded again.
    sink.Sink().Clear();
    const auto own = openBrowser(20000);
    WithEditor([](CEngRatingEdDlg& editor) {
        edit(editor, RatingField::EngineId)->setText(QStringLiteral("20500"));
        editor.OkButton()->click();
    });
    own->ModifyButton()->click();
    QVERIFY(sink.Messages().empty());
    // 20500 stands where 20000 stood and the old id is gone, so this was a move and not an added
    // copy.
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20500}));
    // Loading again shows that the old id does not come back from the files.
    QCOMPARE(reloadedIds(), (std::vector<int>{1001, 1002, 1003, 20500}));
}

void TestEngineDataEditor::addStoresACopyAndListsFollowTheTable()
{
    CScopedRecordingSink sink;
    const auto browser = openBrowser(1001);
    // Reads the order from the editing object and not from the list widget, so pairs and engines
    // of all models appear together.
    const auto entryIds = [&browser] {
        std::vector<int> ids;
        for (const auto& entry : browser->Editing().Entries())
            ids.push_back(entry->ratingId);
        return ids;
    };
    // Opened: newest year first.
    QCOMPARE(entryIds(), (std::vector<int>{20000, 1002, 1001, 10001, 1003}));

    // Cancel adds nothing and writes nothing.
    const std::string before = userFiles();
    WithEditor([](CEngRatingEdDlg& editor) { editor.CancelButton()->click(); });
    browser->AddButton()->click();
    QCOMPARE(userFiles(), before);
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20000}));

    WithEditor([](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        QCOMPARE(edit(*editor, RatingField::EngineId)->text(), QStringLiteral("20001"));
        QCOMPARE(edit(*editor, RatingField::RatedPower)->text(), QStringLiteral("450"));
        // 455 differs from the 450 of the source, which makes the copy recognisable and gives it a
        // place of its own in the sorted list.
        edit(*editor, RatingField::RatedPower)->setText(QStringLiteral("455"));
        editor->OkButton()->click();
    });
    browser->AddButton()->click();
    QVERIFY(sink.Messages().empty());
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20000, 20001}));
    // The lists sorted as when the browser opened, the selection where it was.
    QCOMPARE(entryIds(), (std::vector<int>{20000, 1002, 20001, 1001, 10001, 1003}));
    QCOMPARE(browser->Editing().SelectedId(), std::uint16_t(1001));
    SaveShot(browser.get(), QStringLiteral("engine_data_after_add"));
    CEngineData added;
    QCOMPARE(m_Engines->GetEngine(added, 20001), 0);
    QCOMPARE(added.m_RatedHP, 455);
    // The source, 1001, has 3 here. The value is not part of a rating, so the copy does not
    // inherit it and gets -1.
    QCOMPARE(added.m_GearingRecommendationType, -1);
    // The tenth curve speed, 1000 + 100 x 9, shows that the curve was copied with the rating.
    QCOMPARE(added.m_RPM[9], 1900.0);
    QCOMPARE(reloadedIds(), (std::vector<int>{1001, 1002, 1003, 20000, 20001}));
    // New ratings go to the user's part, even when copied from a shipped one.
    QVERIFY(m_Engines->IsUserRecord(m_Engines->FindEngine(20001)));

    // Add with the pair selected starts empty, after the message.
    choose(*browser, 10001);
    WithEditor([](CEngRatingEdDlg& dialog) {
        CEngRatingEdDlg* editor = &dialog;
        // Unlike View of a pair, the empty editor can be filled in and stored.
        QVERIFY(editor->OkButton()->isEnabled());
        QCOMPARE(edit(*editor, RatingField::Model)->text(), QString());
        editor->CancelButton()->click();
    });
    browser->AddButton()->click();
    QCOMPARE(texts(sink), std::vector<std::string>{"Cannot retrieve engine data."});
}

void TestEngineDataEditor::aSaveThatFailsKeepsTheEditorOpen()
{
    CScopedRecordingSink sink;
    const auto browser = openBrowser(1001);
    const std::string before = userFiles();
    const std::string csv = m_Engines->GetUserFileName(false);
    // The function is asked for each path and makes the write fail where it returns true; here
    // that is just the user's engine file.
    CDataFile::SetWriteFaultForTests([csv](const std::string& path) { return path == csv; });
    for (const RatingEditMode mode : {RatingEditMode::Add, RatingEditMode::Modify}) {
        bool stayedOpen = false;
        WithEditor([&stayedOpen](CEngRatingEdDlg& dialog) {
            CEngRatingEdDlg* editor = &dialog;
            // 20700 is unused and the other fields stay valid, so the failed write is the one
            // thing that can stop the save, in both modes.
            edit(*editor, RatingField::EngineId)->setText(QStringLiteral("20700"));
            editor->OkButton()->click();
            stayedOpen = editor->isVisible();
            editor->CancelButton()->click();
        });
        browser->EditRating(mode);
        QVERIFY(stayedOpen);
    }
    // Lifted before the remaining checks, so they run with writing working again.
    CDataFile::SetWriteFaultForTests({});
    // Each refused save told once, by the table, naming the file and why.
    const std::vector<std::string> told = texts(sink);
    // One message for each mode. A second report from the editor for the same failure would make
    // the number larger.
    QCOMPARE(told.size(), std::size_t(2));
    for (const std::string& text : told)
        QVERIFY2(text.starts_with("Your change to the records in " + csv + " was not saved: " + csv +
                                  " could not be written") &&
                     text.ends_with("Nothing was written."),
                 text.c_str());
    // The table holds what its files hold.
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    QCOMPARE(userFiles(), before);
}

void TestEngineDataEditor::deleteAsksAndKeepsPairsWhole()
{
    // The answers are used up in the order of the boxes: OK to the refusal, No and then Yes for
    // 20000, Yes for the pair. A further message box anywhere in this test would shift them.
    CScriptedSink sink({IDOK, IDNO, IDYES, IDYES});
    const auto browser = openBrowser(1001);
    const std::string before = userFiles();

    // Used by the pair: said so, not asked, nothing deleted.
    browser->DeleteButton()->click();
    QCOMPARE(sink.Texts(),
             std::vector<std::string>{
                 "This rating is used as part of a cruise rating.\nDelete the cruise rating first."});
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    QCOMPARE(userFiles(), before);

    // No keeps the rating.
    const auto own = openBrowser(20000);
    own->DeleteButton()->click();
    QCOMPARE(sink.Texts().back(), std::string("Delete the selected rating?"));
    // The second button is the default, so pressing Enter by habit answers No.
    QCOMPARE(sink.Flags().back(), unsigned{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2});
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    QCOMPARE(userFiles(), before);

    // Yes deletes and saves; the rating list starts again on its first item.
    own->DeleteButton()->click();
    QCOMPARE(tableIds(), (std::vector<int>{1001, 1002, 1003}));
    // VK11 of 2024 has no rating left and goes; what is left is chosen.
    QVERIFY(own->ViewButton()->isEnabled());
    QCOMPARE(reloadedIds(), (std::vector<int>{1001, 1002, 1003}));

    // The pair goes by itself, and then its engines can go.
    const auto again = openBrowser(10001);
    // Takes the last Yes. Deleting the pair leaves no pair in the table.
    again->DeleteButton()->click();
    QCOMPARE(m_Pairs->GetCount(), 0);
    QCOMPARE(sink.Texts().size(), std::size_t(4));
}

void TestEngineDataEditor::theCurveButtonEditsACopy()
{
    CScopedRecordingSink sink;
    // The editor is shown directly and not through the browser, so the test can read its values
    // while it stays open.
    CEngRatingEdDlg editor(RatingEditMode::Modify, 1001, *m_Engines, {});
    editor.show();
    // Copies the full array, unused points included, so that the comparison after Cancel covers
    // them too.
    const std::vector<double> before(editor.Values().Rating().Curve.m_X.begin(),
                                     editor.Values().Rating().Curve.m_X.end());
    // Prepares the next curve dialog and must be called before each click on the curve button. The
    // flag chooses whether the dialog ends with OK or Cancel.
    const auto typeFirstSpeed = [](bool ok) {
        WhenModal([ok](QWidget* modal) {
            auto* curve = qobject_cast<CEngineEditDlg*>(modal);
            const auto close = qScopeGuard([modal] {
                if (modal->isVisible())
                    qobject_cast<QDialog*>(modal)->reject();
            });
            QVERIFY(curve);
            QCOMPARE(int{curve->Curve().m_Count}, 10);
            // Row 0, column 0 is the speed of the first point, 1000 r/min; 950 keeps it below the
            // next one, 1100.
            curve->Grid().EditCellAt(0, 0, true);
            QLineEdit* cell = curve->Grid().OpenEditor();
            QVERIFY(cell);
            cell->selectAll();
            QTest::keyClicks(cell, QStringLiteral("950"));
            // Tab leaves the cell and so commits the text. The following check shows the dialog's
            // own curve already changed before either button is pressed.
            QTest::keyClick(cell, Qt::Key_Tab);
            QCOMPARE(curve->Curve().m_X[0], 950.0);
            (ok ? curve->OkButton() : curve->CancelButton())->click();
        });
    };
    typeFirstSpeed(false);
    editor.RatingButton()->click();
    // Cancel drops the 950 that the dialog's curve held, so the editor's rating cannot be sharing
    // that curve.
    QCOMPARE(std::vector<double>(editor.Values().Rating().Curve.m_X.begin(),
                                 editor.Values().Rating().Curve.m_X.end()),
             before);
    typeFirstSpeed(true);
    editor.RatingButton()->click();
    QCOMPARE(editor.Values().Rating().Curve.m_X[0], 950.0);
    // OK brings back the changed point and leaves its neighbour as it was.
    QCOMPARE(editor.Values().Rating().Curve.m_X[1], before[1]);
    QVERIFY(sink.Messages().empty());
}

// The .moc file is included after this because a Q_OBJECT class defined in a .cpp needs its
// generated code in the same translation unit.
TORVANE_TEST_CLASS(TestEngineDataEditor)
#include "test_engine_data_editor.moc"
