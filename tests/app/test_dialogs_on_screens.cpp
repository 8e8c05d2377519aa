// Every dialog of the program (dialog_keys.h) opens whole on the small
// screens people have: a 1024x700 one, and a 1920x1080 one at twice the
// scale, which leaves 960x540 of the program's pixels. As the program runs
// it, over the main window on that screen: its frame inside the room the
// screen leaves to windows, and every button of it that does not scroll with
// its content in full view. The offscreen platform is given both screens
// (fixtures/screens.json; its frames are two pixels wide); on a display, the
// display's own screens are taken, and its window manager's frames. With
// TORVANE_SHOTS_DIR set, each dialog is kept there as a picture, and the
// screen with the dialog on it beside it.
#include "app/app_services.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dialog_keys.h"
#include "documents/config_doc.h"
#include "sample_copy.h"
#include "test_classes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace dialog_keys;

constexpr const char* SMALL = "1024x700";
constexpr const char* SCALED = "1920x1080 at scale 2";

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

bool offscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The part of a widget its window shows: its rectangle, in the window's
// coordinates, less what each of its parents cuts off.
QRect shownPart(const QWidget& widget)
{
    const QWidget* window = widget.window();
    QRect shown(widget.mapTo(window, QPoint(0, 0)), widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return shown & window->rect();
}

bool scrollsWithContent(const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

// What a person on that screen could not reach: empty for a dialog whole
// inside the screen's room with its buttons in view.
QStringList unreachable(QDialog& dialog, const QScreen& screen)
{
    QStringList problems;
    const QRect room = screen.availableGeometry();
    const QRect frame = dialog.frameGeometry();
    if (!room.contains(frame))
        problems << QStringLiteral("frame %1,%2 %3x%4 outside %5,%6 %7x%8")
                        .arg(frame.x())
                        .arg(frame.y())
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(room.x())
                        .arg(room.y())
                        .arg(room.width())
                        .arg(room.height());
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog) || scrollsWithContent(*button))
            continue;
        const QRect whole(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        if (shownPart(*button) != whole)
            problems << QStringLiteral("\"%1\" cut").arg(button->text());
    }
    return problems;
}

} // namespace

class TestDialogsOnScreens : public QObject {
    Q_OBJECT
public:
    // Before the application is made: the platform's screens, when the
    // platform is the offscreen one (a run on a display keeps its own).
    static void initMain()
    {
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
        if (platform == QLatin1String("offscreen"))
            qputenv("QT_QPA_PLATFORM",
                    QByteArray("offscreen:configfile=") + TORVANE_TESTS_DIR "/app/fixtures/screens.json");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { KeptBeside().clear(); }
    void everyDialogOpensWholeWithItsButtonsInView_data();
    void everyDialogOpensWholeWithItsButtonsInView();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
    std::unique_ptr<QMdiArea> m_Main;
    CConfigDoc* m_Doc = nullptr;
};

void TestDialogsOnScreens::initTestCase()
{
    if (offscreen()) {
        for (const char* name : {SMALL, SCALED})
            QVERIFY2(screenNamed(QString::fromLatin1(name)), name);
        QCOMPARE(screenNamed(QString::fromLatin1(SMALL))->availableGeometry().size(), QSize(1024, 700));
        QCOMPARE(screenNamed(QString::fromLatin1(SCALED))->availableGeometry().size(), QSize(960, 540));
    }
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-dialogs-on-screens", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
    m_Main = std::make_unique<QMdiArea>();
    m_App->SetMainWindow(m_Main.get(), m_Main.get());
    CScopedRecordingSink quiet;
    m_Doc = OpenSampleCopy(*m_App, m_Folders->Root(), "Manual T10-1650.cfg", "screens.cfg");
    QVERIFY(m_Doc);
}

void TestDialogsOnScreens::cleanupTestCase()
{
    if (m_Doc) {
        m_Doc->SetModifiedFlag(false);
        m_Doc->OnCloseDocument();
    }
    m_App.reset();
    m_Main.reset();
    m_Folders.reset();
}

void TestDialogsOnScreens::everyDialogOpensWholeWithItsButtonsInView_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("index");
    QStringList screens;
    if (offscreen())
        screens << QString::fromLatin1(SMALL) << QString::fromLatin1(SCALED);
    else
        for (const QScreen* screen : QGuiApplication::screens())
            screens << screen->name();
    for (const QString& screen : screens) {
        for (std::size_t i = 0; i < AllDialogs().size(); ++i)
            QTest::addRow("%s, %s", qPrintable(screen), AllDialogs()[i].name)
                << screen << static_cast<int>(i);
    }
}

void TestDialogsOnScreens::everyDialogOpensWholeWithItsButtonsInView()
{
    QFETCH(QString, screen);
    QFETCH(int, index);
    QScreen* on = screenNamed(screen);
    QVERIFY(on);
    const KEYS_DIALOG& entry = AllDialogs()[static_cast<std::size_t>(index)];
    // The main window fills the screen's room, as maximised.
    m_Main->hide();
    m_Main->setScreen(on);
    m_Main->setGeometry(on->availableGeometry());
    m_Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Main.get()));

    CScopedRecordingSink quiet;
    KEYS_WORLD world{*m_App, *m_Doc, m_App->Services().DataFiles()};
    std::unique_ptr<QDialog> dialog = entry.open(world);
    QVERIFY(dialog);
    // Over the main window, as the program opens it.
    dialog->setParent(m_Main.get(), dialog->windowFlags());
    QStringList problems;
    bool shown = false;
    // Run as the program runs it: some dialogs fill themselves in exec.
    QTimer::singleShot(0, dialog.get(), [&] {
        shown = QTest::qWaitForWindowExposed(dialog.get());
        // A window manager frames and places it after it is shown: given the
        // time it takes, the dialog is where it stays.
        (void)QTest::qWaitFor([&] { return unreachable(*dialog, *on).isEmpty(); }, 2000);
        problems = unreachable(*dialog, *on);
        const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString name =
                QStringLiteral("%1/%2-%3")
                    .arg(folder, screen.section(QLatin1Char(' '), 0, 0),
                         QString::fromLatin1(entry.name).replace(QLatin1Char(' '), QLatin1Char('-')));
            dialog->grab().save(name + QStringLiteral(".png"));
            on->grabWindow(0).save(name + QStringLiteral("-screen.png"));
        }
        dialog->reject();
    });
    dialog->exec();
    QVERIFY(shown);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

TORVANE_TEST_CLASS(TestDialogsOnScreens)
#include "test_dialogs_on_screens.moc"
