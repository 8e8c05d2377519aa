// The small dialogs behind Environmental Conditions, the Regeneration Editor,
// Fuel Map Plot and Plot Performance Curves: their limits, what OK and Cancel
// give back, and the regeneration editor's edited flags.
#include "component_edits.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/environment_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "foundation/message_sink.h"
#include "model/engine.h"
#include "shots.h"
#include "test_classes.h"
#include "ui_environment_dialog.h"
#include "ui_fuel_map_dialog.h"
#include "ui_performance_dialog.h"
#include "ui_regen_trigger_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The edited and default numbers start out equal through the chained assignments, and no edited
// flag is set here, so a test that needs a flag sets it itself. The first highway regeneration
// value, 30, is the number the copy test expects back.
REGEN_EDITOR_FIELDS regenFixture()
{
    REGEN_EDITOR_FIELDS fields;
    fields.application = "Line Haul";
    fields.engineModel = "DD15";
    fields.modelYear = "2010";
    fields.ratedPower = "475";
    fields.powerThreshold = "400";
    CRegenSettings& v = fields.values;
    v.m_TriggerHours = v.m_EditTriggerHours = 40;
    v.m_TriggerMiles = v.m_EditTriggerMiles = 2000;
    v.m_TriggerKg = v.m_EditTriggerKg = 900;
    v.m_HwyRatio = v.m_EditHwyRatio = {1.0, 0.8, 0.6};
    v.m_UrbanRatio = v.m_EditUrbanRatio = {1.5, 1.2, 1.1};
    v.m_HwyRegen = v.m_EditHwyRegen = {30, 0.4};
    v.m_UrbanRegen = v.m_EditUrbanRegen = {45, 0.6};
    return fields;
}

// Compares the names as text through string_view, since comparing two char pointers would compare
// addresses. A name that no field has throws, so a misspelt name ends the test instead of picking
// a wrong field. The result refers into what RegenFields() returns, so that list has to outlive
// the call.
const REGEN_FIELD& fieldNamed(const char* name)
{
    for (const REGEN_FIELD& field : RegenFields())
        if (std::string_view(field.current) == name)
            return field;
    throw std::logic_error(name);
}

} // namespace

// Qt Test runs the private slots as test functions in the order they are declared, except the
// _data slot, which supplies rows to the slot of the same name. Q_OBJECT inside a .cpp file needs
// the .moc include at the end, or the class has no meta-object to run from. The tests share no
// members; dialogs and engines are made afresh inside them.
class TestChoiceDialogs : public QObject {
    Q_OBJECT
private slots:
    void environmentRanges_data();
    void environmentRanges();
    void environmentRefusesAndTakes();
    void regenOkWithoutTypingKeepsTheFlags();
    void regenTypingSetsOneFlagAndCopyClearsIt();
    void regenRefusesNegativeAndNonNumbers();
    void fuelMapLinesAndChoices();
    void performanceCurve();
};

// The columns have to be added before the rows, and the values of a row are streamed in column
// order. The column types must match those in the QFETCH lines of environmentRanges().
void TestChoiceDialogs::environmentRanges_data()
{
    QTest::addColumn<int>("pressureUnit");
    QTest::addColumn<int>("temperatureUnit");
    QTest::addColumn<double>("pressureLow");
    QTest::addColumn<double>("pressureHigh");
    QTest::addColumn<double>("temperatureLow");
    QTest::addColumn<double>("temperatureHigh");
    QTest::newRow("in. Hg and °F") << 0 << 0 << 5.0 << 40.0 << -10.0 << 100.0;
    // These limits are the US ones converted and rounded outward to whole units: 5 in. Hg is about
    // 16.9 kPa and gives 16, 40 in. Hg is about 135.5 kPa and gives 136, -10 °F is about -23.3 °C
    // and gives -24, and 100 °F is about 37.8 °C and gives 38.
    QTest::newRow("kPa and °C") << 1 << 1 << 16.0 << 136.0 << -24.0 << 38.0;
    // The same two temperatures in kelvin: about 249.8 goes down to 249 and about 310.9 goes up to
    // 311.
    QTest::newRow("kPa and K") << 1 << 2 << 16.0 << 136.0 << 249.0 << 311.0;
}

// Runs once for each row of the data slot. The units are filled in by hand and passed to the range
// functions, so the result does not hang on a logged-in user.
void TestChoiceDialogs::environmentRanges()
{
    QFETCH(int, pressureUnit);
    QFETCH(int, temperatureUnit);
    CUnitSettings units;
    units.PressureUnit = pressureUnit;
    units.TemperatureUnit = temperatureUnit;
    const ENVIRONMENT_RANGE pressure = EnvironmentPressureRange(units);
    const ENVIRONMENT_RANGE temperature = EnvironmentTemperatureRange(units);
    QFETCH(double, pressureLow);
    QFETCH(double, pressureHigh);
    QFETCH(double, temperatureLow);
    QFETCH(double, temperatureHigh);
    QCOMPARE(pressure.low, pressureLow);
    QCOMPARE(pressure.high, pressureHigh);
    QCOMPARE(temperature.low, temperatureLow);
    QCOMPARE(temperature.high, temperatureHigh);
}

void TestChoiceDialogs::environmentRefusesAndTakes()
{
    // No user logged in: in. Hg and °F.
    CEnvironmentDialog dialog(59.0, 29.92);
    dialog.show();
    SaveShot(&dialog, QStringLiteral("environment"));
    // With limits of 5 and 40, the first two texts lie one unit outside either end, and the third
    // is not a number. The same dialog serves all three rounds, which works because a refused OK
    // leaves it open.
    for (const char* refused : {"4", "41", "abc"}) {
        // A new sink in each round makes the count of one mean the message of this refusal and not
        // a sum over the rounds.
        CScopedRecordingSink sink;
        dialog.Controls().pressure->setText(QString::fromLatin1(refused));
        dialog.accept();
        QCOMPARE(sink.Messages().size(), std::size_t(1));
        QVERIFY(dialog.isVisible());
        // The refused text stays in the edit field, but the stored pressure is still the one the
        // dialog was opened with.
        QCOMPARE(dialog.Values().pressure, 29.92);
    }
    CScopedRecordingSink sink;
    dialog.Controls().pressure->setText(QStringLiteral("25"));
    // Exactly the lower limit, so this also shows that the limit itself is accepted.
    dialog.Controls().temperature->setText(QStringLiteral("-10"));
    dialog.accept();
    QVERIFY(sink.Messages().empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Values().pressure, 25.0);
    QCOMPARE(dialog.Values().temperature, -10.0);
}

void TestChoiceDialogs::regenOkWithoutTypingKeepsTheFlags()
{
    REGEN_EDITOR_FIELDS fields = regenFixture();
    // The edited and default urban ratios of the fixture are equal, so a flag worked out from the
    // numbers would be 0. Set to 1 here, it has to come back as it was given.
    fields.values.m_UrbanRatioEdited = 1;
    CRegenTriggerDialog dialog;
    dialog.SetFields(fields);
    dialog.show();
    SaveShot(&dialog, QStringLiteral("regeneration"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetFields().values, fields.values);
    for (const REGEN_FIELD& field : RegenFields()) {
        QVERIFY(dialog.DefaultField(field)->isReadOnly());
        // StrongFocus contains the TabFocus bit, so the bit is tested rather than one whole
        // policy. A default field may still take focus by a click, but Tab has to pass over it.
        QVERIFY(!(dialog.DefaultField(field)->focusPolicy() & Qt::TabFocus));
    }
}

void TestChoiceDialogs::regenTypingSetsOneFlagAndCopyClearsIt()
{
    REGEN_EDITOR_FIELDS fields = regenFixture();
    // Gives the copy button a second highway flag to clear, besides the one that typing sets
    // below.
    fields.values.m_HwyRatioEdited = 1;
    CRegenTriggerDialog dialog;
    dialog.SetFields(fields);
    dialog.show();
    QLineEdit* minutes = dialog.CurrentField(fieldNamed("highwayMinutes"));
    minutes->setFocus();
    // Without the selection the typed digits would be added to the 30 already in the field instead
    // of replacing it.
    minutes->selectAll();
    QTest::keyClicks(minutes, QStringLiteral("12"));
    // The reference is held across the button click further down, so the later flag checks rely on
    // Values() giving the dialog's own object and not a copy.
    const CRegenTriggerValues& values = dialog.Values();
    QCOMPARE(values.GetFlag(RegenGroup::HighwayRegen), std::uint8_t(1));
    QCOMPARE(values.GetFlag(RegenGroup::Triggers), std::uint8_t(0));
    QCOMPARE(values.GetFlag(RegenGroup::UrbanRatios), std::uint8_t(0));
    QCOMPARE(values.GetFlag(RegenGroup::UrbanRegen), std::uint8_t(0));
    // A typed value elsewhere stays through the copy.
    QLineEdit* urbanTime = dialog.CurrentField(fieldNamed("urbanTime"));
    urbanTime->setText(QStringLiteral("2.5"));
    // Copying puts the highway defaults back into the edited highway fields: the typed 12 becomes
    // 30 again, and both highway flags drop to 0. The urban field keeps its 2.5.
    QTest::mouseClick(dialog.Controls().copyHighway, Qt::LeftButton);
    QCOMPARE(values.GetFlag(RegenGroup::HighwayRegen), std::uint8_t(0));
    QCOMPARE(values.GetFlag(RegenGroup::HighwayRatios), std::uint8_t(0));
    QCOMPARE(minutes->text(), QStringLiteral("30"));
    QCOMPARE(urbanTime->text(), QStringLiteral("2.5"));
    dialog.accept();
    // After OK the results hold what the fields showed last: 30 from the copy, not the 12 typed
    // before it, and 2.5 from the urban field.
    QCOMPARE(dialog.GetFields().values.m_EditHwyRegen[0], 30.0);
    QCOMPARE(dialog.GetFields().values.m_EditUrbanRatio[0], 2.5);
}

void TestChoiceDialogs::regenRefusesNegativeAndNonNumbers()
{
    for (const REGEN_FIELD& field : RegenFields()) {
        for (const char* refused : {"-1", "x"}) {
            // A new dialog for each field and text, so the one message counted below can come only
            // from the field under test and not from a bad text left by an earlier round.
            CRegenTriggerDialog dialog;
            dialog.SetFields(regenFixture());
            dialog.show();
            CScopedRecordingSink sink;
            dialog.CurrentField(field)->setText(QString::fromLatin1(refused));
            dialog.accept();
            // The field's name is the failure text, as the line number alone would not tell which
            // round of the loop failed.
            QVERIFY2(sink.Messages().size() == 1, field.current);
            // The largest float as the short form tells it, not its 39 digits.
            if (refused == std::string_view("-1")) {
                // The check above returns from the test unless there is exactly one message, so
                // front() has something to read.
                const QString message = QString::fromStdString(sink.Messages().front().text);
                QVERIFY2(message.endsWith(QStringLiteral("Please enter a number between 0 and 3.40282e+38.")),
                         qPrintable(message));
            }
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.GetFields().values, regenFixture().values);
        }
    }
}

void TestChoiceDialogs::fuelMapLinesAndChoices()
{
    CEngine engine;
    EditRating(engine, [&](CEngineRating& r) { r.FuelMapAdv = "ADV"; });
    // The lines are read from the map the plot uses: the advanced one, as
    // the engine here uses no DEF.
    EditAdvMap(engine, [](ENGINE_FUEL_MAP& map) {
        // The cap keeps the loop below within FUEL_MAP_LINES entries, should that constant be
        // smaller than 14.
        map.NRPMPoints = 14 > FUEL_MAP_LINES ? FUEL_MAP_LINES : 14;
        map.NFuelPoints = 3;
        for (int line = 0; line < map.NRPMPoints; ++line)
            map.RPM[line] = static_cast<std::uint16_t>(800 + 100 * line);
    });
    {
        CFuelMapDialog dialog(engine);
        dialog.show();
        SaveShot(&dialog, QStringLiteral("fuel_map"));
        QCOMPARE(dialog.Controls().rpm->itemText(0), QStringLiteral("800"));
        QCOMPARE(dialog.Controls().rpm->itemText(1), QStringLiteral("900"));
        QCOMPARE(dialog.Controls().xAxis->itemText(0), QStringLiteral("Power (BHP)"));
        QCOMPARE(dialog.Controls().yAxis->itemText(0), QStringLiteral("Fuel (lb/hr)"));
        QCOMPARE(dialog.Controls().yAxis->count(), 6);
        dialog.accept();
        // OK without touching a box gives the first entry of all three.
        QCOMPARE(dialog.Choices(), (FUEL_MAP_CHOICES{0, 0, 0}));
    }
    {
        CFuelMapDialog dialog(engine);
        dialog.Controls().rpm->setCurrentIndex(dialog.Controls().rpm->findText(QStringLiteral("1000")));
        dialog.accept();
        QCOMPARE(dialog.Choices().rpmLine, 2);
    }
    // Both earlier dialogs ended with their blocks, so the engine is changed with no dialog open
    // on it. With no map named there are no speeds to list, and OK is disabled because there is no
    // line it could return.
    EditRating(engine, [&](CEngineRating& r) { r.FuelMapAdv = "NONE"; });
    CFuelMapDialog empty(engine);
    QCOMPARE(empty.Controls().rpm->count(), 0);
    QVERIFY(!empty.Controls().buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

void TestChoiceDialogs::performanceCurve()
{
    CPerformanceDialog dialog;
    dialog.show();
    SaveShot(&dialog, QStringLiteral("performance_curve"));
    QCOMPARE(dialog.Controls().plot->itemText(0), QStringLiteral("Power"));
    QCOMPARE(dialog.Controls().plot->itemText(1), QStringLiteral("Torque"));
    dialog.accept();
    QCOMPARE(dialog.GetCurve(), 0);
    CPerformanceDialog torque;
    torque.Controls().plot->setCurrentIndex(1);
    torque.accept();
    QCOMPARE(torque.GetCurve(), 1);
    // The box was moved to Torque, yet Cancel leaves the curve at 0: the choice is taken over on
    // OK and not when the box changes.
    CPerformanceDialog cancelled;
    cancelled.Controls().plot->setCurrentIndex(1);
    cancelled.reject();
    QCOMPARE(cancelled.GetCurve(), 0);
}

TORVANE_TEST_CLASS(TestChoiceDialogs)
#include "test_choice_dialogs.moc"
