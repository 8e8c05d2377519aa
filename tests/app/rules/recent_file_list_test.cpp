// The recent-file list: newest first, four entries, a path once, kept in the
// settings so that the next start finds the same list.
#include "app/recent_file_list.h"
#include "foundation/settings_store.h"
#include "test_classes.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string KEY = "Software\\Torvane\\Torvane\\Recent File List";

std::filesystem::path scratchSettings()
{
    return std::filesystem::temp_directory_path() / ("torvane-recent-files-" + std::to_string(::getpid()) + ".ini");
}

using Paths = std::vector<std::string>;

} // namespace

class TestRecentFileList : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { std::filesystem::remove(scratchSettings()); }
    void newestFirstAndFourAtMost();
    void theNextStartFindsTheList();
    void reopeningTheNewestFileWritesNothing();
};

void TestRecentFileList::newestFirstAndFourAtMost()
{
    CSettingsStore settings(scratchSettings());
    CRecentFileList list(settings, KEY, 4);
    list.Load();
    QVERIFY(list.GetEntries().empty());

    for (const char* path : {"/a.cfg", "/b.cfg", "/c.cfg", "/d.cfg", "/e.cfg"})
        QVERIFY(list.Add(path));
    QCOMPARE(list.GetEntries(), (Paths{"/e.cfg", "/d.cfg", "/c.cfg", "/b.cfg"}));

    // A path already there moves up instead of standing twice.
    QVERIFY(list.Add("/c.cfg"));
    QCOMPARE(list.GetEntries(), (Paths{"/c.cfg", "/e.cfg", "/d.cfg", "/b.cfg"}));
    QVERIFY(list.Add(""));
    QCOMPARE(list.GetEntries().size(), std::size_t(4));
}

void TestRecentFileList::theNextStartFindsTheList()
{
    {
        CSettingsStore settings(scratchSettings());
        CRecentFileList list(settings, KEY, 4);
        list.Add("/trucks/old.cfg");
        list.Add("/trucks/new truck.cfg");
    }
    CSettingsStore settings(scratchSettings());
    QCOMPARE(settings.GetString(KEY, "File1", ""), std::string("/trucks/new truck.cfg"));
    QCOMPARE(settings.GetString(KEY, "File2", ""), std::string("/trucks/old.cfg"));
    QVERIFY(!settings.GetString(KEY, "File3"));
    CRecentFileList list(settings, KEY, 4);
    list.Load();
    QCOMPARE(list.GetEntries(), (Paths{"/trucks/new truck.cfg", "/trucks/old.cfg"}));
}

// Every open of a document adds it to the list: opening the newest one again
// changes nothing, and the settings file is not rewritten (a write replaces
// it by a rename, so it shows as a new inode).
void TestRecentFileList::reopeningTheNewestFileWritesNothing()
{
    CSettingsStore settings(scratchSettings());
    CRecentFileList list(settings, KEY, 4);
    QVERIFY(list.Add("/trucks/old.cfg"));
    QVERIFY(list.Add("/trucks/new truck.cfg"));
    const auto inode = [] {
        struct stat info {};
        return ::stat(scratchSettings().c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto written = inode();
    QVERIFY(written != 0);
    QVERIFY(list.Add("/trucks/new truck.cfg"));
    QCOMPARE(inode(), written);
    QVERIFY(list.Add("/trucks/old.cfg"));
    QVERIFY(inode() != written);
}

TORVANE_TEST_CLASS(TestRecentFileList)
#include "test_recent_file_list.moc"
