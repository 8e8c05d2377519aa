// The simulation comparison document and its ".sct" file: the file's layout
// and its reopening with figures and drivelines, refused and damaged files,
// failed saves, the rules of adding runs, saving with and without a dialog
// and removing runs. The runs are results documents filled by hand; the
// tests of Run Simulation make real ones. The automatic addition, opening a
// comparison over another and the commands are the shell's, tested with it;
// the window is tested with the views.
#include "comparison_file_checks.h"
#include "document_file_damage.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "full_disk.h"
#include "olefile_reader.h"
#include "sim_comp_program.h"
#include "simulation/config_store.h"
#include "test_classes.h"
#include "test_host.h"

#include <QObject>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sim_comp_doc;

namespace {

using Program = sim_comp_doc::TestProgram<CTestHost>;

const char* const kAutomatic = "Automatic KB-6 Severe.cfg";
const std::string kOutOfDate = "The file version is out of date.";
const std::string kOtherRoute = "The current simulation may have been run on a different route\n"
                                "from the one recorded in the Simulation Comparison table.\n"
                                "Please load an appropriate table or open a new one.";
// The same route on a trip of another length: what differs is named.
const std::string kOtherTrip = "The current simulation was run on the route of the\n"
                               "Simulation Comparison table, but not on the same trip:\n\n"
                               "Distance: 30.0 mile in this run, 25.0 mile in the table\n"
                               "\nRun it again with the trip settings of the table, or open a new table.";
const std::string kMixed = "It is not possible to mix Manual and Automatic Configurations";
const std::string kAlready = "These results are already in the comparison table!";
const std::string kFull = "Please delete previous result(s) before adding another";
const std::string kNoName =
    "Please type in a brief description for the current\nresults before adding it into the table";

} // namespace

class TestSimCompDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFileOfTwoRowsHoldsItsLayoutAndReopens();
    void filesOfAnotherKindOrAnOldVersionAreRefused();
    void damagedFilesFailCleanly();
    void aFailedSaveKeepsTheOldFileAndTheChanges();
    void addingRefusesOtherRoutesKindsNamesAndAFifthRow();
    void theFirstRowFixesRouteAndKind();
    void savingWithAndWithoutADialog();
    void aFullDiskIsToldOnceNamingTheFile();
    void removingTakesEveryRowOfTheName();
};

void TestSimCompDoc::aFileOfTwoRowsHoldsItsLayoutAndReopens()
{
    Program program;
    const fs::path path = program.work() / "two.sct";
    CSimCompDoc* doc = twoRows(program, path);
    QVERIFY(doc);
    QVERIFY(!doc->IsModified());
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"Manual", "Automated"}));
    const CSimTable written = [&] {
        CSimTable copy;
        copy.Copy(doc->m_SimStore->m_Rows[1].get());
        return copy;
    }();

    {
        CStorageHelper file;
        QCOMPARE(file.OpenDocument(path), S_OK);
        QCOMPARE(StreamBytes(file, "Header"), (Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05}));
        QVERIFY(file.OpenStream("\005SummaryInformation"));
        QVERIFY(file.OpenStream("RouteData"));
        Bytes header{2, 0, 0, 0, 11, 0};
        const std::string comment = "Two trucks";
        header.insert(header.end(), comment.begin(), comment.end());
        header.insert(header.end(), {0, 0, 0, 0, 0});
        QCOMPARE(StreamBytes(file, "SimStoreHeader"), header);
        QVERIFY(file.OpenSubStorage("SimTable_0"));
        QVERIFY(file.OpenSubStorage("SimTable_1"));
        QVERIFY(!file.HasElement("SimTable_2"));
    }

    // The same seen by another reader of compound files.
    const OLEFILE_VIEW other = ReadWithOlefile(QString::fromStdString(path.string()),
                                               {QStringLiteral("Header"), QStringLiteral("SimStoreHeader")});
    QVERIFY2(other.read, "python3-olefile could not read the file");
    QCOMPARE(other.bytes[QStringLiteral("Header")], QByteArray::fromHex("07010001060005"));
    QCOMPARE(other.bytes[QStringLiteral("SimStoreHeader")],
             QByteArray::fromHex("020000000b00") + "Two trucks" + QByteArray(5, '\0'));
    for (const char* name : {"\005SummaryInformation", "RouteData", "SimTable_0", "SimTable_1"})
        QVERIFY2(other.elements.contains(QString::fromLatin1(name)), name);
    QVERIFY(!other.elements.contains(QStringLiteral("SimTable_2")));

    // The shell closes an open comparison before it opens another (its own
    // tests hold it to that); here the written one is closed first.
    doc->OnCloseDocument();
    auto* reopened = qobject_cast<CSimCompDoc*>(program.app.OpenDocumentFile(path.string()));
    QVERIFY(reopened);
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(reopened->GetTitle(), std::string("TWO.SCT"));
    QCOMPARE(reopened->m_SimStore->m_Comment, std::string("Two trucks"));
    QCOMPARE(reopened->m_Title, std::string("Two trucks"));
    QCOMPARE(reopened->m_SimStore->m_RouteName, std::string(kRoute));
    QCOMPARE(reopened->m_SimStore->m_Automatic, 0);
    QCOMPARE(descriptions(*reopened), (std::vector<std::string>{"Manual", "Automated"}));
    const CSimTable& second = *reopened->m_SimStore->m_Rows[1];
    QCOMPARE(second.m_FuelEconomy, written.m_FuelEconomy);
    QCOMPARE(second.m_FuelEconomy, 25.0 / 3.5);
    QCOMPARE(second.m_TripDistance, 25.0);
    QCOMPARE(second.m_ShiftCount, 42);
    QCOMPARE(second.m_Subject, written.m_Subject);
    QCOMPARE(second.m_RouteName, std::string(kRoute));
    const auto automated = sampleConfig(kAutomated);
    QVERIFY(automated);
    for (const auto& row : reopened->m_SimStore->m_Rows) {
        QVERIFY(row->m_Config);
        QVERIFY2(row->m_Config->IsComplete(), "the driveline comes back");
    }
    QCOMPARE(second.m_Config->GetDriveline().m_MDT, automated->GetDriveline().m_MDT);
    QVERIFY(program.sink.Texts().empty());
}

void TestSimCompDoc::filesOfAnotherKindOrAnOldVersionAreRefused()
{
    Program program;
    const REFUSED_HEADER cases[] = {
        {"a performance comparison", Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04}},
        {"a configuration", Bytes{0x07, 0x01, 0x00, 0x01, 0x07, 0x00, 0x01}},
        {"version 0.7", Bytes{0x07, 0x01, 0x00, 0x00, 0x07, 0x00, 0x05}},
        {"no header", std::nullopt},
    };
    CheckRefusedHeaders<CSimStore>(program, ".sct", cases);
    if (QTest::currentTestFailed())
        return;
    // A performance comparison as this program writes it, under this name.
    const fs::path pct = program.work() / "performance.sct";
    {
        CStorageHelper root;
        QCOMPARE(root.CreateDocument(pct), S_OK);
        QCOMPARE(root.WriteHeader(4), S_OK);
        QCOMPARE(CConfigStore().Write(root), S_OK);
        QCOMPARE(root.Commit(), S_OK);
    }
    QVERIFY(!program.app.OpenDocumentFile(pct.string()));
    QCOMPARE(program.sink.Texts().back(), kOutOfDate);
    QCOMPARE(program.comparisonCount(), 0);
}

// Seeded damage to the whole file: every variant opens whole or is refused.
void TestSimCompDoc::damagedFilesFailCleanly()
{
    Program program;
    const fs::path good = program.work() / "good.sct";
    QVERIFY(twoRows(program, good));
    program.comparison()->OnCloseDocument();
    CheckDamagedComparisonFiles<CSimCompDoc>(
        program, good, 7117, [](const CSimCompDoc& doc) -> const auto& { return doc.m_SimStore->m_Rows; });
}

// A save that fails part-way (a comment too long to be counted) and, for a
// user the system holds to permissions, a folder that cannot be written: the
// old file stays byte for byte, the document stays modified with its path.
void TestSimCompDoc::aFailedSaveKeepsTheOldFileAndTheChanges()
{
    Program program;
    const fs::path path = program.work() / "kept.sct";
    CSimCompDoc* doc = twoRows(program, path);
    QVERIFY(doc);
    const Bytes saved = FileBytes(path);
    const std::string summaryTitle = doc->m_Title;

    doc->m_SimStore->m_Comment.assign(70000, 'x');
    doc->SetModifiedFlag(true);
    doc->OnFileSave();
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
    QVERIFY(program.dialog.offered.empty());
    QCOMPARE(FileBytes(path), saved);
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetPathName(), path.string());
    QCOMPARE(doc->m_Title, summaryTitle);

    // The automatic addition's save fails the same way: the row is there, the
    // file is not touched and the document is modified.
    QVERIFY(program.run(kManual));
    doc->SetModifiedFlag(false);
    QVERIFY(!doc->AddResults("Third"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"Manual", "Automated", "Third"}));
    QCOMPARE(FileBytes(path), saved);
    QVERIFY(doc->IsModified());

    doc->m_SimStore->m_Comment = "short";
    CheckSaveIntoLockedFolderFails(program, *doc, path, saved);
}

// Each refusal speaks and leaves the rows as they were.
void TestSimCompDoc::addingRefusesOtherRoutesKindsNamesAndAFifthRow()
{
    Program program;
    CSimCompDoc* doc = twoRows(program, program.work() / "refusals.sct");
    QVERIFY(doc);
    struct Case {
        const char* what;
        const char* sample;
        std::string route;
        double miles;
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"another route", kManual, "Harbour loop", 25.0, "Other", kOtherRoute},
        {"the same name, another distance", kManual, kRoute, 30.0, "Other", kOtherTrip},
        {"an automatic", kAutomatic, kRoute, 25.0, "Automatic", kMixed},
        {"a name already there", kManual, kRoute, 25.0, "Manual", kAlready},
        {"no name", kManual, kRoute, 25.0, "", kNoName},
    };
    for (const Case& c : cases) {
        QVERIFY(program.run(c.sample, c.route, c.miles));
        const std::size_t before = program.sink.Texts().size();
        QVERIFY2(!doc->AddResults(c.name), c.what);
        QCOMPARE(program.sink.Texts().size(), before + 1);
        QCOMPARE(program.sink.Texts().back(), c.message);
        QCOMPARE(descriptions(*doc), (std::vector<std::string>{"Manual", "Automated"}));
    }
    // A run without results is no run to add: nothing, silently.
    auto* empty = qobject_cast<CResultsDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::Results), false));
    QVERIFY(empty);
    const std::size_t told = program.sink.Texts().size();
    QVERIFY(!doc->AddResults("Empty"));
    QCOMPARE(program.sink.Texts().size(), told);

    for (const char* name : {"Third", "Fourth"}) {
        QVERIFY(program.run(kManual));
        QVERIFY(doc->AddResults(name));
    }
    QVERIFY(program.run(kManual));
    QVERIFY(!doc->AddResults("Fifth"));
    QCOMPARE(program.sink.Texts().back(), kFull);
    QCOMPARE(doc->m_SimStore->GetCount(), std::size_t{4});
}

void TestSimCompDoc::theFirstRowFixesRouteAndKind()
{
    Program program;
    CSimCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    doc->SetPathName((program.work() / "first.sct").string(), false);
    // Refused for want of a name, the first run still gives the route.
    QVERIFY(program.run(kAutomatic, "Harbour loop"));
    QVERIFY(!doc->AddResults(""));
    QCOMPARE(doc->m_SimStore->m_RouteName, std::string("Harbour loop"));
    QCOMPARE(doc->m_SimStore->GetCount(), std::size_t{0});
    QVERIFY(program.run(kManual));
    QVERIFY(!doc->AddResults("Manual"));
    QCOMPARE(program.sink.Texts().back(), kOtherRoute);

    // The first row of an automatic fixes the kind: a manual is refused.
    QVERIFY(program.run(kAutomatic, "Harbour loop"));
    QVERIFY(doc->AddResults("Automatic"));
    QCOMPARE(doc->m_SimStore->m_Automatic, 1);
    QVERIFY(program.run(kManual, "Harbour loop"));
    QVERIFY(!doc->AddResults("Manual"));
    QCOMPARE(program.sink.Texts().back(), kMixed);
    QCOMPARE(descriptions(*doc), std::vector<std::string>{"Automatic"});
}

// Each run of a batch saves the comparison unasked: a disk that stays full is
// told at the first, naming the file, and the rows stay for the next save
// that goes through.
void TestSimCompDoc::aFullDiskIsToldOnceNamingTheFile()
{
    Program program;
    CSimCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    const fs::path automatic = fs::path(GetUserDataFolder()) / "AutoComp.sct";
    const std::string told =
        "There is not enough space on the disk to save the file.\n\nFile: " + automatic.string();
    for (const char* name : {"First", "Second", "Third"}) {
        QVERIFY(program.run(kManual));
        bool saved = true;
        {
            const CFullDisk full;
            saved = doc->AddResults(name);
        }
        QVERIFY(!saved);
    }
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{told});
    QVERIFY(!fs::exists(automatic));
    QVERIFY(doc->IsModified());

    QVERIFY(program.run(kManual));
    QVERIFY(doc->AddResults("Fourth"));
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
    QVERIFY(!doc->IsModified());
    CStorageHelper file;
    QCOMPARE(file.OpenDocument(automatic), S_OK);
    std::int16_t version = 0;
    int kind = 0;
    QCOMPARE(file.ReadHeader(version, kind), S_OK);
    CSimStore saved;
    QCOMPARE(saved.Read(file, version), S_OK);
    QCOMPARE(saved.GetCount(), std::size_t{4});
}

// The automatic addition and Save of a document with a path save without a
// dialog; Yes in the save question and Save As always ask for a name.
void TestSimCompDoc::savingWithAndWithoutADialog()
{
    Program program;
    CSimCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    QVERIFY(program.run(kManual));
    QVERIFY(doc->AddResults("Manual"));
    const fs::path automatic = fs::path(GetUserDataFolder()) / "AutoComp.sct";
    QCOMPARE(doc->GetPathName(), automatic.string());
    QCOMPARE(doc->GetTitle(), std::string("AUTOCOMP.SCT"));
    QVERIFY(fs::exists(automatic));
    QVERIFY(!doc->IsModified());

    doc->m_SimStore->m_Comment = "changed";
    doc->SetModifiedFlag(true);
    doc->OnFileSave();
    QVERIFY(!doc->IsModified());
    QVERIFY(program.dialog.offered.empty());

    doc->SetModifiedFlag(true);
    {
        // The recording sink answers Yes (its default); the dialog is cancelled.
        CScopedRecordingSink recording;
        QVERIFY(!doc->SaveModified());
        QCOMPARE(recording.Messages().size(), std::size_t{1});
        QCOMPARE(recording.Messages()[0].text, "Save changes to " + automatic.string() + "?");
    }
    QCOMPARE(program.dialog.offered, std::vector<std::string>{automatic.string()});
    QVERIFY(doc->IsModified());

    const fs::path chosen = program.work() / "chosen";
    program.dialog.answer = chosen.string();
    {
        CScopedRecordingSink recording;
        QVERIFY(doc->SaveModified());
    }
    QCOMPARE(doc->GetPathName(), chosen.string() + ".sct");
    QVERIFY(fs::exists(chosen.string() + ".sct"));
    QVERIFY(!doc->IsModified());

    program.dialog.answer = (program.work() / "again.sct").string();
    doc->OnFileSaveAs();
    QCOMPARE(program.dialog.offered.size(), std::size_t{3});
    QCOMPARE(doc->GetPathName(), (program.work() / "again.sct").string());
    QVERIFY(program.sink.Texts().empty());
}

// Every row of the name goes, the neighbour behind a removed one too; the
// document is neither marked nor saved.
void TestSimCompDoc::removingTakesEveryRowOfTheName()
{
    Program program;
    const fs::path path = program.work() / "remove.sct";
    CSimCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    doc->SetPathName(path.string(), false);
    for (const char* name : {"A", "B", "B", "C"})
        doc->m_SimStore->AddRow().m_Description = name;
    QVERIFY(doc->RemoveResults("B"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"A", "C"}));
    QVERIFY(!doc->IsModified());
    QVERIFY(!fs::exists(path));
    QVERIFY(!doc->RemoveResults("Z"));
    QVERIFY(!doc->RemoveResults(""));
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{"No ID specified for Results to delete"});
}

TORVANE_TEST_CLASS(TestSimCompDoc)
#include "test_sim_comp_doc.moc"
