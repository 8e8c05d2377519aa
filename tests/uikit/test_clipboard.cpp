/*
 * Checks that a filled grid reaches the system clipboard as plain text: tabs between cells, CR LF
 * between rows, no line end after the last row, and the leading spaces of a cell kept.
 */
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
    QCOMPARE(clip.SetCell(0, 0, "Gear"), 0);
    QCOMPARE(clip.SetCell(0, 1, "Speed"), 0);
    QCOMPARE(clip.SetCell(1, 0, "1st"), 0);
    QCOMPARE(clip.SetCell(1, 1, "  12.3"), 0);
    QCOMPARE(CopyToClipboard(clip), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Gear\tSpeed\r\n1st\t  12.3"));
}

TORVANE_TEST_CLASS(TestClipboard)
#include "test_clipboard.moc"
