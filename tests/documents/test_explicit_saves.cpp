// The saves a user asks for, of each kind of document that has a file: Save,
// Save As and Yes to the question on closing, of a configuration and of both
// comparisons. One that fails says why and names the file it did not save,
// as the saves nobody asked for do.
#include "foundation/message_sink.h"
#include "full_disk.h"
#include "modal.h"
#include "perf_comp_program.h"
#include "shots.h"
#include "sim_comp_program.h"
#include "test_classes.h"
#include "test_host.h"
#include "uikit/message_box_sink.h"

#include <QObject>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

enum class Kind { Configuration, PerformanceComparison, SimulationComparison };
enum class Asked { Save, SaveAs, YesOnClosing };

// The configuration's Save dialog as the test scripts it.
struct ScriptedConfigSaveDialog {
    ScriptedConfigSaveDialog()
    {
        SetSeam(&CAppSeams::configSaveDialog, [this](const std::string&) { return answer; });
    }
    ~ScriptedConfigSaveDialog() { SetSeam(&CAppSeams::configSaveDialog, {}); }
    ScriptedConfigSaveDialog(const ScriptedConfigSaveDialog&) = delete;
    ScriptedConfigSaveDialog& operator=(const ScriptedConfigSaveDialog&) = delete;

    std::optional<std::string> answer;
};

// The simulation comparison's program, which makes runs, with the other
// kinds' Save dialogs scripted too.
struct Program : sim_comp_doc::TestProgram<CTestHost> {
    // Every Save dialog answers path.
    void answerDialogs(const fs::path& path)
    {
        dialog.answer = path.string();
        perfCompDialog.answer = path.string();
        configDialog.answer = path.string();
    }

    perf_comp_doc::ScriptedSaveDialog perfCompDialog;
    ScriptedConfigSaveDialog configDialog;
};

// A modified document of kind saved at path, with a row for a comparison.
CTorvaneDoc* savedDocument(Program& program, Kind kind, const fs::path& path)
{
    const char* const sample = sim_comp_doc::kManual;
    CTorvaneDoc* doc = nullptr;
    switch (kind) {
    case Kind::Configuration:
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / sample, path);
        doc = program.app.OpenDocumentFile(path.string());
        break;
    case Kind::PerformanceComparison: {
        auto* comparison = qobject_cast<CConfigCompDoc*>(
            program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true));
        const auto config = sim_comp_doc::sampleConfig(sample);
        if (!comparison || !config)
            return nullptr;
        comparison->SetPathName(path.string(), false);
        if (!comparison->AddConfig(*config, "Manual"))
            return nullptr;
        doc = comparison;
        break;
    }
    case Kind::SimulationComparison: {
        CSimCompDoc* comparison = program.newComparison();
        if (!comparison || !program.run(sample))
            return nullptr;
        comparison->SetPathName(path.string(), false);
        if (!comparison->AddResults("Manual"))
            return nullptr;
        doc = comparison;
        break;
    }
    }
    if (doc)
        doc->SetModifiedFlag(true);
    return doc;
}

void ask(CTorvaneDoc& doc, Kind kind, Asked asked)
{
    if (asked == Asked::YesOnClosing) {
        static_cast<void>(doc.SaveModified());
        return;
    }
    const bool saveAs = asked == Asked::SaveAs;
    switch (kind) {
    case Kind::Configuration:
        saveAs ? static_cast<CConfigDoc&>(doc).OnFileSaveAs() : static_cast<CConfigDoc&>(doc).OnFileSave();
        break;
    case Kind::PerformanceComparison:
        saveAs ? static_cast<CConfigCompDoc&>(doc).OnFileSaveAs()
               : static_cast<CConfigCompDoc&>(doc).OnFileSave();
        break;
    case Kind::SimulationComparison:
        saveAs ? static_cast<CSimCompDoc&>(doc).OnFileSaveAs() : static_cast<CSimCompDoc&>(doc).OnFileSave();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Asked)

class TestExplicitSaves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFullDiskIsToldNamingTheFile_data();
    void aFullDiskIsToldNamingTheFile();
    void shots();
};

void TestExplicitSaves::aFullDiskIsToldNamingTheFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Asked>("asked");
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"configuration", Kind::Configuration},
                 {"performance comparison", Kind::PerformanceComparison},
                 {"simulation comparison", Kind::SimulationComparison}};
    const struct {
        const char* name;
        Asked asked;
    } saves[] = {{"Save", Asked::Save}, {"Save As", Asked::SaveAs}, {"Yes on closing", Asked::YesOnClosing}};
    for (const auto& kind : kinds)
        for (const auto& save : saves)
            QTest::addRow("%s, %s", kind.name, save.name) << kind.kind << save.asked;
}

void TestExplicitSaves::aFullDiskIsToldNamingTheFile()
{
    QFETCH(Kind, kind);
    QFETCH(Asked, asked);
    Program program;
    const char* const extension = kind == Kind::Configuration           ? ".cfg"
                                  : kind == Kind::PerformanceComparison ? ".pct"
                                                                        : ".sct";
    const fs::path path = program.work() / (std::string("Truck") + extension);
    CTorvaneDoc* doc = savedDocument(program, kind, path);
    QVERIFY(doc);
    const std::size_t before = program.sink.Texts().size();
    // Save As names another file; the question on closing may offer the Save
    // dialog, which keeps the document's own.
    const fs::path target =
        asked == Asked::SaveAs ? program.work() / (std::string("Other truck") + extension) : path;
    program.answerDialogs(target);
    {
        const CFullDisk full;
        ask(*doc, kind, asked);
    }
    QCOMPARE(program.sink.Texts().size(), before + (asked == Asked::YesOnClosing ? 2 : 1));
    QCOMPARE(program.sink.Texts().back(),
             "There is not enough space on the disk to save the file.\n\nFile: " + target.string());
    QVERIFY(doc->IsModified());
}

// The box a full disk shows at a configuration's Save, over a path long
// enough to wrap.
void TestExplicitSaves::shots()
{
    if (qEnvironmentVariableIsEmpty("TORVANE_SHOTS_DIR"))
        QSKIP("TORVANE_SHOTS_DIR is not set");
    Program program;
    const fs::path folder = program.work() / "Customers" / "Northern region fleet" / "Spring tender 2027";
    fs::create_directories(folder);
    CTorvaneDoc* doc =
        savedDocument(program, Kind::Configuration, folder / "Long haul tractor 6x4, 80000 lb, T10-1650.cfg");
    QVERIFY(doc);
    CMessageBoxSink boxes(&program.area);
    CMessageSink& scripted = GetMessageSink();
    SetMessageSink(&boxes);
    bool shown = false;
    WhenModal([&shown](QWidget* box) {
        SaveShot(box, QStringLiteral("save_disk_full"));
        shown = true;
        box->close();
    });
    {
        const CFullDisk full;
        ask(*doc, Kind::Configuration, Asked::Save);
    }
    SetMessageSink(&scripted);
    QVERIFY(shown);
}

TORVANE_TEST_CLASS(TestExplicitSaves)
#include "test_explicit_saves.moc"
