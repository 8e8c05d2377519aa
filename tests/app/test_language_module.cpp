// The language module: a compiled translation named as the program looks for
// it, in the current folder, replaces the texts of every kind the program
// shows (a menu, a dialog's caption, label and button, a message, a chart's
// heading, a printed page's heading), as lrelease writes it plain or
// compressed; what it lacks stays English, a format whose printf conversions
// it changes is refused while a label with a percent sign is taken as
// written, a file that is no translation changes nothing, and no damage to a
// module leads Qt's translator outside it.
#include "app/main_frame.h"
#include "dialogs/environment_dialog.h"
#include "foundation/compiled_translation.h"
#include "foundation/current_user.h"
#include "foundation/language_file.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "foundation/user_database.h"
#include "modal.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/pages/report_job.h"
#include "reports/report_drawing_fixture.h"
#include "shots.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/language_module.h"
#include "uikit/message_box_sink.h"
#include "uikit/painter_canvas.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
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
    explicit CStartedWithModule(const fs::path& folder, const fs::path& module = TORVANE_LANGUAGE_FIXTURE)
    {
        fs::copy_file(module, folder / LANGUAGE_FILE_NAME);
        m_Current = std::make_unique<CCurrentFolder>(folder);
        m_Found = FindLanguageFile();
        m_Loaded = !m_Found.path.empty() && m_Language.Load(m_Found.bytes);
        m_User.SetAccessLevel(AccessLevel::Administrator);
        m_Services.currentUser = &m_User;
        m_Scope = std::make_unique<CScopedServiceContext>(m_Services);
    }

    const LANGUAGE_FILE& Found() const { return m_Found; }
    bool Loaded() const { return m_Loaded; }
    const CLanguageModule& Language() const { return m_Language; }
    CCurrentUser& User() { return m_User; }

private:
    std::unique_ptr<CCurrentFolder> m_Current;
    LANGUAGE_FILE m_Found;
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
    CReportJob job(selection, AccessLevel::Sales);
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
    void theModuleInTheCurrentFolderTranslatesEveryKindOfText_data();
    void theModuleInTheCurrentFolderTranslatesEveryKindOfText();
    void aFileThatIsNoTranslationChangesNothing();
    void damagedModulesNeverLeadTheTranslatorOutOfThem();
    void shots();

private:
    fs::path m_Folder;
};

void TestLanguageModule::init()
{
    m_Folder = fs::temp_directory_path() / ("torvane-language-module-" + std::to_string(::getpid()));
    fs::create_directories(m_Folder);
}

void TestLanguageModule::cleanup()
{
    fs::remove_all(m_Folder);
}

void TestLanguageModule::theModuleInTheCurrentFolderTranslatesEveryKindOfText_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("plain") << QStringLiteral(TORVANE_LANGUAGE_FIXTURE);
    QTest::newRow("compressed") << QStringLiteral(TORVANE_COMPRESSED_LANGUAGE_FIXTURE);
}

void TestLanguageModule::theModuleInTheCurrentFolderTranslatesEveryKindOfText()
{
    QFETCH(QString, module);
    CStartedWithModule program(m_Folder, module.toStdString());
    QCOMPARE(program.Found().refusal, std::string());
    QCOMPARE(program.Found().path, fs::canonical(m_Folder / LANGUAGE_FILE_NAME));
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
        program.User().SetAccessLevel(AccessLevel::Sales);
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
    // The labels with a percent sign are taken as written.
    QCOMPARE(program.Language().RefusedTexts(), std::vector<unsigned>{62900});
    QCOMPARE(FormatText(FormatId(62900), "Axle.csv", 12), std::string("Axle.csv line 12"));
    QCOMPARE(
        LoadStringOrThrow(61259),
        std::string(
            "Potencia insuficiente para alcanzar el límite de velocidad en directa con 0 % de pendiente."));
    QCOMPARE(LoadStringOrThrow(2392), std::string("% %%s Tiempo en directa"));
}

void TestLanguageModule::aFileThatIsNoTranslationChangesNothing()
{
    // The format the module had before it was a compiled translation.
    CLanguageModule language;
    QVERIFY(!language.Load("57587\tHoja de trabajo\n"));
    QVERIFY(!language.Load(std::string()));
    QVERIFY(!language.IsLoaded());
    QCOMPARE(LoadStringOrThrow(57587), std::string("Worksheet"));
    CMainFrame frame;
    QVERIFY(menuTitled(frame, QStringLiteral("&File")) != nullptr);
}

namespace {

std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The module damaged as a disk, a copy or a hand might damage it: a few
// bytes changed, a length or offset set to a value that lies just past or
// far past where it should end, bytes cut off or put in.
std::string damaged(std::string bytes, std::mt19937& random)
{
    const auto at = [&](std::size_t size) {
        return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    switch (random() % 5) {
    case 0:
        for (int n = 1 + static_cast<int>(random() % 4); n > 0 && !bytes.empty(); --n)
            bytes[at(bytes.size())] = static_cast<char>(random());
        break;
    case 1: {
        if (bytes.size() < 4)
            break;
        const std::uint32_t values[] = {0u,
                                        1u,
                                        2u,
                                        0xffffffffu,
                                        0x7fffffffu,
                                        0x80000000u,
                                        static_cast<std::uint32_t>(bytes.size()),
                                        static_cast<std::uint32_t>(bytes.size() + 1),
                                        static_cast<std::uint32_t>(random())};
        const std::uint32_t value = values[random() % std::size(values)];
        const std::size_t p = at(bytes.size() - 3);
        for (int i = 0; i < 4; ++i)
            bytes[p + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
        break;
    }
    case 2:
        bytes.resize(at(bytes.size()));
        break;
    case 3:
        bytes.insert(at(bytes.size() + 1), std::string(1 + random() % 8, static_cast<char>(random())));
        break;
    default:
        bytes.erase(at(bytes.size()), 1 + random() % 8);
        break;
    }
    return bytes;
}

// Bytes that end where a page nobody may read begins: Qt's own code is not
// built with the sanitizers, so only a fault tells of a read past the end.
class CGuardedBytes {
public:
    explicit CGuardedBytes(const std::string& bytes)
    {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        m_Length = (bytes.size() + page - 1) / page * page + page;
        void* memory = ::mmap(nullptr, m_Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        m_Memory = static_cast<unsigned char*>(memory);
        ::mprotect(m_Memory + m_Length - page, page, PROT_NONE);
        m_Data = m_Memory + m_Length - page - bytes.size();
        std::memcpy(m_Data, bytes.data(), bytes.size());
    }
    ~CGuardedBytes()
    {
        if (m_Memory)
            ::munmap(m_Memory, m_Length);
    }
    CGuardedBytes(const CGuardedBytes&) = delete;
    CGuardedBytes& operator=(const CGuardedBytes&) = delete;

    const unsigned char* Data() const { return m_Data; }

private:
    unsigned char* m_Memory = nullptr;
    unsigned char* m_Data = nullptr;
    std::size_t m_Length = 0;
};

} // namespace

void TestLanguageModule::damagedModulesNeverLeadTheTranslatorOutOfThem()
{
    // A read outside a module ends the run: the sanitizers catch ours, the
    // guard page Qt's. The count may be raised for a longer search.
    const int perModule = qEnvironmentVariableIsSet("TORVANE_DAMAGED_MODULES")
                              ? qEnvironmentVariableIntValue("TORVANE_DAMAGED_MODULES")
                              : 300;
    const char* const lookups[][3] = {
        {"CMainFrame", "&File", nullptr},
        {"CommandTable", "&New Configuration", nullptr},
        {"EnvironmentDialog", "&Temperature:", nullptr},
        {"StringTable", "Worksheet", "57587"},
        {"StringTable", "%s line %d", "62900"},
        {"NoSuchContext", "&File", nullptr},
    };
    std::mt19937 random(20240601);
    int loaded = 0;
    int refused = 0;
    for (const fs::path& module :
         {fs::path(TORVANE_LANGUAGE_FIXTURE), fs::path(TORVANE_COMPRESSED_LANGUAGE_FIXTURE)}) {
        const std::string good = fileBytes(module);
        for (int i = 0; i < perModule; ++i) {
            const std::string bytes = damaged(good, random);
            CLanguageModule language;
            const COMPILED_TRANSLATION checked = CheckCompiledTranslation(bytes);
            QCOMPARE(language.Load(bytes), checked.problem.empty());
            if (!checked.problem.empty()) {
                ++refused;
                continue;
            }
            ++loaded;
            const CGuardedBytes guarded(checked.bytes);
            QVERIFY(guarded.Data() != nullptr);
            QTranslator translator;
            QVERIFY(translator.load(guarded.Data(), static_cast<int>(checked.bytes.size())));
            for (const auto& lookup : lookups)
                for (const int n : {-1, 0, 1, 2, 7})
                    static_cast<void>(translator.translate(lookup[0], lookup[1], lookup[2], n));
        }
    }
    qInfo("%d damaged modules loaded and looked up in, %d refused", loaded, refused);
    // Both ways must be walked: the lookups through Qt count only when some
    // damaged modules pass the check.
    QVERIFY(refused > 0);
    QVERIFY(loaded > 0);
}

void TestLanguageModule::shots()
{
    // With the module in the current folder, as a person would start the
    // program: the main window with its File menu open, a dialog, and the
    // worksheet printed to PDF. First, what a start tells of a module cut
    // short, before any module is loaded.
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("TORVANE_SHOTS_DIR is not set");
    {
        const fs::path cut = m_Folder / "cut";
        fs::create_directories(cut);
        fs::copy_file(TORVANE_LANGUAGE_FIXTURE, cut / LANGUAGE_FILE_NAME);
        fs::resize_file(cut / LANGUAGE_FILE_NAME, fs::file_size(cut / LANGUAGE_FILE_NAME) / 2);
        const LANGUAGE_FILE found =
            FindLanguageFile(cut, m_Folder, ::getuid(), ::getuid(), SystemUserDatabase());
        QVERIFY(!found.refusal.empty());
        WhenModal([](QWidget* box) {
            SaveShot(box, QStringLiteral("language_refused"));
            box->close();
        });
        CMessageBoxSink boxes;
        boxes.Show(found.refusal, MB_OK | MB_ICONWARNING, 0);
    }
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
    printWorksheetPage(canvas, PRINT_DEVICE{resolution, resolution, paint.width()},
                       paint.width() * 100 / resolution, -(paint.height() * 100 / resolution));
    painter.end();
}

TORVANE_TEST_CLASS(TestLanguageModule)
#include "test_language_module.moc"
