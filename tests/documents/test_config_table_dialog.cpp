// "Edit Performance Comparison Table": the copy it edits (four lines at
// most, the description's twelve characters, adding the current
// configuration once until Delete, the refusals and their messages, "auto"),
// the widgets bound to it, and Comparison Tables > Edit taking the copy on
// OK and nothing on Cancel.
#include "app_test_folders.h"
#include "comparison_table_checks.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/config_table_dialog.h"
#include "documents/config_table_edit.h"
#include "modal.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "test_host.h"
#include "uikit/doc_template.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Matched whole against what the sink recorded, so a change of wording in the program has to be
// made here too.
const std::string kFull = "Please delete a configuration before adding another";
// The line break belongs to the expected text; refusalsAndAuto compares it character by character
// and theWidgets passes it to its check.
const std::string kNoDescription =
    "Please type in a brief description for the current\nconfiguration before adding it into the table";

// Null when the sample cannot be read. The tests use the result unchecked because initTestCase has
// verified it first, and Qt Test runs no test function once initTestCase has failed.
std::unique_ptr<CConfig> sampleConfig()
{
    CONFIG_DOCUMENT read;
    if (Failed(ReadConfigDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", read)))
        return nullptr;
    // A member of a local is not moved implicitly on return; without std::move this would ask for
    // a copy of the unique_ptr and not compile.
    return std::move(read.config);
}

CConfigStore storeOf(std::initializer_list<const char*> names)
{
    return TableStoreOf<CConfigStore>(names, "Fleet study");
}

// Members are built in the order declared and destroyed in reverse: the folders are in place
// before the host loads its data at start-up, and area, whose address the host is given, outlives
// it.
struct Program {
    Program()
        : folders("torvane-configtable", CAppTestFolders::Data::Shipped), app(CTestHost::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        app.SetMainWindow(&area, &area);
    }
    CAppTestFolders folders;
    QMdiArea area;
    CTestHost app;
};

} // namespace

// Five of the tests hand the types to shared templates from comparison_table_checks.h; the adding
// and refusing tests drive CConfigTableEdit without a window, and the last one goes through a real
// document and its modal dialog.
class TestConfigTableDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theCopyShowsFourLinesAtMost();
    void addingTheCurrentConfiguration();
    void refusalsAndAuto();
    void deletingSelectedLines();
    void theDescriptionCountsCharacters();
    void theWidgets();
    void withoutACompleteConfigurationAddIsOff();
    void editTakesTheCopyOnOkOnly();
};

void TestConfigTableDialog::initTestCase()
{
    QVERIFY(sampleConfig());
}

void TestConfigTableDialog::theCopyShowsFourLinesAtMost()
{
    CheckFourLinesAtMost<CConfigStore, CConfigTableEdit, CConfigTableDialog>("Fleet study");
}

// Added once until the list is filled again by Delete; then again.
void TestConfigTableDialog::addingTheCurrentConfiguration()
{
    // Declared before edit, which receives only a raw pointer to it, so the configuration is still
    // there when edit is destroyed.
    const auto config = sampleConfig();
    CScriptedSink sink;
    CConfigTableEdit edit(storeOf({"A", "B", "C"}), config.get());
    edit.SetDescription("TRUCK");
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Added);
    QCOMPARE(Descriptions(edit.Store()), (std::vector<std::string>{"A", "B", "C", "TRUCK"}));
    QVERIFY(edit.Store().m_Rows.back()->m_Config);
    QVERIFY(!edit.Store().m_Rows.back()->m_Subject.empty());
    QVERIFY(edit.IsAdded());
    edit.SetDescription("AGAIN");
    // The list holds four lines by now, A, B, C and TRUCK, yet the answer is AlreadyAdded and not
    // Full: having been added is tested first, and it is refused without a message, as the empty
    // sink shows at the end.
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::AlreadyAdded);
    // Lines count from 0, so 3 is TRUCK. The description AGAIN outlives both the refusal and the
    // deletion, which is why the next add needs no new one.
    edit.DeleteLines({3});
    QVERIFY(!edit.IsAdded());
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Added);
    QCOMPARE(Descriptions(edit.Store()), (std::vector<std::string>{"A", "B", "C", "AGAIN"}));
    QVERIFY(sink.Texts().empty());
}

void TestConfigTableDialog::refusalsAndAuto()
{
    const auto config = sampleConfig();
    CScriptedSink sink;
    {
        CConfigTableEdit full(storeOf({"A", "B", "C", "D"}), config.get());
        full.SetDescription("E");
        QCOMPARE(full.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Full);
    }
    CConfigTableEdit edit(storeOf({"A"}), config.get());
    // A new edit starts with an empty description, so this add is refused although three lines are
    // free.
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::NoDescription);
    QCOMPARE(sink.Texts(), (std::vector<std::string>{kFull, kNoDescription}));
    edit.SetDescription("auto");
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Added);
    // "auto" becomes "Config " and the number of the new line: with A already there the new line
    // is the second, hence "Config 2". The description is emptied once the line is in.
    QCOMPARE(Descriptions(edit.Store()), (std::vector<std::string>{"A", "Config 2"}));
    QCOMPARE(edit.GetDescription(), std::string());
}

void TestConfigTableDialog::deletingSelectedLines()
{
    CheckDeletingSelectedLines<CConfigStore, CConfigTableEdit, CConfigTableDialog>();
}

void TestConfigTableDialog::theDescriptionCountsCharacters()
{
    CheckDescriptionCountsCharacters<CConfigStore, CConfigTableEdit, CConfigTableDialog>();
}

void TestConfigTableDialog::theWidgets()
{
    const auto config = sampleConfig();
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    // The dialog stands after its parent and after config, so it is destroyed before both; a
    // parent going first would delete a child that lives on the stack.
    CConfigTableDialog dialog(storeOf({"Baseline.cfg", "Automated VX9-OA-1450.cfg"}), config.get(), &parent);
    // An ampersand marks the letter that Qt makes the shortcut, so "De&lete Configuration" answers
    // to Alt+L; moving one changes the keyboard use and fails here.
    CheckTheWidgets(dialog,
                    {QStringLiteral("Edit Performance Comparison Table"), QStringLiteral("C&onfigurations:"),
                     QStringLiteral("&Description:"), QStringLiteral("&Add Current Configuration"),
                     QStringLiteral("De&lete Configuration"), kNoDescription, "Proposed",
                     QStringLiteral("Three candidates\nfor the regional fleet"),
                     QStringLiteral("config_table_dialog")});
}

void TestConfigTableDialog::withoutACompleteConfigurationAddIsOff()
{
    CheckAddIsOffWithNothingToAdd<CConfigStore, CConfigTableDialog>();
}

void TestConfigTableDialog::editTakesTheCopyOnOkOnly()
{
    Program program;
    auto* doc = qobject_cast<CConfigCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true));
    QVERIFY(doc);
    // The rows go straight into the store, past the document's own adding, so the document is
    // still unmodified when Edit is cancelled below.
    for (const char* name : {"A", "B"})
        doc->m_ConfigStore->AddRow().m_Description = name;
    // Kept to compare addresses: Cancel must leave the very same store in place, not an equal one.
    const CConfigStore* before = doc->m_ConfigStore.get();

    // Arranged before OnEdit, which does not return until its modal dialog is closed; the callback
    // has to do the clicking and the closing.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CConfigTableDialog*>(modal);
        QVERIFY(dialog);
        QVERIFY2(!dialog->AddButton()->isEnabled(), "no configuration is open");
        // Line A is really deleted in the dialog before the cancel, so a dialog working on the
        // document's own store would show up in the comparisons after OnEdit.
        dialog->List()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialog->DeleteButton(), Qt::LeftButton);
        dialog->reject();
    });
    doc->OnEdit();
    QCOMPARE(doc->m_ConfigStore.get(), before);
    QCOMPARE(Descriptions(*doc->m_ConfigStore), (std::vector<std::string>{"A", "B"}));
    QVERIFY(!doc->IsModified());

    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CConfigTableDialog*>(modal);
        QVERIFY(dialog);
        dialog->List()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialog->DeleteButton(), Qt::LeftButton);
        dialog->Comment()->setPlainText(QStringLiteral("edited"));
        dialog->accept();
    });
    doc->OnEdit();
    // Read through the document again and not through before, a raw pointer that would dangle if
    // OK puts another store in place.
    QCOMPARE(Descriptions(*doc->m_ConfigStore), std::vector<std::string>{"B"});
    QCOMPARE(doc->m_ConfigStore->m_Comment, std::string("edited"));
    QVERIFY(doc->IsModified());
    // Leaves nothing to save when Program is torn down.
    doc->SetModifiedFlag(false);
}

TORVANE_TEST_CLASS(TestConfigTableDialog)
#include "test_config_table_dialog.moc"
