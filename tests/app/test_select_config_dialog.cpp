// Select Configuration: the entries shown for the open configurations (long
// paths shortened by characters), the current configuration selected by its
// position, OK making the chosen one the selected configuration and bringing
// its window forward, Cancel changing nothing.
#include "app/rules/select_config.h"
#include "app/select_config_dialog.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/message_sink.h"
#include "modal.h"
#include "shots.h"
#include "test_classes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

namespace {

// A path of exactly count characters, its characters taken from unit in turn
// (a unit may be several bytes of UTF-8).
std::string pathOf(std::size_t count, const std::string& unit)
{
    std::string path = "/";
    // Counting starts at 1 because the leading slash is already the first character, so a count of
    // 78 adds 77 units.
    for (std::size_t i = 1; i < count; ++i)
        path += unit;
    return path;
}

// Callers use the result unchecked, so the dialog must contain a button box that has the requested
// standard button.
QPushButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// A plain MDI area serves as both main window and document area, and no data files are loaded.
struct AppWithArea {
    AppWithArea() : app(CTorvaneApp::DataLoad::None)
    {
        area.resize(900, 700);
        area.show();
        app.SetMainWindow(&area, &area);
    }
    // Goes through the document's first view, so the document must have at least one.
    QMdiSubWindow* windowOf(CConfigDoc* document) { return document->GetViews().front()->GetParentFrame(); }

    // Declared before app so that it is destroyed after it: the application still has its main
    // window while it shuts down.
    QMdiArea area;
    CTorvaneApp app;
};

} // namespace

// Tests that need an application build their own AppWithArea, so open documents never carry over
// from one to the next; only the folders are shared.
class TestSelectConfigDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void entryText_data();
    void entryText();
    void secondOfTwoUntitledIsSelected();
    void okSelectsTheChosenConfiguration();
    void cancelOrNoSelectionChoosesNothing_data();
    void cancelOrNoSelectionChoosesNothing();
    void shot();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestSelectConfigDialog::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-select-config");
}

void TestSelectConfigDialog::cleanupTestCase()
{
    m_Folders.reset();
}

void TestSelectConfigDialog::entryText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    // A null string becomes an empty path, which is how a configuration that was never saved looks
    // to EntryText.
    QTest::newRow("never saved") << QString() << QStringLiteral("Untitled");
    const QString short_ = QStringLiteral("/trucks/t800.cfg");
    QTest::newRow("short") << short_ << short_;
    const QString whole = QString::fromStdString(pathOf(78, "a"));
    QTest::newRow("78 characters whole") << whole << whole;
    // The closing "z" differs from the filler, so the row also proves that the tail is taken from
    // the very end of the path.
    const QString long79 = QString::fromStdString(pathOf(78, "a") + "z");
    // The first 50 characters, a five-character separator and the last 30 make 85. At 79
    // characters the two parts overlap by one: the character at index 49 appears in both.
    QTest::newRow("79 characters shortened")
        << long79 << long79.left(50) + QStringLiteral(" ... ") + long79.right(30);
    // 78 characters of two bytes each: 155 bytes, still shown whole.
    const QString wide = QString::fromStdString(pathOf(78, "\xc3\xa9"));
    QTest::newRow("78 two-byte characters whole") << wide << wide;
    // These 79 characters take 157 bytes. A cut after 50 bytes would fall inside a character (1 +
    // 24 * 2 = 49), so this row fails if the shortening counts bytes.
    const QString wide79 = QString::fromStdString(pathOf(79, "\xc3\xa9"));
    QTest::newRow("79 two-byte characters shortened")
        << wide79 << wide79.left(50) + QStringLiteral(" ... ") + wide79.right(30);
}

void TestSelectConfigDialog::entryText()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    const QString text = QString::fromStdString(CSelectConfig::EntryText(path.toStdString()));
    QCOMPARE(text, shown);
    // QString counts this text in characters, not UTF-8 bytes, so every shortened entry has the
    // same length of 85, whatever the path held.
    if (text.size() > 78)
        QCOMPARE(text.size(), 85);
}

// Both entries read the same, so a search by text would stop at index 0; only selection by
// position gives index 1 and the second document.
void TestSelectConfigDialog::secondOfTwoUntitledIsSelected()
{
    AppWithArea fixture;
    CConfigDoc* first = fixture.app.NewConfiguration();
    CConfigDoc* second = fixture.app.NewConfiguration();
    QVERIFY(first && second);
    QCOMPARE(fixture.app.Finders().GetCurrentConfigDoc(), second);

    CSelectConfigDialog dialog(fixture.app);
    QCOMPARE(dialog.List()->count(), 2);
    QCOMPARE(dialog.List()->itemText(0), QStringLiteral("Untitled"));
    QCOMPARE(dialog.List()->itemText(1), QStringLiteral("Untitled"));
    QCOMPARE(dialog.List()->currentIndex(), 1);
    // The dialog is never run modally here; the click is handled before click() returns, so the
    // choice can be read at once.
    dialogButton(&dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.GetChosenDoc(), second);
}

void TestSelectConfigDialog::okSelectsTheChosenConfiguration()
{
    AppWithArea fixture;
    CConfigDoc* first = fixture.app.NewConfiguration();
    CConfigDoc* second = fixture.app.NewConfiguration();
    CConfigDoc* third = fixture.app.NewConfiguration();
    QVERIFY(first && second && third);
    second->SetPathName((m_Folders->Root() / "t800.cfg").string());
    QCOMPARE(fixture.app.Finders().GetSelectedConfig(), third);

    // A failed check inside the handler leaves only the handler, so this flag lets the test itself
    // confirm that the expected dialog appeared.
    bool ran = false;
    // Set up before the command is called, because the command does not return until its modal
    // dialog is closed.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CSelectConfigDialog*>(modal);
        QVERIFY(dialog);
        ran = true;
        QCOMPARE(dialog->List()->currentIndex(), 2);
        // The entry equals the full path only while that path has at most 78 characters, so the
        // test folder's root must stay short.
        QCOMPARE(dialog->List()->itemText(1).toStdString(), second->GetPathName());
        // Moves away from the preselected third configuration, so the checks after the command can
        // pass only if the choice took effect.
        dialog->List()->setCurrentIndex(0);
        // OK is the default button.
        QTest::keyClick(dialog->List(), Qt::Key_Return);
    });
    QVERIFY(SelectConfiguration(fixture.app, &fixture.area));
    QVERIFY(ran);
    QCOMPARE(fixture.app.Finders().GetSelectedConfig(), first);
    QCOMPARE(fixture.app.Finders().GetCurrentConfigDoc(), first);
    QCOMPARE(fixture.area.activeSubWindow(), fixture.windowOf(first));
}

void TestSelectConfigDialog::cancelOrNoSelectionChoosesNothing_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 OK with nothing selected
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("OK with nothing selected") << 2;
}

void TestSelectConfigDialog::cancelOrNoSelectionChoosesNothing()
{
    QFETCH(int, how);
    AppWithArea fixture;
    CConfigDoc* first = fixture.app.NewConfiguration();
    CConfigDoc* second = fixture.app.NewConfiguration();
    QVERIFY(first && second);

    CSelectConfigDialog* shown = nullptr;
    WhenModal([&](QWidget* modal) {
        shown = qobject_cast<CSelectConfigDialog*>(modal);
        QVERIFY(shown);
        // Cancel and Escape are tried with the first configuration chosen, which is not the
        // current one, so applying it by mistake would show. Index -1 clears the selection,
        // leaving OK nothing to choose.
        shown->List()->setCurrentIndex(how == 2 ? -1 : 0);
        if (how == 0)
            dialogButton(shown, QDialogButtonBox::Cancel)->click();
        else if (how == 1)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            dialogButton(shown, QDialogButtonBox::Ok)->click();
    });
    QVERIFY(!SelectConfiguration(fixture.app, &fixture.area));
    // Serves only as a sign that the handler ran; the dialog is not used again after the command
    // has returned.
    QVERIFY(shown);
    QCOMPARE(fixture.app.Finders().GetSelectedConfig(), second);
    QCOMPARE(fixture.area.activeSubWindow(), fixture.windowOf(second));
}

void TestSelectConfigDialog::shot()
{
    AppWithArea fixture;
    CConfigDoc* first = fixture.app.NewConfiguration();
    CConfigDoc* second = fixture.app.NewConfiguration();
    CConfigDoc* third = fixture.app.NewConfiguration();
    QVERIFY(first && second && third);
    // The part below the root alone has 101 characters, so this entry is shortened wherever the
    // test folder lies.
    first->SetPathName((m_Folders->Root() / "Fleet Sales" / "Northern Haulage" / "2026 quotes" /
                        "Line-haul tractor 80000 lb with 10-speed and 3.42 axles.cfg")
                           .string());
    third->SetPathName((m_Folders->Root() / "t800.cfg").string());
    // The third configuration was created last; activating the second one's window makes it
    // current, so the preselected index must be 1 rather than 2.
    fixture.area.setActiveSubWindow(fixture.windowOf(second));

    CSelectConfigDialog dialog(fixture.app, &fixture.area);
    QCOMPARE(dialog.List()->currentIndex(), 1);
    QVERIFY(dialog.List()->itemText(0).contains(QStringLiteral(" ... ")));
    dialog.show();
    // The picture is taken only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveShot(&dialog, QStringLiteral("select_configuration"));
    dialog.List()->showPopup();
    // The open list is a top-level window of its own, reached through its view, and would be
    // missing from a picture of the dialog.
    SaveShot(dialog.List()->view()->window(), QStringLiteral("select_configuration_list"));
    dialog.List()->hidePopup();
}

TORVANE_TEST_CLASS(TestSelectConfigDialog)
#include "test_select_config_dialog.moc"
