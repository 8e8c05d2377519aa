// The component commands over every configuration shipped with the program:
// the sample configurations, and the configurations the sample comparisons
// keep. Each is one a user could have made in the dialogs, so looking at it
// changes nothing: at every access level, an OK without a change in every
// dialog that edits a component (the seven of the component bar, the
// user-entered shift schedule and the regeneration editor) shows no message,
// flags or blanks no component, leaves the document unmodified and the
// summary as it was, and the configuration saved again holds the same bytes.
#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/rules/main_frame_rules.h"
#include "app/rules/utilities_menu.h"
#include "app/run_torvane.h"
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "dialogs/component_dialog_factory.h"
#include "documents/app_seams.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"
#include "modal.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "simulation/config_store.h"
#include "simulation/sim_store.h"
#include "test_classes.h"
#include "test_seams.h"
#include "walk_steps.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";

using STREAMS = std::map<std::string, std::vector<std::uint8_t>>;

// The configurations a comparison file keeps, one per row; none when the
// file cannot be read.
template <class STORE> std::vector<std::unique_ptr<CConfig>> KeptConfigurations(const fs::path& file)
{
    std::vector<std::unique_ptr<CConfig>> kept;
    CStorageHelper root;
    std::int16_t version = 0;
    int kind = 0;
    STORE store;
    if (Failed(root.OpenDocument(file)) || Failed(root.ReadHeader(version, kind)) ||
        Failed(store.Read(root, version)))
        return kept;
    for (const auto& row : store.m_Rows)
        if (row->m_Config)
            kept.push_back(std::make_unique<CConfig>(*row->m_Config));
    return kept;
}

std::vector<std::unique_ptr<CConfig>> KeptConfigurations(const fs::path& file)
{
    if (file.extension() == ".pct")
        return KeptConfigurations<CConfigStore>(file);
    if (file.extension() == ".sct")
        return KeptConfigurations<CSimStore>(file);
    return {};
}

// Every shipped file that holds configurations, in name order.
std::vector<fs::path> FilesWithConfigurations()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSamples)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".cfg" || !KeptConfigurations(path).empty())
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

STREAMS StoredConfiguration(const fs::path& file)
{
    CONFIG_DOCUMENT document;
    if (Failed(ReadConfigDocument(file, document)) || !document.config)
        return {};
    return walk::ConfigStreams(*document.config);
}

struct Program {
    Program() : folders("torvane-component-commands", CAppTestFolders::Data::Shipped), dialogs(&frame)
    {
        GetCurrentUser()->m_Units = CUnitSettings();
        app.SetMainWindow(&frame, frame.MdiArea());
        // The component bar's marks follow the current configuration, as in the program.
        MAIN_FRAME_LINKS links;
        links.currentConfig = [this] { return CurrentFrameConfig(app); };
        frame.SetLinks(std::move(links));
        frame.resize(1024, 700);
        frame.show();
        SetSeam(&CAppSeams::componentEditors, &dialogs);
        fs::create_directories(work());
    }
    ~Program()
    {
        SetSeam(&CAppSeams::componentEditors, nullptr);
        app.CloseAllDocuments();
    }
    fs::path work() const { return folders.Root() / "work"; }

    CAppTestFolders folders;
    CTorvaneApp app{CTorvaneApp::DataLoad::AtStartUp};
    CMainFrame frame;
    CComponentDialogFactory dialogs;
};

// Presses the OK of the dialog that opens next; its class name is kept. The
// name outlives a command that opened no dialog.
std::shared_ptr<QString> PressOkOfNextDialog()
{
    auto shown = std::make_shared<QString>();
    WhenModal([shown](QWidget* modal) {
        *shown = QString::fromLatin1(modal->metaObject()->className());
        for (auto* buttons : modal->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
        *shown += QStringLiteral(" (no OK)");
        modal->close();
    });
    return shown;
}

QString Joined(const std::vector<CRecordingMessageSink::Entry>& messages)
{
    QStringList texts;
    for (const auto& message : messages)
        texts << QString::fromStdString(message.text);
    return texts.join(QStringLiteral(" | "));
}

} // namespace

class TestComponentCommands : public QObject {
    Q_OBJECT
private slots:
    void anUntouchedOkLeavesEveryShippedConfigurationAsItWas_data();
    void anUntouchedOkLeavesEveryShippedConfigurationAsItWas();
};

void TestComponentCommands::anUntouchedOkLeavesEveryShippedConfigurationAsItWas_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row"); // of a comparison; -1 for a configuration file
    QTest::addColumn<int>("level");
    const struct {
        const char* name;
        AccessLevel level;
    } levels[] = {
        {"sales", AccessLevel::Sales},
        {"engineering", AccessLevel::Engineering},
        {"administrator", AccessLevel::Administrator},
    };
    for (const fs::path& file : FilesWithConfigurations()) {
        const std::size_t rows = file.extension() == ".cfg" ? 1 : KeptConfigurations(file).size();
        for (std::size_t row = 0; row < rows; ++row)
            for (const auto& level : levels) {
                const int index = file.extension() == ".cfg" ? -1 : static_cast<int>(row);
                const std::string name = file.filename().string() +
                                         (index < 0 ? std::string() : " row " + std::to_string(row + 1));
                QTest::addRow("%s, %s", name.c_str(), level.name)
                    << QString::fromStdString(file.string()) << index << static_cast<int>(level.level);
            }
    }
}

void TestComponentCommands::anUntouchedOkLeavesEveryShippedConfigurationAsItWas()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(int, level);
    const auto accessLevel = static_cast<AccessLevel>(level); // one of the three, as the rows give it
    Program program;
    GetCurrentUser()->SetAccessLevel(accessLevel);
    CScopedRecordingSink sink;

    // A copy, so that the saves below leave the shipped file alone.
    const fs::path shipped = file.toStdString();
    const fs::path opened = program.work() / "opened.cfg";
    if (row < 0) {
        fs::copy_file(shipped, opened);
    } else {
        const auto kept = KeptConfigurations(shipped);
        QVERIFY(row < static_cast<int>(kept.size()));
        QCOMPARE(
            WriteConfigDocument(opened, *kept[static_cast<std::size_t>(row)], CCurrentCustomer(), CSummary()),
            S_OK);
    }
    auto* doc = qobject_cast<CConfigDoc*>(program.app.OpenDocumentFile(opened.string()));
    QVERIFY(doc);
    program.frame.Refresh();
    QVERIFY(doc->IsConfigComplete());
    // Opening may ask whether to read the advisory notes; nothing else.
    for (const auto& message : sink.Messages())
        QVERIFY2((message.flags & MB_YESNO) != 0, message.text.c_str());
    sink.Sink().Clear();

    const STREAMS streams = walk::ConfigStreams(doc->GetConfig());
    const QStringList marks = walk::ComponentMarks(&program.frame);
    const QStringList summary = walk::SummaryTexts(&program.frame);
    QVERIFY(!streams.empty());
    QCOMPARE(marks,
             QStringList(CONFIG_COMPONENT_COUNT, QString::fromStdString(ComponentMarkText(STATUS_SET))));

    struct COMMAND {
        const char* dialog;
        std::function<void()> run;
    };
    std::vector<COMMAND> commands;
    const char* const components[] = {"Application", "Engine", "Transmission", "Driveline",
                                      "Tires",       "Axles",  "Accessories"};
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        commands.push_back(
            {components[component], [&program, component] { EditComponentCommand(program.app, component); }});
    // An automatic's schedule is not the user's to enter: the command says so and opens nothing.
    if (!doc->GetConfig().IsAutomatic())
        commands.push_back(
            {"User-Entered Shift Schedule", [doc] { doc->GetEditing().OnUserShiftSchedule(); }});
    if (CUtilitiesMenu::MayRun(ID_UTILITIES_REGENERATION_EDITOR, accessLevel))
        commands.push_back({"Regeneration Editor", [doc] { doc->GetEditing().OnRegenerationEditor(); }});

    for (const COMMAND& command : commands) {
        const std::shared_ptr<const QString> dialog = PressOkOfNextDialog();
        command.run();
        program.frame.Refresh();
        const QByteArray what = QByteArray(command.dialog) + " (" + dialog->toLatin1() + ")";
        QVERIFY2(!dialog->isEmpty() && !dialog->endsWith(QStringLiteral("(no OK)")), what.constData());
        QVERIFY2(sink.Messages().empty(), (what + ": " + Joined(sink.Messages()).toUtf8()).constData());
        QVERIFY2(!doc->IsModified(), what.constData());
        for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
            QVERIFY2(doc->GetComponentStatus(component) == STATUS_SET,
                     (what + ": component " + QByteArray::number(component)).constData());
        QVERIFY2(walk::ComponentMarks(&program.frame) == marks, what.constData());
        const STREAMS after = walk::ConfigStreams(doc->GetConfig());
        for (const auto& [stream, bytes] : streams) {
            const auto found = after.find(stream);
            QVERIFY2(found != after.end() && found->second == bytes,
                     (what + ": " + stream.c_str()).constData());
        }
        QVERIFY2(after.size() == streams.size(), what.constData());
        QVERIFY2(walk::SummaryTexts(&program.frame) == summary, what.constData());
    }

    const fs::path saved = program.work() / "saved.cfg";
    QVERIFY(doc->OnSaveDocument(saved.string()));
    QVERIFY2(sink.Messages().empty(), qPrintable(Joined(sink.Messages())));
    QVERIFY(StoredConfiguration(saved) == StoredConfiguration(opened));
}

TORVANE_TEST_CLASS(TestComponentCommands)
#include "test_component_commands.moc"
