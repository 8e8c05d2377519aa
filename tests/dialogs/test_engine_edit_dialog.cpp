// The power-curve editor driven through its grid: the limits of each column
// in both unit sets, what a refused cell shows while its message is up, cells
// passed through without typing, the first empty row, Insert Row and Delete
// Row, and what OK accepts.
#include "dialogs/engine_edit_dialog.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/engine_rating.h"
#include "shots.h"
#include "test_classes.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps just the texts, in the order shown, so a test can compare the whole list and notice a
// message too many as well as a wrong one.
std::vector<std::string> messages(const CScopedRecordingSink& sink)
{
    std::vector<std::string> shown;
    for (const auto& message : sink.Messages())
        shown.push_back(message.text);
    return shown;
}

// A rating's curve of count points from 1000 r/min in steps of 100, powers
// from 300 hp in steps of 15.
CPowerCurve curveOf(int count)
{
    // The curve has all its slots from the start, and m_Count says how many are points, so count
    // must not exceed the slots. curveOf(3) gives 1000, 1100 and 1200 r/min with 300, 315 and 330
    // hp.
    CPowerCurve curve(ENGINE_RATING_CURVE_SLOTS);
    for (int i = 0; i < count; ++i) {
        curve.m_X[i] = 1000.0 + 100.0 * i;
        curve.m_Y[i] = 300.0 + 15.0 * i;
    }
    curve.m_Count = static_cast<std::uint8_t>(count);
    return curve;
}

std::vector<double> speeds(const CPowerCurve& curve)
{
    // Stops at m_Count, so the unused slots behind the last point take no part in a comparison.
    return std::vector<double>(curve.m_X.begin(), curve.m_X.begin() + curve.m_Count);
}

std::vector<double> powers(const CPowerCurve& curve)
{
    // Same order as speeds(): the power at an index belongs to the speed at that index.
    return std::vector<double>(curve.m_Y.begin(), curve.m_Y.begin() + curve.m_Count);
}

// Whether the editor's text fits its text area, so none of it is scrolled
// out of sight: the contents less the line edit's text margins and its own
// margin of 2 pixels a side.
bool showsWhole(const QLineEdit& editor)
{
    QStyleOptionFrame option;
    // initFrom does not set the frame width, and the style insets the contents rectangle by it. It
    // is therefore filled in by hand, as 0 for an editor without a frame.
    option.initFrom(&editor);
    option.lineWidth =
        editor.hasFrame() ? editor.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &editor) : 0;
    const QRect contents = editor.style()->subElementRect(QStyle::SE_LineEditContents, &option, &editor);
    const QMargins margins = editor.textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
    return editor.fontMetrics().horizontalAdvance(editor.text()) <= room;
}

// The open cell as it stands the moment each message is shown.
class CCellAtMessage : public CMessageSink {
public:
    // The sink in use is remembered before this one takes its place, so the destructor can put it
    // back. Objects of this kind must therefore end in the reverse order of their making.
    explicit CCellAtMessage(CEngineEditDlg& dialog) : m_Dialog(dialog), m_Previous(&GetMessageSink())
    {
        SetMessageSink(this);
    }
    ~CCellAtMessage() override { SetMessageSink(m_Previous); }
    // A copy would put the previous sink back a second time, at the wrong moment.
    CCellAtMessage(const CCellAtMessage&) = delete;
    CCellAtMessage& operator=(const CCellAtMessage&) = delete;

    // Called while the dialog is still dealing with the refused cell, so the cell has to be read
    // here: by the time enter() returns, the editor has moved on. Returning IDOK answers the
    // message at once, and the test does not wait.
    int Show(const std::string& text, unsigned, unsigned) override
    {
        messages.push_back(text);
        const QLineEdit* editor = m_Dialog.Grid().OpenEditor();
        // With no editor open the text becomes a marker that matches no cell, and whole becomes
        // false, so the test fails on its checks instead of reading through null.
        cells.push_back(editor ? editor->text() : QStringLiteral("<closed>"));
        whole.push_back(editor && showsWhole(*editor));
        // Numbered after the text was added, so the first picture is 1.
        SaveShot(&m_Dialog, QStringLiteral("power_curve_refused_%1").arg(messages.size()));
        return IDOK;
    }

    std::vector<std::string> messages;
    // The three lists grow together: the same index in messages, cells and whole belongs to the
    // same message.
    std::vector<QString> cells;
    std::vector<bool> whole;

private:
    // The dialog must outlive this object, so a test declares the dialog first.
    CEngineEditDlg& m_Dialog;
    CMessageSink* m_Previous;
};

} // namespace

// Each data row gets a new user and a scope that makes it the current one. A test picks the units
// on m_User, then opens the dialog on a curve, types through the grid and reads the result back
// from Curve().
class TestEngineEditDlg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cellLimits_data();
    void cellLimits();
    void aRefusedCellShowsItsValueAsTheClosedCellDoes_data();
    void aRefusedCellShowsItsValueAsTheClosedCellDoes();
    void passingThroughChangesNothing();
    void theFirstEmptyRow();
    void insertAndDeleteRows();
    void okNeedsRisingSpeeds_data();
    void okNeedsRisingSpeeds();
    void theButtonsTakeAValueTypedAfterAClick_data();
    void theButtonsTakeAValueTypedAfterAClick();

private:
    std::unique_ptr<CEngineEditDlg> open(const CPowerCurve& curve);
    // Types text into a cell and leaves it with Tab.
    static void enter(CEngineEditDlg& dialog, int row, int column, const QString& text);

    // The context points at this member, so a unit preset set on it later in a test reaches the
    // dialog. Members are destroyed in reverse order, so the scope goes before the context and the
    // user it depends on.
    CCurrentUser m_User;
    CServiceContext m_Context;
    std::unique_ptr<CScopedServiceContext> m_Scope;
};

void TestEngineEditDlg::init()
{
    // A new user also drops the unit preset that the data row before may have set.
    m_User = CCurrentUser();
    m_User.m_Name = "Tester";
    m_Context.currentUser = &m_User;
    m_Scope = std::make_unique<CScopedServiceContext>(m_Context);
}

void TestEngineEditDlg::cleanup()
{
    // Ends the scope before the next init. Otherwise the assignment there would build the new
    // scope while the old one was still standing.
    m_Scope.reset();
}

// Gives null when the window does not appear in time, so callers check the result first. The curve
// is set before the dialog is shown.
std::unique_ptr<CEngineEditDlg> TestEngineEditDlg::open(const CPowerCurve& curve)
{
    auto dialog = std::make_unique<CEngineEditDlg>();
    dialog->SetCurve(curve);
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

void TestEngineEditDlg::enter(CEngineEditDlg& dialog, int row, int column, const QString& text)
{
    dialog.Grid().EditCellAt(row, column, true);
    QLineEdit* editor = dialog.Grid().OpenEditor();
    // A failure here leaves only this helper; the test that called it goes on and fails at its own
    // checks.
    QVERIFY(editor);
    // Selecting the old text makes the typed text replace it instead of being added to it.
    editor->selectAll();
    // Typing an empty string sends no keys at all, so the cell is emptied by deleting the
    // selection.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    // Leaving the cell is what has the value checked and stored, so the message and the curve can
    // be looked at as soon as enter() returns.
    QTest::keyClick(editor, Qt::Key_Tab);
}

void TestEngineEditDlg::cellLimits_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty when taken
    QTest::addColumn<double>("power");    // of point 1 afterwards, hp
    QTest::addColumn<double>("speed");    // of point 1 afterwards
    // The limits themselves are accepted, as the rows for 800 and 6000 show. A refused value
    // leaves the point at its 1100 r/min and 315 hp, and so does text that is not a number, which
    // gets the same message.
    const QString speedRange = QStringLiteral("Value must be in range 800.0 to 6000.0");
    QTest::newRow("6000 r/min") << 0 << 0 << "6000"
                                << "" << 315.0 << 6000.0;
    QTest::newRow("800 r/min") << 0 << 0 << "800"
                               << "" << 315.0 << 800.0;
    QTest::newRow("6000.5 r/min") << 0 << 0 << "6000.5" << speedRange << 315.0 << 1100.0;
    QTest::newRow("799.9 r/min") << 0 << 0 << "799.9" << speedRange << 315.0 << 1100.0;
    QTest::newRow("r/min not a number") << 0 << 0 << "fast" << speedRange << 315.0 << 1100.0;
    QTest::newRow("power not a number") << 0 << 1 << "lots"
                                        << "Value must be in range 0.0 to 2000.0" << 315.0 << 1100.0;
    QTest::newRow("2000 hp") << 0 << 1 << "2000"
                             << "" << 2000.0 << 1100.0;
    // Powers are stored in hp whatever the units. The limit of 2000 hp times 0.7457 is 1491.4 kW,
    // so this value is just accepted and 1491.5 is not.
    QTest::newRow("1491.4 kW") << 1 << 1 << "1491.4"
                               << "" << 1491.4 / 0.7457 << 1100.0;
    QTest::newRow("1491.5 kW") << 1 << 1 << "1491.5"
                               << "Value must be in range 0.0 to 1491.4" << 315.0 << 1100.0;
    QTest::newRow("10000.1 lb-ft") << 0 << 2 << "10000.1"
                                   << "Value must be in range 0.0 to 10000.0" << 315.0 << 1100.0;
    // The torque limit of 10000 lb-ft times 1.35582 is 13558.2 Nm, so this is one tenth too much.
    QTest::newRow("13558.3 Nm") << 1 << 2 << "13558.3"
                                << "Value must be in range 0.0 to 13558.2" << 315.0 << 1100.0;
    // A torque sets the power that gives it at the point's speed.
    QTest::newRow("1500 lb-ft") << 0 << 2 << "1500"
                                << "" << 1500.0 * 1100.0 / 5252.0 << 1100.0;
    // 2000 Nm is about 1475.1 lb-ft, and at 1100 r/min that takes about 309 hp. The speed stays;
    // the power is what gets written.
    QTest::newRow("2000 Nm") << 1 << 2 << "2000"
                             << "" << 2000.0 * 1100.0 / 5252.0 / 1.35582 << 1100.0;
}

void TestEngineEditDlg::cellLimits()
{
    QFETCH(int, preset);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(double, power);
    QFETCH(double, speed);
    // Set before the dialog is opened, because its unit lines and cells are checked in these
    // units.
    m_User.m_Units.SetPreset(preset);
    CScopedRecordingSink sink;
    const auto dialog = open(curveOf(3));
    QVERIFY(dialog);
    const char* units[2][3] = {{"( r/min )", "( hp )", "( lb-ft )"}, {"( r/min )", "( kW )", "( Nm )"}};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog->UnitLine(i)->text(), QString::fromLatin1(units[preset][i]));

    // Row 1 is the middle one of three points, so a value written to the wrong row shows up in the
    // neighbour above or below.
    enter(*dialog, 1, column, text);
    QCOMPARE(messages(sink), message.isEmpty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{message.toStdString()});
    // Typing into a row that has a point changes that point and adds none.
    QCOMPARE(int{dialog->Curve().m_Count}, 3);
    // Powers typed in kW or given by a torque come out of a calculation, so they are compared with
    // a small tolerance.
    QVERIFY(qAbs(dialog->Curve().m_Y[1] - power) < 1e-9);
    QCOMPARE(dialog->Curve().m_X[1], speed);
    QCOMPARE(dialog->Curve().m_Y[0], 300.0); // the neighbours stay
    QCOMPARE(dialog->Curve().m_Y[2], 330.0);
}

void TestEngineEditDlg::aRefusedCellShowsItsValueAsTheClosedCellDoes_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // Each value lies outside its column's range: 9000 is above 6000, -1 is below 0, and 20000 is
    // above both 10000 lb-ft and 13558.2 Nm.
    QTest::newRow("r/min") << 0 << 0 << "9000";
    QTest::newRow("power") << 0 << 1 << "-1";
    QTest::newRow("torque") << 0 << 2 << "20000";
    QTest::newRow("torque in Nm") << 1 << 2 << "20000";
}

// While the message is up the open cell shows the value it keeps, as the
// closed cell shows it and whole: not "1503.981818", whose first digit the
// narrow editor scrolls away. The cell keeps that value.
void TestEngineEditDlg::aRefusedCellShowsItsValueAsTheClosedCellDoes()
{
    QFETCH(int, preset);
    QFETCH(int, column);
    QFETCH(QString, typed);
    m_User.m_Units.SetPreset(preset);
    const auto dialog = open(curveOf(3));
    QVERIFY(dialog);
    // Read before the cell is opened, while the grid still draws it as a closed cell.
    const QString closed = dialog->Grid().GetCellText(1, column);
    QVERIFY(!closed.isEmpty());
    CCellAtMessage watch(*dialog);
    enter(*dialog, 1, column, typed);
    // Checked first, because front() below needs at least one entry.
    QCOMPARE(watch.messages.size(), std::size_t(1));
    QCOMPARE(watch.cells.front(), closed);
    QVERIFY2(watch.whole.front(), qPrintable(watch.cells.front()));
    QCOMPARE(dialog->Grid().GetCellText(1, column), closed);
}

void TestEngineEditDlg::passingThroughChangesNothing()
{
    // In kW and Nm the cells show converted values, so a cell that wrote its own text back could
    // shift the stored power: 315 hp, for one, is 234.8955 kW.
    m_User.m_Units.SetPreset(1);
    CScopedRecordingSink sink;
    const CPowerCurve before = curveOf(6);
    const auto dialog = open(before);
    QVERIFY(dialog);
    SaveShot(dialog.get(), QStringLiteral("power_curve_editor"));
    dialog->Grid().EditCellAt(0, 0, true);
    // Three columns in each of six rows make 18 Tabs, which run along a row and then on to the
    // next, and end in row 6.
    for (int i = 0; i < 6 * 3; ++i) {
        QLineEdit* editor = dialog->Grid().OpenEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    QCOMPARE(dialog->Grid().GetCurrentRow(), 6); // the first empty row, left alone
    // One more Tab leaves the empty row untouched as well, and no point is added for it.
    QTest::keyClick(dialog->Grid().OpenEditor(), Qt::Key_Tab);
    QVERIFY(sink.Messages().empty());
    // The vectors are compared with ==, so even a change in the last digit of a value would be
    // noticed.
    QCOMPARE(speeds(dialog->Curve()), speeds(before));
    QCOMPARE(powers(dialog->Curve()), powers(before));
}

void TestEngineEditDlg::theFirstEmptyRow()
{
    CScopedRecordingSink sink;
    const auto dialog = open(curveOf(0));
    QVERIFY(dialog);

    // Left without typing, refused, or typed below it: nothing appended.
    dialog->Grid().EditCellAt(0, 0, true);
    // The three attempts in turn: row 0 left as it was, 700 refused for being under 800, and a
    // power in row 1 while row 0 is still empty. The last is dropped without a message, so the
    // list below holds just the one for 700.
    QTest::keyClick(dialog->Grid().OpenEditor(), Qt::Key_Tab);
    enter(*dialog, 0, 0, QStringLiteral("700"));
    enter(*dialog, 1, 1, QStringLiteral("250"));
    QCOMPARE(int{dialog->Curve().m_Count}, 0);
    QCOMPARE(messages(sink), std::vector<std::string>{"Value must be in range 800.0 to 6000.0"});
    QCOMPARE(dialog->Grid().GetCellText(1, 1), QString());

    // A power into row 0: a point at 800 r/min.
    enter(*dialog, 0, 1, QStringLiteral("250"));
    // The first point has no row above to take a speed from and gets the lowest one allowed, 800.
    QCOMPARE(int{dialog->Curve().m_Count}, 1);
    QCOMPARE(dialog->Curve().m_X[0], 800.0);
    QCOMPARE(dialog->Curve().m_Y[0], 250.0);
    QCOMPARE(dialog->Grid().GetCellText(0, 2), QStringLiteral("1641.25")); // 250 x 5252 / 800
    // An r/min into the next: the speed of the row above, then the one typed,
    // and power 0 until one is typed.
    enter(*dialog, 1, 0, QStringLiteral("1200"));
    QCOMPARE(speeds(dialog->Curve()), (std::vector<double>{800.0, 1200.0}));
    QCOMPARE(powers(dialog->Curve()), (std::vector<double>{250.0, 0.0}));
    // A torque into the next: the speed of the row above.
    enter(*dialog, 2, 2, QStringLiteral("1313"));
    QCOMPARE(speeds(dialog->Curve()), (std::vector<double>{800.0, 1200.0, 1200.0}));
    // 1313 is a quarter of 5252, so the power is a quarter of 1200: 300 hp.
    QCOMPARE(dialog->Curve().m_Y[2], 1313.0 * 1200.0 / 5252.0);
    QCOMPARE(dialog->Curve().m_X[3], 0.0); // the slot after the last point
    QCOMPARE(dialog->Curve().m_Y[3], 0.0);
    // Still the one message for 700: adding the three points raised none.
    QCOMPARE(sink.Messages().size(), std::size_t(1));
}

void TestEngineEditDlg::insertAndDeleteRows()
{
    CScopedRecordingSink sink;
    const CPowerCurve five = curveOf(5);
    const auto dialog = open(five);
    QVERIFY(dialog);
    const std::vector<double> before = speeds(five);
    // Takes point numbers counted from 1 and gives their speeds in the original curve: {1, 3}
    // gives 1000 and 1200. The grid's rows count from 0, so row 2 is point 3.
    const auto former = [&before](std::vector<int> points) {
        std::vector<double> out;
        for (const int point : points)
            out.push_back(before[static_cast<std::size_t>(point - 1)]);
        return out;
    };

    dialog->Grid().EditCellAt(2, 1, true);
    // Insert Row copies the current row, speed and power, and moves the rest down. Two equal
    // speeds in a row are allowed at this stage; OK is what refuses them.
    dialog->InsertRowButton()->click();
    QCOMPARE(speeds(dialog->Curve()), former({1, 2, 3, 3, 4, 5}));
    QCOMPARE(dialog->Curve().m_Y[2], dialog->Curve().m_Y[3]);
    QCOMPARE(dialog->Curve().m_X[6], 0.0);

    // Puts the five points back, so the deletions do not start from the inserted row.
    dialog->SetCurve(five);
    dialog->Grid().EditCellAt(1, 0, true);
    dialog->DeleteRowButton()->click();
    QCOMPARE(speeds(dialog->Curve()), former({1, 3, 4, 5}));
    // The points behind the deleted one move up, and the slot the last one leaves is set back to
    // 0.
    QCOMPARE(dialog->Curve().m_X[4], 0.0);
    // Row 3 now holds the former point 5, the last one, so this deletes at the end with nothing to
    // move up.
    dialog->Grid().EditCellAt(3, 0, true);
    dialog->DeleteRowButton()->click();
    QCOMPARE(speeds(dialog->Curve()), former({1, 3, 4}));
    // Past the last point neither does anything.
    dialog->Grid().EditCellAt(5, 0, true);
    dialog->InsertRowButton()->click();
    dialog->DeleteRowButton()->click();
    QCOMPARE(speeds(dialog->Curve()), former({1, 3, 4}));

    // A value typed and then Insert Row: the value first, then the copy.
    dialog->Grid().EditCellAt(0, 0, true);
    QLineEdit* editor = dialog->Grid().OpenEditor();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("950"));
    dialog->InsertRowButton()->setFocus(); // as a click takes it
    dialog->InsertRowButton()->click();
    // The typed 950 is in both copies, so it was stored before the row was copied. The 1200 and
    // 1300 behind it are the former points 3 and 4.
    QCOMPARE(speeds(dialog->Curve()), (std::vector<double>{950.0, 950.0, before[2], before[3]}));

    // With 15 points there is no room for another: Insert Row leaves the curve as it is and shows
    // no message.
    const CPowerCurve full = curveOf(15);
    dialog->SetCurve(full);
    dialog->Grid().EditCellAt(4, 0, true);
    dialog->InsertRowButton()->click();
    QCOMPARE(speeds(dialog->Curve()), speeds(full));
    QVERIFY(sink.Messages().empty());
}

void TestEngineEditDlg::okNeedsRisingSpeeds_data()
{
    QTest::addColumn<std::vector<double>>("rpm");
    QTest::addColumn<std::vector<double>>("hp");
    QTest::addColumn<QString>("message"); // empty when OK closes
    // The row the grid stands on after a refusal. It is not looked at when OK closes, hence the -1
    // in the last case.
    QTest::addColumn<int>("row");
    const QString rising =
        QStringLiteral("The power curve needs at least 2 points with rising engine speeds.");
    using V = std::vector<double>;
    QTest::newRow("none") << V{} << V{} << rising << 0;
    // With too few points the grid goes to the first empty row, where the next point belongs: row
    // 0 for none, row 1 for one. When speeds do not rise, it goes to the first point that is not
    // above the one before.
    QTest::newRow("one point") << V{1000} << V{300} << rising << 1;
    QTest::newRow("two equal") << V{1000, 1200, 1200} << V{300, 320, 330} << rising << 2;
    QTest::newRow("falling") << V{1000, 1400, 1300} << V{300, 320, 330} << rising << 2;
    // A cell accepts 800, and a first point made by typing a power gets it, but OK wants the curve
    // to start above it.
    QTest::newRow("from 800") << V{800, 1400} << V{300, 320}
                              << QStringLiteral("The power curve must start above 800 r/min.") << 0;
    // A point made by typing just a speed has power 0 until one is entered, and OK sends the user
    // to that row.
    QTest::newRow("a power of 0") << V{1000, 1400} << V{300, 0}
                                  << QStringLiteral("Every point of the power curve needs a power above 0.")
                                  << 1;
    QTest::newRow("rising") << V{900, 1400} << V{300, 320} << "" << -1;
}

void TestEngineEditDlg::okNeedsRisingSpeeds()
{
    QFETCH(std::vector<double>, rpm);
    QFETCH(std::vector<double>, hp);
    QFETCH(QString, message);
    QFETCH(int, row);
    // The values go straight into the curve and not through the cells, so the cells' own checks
    // cannot get in the way of what OK is given.
    CPowerCurve curve = curveOf(0);
    for (std::size_t i = 0; i < rpm.size(); ++i) {
        curve.m_X[i] = rpm[i];
        curve.m_Y[i] = hp[i];
    }
    curve.m_Count = static_cast<std::uint8_t>(rpm.size());
    CScopedRecordingSink sink;
    const auto dialog = open(curve);
    QVERIFY(dialog);
    dialog->OkButton()->click();
    if (message.isEmpty()) {
        QVERIFY(sink.Messages().empty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // An accepted curve ends here; the checks below are for a refusal, where the dialog stays
        // open.
        return;
    }
    QCOMPARE(messages(sink), std::vector<std::string>{message.toStdString()});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Grid().GetCurrentRow(), row);
    // A refusal changes nothing: the points are there as given, ready to be corrected.
    QCOMPARE(speeds(dialog->Curve()), rpm);
}

void TestEngineEditDlg::theButtonsTakeAValueTypedAfterAClick_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("insert"); // Insert Row, else OK
    QTest::addColumn<std::vector<double>>("rpm");
    QTest::addColumn<bool>("refused");
    using V = std::vector<double>;
    QTest::newRow("OK") << "1250" << false << V{1000, 1100, 1250} << false;
    QTest::newRow("Insert Row") << "1250" << true << V{1000, 1100, 1250, 1250} << false;
    // A refused value must also stop the button's own work: OK does not close, and Insert Row does
    // not copy the row.
    QTest::newRow("OK, refused") << "9000" << false << V{1000, 1100, 1200} << true;
    QTest::newRow("Insert Row, refused") << "9000" << true << V{1000, 1100, 1200} << true;
}

// A click into the open cell places the caret and ends its text mode, so
// leaving the cell for a button does not commit it: the button must, or the
// typed value is lost without a word.
void TestEngineEditDlg::theButtonsTakeAValueTypedAfterAClick()
{
    QFETCH(QString, typed);
    QFETCH(bool, insert);
    QFETCH(std::vector<double>, rpm);
    QFETCH(bool, refused);
    CScopedRecordingSink sink;
    const auto dialog = open(curveOf(3));
    QVERIFY(dialog);
    dialog->Grid().EditCellAt(2, 0, true);
    QLineEdit* editor = dialog->Grid().OpenEditor();
    QVERIFY(editor);
    // A real click into the open editor, near its left edge and at half height, is what brings the
    // cell into the state under test.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QPushButton* button = insert ? dialog->InsertRowButton() : dialog->OkButton();
    // click() on a button does not move the focus as the mouse would, so the focus is moved by
    // hand to make the editor lose it first.
    button->setFocus(); // as a click takes it
    button->click();
    QCOMPARE(speeds(dialog->Curve()), rpm);
    QCOMPARE(messages(sink).size(), std::size_t(refused ? 1 : 0));
    // The dialog closes in one case alone, OK with an accepted value.
    QCOMPARE(dialog->isVisible(), insert || refused);
}

TORVANE_TEST_CLASS(TestEngineEditDlg)
#include "test_engine_edit_dialog.moc"
