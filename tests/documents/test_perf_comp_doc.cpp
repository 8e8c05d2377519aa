// The performance comparison document and the automatic performance
// comparison: the ".pct" file's layout and its reopening with figures and
// drivelines, refused and damaged files, failed saves, the rules of adding
// and removing rows, the save question, and the automatic comparison that
// follows the configurations opened and closed.
#include "app/auto_comparisons.h"
#include "app/document_finders.h"
#include "app/main_frame.h"
#include "app/perf_comp_commands.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "document_file_damage.h"
#include "documents/component_editors.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "modal.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "model/removed_gears_chooser.h"
#include "olefile_reader.h"
#include "performance/result_frame.h"
#include "reports/views/config_comp_view.h"
#include "scripted_sink.h"
#include "shots.h"
#include "simulation/automated_test.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"
#include "uikit/view_formats.h"
#include "test_seams.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>

#include <unistd.h>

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
const std::string kOutOfDate = "The file version is out of date.";
const std::string kFull = "Please delete a configuration before adding another";

std::vector<std::string> descriptions(const CConfigCompDoc& doc)
{
    std::vector<std::string> names;
    for (const auto& row : doc.m_ConfigStore->m_Rows)
        names.push_back(row->m_Description);
    return names;
}

struct ScriptedSaveDialog {
    ScriptedSaveDialog()
    {
        SetSeam(&CAppSeams::perfCompSaveDialog, [this](const std::string& proposed) -> std::optional<std::string> {
            offered.push_back(proposed);
            return answer;
        });
    }
    ~ScriptedSaveDialog() { SetSeam(&CAppSeams::perfCompSaveDialog, {}); }
    std::vector<std::string> offered;
    std::optional<std::string> answer;
};

// The shipped data, an application with its windows in a visible area, a
// scripted sink and Save As dialog.
struct Program {
    Program()
        : folders("torvane-perfcomp", CAppTestFolders::Data::Shipped), app(CTorvaneApp::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        app.SetMainWindow(&area, &area);
        GetCurrentUser()->m_Units = CUnitSettings();
        fs::create_directories(work());
    }

    fs::path work() const { return folders.Root() / "work"; }
    fs::path sampleCopy(const char* sample, const std::string& name) const
    {
        const fs::path path = work() / name;
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample, path,
                      fs::copy_options::overwrite_existing);
        return path;
    }
    // The configuration of a sample, read without a document.
    static std::unique_ptr<CConfig> sampleConfig(const char* sample)
    {
        CONFIG_DOCUMENT read;
        if (Failed(ReadConfigDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample, read)))
            return nullptr;
        return std::move(read.config);
    }
    CConfigCompDoc* newComparison()
    {
        return qobject_cast<CConfigCompDoc*>(
            app.NewDocument(&app.GetTemplate(DocTemplateId::PerfComp), true));
    }
    CConfigCompDoc* comparison() const
    {
        return qobject_cast<CConfigCompDoc*>(app.Finders().FindPerfCompDoc());
    }
    int comparisonCount()
    {
        return static_cast<int>(app.GetTemplate(DocTemplateId::PerfComp).GetDocuments().size());
    }

    CAppTestFolders folders;
    QMdiArea area;
    CTorvaneApp app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A comparison saved at path with three rows of the three samples.
CConfigCompDoc* threeRows(Program& program, const fs::path& path)
{
    CConfigCompDoc* doc = program.newComparison();
    if (!doc)
        return nullptr;
    doc->SetPathName(path.string(), false);
    doc->m_ConfigStore->m_Comment = "Three trucks";
    for (const char* sample : {kManual, kAutomated, kAutomatic}) {
        const auto config = Program::sampleConfig(sample);
        if (!config || !doc->AddConfig(*config, fs::path(sample).stem().string()))
            return nullptr;
    }
    return doc;
}

// The engine curves' two windows, noting the curve they were built for.
class CCurvesChart : public CDocumentView {
public:
    explicit CCurvesChart(CTorvaneDoc& document)
        : CDocumentView(document), builtFor(static_cast<CConfigCompDoc&>(document).m_CurveChoice)
    {
    }
    const int builtFor;
};

class CCurvesTable : public CCurvesChart {
public:
    using CCurvesChart::CCurvesChart;
};

// The "Performance Curve" dialog as a script answers it, installed for its life.
class CScriptedCurveDialogs : public CComponentEditors {
public:
    struct ANSWER {
        bool ok;
        int curve;
    };
    class CChooser : public CPerformanceCurveChooser {
    public:
        explicit CChooser(ANSWER answer) : m_Answer(answer) {}
        bool Run() override { return m_Answer.ok; }
        int GetCurve() const override { return m_Answer.curve; }

    private:
        ANSWER m_Answer;
    };
    class CKeepAll : public CRemovedGearsChooser {
    public:
        bool ChooseRemovedGears(const CTransmission&, RemovedGearMask&) override { return false; }
    };

    CScriptedCurveDialogs() { SetSeam(&CAppSeams::componentEditors, this); }
    ~CScriptedCurveDialogs() override { SetSeam(&CAppSeams::componentEditors, nullptr); }
    std::unique_ptr<CApplicationEditor> MakeApplicationEditor() override { return nullptr; }
    std::unique_ptr<CEngineEditor> MakeEngineEditor(const CEngine&) override { return nullptr; }
    std::unique_ptr<CTransmissionEditor> MakeTransmissionEditor() override { return nullptr; }
    std::unique_ptr<CDrivelineEditor> MakeDrivelineEditor() override { return nullptr; }
    std::unique_ptr<CTiresEditor> MakeTiresEditor() override { return nullptr; }
    std::unique_ptr<CAxlesEditor> MakeAxlesEditor() override { return nullptr; }
    std::unique_ptr<CAccessoriesEditor> MakeAccessoriesEditor() override { return nullptr; }
    CRemovedGearsChooser& RemovedGearsChooser() override { return m_Keep; }
    std::unique_ptr<CPerformanceCurveChooser> MakePerformanceCurveChooser() override
    {
        return std::make_unique<CChooser>(answer);
    }

    ANSWER answer{true, 0};

private:
    CKeepAll m_Keep;
};

} // namespace

class TestPerfCompDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFileOfThreeRowsHoldsItsLayoutAndReopens();
    void filesOfAnotherKindOrAnOldVersionAreRefused();
    void damagedFilesFailCleanly();
    void aFailedSaveKeepsTheOldFileAndTheChanges();
    void addingNamesAndReplacesRows();
    void aFifthRowIsRefused();
    void removingTakesEveryRowOfTheName();
    void powerEntries();
    void yesToTheSaveQuestionOffersSaveAs();
    void theFirstConfigurationOpenedStartsTheAutomaticComparison();
    void thePowerEntryNamesRatedPowerSpeedAndTorque();
    void thePowerEntryKeepsTheCurvesInInternalUnits();
    void closingAConfigurationRemovesItsRowWhenComplete();
    void anIncompleteConfigurationIsRefusedEvenWhileSuppressed();
    void openingAComparisonClosesTheOtherAfterAsking();
    void theViewListsTheRows();
    void theComparisonTablesCommands();
    void plotPerformanceCurves();
};

void TestPerfCompDoc::aFileOfThreeRowsHoldsItsLayoutAndReopens()
{
    Program program;
    const fs::path path = program.work() / "three.pct";
    CConfigCompDoc* doc = threeRows(program, path);
    QVERIFY(doc);
    QVERIFY(!doc->IsModified());
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"Manual T10-1650.cfg", "Automated VX9-OA-1450.cfg",
                                                           "Automatic KB-6 Severe.cfg"}));
    std::vector<CConfigTable*> written;
    for (const auto& row : doc->m_ConfigStore->m_Rows)
        written.push_back(row.get());

    {
        CStorageHelper file;
        QCOMPARE(file.OpenDocument(path), S_OK);
        QCOMPARE(StreamBytes(file, "Header"), (Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04}));
        QVERIFY(file.OpenStream("\005SummaryInformation"));
        Bytes count{3, 0, 0, 0, 13, 0};
        const std::string comment = "Three trucks";
        count.insert(count.end(), comment.begin(), comment.end());
        count.push_back(0);
        QCOMPARE(StreamBytes(file, "count"), count);
        for (const char* name : {"Config_0", "Config_1", "Config_2"})
            QVERIFY2(file.OpenSubStorage(name), name);
        QVERIFY(!file.HasElement("Config_3"));
    }

    // The same seen by another reader of compound files.
    const OLEFILE_VIEW other =
        ReadWithOlefile(QString::fromStdString(path.string()), {QStringLiteral("Header"), QStringLiteral("count")});
    QVERIFY2(other.read, "python3-olefile could not read the file");
    QCOMPARE(other.bytes[QStringLiteral("Header")], QByteArray::fromHex("07010001060004"));
    QCOMPARE(other.bytes[QStringLiteral("count")], QByteArray::fromHex("030000000d00") + "Three trucks" + '\0');
    for (const char* name : {"\005SummaryInformation", "Config_0", "Config_1", "Config_2"})
        QVERIFY2(other.elements.contains(QString::fromLatin1(name)), name);
    QVERIFY(!other.elements.contains(QStringLiteral("Config_3")));

    CConfigCompDoc* reopened = nullptr;
    {
        // Another open comparison, unchanged, closes without a question.
        reopened = qobject_cast<CConfigCompDoc*>(program.app.OpenDocumentFile(path.string()));
    }
    QVERIFY(reopened);
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(reopened->GetTitle(), std::string("THREE.PCT"));
    QCOMPARE(reopened->m_ConfigStore->m_Comment, std::string("Three trucks"));
    QCOMPARE(reopened->m_Title, std::string("Three trucks"));
    QCOMPARE(reopened->m_ConfigStore->GetCount(), std::size_t{3});
    const auto manual = Program::sampleConfig(kManual);
    QVERIFY(manual);
    CConfigTable expected;
    expected.SetConfig(manual.get());
    const CConfigTable& first = *reopened->m_ConfigStore->m_Rows[0];
    QCOMPARE(first.m_Subject, expected.m_Subject);
    QCOMPARE(first.m_RoadSpeedRpm, expected.m_RoadSpeedRpm);
    QCOMPARE(first.m_FirstStartability, expected.m_FirstStartability);
    QCOMPARE(first.m_TopGearGradeability, expected.m_TopGearGradeability);
    for (const auto& row : reopened->m_ConfigStore->m_Rows) {
        QVERIFY(row->m_Config);
        QVERIFY2(row->m_Config->IsComplete(), "the driveline comes back");
    }
    QCOMPARE(first.m_Config->GetDriveline().m_MDT, manual->GetDriveline().m_MDT);
    QVERIFY(program.sink.Texts().empty());
}

void TestPerfCompDoc::filesOfAnotherKindOrAnOldVersionAreRefused()
{
    Program program;
    const fs::path good = program.work() / "good.pct";
    QVERIFY(threeRows(program, good));
    program.comparison()->OnCloseDocument();

    struct Case {
        const char* name;
        std::optional<Bytes> header;
    };
    const Case cases[] = {
        {"a configuration", Bytes{0x07, 0x01, 0x00, 0x01, 0x07, 0x00, 0x01}},
        {"a simulation comparison", Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05}},
        {"version 0.7", Bytes{0x07, 0x01, 0x00, 0x00, 0x07, 0x00, 0x04}},
        {"no header", std::nullopt},
    };
    for (const Case& c : cases) {
        const fs::path path = program.work() / (std::string(c.name) + ".pct");
        {
            CStorageHelper from;
            QCOMPARE(from.OpenDocument(good), S_OK);
            CStorageHelper root;
            QCOMPARE(root.CreateDocument(path), S_OK);
            QCOMPARE(CConfigStore().Write(root), S_OK);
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
    // The sample configuration under a comparison's name.
    const fs::path renamed = program.sampleCopy(kManual, "renamed.pct");
    QVERIFY(!program.app.OpenDocumentFile(renamed.string()));
    QCOMPARE(program.sink.Texts().back(), kOutOfDate);
    QCOMPARE(program.comparisonCount(), 0);
}

// Seeded damage to the whole file: every variant opens whole or is refused.
void TestPerfCompDoc::damagedFilesFailCleanly()
{
    Program program;
    const fs::path good = program.work() / "good.pct";
    QVERIFY(threeRows(program, good));
    program.comparison()->OnCloseDocument();
    CheckDamagedComparisonFiles<CConfigCompDoc>(program, good, 7115, [](const CConfigCompDoc& doc) -> const auto& {
        return doc.m_ConfigStore->m_Rows;
    });
}

// A save that fails part-way (a comment too long to be counted) and, for a
// user the system holds to permissions, a folder that cannot be written: the
// old file stays byte for byte, the document stays modified with its path.
void TestPerfCompDoc::aFailedSaveKeepsTheOldFileAndTheChanges()
{
    Program program;
    const fs::path path = program.work() / "kept.pct";
    CConfigCompDoc* doc = threeRows(program, path);
    QVERIFY(doc);
    const Bytes saved = FileBytes(path);
    const std::string summaryTitle = doc->m_Title;

    doc->m_ConfigStore->m_Comment.assign(70000, 'x');
    doc->SetModifiedFlag(true);
    QVERIFY(!doc->SaveDocument(false));
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
    QCOMPARE(FileBytes(path), saved);
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetPathName(), path.string());
    QCOMPARE(doc->m_Title, summaryTitle);

    if (::geteuid() != 0) {
        doc->m_ConfigStore->m_Comment = "short";
        const fs::path locked = program.work() / "locked";
        fs::create_directories(locked);
        const fs::path inside = locked / "inside.pct";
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

void TestPerfCompDoc::addingNamesAndReplacesRows()
{
    Program program;
    CConfigCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    doc->SetPathName((program.work() / "names.pct").string(), false);
    const auto config = Program::sampleConfig(kManual);
    QVERIFY(config);
    QVERIFY(doc->AddConfig(*config, "A.cfg"));
    QVERIFY(doc->AddConfig(*config, "B.cfg"));
    QVERIFY(doc->AddConfig(*config, "auto"));
    QCOMPARE(descriptions(*doc).back(), std::string("Configuration 3"));
    doc->m_ConfigStore->RemoveDescription("Configuration 3");
    QVERIFY(doc->AddConfig(*config, "TRUCK"));
    QCOMPARE(descriptions(*doc).back(), std::string("TRUCK.cfg"));
    QVERIFY(doc->AddConfig(*config, "TRUCK.A"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"A.cfg", "B.cfg", "TRUCK.cfg", "TRUCK.A"}));
    doc->m_ConfigStore->RemoveDescription("TRUCK.A");
    // An existing description: the new row goes to the end.
    QVERIFY(doc->AddConfig(*config, "A.cfg"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"B.cfg", "TRUCK.cfg", "A.cfg"}));
    // Empty: refused with a message.
    QVERIFY(!doc->AddConfig(*config, ""));
    QCOMPARE(program.sink.Texts(),
             std::vector<std::string>{"Please type in a brief description for the current\n"
                                      "configuration before adding it into the table"});
    QCOMPARE(doc->m_ConfigStore->GetCount(), std::size_t{3});
}

// Refused with the message even under the name of a row it would replace;
// silently while batch tests run.
void TestPerfCompDoc::aFifthRowIsRefused()
{
    Program program;
    CConfigCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    doc->SetPathName((program.work() / "full.pct").string(), false);
    const auto config = Program::sampleConfig(kManual);
    QVERIFY(config);
    for (const char* name : {"A.cfg", "B.cfg", "C.cfg", "D.cfg"})
        QVERIFY(doc->AddConfig(*config, name));
    QVERIFY(!doc->AddConfig(*config, "E.cfg"));
    QVERIFY(!doc->AddConfig(*config, "A.cfg"));
    QCOMPARE(program.sink.Texts(), (std::vector<std::string>{kFull, kFull}));
    {
        CAutomatedTestScope batch;
        QVERIFY(!doc->AddConfig(*config, "E.cfg"));
    }
    QCOMPARE(program.sink.Texts().size(), std::size_t{2});
    QCOMPARE(doc->m_ConfigStore->GetCount(), std::size_t{4});
}

void TestPerfCompDoc::removingTakesEveryRowOfTheName()
{
    Program program;
    const fs::path path = program.work() / "remove.pct";
    CConfigCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    doc->SetPathName(path.string(), false);
    for (const char* name : {"A", "B", "B", "C"})
        doc->m_ConfigStore->AddRow().m_Description = name;
    QVERIFY(doc->RemoveConfig("B"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"A", "C"}));
    QVERIFY2(doc->IsModified(), "a comparison of the user's own is modified");
    QVERIFY(!doc->RemoveConfig("Z"));
    QVERIFY(!doc->RemoveConfig(""));
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{"Error: Cannot remove without id!"});

    // The automatic comparison is not marked.
    doc->SetModifiedFlag(false);
    doc->SetPathName(CConfigCompDoc::AutoComparisonPath().string(), false);
    QVERIFY(doc->RemoveConfig("A"));
    QVERIFY(!doc->IsModified());
}

void TestPerfCompDoc::powerEntries()
{
    Program program;
    CConfigCompDoc* doc = program.newComparison();
    QVERIFY(doc);
    QVERIFY(!doc->HasPerfTables());
    QVERIFY(doc->AddPowerTable(nullptr, "A", "505@1800/1850", "505@1800/1850"));
    QVERIFY(doc->AddPowerTable(nullptr, "A", "450@1800/1650", "450@1800/1650"));
    QCOMPARE(doc->m_PerfStore->GetCount(), std::size_t{1});
    QCOMPARE(doc->m_PerfStore->m_Entries[0]->m_Comment, std::string("450@1800/1650"));
    QVERIFY(!doc->AddPowerTable(nullptr, "", "", ""));
    for (const char* name : {"B", "C", "D"})
        QVERIFY(doc->AddPowerTable(nullptr, name, "", ""));
    QVERIFY(!doc->AddPowerTable(nullptr, "E", "", ""));
    QVERIFY(doc->RemovePowerTable("A"));
    QVERIFY(!doc->RemovePowerTable("A"));
    QVERIFY(!doc->RemovePowerTable(""));
    QCOMPARE(program.sink.Texts(),
             (std::vector<std::string>{"Error: No description for engine power table!",
                                       "Error: Performance comparison table is full!",
                                       "Error: \nCannot remove performance table without id!"}));
    QVERIFY(doc->HasPerfTables());
}

void TestPerfCompDoc::yesToTheSaveQuestionOffersSaveAs()
{
    Program program;
    const fs::path path = program.work() / "asked.pct";
    CConfigCompDoc* doc = threeRows(program, path);
    QVERIFY(doc);
    doc->SetModifiedFlag(true);
    CScopedRecordingSink recording;
    // The recording sink answers Yes (its default); the dialog is cancelled.
    QVERIFY(!doc->SaveModified());
    QCOMPARE(recording.Messages().size(), std::size_t{1});
    QCOMPARE(recording.Messages()[0].text, std::string("Save Configuration File"));
    QCOMPARE(recording.Messages()[0].caption, doc->GetTitle());
    QCOMPARE(program.dialog.offered, std::vector<std::string>{path.string()});
    QVERIFY(doc->IsModified());

    const fs::path chosen = program.work() / "chosen";
    program.dialog.answer = chosen.string();
    QVERIFY(doc->SaveModified());
    QVERIFY(!doc->IsModified());
    QCOMPARE(doc->GetPathName(), chosen.string() + ".pct");
    QVERIFY(fs::exists(chosen.string() + ".pct"));

    CScriptedSink cancel({IDCANCEL});
    doc->SetModifiedFlag(true);
    QVERIFY(!doc->SaveModified());
    CScriptedSink no({IDNO});
    QVERIFY(doc->SaveModified());
    QCOMPARE(program.dialog.offered.size(), std::size_t{2});
}

void TestPerfCompDoc::theFirstConfigurationOpenedStartsTheAutomaticComparison()
{
    Program program;
    QVERIFY(!program.comparison());
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(config);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->GetPathName(), (fs::path(GetUserDataFolder()) / "AutoComp.pct").string());
    QCOMPARE(automatic->GetTitle(), std::string("AUTOCOMP.PCT"));
    QCOMPARE(automatic->m_ConfigStore->m_Comment, std::string("Automatic performance comparison."));
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"TRUCK.cfg"});
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    QCOMPARE(automatic->m_PerfStore->m_Entries[0]->m_Name, std::string("TRUCK.cfg"));
    QVERIFY2(fs::exists(automatic->GetPathName()), "an addition saves the automatic comparison");
    QVERIFY(!automatic->IsModified());
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    QVERIFY(program.sink.Texts().empty());

    // The next one joins the same comparison.
    QVERIFY(program.app.OpenDocumentFile(program.sampleCopy(kAutomated, "BUS.cfg").string()));
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"TRUCK.cfg", "BUS.cfg"}));
}

void TestPerfCompDoc::thePowerEntryNamesRatedPowerSpeedAndTorque()
{
    Program program;
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(config);
    CEngineRating& rated = config->GetConfig().GetEngine().m_Rated;
    rated.RatedHP = 505;
    rated.RatedRPM = 1800;
    rated.PeakTorque = 1850;
    program.app.Comparisons().SetSuppressAutoComparison(false);
    program.app.Comparisons().AddToAutoPerfComparison(*config, "auto");
    program.app.Comparisons().SetSuppressAutoComparison(true);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    const CPerfTable& entry = *automatic->m_PerfStore->m_Entries[0];
    QCOMPARE(entry.m_Name, std::string("TRUCK.cfg"));
    QCOMPARE(entry.m_Description, std::string("505@1800/1850"));
    QCOMPARE(entry.m_Comment, std::string("505@1800/1850"));
    // The row was replaced, not added twice.
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"TRUCK.cfg"});
}

void TestPerfCompDoc::thePowerEntryKeepsTheCurvesInInternalUnits()
{
    Program program;
    // A metric user: the texts follow the user's units, the curves do not.
    const CUnitSettings saved = GetCurrentUser()->m_Units;
    GetCurrentUser()->m_Units = MetricUnitSettings();
    auto* config = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    GetCurrentUser()->m_Units = saved;
    QVERIFY(config);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});
    const CPerfTable& entry = *automatic->m_PerfStore->m_Entries[0];
    const CEngineRating& rated = config->GetConfig().GetEngine().m_Rated;
    const CUnitSettings metric = MetricUnitSettings();
    const std::string text = EnginePowerText(rated.RatedHP * metric.GetPowerFactor(), rated.RatedRPM,
                                             rated.PeakTorque * metric.GetTorqueFactor());
    QCOMPARE(entry.m_Description, text);
    QCOMPARE(entry.m_Comment, text);
    QVERIFY(entry.m_Description.find(std::to_string(rated.RatedHP) + "@") == std::string::npos);

    QVERIFY(entry.m_Table);
    const CDataTable& table = *entry.m_Table;
    QVERIFY(rated.Curve.m_Count > 1);
    QCOMPARE(table.GetRowCount(), int(rated.Curve.m_Count));
    QCOMPARE(table.GetDouble(0, 0), rated.Curve.m_X[0]);
    QCOMPARE(table.GetDouble(0, 1), rated.Curve.m_Y[0]);
    QCOMPARE(table.GetDouble(0, 2), rated.Curve.m_Y[0] * 5252.0 / rated.Curve.m_X[0]);
    QCOMPARE(table.GetHeadingText(1, 2), std::string("hp"));
    QCOMPARE(table.GetHeadingText(2, 2), std::string("lb-ft"));

    // Closing the configuration takes the entry and its table with it.
    config->OnCloseDocument();
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{0});
    QVERIFY(program.sink.Texts().empty());
}

void TestPerfCompDoc::closingAConfigurationRemovesItsRowWhenComplete()
{
    Program program;
    auto* first = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "first.cfg").string()));
    auto* second = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kAutomated, "second.cfg").string()));
    QVERIFY(first && second);
    CConfigCompDoc* automatic = program.comparison();
    QVERIFY(automatic);
    QCOMPARE(automatic->m_ConfigStore->GetCount(), std::size_t{2});

    // Incomplete: its row stays.
    second->GetConfig().SetStatus(COMPONENT_ENGINE, STATUS_NOT_SET);
    QVERIFY(!second->IsConfigComplete());
    second->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"first.cfg", "second.cfg"}));
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{2});

    first->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), std::vector<std::string>{"second.cfg"});
    QCOMPARE(automatic->m_PerfStore->GetCount(), std::size_t{1});

    // A configuration never saved is stored under its title and ".cfg".
    auto* unsaved = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "third.cfg").string()));
    QVERIFY(unsaved);
    unsaved->SetTitle("Config3");
    program.app.Comparisons().SetSuppressAutoComparison(false);
    program.app.Comparisons().AddToAutoPerfComparison(*unsaved, "auto");
    program.app.Comparisons().SetSuppressAutoComparison(true);
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"second.cfg", "third.cfg", "Config3.cfg"}));
    unsaved->OnCloseDocument();
    QCOMPARE(descriptions(*automatic), (std::vector<std::string>{"second.cfg", "third.cfg"}));
    QVERIFY(!automatic->IsModified());
    QVERIFY(program.sink.Texts().empty());
}

void TestPerfCompDoc::anIncompleteConfigurationIsRefusedEvenWhileSuppressed()
{
    Program program;
    CConfigDoc* config = program.app.NewConfiguration();
    QVERIFY(config);
    QVERIFY(!config->IsConfigComplete());
    QVERIFY(program.app.Comparisons().IsAutoComparisonSuppressed());
    program.app.Comparisons().AddToAutoPerfComparison(*config, "auto");
    QCOMPARE(program.sink.Texts(),
             std::vector<std::string>{"Invalid Configuration!\nCannot add to comparison table."});
    QVERIFY(!program.comparison());

    // Complete but suppressed: nothing, silently.
    auto* complete = qobject_cast<CConfigDoc*>(
        program.app.OpenDocumentFile(program.sampleCopy(kManual, "TRUCK.cfg").string()));
    QVERIFY(complete);
    program.comparison()->OnCloseDocument();
    program.app.Comparisons().AddToAutoPerfComparison(*complete, "auto");
    QVERIFY(!program.comparison());
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
}

void TestPerfCompDoc::openingAComparisonClosesTheOtherAfterAsking()
{
    Program program;
    const fs::path path = program.work() / "other.pct";
    CConfigCompDoc* open = threeRows(program, path);
    QVERIFY(open);
    const fs::path second = program.work() / "second.pct";
    fs::copy_file(path, second);
    open->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        QVERIFY(!program.app.OpenDocumentFile(second.string()));
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save Configuration File"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), open);
    QVERIFY(open->IsModified());
    {
        CScriptedSink no({IDNO});
        auto* opened = qobject_cast<CConfigCompDoc*>(program.app.OpenDocumentFile(second.string()));
        QVERIFY(opened);
        QCOMPARE(program.comparisonCount(), 1);
        QCOMPARE(program.comparison(), opened);
    }
    QVERIFY(program.app.Comparisons().CloseOtherPerfCompDoc(program.comparison()));
    QCOMPARE(program.comparisonCount(), 1);
    QVERIFY(program.app.Comparisons().CloseOtherPerfCompDoc(nullptr));
    QCOMPARE(program.comparisonCount(), 0);
}

void TestPerfCompDoc::theViewListsTheRows()
{
    Program program;
    CConfigCompDoc* doc = threeRows(program, program.work() / "shown.pct");
    QVERIFY(doc);
    auto* view = doc->FindView<CConfigCompView>();
    QVERIFY(view);
    doc->UpdateAllViews(nullptr);
    // The rows' descriptions head their columns, the first is the baseline.
    auto drawnTexts = [view] {
        CRecordingCanvas canvas;
        view->DrawView(canvas);
        return canvas.TextStrings();
    };
    auto count = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    };
    std::vector<std::string> texts = drawnTexts();
    QCOMPARE(count(texts, "Manual T10-1650.cfg"), 1);
    QVERIFY(count(texts, "Baseline") >= 1);
    QVERIFY(doc->RemoveConfig("Manual T10-1650.cfg"));
    texts = drawnTexts();
    QCOMPARE(count(texts, "Manual T10-1650.cfg"), 0);
    QMdiSubWindow* frame = view->GetParentFrame();
    QVERIFY(frame);
    program.area.setActiveSubWindow(frame);
    frame->showMaximized();
    QCoreApplication::processEvents();
    SaveShot(&program.area, QStringLiteral("perf_comp_view"));
}

// Save, Save As and Edit need an open comparison; New closes the open one
// after asking (Cancel: nothing new) and shows the edit dialog.
void TestPerfCompDoc::theComparisonTablesCommands()
{
    Program program;
    CMainFrame frame;
    ConnectPerfCompCommands(frame, program.app);
    frame.Refresh();
    for (int id : {ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, ID_PERF_COMP_EDIT})
        QVERIFY(!frame.Command(id)->isEnabled());
    QVERIFY(frame.Command(ID_PERF_COMP_NEW)->isEnabled());
    QVERIFY(frame.Command(ID_PERF_COMP_OPEN)->isEnabled());

    WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    frame.Command(ID_PERF_COMP_NEW)->trigger();
    CConfigCompDoc* first = program.comparison();
    QVERIFY(first);
    frame.Refresh();
    for (int id : {ID_PERF_COMP_SAVE, ID_PERF_COMP_SAVE_AS, ID_PERF_COMP_EDIT})
        QVERIFY(frame.Command(id)->isEnabled());

    first->SetModifiedFlag(true);
    {
        CScriptedSink cancel({IDCANCEL});
        frame.Command(ID_PERF_COMP_NEW)->trigger();
        QCOMPARE(cancel.Texts(), std::vector<std::string>{"Save Configuration File"});
    }
    QCOMPARE(program.comparisonCount(), 1);
    QCOMPARE(program.comparison(), first);

    const fs::path saved = program.work() / "saved.pct";
    program.dialog.answer = saved.string();
    frame.Command(ID_PERF_COMP_SAVE)->trigger();
    QVERIFY(fs::exists(saved));
    QVERIFY(!first->IsModified());
    QCOMPARE(first->GetPathName(), saved.string());
    program.area.closeAllSubWindows();
}

// Plot Performance Curves asks for the curve, then opens the chart or the
// table of the engine curves as the Chart-or-Table choice says; an open one
// is built again for the new curve. Without the dialog, or on Cancel,
// nothing changes.
void TestPerfCompDoc::plotPerformanceCurves()
{
    Program program;
    program.app.GetTemplate(DocTemplateId::EngPerfComparison).SetViewClass<CCurvesChart>();
    program.app.GetTemplate(DocTemplateId::PerfCompView).SetViewClass<CCurvesTable>();
    CConfigCompDoc* doc = threeRows(program, program.work() / "curves.pct");
    QVERIFY(doc);
    const auto chart = [doc] {
        CDocumentView* view = doc->FindView(CViewClass::Of<CCurvesChart>());
        return view && !dynamic_cast<CCurvesTable*>(view) ? static_cast<CCurvesChart*>(view) : nullptr;
    };
    const auto table = [doc] { return doc->FindView<CCurvesTable>(); };
    CViewFormats formats;

    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(!chart());
    QCOMPARE(doc->m_CurveChoice, 0);

    CScriptedCurveDialogs dialogs;
    dialogs.answer = {false, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(!chart());
    QCOMPARE(doc->m_CurveChoice, 0);

    dialogs.answer = {true, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(chart());
    QCOMPARE(chart()->builtFor, 1);
    QCOMPARE(doc->m_CurveChoice, 1);

    dialogs.answer = {true, 0};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(chart());
    QCOMPARE(chart()->builtFor, 0);
    QCOMPARE(doc->GetViewCount(), 2); // the comparison's own window and the chart

    formats.Set(ViewFormat::PerformanceCurves, CViewFormats::TABLE);
    dialogs.answer = {true, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(table());
    QCOMPARE(table()->builtFor, 1);
    QVERIFY(chart());
}

TORVANE_TEST_CLASS(TestPerfCompDoc)
#include "test_perf_comp_doc.moc"
