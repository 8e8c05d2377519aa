// The about box: its version line and the release notes it reads, from a
// missing file, a folder, and files at and past the edit's size limit with
// lines longer than the reader's piece.
#include "app/about_dialog.h"
#include "app/rules/release_notes.h"
#include "foundation/services.h"
#include "test_classes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// The notes file's bytes as the reader shows them: CR LF for each line feed.
std::string WithCrLf(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        if (c == '\n')
            shown += '\r';
        shown += c;
    }
    return shown;
}

} // namespace

class TestAboutDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void notesAsShown_data();
    void notesAsShown();
    void aMissingFileIsNamed();
    void aFileThatCannotBeReadShowsNoNotes();
    void theBoxShowsTheVersionAndTheNotes();

private:
    fs::path WriteNotes(const std::string& bytes);

    fs::path m_Root;
};

void TestAboutDialog::init()
{
    m_Root = fs::temp_directory_path() / ("torvane-about-" + std::to_string(::getpid()));
    fs::remove_all(m_Root);
    fs::create_directories(m_Root);
}

void TestAboutDialog::cleanup()
{
    fs::remove_all(m_Root);
}

fs::path TestAboutDialog::WriteNotes(const std::string& bytes)
{
    const fs::path path = m_Root / "ReleaseNotes.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void TestAboutDialog::notesAsShown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    const auto row = [](const char* name, const std::string& file, const std::string& shown) {
        QTest::newRow(name) << QByteArray::fromStdString(file) << QByteArray::fromStdString(shown);
    };

    row("lines", "Torvane 7.1.0\n\n- one\n- two\n", "Torvane 7.1.0\r\n\r\n- one\r\n- two\r\n");
    row("last line without a line feed", "one\ntwo", "one\r\ntwo");
    row("CR LF in the file", "one\r\ntwo\r\n", "one\r\ntwo\r\n");
    row("empty file", "", "");
    const std::string longLine = Repeat('x', 1000) + "\n";
    row("a line longer than a piece is read whole", longLine + "next\n", WithCrLf(longLine + "next\n"));

    // 400 lines of 101 characters as shown: the first 324 stay below 32760.
    std::string many;
    for (int i = 0; i < 400; ++i)
        many += Repeat(static_cast<char>('a' + i % 26), 99) + "\n";
    row("a file longer than 32759 characters shows the lines that fit", many,
        WithCrLf(many.substr(0, 324 * 100)));

    // 32757 characters and CR LF: 32759 in all, which fits; nothing more does.
    const std::string fits = Repeat('x', 32757) + "\n";
    row("32759 characters fit", fits + "y\n", WithCrLf(fits));
    // One more and the line's last piece (246 characters and CR LF) would
    // reach 32760: the 128 whole pieces before it are shown.
    row("a long line ends at its last piece that fits", Repeat('x', 32758) + "\n", Repeat('x', 128 * 254));

    // A piece that would end inside a two-byte character ends before it: its
    // 253 characters still fit after 32506 (32504 and CR LF).
    const std::string before = Repeat('a', 32504) + "\n";
    row("a piece ends on a character boundary", before + Repeat('x', 253) + "\xC3\xA9tail\n",
        WithCrLf(before) + Repeat('x', 253));
}

void TestAboutDialog::notesAsShown()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    const std::string notes = ReadReleaseNotes(WriteNotes(file.toStdString()).string());
    QVERIFY(notes.size() < RELEASE_NOTES_LIMIT);
    QCOMPARE(notes.size(), static_cast<std::size_t>(shown.size()));
    QVERIFY(notes == shown.toStdString());
}

void TestAboutDialog::aMissingFileIsNamed()
{
    const std::string path = (m_Root / "ReleaseNotes.txt").string();
    QCOMPARE(QString::fromStdString(ReadReleaseNotes(path)), QString::fromStdString(path + " not found"));
}

void TestAboutDialog::aFileThatCannotBeReadShowsNoNotes()
{
    // A folder opens, but reading it fails.
    QCOMPARE(QString::fromStdString(ReadReleaseNotes(m_Root.string())),
             QStringLiteral("Release Notes not found."));
}

void TestAboutDialog::theBoxShowsTheVersionAndTheNotes()
{
    const std::string shipped = std::string(TORVANE_SOURCE_DIR) + "/ReleaseNotes.txt";
    CServiceContext context;
    context.releaseNotesPath = shipped;
    CScopedServiceContext services(context);

    CAboutDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Torvane"));
    QCOMPARE(dialog.VersionLabel()->text(), QStringLiteral("Torvane version 7.1.0"));
    QVERIFY(dialog.NotesEdit()->isReadOnly());

    // The edit shows the shipped notes line for line.
    std::ifstream in(shipped, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QVERIFY(!file.empty());
    QCOMPARE(dialog.NotesEdit()->toPlainText(), QString::fromStdString(file));

    bool iconShown = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        iconShown = iconShown || !label->pixmap().isNull();
    QVERIFY2(iconShown, "the program icon is not drawn");

    QLabel* notesLabel = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("&Release Notes:"))
            notesLabel = label;
    QVERIFY(notesLabel);
    QCOMPARE(notesLabel->buddy(), dialog.NotesEdit());

    dialog.resize(dialog.sizeHint());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (const char* shots = std::getenv("TORVANE_SHOTS_DIR"))
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(shots) + "/about.png"));

    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

TORVANE_TEST_CLASS(TestAboutDialog)
#include "test_about_dialog.moc"
