// The language module: a compiled translation named as the program looks for
// it, in the current folder, replaces the texts of every kind the program
// shows (a menu, a dialog's caption, label and button, a message, a chart's
// heading, a printed page's heading); what it lacks stays English, a text
// whose printf conversions it changes is refused, and a file that is no
// translation changes nothing.
#include "app/main_frame.h"
#include "dialogs/environment_dialog.h"
#include "foundation/current_user.h"
#include "foundation/language_file.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/pages/report_job.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/language_module.h"
#include "uikit/painter_canvas.h"
#include "shots.h"
#include "../reports/report_drawing_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The program's current folder for the life of the object.
class CCurrentFolder {
public:
    explicit CCurrentFolder(const fs::path& folder) : m_Before(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~CCurrentFolder() { fs::current_path(m_Before); }
    CCurrentFolder(const CCurrentFolder&) = delete;
    CCurrentFolder& operator=(const CCurrentFolder&) = delete;

private:
    fs::path m_Before;
};

// The program as a person starts it from a folder that holds the fixture
// module: the module found there and loaded, and an administrator logged in.
class CStartedWithModule {
public:
    explicit CStartedWithModule(const fs::path& folder)
    {
        fs::copy_file(TORVANE_LANGUAGE_FIXTURE, folder / LANGUAGE_FILE_NAME);
        m_Current = std::make_unique<CCurrentFolder>(folder);
        m_Found = FindLanguageFile();
        m_Loaded = m_Found && m_Language.Load(*m_Found);
        m_User.m_AccessLevel = 3;
        m_Services.currentUser = &m_User;
        m_Scope = std::make_unique<CScopedServiceContext>(m_Services);
    }

    const std::optional<fs::path>& Found() const { return m_Found; }
    bool Loaded() const { return m_Loaded; }
    const CLanguageModule& Language() const { return m_Language; }
    CCurrentUser& User() { return m_User; }

private:
    std::unique_ptr<CCurrentFolder> m_Current;
    std::optional<fs::path> m_Found;
    CLanguageModule m_Language;
    bool m_Loaded = false;
    CCurrentUser m_User;
    CServiceContext m_Services;
    std::unique_ptr<CScopedServiceContext> m_Scope;
};

class CWorksheetDrawing : public CDrawingFixture {
public:
    std::string GetViewTitle() const override { return "Worksheet"; }
};

// The worksheet's first page printed on canvas, as Print Worksheet prints it.
void printWorksheetPage(CCanvas& canvas, const PRINT_DEVICE& device, int pageWidth, int pageBottom)
{
    CWorksheetDrawing drawing;
    CPageSelection selection;
    selection.Set(PAGE_WORKSHEET, 1);
    CReportJob job(selection, 0);
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    drawing.Pages().PreparePrintPage(job, 1, device, nullptr);
    drawing.Pages().PrintPage(job, canvas, pageWidth, pageBottom, false);
    drawing.Pages().EndPrinting(job);
}

// The texts of the worksheet's first printed page.
std::vector<std::string> worksheetPageTexts()
{
    CRecordingCanvas canvas;
    printWorksheetPage(canvas, PRINT_DEVICE{}, 800, 1050);
    return canvas.TextStrings();
}

bool holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

QMenu* menuTitled(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class TestLanguageModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theModuleInTheCurrentFolderTranslatesEveryKindOfText();
    void aFileThatIsNoTranslationChangesNothing();
    void shots();

private:
    fs::path m_Folder;
};

void TestLanguageModule::init()
{
    m_Folder = fs::temp_directory_path() / ("torvane-language-module-" + std::to_string(::getpid()));
    fs::create_directories(m_Folder);
}

void TestLanguageModule::cleanup() { fs::remove_all(m_Folder); }

void TestLanguageModule::theModuleInTheCurrentFolderTranslatesEveryKindOfText()
{
    CStartedWithModule program(m_Folder);
    QVERIFY(program.Found().has_value());
    QCOMPARE(fs::canonical(*program.Found()), fs::canonical(m_Folder / LANGUAGE_FILE_NAME));
    QVERIFY(program.Loaded());

    // The menus: a title of the window's own, an item of the command table,
    // and a title the module lacks.
    {
        CMainFrame frame;
        QMenu* file = menuTitled(frame, QStringLiteral("&Archivo"));
        QVERIFY(file != nullptr);
        QVERIFY(file->actions().contains(frame.Command(ID_FILE_NEW_CONFIGURATION)));
        QCOMPARE(frame.Command(ID_FILE_NEW_CONFIGURATION)->text(), QStringLiteral("&Nueva configuración"));
        QCOMPARE(frame.Command(ID_FILE_OPEN_CONFIGURATION)->text(), QStringLiteral("&Open Configuration..."));
        QVERIFY(menuTitled(frame, QStringLiteral("&Edit")) != nullptr);

        // A message of the string table: the command refuses a user who
        // logged in again below its level.
        frame.SetCommandHandler(ID_UTILITIES_EXPORT_CSV, [] {});
        program.User().m_AccessLevel = 0;
        CScopedRecordingSink sink;

        frame.Command(ID_UTILITIES_EXPORT_CSV)->trigger();
        QCOMPARE(sink.Messages().size(), std::size_t(1));
        QCOMPARE(sink.Messages()[0].text,
                 std::string("Su nivel de acceso no abre esta orden. Vuelva a entrar con un "
                             "código de acceso de un nivel que lo haga."));
    }

    // A dialog of a form: its caption, a label and the desktop's OK button.
    {
        CEnvironmentDialog dialog(60.0, 29.92);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Condiciones ambientales"));
        QVERIFY(labelTexts(dialog).contains(QStringLiteral("&Temperatura:")));
        QVERIFY(labelTexts(dialog).contains(QStringLiteral("&Pressure:")));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Aceptar"));
    }

    // A chart's heading and a printed page's heading.
    QCOMPARE(CTimeHistGraph().GetValueAxisTitle(), std::string("Tiempo usado, %"));
    QCOMPARE(CFuelHistGraph().GetValueAxisTitle(), std::string("Fuel Used, %"));
    const std::vector<std::string> page = worksheetPageTexts();
    QVERIFY(holds(page, "Hoja de trabajo"));
    QVERIFY(!holds(page, "Worksheet"));

    // The translation of "%s line %d" reads its arguments the other way round.
    QCOMPARE(program.Language().RefusedTexts(), std::vector<unsigned>{62900});
    QCOMPARE(FormatText(62900, "Axle.csv", 12), std::string("Axle.csv line 12"));
}

void TestLanguageModule::aFileThatIsNoTranslationChangesNothing()
{
    // The format the module had before it was a compiled translation.
    std::ofstream(m_Folder / LANGUAGE_FILE_NAME, std::ios::binary) << "57587\tHoja de trabajo\n";
    CLanguageModule language;
    QVERIFY(!language.Load(m_Folder / LANGUAGE_FILE_NAME));
    QVERIFY(!language.Load(m_Folder / "missing"));
    QVERIFY(!language.IsLoaded());
    QCOMPARE(LoadStringOrThrow(57587), std::string("Worksheet"));
    CMainFrame frame;
    QVERIFY(menuTitled(frame, QStringLiteral("&File")) != nullptr);
}

void TestLanguageModule::shots()
{
    // With the module in the current folder, as a person would start the
    // program: the main window with its File menu open, a dialog, and the
    // worksheet printed to PDF.
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("TORVANE_SHOTS_DIR is not set");
    const CStartedWithModule program(m_Folder);
    QVERIFY(program.Loaded());

    CMainFrame frame;
    frame.resize(1000, 640);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QMenu* file = menuTitled(frame, QStringLiteral("&Archivo"));
    QVERIFY(file != nullptr);
    const QPoint below = frame.menuBar()->mapTo(&frame, QPoint(0, frame.menuBar()->height()));
    file->popup(frame.mapToGlobal(below));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // The menu is a window of its own: drawn onto the frame's picture where it opened.
    QPixmap picture = frame.grab();
    QPainter onFrame(&picture);
    onFrame.drawPixmap(frame.mapFromGlobal(file->pos()), file->grab());
    onFrame.end();
    picture.save(QDir(folder).filePath(QStringLiteral("language_main_menu.png")));
    file->hide();

    CEnvironmentDialog dialog(60.0, 29.92, &frame);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveShot(&dialog, QStringLiteral("language_dialog"));
    dialog.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("language_worksheet.pdf")));
    const int resolution = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(resolution);
    QPainter painter(&printer);
    CPainterCanvas canvas(painter);
    printWorksheetPage(canvas, PRINT_DEVICE{resolution, resolution, paint.width()}, paint.width() * 100 / resolution,
                       -(paint.height() * 100 / resolution));
    painter.end();
}

TORVANE_TEST_CLASS(TestLanguageModule)
#include "test_language_module.moc"
