// The dynamometer report: its pages and which engines each shows, the
// summary block and the notes (short ratings, units, texts that must never
// read inf or nan), the band table and chart, where everything lies on the
// page at any resolution, the page frame, and the printed PDF in portrait.
#include "component_edits.h"
#include "foundation/current_user.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/unit_settings.h"
#include "model/config_tables.h"
#include "model/engine.h"
#include "reports/charts/bar3d_chart.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/dyno/dyno_report.h"
#include "reports/dyno/dyno_report_printer.h"
#include "reports/pages/report_job.h"
#include "simulation/dynamometer.h"
#include "test_classes.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPolygonF>
#include <QPrinter>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// 800, 1000 ... 2600 r/min.
DynoBandLimits speedEdges()
{
    // Entry i is the upper edge of band i: i = 0 gives 800 and i = 9 gives 2600. The first band
    // therefore runs from 0 to 800, as the table headings in bandTable() expect.
    DynoBandLimits edges{};
    for (int i = 0; i < DYNO_BANDS; ++i)
        edges[static_cast<std::size_t>(i)] = 800.0 + 200.0 * i;
    return edges;
}

// Uneven cells, so that every printed share has a fraction.
DynoBandTable unevenCells(int seed)
{
    // Cells run from 1.0 to 1.0 + 10 * 1.37 = 14.7 and are never zero, so the total that shares
    // are taken of is positive. With seed 0, speed 1 and load 2 the remainder is 13 % 11 = 2 and
    // the cell 3.74. Another seed shifts the pattern, which gives engines different tables.
    DynoBandTable cells{};
    for (int s = 0; s < DYNO_BANDS; ++s)
        for (int l = 0; l < DYNO_BANDS; ++l)
            cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(l)] =
                1.0 + ((s * 7 + l * 3 + seed) % 11) * 1.37;
    return cells;
}

// Builds engine data with a fixed year, rated speed and torque, so the tests can expect literal
// texts such as "475@1800". A dualHp of 0 stands for an engine without dual power, and its speed
// is then 0 as well.
std::unique_ptr<CEngine> engineData(const std::string& model, int ratedHp, int dualHp)
{
    auto engine = std::make_unique<CEngine>();
    EditRating(*engine, [&](CEngineRating& r) {
        r.Model = model;
        r.ModelYear = 2021;
        r.RatedHP = static_cast<std::uint16_t>(ratedHp);
        r.RatedRPM = 1800;
        r.PeakTorque = 1650;
        r.PeakTorqueRPM = 1000;
        r.DualHP = static_cast<std::uint16_t>(dualHp);
        r.DualHPRPM = dualHp ? 1700 : 0;
    });
    // Both densities are equal, so the expected economy does not depend on which of the two the
    // report reads.
    engine->SetBaseFuelDensity(7.1);
    engine->SetAdvFuelDensity(7.1);
    return engine;
}

// A finished run built by hand: a profile of 120.4 miles recorded on a known
// engine, and engines added with their error flags.
struct Run {
    // Sets up the load profile only; engines come from add(). The recorder gets no dual power,
    // which leaves an empty piece in the note that summaryBlockAndNotes() checks.
    Run()
    {
        auto profile = std::make_unique<CDynoLoadProfile>(ProgramConfigTables().engine);
        profile->m_Description = "Interstate haul";
        profile->m_Miles = 120.4;
        profile->m_Engine = std::make_unique<CDynoEngine>(ProgramConfigTables().engine, 1, "recorder");
        profile->m_Engine->m_Engine = engineData("Recorder X15", 475, 0);
        profile->m_Stats = std::make_unique<CDynoLoadProfileStats>();
        // ShareDynoBands turns the raw cells into percentages and their totals by speed and by
        // load. All three must come from the same call, or the totals would not belong to the
        // cells.
        const DynoBandShares shares = ShareDynoBands(unevenCells(0));
        profile->m_Stats->m_RpmLimits = speedEdges();
        profile->m_Stats->m_Percent = shares.percent;
        profile->m_Stats->m_PercentBySpeed = shares.bySpeed;
        profile->m_Stats->m_PercentByLoad = shares.byLoad;
        dyno.m_LoadProfile = std::move(profile);
    }

    // Appends an engine with a complete set of results even when error is true, so a test can tell
    // that the report goes by the flag and not by missing results. The reference returned is to
    // the object owned by the run.
    CDynoEngine& add(bool error, const std::string& model, double fuelLb = 100.0, int dualHp = 505)
    {
        auto engine = std::make_unique<CDynoEngine>(ProgramConfigTables().engine, 1, model);
        engine->m_Error = error;
        engine->m_Engine = engineData(model, 475, dualHp);
        engine->m_Results = std::make_unique<CDynoEngineResults>();
        engine->m_Results->m_TotalFuel = fuelLb;
        // The seed is the engine's position counted from 1, taken before the engine is appended.
        // Seed 0 belongs to the recorder's profile, so the first engine's table already differs
        // from it.
        const DynoBandShares shares =
            ShareDynoBands(unevenCells(static_cast<int>(dyno.m_Engines.size()) + 1));
        engine->m_Results->m_RpmLimits = speedEdges();
        engine->m_Results->m_FuelPercent = shares.percent;
        engine->m_Results->m_FuelPercentBySpeed = shares.bySpeed;
        engine->m_Results->m_FuelPercentByLoad = shares.byLoad;
        dyno.m_Engines.push_back(std::move(engine));
        // The count is stored apart from the container and has to be brought in step after each
        // append.
        dyno.m_EngineCount = static_cast<int>(dyno.m_Engines.size());
        return *dyno.m_Engines.back();
    }

    // Tests that build a report on this member declare the Run first, so the report is destroyed
    // before the data it was given.
    CDynamometer dyno;
};

class StandInPicture : public CCanvasPicture {};

// The report without chart windows: each chart it asks for is remembered
// and answered with a stand-in picture.
class ChartlessReport : public CDynoResultView {
public:
    using CDynoResultView::CDynoResultView;
    // The cells are kept as a pointer, not copied, so a test can ask which table was charted and
    // not just whether the values match. The pointer is good only as long as the Run that owns the
    // table.
    struct Chart {
        bool fuel;
        QRect rect;
        const DynoBandTable* cells;
    };
    std::vector<Chart> charts;

protected:
    // Takes the place of the real chart creation, so no chart window is needed. It must still
    // return a picture, because placesByTheVerticalResolution() reads the chart's place from the
    // pictures recorded on the canvas.
    std::unique_ptr<CCanvasPicture> MakeBandChart(bool fuel, const DYNO_BAND_GRID& grid,
                                                  const QRect& rect) override
    {
        charts.push_back({fuel, rect, grid.cells});
        return std::make_unique<StandInPicture>();
    }
};

// 8 x 10.5 inches printable at 600 dpi, or at the resolutions given.
DYNO_PAGE_DEVICE device(int dpiX = 600, int dpiY = 600)
{
    // The height is 10.5 inches in whole numbers: 21 * 600 / 2 = 6300 dots, beside a width of
    // 4800. Multiplying first keeps the half inch that 21 / 2 would lose.
    return {dpiX, dpiY, 8 * dpiX, 21 * dpiY / 2};
}

// Draws one page, counted from 1, onto the canvas. Tests read PageRect() only after this call,
// since the device handed over here is what the page is laid out for.
void drawPage(CDynoResultView& report, CRecordingCanvas& canvas, int page,
              const DYNO_PAGE_DEVICE& on = device())
{
    // Runs before each page, so one report can be drawn repeatedly onto new canvases, as
    // pagesAndTheirEngines() does.
    report.BeginPrinting(canvas, on);
    report.PrintPage(canvas, page);
}

bool hasText(const CRecordingCanvas& canvas, const std::string& text)
{
    return canvas.FindText(text) != nullptr;
}

// The texts drawn at x, top to bottom.
std::vector<std::string> column(const CRecordingCanvas& canvas, int x)
{
    // Nothing is sorted here: the texts come in the order they were drawn. The x must match
    // exactly, so a caller has to compute it with the same integer division as the report.
    std::vector<std::string> texts;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        if (text.at.x == x && text.font == FontRole::Text10)
            texts.push_back(text.text);
    return texts;
}

int count(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

} // namespace

// Most tests build a Run, draw a page through ChartlessReport onto a recording canvas and check
// the recorded texts, lines and rectangles. The chart tests fill a chart directly, and the PDF
// test alone uses the real report view with a printer.
class TestDynoReport : public QObject {
    Q_OBJECT

    CCurrentUser m_User;
    CServiceContext m_Context;
    // Held by pointer so that the scope can begin in initTestCase() and end in cleanupTestCase().
    // Declared last, it would also be destroyed before the context and the user.
    std::unique_ptr<CScopedServiceContext> m_Services;

private Q_SLOTS:
    void initTestCase()
    {
        // The user must be in place before the scope opens, because init() dereferences
        // GetCurrentUser() ahead of each test.
        m_Context.currentUser = &m_User;
        m_Services = std::make_unique<CScopedServiceContext>(m_Context);
    }
    void cleanupTestCase() { m_Services.reset(); }
    // Runs before each test and each data row, so the metric units set by
    // metricUserReadsMetricLabels() do not reach the tests after it.
    void init() { GetCurrentUser()->m_Units = CUnitSettings(); }

    void pagesAndTheirEngines_data()
    {
        QTest::addColumn<QString>("errors"); // one letter per engine: E error, - none
        QTest::addColumn<int>("pages");
        // The page count is one comparison page plus one page for each engine without error: "E--"
        // gives 1 + 2 = 3, and "EEE" leaves the comparison page alone.
        QTest::newRow("error, ok, ok") << "E--" << 3;
        QTest::newRow("four without error") << "----" << 5;
        QTest::newRow("one") << "-" << 2;
        QTest::newRow("all in error") << "EEE" << 1;
    }

    // Names the engines "Model 1", "Model 2" and so on, then finds them again by that prefix. The
    // recorder's name does not begin with it, so the note about the recorder is not counted.
    void pagesAndTheirEngines()
    {
        QFETCH(QString, errors);
        QFETCH(int, pages);
        Run run;
        for (int i = 0; i < errors.size(); ++i)
            run.add(errors[i] == QLatin1Char('E'), "Model " + std::to_string(i + 1));
        ChartlessReport report(run.dyno);
        QCOMPARE(report.PageCount(), pages);

        // The comparison page: every engine in order, errors included.
        CRecordingCanvas first;
        drawPage(report, first, 1);
        QVERIFY(hasText(first, "Dynamometer Comparison"));
        const std::vector<std::string> texts = first.TextStrings();
        std::vector<std::string> models;
        for (const std::string& text : texts)
            if (text.rfind("Model ", 0) == 0)
                models.push_back(text);
        std::vector<std::string> expected;
        for (int i = 0; i < errors.size(); ++i)
            expected.push_back("Model " + std::to_string(i + 1));
        QVERIFY(models == expected);
        // A failed engine shows "Error" twice, once for each of its two results, so "EEE" expects
        // six.
        QCOMPARE(count(texts, "Error"), 2 * static_cast<int>(errors.count(QLatin1Char('E'))));

        // Each later page: the next engine without error, and no other.
        int page = 2;
        // The page number moves on only for an engine without error. With "E--", page 2 must show
        // Model 2 and page 3 Model 3, so page number and engine index are not tied to each other.
        for (int i = 0; i < errors.size(); ++i) {
            if (errors[i] == QLatin1Char('E'))
                continue;
            CRecordingCanvas later;
            drawPage(report, later, page);
            QVERIFY(hasText(later, "Dynamometer Fuel Used"));
            QVERIFY(hasText(later, "Page " + std::to_string(page) + " of " + std::to_string(pages)));
            QVERIFY(hasText(later, "Model " + std::to_string(i + 1)));
            int shown = 0;
            for (const std::string& text : later.TextStrings())
                shown += text.rfind("Model ", 0) == 0 ? 1 : 0;
            QCOMPARE(shown, 1);
            QVERIFY(report.charts.back().fuel);
            // Compares addresses: the chart just requested must point at this engine's own fuel
            // table. Equal numbers from another table would not pass.
            QCOMPARE(report.charts.back().cells,
                     &run.dyno.m_Engines[static_cast<std::size_t>(i)]->m_Results->m_FuelPercent);
            ++page;
        }
        // The counter stands one past the last page when the engines found account for all pages,
        // for example at 4 after three pages.
        QCOMPARE(page, pages + 1);
    }

    // An engine in error loses its results but keeps its input, so the user can still see what was
    // run. The whole column is compared, which also fixes the order of its rows.
    void failedEngineShowsErrorAndItsInput()
    {
        Run run;
        run.add(true, "Broken B6");
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        drawPage(report, canvas, 1);
        // The first engine's column starts one fifth of the page width from the left margin, even
        // when it is the only engine.
        const std::vector<std::string> cells =
            column(canvas, report.PageRect().left + (report.PageRect().right - report.PageRect().left) / 5);
        const std::vector<std::string> expected{"Error",        "Error",        "Broken B6", "2021",
                                                "475@1800 rpm", "505@1700 rpm", "N/A",       "1650@1000 rpm"};
        QCOMPARE(cells.size(), expected.size());
        QVERIFY(cells == expected);
    }

    void ratingShortForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits"); // "-" for none
        // The short form keeps the number at the start and the number after the "@" and drops the
        // units of both. Text without an "@" has no short form.
        QTest::newRow("power") << "475 hp @ 1800 r/min"
                               << "475@1800";
        QTest::newRow("torque") << "1650 lb-ft @ 1000 r/min"
                                << "1650@1000";
        QTest::newRow("no blank") << "354kW@1800"
                                  << "354@1800";
        QTest::newRow("no value") << ""
                                  << "-";
        QTest::newRow("no @") << "N/A"
                              << "-";
    }

    void ratingShortForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        // An absent result is replaced by "?" in the comparison below, so a missing rating fails
        // with a readable difference.
        const std::optional<std::string> found = DynoRatingDigits(text.toStdString());
        if (digits == QLatin1String("-"))
            QVERIFY(!found);
        else
            QCOMPARE(QString::fromStdString(found.value_or("?")), digits);
    }

    // Checks the comparison page with four engines, which fills all five columns. One of them
    // burnt no fuel, so the economy has a zero divisor to deal with.
    void summaryBlockAndNotes()
    {
        Run run;
        run.add(false, "Alpha", 100.0);
        run.add(false, "Bravo", 0.0); // burnt nothing
        run.add(false, "Charlie", 80.0);
        run.add(false, "Delta", 90.0);
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        drawPage(report, canvas, 1);
        const CanvasRect page = report.PageRect();

        QVERIFY(hasText(canvas, "Interstate haul  (120.4 miles)"));
        QVERIFY(hasText(canvas, "Fuel Econ, mile/gal:"));
        // Four engines: the label column and four of one fifth each.
        const int fifth = (page.right - page.left) / 5;
        const char* models[] = {"Alpha", "Bravo", "Charlie", "Delta"};
        // A deviation of one unit is allowed, since the report may round the column positions
        // differently from the integer division used here.
        for (int k = 1; k <= 4; ++k) {
            const CRecordingCanvas::Text* model = canvas.FindText(models[k - 1]);
            QVERIFY(model);
            QVERIFY(std::abs(model->at.x - (page.left + k * fifth)) <= 1);
        }
        // The fourth column has to end at the right margin; the tolerance covers what dividing the
        // width by five leaves over. The loop above has already returned if "Delta" was not found,
        // so the pointer can be used.
        QVERIFY(std::abs(canvas.FindText("Delta")->at.x + fifth - page.right) <= 2);
        // 120.4 miles on 100 lb at 7.1 lb/gal; nothing burnt has no economy.
        QVERIFY(hasText(canvas, "8.55"));
        QVERIFY(hasText(canvas, "N/A"));
        // Miles divided by zero fuel would print as "inf", and a failed calculation as "nan". All
        // texts of the page are searched, because such a value could surface in any cell.
        for (const std::string& text : canvas.TextStrings())
            QVERIFY2(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos,
                     text.c_str());
        QVERIFY(hasText(canvas, "475@1800 rpm"));

        // The recorder has no dual power: its piece is empty.
        QVERIFY(hasText(canvas,
                        "Additional Notes:  This load profile was generated by a 'Recorder X15, 2021, "
                        "475@1800, 1650@1000, ' engine."));
    }

    // Changes only the user's units and leaves the run as it is, so differences in the texts come
    // from conversion at drawing time. Page 2 is drawn, the single engine's own page.
    void metricUserReadsMetricLabels()
    {
        CUnitSettings metric;
        metric.EconomyUnit = 2;
        metric.WeightUnit = 1;
        metric.PowerUnit = 1;
        metric.TorqueUnit = 1;
        GetCurrentUser()->m_Units = metric;
        Run run;
        run.add(false, "Alpha", 100.0);
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        drawPage(report, canvas, 2);
        for (const char* label :
             {"Fuel Econ, km/L:", "Fuel Used, kg:", "Rated Power, kW:", "Rated Torque, Nm:"})
            QVERIFY2(hasText(canvas, label), label);
        // The distance stays in miles; the fuel is in kg.
        QVERIFY(hasText(canvas, "Interstate haul  (120.4 miles)"));
        // 100 lb * 0.4536 = 45.4 kg, and below 475 hp * 0.7457 = 354 kW. The engine speed has no
        // metric form and stays 1800.
        QVERIFY(hasText(canvas, "45.4"));
        QVERIFY(hasText(canvas, "354@1800 rpm"));
    }

    // Covers two kinds of missing data: a profile without its recorder, and an engine entry
    // without engine data. Both must give a readable page.
    void unknownRecorderGetsItsOwnNote()
    {
        Run run;
        run.add(false, "Alpha");
        run.dyno.m_LoadProfile->m_Engine.reset();
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        drawPage(report, canvas, 1);
        QVERIFY(
            hasText(canvas, "Additional Notes:  The engine that recorded this load profile is not known."));
        // An engine whose data was never made shows no input values.
        run.dyno.m_Engines.front()->m_Engine.reset();
        CRecordingCanvas again;
        drawPage(report, again, 1);
        // Six of these are the engine's input cells: model, year and the ratings. One more is
        // expected beside them; the fuel densities went with the engine data that was just
        // removed.
        QCOMPARE(count(again.TextStrings(), "N/A"), 6 + 1);
    }

    void longNotesWrapWithinThePage()
    {
        Run run;
        run.add(false, "Alpha");
        // The note quotes the recorder's model, so lengthening the model lengthens the note. The
        // blank between the two runs of W gives the text a place to break.
        EditRating(*run.dyno.m_LoadProfile->m_Engine->m_Engine,
                   [](CEngineRating& r) { r.Model = std::string(60, 'W') + " " + std::string(30, 'W'); });
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        drawPage(report, canvas, 1);
        int lines = 0;
        for (const CRecordingCanvas::Text& text : canvas.Texts()) {
            // With y pointing up, lower on the page means a smaller y. The notes start at -970, so
            // body text above -960 belongs to the band table and is skipped.
            if (text.font != FontRole::Body || text.at.y > -960)
                continue;
            ++lines;
            // Measures the drawn line from its left end, so the check is on its real width in its
            // own font and not on a number of characters.
            QVERIFY(text.at.x + FixedTextExtent(text.text, text.font).cx <= report.PageRect().right);
        }
        QVERIFY(lines >= 2);
    }

    void bandTable()
    {
        Run run;
        run.add(false, "Alpha");
        // A limit with a fraction shows how the headings treat it: the table cuts 1437.6 to 1437,
        // in both rows that share the edge, while the chart label in bandChartSteps() rounds it to
        // 1438.
        run.dyno.m_LoadProfile->m_Stats->m_RpmLimits[4] = 1437.6;
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        drawPage(report, canvas, 1);
        const std::vector<std::string> texts = canvas.TextStrings();
        const std::vector<std::string> rows{"0 - 800",     "800 - 1000",  "1000 - 1200", "1200 - 1400",
                                            "1400 - 1437", "1437 - 1800", "1800 - 2000", "2000 - 2200",
                                            "2200 - 2400", "2400 - 2600"};
        // From here the walk relies on drawing order: heading, ten cells, total, which makes
        // twelve texts for a row. A cell missing or drawn twice puts the next heading out of step
        // and fails the check.
        auto at = std::find(texts.begin(), texts.end(), rows.front());
        for (const std::string& row : rows) {
            QVERIFY2(at != texts.end() && *at == row, row.c_str());
            at = std::find(at, texts.end(), row) + 11; // heading, ten cells
            at += 1;                                   // the row's total
        }
        QCOMPARE(QString::fromStdString(*at), QStringLiteral("Total"));

        // A load heading is drawn in two parts, one above the other: "10 - " over "20%". Both
        // share an x, and the upper part has the larger y.
        for (int k = 0; k < 10; ++k) {
            const CRecordingCanvas::Text* from = canvas.FindText(std::to_string(10 * k) + " - ");
            const CRecordingCanvas::Text* to = canvas.FindText(std::to_string(10 * (k + 1)) + "%");
            QVERIFY(from && to);
            QCOMPARE(from->at.x, to->at.x);
            QVERIFY(from->at.y > to->at.y);
        }
        QVERIFY(hasText(canvas, "Engine Load Range"));

        // One decimal everywhere, and both sets of totals come to 100.
        const QRegularExpression oneDecimal(QStringLiteral("^\\d+\\.\\d$"));
        // Picks the numbers of the table by font and height, from the first row down to just above
        // the notes. Row headings are left out by their "-" and the last heading by its text. That
        // leaves 100 cells, ten totals by speed and ten by load.
        const CRecordingCanvas::Text* firstRow = canvas.FindText("0 - 800");
        std::vector<const CRecordingCanvas::Text*> body;
        for (const CRecordingCanvas::Text& text : canvas.Texts())
            if (text.font == FontRole::Body && text.at.y <= firstRow->at.y && text.at.y > -960 &&
                text.text.find('-') == std::string::npos && text.text != "Total")
                body.push_back(&text);
        QCOMPARE(static_cast<int>(body.size()), 100 + 10 + 10);
        // The totals by speed stand in the rightmost column and those by load in the lowest row,
        // so position alone tells them from the cells. The count of 120 above shows that there is
        // no grand total in the corner.
        int rightmost = 0;
        for (const auto* text : body) {
            QVERIFY2(oneDecimal.match(QString::fromStdString(text->text)).hasMatch(), text->text.c_str());
            rightmost = std::max(rightmost, text->at.x);
        }
        double speedTotals = 0.0;
        double loadTotals = 0.0;
        // The smallest y is the bottom row, because y points up.
        const int lowest =
            std::min_element(body.begin(), body.end(), [](auto a, auto b) { return a->at.y < b->at.y; })[0]
                ->at.y;
        for (const auto* text : body) {
            if (text->at.x == rightmost)
                speedTotals += std::stod(text->text);
            else if (text->at.y == lowest)
                loadTotals += std::stod(text->text);
        }
        // Each total is rounded to one decimal and can be off by 0.05, so ten of them together may
        // miss 100 by 0.5.
        QVERIFY2(std::abs(speedTotals - 100.0) <= 0.05 * 10, std::to_string(speedTotals).c_str());
        QVERIFY2(std::abs(loadTotals - 100.0) <= 0.05 * 10, std::to_string(loadTotals).c_str());
    }

    // Checks what FillDynoBandChart puts into a chart, without drawing it: the labels, the values
    // and the font sizes for three resolutions.
    void bandChartSteps()
    {
        Run run;
        run.add(false, "Alpha");
        CDynoLoadProfileStats& stats = *run.dyno.m_LoadProfile->m_Stats;
        stats.m_RpmLimits[4] = 1437.6;
        // The grid holds only pointers into the run's stats, so those must stay alive while it is
        // in use.
        const DYNO_BAND_GRID grid{&stats.m_RpmLimits, &stats.m_Percent, &stats.m_PercentBySpeed,
                                  &stats.m_PercentByLoad};
        struct Case {
            int dpiY;
            int scale;
        };
        // The scale follows the vertical resolution in steps of 100 dpi: 600 gives 6 and 1200
        // gives 12. At 96 dpi it is still 1, so the texts keep their size and do not vanish.
        for (const Case c : {Case{600, 6}, Case{1200, 12}, Case{96, 1}}) {
            CTimeHistGraph chart;
            // The sizes are copied before the fill, which multiplies them in place. For the same
            // reason each case starts with a new chart.
            const CGraphIntArray sizes = chart.FontSize;
            FillDynoBandChart(chart, grid, c.dpiY);
            QCOMPARE(chart.NumSets, short{10});
            QCOMPARE(chart.NumPoints, short{10});
            for (std::size_t i = 0; i < 10; ++i) {
                QCOMPARE(QString::fromStdString(chart.LabelText[i]), QString::number(10 * (i + 1)));
                QCOMPARE(chart.ColorData[i], 9);
                // Speed bands are the chart's sets and load bands its points. Swapping the two
                // indices would mirror the chart, and the uneven cells make that show.
                for (std::size_t s = 0; s < 10; ++s)
                    QCOMPARE(chart.GraphData.Get(s, i), stats.m_Percent[s][i]);
            }
            QCOMPARE(QString::fromStdString(chart.ZLabelText[4]), QStringLiteral("1438"));
            // A speed below 1000 is padded with a blank to four characters, the width of the
            // others.
            QCOMPARE(QString::fromStdString(chart.ZLabelText[0]), QStringLiteral(" 800"));
            for (std::size_t entry = 0; entry < 4; ++entry)
                QCOMPARE(chart.FontSize[entry], sizes[entry] * c.scale);
        }
    }

    // The chart as the page draws it, 7.5 x 3.3 inches at the printer's
    // resolution with its texts scaled to it: the engine speeds up the
    // depth axis read one by one, every second or fourth where they would
    // touch, and the axis's title stands clear of them.
    void bandChartLabelsReadOneByOne_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("a 600 dpi printer") << 600;
        QTest::newRow("a 1200 dpi preview") << 1200;
        QTest::newRow("a screen") << 96;
    }

    // Lays out a filled chart and checks the rectangles of its labels, so no picture has to be
    // painted or compared. The edges lie 1275 / 9 = 141.67 apart.
    void bandChartLabelsReadOneByOne()
    {
        QFETCH(int, dpi);
        Run run;
        run.add(false, "Alpha");
        CDynoLoadProfileStats& stats = *run.dyno.m_LoadProfile->m_Stats;
        // A governed engine's bands: 700 ... 1975 r/min.
        for (int i = 0; i < DYNO_BANDS; ++i)
            stats.m_RpmLimits[static_cast<std::size_t>(i)] = 700.0 + 1275.0 * i / (DYNO_BANDS - 1);
        const DYNO_BAND_GRID grid{&stats.m_RpmLimits, &stats.m_Percent, &stats.m_PercentBySpeed,
                                  &stats.m_PercentByLoad};
        // Declared before the chart that gets it as parent, so the chart is destroyed first.
        QWidget host;
        CTimeHistGraph chart;
        // Whole-number arithmetic for 7.5 x 3.3 inches: 4500 x 1980 dots at 600 dpi. At 96 dpi it
        // gives 720 x 316, the fraction being dropped.
        const QRect rect(0, 0, 75 * dpi / 10, 33 * dpi / 10);
        chart.CreateGraph(&host, rect);
        FillDynoBandChart(chart, grid, dpi);
        const BAR3D_LAYOUT layout = LayoutBar3D(chart, QSizeF(rect.size()));

        std::vector<QRectF> shown;
        // An empty rectangle marks a label that was left out. Those that remain must sit at
        // multiples of the step, which keeps the speeds shown evenly spaced.
        for (std::size_t set = 0; set < layout.setLabels.size(); ++set) {
            if (layout.setLabels[set].isEmpty())
                continue;
            QCOMPARE(static_cast<int>(set) % layout.setLabelStep, 0);
            shown.push_back(layout.setLabels[set]);
        }
        // With ten bands a step of 1 shows ten labels, 2 shows five and 4 shows three. Asking for
        // at least three therefore rules out any step above 4.
        QVERIFY2(shown.size() >= 3, qPrintable(QString::number(shown.size())));
        QCOMPARE(static_cast<int>(shown.size()), (DYNO_BANDS - 1) / layout.setLabelStep + 1);
        for (std::size_t i = 1; i < shown.size(); ++i)
            QVERIFY2(!shown[i].intersects(shown[i - 1]),
                     qPrintable(QStringLiteral("%1 on %2").arg(i).arg(i - 1)));
        // The title along the axis: inside the chart, on no label.
        QVERIFY(!layout.depthTitle.isEmpty());
        // The title is a polygon because it may run at a slant along the axis. Its bounding box
        // could touch a label that the text itself clears, so the labels are tested against the
        // polygon.
        for (const QRectF& label : shown)
            QVERIFY(!layout.depthTitle.intersects(QPolygonF(label)));
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(rect.size())).contains(layout.depthTitle.boundingRect()));
    }

    // In canvas units of 0.01 inch, y up: the top margin is half an inch.
    void placesByTheVerticalResolution_data()
    {
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::newRow("600 dpi") << 600 << 600;
        QTest::newRow("600 x 1200 dpi") << 600 << 1200;
    }

    // Expects the same canvas positions at both resolutions, while the chart's height in device
    // dots doubles with dpiY. Both kinds of page are checked, as they share the layout down to the
    // table.
    void placesByTheVerticalResolution()
    {
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        Run run;
        run.add(false, "Alpha");
        for (int pageNumber : {1, 2}) {
            ChartlessReport report(run.dyno);
            CRecordingCanvas canvas;
            drawPage(report, canvas, pageNumber, device(dpiX, dpiY));
            QCOMPARE(report.PageRect().top, -50);
            QCOMPARE(report.PageRect().left, 50);
            QCOMPARE(canvas.Pictures().size(), std::size_t{1});
            const CanvasRect chart = canvas.Pictures().front().rect;
            // Written as the top margin of -50 less the distance down the page: the chart reaches
            // from 3.0 to 6.3 inches below the margin.
            QCOMPARE(chart, (CanvasRect{100, -50 - 300, 700, -50 - 630}));
            // The chart itself is asked for in device dots: 3.3 inches are 1980 at 600 dpi and
            // 3960 at 1200.
            QCOMPARE(report.charts.front().rect.height(), 33 * dpiY / 10);
            QVERIFY(!canvas.Lines().empty());
            QCOMPARE(canvas.Lines().front().from.y, -50 - 655);
            QCOMPARE(canvas.FindText("Interstate haul  (120.4 miles)")->at.y, -50 - 80);
            // Searched by its opening words, since the rest depends on the recorder and on where
            // the line wraps. Only the comparison page carries the notes.
            const CRecordingCanvas::Text* notes = nullptr;
            for (const CRecordingCanvas::Text& text : canvas.Texts())
                if (text.text.rfind("Additional Notes:", 0) == 0)
                    notes = &text;
            if (pageNumber == 1) {
                QVERIFY(notes);
                QCOMPARE(notes->at, (CanvasPoint{100, -50 - 920}));
            } else {
                QVERIFY(!notes);
            }
        }
    }

    // Draws page 3 of 4, a page in the middle, and checks the logo, title, date, page number,
    // version, trademark line and bar against the page rectangle.
    void pageFrame()
    {
        Run run;
        for (int i = 0; i < 3; ++i)
            run.add(false, "Model " + std::to_string(i));
        ChartlessReport report(run.dyno);
        CRecordingCanvas canvas;
        const std::string logo = ReportPictureResource(LOGO_PICTURE_ID);
        // The size has to be known to the canvas before drawing, because the report derives the
        // logo's height from it. At a width of 350 units the height would be 350 * 91 / 580 =
        // 54.9.
        canvas.SetImageSize(logo, {580, 91});
        drawPage(report, canvas, 3);
        const CanvasRect page = report.PageRect();

        QCOMPARE(canvas.Images().size(), std::size_t{1});
        const CanvasRect placed = canvas.Images().front().rect;
        QCOMPARE(placed.left, page.left + (page.right - page.left) / 2);
        QCOMPARE(placed.right, page.right);
        QCOMPARE(placed.top, page.top);
        QVERIFY(std::abs((placed.top - placed.bottom) - (page.right - page.left) / 2.0 * 91 / 580) <= 1.0);

        const CRecordingCanvas::Text* title = canvas.FindText("Dynamometer Fuel Used");
        QVERIFY(title && title->font == FontRole::Title && title->at.x == page.left);
        // The title stands beside the logo, so its y lies between the logo's top and bottom edges.
        QVERIFY(title->at.y <= page.top && title->at.y > placed.bottom);

        const CRecordingCanvas::Text* number = canvas.FindText("Page 3 of 4");
        const CRecordingCanvas::Text* version = canvas.FindText("Torvane version 7.1");
        QVERIFY(number && version);
        // The date changes from day to day, so it is found by its pattern of digits and slashes
        // and not by its value.
        const CRecordingCanvas::Text* date = nullptr;
        for (const CRecordingCanvas::Text& text : canvas.Texts())
            if (QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"))
                    .match(QString::fromStdString(text.text))
                    .hasMatch())
                date = &text;
        QVERIFY(date);
        QCOMPARE(date->at, (CanvasPoint{page.left, page.bottom}));
        QCOMPARE(date->align, unsigned{TEXT_LEFT | TEXT_BOTTOM});
        QCOMPARE(number->at, (CanvasPoint{page.right, page.bottom}));
        QCOMPARE(number->align, unsigned{TEXT_RIGHT | TEXT_BOTTOM});
        // Aligned by its top, unlike date and page number, so its y is the upper edge of the line.
        // The line height has to be taken off before comparing it with the bottom margin.
        QCOMPARE(version->align, unsigned{TEXT_CENTER | TEXT_TOP});
        QVERIFY(std::abs(version->at.x - (page.left + page.right) / 2) <= 1);
        // The version's line ends on the bottom margin, beside date and number.
        QVERIFY(version->at.y > page.bottom &&
                version->at.y - FixedLineHeight(FontRole::FinePrint) <= page.bottom + 1);

        const CRecordingCanvas::Text* trademark = nullptr;
        for (const CRecordingCanvas::Text& text : canvas.Texts())
            if (text.text.find("trademark") != std::string::npos)
                trademark = &text;
        QVERIFY(trademark && trademark->at.y > version->at.y);
        // The bar must be the first fill drawn on the page. Going up from the bottom come the
        // version, the trademark line and then the bar.
        QCOMPARE(canvas.Fills().front().color, (CanvasColor{0, 0, 0}));
        const CanvasRect bar = canvas.Fills().front().rect;
        QVERIFY(bar.bottom >= trademark->at.y && bar.top > bar.bottom);
        QCOMPARE(bar.left, page.left);
        QCOMPARE(bar.right, page.right);
    }

    // Landscape chosen for the printer still prints portrait pages: a fixture
    // run with real charts goes to a PDF file of as many pages.
    void printsPortraitPdf()
    {
        // One failed engine and two good ones give the comparison page and two more, three in all.
        Run run;
        run.add(true, "Broken B6");
        run.add(false, "Alpha");
        run.add(false, "Bravo");
        CDynoResultView report(run.dyno);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("dyno.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Set against what the report needs, so the PDF shows whether printing puts the pages
        // upright itself.
        printer.setPageOrientation(QPageLayout::Landscape);
        const DYNO_PRINT_OUTCOME outcome = PrintDynoReport(report, printer);
        QVERIFY2(outcome.error.empty(), outcome.error.c_str());
        QCOMPARE(outcome.pages, 3);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // The name must be followed by a line end, a blank or a slash, so that "/Type /Pages", the
        // node that lists the pages, is not counted as a page.
        QCOMPARE(
            static_cast<int>(bytes.count("/Type /Page\n")) + static_cast<int>(bytes.count("/Type /Page\r")) +
                static_cast<int>(bytes.count("/Type /Page ")) + static_cast<int>(bytes.count("/Type /Page/")),
            3);

        // A PDF point is 1/72 inch, so 612 x 792 is 8.5 x 11 inches upright. A landscape page
        // would have the two numbers the other way round.
        QCOMPARE(static_cast<int>(bytes.count("/MediaBox [0 0 612.000000 792.000000]")), 3);
        // Keeps a copy when the variable names a folder. It has to happen here, before the second
        // print writes to the same file and the temporary folder is removed.
        if (const QString keep = qEnvironmentVariable("TORVANE_SHOTS_DIR"); !keep.isEmpty())
            QFile::copy(file, QDir(keep).filePath(QStringLiteral("dyno_fixture.pdf")));

        // A range chosen in the print dialog prints only its pages.
        printer.setPrintRange(QPrinter::PageRange);
        // Both ends count, so pages 2 and 3 make two.
        printer.setFromTo(2, 3);
        QCOMPARE(PrintDynoReport(report, printer).pages, 2);
    }
};

// The class is declared in a source file, so the moc output must be included below for its
// Q_OBJECT members to be defined.
TORVANE_TEST_CLASS(TestDynoReport)
#include "test_dyno_report.moc"
