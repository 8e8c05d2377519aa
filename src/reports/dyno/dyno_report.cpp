/*
 * Prints a dynamometer comparison: a first page with the engines side by side, then one fuel page
 * for each engine that ran without an error. BeginPrinting must come first, as it stores the
 * device, margins and line heights that the drawing methods read. PrintPage then puts the page's
 * engines into m_PageEngines and draws the frame and the blocks at fixed distances from the top
 * margin. Layout is worked out in device pixels, and X and Y turn it into canvas units for the
 * canvas calls. Chart and table read the same BandGrid and are both left out when there is none.
 */
#include "reports/dyno/dyno_report.h"

#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/services.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/unit_settings.h"
#include "foundation/version.h"
#include "model/engine.h"
#include "model/string_ids.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/pages/report_job.h"
#include "reports/string_ids.h"
#include "simulation/dynamometer.h"

#include <QCoreApplication>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// Indexed by the view's FONT_ constants, so the order here must follow theirs. Two roles stand in
// it twice, which lets a use such as the notes change its font without touching another.
constexpr FontRole FONT_ROLES[CDynoResultView::FONT_COUNT] = {
    FontRole::Title,      FontRole::FinePrint, FontRole::Heading, FontRole::Text10,
    FontRole::Text10Bold, FontRole::Body,      FontRole::Heading, FontRole::Body,
};

constexpr CanvasColor BLACK{0, 0, 0};
constexpr CanvasColor HEADING_GREY{240, 240, 240};

// A distance in inches at a resolution, its fraction dropped.
int Inches(double inches, int dpi)
{
    return static_cast<int>(inches * dpi);
}

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The date takes ten characters and the closing zero, so 16 bytes are enough.
    char text[16] = {};
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

// Stops at the first character that is no digit: "1800 rpm" gives "1800", a text of digits alone
// comes back whole, and one that starts with anything else gives an empty string.
std::string leadingDigits(std::string_view text)
{
    const std::size_t end = text.find_first_not_of("0123456789");
    return std::string(text.substr(0, end == std::string_view::npos ? text.size() : end));
}

// Without a current user the default unit settings apply, so callers need no null check.
CUnitSettings currentUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

std::string notApplicable()
{
    return LoadStringOrThrow(IDS_NOT_APPLICABLE);
}

// "475@1800 rpm", or "N/A" for a rating without that value.
std::string blockRating(const std::string& text)
{
    const std::optional<std::string> digits = DynoRatingDigits(text);
    return digits ? *digits + " rpm" : notApplicable();
}

// A translated text with its %1 filled in.
std::string filled(const QString& text, const std::string& argument)
{
    return text.arg(QString::fromStdString(argument)).toStdString();
}

// Unlike blockRating, a rating without a value becomes an empty text here, because the result goes
// into the running sentence of the notes.
std::string noteRating(const std::string& text)
{
    return DynoRatingDigits(text).value_or(std::string());
}

// The words of text in lines no wider than width on dc.
std::vector<std::string> wrapWords(const CCanvas& dc, const std::string& text, int width)
{
    // The widths come from the font selected on dc, so the caller selects it first, and width must
    // be in canvas units like the text extents. A single word wider than width is not split but
    // gets a line of its own.
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        // A word keeps the blanks before it, so that the text's double
        // blanks survive within a line.
        std::size_t end = text.find(' ', text.find_first_not_of(' ', start));
        // Reached for the last word, and also when only blanks are left, as both searches then
        // find nothing. Taking the end of the text makes start move on in every round, so the loop
        // ends.
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        // The test for an empty line keeps an overlong first word from pushing out a blank line.
        // When a word moves down, the blanks before it are dropped, so the new line starts flush
        // left.
        if (!line.empty() && dc.GetTextExtent(line + word).cx > width) {
            lines.push_back(line);
            const std::size_t first = word.find_first_not_of(' ');
            line = first == std::string::npos ? std::string() : word.substr(first);
        } else {
            line += word;
        }
        start = end;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

// Shortens a rating to its two whole numbers: "475.5 hp @ 1800 rpm" gives "475@1800". Blanks are
// skipped after the '@' but not before the first number. A text without '@' has no value and gives
// nullopt, which blockRating and noteRating each replace in their own way.
std::optional<std::string> DynoRatingDigits(const std::string& text)
{
    const std::size_t at = text.find('@');
    if (at == std::string::npos)
        return std::nullopt;
    std::string_view after(text);
    after.remove_prefix(at + 1);
    while (!after.empty() && std::isspace(static_cast<unsigned char>(after.front())))
        after.remove_prefix(1);
    return leadingDigits(std::string_view(text).substr(0, at)) + "@" + leadingDigits(after);
}

// Page 1 gets every engine present, failed ones included, so that their columns can show the
// error. Page n gets just the engine that is number n - 1 among those without an error: with good,
// failed, good, page 3 shows the third engine. A page past the last gives an empty list. The
// pointers are borrowed from dyno.
std::vector<const CDynoEngine*> DynoPageEngines(const CDynamometer& dyno, int page)
{
    std::vector<const CDynoEngine*> engines;
    int count = 0;
    for (const std::unique_ptr<CDynoEngine>& engine : dyno.m_Engines) {
        if (!engine)
            continue;
        if (page == 1) {
            // The error test comes first in the condition below, so a failed engine does not raise
            // the count. PageCount leaves out the same engines, and the two must stay in step.
            engines.push_back(engine.get());
        } else if (!engine->m_Error && ++count == page - 1) {
            engines.push_back(engine.get());
            break;
        }
    }
    return engines;
}

// Each speed band becomes a set and each load band a point in it, so the cells keep their
// [speed][load] order. The points are labelled with the upper end of their load band, 10 for the
// first, and the sets with their r/min limit.
void FillDynoBandChart(CSimHistGraph& chart, const DYNO_BAND_GRID& grid, int dpiY)
{
    chart.StoreDrawMode(DRAW_MODE_PRINT);
    chart.NumSets = DYNO_BANDS;
    chart.NumPoints = DYNO_BANDS;
    for (int load = 0; load < DYNO_BANDS; ++load) {
        const auto point = static_cast<std::size_t>(load);
        chart.LabelText.Set(point, FormatC("%d", 10 * (load + 1)));
        chart.ColorData.Set(point, 9);
        for (int speed = 0; speed < DYNO_BANDS; ++speed)
            chart.GraphData.Set(static_cast<std::size_t>(speed), point,
                                (*grid.cells)[static_cast<std::size_t>(speed)][point]);
    }
    for (int speed = 0; speed < DYNO_BANDS; ++speed)
        chart.ZLabelText.Set(static_cast<std::size_t>(speed),
                             FormatC("%4.0f", (*grid.rpmLimits)[static_cast<std::size_t>(speed)]));
    // The chart is drawn at the page's resolution; a screen's resolution
    // would otherwise shrink its texts to nothing.
    const int scale = std::max(1, dpiY / 100);
    // The sizes are multiplied in place, so a chart should be filled once only. At 600 dpi the
    // factor is 6; below 200 dpi it is 1, and the lower bound keeps a device under 100 dpi from
    // setting the sizes to 0.
    for (std::size_t entry = 0; entry < 4; ++entry)
        chart.FontSize.Set(entry, chart.FontSize[entry] * scale);
}

CDynoResultView::CDynoResultView(const CDynamometer& dyno) : m_Dyno(dyno) {}

// Defaulted here, where QWidget is a complete type, which deleting m_ChartHost requires.
CDynoResultView::~CDynoResultView() = default;

// The comparison page is there even when no engine ran well; each good engine adds its fuel page.
int CDynoResultView::PageCount() const
{
    const auto good =
        std::count_if(m_Dyno.m_Engines.begin(), m_Dyno.m_Engines.end(),
                      [](const std::unique_ptr<CDynoEngine>& engine) { return engine && !engine->m_Error; });
    return 1 + static_cast<int>(good);
}

void CDynoResultView::BeginPrinting(CCanvas& dc, const DYNO_PAGE_DEVICE& device)
{
    m_Device = device;
    // X and Y divide by the resolutions, so a device that reports 0 is raised to 1.
    m_Device.dpiX = std::max(1, device.dpiX);
    m_Device.dpiY = std::max(1, device.dpiY);
    m_Top = Inches(0.5, m_Device.dpiY);
    // The bottom margin is half the others. A 5100 by 6600 pixel page at 600 dpi gets left and top
    // 300, right 4800 and bottom 6450.
    m_Bottom = m_Device.height - Inches(0.25, m_Device.dpiY);
    m_Left = Inches(0.5, m_Device.dpiX);
    m_Right = m_Device.width - Inches(0.5, m_Device.dpiX);
    dc.Save();
    for (int font = 0; font < FONT_COUNT; ++font) {
        dc.SelectFont(FONT_ROLES[font]);
        // The extent is in canvas units, hundredths of an inch, while the layout adds line heights
        // to pixel positions. A height of 17 units becomes 102 pixels at 600 dpi.
        const int units = dc.GetTextExtent("Ag").cy;
        m_LineHeights[font] = static_cast<int>(std::lround(units * m_Device.dpiY / 100.0));
    }
    dc.Restore();
}

CanvasRect CDynoResultView::PageRect() const
{
    return {X(m_Left), Y(m_Top), X(m_Right), Y(m_Bottom)};
}

// Device pixels to hundredths of an inch, rounded to the nearest: 300 pixels at 600 dpi give 50.
int CDynoResultView::X(long long px) const
{
    return static_cast<int>(std::lround(px * 100.0 / m_Device.dpiX));
}

// As X, but negated, because canvas heights grow upwards while the layout counts down from the top
// of the page: 300 pixels at 600 dpi give -50.
int CDynoResultView::Y(long long py) const
{
    return -static_cast<int>(std::lround(py * 100.0 / m_Device.dpiY));
}

void CDynoResultView::Text(CCanvas& dc, long long x, long long y, const std::string& text, unsigned align)
{
    dc.DrawText(X(x), Y(y), text, align);
}

void CDynoResultView::PrintPage(CCanvas& dc, int page)
{
    // Must be set before the drawing calls, since the summary block and the fuel grid read it. It
    // is cleared at the end so that no borrowed engine pointers stay behind between pages.
    m_PageEngines = DynoPageEngines(m_Dyno, page);
    if (page == 1) {
        DrawPageFrame(
            dc, QCoreApplication::translate("CDynoResultView", "Dynamometer Comparison").toStdString(), page);
        DrawSummaryBlock(dc);
        DrawBandChart(dc, false);
        DrawBandTable(dc, false);
        DrawProfileNotes(dc);
    } else {
        DrawPageFrame(
            dc, QCoreApplication::translate("CDynoResultView", "Dynamometer Fuel Used").toStdString(), page);
        DrawSummaryBlock(dc);
        DrawBandChart(dc, true);
        DrawBandTable(dc, true);
    }
    m_PageEngines.clear();
}

void CDynoResultView::DrawPageFrame(CCanvas& dc, const std::string& title, int page)
{
    dc.Save();
    const std::string logo = ReportPictureResource(LOGO_PICTURE_ID);
    const CanvasSize logoSize = dc.GetImageSize(logo);
    double logoHeight = 0.0;
    // Without a picture size there is no logo, and the division below is avoided. Otherwise the
    // logo fills the right half of the print width and keeps its proportions: 400 by 100 drawn
    // 2250 wide becomes 562 high.
    if (logoSize.cx > 0 && logoSize.cy > 0) {
        const double width = (m_Right - m_Left) / 2.0;
        logoHeight = logoSize.cy * width / logoSize.cx;
        const int x = m_Left + (m_Right - m_Left) / 2;
        dc.DrawImage(
            {X(x), Y(m_Top), X(x + static_cast<int>(width)), Y(m_Top + static_cast<int>(logoHeight))}, logo);
    }

    dc.SelectFont(FONT_ROLES[FONT_TITLE]);
    // The title sits a third of the way into the height left beside the logo. With no logo the
    // height is 0, and the title moves up by a third of its own line.
    Text(dc, m_Left, m_Top + static_cast<int>((logoHeight - m_LineHeights[FONT_TITLE]) / 3.0), title,
         TEXT_LEFT | TEXT_TOP);

    dc.SelectFont(FONT_ROLES[FONT_FOOTER]);
    Text(dc, m_Left, m_Bottom, todayText(), TEXT_LEFT | TEXT_BOTTOM);
    Text(dc, m_Right, m_Bottom, FormatText(IDS_PAGE_OF_PAGES, page, PageCount()), TEXT_RIGHT | TEXT_BOTTOM);

    dc.SelectFont(FONT_ROLES[FONT_FINE]);
    const int fine = m_LineHeights[FONT_FINE];
    const int middle = (m_Left + m_Right) / 2;
    Text(dc, middle, m_Bottom - 2 * fine, LoadStringOrThrow(IDS_TRADEMARK_NOTICE), TEXT_CENTER | TEXT_TOP);
    Text(dc, middle, m_Bottom - fine,
         filled(QCoreApplication::translate("CDynoResultView", "%1 version "),
                LoadStringOrThrow(IDS_APPLICATION_TITLE)) +
             FormatVersion(RUNNING_VERSION, 2),
         TEXT_CENTER | TEXT_TOP);

    // The foot is stacked upwards from the bottom margin: two lines of notices, and above them the
    // bar, half a line thick at the top of the third line.
    const int barTop = m_Bottom - 3 * fine;
    dc.FillRect(X(m_Left), Y(barTop), X(m_Right), Y(barTop + fine / 2), BLACK);
    dc.Restore();
}

void CDynoResultView::DrawSummaryBlock(CCanvas& dc)
{
    dc.Save();
    const CUnitSettings units = currentUnits();
    const int y0 = m_Top + Inches(0.8, m_Device.dpiY);
    // Five equal columns: the labels take the first, and the engines follow from k = 1, so four
    // engines fit between the margins.
    const int column = (m_Right - m_Left) / 5;
    const int step = m_LineHeights[FONT_TEXT];
    const CDynoLoadProfile* profile = m_Dyno.m_LoadProfile.get();
    const double miles = profile ? profile->m_Miles : 0.0;

    dc.SelectFont(FONT_ROLES[FONT_TEXT_BOLD]);
    Text(dc, m_Left, y0,
         QCoreApplication::translate("CDynoResultView", "%1  (%2 miles)")
             .arg(QString::fromStdString(profile ? profile->m_Description : std::string()),
                  QString::fromStdString(FormatC("%0.1f", miles)))
             .toStdString(),
         TEXT_LEFT | TEXT_TOP);

    dc.SelectFont(FONT_ROLES[FONT_TEXT]);
    const auto label = [&](int line, const std::string& text) {
        Text(dc, m_Left, y0 + line * step, text, TEXT_LEFT | TEXT_TOP);
    };
    label(2, QCoreApplication::translate("CDynoResultView", "OUTPUT DATA").toStdString());
    label(3,
          filled(QCoreApplication::translate("CDynoResultView", "Fuel Econ, %1:"), units.GetEconomyLabel()));
    label(4,
          filled(QCoreApplication::translate("CDynoResultView", "Fuel Used, %1:"), units.GetWeightLabel()));
    label(6, QCoreApplication::translate("CDynoResultView", "INPUT DATA").toStdString());
    label(7, QCoreApplication::translate("CDynoResultView", "Engine Series:").toStdString());
    label(8, QCoreApplication::translate("CDynoResultView", "Rating Year:").toStdString());
    label(9,
          filled(QCoreApplication::translate("CDynoResultView", "Rated Power, %1:"), units.GetPowerLabel()));
    label(10,
          filled(QCoreApplication::translate("CDynoResultView", "Dual Power, %1:"), units.GetPowerLabel()));
    label(11,
          filled(QCoreApplication::translate("CDynoResultView", "Cruise Power, %1:"), units.GetPowerLabel()));
    label(12, filled(QCoreApplication::translate("CDynoResultView", "Rated Torque, %1:"),
                     units.GetTorqueLabel()));

    int k = 1;
    for (const CDynoEngine* engine : m_PageEngines) {
        const int x = m_Left + k * column;
        const auto cell = [&](int line, const std::string& text) {
            Text(dc, x, y0 + line * step, text, TEXT_LEFT | TEXT_TOP);
        };
        const CEngine* data = engine->m_Engine.get();
        // An engine without results counts as having burnt nothing: it shows 0.0 fuel and no
        // economy.
        const double fuel = engine->m_Results ? engine->m_Results->m_TotalFuel : 0.0;
        if (engine->m_Error) {
            const std::string error = QCoreApplication::translate("CDynoResultView", "Error").toStdString();
            cell(3, error);
            cell(4, error);
        } else {
            // A run that burnt nothing, or an engine without a density, has
            // no economy to show.
            const double density = data ? data->GetFuelDensity(true) : 0.0;
            // Fuel is a weight, so dividing by the density gives the volume burnt: 700 miles on a
            // weight of 700 at density 7 is 100 units of volume, or 7 miles per unit before
            // conversion. NAN stands for no economy and is shown as "N/A" by the test below.
            const double economy =
                fuel > 0.0 && density > 0.0 ? units.EconomyToDisplay(miles / (fuel / density)) : NAN;
            cell(3, std::isfinite(economy) ? FormatC("%0.2f", economy) : notApplicable());
            cell(4, FormatC("%0.1f", fuel * units.GetWeightFactor()));
        }
        // The input data is shown for a failed run too, as it belongs to the engine and not to its
        // results.
        if (data) {
            cell(7, data->GetRating().Model);
            cell(8, FormatC("%d", static_cast<int>(data->GetRating().ModelYear)));
            cell(9, blockRating(data->FormatRatedPower(units)));
            cell(10, blockRating(data->FormatDualPower(units)));
            cell(11, blockRating(data->FormatCruisePower(units)));
            cell(12, blockRating(data->FormatPeakTorqueAtRpm(units)));
        } else {
            for (int line = 7; line <= 12; ++line)
                cell(line, notApplicable());
        }
        ++k;
    }
    dc.Restore();
}

// Gives the chart and the table one set of figures: the page's engine's fuel shares, or the load
// profile's shares, which do not depend on the engines listed. The grid only points into the
// results, so it must not outlive them.
std::optional<DYNO_BAND_GRID> CDynoResultView::BandGrid(bool fuel) const
{
    if (fuel) {
        if (m_PageEngines.empty() || !m_PageEngines.front()->m_Results)
            return std::nullopt;
        const CDynoEngineResults& results = *m_PageEngines.front()->m_Results;
        return DYNO_BAND_GRID{&results.m_RpmLimits, &results.m_FuelPercent, &results.m_FuelPercentBySpeed,
                              &results.m_FuelPercentByLoad};
    }
    if (!m_Dyno.m_LoadProfile || !m_Dyno.m_LoadProfile->m_Stats)
        return std::nullopt;
    const CDynoLoadProfileStats& stats = *m_Dyno.m_LoadProfile->m_Stats;
    return DYNO_BAND_GRID{&stats.m_RpmLimits, &stats.m_Percent, &stats.m_PercentBySpeed,
                          &stats.m_PercentByLoad};
}

std::unique_ptr<CCanvasPicture> CDynoResultView::MakeBandChart(bool fuel, const DYNO_BAND_GRID& grid,
                                                               const QRect& rect)
{
    std::unique_ptr<CSimHistGraph> chart;
    std::unique_ptr<CSimHistGraph> copy;
    if (fuel) {
        chart = std::make_unique<CFuelHistGraph>();
        copy = std::make_unique<CFuelHistGraph>();
    } else {
        chart = std::make_unique<CTimeHistGraph>();
        copy = std::make_unique<CTimeHistGraph>();
    }
    // The charts are only drawn to be pictured: their parent is never shown.
    if (!m_ChartHost)
        m_ChartHost = std::make_unique<QWidget>();
    chart->SDKPaint = 1;
    chart->CreateGraph(m_ChartHost.get(), rect);
    FillDynoBandChart(*chart, grid, m_Device.dpiY);
    chart->DrawStyle = DRAW_STYLE_COLOUR;
    // CopyTo gives the copy its window first, so its drawing is never refused.
    static_cast<void>(chart->CopyTo(*copy, DRAW_STYLE_COLOUR));
    copy->StoreDrawMode(DRAW_MODE_PRINT);
    // The picture has to be taken while the copy still exists; it is then handed to the caller on
    // its own.
    std::unique_ptr<CCanvasPicture> picture = copy->GetPicture();
    copy.reset();
    chart.reset();
    return picture;
}

void CDynoResultView::DrawBandChart(CCanvas& dc, bool fuel)
{
    const std::optional<DYNO_BAND_GRID> grid = BandGrid(fuel);
    if (!grid)
        return;
    const int left = m_Left + Inches(0.5, m_Device.dpiX);
    const int right = m_Right - Inches(0.5, m_Device.dpiX);
    // The chart runs from 3.0 to 6.3 inches below the top margin. The table starts at 6.55 and the
    // notes at 9.2, so a taller chart means moving those as well.
    const int top = m_Top + Inches(3.0, m_Device.dpiY);
    const int bottom = top + Inches(3.3, m_Device.dpiY);
    // Built again for every drawing of the page: nothing is kept.
    const std::unique_ptr<CCanvasPicture> picture =
        MakeBandChart(fuel, *grid, QRect(0, 0, right - left, bottom - top));
    if (picture)
        dc.DrawPicture({X(left), Y(top), X(right), Y(bottom)}, *picture);
}

void CDynoResultView::DrawBandTable(CCanvas& dc, bool fuel)
{
    const std::optional<DYNO_BAND_GRID> grid = BandGrid(fuel);
    if (!grid)
        return;
    dc.Save();
    const int hb = m_LineHeights[FONT_TABLE_HEADING];
    const int hn = m_LineHeights[FONT_TABLE];
    const int a = m_Left + Inches(0.5, m_Device.dpiX);
    const int b = m_Right - Inches(0.5, m_Device.dpiX);
    const int c = m_Top + Inches(6.55, m_Device.dpiY);
    // Five heading lines and fourteen rows: a blank, ten bands, a blank, the totals and a blank.
    // The 2 makes room for the border.
    const int d = c + 5 * hb + 14 * hn + 2;
    // Filled before the frame is drawn, so that the border stays on top where rounding to canvas
    // units swallows the inset of one pixel.
    dc.FillRect(X(a + 1), Y(c + 1), X(b - 1), Y(c + 5 * hb + 1), HEADING_GREY);
    dc.MoveTo(X(a), Y(c));
    dc.LineTo(X(a), Y(d));
    dc.LineTo(X(b), Y(d));
    dc.LineTo(X(b), Y(c));
    dc.LineTo(X(a), Y(c));

    const int w = (b - a - 2) / 13;
    const int y0 = c + hb / 2 + 1;
    // The right edge of a load column, as the figures are aligned right. The first lies 2.55
    // widths in, which leaves room for the speed ranges ending at 1.5.
    const auto columnRight = [&](int k) { return a + 1 + static_cast<int>(2.55 * w) + k * w; };

    dc.SelectFont(FONT_ROLES[FONT_TABLE_HEADING]);
    Text(dc, ((a + 1) + (b - 1)) / 2, y0,
         QCoreApplication::translate("CDynoResultView", "Engine Load Range").toStdString(),
         TEXT_CENTER | TEXT_TOP);
    Text(dc, a + 1 + w, y0 + hb, QCoreApplication::translate("CDynoResultView", "Engine").toStdString(),
         TEXT_CENTER | TEXT_TOP);
    Text(dc, a + 1 + w, y0 + 2 * hb, QCoreApplication::translate("CDynoResultView", "Speed").toStdString(),
         TEXT_CENTER | TEXT_TOP);
    Text(dc, a + 1 + w, y0 + 3 * hb, QCoreApplication::translate("CDynoResultView", "(rpm)").toStdString(),
         TEXT_CENTER | TEXT_TOP);
    for (int k = 0; k < DYNO_BANDS; ++k) {
        Text(dc, columnRight(k), y0 + 2 * hb, FormatC("%d - ", 10 * k), TEXT_RIGHT | TEXT_TOP);
        Text(dc, columnRight(k), y0 + 3 * hb, FormatC("%d%%", 10 * (k + 1)), TEXT_RIGHT | TEXT_TOP);
    }
    const std::string total = QCoreApplication::translate("CDynoResultView", "Total").toStdString();
    // Column 9 ends at 11.55 widths, so the total ends at 12.75. The rows reach the same place
    // from column 0 with 10 + 0.2 widths; change both together.
    Text(dc, columnRight(9) + static_cast<int>(1.2 * w), y0 + 3 * hb, total, TEXT_RIGHT | TEXT_TOP);

    dc.SelectFont(FONT_ROLES[FONT_TABLE]);
    const int rowHeadingX = a + 1 + static_cast<int>(1.5 * w);
    const int firstRow = c + 5 * hb + 1 + hn;
    double lower = 0.0;
    for (int r = 0; r < DYNO_BANDS; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const int y = firstRow + r * hn;
        const double upper = (*grid->rpmLimits)[row];
        Text(dc, rowHeadingX, y, FormatC("%d - %d", static_cast<int>(lower), static_cast<int>(upper)),
             TEXT_RIGHT | TEXT_TOP);
        for (int k = 0; k < DYNO_BANDS; ++k)
            Text(dc, columnRight(k), y, FormatC("%0.1f", (*grid->cells)[row][static_cast<std::size_t>(k)]),
                 TEXT_RIGHT | TEXT_TOP);
        Text(dc, columnRight(0) + 10 * w + static_cast<int>(0.2 * w), y,
             FormatC("%0.1f", (*grid->bySpeed)[row]), TEXT_RIGHT | TEXT_TOP);
        // Each band starts where the one before ended, so only upper limits are needed: limits of
        // 800 and 1000 print "0 - 800" and "800 - 1000".
        lower = upper;
    }
    // Ten band rows and a blank one come before the totals, so the 11 relies on there being ten
    // bands.
    const int totalY = firstRow + 11 * hn;
    Text(dc, rowHeadingX, totalY, total, TEXT_RIGHT | TEXT_TOP);
    for (int k = 0; k < DYNO_BANDS; ++k)
        Text(dc, columnRight(k), totalY, FormatC("%0.1f", (*grid->byLoad)[static_cast<std::size_t>(k)]),
             TEXT_RIGHT | TEXT_TOP);
    dc.Restore();
}

void CDynoResultView::DrawProfileNotes(CCanvas& dc)
{
    dc.Save();
    dc.SelectFont(FONT_ROLES[FONT_NOTES]);
    const CDynoEngine* recorder = m_Dyno.m_LoadProfile ? m_Dyno.m_LoadProfile->m_Engine.get() : nullptr;
    // An engine that failed is treated like a missing one, and the notes then say that the
    // profile's engine is unknown.
    const CEngine* engine = recorder && !recorder->m_Error ? recorder->m_Engine.get() : nullptr;
    std::string notes;
    if (engine) {
        const CUnitSettings units = currentUnits();
        const std::string described = engine->GetRating().Model + ", " +
                                      FormatC("%d", static_cast<int>(engine->GetRating().ModelYear)) + ", " +
                                      noteRating(engine->FormatRatedPower(units)) + ", " +
                                      noteRating(engine->FormatPeakTorqueAtRpm(units)) + ", " +
                                      noteRating(engine->FormatDualPower(units));
        notes = filled(
            QCoreApplication::translate(
                "CDynoResultView", "Additional Notes:  This load profile was generated by a '%1' engine."),
            described);
    } else {
        notes = LoadStringOrThrow(IDS_DYNO_PROFILE_ENGINE_UNKNOWN);
    }
    const int x = m_Left + Inches(0.5, m_Device.dpiX);
    int y = m_Top + Inches(9.2, m_Device.dpiY);
    // Kept within the page: a long model name would run past its edge.
    for (const std::string& line : wrapWords(dc, notes, X(m_Right) - X(x))) {
        Text(dc, x, y, line, TEXT_LEFT | TEXT_TOP);
        y += m_LineHeights[FONT_NOTES];
    }
    dc.Restore();
}
