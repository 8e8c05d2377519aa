/*
 * Answers real message boxes while the sink's own call is still running. The sink returns only
 * when its box is closed, so each test first queues a zero timer; the timer reads what the box
 * shows and presses a button. The returned code is then compared with the Win32 answer expected,
 * and the noted text, icon or caption with what was asked for.
 */
#include "test_classes.h"
#include "uikit/message_box_sink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Presses a button of the next message box once it is shown.
static void pressWhenShown(QMessageBox::StandardButton button, QString* seenText, QMessageBox::Icon* seenIcon)
{
    // The timer can fire before the box is the active modal widget; it then queues itself again,
    // so the wait goes through the event loop and does not block it. The two pointers are copied
    // into each round and must stay valid until the button is pressed.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressWhenShown(button, seenText, seenIcon);
            return;
        }
        *seenText = box->text();
        *seenIcon = box->icon();
        // NoButton stands for whichever button the box made its default, so a row can test that
        // choice without naming the button.
        if (button == QMessageBox::NoButton)
            box->defaultButton()->click();
        else
            box->button(button)->click();
    });
}

class TestMessageBoxSink : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void captionedBoxShowsItsCaption();
};

void TestMessageBoxSink::answers_data()
{
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("icon");
    QTest::newRow("ok") << unsigned(MB_OK | MB_ICONWARNING) << int(QMessageBox::Ok) << int(IDOK)
                        << int(QMessageBox::Warning);
    QTest::newRow("yes") << unsigned(MB_YESNO | MB_ICONQUESTION) << int(QMessageBox::Yes) << int(IDYES)
                         << int(QMessageBox::Question);
    QTest::newRow("no, a question without an icon of its own")
        << unsigned(MB_YESNO) << int(QMessageBox::No) << int(IDNO) << int(QMessageBox::Question);
    // With MB_DEFBUTTON2 the second button, No, is the default, so pressing the default has to
    // give IDNO.
    QTest::newRow("default of yes/no is no with the second default")
        << unsigned(MB_YESNO | MB_DEFBUTTON2) << int(QMessageBox::NoButton) << int(IDNO)
        << int(QMessageBox::Question);
    QTest::newRow("ok without an icon of its own warns")
        << unsigned(MB_OK) << int(QMessageBox::Ok) << int(IDOK) << int(QMessageBox::Warning);
    QTest::newRow("ok that informs") << unsigned(MB_OK | MB_ICONINFORMATION) << int(QMessageBox::Ok)
                                     << int(IDOK) << int(QMessageBox::Information);
    QTest::newRow("cancel") << unsigned(MB_YESNOCANCEL | MB_ICONERROR) << int(QMessageBox::Cancel)
                            << int(IDCANCEL) << int(QMessageBox::Critical);
}

void TestMessageBoxSink::answers()
{
    QFETCH(unsigned, flags);
    QFETCH(int, press);
    QFETCH(int, expected);
    QFETCH(int, icon);
    CMessageBoxSink sink;
    QString text;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // Queued before Show, since nothing after Show runs until the box is answered.
    pressWhenShown(static_cast<QMessageBox::StandardButton>(press), &text, &seenIcon);
    QCOMPARE(sink.Show("Close existing simulation results and continue?", flags, 0), expected);
    QCOMPARE(text, QStringLiteral("Close existing simulation results and continue?"));
    QCOMPARE(int(seenIcon), icon);
}

void TestMessageBoxSink::captionedBoxShowsItsCaption()
{
    CMessageBoxSink sink;
    QString caption;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        box->defaultButton()->click();
    });
    QCOMPARE(sink.ShowCaptioned("Fiailed to bring up index", "HTML Help Error", MB_OK | MB_ICONERROR),
             int(IDOK));
    QCOMPARE(caption, QStringLiteral("HTML Help Error"));
    QCOMPARE(text, QStringLiteral("Fiailed to bring up index"));
}

TORVANE_TEST_CLASS(TestMessageBoxSink)
#include "test_message_box_sink.moc"
