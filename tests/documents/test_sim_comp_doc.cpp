// The simulation comparison document: the ".sct" file's layout and its
// reopening with figures and drivelines, refused and damaged files, failed
// saves, the rules of adding and removing runs, the save question, opening a
// comparison over a modified one, the Comparison Tables commands and the
// window. The runs are results documents filled by hand; the tests of Run
// Simulation make real ones.
#include "app/auto_comparisons.h"
#include "app/document_finders.h"
#include "app/main_frame.h"
#include "app/sim_comp_commands.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "document_file_damage.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "modal.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "olefile_reader.h"
#include "reports/views/sim_comp_view.h"
#include "scripted_sink.h"
#include "simulation/config_store.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "test_seams.h"

#include <QMdiArea>
#include <QtTest>

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kManual = "Manual T10-1650.cfg";
const char* const kAutomated = "Automated VX9-OA-1450.cfg";
const char* const kAutomatic = "Automatic KB-6 Severe.cfg";
const char* const kRoute = "Tavrin port arterial";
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

struct ScriptedSaveDialog {
    ScriptedSaveDialog()
    {
        SetSeam(&CAppSeams::simCompSaveDialog, [this](const std::string& proposed) -> std::optional<std::string> {
            offered.push_back(proposed);
            return answer;
        });
    }
    ~ScriptedSaveDialog() { SetSeam(&CAppSeams::simCompSaveDialog, {}); }
    std::vector<std::string> offered;
    std::optional<std::string> answer;
};

// The shipped data, an application with its windows in a visible area, a
// scripted sink and Save As dialog.
struct Program {
    Program() : folders("torvane-simcomp", CAppTestFolders::Data::Shipped), app(CTorvaneApp::DataLoad::AtStartUp)
    {
        area.resize(1100, 700);
        area.show();
        app.SetMainWindow(&area, &area);
        GetCurrentUser()->m_Units = CUnitSettings();
        fs::create_directories(work());
    }
    ~Program() { app.CloseAllDocuments(); }

    fs::path work() const { return folders.Root() / "work"; }
    CSimCompDoc* newComparison()
    {
        return qobject_cast<CSimCompDoc*>(app.NewDocument(&app.GetTemplate(DocTemplateId::SimComp), true));
    }
    CSimCompDoc* comparison() const { return qobject_cast<CSimCompDoc*>(app.Finders().FindSimCompDoc()); }
    int comparisonCount() { return static_cast<int>(app.GetTemplate(DocTemplateId::SimComp).GetDocuments().size()); }

    // A results document holding a finished run of the sample over route, as
    // the run leaves it: the configuration copy, the route and the totals.
    CResultsDoc* run(const char* sample, const std::string& route = kRoute, double miles = 25.0, double fuel = 4.0)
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
        results->SetRunState(CResultsDoc::RUN_STATE_RESULTS);
        return results;
    }

    CAppTestFolders folders;
    QMdiArea area;
    CTorvaneApp app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A comparison saved at path with a run of the manual and of the automated
// sample (both without a torque converter).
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
    void removingTakesEveryRowOfTheName();
    void openingAComparisonOverAModifiedOneAsksFirst();
    void theAutomaticAdditionWantsARunWithResults();
    void theComparisonTablesCommands();
    void theViewDrawsTheRouteAndTheRows();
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
    CResultsDoc* empty = program.run(kManual);
    QVERIFY(empty);
    empty->SetRunState(CResultsDoc::RUN_STATE_NONE);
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

void TestSimCompDoc::openingAComparisonOverAModifiedOneAsksFirst()
{
    Program program;
    const fs::path path = program.work() / "open.sct";
    CSimCompDoc* open = twoRows(program, path);
    QVERIFY(open);
    const fs::path second = program.work() / "second.sct";
    fs::copy_file(path, second);
    open->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        QVERIFY(!program.app.OpenDocumentFile(second.string()));
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save changes to " + path.string() + "?"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), open);
    QVERIFY(open->IsModified());
    {
        CScriptedSink no({IDNO});
        auto* opened = qobject_cast<CSimCompDoc*>(program.app.OpenDocumentFile(second.string()));
        QVERIFY(opened);
        QCOMPARE(program.comparisonCount(), 1);
        QCOMPARE(program.comparison(), opened);
    }
    QVERIFY(program.app.Comparisons().CloseOtherSimCompDoc(program.comparison()));
    QCOMPARE(program.comparisonCount(), 1);
    QVERIFY(program.app.Comparisons().CloseOtherSimCompDoc(nullptr));
    QCOMPARE(program.comparisonCount(), 0);
}

// Without an open comparison the automatic one is made first; a last results
// document without results is refused with a message, and a later run joins
// under the name given when no configuration is open.
void TestSimCompDoc::theAutomaticAdditionWantsARunWithResults()
{
    Program program;
    CResultsDoc* empty = program.run(kManual);
    QVERIFY(empty);
    empty->SetRunState(CResultsDoc::RUN_STATE_FAILED);
    program.app.Comparisons().AddToAutoSimComparison("auto");
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{"Unable to add results to comparison table"});
    CSimCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->GetTitle(), std::string("AUTOCOMP.SCT"));
    QCOMPARE(automatic->m_SimStore->m_Comment, std::string("Automatic simulation comparison."));
    QCOMPARE(automatic->m_SimStore->GetCount(), std::size_t{0});

    QVERIFY(program.run(kManual));
    program.app.Comparisons().AddToAutoSimComparison("First run");
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"First run"});
    QVERIFY(fs::exists(CSimCompDoc::AutoComparisonPath()));
    program.app.Comparisons().RemoveFromAutoSimComparison("First run");
    QVERIFY(automatic->m_SimStore->m_Rows.empty());
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
}

// Save, Save As and Edit need an open comparison; New closes the open one
// after asking (Cancel: nothing new) and shows the edit dialog.
void TestSimCompDoc::theComparisonTablesCommands()
{
    Program program;
    CMainFrame frame;
    ConnectSimCompCommands(frame, program.app);
    frame.Refresh();
    for (int id : {ID_SIM_COMP_SAVE, ID_SIM_COMP_SAVE_AS, ID_SIM_COMP_EDIT})
        QVERIFY(!frame.Command(id)->isEnabled());
    QVERIFY(frame.Command(ID_SIM_COMP_NEW)->isEnabled());
    QVERIFY(frame.Command(ID_SIM_COMP_OPEN)->isEnabled());

    WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    frame.Command(ID_SIM_COMP_NEW)->trigger();
    CSimCompDoc* first = program.comparison();
    QVERIFY(first);
    frame.Refresh();
    for (int id : {ID_SIM_COMP_SAVE, ID_SIM_COMP_SAVE_AS, ID_SIM_COMP_EDIT})
        QVERIFY(frame.Command(id)->isEnabled());

    first->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        frame.Command(ID_SIM_COMP_NEW)->trigger();
        QCOMPARE(cancel.Texts().size(), std::size_t{1});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), first);

    const fs::path saved = program.work() / "saved.sct";
    program.dialog.answer = saved.string();
    frame.Command(ID_SIM_COMP_SAVE)->trigger();
    QVERIFY(fs::exists(saved));
    QVERIFY(!first->IsModified());
    QCOMPARE(first->GetPathName(), saved.string());
    program.area.closeAllSubWindows();
}

void TestSimCompDoc::theViewDrawsTheRouteAndTheRows()
{
    Program program;
    CSimCompDoc* doc = twoRows(program, program.work() / "shown.sct");
    QVERIFY(doc);
    auto* view = doc->FindView<CSimCompView>();
    QVERIFY(view);
    QCOMPARE(view->GetViewTitle(), std::string("Simulation Comparison Table"));
    CRecordingCanvas canvas;
    view->DrawView(canvas);
    std::vector<std::string> texts;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        texts.push_back(text.text);
    for (const std::string& expected :
         {std::string(kRoute), std::string("Manual"), std::string("Automated"), std::string("OUTPUT DATA")})
        QVERIFY2(std::find(texts.begin(), texts.end(), expected) != texts.end(), expected.c_str());

    QVERIFY(doc->RemoveResults("Manual"));
    CRecordingCanvas after;
    view->DrawView(after);
    for (const CRecordingCanvas::Text& text : after.Texts())
        QVERIFY(text.text != "Manual");
}

TORVANE_TEST_CLASS(TestSimCompDoc)
#include "test_sim_comp_doc.moc"
