// The main window's rules that need no window: toolbar picture size by screen
// width, the title, the component marks, the Utilities menu by access level,
// where the help is found, and the Customize Views choices.
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "app/command_table.h"
#include "app/format_choices.h"
#include "app/main_frame_rules.h"
#include "app/utilities_menu.h"

#include <QtTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so a new case needs only a new row.
class TestFrameRules : public QObject {
    Q_OBJECT
private slots:
    void toolbarImageSizeByScreenWidth_data();
    void toolbarImageSizeByScreenWidth();
    void title_data();
    void title();
    void componentMarks_data();
    void componentMarks();
    void toolbarHoldsItsCommandsWithPicturesAndTips();
    void utilitiesMenuByAccessLevel_data();
    void utilitiesMenuByAccessLevel();
    void utilitiesMenuGrowsBackUnderShortTexts();
    void utilitiesMenuShrinksAfterALowerLogin();
    void helpIsFoundBesideTheProgramThenInTheDataFolder();
    void allChartsSetsTheElevenChoicesOnly();
    void tilesStayReadable_data();
    void tilesStayReadable();
};

// The rows stand on both sides of each limit: 16 below 800, 32 from 800 to 1599, 64 from 1600 up.
void TestFrameRules::toolbarImageSizeByScreenWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    QTest::newRow("640") << 640 << 16;
    QTest::newRow("799") << 799 << 16;
    QTest::newRow("800") << 800 << 32;
    QTest::newRow("1599") << 1599 << 32;
    QTest::newRow("1600") << 1600 << 64;
    QTest::newRow("3840") << 3840 << 64;
}

void TestFrameRules::toolbarImageSizeByScreenWidth()
{
    QFETCH(int, width);
    QFETCH(int, side);
    QCOMPARE(ToolbarImageSize(width), side);
}

// Only an empty name becomes "untitled". A single blank is kept, so that title ends in two blanks:
// the one after the dash and the document's own.
void TestFrameRules::title_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("title");
    QTest::newRow("named") << "Fleet 12 tractor" << "Torvane - Fleet 12 tractor";
    QTest::newRow("empty") << "" << "Torvane - untitled";
    QTest::newRow("blank is a title") << " " << "Torvane -  ";
}

void TestFrameRules::title()
{
    QFETCH(QString, document);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(MainFrameTitle(document.toStdString())), title);
}

// A status outside the known ones, such as 7, gives the same mark as "not set". That mark is a
// blank, not an empty string.
void TestFrameRules::componentMarks_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mark");
    QTest::newRow("not set") << 0 << " ";
    QTest::newRow("set") << 1 << QString(QChar(0x2714));
    QTest::newRow("set but incompatible") << 2 << QString(QChar(0x2718));
    QTest::newRow("unknown") << 7 << " ";
}

void TestFrameRules::componentMarks()
{
    QFETCH(int, status);
    QFETCH(QString, mark);
    QCOMPARE(QString::fromStdString(ComponentMarkText(status)), mark);
}

void TestFrameRules::toolbarHoldsItsCommandsWithPicturesAndTips()
{
    const std::vector<int>& layout = ToolbarLayout();
    // The 31 entries include six zeros, which are separators and not commands; that leaves 25
    // commands, each checked in the loop below.
    QCOMPARE(layout.size(), std::size_t(31));
    QCOMPARE(std::count(layout.begin(), layout.end(), 0), std::ptrdiff_t(6));
    std::set<std::string> pictures;
    for (int id : layout) {
        if (id == 0)
            continue;
        // Null when the command table lacks the id, so it is checked before the entry is read.
        const COMMAND_ENTRY* entry = FindCommand(id);
        QVERIFY2(entry, QByteArray::number(id).constData());
        // Reads the first character of the picture's name: an empty name fails here.
        QVERIFY2(*entry->picture, QByteArray::number(id).constData());
        QVERIFY2(!CommandShortText(id).empty(), QByteArray::number(id).constData());
        // insert reports false when the name is already in the set, so two commands sharing a
        // picture fail, with the picture named in the message.
        QVERIFY2(pictures.insert(entry->picture).second, entry->picture);
    }
    QCOMPARE(CommandShortText(ID_FILE_NEW_CONFIGURATION), std::string("New configuration"));
    QCOMPARE(CommandShortText(ID_CONTEXT_HELP), std::string("Context Sensitive Help"));
    QCOMPARE(CommandShortText(ID_VIEW_CHANGE_FORMAT), std::string("Change format"));
}

namespace {

// A separator is an item with id 0, so it takes up a position and counts in Items().size().
int separators(const CUtilitiesMenu& menu)
{
    return static_cast<int>(std::count_if(menu.Items().begin(), menu.Items().end(),
                                          [](const UTILITY_ITEM& item) { return item.id == 0; }));
}

} // namespace

// The counts include the separators. Engineering adds one separator and seven tools to the six
// sales items, which makes 14; the administrator adds one more separator and four tools, which
// makes 19. The levels are not a scale: 2 lies between engineering and administrator but gets the
// sales menu.
void TestFrameRules::utilitiesMenuByAccessLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("separatorCount");
    QTest::newRow("sales") << 0 << 6 << 0;
    QTest::newRow("engineering") << 1 << 14 << 1;
    QTest::newRow("administrator") << 3 << 19 << 2;
    QTest::newRow("an unknown level counts as sales") << 2 << 6 << 0;
}

void TestFrameRules::utilitiesMenuByAccessLevel()
{
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(int, separatorCount);
    CUtilitiesMenu menu;
    menu.Trim(level);
    QCOMPARE(int(menu.Items().size()), count);
    QCOMPARE(separators(menu), separatorCount);
    // Trimming again for the same level changes nothing.
    const std::vector<UTILITY_ITEM> once = menu.Items();
    // The menu may be trimmed again at a later login, so a repeat must neither remove more nor add
    // anything twice.
    menu.Trim(level);
    QVERIFY(menu.Items() == once);
    // The first group always keeps the menu's own texts.
    QCOMPARE(menu.Items().front().text, std::string("&Select Configuration..."));
    // Index 5 is the last of the six items that every level keeps, so this text is the same in
    // each row.
    QCOMPARE(menu.Items()[5].text, std::string("Plot &Performance Curves..."));
}

// An item that was trimmed away and comes back does not get its first text but a short one, mostly
// without the dots. The menu therefore depends on the levels it has been through, not just on the
// present one.
void TestFrameRules::utilitiesMenuGrowsBackUnderShortTexts()
{
    CUtilitiesMenu menu;
    menu.Trim(0);
    QCOMPARE(menu.Items().size(), std::size_t(6));
    menu.Trim(3);
    QCOMPARE(menu.Items().size(), std::size_t(19));
    // Both separators must come back at their fixed positions; a tool put back in the wrong place
    // would leave a command's id here instead of 0.
    QCOMPARE(menu.Items()[CUtilitiesMenu::DATA_EDITOR_SEPARATOR].id, 0);
    QCOMPARE(menu.Items()[CUtilitiesMenu::ADMINISTRATION_SEPARATOR].id, 0);
    // These are the eleven tools missing at level 0: seven from the engineering group and four
    // from the administration group.
    const std::vector<std::pair<int, std::string>> expected = {
        {ID_UTILITIES_ENGINE_DATA_EDITOR, "&Engine Data Editor"},
        {ID_UTILITIES_AXLE_DATA_EDITOR, "&Axle Data Editor"},
        {ID_UTILITIES_TIRE_DATA_EDITOR, "&Tire Data Editor"},
        {ID_UTILITIES_FUEL_MAP_EDITOR, "&Fuel Map Editor"},
        {ID_UTILITIES_FUEL_MAP_PLOT, "Fuel Map"},
        {ID_UTILITIES_ENVIRONMENT, "Environ&mental Conditions"},
        {ID_UTILITIES_DYNAMOMETER, "Dynamometer..."},
        {ID_UTILITIES_REGENERATION_EDITOR, "&Regen Trigger Editor"},
        {ID_UTILITIES_TESTS, "C&onfiguration/Route Tests"},
        {ID_UTILITIES_EXPORT_CSV, "Export To Csv"},
        {ID_UTILITIES_DATA_VERIFICATION, "Data Verification Test"},
    };
    for (const auto& [id, text] : expected) {
        const UTILITY_ITEM* item = menu.Find(id);
        QVERIFY2(item, QByteArray::number(id).constData());
        QCOMPARE(item->text, text);
    }

    // From engineering to administrator only the administration tools come back.
    CUtilitiesMenu engineering;
    engineering.Trim(1);
    engineering.Trim(3);
    QCOMPARE(engineering.Items().size(), std::size_t(19));
    // The dots show that this item was never removed: level 1 kept it with its first text. The
    // export below was trimmed, so it has the short one.
    QCOMPARE(engineering.Find(ID_UTILITIES_ENGINE_DATA_EDITOR)->text, std::string("&Engine Data Editor..."));
    QCOMPARE(engineering.Find(ID_UTILITIES_EXPORT_CSV)->text, std::string("Export To Csv"));
}

void TestFrameRules::utilitiesMenuShrinksAfterALowerLogin()
{
    CUtilitiesMenu menu;
    menu.Trim(3);
    menu.Trim(1);
    QCOMPARE(menu.Items().size(), std::size_t(14));
    // The data verification belongs to the administration group and goes, while the dynamometer is
    // an engineering tool and stays.
    QVERIFY(!menu.Find(ID_UTILITIES_DATA_VERIFICATION));
    QVERIFY(menu.Find(ID_UTILITIES_DYNAMOMETER));
    menu.Trim(0);
    QCOMPARE(menu.Items().size(), std::size_t(6));
    QVERIFY(!menu.Find(ID_UTILITIES_ENGINE_DATA_EDITOR));
    menu.Trim(1);
    QCOMPARE(menu.Items().size(), std::size_t(14));
    // Having been dropped at level 0, the editor returns without the dots it has in a menu that
    // never lost it.
    QCOMPARE(menu.Find(ID_UTILITIES_ENGINE_DATA_EDITOR)->text, std::string("&Engine Data Editor"));
}

void TestFrameRules::helpIsFoundBesideTheProgramThenInTheDataFolder()
{
    // The process id in the name keeps test programs that run at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("torvane-help-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path program = root / "bin";
    const fs::path data = root / "DataFiles (Torvane)";
    fs::create_directories(program / "help");
    fs::create_directories(data / "help");

    // Both help folders exist but are empty: a folder alone is not enough, the file itself must be
    // there.
    QVERIFY(!FindHelpFile(program, data, "index.html"));
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the next line looks for it.
    std::ofstream(data / "help" / "index.html") << "<html></html>";
    QCOMPARE(FindHelpFile(program, data, "index.html").value(), data / "help" / "index.html");
    std::ofstream(program / "help" / "index.html") << "<html></html>";
    // Now both folders hold the file, and the one beside the program wins.
    QCOMPARE(FindHelpFile(program, data, "index.html").value(), program / "help" / "index.html");
    // A folder that is not absolute would be read from the current folder: never.
    QVERIFY(!FindHelpFile("bin", "", "index.html"));
    QVERIFY(!FindHelpFile("", "", "index.html"));
    fs::remove_all(root);
}

// On the wide screen eight tiles make four columns and two rows: 1900 / 4 is 475 and 900 / 2 is
// 450. Seven keep that size and leave the last place empty. In 1000 by 560 the same grid would
// give 250 by 280, under the least size, so the tiles stay at 400 by 300 and reach beyond the
// area, to 1600 by 600.
void TestFrameRules::tilesStayReadable_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("tile");
    const QSize least(400, 300);
    // All Graphs: the summary and seven results.
    QTest::newRow("eight on a wide screen") << QSize(1900, 900) << 8 << 4 << QSize(475, 450);
    QTest::newRow("seven on a wide screen") << QSize(1900, 900) << 7 << 4 << QSize(475, 450);
    QTest::newRow("eight on a small screen, at their least size") << QSize(1000, 560) << 8 << 4 << least;
    QTest::newRow("one fills the area") << QSize(1000, 560) << 1 << 1 << QSize(1000, 560);
    QTest::newRow("two side by side") << QSize(1000, 560) << 2 << 2 << QSize(500, 560);
    QTest::newRow("none") << QSize(1000, 560) << 0 << 0 << QSize();
}

void TestFrameRules::tilesStayReadable()
{
    QFETCH(QSize, area);
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(QSize, tile);
    // The last two arguments are the least width and height, and must match the least size used in
    // the data rows.
    const std::vector<WINDOW_TILE> tiles = TileWindows(area.width(), area.height(), count, 400, 300);
    QCOMPARE(int(tiles.size()), count);
    // With a count of 0 the loop does not run, so the 0 columns of that row never serve as a
    // divisor.
    for (int i = 0; i < count; ++i) {
        const WINDOW_TILE& at = tiles[std::size_t(i)];
        QCOMPARE(QSize(at.width, at.height), tile);
        // Rows of equal tiles, left to right, no two overlapping.
        QCOMPARE(at.x, i % columns * tile.width());
        // Remainder and division come before the multiplication: in four columns of 475 by 450,
        // tile 5 is in column 1 of row 1, at 475, 450.
        QCOMPARE(at.y, i / columns * tile.height());
        QVERIFY(at.width >= 400 && at.height >= 300);
    }
}

void TestFrameRules::allChartsSetsTheElevenChoicesOnly()
{
    CViewFormats frame;
    // This view is not one of the eleven and starts with the other format, so it shows whether
    // storing the choices touches more than it should.
    frame.Set(ViewFormat::TimeSpeedRpm, CViewFormats::CHART);
    frame.Set(ViewFormat::PerformanceCurves, CViewFormats::TABLE);
    CFormatChoices choices;
    choices.LoadChoices(frame);
    choices.SetAll(CViewFormats::TABLE);
    // SetAll works on the choices; the frame is checked only after they have been stored back into
    // it.
    choices.StoreChoices(frame);
    for (ViewFormat view : CFormatChoices::Views())
        QCOMPARE(frame.Get(view), CViewFormats::TABLE);
    QCOMPARE(frame.Get(ViewFormat::IdleFuel), CViewFormats::TABLE);
    QCOMPARE(frame.Get(ViewFormat::TimeSpeedRpm), CViewFormats::CHART);
    QCOMPARE(frame.Get(ViewFormat::PerformanceCurves), CViewFormats::TABLE);

    // Each of the eleven maps to its own view of the frame.
    std::set<ViewFormat> views(CFormatChoices::Views().begin(), CFormatChoices::Views().end());
    // A set drops duplicates, so its size equals COUNT only if no view is listed twice.
    QCOMPARE(views.size(), CFormatChoices::COUNT);
    QVERIFY(!views.contains(ViewFormat::TimeSpeedRpm));
    QVERIFY(!views.contains(ViewFormat::PerformanceCurves));
}

TORVANE_TEST_CLASS_APPLESS(TestFrameRules)
#include "test_frame_rules.moc"
