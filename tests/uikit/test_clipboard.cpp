#include "foundation/clipboard_text.h"
#include "test_classes.h"
#include "uikit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void gridGoesOnTheClipboardAsText();
};

void TestClipboard::gridGoesOnTheClipboardAsText()
{
    CClipboardText clip;
    clip.SetCell(0, 0, "Gear");
    clip.SetCell(0, 1, "Speed");
    clip.SetCell(1, 0, "1st");
    clip.SetCell(1, 1, "  12.3");
    QCOMPARE(CopyToClipboard(clip), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Gear\tSpeed\r\n1st\t  12.3"));
}

TORVANE_TEST_CLASS(TestClipboard)
#include "test_clipboard.moc"
