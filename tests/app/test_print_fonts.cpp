// The print fonts and line steps: the eight fonts in the face the settings
// name ("Arial" without one), their character heights in 0.01 inch as the
// canvas draws its font roles, weights and styles, and the four line steps;
// also as the application object hands them out.
#include "app/app_services.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "foundation/canvas.h"
#include "foundation/settings_store.h"
#include "reports/pages/print_fonts.h"
#include "test_classes.h"

#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using FontAccessor = std::function<const PRINT_FONT&(const CPrintFonts&)>;

// The key under which the tests store and look up the font. The section name is added behind
// another backslash, so the named face sits under "Software\\Torvane\\Torvane\\Print formatting".
const std::string PROFILE = "Software\\Torvane\\Torvane";

// The process id in the name keeps two simultaneous runs of the program apart. Within one run
// every call gives the same path, so what one test stores would reach the next if cleanup() did
// not remove the file.
std::filesystem::path scratchSettings()
{
    return std::filesystem::temp_directory_path() /
           ("torvane-print-fonts-" + std::to_string(::getpid()) + ".ini");
}

} // namespace

// QTest::addColumn and QFETCH carry values by their meta type. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FontAccessor)
Q_DECLARE_METATYPE(FontRole)

class TestPrintFonts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this slot by its name and runs it after each test function, and after each
    // data row too.
    void cleanup();

    void pointsBecomeUnits_data();
    void pointsBecomeUnits();
    void eightFonts_data();
    void eightFonts();
    void lineSteps();
    void faceFromTheSettings_data();
    void faceFromTheSettings();
    void theApplicationHandsThemOut();
};

// Without this the "DejaVu Sans" stored by one row of faceFromTheSettings would still be there for
// the next row, which expects "Arial". Removing a file that was never written is no error:
// remove() then just returns false.
void TestPrintFonts::cleanup()
{
    std::filesystem::remove(scratchSettings());
}

// A point is 1/72 inch and a unit 0.01 inch, so the units are points * 100 / 72, rounded to the
// nearest: 16 pt gives 22.2 and so 22, 22 pt gives 30.6 and so 31.
void TestPrintFonts::pointsBecomeUnits_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("units");
    QTest::newRow("16 pt") << 16 << 22;
    QTest::newRow("22 pt") << 22 << 31;
    QTest::newRow("11 pt") << 11 << 15;
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("half a unit rounds up: 9 pt") << 9 << 13; // 12.5
    QTest::newRow("72 pt is an inch") << 72 << 100;
}

void TestPrintFonts::pointsBecomeUnits()
{
    QFETCH(int, points);
    QFETCH(int, units);
    QCOMPARE(PointsToUnits(points), units);
}

// Each row pairs an accessor of CPrintFonts with the canvas role and the looks its font must have.
// The heights follow the conversion tested above, such as 11 pt to 15 units; the small font has no
// point size in its name, and its 9 is given directly.
void TestPrintFonts::eightFonts_data()
{
    QTest::addColumn<FontAccessor>("font");
    QTest::addColumn<FontRole>("role");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");

    QTest::newRow("page header") << FontAccessor(&CPrintFonts::GetFont16ptBoldItalic) << FontRole::Title << 22
                                 << 700 << true << false;
    QTest::newRow("cover title") << FontAccessor(&CPrintFonts::GetFont22ptBold) << FontRole::Cover << 31
                                 << 700 << false << false;
    QTest::newRow("report text") << FontAccessor(&CPrintFonts::GetFont11pt) << FontRole::Text << 15 << 400
                                 << false << false;
    QTest::newRow("underlined text") << FontAccessor(&CPrintFonts::GetFont11ptUnderline)
                                     << FontRole::TextUnderline << 15 << 400 << false << true;
    QTest::newRow("report headings") << FontAccessor(&CPrintFonts::GetFont11ptBold) << FontRole::TextBold
                                     << 15 << 700 << false << false;
    QTest::newRow("table text") << FontAccessor(&CPrintFonts::GetFont8pt) << FontRole::Body << 11 << 400
                                << false << false;
    QTest::newRow("table headings") << FontAccessor(&CPrintFonts::GetFont8ptBold) << FontRole::Heading << 11
                                    << 700 << false << false;
    // The smallest font, two units below the 8 pt ones. Its line step, tested in lineSteps(), is
    // 10.
    QTest::newRow("small text") << FontAccessor(&CPrintFonts::GetFontSmall) << FontRole::Small << 9 << 400
                                << false << false;
}

void TestPrintFonts::eightFonts()
{
    QFETCH(FontAccessor, font);
    QFETCH(FontRole, role);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);

    // Nothing has been stored in this file, so the settings name no face and the last check of the
    // test expects "Arial".
    const CSettingsStore settings(scratchSettings());
    CPrintFonts fonts;
    fonts.Create(settings, PROFILE);
    // The accessor is a pointer to a member function wrapped in std::function, so it is called
    // with the object as its argument. This lets one test body serve all eight getters.
    const PRINT_FONT& made = font(fonts);
    QCOMPARE(made.role, role);
    QCOMPARE(made.height, height);
    // The canvas draws the role at the same height.
    QCOMPARE(made.height, FontRoleEmHeight(role));
    QCOMPARE(made.weight, weight);
    QCOMPARE(made.italic, italic);
    QCOMPARE(made.underline, underline);
    QCOMPARE(made.face, std::string("Arial"));
}

void TestPrintFonts::lineSteps()
{
    // Before Create() the 11 pt step is 0, so a caller that lays out lines with it too early would
    // not move down the page.
    CPrintFonts fonts;
    QCOMPARE(fonts.GetLineHeight11pt(), 0);
    // The store is a temporary that ends with this statement. The steps read below must therefore
    // come from the fonts object itself, not from the settings.
    fonts.Create(CSettingsStore(scratchSettings()), PROFILE);
    // Each step is a little more than the height of its font: 17 for 15 units, 12 for 11 and 10
    // for 9.
    QCOMPARE(fonts.GetLineHeight11pt(), 17);
    QCOMPARE(fonts.GetLineHeight8pt(), 12);
    QCOMPARE(fonts.GetLineHeightSmall(), 10);
    // The step without a size in its name stays 0 even after Create(), unlike the three above.
    QCOMPARE(fonts.GetLineHeight(), 0);
}

void TestPrintFonts::faceFromTheSettings_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("face");
    QTest::newRow("no section") << ""
                                << ""
                                << "Arial";
    QTest::newRow("the face named") << "Print formatting"
                                    << "DejaVu Sans"
                                    << "DejaVu Sans";
    // Here a face is stored under "Font", but in a different section. The row fails if the lookup
    // goes by the value name alone.
    QTest::newRow("another section does not count") << "Graph"
                                                    << "DejaVu Sans"
                                                    << "Arial";
}

void TestPrintFonts::faceFromTheSettings()
{
    QFETCH(QString, section);
    QFETCH(QString, stored);
    QFETCH(QString, face);

    CSettingsStore settings(scratchSettings());
    // A row without a section stores nothing, so it also covers a settings file that does not
    // exist.
    if (!section.isEmpty())
        QVERIFY(settings.SetString(PROFILE + "\\" + section.toStdString(), "Font", stored.toStdString()));
    CPrintFonts fonts;
    fonts.Create(settings, PROFILE);
    // The face is read from the whole set and from two of its fonts, the largest and the smallest,
    // to show that the name reaches the single fonts as well.
    QCOMPARE(QString::fromStdString(fonts.GetFace()), face);
    QCOMPARE(QString::fromStdString(fonts.GetFont22ptBold().face), face);
    QCOMPARE(QString::fromStdString(fonts.GetFontSmall().face), face);
    // A face of any name keeps the heights.
    QCOMPARE(fonts.GetFont22ptBold().height, 31);
}

void TestPrintFonts::theApplicationHandsThemOut()
{
    // Declared before the application so that it is destroyed after it: the test folders have to
    // outlast the object that runs in them.
    const CAppTestFolders folders("torvane-print-fonts");
    CTorvaneApp app(CTorvaneApp::DataLoad::None);
    // No call to CreatePrintFonts() comes first: the application has its fonts ready once it is
    // constructed, even when it loads no data.
    QCOMPARE(app.Services().GetFont16ptBoldItalic().height, 22);
    QCOMPARE(app.Services().GetFont11ptUnderline().underline, true);
    QCOMPARE(app.Services().GetFontSmall().height, 9);
    QCOMPARE(app.Services().GetLineHeight11pt(), 17);
    QCOMPARE(app.Services().GetLineHeight8pt(), 12);
    QCOMPARE(app.Services().GetLineHeightSmall(), 10);
    QCOMPARE(app.Services().GetLineHeight(), 0);

    const std::string key = std::string(CTorvaneApp::PROFILE_KEY) + "\\Print formatting";
    QVERIFY(app.Services().Settings().SetString(key, "Font", "Liberation Serif"));
    // The fonts take their face from the settings when they are created, so they are made again
    // after the new name is stored.
    app.Services().CreatePrintFonts();
    QCOMPARE(app.Services().GetPrintFontFace(), std::string("Liberation Serif"));
    QCOMPARE(app.Services().GetFont8ptBold().face, std::string("Liberation Serif"));
    // Takes the stored face out again, so that the settings are left without the section this test
    // added.
    QVERIFY(app.Services().Settings().DeleteKey(key));
}

TORVANE_TEST_CLASS(TestPrintFonts)
#include "test_print_fonts.moc"
