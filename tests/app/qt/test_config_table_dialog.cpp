// "Edit Performance Comparison Table": the copy it edits (four lines at
// most, the description's twelve characters, adding the current
// configuration once until Delete, the refusals and their messages, "auto"),
// the widgets bound to it, and Comparison Tables > Edit taking the copy on
// OK and nothing on Cancel.
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/config_table_dialog.h"
#include "documents/config_table_edit.h"
#include "uikit/doc_template.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dialog_checks.h"
#include "modal.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "scripted_sink.h"
#include "shots.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compared whole with what the sink recorded, so a changed word or a moved line break in the
// program's message fails refusalsAndAuto and theWidgets.
const std::string kFull = "Please delete a configuration before adding another";
const std::string kNoDescription =
    "Please type in a brief description for the current\nconfiguration before adding it into the table";

// Reads the sample from the source tree afresh on each call; null means it could not be read. The
// caller owns the result, and each test keeps it in a local declared before the edit or dialog
// that is given the raw pointer, so the configuration outlives them.
std::unique_ptr<CConfig> sampleConfig()
{
    CONFIG_DOCUMENT read;
    if (Failed(ReadConfigDocument(fs::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg", read)))
        return nullptr;
    // The move must be written out: a member of a local is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(read.config);
}

// Builds a store with one row per name, in the order given, and a fixed comment. Row "A" gets the
// subject "Subject of A". No configuration is set on these rows, so a row that has one was added
// by the code under test.
CConfigStore storeOf(std::initializer_list<const char*> names)
{
    CConfigStore store;
    store.m_Comment = "Fleet study";
    for (const char* name : names) {
        // AddRow hands back the new row by reference, so the row inside the store is filled in
        // place.
        CConfigTable& row = store.AddRow();
        row.m_Description = name;
        row.m_Subject = std::string("Subject of ") + name;
    }
    return store;
}

// Keeps row order, so one comparison checks at once which rows are left, how many, and where they
// stand.
std::vector<std::string> descriptions(const CConfigStore& store)
{
    std::vector<std::string> names;
    for (const auto& row : store.m_Rows)
        names.push_back(row->m_Description);
    return names;
}

// The member order matters. The folders are set up before the app loads its data at start-up, and
// on destruction the app goes first, while the window it was given and the folders still exist.
struct Program {
    Program()
        : folders("torvane-configtable", CAppTestFolders::Data::Shipped),
          app(CTorvaneApp::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        // The one QMdiArea is passed for both arguments, so the fixture needs no CMainFrame.
        app.SetMainWindow(&area, &area);
    }
    CAppTestFolders folders;
    QMdiArea area;
    CTorvaneApp app;
};

} // namespace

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

// Qt Test runs none of the other tests when this one fails, so they can pass the sample's pointer
// on without checking it for null.
void TestConfigTableDialog::initTestCase()
{
    QVERIFY(sampleConfig());
}

// Five rows go in and the fifth, "E", must not be listed, neither by the edit nor by the dialog's
// tree. A line is the description and the subject joined by a tab.
void TestConfigTableDialog::theCopyShowsFourLinesAtMost()
{
    const CConfigStore store = storeOf({"A", "B", "C", "D", "E"});
    CConfigTableEdit edit(store, nullptr);
    QCOMPARE(edit.Lines(), (std::vector<std::string>{"A\tSubject of A", "B\tSubject of B", "C\tSubject of C",
                                                     "D\tSubject of D"}));
    QCOMPARE(edit.GetComment(), std::string("Fleet study"));
    CConfigTableDialog dialog(store, nullptr);
    QCOMPARE(dialog.List()->topLevelItemCount(), 4);
    QCOMPARE(dialog.List()->selectedItems().size(), 0);
}

// Added once until the list is filled again by Delete; then again.
void TestConfigTableDialog::addingTheCurrentConfiguration()
{
    const auto config = sampleConfig();
    CScriptedSink sink;
    // Three rows leave room for exactly one more under the limit of four.
    CConfigTableEdit edit(storeOf({"A", "B", "C"}), config.get());
    edit.SetDescription("TRUCK");
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Added);
    QCOMPARE(descriptions(edit.Store()), (std::vector<std::string>{"A", "B", "C", "TRUCK"}));
    // The test sets only the description; the configuration and the subject of the new row come
    // from the edit itself.
    QVERIFY(edit.Store().m_Rows.back()->m_Config);
    QVERIFY(!edit.Store().m_Rows.back()->m_Subject.empty());
    QVERIFY(edit.IsAdded());
    edit.SetDescription("AGAIN");
    // The table already has four rows here, yet the answer is AlreadyAdded and not Full: having
    // been added is tested before the row count.
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::AlreadyAdded);
    // Index 3 is TRUCK, the row just added. Removing it frees the fourth place and clears the
    // added mark, and the next add uses "AGAIN", which the refused attempt left in the
    // description.
    edit.DeleteLines({3});
    QVERIFY(!edit.IsAdded());
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Added);
    QCOMPARE(descriptions(edit.Store()), (std::vector<std::string>{"A", "B", "C", "AGAIN"}));
    // AlreadyAdded is silent, unlike the Full and NoDescription refusals, which each give a
    // message.
    QVERIFY(sink.Texts().empty());
}

void TestConfigTableDialog::refusalsAndAuto()
{
    const auto config = sampleConfig();
    CScriptedSink sink;
    {
        // The description is set first, so that only the row count can be the reason for the
        // refusal.
        CConfigTableEdit full(storeOf({"A", "B", "C", "D"}), config.get());
        full.SetDescription("E");
        QCOMPARE(full.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Full);
    }
    CConfigTableEdit edit(storeOf({"A"}), config.get());
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::NoDescription);
    // One sink records both edits, so this checks that each refusal told its message exactly once,
    // and in this order.
    QCOMPARE(sink.Texts(), (std::vector<std::string>{kFull, kNoDescription}));
    edit.SetDescription("auto");
    QCOMPARE(edit.AddCurrentConfiguration(), CConfigTableEdit::AddResult::Added);
    // "auto" is not stored as typed but replaced by a made-up name. With "A" already there the new
    // row is the second, hence "Config 2".
    QCOMPARE(descriptions(edit.Store()), (std::vector<std::string>{"A", "Config 2"}));
    // A successful add empties the description, ready for another name.
    QCOMPARE(edit.GetDescription(), std::string());
}

// The k-th selected line in ascending order removes the row at its position
// less k: the right rows go whatever order the selection came in.
void TestConfigTableDialog::deletingSelectedLines()
{
    CConfigTableEdit edit(storeOf({"A", "B", "C", "D"}), nullptr);
    // In ascending order the selection is 0, 2, 3. Position 0 removes A and leaves B, C, D; 2 less
    // 1 removes C; 3 less 2 removes D; B stays.
    edit.DeleteLines({3, 0, 2});
    QCOMPARE(descriptions(edit.Store()), std::vector<std::string>{"B"});
    // One row is left, so position 5 lies past the end and is ignored.
    edit.DeleteLines({5});
    QCOMPARE(descriptions(edit.Store()), std::vector<std::string>{"B"});

    CConfigTableDialog dialog(storeOf({"A", "B", "C"}), nullptr);
    // The same through the widgets: the selected tree lines become row positions, and after the
    // click the tree shows the rows that remain.
    dialog.List()->topLevelItem(0)->setSelected(true);
    dialog.List()->topLevelItem(2)->setSelected(true);
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    QCOMPARE(descriptions(dialog.Edit().Store()), std::vector<std::string>{"B"});
    QCOMPARE(dialog.List()->topLevelItemCount(), 1);
}

void TestConfigTableDialog::theDescriptionCountsCharacters()
{
    CConfigTableEdit edit(storeOf({}), nullptr);
    // Sixteen letters are cut to the first twelve, not refused.
    edit.SetDescription("ABCDEFGHIJKLMNOP");
    QCOMPARE(edit.GetDescription(), std::string("ABCDEFGHIJKL"));
    // Two bytes each: twelve characters are 24 bytes.
    std::string umlauts;
    // Fourteen characters make 28 bytes. A cut at twelve bytes would keep only six of them, and a
    // cut at an odd byte would split one.
    for (int i = 0; i < 14; ++i)
        umlauts += "\xC3\x84";
    edit.SetDescription(umlauts);
    QCOMPARE(edit.GetDescription(), umlauts.substr(0, 24));

    CConfigTableDialog dialog(storeOf({}), nullptr);
    // The input box stops typing at the same length to which the edit cuts.
    QCOMPARE(dialog.Description()->maxLength(), 12);
}

void TestConfigTableDialog::theWidgets()
{
    const auto config = sampleConfig();
    CScriptedSink sink;
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    CConfigTableDialog dialog(storeOf({"Baseline.cfg", "Automated VX9-OA-1450.cfg"}), config.get(), &parent);
    dialog.show();
    // The focus check and the picture below need the dialog to be on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Performance Comparison Table"));
    // The casts give the list a single element type, without which the loop could not deduce it. A
    // field with no label ends the test here, before the lines below read the text of a null
    // label.
    for (QWidget* field : {static_cast<QWidget*>(dialog.List()), static_cast<QWidget*>(dialog.Description()),
                           static_cast<QWidget*>(dialog.Comment())})
        QVERIFY(BuddyLabelOf(&dialog, field));
    QCOMPARE(BuddyLabelOf(&dialog, dialog.List())->text(), QStringLiteral("C&onfigurations:"));
    QCOMPARE(BuddyLabelOf(&dialog, dialog.Description())->text(), QStringLiteral("&Description:"));
    QCOMPARE(BuddyLabelOf(&dialog, dialog.Comment())->text(), QStringLiteral("&Comment:"));
    QCOMPARE(dialog.AddButton()->text(), QStringLiteral("&Add Current Configuration"));
    QCOMPARE(dialog.DeleteButton()->text(), QStringLiteral("De&lete Configuration"));
    QVERIFY(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
    // Extended selection lets one click on Delete remove several lines.
    QCOMPARE(dialog.List()->selectionMode(), QAbstractItemView::ExtendedSelection);

    // Empty description: told, and the description box takes the focus.
    dialog.List()->setFocus();
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    QCOMPARE(sink.Texts(), std::vector<std::string>{kNoDescription});
    // The list was given the focus before the click, so finding it in the description box shows
    // that the refusal moved it there.
    QCOMPARE(QApplication::focusWidget(), dialog.Description());

    QTest::keyClicks(dialog.Description(), "Proposed");
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    // Two rows came with the store, so the new one is the third, at index 2, with its description
    // in column 0.
    QCOMPARE(dialog.List()->topLevelItemCount(), 3);
    QCOMPARE(dialog.List()->topLevelItem(2)->text(0), QStringLiteral("Proposed"));
    dialog.Comment()->setPlainText(QStringLiteral("Three candidates\nfor the regional fleet"));
    SaveShot(&dialog, QStringLiteral("config_table_dialog"));
    dialog.accept();
    // The comment was put only into the text box; after accept the edit holds it too, line break
    // included.
    QCOMPARE(dialog.Edit().GetComment(), std::string("Three candidates\nfor the regional fleet"));
}

// A null configuration leaves nothing to add, so the description and Add are off. Delete works on
// the rows already there and stays on.
void TestConfigTableDialog::withoutACompleteConfigurationAddIsOff()
{
    CConfigTableDialog dialog(storeOf({"A"}), nullptr);
    QVERIFY(!dialog.Description()->isEnabled());
    QVERIFY(!dialog.AddButton()->isEnabled());
    QVERIFY(dialog.DeleteButton()->isEnabled());
}

void TestConfigTableDialog::editTakesTheCopyOnOkOnly()
{
    Program program;
    auto* doc = qobject_cast<CConfigCompDoc*>(
        program.app.NewDocument(&program.app.GetTemplate(DocTemplateId::PerfComp), true));
    QVERIFY(doc);
    for (const char* name : {"A", "B"})
        doc->m_ConfigStore->AddRow().m_Description = name;
    // Kept for its address: after Cancel the document must hold the very same store object, not an
    // equal copy.
    const CConfigStore* before = doc->m_ConfigStore.get();

    // Set up before OnEdit, because OnEdit does not return until its modal dialog has closed.
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CConfigTableDialog*>(modal);
        QVERIFY(dialog);
        QVERIFY2(!dialog->AddButton()->isEnabled(), "no configuration is open");
        dialog->List()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialog->DeleteButton(), Qt::LeftButton);
        // The deletion has already reached the dialog's copy, so this shows that Cancel drops a
        // real change.
        dialog->reject();
    });
    doc->OnEdit();
    QCOMPARE(doc->m_ConfigStore.get(), before);
    QCOMPARE(descriptions(*doc->m_ConfigStore), (std::vector<std::string>{"A", "B"}));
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
    QCOMPARE(descriptions(*doc->m_ConfigStore), std::vector<std::string>{"B"});
    QCOMPARE(doc->m_ConfigStore->m_Comment, std::string("edited"));
    QVERIFY(doc->IsModified());
    // Leaves no unsaved change behind when Program is torn down.
    doc->SetModifiedFlag(false);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestConfigTableDialog)
#include "test_config_table_dialog.moc"
