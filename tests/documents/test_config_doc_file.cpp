// A configuration document with its file: opening a sample makes its
// customer current and the document selected; refused and damaged files
// leave no trace; Save and Save As with the file dialog (a scripted one
// here), the ".cfg" rule, the direct save's conditions, and saves that fail
// and keep the old file, the modified flag, the path and the recent-file
// list.
#include "app_test_folders.h"
#include "document_file_damage.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_customer.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "model/config.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "test_host.h"
#include "test_seams.h"
#include "uikit/doc_template.h"
#include "uikit/window_helpers.h"

#include <QMdiArea>
#include <QTest>

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kSample = "Manual T10-1650.cfg";
const std::string kOutOfDate = "The file version is out of date.";

// The Save dialog as the test scripts it: records what it was offered and
// answers the path it was given (none: Cancel).
struct ScriptedSaveDialog {
    ScriptedSaveDialog()
    {
        SetSeam(&CAppSeams::configSaveDialog,
                [this](const std::string& proposed) -> std::optional<std::string> {
                    offered.push_back(proposed);
                    return answer;
                });
    }
    ~ScriptedSaveDialog() { SetSeam(&CAppSeams::configSaveDialog, {}); }
    std::vector<std::string> offered;
    std::optional<std::string> answer;
};

// The shipped data, the documents' host with their windows in a visible
// area, a scripted sink and dialog, and a current customer of its own.
struct Program {
    Program() : folders("torvane-cfgdoc", CAppTestFolders::Data::Shipped), app(CTestHost::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        app.SetMainWindow(&area, &area);
        GetCurrentCustomer()->m_Name = "Before";
        // Where an earlier case of the same settings left it.
        app.SetSaveFolder(std::string());
        fs::create_directories(work());
    }

    fs::path work() const { return folders.Root() / "work"; }
    fs::path sampleCopy(const std::string& name = kSample) const
    {
        const fs::path path = work() / name;
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / kSample, path,
                      fs::copy_options::overwrite_existing);
        return path;
    }
    CConfigDoc* open(const fs::path& path)
    {
        return qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
    }
    int configCount()
    {
        return static_cast<int>(app.GetTemplate(DocTemplateId::Config).GetDocuments().size());
    }

    CAppTestFolders folders;
    QMdiArea area;
    CTestHost app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A copy of the sample with the header bytes given (none: no "Header"), and
// the status cut to six bytes when asked.
void writeVariant(const fs::path& source, const fs::path& target, const std::optional<Bytes>& header,
                  bool sixStatusBytes = false)
{
    CStorageHelper from;
    QCOMPARE(from.OpenDocument(source), S_OK);
    CStorageHelper root;
    QCOMPARE(root.CreateDocument(target), S_OK);
    for (const char* name : {"\005SummaryInformation", "Status", "Application", "Axles", "Accessories",
                             "Engine", "Tires", "Transmission", "Driveline"}) {
        auto in = from.OpenStream(name);
        QVERIFY(in);
        std::uint64_t size = 0;
        QCOMPARE(in->GetSize(size), S_OK);
        Bytes bytes(static_cast<std::size_t>(size));
        QCOMPARE(in->ReadBytes(bytes.data(), bytes.size()), S_OK);
        if (sixStatusBytes && std::string(name) == "Status")
            bytes.resize(6);
        auto out = root.CreateStream(name);
        QCOMPARE(out->WriteBytes(bytes.data(), bytes.size()), S_OK);
    }
    if (header) {
        auto out = root.CreateStream("Header");
        QCOMPARE(out->WriteBytes(header->data(), header->size()), S_OK);
    }
    CCurrentCustomer customer;
    QCOMPARE(customer.ReadFromStorage(from, 0x0107), S_OK);
    QCOMPARE(customer.WriteToStorage(root), S_OK);
    QCOMPARE(root.Commit(), S_OK);
}

} // namespace

class TestConfigDocFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openingMakesItsCustomerCurrentAndSelectsIt();
    void anOldFileOpensAsPreDriveline();
    void refusedFilesLeaveNoTrace_data();
    void refusedFilesLeaveNoTrace();
    void damagedFilesLeaveNoTrace();
    void aCancelledSaveQuestionOpensNothing();
    void otherKindsStayRefused();
    void aNewConfigurationProposesItsTitle();
    void aNameWithoutExtensionGetsCfg();
    void directSaveAndWhenTheDialogShows();
    void failedSavesKeepEverything();
    void saveAsEntersTheRecentFileList();
};

void TestConfigDocFile::initTestCase()
{
    // The settings (save folder, recent files) of this program alone.
    const fs::path config =
        fs::temp_directory_path() / ("torvane-cfgdoc-config-" + std::to_string(::getpid()));
    fs::create_directories(config);
    qputenv("TORVANE_CONFIG_HOME", QByteArray::fromStdString(config.string()));
}

void TestConfigDocFile::cleanupTestCase()
{
    std::error_code error;
    fs::remove_all(qEnvironmentVariable("TORVANE_CONFIG_HOME").toStdString(), error);
}

void TestConfigDocFile::openingMakesItsCustomerCurrentAndSelectsIt()
{
    Program program;
    const fs::path path = program.sampleCopy();
    CConfigDoc* config = program.open(path);
    QVERIFY(config);
    QCOMPARE(config->GetTitle(), std::string(kSample));
    QCOMPARE(config->GetPathName(), path.string());
    QVERIFY(config->IsConfigComplete());
    QVERIFY(!config->IsModified());
    QVERIFY(!config->IsPreDrivelineFile());
    QCOMPARE(program.app.Finders().GetSelectedConfig(), config);
    QCOMPARE(GetCurrentCustomer()->m_Name, std::string("Dana Orlov"));
    QCOMPARE(GetCurrentCustomer()->Company(), std::string("Orlov Freight Lines"));
    QVERIFY(!program.app.RecentFiles().empty());
    QCOMPARE(program.app.RecentFiles().back(), path.string());
    QCOMPARE(program.app.Finders().GetOpenConfigCount(), 1);
    // Its regeneration defaults come from the tables.
    QCOMPARE(int(config->GetConfig().GetRegenSettings().m_RegenDataLoaded), 1);
    // The summary read with it.
    QCOMPARE(config->m_Title, config->GetConfig().GetSubject());
    QVERIFY(program.sink.Texts().empty());
}

void TestConfigDocFile::anOldFileOpensAsPreDriveline()
{
    Program program;
    const fs::path path = program.work() / "old.cfg";
    writeVariant(program.sampleCopy(), path, Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x01}, true);
    CConfigDoc* config = program.open(path);
    QVERIFY(config);
    QVERIFY(config->IsPreDrivelineFile());
    QCOMPARE(config->GetFileMajorVersion(), 1);
    QCOMPARE(config->GetFileMinorVersion(), 6);
}

void TestConfigDocFile::refusedFilesLeaveNoTrace_data()
{
    QTest::addColumn<std::optional<Bytes>>("header");
    QTest::newRow("performance comparison")
        << std::optional<Bytes>(Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04});
    QTest::newRow("no header") << std::optional<Bytes>();
    QTest::newRow("version word 7") << std::optional<Bytes>(Bytes{0x07, 0x01, 0x00, 0x00, 0x07, 0x00, 0x01});
}

void TestConfigDocFile::refusedFilesLeaveNoTrace()
{
    QFETCH(std::optional<Bytes>, header);
    Program program;
    CConfigDoc* first = program.open(program.sampleCopy("first.cfg"));
    QVERIFY(first);
    GetCurrentCustomer()->m_Name = "Chosen since";
    const auto recent = program.app.RecentFiles();

    const fs::path path = program.work() / "refused.cfg";
    writeVariant(program.sampleCopy(), path, header);
    QVERIFY(!program.open(path));
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{kOutOfDate});
    QCOMPARE(program.configCount(), 1);
    QCOMPARE(program.app.Finders().GetOpenConfigCount(), 1);
    QCOMPARE(program.app.Finders().GetSelectedConfig(), first);
    QCOMPARE(GetCurrentCustomer()->m_Name, std::string("Chosen since"));
    QCOMPARE(program.app.RecentFiles(), recent);
}

// Seeded damage to the whole file: every variant opens whole or is refused
// with a message and leaves nothing behind (under the sanitizers: never a
// crash).
void TestConfigDocFile::damagedFilesLeaveNoTrace()
{
    Program program;
    const Bytes original = FileBytes(program.sampleCopy());
    const fs::path path = program.work() / "damaged.cfg";
    std::mt19937 random(1107);
    int refused = 0;
    for (int variant = 0; variant < 60; ++variant) {
        Bytes bytes = original;
        Damage(bytes, random);
        WriteBytes(path, bytes);
        GetCurrentCustomer()->m_Name = "Kept";
        const std::size_t messages = program.sink.Texts().size();
        CConfigDoc* config = program.open(path);
        if (config) {
            config->OnCloseDocument();
            continue;
        }
        ++refused;
        QVERIFY2(program.sink.Texts().size() > messages, qPrintable(QString::number(variant)));
        QCOMPARE(program.configCount(), 0);
        QVERIFY(!program.app.Finders().GetSelectedConfig());
        QCOMPARE(GetCurrentCustomer()->m_Name, std::string("Kept"));
    }
    QVERIFY(refused > 0);
}

// Another configuration with changes asks to save them first; Cancel ends
// the open before the file changes anything.
void TestConfigDocFile::aCancelledSaveQuestionOpensNothing()
{
    Program program;
    CConfigDoc* first = program.open(program.sampleCopy("first.cfg"));
    QVERIFY(first);
    first->SetModifiedFlag(true);
    GetCurrentCustomer()->m_Name = "Chosen since";
    CScriptedSink cancel({IDCANCEL});
    QVERIFY(!program.open(program.sampleCopy()));
    QCOMPARE(cancel.Texts().size(), std::size_t{1});
    QCOMPARE(program.configCount(), 1);
    QCOMPARE(program.app.Finders().GetSelectedConfig(), first);
    QCOMPARE(GetCurrentCustomer()->m_Name, std::string("Chosen since"));
    QVERIFY(first->IsModified());
}

void TestConfigDocFile::otherKindsStayRefused()
{
    Program program;
    const fs::path path = program.work() / "comparison.pct";
    WriteBytes(path, Bytes{1, 2, 3});
    QVERIFY(!program.app.OpenDocumentFile(path.string()));
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
    QCOMPARE(program.configCount(), 0);
}

void TestConfigDocFile::aNewConfigurationProposesItsTitle()
{
    Program program;
    program.app.SetSaveFolder(program.work().string());
    CConfigDoc* config = program.app.NewConfiguration();
    QVERIFY(config);
    QVERIFY(!config->SaveDocument(false));
    QCOMPARE(program.dialog.offered, std::vector<std::string>{(program.work() / "Config1.cfg").string()});
    QVERIFY(config->GetPathName().empty());
}

void TestConfigDocFile::aNameWithoutExtensionGetsCfg()
{
    Program program;
    CConfigDoc* config = program.open(program.sampleCopy());
    QVERIFY(config);
    const fs::path dotted = program.work() / "fleet.2026";
    fs::create_directories(dotted);
    const struct {
        fs::path typed;
        fs::path saved;
    } cases[] = {
        {dotted / "quarry", dotted / "quarry.cfg"},
        {program.work() / "plain", program.work() / "plain.cfg"},
        {program.work() / "kept.name.txt", program.work() / "kept.name.txt"},
    };
    for (const auto& c : cases) {
        program.dialog.answer = c.typed.string();
        QVERIFY(config->SaveDocument(true));
        QVERIFY2(fs::exists(c.saved), qPrintable(QString::fromStdString(c.saved.string())));
        QCOMPARE(config->GetPathName(), c.saved.string());
        QCOMPARE(program.app.GetSaveFolder(), c.saved.parent_path().string());
    }
}

void TestConfigDocFile::directSaveAndWhenTheDialogShows()
{
    Program program;
    const fs::path path = program.sampleCopy();
    CConfigDoc* config = program.open(path);
    QVERIFY(config);
    config->GetConfig().GetApplication().m_GrossWeight = 66000;
    config->SetModifiedFlag(true);
    const Bytes before = FileBytes(path);
    QVERIFY(config->SaveDocument(false));
    QVERIFY(program.dialog.offered.empty());
    QVERIFY(FileBytes(path) != before);
    QVERIFY(!config->IsModified());

    // A file marked read-only: the dialog, and Cancel saves nothing.
    ::chmod(path.c_str(), 0444);
    const Bytes saved = FileBytes(path);
    QVERIFY(!config->SaveDocument(false));
    // Offered in the folder the file dialogs open in: before any save in
    // this run, the user's documents (or home) folder, never the current one.
    const fs::path folder = FileDialogFolder().toStdString();
    QVERIFY(folder.is_absolute());
    QCOMPARE(program.dialog.offered, std::vector<std::string>{(folder / kSample).string()});
    ::chmod(path.c_str(), 0644);

    // An incomplete configuration: the dialog too.
    config->GetConfig().SetStatus(0, 0);
    QVERIFY(!config->SaveDocument(false));
    QCOMPARE(program.dialog.offered.size(), std::size_t{2});
    QCOMPARE(FileBytes(path), saved);
}

// A storage that fails part-way (the customer's name cannot be counted) and,
// for a user the system holds to permissions, a folder that cannot be
// written: the old file stays byte for byte, the document stays modified
// with its path and title, the recent-file list as it was; the user is told.
void TestConfigDocFile::failedSavesKeepEverything()
{
    Program program;
    const fs::path path = program.sampleCopy();
    CConfigDoc* config = program.open(path);
    QVERIFY(config);
    const fs::path other = program.sampleCopy("other.cfg");
    config->SetModifiedFlag(true);
    const auto recent = program.app.RecentFiles();
    const Bytes pathBytes = FileBytes(path);
    const Bytes otherBytes = FileBytes(other);

    const std::string name = GetCurrentCustomer()->m_Name;
    GetCurrentCustomer()->m_Name.assign(40000, 'x');
    QVERIFY(!config->SaveDocument(false));
    program.dialog.answer = other.string();
    QVERIFY(!config->SaveDocument(true));
    GetCurrentCustomer()->m_Name = name;
    QCOMPARE(program.sink.Texts().size(), std::size_t{2});

    if (::geteuid() != 0) {
        const fs::path locked = program.work() / "locked";
        fs::create_directories(locked);
        const fs::path inside = locked / "inside.cfg";
        fs::copy_file(path, inside);
        ::chmod(locked.c_str(), 0555);
        program.dialog.answer = inside.string();
        QVERIFY(!config->SaveDocument(true));
        ::chmod(locked.c_str(), 0755);
        QCOMPARE(FileBytes(inside), pathBytes);
        // Gone, as root's run never made it: the folder is looked at below.
        fs::remove_all(locked);
    }

    QCOMPARE(FileBytes(path), pathBytes);
    QCOMPARE(FileBytes(other), otherBytes);
    QVERIFY(config->IsModified());
    QCOMPARE(config->GetPathName(), path.string());
    QCOMPARE(config->GetTitle(), std::string(kSample));
    QCOMPARE(program.app.RecentFiles(), recent);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(program.work()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    QCOMPARE(left, (std::vector<std::string>{"Manual T10-1650.cfg", "other.cfg"}));
}

void TestConfigDocFile::saveAsEntersTheRecentFileList()
{
    Program program;
    CConfigDoc* config = program.open(program.sampleCopy());
    QVERIFY(config);
    const fs::path target = program.work() / "renamed.cfg";
    program.dialog.answer = target.string();
    QVERIFY(config->SaveDocument(true));
    QVERIFY(!program.app.RecentFiles().empty());
    QCOMPARE(program.app.RecentFiles().back(), target.string());
    QCOMPARE(config->GetTitle(), std::string("renamed.cfg"));
    QCOMPARE(config->GetPathName(), target.string());

    // It reopens equal, with the customer it was saved with.
    GetCurrentCustomer()->m_Name = "Someone else";
    config->OnCloseDocument();
    CConfigDoc* reopened = program.open(target);
    QVERIFY(reopened);
    QCOMPARE(GetCurrentCustomer()->m_Name, std::string("Dana Orlov"));
    QVERIFY(reopened->IsConfigComplete());
    QCOMPARE(reopened->GetConfig().GetTransmission().GetModel(), std::string("T10-1650"));
}

TORVANE_TEST_CLASS(TestConfigDocFile)
#include "test_config_doc_file.moc"
