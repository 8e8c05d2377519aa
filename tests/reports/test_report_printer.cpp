// Printed reports on a real device: a performance report of the shipped
// manual sample (front cover and Acceleration) and a simulation report of a
// headless run of it over a shipped route, printed to PDF through QPrinter;
// the PDF read back with poppler (page count, portrait pages, titles, footer,
// date, the font, a chart that is drawn); the preview counting the same pages
// and its Print button printing them; a page drawer that throws ending its job
// with its text while the program goes on; the report sources of both views
// and the chart pictures they make.
//
// TORVANE_SHOTS_DIR=<folder> keeps every printed page as a PNG.
#include "app_test_folders.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/results_doc.h"
#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_frame.h"
#include "quiet_run.h"
#include "reports/charts/graph_window.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/report_job.h"
#include "reports/printing/report_printer.h"
#include "reports/tables/engine_power_table.h"
#include "reports/views/config_view.h"
#include "reports/views/results_view.h"
#include "reports_test_host.h"
#include "simulation/sim_data.h"
#include "test_classes.h"
#include "test_main_window.h"
#include "uikit/doc_template.h"
#include "uikit/painter_canvas.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const SAMPLE = "Manual T10-1650.cfg";
// Korrin Gap: 59 miles over a 4.8 % crossing.
constexpr int ROUTE = 9;
constexpr int RASTER_DPI = 50;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A PDF on US Letter at the printer's high resolution, set to landscape as
// a user may have left it: a job prints portrait whatever it finds.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Landscape);
    return printer;
}

struct PRINTED_PDF {
    int pages = 0;
    QString text;
    QString fonts;
    std::vector<QImage> rasters;
};

int pdfPages(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

PRINTED_PDF readPdf(const QString& path, const QString& stem)
{
    PRINTED_PDF pdf;
    pdf.pages = pdfPages(path);
    pdf.text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdf.fonts = run(QStringLiteral("pdffonts"), {path});
    // An uncompressed pixmap: the same pixels, without the PNG compression
    // that costs pdftoppm most of its run.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(RASTER_DPI), path, stem});
    const QDir folder = QFileInfo(stem).dir();
    const QStringList files =
        folder.entryList({QFileInfo(stem).fileName() + QStringLiteral("-*.ppm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pdf.rasters.emplace_back(folder.filePath(file));
    const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        const QString kept = QDir(shots).filePath(QFileInfo(stem).fileName() + QStringLiteral(".pdf"));
        QFile::remove(kept);
        QFile::copy(path, kept);
    }
    for (std::size_t page = 0; !shots.isEmpty() && page < pdf.rasters.size(); ++page)
        pdf.rasters[page].save(QDir(shots).filePath(
            QStringLiteral("%1-page-%2.png").arg(QFileInfo(stem).fileName()).arg(page + 1)));
    return pdf;
}

// Share of the pixels in area that are not near white.
double inkShare(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return 0.0;
    long ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++ink;
    return static_cast<double>(ink) / (static_cast<double>(inside.width()) * inside.height());
}

// Share of the pixels of clear colour (neither grey nor white).
double colouredShare(const QImage& image)
{
    long coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).hsvSaturation() > 100)
                ++coloured;
    return static_cast<double>(coloured) / (static_cast<double>(image.width()) * image.height());
}

// The chart windows below widget (the class has no meta-object of its own).
int graphWindows(const QWidget& widget)
{
    int count = 0;
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (dynamic_cast<CGraphWindow*>(child))
            ++count;
    return count;
}

QString heading(int pageType)
{
    return QString::fromStdString(
        LoadStringOrThrow(g_reportPages.at(static_cast<std::size_t>(pageType)).headingId));
}

CPageSelection chosen(std::uint8_t kind, const std::vector<int>& types)
{
    CPageSelection selection;
    selection.Choose(kind, types);
    return selection;
}

// Pages whose front cover fails as a missing text would.
class CFailingCoverPages : public CPageDrawer {
public:
    using CPageDrawer::CPageDrawer;

protected:
    void DrawPageOfType(CReportJob& job, CCanvas& dc, int pageType, int page, bool preview) override
    {
        if (pageType == PAGE_FRONT_COVER)
            throw std::runtime_error("String 57541 is missing.");
        CPageDrawer::DrawPageOfType(job, dc, pageType, page, preview);
    }
};

// A printing view of the configuration with the summary view's sources,
// whose front cover fails.
class CFailingCoverView : public CTorvaneView {
public:
    CFailingCoverView(CConfigDoc& document, CConfigView& sources) : CTorvaneView(document), m_Sources(sources)
    {
        m_Pages = std::make_unique<CFailingCoverPages>(m_Lines, *this);
    }
    std::string GetViewTitle() const override { return "Failing"; }
    void OnDraw(CCanvas&) override {}
    CConfig* GetConfig() const override { return m_Sources.GetConfig(); }
    CDataTable* GetReportTable(int pageType) override { return m_Sources.GetReportTable(pageType); }

private:
    CConfigView& m_Sources;
};

// Pages that note whether each engine comparison page they draw is for the
// preview.
class CPreviewFlagPages : public CPageDrawer {
public:
    using CPageDrawer::CPageDrawer;
    std::vector<bool> flags;

protected:
    void DrawPageOfType(CReportJob& job, CCanvas& dc, int pageType, int page, bool preview) override
    {
        if (pageType == PAGE_ENGINE_PERFORMANCE_COMPARISON)
            flags.push_back(preview);
        else
            CPageDrawer::DrawPageOfType(job, dc, pageType, page, preview);
    }
};

// A printing view whose pages note the preview flag.
class CPreviewFlagView : public CTorvaneView {
public:
    explicit CPreviewFlagView(CTorvaneDoc& document) : CTorvaneView(document)
    {
        auto pages = std::make_unique<CPreviewFlagPages>(m_Lines, *this);
        flags = &pages->flags;
        m_Pages = std::move(pages);
    }
    std::string GetViewTitle() const override { return "Flags"; }
    void OnDraw(CCanvas&) override {}
    const std::vector<bool>* flags = nullptr;
};

// The modal dialog open now, once it is; null after the timeout.
template <class T> T* waitForModal(int timeoutMs = 20000)
{
    if (!QTest::qWaitFor([] { return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr; },
                         timeoutMs))
        return nullptr;
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

} // namespace

class TestReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void reportSources_data();
    void reportSources();
    void chartPicturesLeaveNoWindows_data();
    void chartPicturesLeaveNoWindows();
    void nothingSelectedPrintsNothing();
    void reportsToPdf_data();
    void reportsToPdf();
    void theWholeSimulationReportAtLevel3();
    void previewCountsThePagesAndPrintsThem();
    void aPageRangePrintsItsPagesAsTheWholeJobWould();
    void aFailingDrawerEndsItsJob();
    void aFailingDrawerClosesThePreview();
    void drawersKnowThePreviewFromThePrinter();

private:
    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Config;
    QPointer<CResultsDoc> m_Results;
    QPointer<CResultsDoc> m_NoRun;
    CConfigView* m_ConfigView = nullptr;
    CResultsView* m_ResultsView = nullptr;
    CResultsView* m_NoRunView = nullptr;
};

void TestReportPrinter::initTestCase()
{
    m_Folders = std::make_unique<CAppTestFolders>("torvane-report-printer", CAppTestFolders::Data::Shipped);
    m_App = std::make_unique<CReportsTestHost>();
    QCOMPARE(m_App->DataFilesLoadMask(), 0);
    m_Frame = std::make_unique<CTestMainWindow>();
    m_App->SetMainWindow(m_Frame.get(), m_Frame->MdiArea());
    m_Frame->resize(1000, 700);
    m_Frame->show();
    GetCurrentUser()->m_Units = EnglishUnitSettings();
    // The print commands read the level of the login, here the administrator's.
    GetCurrentUser()->SetAccessLevel(AccessLevel::Administrator);
    m_Config = qobject_cast<CConfigDoc*>(
        m_App->OpenDocumentFile(std::string(TORVANE_SOURCE_DIR) + "/samples/" + SAMPLE));
    QVERIFY(m_Config);
    QVERIFY(m_Config->IsConfigComplete());
    m_ConfigView = m_Config->FindView<CConfigView>();
    QVERIFY(m_ConfigView);
    // The performance comparison open beside it, holding the sample and its
    // engine as the program's automatic comparison does: the configuration's
    // report offers its engines.
    auto* comparison =
        qobject_cast<CConfigCompDoc*>(m_App->NewDocument(&m_App->GetTemplate(DocTemplateId::PerfComp), true));
    QVERIFY(comparison);
    const CConfig& config = m_Config->GetConfig();
    QVERIFY(comparison->AddConfig(config, m_Config->GetTitle()));
    QVERIFY(comparison->AddPowerTable(std::make_unique<CEnginePowerTable>(&config, EnglishUnitSettings()),
                                      m_Config->GetTitle(), "the sample's engine", "the sample's engine"));

    CDocTemplate& results = m_App->GetTemplate(DocTemplateId::Results);
    m_Results = qobject_cast<CResultsDoc*>(results.OpenNewDocument(true));
    QVERIFY(m_Results);
    QVERIFY(RunQuietlyInto(m_App->DataFiles(), ROUTE, *m_Config, *m_Results));
    m_ResultsView = m_Results->FindView<CResultsView>();
    QVERIFY(m_ResultsView);
    m_NoRun = qobject_cast<CResultsDoc*>(results.OpenNewDocument(true));
    QVERIFY(m_NoRun);
    m_NoRunView = m_NoRun->FindView<CResultsView>();
    QVERIFY(m_NoRunView);
}

void TestReportPrinter::cleanupTestCase()
{
    m_App->CloseAllDocuments();
    m_Frame.reset();
    m_App.reset();
    m_Folders.reset();
}

// Which view gives a table for which page type: the configuration's
// summary and steady-state results 1..8 and the engines of the open performance
// comparison (25), the run's five tables 11..15 only once it has
// run, the transmission output (21) of either's configuration, nothing for the
// types whose sources come later.
void TestReportPrinter::reportSources_data()
{
    QTest::addColumn<int>("view"); // 0 configuration, 1 finished run, 2 run without results
    QTest::addColumn<QList<int>>("withTable");
    QTest::newRow("configuration") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 21, 25};
    QTest::newRow("finished run") << 1 << QList<int>{10, 11, 12, 13, 14, 15, 16, 21, 22};
    QTest::newRow("run without results") << 2 << QList<int>{};
}

void TestReportPrinter::reportSources()
{
    QFETCH(int, view);
    QFETCH(QList<int>, withTable);
    CTorvaneView* printing = view == 0   ? static_cast<CTorvaneView*>(m_ConfigView)
                             : view == 1 ? static_cast<CTorvaneView*>(m_ResultsView)
                                         : static_cast<CTorvaneView*>(m_NoRunView);
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        CDataTable* table = printing->GetReportTable(type);
        QVERIFY2((table != nullptr) == withTable.contains(type),
                 qPrintable(QStringLiteral("type %1").arg(type)));
        if (table)
            QVERIFY2(table->GetRowCount() > 0, qPrintable(QStringLiteral("type %1 is empty").arg(type)));
    }
    // The configuration of the run is the one summarised on its pages.
    if (view == 1)
        QCOMPARE(m_ResultsView->GetConfig(), m_Results->GetSimDataRef().GetConfig());
}

// A chart type with a chart pair gets a picture; the charts' windows, the
// view's child and the copy's hidden top-level one, are gone afterwards.
void TestReportPrinter::chartPicturesLeaveNoWindows_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QList<int>>("withPicture");
    QTest::newRow("configuration") << false << QList<int>{2, 3, 4, 5, 6, 7, 8, 25};
    QTest::newRow("finished run") << true << QList<int>{11, 12, 13, 14, 15};
}

void TestReportPrinter::chartPicturesLeaveNoWindows()
{
    QFETCH(bool, results);
    QFETCH(QList<int>, withPicture);
    CTorvaneView* view = results ? static_cast<CTorvaneView*>(m_ResultsView) : m_ConfigView;
    const qsizetype topLevels = QApplication::topLevelWidgets().size();
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        const std::shared_ptr<CCanvasPicture> picture = view->CreatePageGraphPicture(type);
        QVERIFY2((picture != nullptr) == withPicture.contains(type),
                 qPrintable(QStringLiteral("type %1").arg(type)));
        if (picture) {
            // Filled from the document and drawn in colour.
            QImage image(800, 400, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                CPainterCanvas canvas(painter);
                canvas.DrawPicture(CanvasRect{0, 0, 800, -400}, *picture);
            }
            if (const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR"); !shots.isEmpty())
                image.save(QDir(shots).filePath(QStringLiteral("chart-picture-%1.png").arg(type)));
            QVERIFY2(colouredShare(image) > 0.002, qPrintable(QString::number(colouredShare(image))));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(graphWindows(*view), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
    }
}

void TestReportPrinter::nothingSelectedPrintsNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("none.pdf"));
    const std::unique_ptr<QPrinter> printer = pdfPrinter(path);
    const REPORT_PRINT_OUTCOME outcome =
        PrintReport(*m_ConfigView, chosen(REPORT_PERFORMANCE, {}), AccessLevel::Engineering, *printer);
    QCOMPARE(outcome.pages, 0);
    QVERIFY(outcome.error.empty());
    QVERIFY(!QFile::exists(path));
}

void TestReportPrinter::reportsToPdf_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("performance") << false << QList<int>{PAGE_FRONT_COVER, PAGE_ACCELERATION} << QStringList{};
    QTest::newRow("shift schedule and startability")
        << false << QList<int>{PAGE_FRONT_COVER, PAGE_SHIFT_SCHEDULE, PAGE_STARTABILITY}
        << QStringList{"Peak", "Torque", "RPM", "VSL", "Application Catagory", "Startability Index"};
    QTest::newRow("simulation") << true
                                << QList<int>{PAGE_GEAR_SHIFT_SUMMARY, PAGE_PERCENT_OF_TIME,
                                              PAGE_PERCENT_OF_FUEL, PAGE_PERCENT_OF_SPEED,
                                              PAGE_IDLE_FUEL_ANALYSIS}
                                << QStringList{};
}

void TestReportPrinter::reportsToPdf()
{
    QFETCH(bool, results);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, texts);
    CTorvaneView* view = results ? static_cast<CTorvaneView*>(m_ResultsView) : m_ConfigView;
    const std::uint8_t kind = results ? REPORT_SIMULATION : REPORT_PERFORMANCE;

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const std::unique_ptr<QPrinter> printer = pdfPrinter(path);
    const REPORT_PRINT_OUTCOME outcome =
        PrintReport(*view, chosen(kind, std::vector<int>(types.begin(), types.end())),
                    AccessLevel::Engineering, *printer);
    QVERIFY2(outcome.error.empty(), outcome.error.c_str());
    QVERIFY(outcome.pages > 0);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);

    const PRINTED_PDF pdf = readPdf(path, folder.filePath(QString::fromUtf8(QTest::currentDataTag())));
    QCOMPARE(pdf.pages, outcome.pages);
    QCOMPARE(int(pdf.rasters.size()), outcome.pages);
    for (const QImage& page : pdf.rasters)
        QVERIFY(page.height() > page.width());

    for (int type : types) {
        if (g_reportPages.at(static_cast<std::size_t>(type)).headingId != 0)
            QVERIFY2(pdf.text.contains(heading(type)), qPrintable(heading(type)));
    }
    for (const QString& text : texts)
        QVERIFY2(pdf.text.contains(text), qPrintable(text));
    QVERIFY2(pdf.text.contains(QRegularExpression(QStringLiteral("Page 1 of [1-9]"))), qPrintable(pdf.text));
    QVERIFY(pdf.text.contains(QStringLiteral("Torvane version 7.1")));
    QVERIFY(pdf.text.contains(
        QRegularExpression(QStringLiteral("\\b(0[1-9]|1[0-2])/(0[1-9]|[12][0-9]|3[01])/20[0-9]{2}\\b"))));
    // Arial is drawn with the metric-compatible face, whose widths the layout
    // was made for.
    QVERIFY2(pdf.fonts.contains(QStringLiteral("LiberationSans")), qPrintable(pdf.fonts));

    if (!results) {
        // Acceleration page 1 (the page after the cover) carries the chart
        // where the chart rectangle says, measured from the printable area.
        const int resolution = printer->resolution();
        PRINT_DEVICE device;
        device.dpiX = device.dpiY = resolution;
        device.printableWidth = printer->pageLayout().paintRectPixels(resolution).width();
        const PRINT_CHART_RECT chart = ComputePrintChartRect(device, nullptr);
        const QPoint origin = printer->pageLayout().paintRectPixels(resolution).topLeft();
        const double scale = static_cast<double>(RASTER_DPI) / resolution;
        const QRect inRaster(
            QPoint(int((origin.x() + chart.left) * scale), int((origin.y() + chart.top) * scale)),
            QPoint(int((origin.x() + chart.right) * scale), int((origin.y() + chart.bottom) * scale)));
        QVERIFY(inRaster.width() > 50);
        // Every chart page after the cover (one page each here).
        for (std::size_t page = 1;
             page < std::min<std::size_t>(pdf.rasters.size(), std::size_t(types.size())); ++page)
            QVERIFY2(inkShare(pdf.rasters.at(page), inRaster) > 0.02,
                     qPrintable(QString::number(inkShare(pdf.rasters.at(page), inRaster))));
    }
}

// Every page a user at level 3 gets when Print Reports selects all of a
// manual run's simulation report: the command adds the advisory notes.
void TestReportPrinter::theWholeSimulationReportAtLevel3()
{
    CPageSelection selection =
        chosen(REPORT_SIMULATION,
               {PAGE_FRONT_COVER, PAGE_SIMULATION_LETTER, PAGE_GEAR_SHIFT_SUMMARY, PAGE_PERCENT_OF_TIME,
                PAGE_PERCENT_OF_FUEL, PAGE_PERCENT_OF_SPEED, PAGE_IDLE_FUEL_ANALYSIS, PAGE_TRIP_ACTIVITY,
                PAGE_ENGINEERING_SUMMARY, PAGE_ATD_REGENERATION});
    selection.Set(PAGE_ADVISORY_NOTES, 1);

    // The trip activity and regeneration tables have no chart above them:
    // the later pages' room from their first page on.
    {
        CReportJob job(selection, AccessLevel::Administrator);
        m_ResultsView->Pages().PreparePrinting(job);
        for (int type : {PAGE_TRIP_ACTIVITY, PAGE_ATD_REGENERATION}) {
            const TABLE_PAGING& paging = job.Page(type).paging;
            QVERIFY(paging.nPageLines > 0);
            QCOMPARE(paging.nFirstPageLines, paging.nPageLines);
        }
        CDataTable* trip = job.Page(PAGE_TRIP_ACTIVITY).table;
        QVERIFY(trip);
        QVERIFY(trip->GetRowCount() <= job.Page(PAGE_TRIP_ACTIVITY).paging.nPageLines);
        QCOMPARE(job.Page(PAGE_TRIP_ACTIVITY).pageCount, 1);
        m_ResultsView->Pages().EndPrinting(job);
        // The tables the view built for the job went with it.
        QVERIFY(!job.Page(PAGE_TRIP_ACTIVITY).table);
        QVERIFY(!job.Page(PAGE_SIMULATION_LETTER).table);
        QCOMPARE(job.Page(PAGE_GEAR_SHIFT_SUMMARY).table,
                 static_cast<CDataTable*>(&m_Results->GetSimDataRef().m_GearSummary));
    }

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("simulation.pdf"));
    const std::unique_ptr<QPrinter> printer = pdfPrinter(path);
    const REPORT_PRINT_OUTCOME outcome =
        PrintReport(*m_ResultsView, selection, AccessLevel::Administrator, *printer);
    QVERIFY2(outcome.error.empty(), outcome.error.c_str());
    QVERIFY(outcome.pages >= 12);
    const PRINTED_PDF pdf = readPdf(path, folder.filePath(QStringLiteral("simulation-level3")));
    QCOMPARE(pdf.pages, outcome.pages);
    QCOMPARE(int(pdf.rasters.size()), outcome.pages);
    for (const QImage& page : pdf.rasters)
        QVERIFY(page.height() > page.width());
    for (const char* text : {"Trip Activity", "Trip Distance", "hh:mm:ss", "ATD Regeneration",
                             "Number of Regenerations", "Gear Shift Summary"})
        QVERIFY2(pdf.text.contains(QString::fromUtf8(text)), text);
    const QStringList pages = pdf.text.split(QLatin1Char('\f'));
    const auto tripPage = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
        return page.contains(QStringLiteral("Trip Distance")) && page.contains(QStringLiteral("hh:mm:ss"));
    });
    QVERIFY(tripPage != pages.end());
    QVERIFY2(tripPage->contains(QStringLiteral("Page 1 of 1")), qPrintable(*tripPage));
}

void TestReportPrinter::previewCountsThePagesAndPrintsThem()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const CPageSelection selection = chosen(REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_ACCELERATION});
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    const std::unique_ptr<QPrinter> reference = pdfPrinter(printed);
    const int pages = PrintReport(*m_ConfigView, selection, AccessLevel::Engineering, *reference).pages;
    QVERIFY(pages > 0);

    const QString fromPreview = folder.filePath(QStringLiteral("preview.pdf"));
    const std::unique_ptr<QPrinter> printer = pdfPrinter(fromPreview);
    int shown = -1;
    bool portrait = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = waitForModal<QPrintPreviewDialog>();
        if (!dialog)
            return;
        auto* widget = dialog->findChild<QPrintPreviewWidget*>();
        if (widget) {
            shown = widget->pageCount();
            portrait = widget->orientation() == QPageLayout::Portrait;
            if (const QString shots = qEnvironmentVariable("TORVANE_SHOTS_DIR"); !shots.isEmpty()) {
                dialog->resize(900, 1000);
                widget->setCurrentPage(2);
                QCoreApplication::processEvents();
                dialog->grab().save(QDir(shots).filePath(QStringLiteral("preview-dialog.png")));
            }
            // What the dialog's Print button does once the print dialog is
            // answered.
            widget->print();
        }
        dialog->reject();
    });
    const REPORT_PRINT_OUTCOME outcome =
        PreviewReport(*m_ConfigView, selection, AccessLevel::Engineering, *printer, m_Frame.get());
    QVERIFY(outcome.error.empty());
    QCOMPARE(shown, pages);
    QVERIFY(portrait);
    QCOMPARE(outcome.pages, pages);
    // Only the count is compared: its text and pictures are those the
    // performance row of reportsToPdf reads.
    QCOMPARE(pdfPages(fromPreview), pages);
}

void TestReportPrinter::aFailingDrawerEndsItsJob()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const CPageSelection selection = chosen(REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_ACCELERATION});
    const QString failed = folder.filePath(QStringLiteral("failed.pdf"));
    {
        CFailingCoverView failing(*m_Config, *m_ConfigView);
        const std::unique_ptr<QPrinter> printer = pdfPrinter(failed);
        const REPORT_PRINT_OUTCOME outcome =
            PrintReport(failing, selection, AccessLevel::Engineering, *printer);
        QCOMPARE(outcome.pages, 0);
        QCOMPARE(outcome.error, std::string("String 57541 is missing."));
    }
    // Its pages are abandoned: no file that looks like a report.
    QVERIFY(!QFile::exists(failed));
    // The program goes on: the next job prints.
    const std::unique_ptr<QPrinter> printer = pdfPrinter(folder.filePath(QStringLiteral("next.pdf")));
    const REPORT_PRINT_OUTCOME next =
        PrintReport(*m_ConfigView, selection, AccessLevel::Engineering, *printer);
    QVERIFY(next.error.empty());
    QVERIFY(next.pages > 1);
}

void TestReportPrinter::aFailingDrawerClosesThePreview()
{
    const CPageSelection selection = chosen(REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_ACCELERATION});
    CFailingCoverView failing(*m_Config, *m_ConfigView);
    QPrinter printer(QPrinter::HighResolution);
    {
        CReportJob job(selection, AccessLevel::Engineering);
        const int pages = failing.Pages().PreparePrinting(job);
        failing.Pages().EndPrinting(job);
        // The preview must have pages to draw, or the failing cover is never reached.
        QVERIFY(pages > 0);
    }
    // Should the preview stay open, it is closed after a while and the case fails.
    bool leftOpen = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            leftOpen = true;
            modal->close();
        }
    });
    guard.start(15000);
    const REPORT_PRINT_OUTCOME outcome =
        PreviewReport(failing, selection, AccessLevel::Engineering, printer, m_Frame.get());
    QVERIFY(!leftOpen);
    QCOMPARE(outcome.pages, 0);
    QCOMPARE(outcome.error, std::string("String 57541 is missing."));
}

void TestReportPrinter::drawersKnowThePreviewFromThePrinter()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CPreviewFlagView view(*m_Config);
    const CPageSelection selection = chosen(REPORT_PERFORMANCE, {PAGE_ENGINE_PERFORMANCE_COMPARISON});
    const std::unique_ptr<QPrinter> printer = pdfPrinter(folder.filePath(QStringLiteral("flags.pdf")));
    QTimer::singleShot(0, [&] {
        auto* dialog = waitForModal<QPrintPreviewDialog>();
        if (!dialog)
            return;
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
            widget->print();
        dialog->reject();
    });
    const REPORT_PRINT_OUTCOME outcome =
        PreviewReport(view, selection, AccessLevel::Engineering, *printer, m_Frame.get());
    QCOMPARE(outcome.pages, 1);
    // The preview's pages first, then the printer's from its Print button.
    QVERIFY(!view.flags->empty());
    QCOMPARE(view.flags->front(), true);
    QCOMPARE(view.flags->back(), false);
}

// The print dialog's range: the pages before it are laid out unseen, so the
// pages printed are those the whole job prints there.
void TestReportPrinter::aPageRangePrintsItsPagesAsTheWholeJobWould()
{
    const CPageSelection selection = chosen(REPORT_PERFORMANCE, {PAGE_FRONT_COVER, PAGE_ACCELERATION});
    const int total = CountReportPages(*m_ConfigView, selection, AccessLevel::Engineering);
    QVERIFY(total >= 3);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString whole = folder.filePath(QStringLiteral("whole.pdf"));
    const QString part = folder.filePath(QStringLiteral("part.pdf"));
    {
        const std::unique_ptr<QPrinter> printer = pdfPrinter(whole);
        QCOMPARE(PrintReport(*m_ConfigView, selection, AccessLevel::Engineering, *printer).pages, total);
    }
    {
        const std::unique_ptr<QPrinter> printer = pdfPrinter(part);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(3, 3);
        QCOMPARE(PrintReport(*m_ConfigView, selection, AccessLevel::Engineering, *printer).pages, 1);
    }
    const QString third = run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                               QStringLiteral("3"), QStringLiteral("-layout"), whole, QStringLiteral("-")});
    const QString printed =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), part, QStringLiteral("-")});
    QVERIFY(third.contains(QStringLiteral("Page 2 of")));
    QVERIFY(!printed.contains(QStringLiteral("Page 1 of")));
    // The date aside, the page reads the same.
    const QRegularExpression date(QStringLiteral("[0-9]{2}/[0-9]{2}/[0-9]{4}"));
    QCOMPARE(QString(printed).remove(date).trimmed(), QString(third).remove(date).trimmed());
}

TORVANE_TEST_CLASS(TestReportPrinter)
#include "test_report_printer.moc"
