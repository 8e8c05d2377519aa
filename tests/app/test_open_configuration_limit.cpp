// The shell's limit on open configurations: a file named on the command
// line or dropped on the window opens beyond four, while New and Open stop
// at four with the message; the automatic comparison holds four. The
// configuration document and its file are tested in tests/documents.
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_doc.h"
#include "documents/document_finders.h"
#include "foundation/current_customer.h"
#include "foundation/services.h"
#include "scripted_sink.h"
#include "test_classes.h"
#include "uikit/doc_template.h"

#include <QMdiArea>
#include <QObject>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kSample = "Manual T10-1650.cfg";

// The shipped data, the application with its windows in a visible area and
// a scripted sink.
struct Program {
    Program()
        : folders("torvane-cfgdoc", CAppTestFolders::Data::Shipped), app(CTorvaneApp::DataLoad::AtStartUp)
    {
        area.resize(900, 700);
        area.show();
        app.SetMainWindow(&area, &area);
        GetCurrentCustomer()->m_Name = "Before";
        fs::create_directories(work());
    }

    fs::path work() const { return folders.Root() / "work"; }
    fs::path sampleCopy(const std::string& name) const
    {
        const fs::path path = work() / name;
        fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "samples" / kSample, path,
                      fs::copy_options::overwrite_existing);
        return path;
    }
    CConfigDoc* open(const fs::path& path)
    {
        return qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
    }
    int configCount()
    {
        return static_cast<int>(app.GetTemplate(DocTemplateId::Config).GetDocuments().size());
    }

    CAppTestFolders folders;
    QMdiArea area;
    CTorvaneApp app;
    CScriptedSink sink;
};

} // namespace

class TestOpenConfigurationLimit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aFileOpensBeyondFourButTheCommandsStopAtFour();
};

void TestOpenConfigurationLimit::initTestCase()
{
    // The settings (save folder, recent files) of this program alone.
    const fs::path config =
        fs::temp_directory_path() / ("torvane-cfgdoc-config-" + std::to_string(::getpid()));
    fs::create_directories(config);
    qputenv("TORVANE_CONFIG_HOME", QByteArray::fromStdString(config.string()));
}

void TestOpenConfigurationLimit::cleanupTestCase()
{
    std::error_code error;
    fs::remove_all(qEnvironmentVariable("TORVANE_CONFIG_HOME").toStdString(), error);
}

// A file named on the command line or dropped on the window is counted but
// not refused; New and Open stop at four with the message.
void TestOpenConfigurationLimit::aFileOpensBeyondFourButTheCommandsStopAtFour()
{
    Program program;
    for (int i = 0; i < CTorvaneApp::MAX_OPEN_CONFIGS; ++i)
        QVERIFY(program.open(program.sampleCopy("config" + std::to_string(i) + ".cfg")));
    QVERIFY(program.sink.Texts().empty());
    QVERIFY(program.open(program.sampleCopy("fifth.cfg")));
    QCOMPARE(program.configCount(), 5);
    QCOMPARE(program.app.Finders().GetOpenConfigCount(), 5);
    // The automatic comparison holds four rows and four power entries.
    const std::vector<std::string> full{"Please delete a configuration before adding another",
                                        "Error: Performance comparison table is full!"};
    QCOMPARE(program.sink.Texts(), full);

    QVERIFY(!program.app.MayOpenAnotherConfiguration());
    QVERIFY(!program.app.NewConfiguration());
    QCOMPARE(program.configCount(), 5);
    QCOMPARE(program.sink.Texts(),
             (std::vector<std::string>{full[0], full[1], "Maximum number of configurations already open\n",
                                       "Maximum number of configurations already open\n"}));
}

TORVANE_TEST_CLASS(TestOpenConfigurationLimit)
#include "test_open_configuration_limit.moc"
