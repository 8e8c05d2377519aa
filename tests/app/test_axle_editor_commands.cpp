// The axle and tire data editors as the Utilities menu offers them: which
// users see their commands, and that each command's tool opens its browser.
// The editors themselves are tested with the dialogs.
#include "app/rules/utilities_menu.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/tire_editor_dialogs.h"
#include "modal.h"
#include "test_classes.h"
#include "uikit/command_ids.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

#include <memory>

class TestAxleEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void theDataEditorCommands();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CTorvaneApp> m_App;
};

void TestAxleEditor::initTestCase()
{
    m_Folders =
        std::make_unique<CAppTestFolders>("torvane-axle-editor-commands", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CTorvaneApp>(CTorvaneApp::DataLoad::AtStartUp);
}

void TestAxleEditor::cleanupTestCase()
{
    m_App.reset();
    m_Folders.reset();
}

void TestAxleEditor::theDataEditorCommands()
{
    // Sales users never see the data editors; engineers do.
    CUtilitiesMenu menu;
    menu.Trim(AccessLevel::Sales);
    QVERIFY(!menu.Find(ID_UTILITIES_AXLE_DATA_EDITOR));
    QVERIFY(!menu.Find(ID_UTILITIES_TIRE_DATA_EDITOR));
    menu.Trim(AccessLevel::Engineering);
    QVERIFY(menu.Find(ID_UTILITIES_AXLE_DATA_EDITOR));
    QVERIFY(menu.Find(ID_UTILITIES_TIRE_DATA_EDITOR));

    // Each command's tool opens its browser, no configuration needed.
    CAxleDataTool axleTool;
    CTireDataTool tireTool;
    bool axleBrowser = false;
    bool tireBrowser = false;
    WhenModal([&axleBrowser](QWidget* modal) {
        axleBrowser = qobject_cast<CAxleSelDialog*>(modal) != nullptr;
        qobject_cast<QDialog*>(modal)->reject();
    });
    axleTool.Run(nullptr);
    WhenModal([&tireBrowser](QWidget* modal) {
        tireBrowser = qobject_cast<CTiresSelDialog*>(modal) != nullptr;
        qobject_cast<QDialog*>(modal)->reject();
    });
    tireTool.Run(nullptr);
    QVERIFY(axleBrowser);
    QVERIFY(tireBrowser);
}

TORVANE_TEST_CLASS(TestAxleEditor)
#include "test_axle_editor_commands.moc"
