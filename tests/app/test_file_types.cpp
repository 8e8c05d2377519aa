// The installed MIME types, as the desktop sees them: a compound file named
// .cfg, .pct or .sct is the Torvane document of that name, while a text file
// named .cfg (the settings of many another program) stays text.
#include "foundation/storage_helper.h"
#include "test_classes.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

class TestFileTypes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typeOfAFile_data();
    void typeOfAFile();

private:
    fs::path m_Root;
};

void TestFileTypes::initTestCase()
{
    // A scratch data folder holds the package as an installation leaves it;
    // the caches are built from it as update-mime-database builds them there.
    m_Root = fs::temp_directory_path() / ("torvane-file-types-" + std::to_string(::getpid()));
    fs::remove_all(m_Root);
    fs::create_directories(m_Root / "share" / "mime" / "packages");
    fs::create_directories(m_Root / "files");
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "packaging" / "torvane-mime.xml",
                  m_Root / "share" / "mime" / "packages" / "torvane.xml");
    QProcess update;
    update.start(QStringLiteral("update-mime-database"),
                 {QString::fromStdString((m_Root / "share" / "mime").string())});
    QVERIFY2(update.waitForFinished(60000),
             "update-mime-database did not run (tools/install-deps.sh installs it)");
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QCOMPARE(update.exitCode(), 0);

    // Before the first look-up: the package ahead of the system's own types,
    // as on a desktop where *.pct is also a picture format.
    const QByteArray scratch = QByteArray::fromStdString((m_Root / "share").string());
    qputenv("XDG_DATA_HOME", scratch);
    qputenv("XDG_DATA_DIRS", scratch + ":/usr/local/share:/usr/share");
}

void TestFileTypes::cleanupTestCase()
{
    fs::remove_all(m_Root);
}

void TestFileTypes::typeOfAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compound");
    QTest::addColumn<QString>("type");
    QTest::newRow("configuration") << "Line haul.cfg" << true << "application/x-torvane-configuration";
    QTest::newRow("text settings named .cfg") << "settings.cfg" << false << "text/plain";
    QTest::newRow("performance comparison")
        << "Fleet.pct" << true << "application/x-torvane-performance-comparison";
    QTest::newRow("simulation comparison")
        << "Routes.sct" << true << "application/x-torvane-simulation-comparison";
}

void TestFileTypes::typeOfAFile()
{
    QFETCH(QString, name);
    QFETCH(bool, compound);
    QFETCH(QString, type);
    const fs::path path = m_Root / "files" / name.toStdString();
    if (compound) {
        CStorageHelper root;
        HRESULT hr = root.CreateDocument(path);
        if (Succeeded(hr))
            hr = root.WriteHeader(1);
        if (Succeeded(hr))
            hr = root.Commit();
        QVERIFY(Succeeded(hr));
    } else {
        std::ofstream(path) << "[display]\nwidth=1024\nheight=768\n";
    }

    const QMimeType found = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path.string()));
    QCOMPARE(found.name(), type);
    QCOMPARE(found.inherits(QStringLiteral("application/x-ole-storage")), compound);
}

TORVANE_TEST_CLASS(TestFileTypes)
#include "test_file_types.moc"
