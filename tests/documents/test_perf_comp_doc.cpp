// The performance comparison document and its ".pct" file: the file's layout
// and its reopening with figures and drivelines, refused and damaged files,
// failed saves, the rules of adding and removing rows, the save question and
// the engine curves' windows. The automatic comparison and the commands are
// the shell's, tested with it; the window is tested with the views.
#include "comparison_file_checks.h"
#include "document_file_damage.h"
#include "documents/component_editors.h"
#include "foundation/message_sink.h"
#include "foundation/storage_helper.h"
#include "no_component_editors.h"
#include "olefile_reader.h"
#include "perf_comp_program.h"
#include "simulation/automated_test.h"
#include "test_classes.h"
#include "test_host.h"
#include "uikit/doc_template.h"
#include "uikit/document_view.h"
#include "uikit/view_formats.h"

#include <QObject>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace perf_comp_doc;

namespace {

using Program = perf_comp_doc::TestProgram<CTestHost>;

// One message for a wrong kind, an old version and a missing header alike; the user is not told
// which it was.
const std::string kOutOfDate = "The file version is out of date.";
const std::string kFull = "Please delete a configuration before adding another";

// The engine curves' two windows, noting the curve they were built for.
class CCurvesChart : public CDocumentView {
public:
    // The cast is unchecked, so this view may be registered only with templates whose document is
    // a CConfigCompDoc.
    explicit CCurvesChart(CTorvaneDoc& document)
        : CDocumentView(document), builtFor(static_cast<CConfigCompDoc&>(document).m_CurveChoice)
    {
    }
    // Copied once at construction and const, so a different number seen later proves that the
    // window was built again and not merely redrawn.
    const int builtFor;
};

// Being derived from the chart, a table also passes for a CCurvesChart in a cast;
// plotPerformanceCurves has to rule it out when it looks for the chart.
class CCurvesTable : public CCurvesChart {
public:
    using CCurvesChart::CCurvesChart;
};

// The "Performance Curve" dialog as a script answers it, installed for its life.
class CScriptedCurveDialogs : public CNoComponentEditors {
public:
    // ok is what Run returns, false standing for Cancel; curve is reported by GetCurve whatever ok
    // says, so a test can offer a curve that must be ignored.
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

    // Each call builds a chooser with its own copy of the answer of that moment, so a test changes
    // answer between two commands and leaves the installed object alone.
    std::unique_ptr<CPerformanceCurveChooser> MakePerformanceCurveChooser() override
    {
        return std::make_unique<CChooser>(answer);
    }

    ANSWER answer{true, 0};
};

} // namespace

// Each test makes its own Program with its own work folder and sink, so no file, open document or
// recorded message carries over from one test to the next.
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
        // The block closes the file before the second reader and the program open it.
        CStorageHelper file;
        QCOMPARE(file.OpenDocument(path), S_OK);
        QCOMPARE(StreamBytes(file, "Header"), (Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04}));
        // The leading control character is part of the stream's name. An octal escape takes three
        // digits at most, so the S after it is not swallowed.
        QVERIFY(file.OpenStream("\005SummaryInformation"));
        // The row count 3 in four bytes, low byte first, then the comment's length in two: "Three
        // trucks" has 12 characters and its closing zero is counted, which gives 13.
        Bytes count{3, 0, 0, 0, 13, 0};
        const std::string comment = "Three trucks";
        count.insert(count.end(), comment.begin(), comment.end());
        count.push_back(0);
        QCOMPARE(StreamBytes(file, "count"), count);
        for (const char* name : {"Config_0", "Config_1", "Config_2"})
            QVERIFY2(file.OpenSubStorage(name), name);
        // Rows are numbered from 0, so three of them end at Config_2.
        QVERIFY(!file.HasElement("Config_3"));
    }

    // The same seen by another reader of compound files.
    const OLEFILE_VIEW other = ReadWithOlefile(QString::fromStdString(path.string()),
                                               {QStringLiteral("Header"), QStringLiteral("count")});
    QVERIFY2(other.read, "python3-olefile could not read the file");
    QCOMPARE(other.bytes[QStringLiteral("Header")], QByteArray::fromHex("07010001060004"));
    // Appending the literal stops at its terminator, so the zero that the file holds has to be
    // added by itself.
    QCOMPARE(other.bytes[QStringLiteral("count")],
             QByteArray::fromHex("030000000d00") + "Three trucks" + '\0');
    for (const char* name : {"\005SummaryInformation", "Config_0", "Config_1", "Config_2"})
        QVERIFY2(other.elements.contains(QString::fromLatin1(name)), name);
    QVERIFY(!other.elements.contains(QStringLiteral("Config_3")));

    // The shell closes an open comparison before it opens another (its own
    // tests hold it to that); here the written one is closed first.
    doc->OnCloseDocument();
    // doc has been closed and must not be used from here on; the count of 1 below shows that only
    // the reopened comparison is left.
    auto* reopened = qobject_cast<CConfigCompDoc*>(program.app.OpenDocumentFile(path.string()));
    QVERIFY(reopened);
    QCOMPARE(program.comparisonCount(), 1);
    // The title is the file's name in capitals: three.pct gives THREE.PCT.
    QCOMPARE(reopened->GetTitle(), std::string("THREE.PCT"));
    QCOMPARE(reopened->m_ConfigStore->m_Comment, std::string("Three trucks"));
    QCOMPARE(reopened->m_Title, std::string("Three trucks"));
    QCOMPARE(reopened->m_ConfigStore->GetCount(), std::size_t{3});
    const auto manual = Program::sampleConfig(kManual);
    QVERIFY(manual);
    // A row worked out afresh from the sample configuration. Its figures are the measure for those
    // read back from the file's first row.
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
    // Closed first, so that a comparison counted later could only come from a file that should
    // have been refused.
    program.comparison()->OnCloseDocument();

    {
        CStorageHelper written;
        QCOMPARE(written.OpenDocument(good), S_OK);
    }
    // Against a good header, 07 01 00 01 06 00 04, the simulation comparison differs in the last
    // byte alone, the configuration in the fifth and the last, and version 0.7 in the fourth and
    // fifth. The last case has no header at all.
    const REFUSED_HEADER cases[] = {
        {"a configuration", Bytes{0x07, 0x01, 0x00, 0x01, 0x07, 0x00, 0x01}},
        {"a simulation comparison", Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05}},
        {"version 0.7", Bytes{0x07, 0x01, 0x00, 0x00, 0x07, 0x00, 0x04}},
        {"no header", std::nullopt},
    };
    CheckRefusedHeaders<CConfigStore>(program, ".pct", cases);
    // A failed QVERIFY inside the helper returns from the helper only; without this test the
    // function would carry on after a failure.
    if (QTest::currentTestFailed())
        return;
    // The sample configuration under a comparison's name.
    const fs::path renamed = program.sampleCopy(kManual, "renamed.pct");
    // The extension sends the file to the comparison, but its content decides: a sound
    // configuration is refused here and leaves no comparison open.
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
    // The lambda is all the helper needs to know of this kind of document. Its reference return
    // type matters: by value it would copy the vector, whose rows are owned by pointers that
    // cannot be copied.
    CheckDamagedComparisonFiles<CConfigCompDoc>(
        program, good, 7115,
        [](const CConfigCompDoc& doc) -> const auto& { return doc.m_ConfigStore->m_Rows; });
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
    // Taken before the comment is changed, as the measure for the file after both failed saves.
    const Bytes saved = FileBytes(path);
    const std::string summaryTitle = doc->m_Title;

    // The file counts the comment in two bytes, 65535 at most, so 70000 characters make the save
    // fail after it has begun.
    doc->m_ConfigStore->m_Comment.assign(70000, 'x');
    doc->SetModifiedFlag(true);
    QVERIFY(!doc->SaveDocument(false));
    QCOMPARE(program.sink.Texts().size(), std::size_t{1});
    QCOMPARE(FileBytes(path), saved);
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetPathName(), path.string());
    // A saved comparison carries its comment as the title too; after a failed save the title must
    // still be the one that matches the old file.
    QCOMPARE(doc->m_Title, summaryTitle);

    // Short enough to be counted again, so that the locked folder is the only reason left for the
    // next save to fail.
    doc->m_ConfigStore->m_Comment = "short";
    CheckSaveIntoLockedFolderFails(program, *doc, path, saved);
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
    // "auto" takes the number of the new row: after A.cfg and B.cfg it is the third, hence
    // "Configuration 3".
    QVERIFY(doc->AddConfig(*config, "auto"));
    QCOMPARE(descriptions(*doc).back(), std::string("Configuration 3"));
    // Makes room: with this row kept, TRUCK would be the fourth and TRUCK.A a fifth, which is
    // refused.
    doc->m_ConfigStore->RemoveDescription("Configuration 3");
    // A name without an extension is given ".cfg"; TRUCK.A below already has one and stays as
    // typed.
    QVERIFY(doc->AddConfig(*config, "TRUCK"));
    QCOMPARE(descriptions(*doc).back(), std::string("TRUCK.cfg"));
    QVERIFY(doc->AddConfig(*config, "TRUCK.A"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"A.cfg", "B.cfg", "TRUCK.cfg", "TRUCK.A"}));
    // Four rows are the limit, and a full comparison refuses even a name it would replace, so one
    // has to go before A.cfg is added again.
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
    // A full store is refused before the name is looked up, so the old A.cfg is neither replaced
    // nor lost.
    QVERIFY(!doc->AddConfig(*config, "A.cfg"));
    QCOMPARE(program.sink.Texts(), (std::vector<std::string>{kFull, kFull}));
    {
        CAutomatedTestScope batch;
        QVERIFY(!doc->AddConfig(*config, "E.cfg"));
    }
    // Still the two messages from before the batch scope: the third refusal returned false and
    // reported nothing.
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
    // Put straight into the store, because AddConfig replaces a row of the same name and could
    // never leave two called B.
    for (const char* name : {"A", "B", "B", "C"})
        doc->m_ConfigStore->AddRow().m_Description = name;
    QVERIFY(doc->RemoveConfig("B"));
    QCOMPARE(descriptions(*doc), (std::vector<std::string>{"A", "C"}));
    QVERIFY2(doc->IsModified(), "a comparison of the user's own is modified");
    // An unknown name and an empty one both return false, but only the empty one is reported, so a
    // single message is expected.
    QVERIFY(!doc->RemoveConfig("Z"));
    QVERIFY(!doc->RemoveConfig(""));
    QCOMPARE(program.sink.Texts(), std::vector<std::string>{"Error: Cannot remove without id!"});

    // The automatic comparison is not marked.
    doc->SetModifiedFlag(false);
    // Nothing but the path changes here: the path is what makes a comparison the automatic one,
    // whose changes are not the user's to save.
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
    // The same name again replaces the entry, so the count stays 1 and the comment is the second
    // one.
    QVERIFY(doc->AddPowerTable(nullptr, "A", "450@1800/1650", "450@1800/1650"));
    QCOMPARE(doc->m_PerfStore->GetCount(), std::size_t{1});
    QCOMPARE(doc->m_PerfStore->m_Entries[0]->m_Comment, std::string("450@1800/1650"));
    QVERIFY(!doc->AddPowerTable(nullptr, "", "", ""));
    // With A these make four, the limit, so E is refused as the fifth.
    for (const char* name : {"B", "C", "D"})
        QVERIFY(doc->AddPowerTable(nullptr, name, "", ""));
    QVERIFY(!doc->AddPowerTable(nullptr, "E", "", ""));
    QVERIFY(doc->RemovePowerTable("A"));
    // A is gone already: false, but without a message. The three messages below come from the
    // empty add, from E and from the empty removal, in that order.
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
    // Takes over from the program's sink, so the question is recorded here together with its
    // caption.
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
    // A name chosen without an extension gets ".pct", both in the document's path and on the disk.
    QCOMPARE(doc->GetPathName(), chosen.string() + ".pct");
    QVERIFY(fs::exists(chosen.string() + ".pct"));

    // Each new sink takes over from the one before it. Cancel stops the closing, so SaveModified
    // returns false; No lets it go on and returns true with the changes unsaved.
    CScriptedSink cancel({IDCANCEL});
    doc->SetModifiedFlag(true);
    QVERIFY(!doc->SaveModified());
    CScriptedSink no({IDNO});
    QVERIFY(doc->SaveModified());
    // Two offers, one for each Yes; neither Cancel nor No reached the Save dialog.
    QCOMPARE(program.dialog.offered.size(), std::size_t{2});
}

// Plot Performance Curves asks for the curve, then opens the chart or the
// table of the engine curves as the Chart-or-Table choice says; an open one
// is built again for the new curve. Without the dialog, or on Cancel,
// nothing changes.
void TestPerfCompDoc::plotPerformanceCurves()
{
    Program program;
    // Set before any window of curves is opened, so that the command builds the noting classes in
    // place of the program's own.
    program.app.GetTemplate(DocTemplateId::EngPerfComparison).SetViewClass<CCurvesChart>();
    program.app.GetTemplate(DocTemplateId::PerfCompView).SetViewClass<CCurvesTable>();
    CConfigCompDoc* doc = threeRows(program, program.work() / "curves.pct");
    QVERIFY(doc);
    // A table is a CCurvesChart as well, so one that is found here counts as no chart.
    const auto chart = [doc] {
        CDocumentView* view = doc->FindView(CViewClass::Of<CCurvesChart>());
        return view && !dynamic_cast<CCurvesTable*>(view) ? static_cast<CCurvesChart*>(view) : nullptr;
    };
    const auto table = [doc] { return doc->FindView<CCurvesTable>(); };
    CViewFormats formats;

    // No dialogs are installed yet, so there is nothing to ask with and the command ends with the
    // choice still 0.
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(!chart());
    QCOMPARE(doc->m_CurveChoice, 0);

    CScriptedCurveDialogs dialogs;
    // Cancel together with curve 1: a command that read the curve without looking at Run's result
    // would change the choice from 0.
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
    // From 1 to 0 in a constant field, so this is a new window; the view count below shows that
    // the old chart did not stay beside it.
    QCOMPARE(chart()->builtFor, 0);
    QCOMPARE(doc->GetViewCount(), 2); // the comparison's own window and the chart

    // Only the format changes between this call and the ones before. The table opens for curve 1,
    // and the chart already open is left standing.
    formats.Set(ViewFormat::PerformanceCurves, CViewFormats::TABLE);
    dialogs.answer = {true, 1};
    doc->OnPlotPerformanceCurves(formats);
    QVERIFY(table());
    QCOMPARE(table()->builtFor, 1);
    QVERIFY(chart());
}

TORVANE_TEST_CLASS(TestPerfCompDoc)
#include "test_perf_comp_doc.moc"
