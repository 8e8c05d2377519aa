// The simulation comparison document and its ".sct" file: the file's layout
// and its reopening with figures and drivelines, refused and damaged files,
// failed saves, and the rules of adding runs. The runs are results documents
// filled by hand; the tests of Run Simulation make real ones. Saving,
// removing, opening, the automatic addition, the commands and the window are
// tested in sim_comp_doc_commands.cpp.
#include "simulation/sim_run_driver.h"
#include "test_sim_comp_doc.h"

#include "document_file_damage.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "model/config_document_file.h"
#include "olefile_reader.h"
#include "simulation/config_store.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_seams.h"
#include "uikit/doc_template.h"

#include <QTest>

#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sim_comp_doc;

namespace sim_comp_doc {

std::vector<std::string> descriptions(const CSimCompDoc& doc)
{
    std::vector<std::string> names;
    for (const auto& row : doc.m_SimStore->m_Rows)
        names.push_back(row->m_Description);
    return names;
}

std::unique_ptr<CConfig> sampleConfig(const char* sample)
{
    CONFIG_DOCUMENT read;
    if (Failed(ReadConfigDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample, read)))
        return nullptr;
    return std::move(read.config);
}

ScriptedSaveDialog::ScriptedSaveDialog()
{
    SetSeam(&CAppSeams::simCompSaveDialog, [this](const std::string& proposed) -> std::optional<std::string> {
        offered.push_back(proposed);
        return answer;
    });
}

ScriptedSaveDialog::~ScriptedSaveDialog()
{
    SetSeam(&CAppSeams::simCompSaveDialog, {});
}

Program::Program()
    : folders("torvane-simcomp", CAppTestFolders::Data::Shipped), app(CTorvaneApp::DataLoad::AtStartUp)
{
    area.resize(1100, 700);
    area.show();
    app.SetMainWindow(&area, &area);
    GetCurrentUser()->m_Units = CUnitSettings();
    fs::create_directories(work());
}

CSimCompDoc* Program::newComparison()
{
    return qobject_cast<CSimCompDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::SimComp), true));
}

CSimCompDoc* Program::comparison() const
{
    return qobject_cast<CSimCompDoc*>(app.Finders().FindSimCompDoc());
}

int Program::comparisonCount()
{
    return static_cast<int>(app.GetTemplate(DocTemplateId::SimComp).GetDocuments().size());
}

CResultsDoc* Program::run(const char* sample, const std::string& route, double miles, double fuel)
{
    auto* results =
        qobject_cast<CResultsDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::Results), false));
    const auto config = sampleConfig(sample);
    if (!results || !config)
        return nullptr;
    CSimTable& row = results->GetSimDataRef().m_SimTable;
    row.SetConfig(config.get());
    row.m_RouteName = route;
    row.CRouteDataSettings::m_Distance = miles;
    row.m_OutboundWeight = 80000.0;
    row.m_ReturnWeight = 80000.0;
    row.m_ShiftCount = 42;
    row.SetResults(fuel, 0.25, miles, 3725.0, 61.5, 120.0, 0.0);
    results->OnRunComplete(RUN_FINISHED);
    return results;
}

CSimCompDoc* twoRows(Program& program, const fs::path& path)
{
    CSimCompDoc* doc = program.newComparison();
    if (!doc)
        return nullptr;
    doc->SetPathName(path.string(), false);
    doc->m_SimStore->m_Comment = "Two trucks";
    if (!program.run(kManual) || !doc->AddResults("Manual"))
        return nullptr;
    if (!program.run(kAutomated, kRoute, 25.0, 3.5) || !doc->AddResults("Automated"))
        return nullptr;
    return doc;
}

} // namespace sim_comp_doc

namespace {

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
const std::string kNoName = "Please type in a brief description for the current\nresults before adding it into the table";

} // namespace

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
    struct Case {
        const char* name;
        std::optional<Bytes> header;
    };
    const Case cases[] = {
        {"a performance comparison", Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04}},
        {"a configuration", Bytes{0x07, 0x01, 0x00, 0x01, 0x07, 0x00, 0x01}},
        {"version 0.7", Bytes{0x07, 0x01, 0x00, 0x00, 0x07, 0x00, 0x05}},
        {"no header", std::nullopt},
    };
    for (const Case& c : cases) {
        const fs::path path = program.work() / (std::string(c.name) + ".sct");
        {
            CStorageHelper root;
            QCOMPARE(root.CreateDocument(path), S_OK);
            QCOMPARE(CSimStore().Write(root), S_OK);
            if (c.header) {
                auto out = root.CreateStream("Header");
                QCOMPARE(out->WriteBytes(c.header->data(), c.header->size()), S_OK);
            }
            QCOMPARE(root.Commit(), S_OK);
        }
        const std::size_t before = program.sink.Texts().size();
        QVERIFY2(!program.app.OpenDocumentFile(path.string()), c.name);
        QCOMPARE(program.sink.Texts().size(), before + 1);
        if (c.header)
            QCOMPARE(program.sink.Texts().back(), kOutOfDate);
        QCOMPARE(program.comparisonCount(), 0);
    }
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
    CheckDamagedComparisonFiles<CSimCompDoc>(program, good, 7117, [](const CSimCompDoc& doc) -> const auto& {
        return doc.m_SimStore->m_Rows;
    });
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

    if (::geteuid() != 0) {
        doc->m_SimStore->m_Comment = "short";
        const fs::path locked = program.work() / "locked";
        fs::create_directories(locked);
        const fs::path inside = locked / "inside.sct";
        fs::copy_file(path, inside);
        ::chmod(locked.c_str(), 0555);
        program.dialog.answer = inside.string();
        QVERIFY(!doc->SaveDocument(true));
        ::chmod(locked.c_str(), 0755);
        QCOMPARE(FileBytes(inside), saved);
        QVERIFY(doc->IsModified());
        QCOMPARE(doc->GetPathName(), path.string());
    }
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

TORVANE_TEST_CLASS(TestSimCompDoc)
#include "moc_test_sim_comp_doc.cpp"
