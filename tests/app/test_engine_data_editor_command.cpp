// The engine data editor's command as the main window shows it: engineers
// see it and may use it, sales users do not see it. The editor itself is
// tested with the dialogs.
#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dialogs/engine_sel_dialog.h"
#include "documents/doc_template_id.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "people/accounts/user_login.h"
#include "test_classes.h"
#include "test_seams.h"
#include "uikit/blank_view.h"
#include "uikit/command_ids.h"
#include "uikit/doc_template.h"

#include <QAction>
#include <QMdiArea>
#include <QTest>

#include <memory>
#include <string>

namespace {

struct NoPrompts : CLoginPrompts {
    bool ShowLoginDialog(std::string&, std::string&) override { return false; }
    bool ShowUserDetails(std::string&, std::string&, CAddress&) override { return false; }
    bool ShowUnits(CUnitSettings&) override { return false; }
};

} // namespace

class TestEngineDataEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theCommandIsHiddenForSales();

private:
    // Held by pointer so that the folders are made in init and released in cleanup, around the
    // test function and not for the life of the test object.
    std::unique_ptr<CAppTestFolders> m_Folders;
};

void TestEngineDataEditor::init()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-engine-data-editor");
}

void TestEngineDataEditor::cleanup()
{
    m_Folders.reset();
}

void TestEngineDataEditor::theCommandIsHiddenForSales()
{
    CTorvaneApp app(CTorvaneApp::DataLoad::None);
    QMdiArea area;
    app.SetMainWindow(&area, &area);
    app.GetTemplate(DocTemplateId::Config).SetViewClass<CBlankView>();
    CMainFrame frame(nullptr, 1024);
    NoPrompts prompts;
    ConnectAppCommands(frame, app, prompts);
    CEngineDataEditorTool tool;
    SetToolSeam(ID_UTILITIES_ENGINE_DATA_EDITOR, &tool);
    app.NewConfiguration();
    // The same action is looked at under both levels, so the second half shows a visible command
    // becoming hidden and not one that was hidden from the start.
    QAction* command = frame.Command(ID_UTILITIES_ENGINE_DATA_EDITOR);
    CCurrentUser* user = GetCurrentUser(); // the application's
    user->SetAccessLevel(AccessLevel::Engineering);
    // The level is changed on the user alone, so the frame is told to bring its commands up to
    // date before their state is read.
    frame.Refresh();
    QVERIFY(command->isVisible());
    QVERIFY(command->isEnabled());
    user->SetAccessLevel(AccessLevel::Sales);
    frame.Refresh();
    QVERIFY(!command->isVisible());
    QVERIFY(!command->isEnabled());
    SetToolSeam(ID_UTILITIES_ENGINE_DATA_EDITOR, nullptr);
}

TORVANE_TEST_CLASS(TestEngineDataEditor)
#include "test_engine_data_editor_command.moc"
