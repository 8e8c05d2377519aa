// The two pages a customer report opens with: the front cover (picture,
// customer, date and a short configuration block) and the summary letter
// (addresses, the page's summary table, the compact configuration summary,
// the disclaimer and, for a performance report, the closing).
#include "reports/pages/front_page_drawer.h"

#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/data_table.h"
#include "foundation/format.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "performance/string_ids.h"
#include "reports/pages/config_summary_drawer.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_clock.h"
#include "reports/pages/report_job.h"
#include "reports/pages/report_source.h"
#include "reports/string_ids.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The three pictures that make the cover, one under the other.
constexpr std::array<int, 3> COVER_PICTURES = {284, 285, 286};
// The configuration block of the cover ends here, whatever the paper.
constexpr int COVER_BLOCK_RIGHT = 320;
// Both cover text blocks start this far in from the left edge of the text area.
constexpr int COVER_INDENT = 20;
// Lines (of the block's own line step) from the top to each cover block.
constexpr int COVER_CUSTOMER_LINES = 22;
// Counted in plain 11-point steps, while the customer block's 22 are counted in doubled ones. The
// configuration block therefore starts 20 steps down and its ten rows at most end at 30, well
// above the customer block at 44.
constexpr int COVER_CONFIG_LINES = 20;

// letterAddress pads to this length and drawLetterHead indexes up to it, so the two must keep
// sharing the constant.
constexpr int ADDRESS_LINES = 6;
// Upper limit on the table rows of the letter, however much room there is.
constexpr int LETTER_TABLE_LINES = 50;
// Column gap for the part of the letter below its table, set by drawLetterTail.
constexpr int LETTER_COLUMN_GAP = 4;
// Distance of the frame from the table's texts on each side; drawLetterTable takes it off the room
// twice, once above and once below.
constexpr int TABLE_FRAME_MARGIN = 3;
// Must equal the bar height that CLineDrawer::DrawPageFrame draws with, since the lower limit of
// the letter's body is reckoned from it. With a text bottom of -700 and a small step of 10 that
// limit is -700 + 25 + 4 + 10 = -661.
constexpr int FOOTER_BAR_HEIGHT = 4;
// Drawn under the frame of a table that was cut short.
constexpr const char* CUT_MARK = "\u2026";

// Fifteen em dashes.
std::string signatureRule()
{
    std::string rule;
    // The dash is appended as a string because it need not fit in a single char, which the repeat
    // constructor of std::string would require.
    for (int i = 0; i < 15; ++i)
        rule += "\u2014";
    return rule;
}

// Asked before a component's values are printed, so that one not set leaves its value empty.
bool isSet(const CConfig& config, int component)
{
    return config.GetStatus(component) == STATUS_SET;
}

// Company, line 1, line 2, city, state and zip, phone: the empty ones left
// out, then padded with empty lines to six.
std::vector<std::string> letterAddress(const CAddress& address)
{
    // Indexes up to 7 are read below, so the address must supply at least eight entries; the one
    // at index 4 is not printed.
    const auto& lines = address.GetLines();
    const std::string& state = lines[5];
    const std::string& zip = lines[6];
    // "TX" and "75001" give "TX, 75001"; one of them alone stands without the comma, and with both
    // missing the text is empty and the loop below drops it.
    const std::string stateZip = !state.empty() && !zip.empty() ? state + ", " + zip
                                 : state.empty()                ? zip
                                                                : state;
    std::vector<std::string> result;
    for (const std::string* line : {&lines[0], &lines[1], &lines[2], &lines[3], &stateZip, &lines[7]}) {
        if (!line->empty())
            result.push_back(*line);
    }
    // At most six entries were added above, so this pads and cannot cut a line off. Callers rely
    // on the fixed length to index both addresses in one loop.
    result.resize(ADDRESS_LINES);
    return result;
}

// Passes measurements on to the canvas it stands for and draws nothing; it
// keeps how low the texts it was given reach.
class CLowestTextCanvas : public CCanvas {
public:
    // Starts in the target's current font, so text drawn before any font change is measured as it
    // would be on the target.
    explicit CLowestTextCanvas(const CCanvas& target) : m_Target(target) { SelectFont(target.GetFont()); }
    // INT_MAX as long as no text was drawn; the caller has to test for that before using it as a
    // coordinate.
    int Lowest() const { return m_Lowest; }

protected:
    void OnLine(CanvasPoint, CanvasPoint) override {}
    void OnRectangle(const CanvasRect&) override {}
    void OnFill(const CanvasRect&, CanvasColor) override {}
    // Heights run upwards, so the lowest text has the smallest y. Bottom-aligned text reaches down
    // to its own y; any other alignment is taken as hanging from it, so a text 12 high at -100
    // reaches -112.
    void OnText(CanvasPoint at, std::string_view text, unsigned align, FontRole font) override
    {
        const int height = OnMeasure(text, font).cy;
        const unsigned vertical = align & TEXT_VERTICAL_MASK;
        const int bottom = vertical == TEXT_BOTTOM ? at.y : at.y - height;
        m_Lowest = std::min(m_Lowest, bottom);
    }
    CanvasSize OnMeasure(std::string_view text, FontRole font) const override
    {
        // Measuring in another font means selecting it on the target, which a const reference does
        // not allow. The previous font is selected again afterwards, so the target ends as it was.
        auto& target = const_cast<CCanvas&>(m_Target);
        const FontRole previous = target.SelectFont(font);
        const CanvasSize size = target.GetTextExtent(text);
        target.SelectFont(previous);
        return size;
    }
    void OnImage(const CanvasRect&, const std::string&) override {}
    CanvasSize OnImageSize(const std::string&) const override { return {}; }
    void OnPicture(const CanvasRect&, const CCanvasPicture&) override {}
    void OnClip(const std::optional<CanvasRect>&) override {}

private:
    const CCanvas& m_Target;
    // Larger than any real coordinate, so the first text replaces it in std::min.
    int m_Lowest = INT_MAX;
};

} // namespace

void CFrontPageDrawer::DrawFrontCover(CReportJob&, CCanvas& dc)
{
    // The blocks are placed in the text area as it was before they moved it.
    const CanvasRect area = m_Lines.m_rcText;
    // Save and Restore cover the canvas only. The rectangle and line step of m_Lines stay as the
    // last block set them.
    dc.Save();
    // The picture goes first because the text blocks are drawn over it. The customer block has to
    // come before the configuration block, which uses the left edge it sets.
    drawCoverPicture(dc, area);
    drawCoverCustomer(dc, area);
    drawCoverConfiguration(dc, area);
    dc.Restore();
}

// As wide as the text area, or as high, whichever fits; centred both ways.
void CFrontPageDrawer::drawCoverPicture(CCanvas& dc, const CanvasRect& area)
{
    const int left = area.left;
    const int top = area.top;
    const int right = area.right;
    const int bottom = area.bottom;
    std::array<CanvasSize, COVER_PICTURES.size()> sizes{};
    int totalHeight = 0;
    // The heights are added up because the pictures are stacked; the width is taken from the first
    // one and applied to each.
    for (std::size_t i = 0; i < COVER_PICTURES.size(); ++i) {
        sizes[i] = dc.GetImageSize(ReportPictureResource(COVER_PICTURES[i]));
        totalHeight += sizes[i].cy;
    }
    // Pictures without a size leave the cover without one, and the divisions below are never made
    // by zero.
    if (sizes[0].cx > 0 && totalHeight > 0) {
        // The smaller ratio wins so that neither direction overflows. An area 600 by 800 with
        // pictures 1200 wide and 1500 high together gives 0.5 and 0.53, so 0.5 is used and the
        // stack becomes 600 by 750.
        double scale = static_cast<double>(right - left) / sizes[0].cx;
        scale = std::min(scale, static_cast<double>(top - bottom) / totalHeight);
        const int width = static_cast<int>(sizes[0].cx * scale);
        // Summed from the heights as they are rounded down one by one when drawn, not from the
        // scaled total, so the centring matches what is really painted.
        int scaledHeight = 0;
        for (const CanvasSize& size : sizes)
            scaledHeight += static_cast<int>(size.cy * scale);
        const int x = left + ((right - left) - width) / 2;
        // Half the height left over goes above the stack: 750 in an area of 800 starts 25 below
        // the top.
        int y = top - (top - bottom - scaledHeight) / 2;
        for (std::size_t i = 0; i < COVER_PICTURES.size(); ++i) {
            const int height = static_cast<int>(sizes[i].cy * scale);
            dc.DrawImage({x, y, x + width, y - height}, ReportPictureResource(COVER_PICTURES[i]));
            // The next picture starts exactly where this one ended, so no seam shows between them.
            y -= height;
        }
    }
}

// The customer's company and place and the date, in large type.
void CFrontPageDrawer::drawCoverCustomer(CCanvas& dc, const CanvasRect& area)
{
    // Without a current customer an empty address is used, and the block still prints the date.
    const CCurrentCustomer* customer = GetCurrentCustomer();
    const CAddress address = customer ? customer->m_Address : CAddress();
    const int left = area.left;
    const int top = area.top;
    const FontRole previous = dc.SelectFont(FontRole::Cover);
    // This also serves drawCoverConfiguration, which draws from the same left edge without setting
    // it.
    m_Lines.m_rcText.left = left + COVER_INDENT;
    // The cover font is large, so its lines are twice the 11-point step apart.
    m_Lines.m_nLineStep = 2 * m_Lines.m_nLineStep11pt;
    dc.MoveTo(left + COVER_INDENT, top - COVER_CUSTOMER_LINES * m_Lines.m_nLineStep);
    const auto& lines = address.GetLines();
    const std::string& company = lines[0];
    const std::string& city = lines[3];
    const std::string& state = lines[5];
    // City and state are joined by a comma when both are there, otherwise the one that is there
    // stands alone.
    const std::string place = !city.empty() && !state.empty() ? city + ", " + state
                              : city.empty()                  ? state
                                                              : city;
    m_Lines.DrawColumnText(dc, company.empty() ? " " : company, std::string(), 1, 0, true);
    m_Lines.DrawColumnText(dc, place.empty() ? " " : place, std::string(), 1, 0, true);
    // Company and place take a line each even when empty, so with this blank one the date is
    // always three steps below the company.
    m_Lines.NextLine(dc);
    m_Lines.DrawColumnText(dc, FormatLongReportDate(ReportToday()), std::string(), 1, 0, true);
    dc.SelectFont(previous);
}

// The configuration block above the customer's; a view without a
// configuration (a comparison's) has none to show.
void CFrontPageDrawer::drawCoverConfiguration(CCanvas& dc, const CanvasRect& area)
{
    const int left = area.left;
    const int top = area.top;
    if (const CConfig* config = m_Source.GetConfig()) {
        const CUnitSettings units = CurrentUnitSettings();
        const FontRole previous = dc.SelectFont(FontRole::TextBold);
        // Undoes the doubled step that the customer block left behind.
        m_Lines.m_nLineStep = m_Lines.m_nLineStep11pt;
        // DrawLabelValueRes splits the space between the left and right edges into a label and a
        // value column, so this edge sets where the values begin.
        m_Lines.m_rcText.right = COVER_BLOCK_RIGHT;
        dc.MoveTo(left + COVER_INDENT, top - COVER_CONFIG_LINES * m_Lines.m_nLineStep);
        const bool application = isSet(*config, COMPONENT_APPLICATION);
        const bool engineSet = isSet(*config, COMPONENT_ENGINE);
        const CEngine& engine = config->GetEngine();
        // Takes the formatting method as a pointer so that the test for a set engine is made in
        // one place. The empty text it returns otherwise leaves a plain row without a value and
        // drops an optional one.
        auto engineText = [&](std::string (CEngine::*format)(const CUnitSettings&) const) {
            return engineSet ? (engine.*format)(units) : std::string();
        };
        const auto row = [&](unsigned labelId, const std::string& value) {
            m_Lines.DrawLabelValueRes(dc, labelId, value, true);
        };
        // For values that many configurations lack; a row left out takes no line, so the rows
        // after it move up.
        const auto optionalRow = [&](unsigned labelId, const std::string& value) {
            if (!value.empty())
                row(labelId, value);
        };
        row(IDS_SUMMARY_APPLICATION,
            application ? config->GetApplication().GetApplicationName() : std::string());
        row(IDS_SUMMARY_ENGINE_SERIES, engineSet ? engine.GetRating().Model : std::string());
        row(IDS_SUMMARY_RATED_POWER, engineText(&CEngine::FormatRatedPower));
        optionalRow(IDS_SUMMARY_DUAL_POWER, engineText(&CEngine::FormatDualPower));
        row(IDS_PEAK_TORQUE, engineText(&CEngine::FormatPeakTorqueAtRpm));
        const std::string cruisePower = engineText(&CEngine::FormatCruisePower);
        optionalRow(IDS_CRUISE_POWER, cruisePower);
        // Without a cruise rating the engine's cruise torque reads "N/A": the
        // row is left out with the cruise power's.
        if (!cruisePower.empty())
            optionalRow(IDS_SUMMARY_CRUISE_TORQUE, engineText(&CEngine::FormatCruiseTorque));
        row(IDS_SUMMARY_TRANSMISSION,
            isSet(*config, COMPONENT_TRANSMISSION) ? config->GetTransmission().GetModel() : std::string());
        row(IDS_SUMMARY_DRIVE_AXLE,
            isSet(*config, COMPONENT_AXLES) ? config->GetAxles().GetDescription() : std::string());
        // The revolutions are rounded to a whole number for the user's unit of distance, so 500.6
        // prints as 501.
        row(IDS_SUMMARY_TIRE_SIZE,
            isSet(*config, COMPONENT_TIRES)
                ? FormatC("%.0f", config->GetTires().GetRevsPerDistance(units.GetDistanceFactor())) + " " +
                      LoadStringOrThrow(IDS_SUMMARY_REVS_PER) + units.GetDistanceLabel()
                : std::string());
        dc.SelectFont(previous);
    }
}

// Runs twice per letter, first on a null canvas for its height and then on the page. Whatever is
// added here is measured too, as long as it moves the current position and its height is the same
// on both canvases.
void CFrontPageDrawer::drawLetterTail(CCanvas& dc, int pageType)
{
    // The rest of the letter starts at the current position, so the top of the text area is
    // brought down to it before the configuration summary is drawn.
    m_Lines.m_rcText.top = dc.GetCurrentPosition().y;
    m_Lines.m_nColumnGap = LETTER_COLUMN_GAP;
    m_Lines.m_nLineStep = m_Lines.m_nLineStepSmall;
    CConfigSummaryDrawer(m_Lines, m_Source)
        .DrawConfigSummary(dc, true, FontRole::Small, FontRole::Heading, 1);
    // Font and step are set again because the configuration summary was given its own fonts and
    // works on the same line drawer.
    dc.SelectFont(FontRole::Small);
    m_Lines.m_nLineStep = m_Lines.m_nLineStepSmall;
    for (unsigned id : {IDS_LETTER_DISCLAIMER_1, IDS_LETTER_DISCLAIMER_2, IDS_LETTER_DISCLAIMER_3})
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(id), std::string(), 1, 0, true);
    // The closing and signature belong to the performance letter alone; the other type ends with
    // the disclaimer.
    if (pageType != PAGE_SUMMARY_LETTER)
        return;
    const CCurrentUser* user = GetCurrentUser();
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_LETTER_CLOSING), std::string(), 1, 0, true);
    m_Lines.NextLine(dc);
    // The rule and the name are passed as values, not labels, which aligns them with the right
    // edge.
    m_Lines.DrawColumnText(dc, std::string(), signatureRule(), 1, 0, true);
    m_Lines.DrawColumnText(dc, std::string(), user ? user->m_Name : std::string(), 1, 0, true);
}

void CFrontPageDrawer::DrawSummaryLetter(CReportJob& job, CCanvas& dc, int pageType)
{
    const FontRole previous = dc.SelectFont(FontRole::Body);
    // Comes before the rest because it also puts the current position five lines below the top and
    // sets the 11-point line step the letter head is drawn with.
    m_Lines.DrawPageFrame(dc, LoadStringOrThrow(IDS_PAGE_SUMMARY_LETTER), 1, 1);
    // Nothing of the body goes below here: the footer's bar and texts.
    const int footerTop = m_Lines.m_rcText.bottom + (5 * m_Lines.m_nLineStepSmall) / 2 + FOOTER_BAR_HEIGHT +
                          m_Lines.m_nLineStepSmall;
    drawLetterHead(dc);
    // Must be known before the table is drawn, as it decides how many rows the table may have.
    const int tailHeight = measureLetterTail(pageType);
    // The job's own table for the page is preferred and the source's is the fallback. With
    // neither, the tail follows the letter head directly.
    CDataTable* table = job.Page(pageType).table;
    if (!table)
        table = m_Source.GetReportTable(pageType);
    if (table)
        drawLetterTable(dc, *table, footerTop, tailHeight);
    drawLetterTail(dc, pageType);
    dc.SelectFont(previous);
}

// The addresses side by side, six lines each, who the letter is for and
// from, and its opening.
void CFrontPageDrawer::drawLetterHead(CCanvas& dc)
{
    const CCurrentCustomer* customer = GetCurrentCustomer();
    const CCurrentUser* user = GetCurrentUser();
    const std::vector<std::string> customerLines = letterAddress(customer ? customer->m_Address : CAddress());
    const std::vector<std::string> userLines = letterAddress(user ? user->m_Address : CAddress());
    // The customer's line leaves the position where it is and the user's line then moves down,
    // which puts the two side by side.
    for (int i = 0; i < ADDRESS_LINES; ++i) {
        m_Lines.DrawColumnText(dc, customerLines[static_cast<std::size_t>(i)], std::string(), 2, 0, false);
        m_Lines.DrawColumnText(dc, userLines[static_cast<std::size_t>(i)], std::string(), 2, 1, true);
    }

    // Who it is for and from: always two lines.
    const std::string customerName = customer ? customer->m_Name : std::string();
    const std::string customerTitle = customer ? customer->m_Title : std::string();
    const std::string userName = user ? user->m_Name : std::string();
    const std::string userTitle = user ? user->m_Title : std::string();
    const bool forCustomer = !customerName.empty();
    const bool byUser = !userName.empty();
    // Whichever is drawn last has to end the line. The customer's text does so only when there is
    // no user name to follow it in the right column.
    if (forCustomer)
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_PREPARED_FOR), customerName, 2, 0, !byUser);
    if (byUser)
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_PREPARED_BY), userName, 2, 1, true);
    // A missing title is drawn as empty text, which still takes its line.
    if (forCustomer)
        m_Lines.DrawColumnText(dc, std::string(), customerTitle, 2, 0, !byUser);
    if (byUser)
        m_Lines.DrawColumnText(dc, std::string(), userTitle, 2, 1, true);
    // Neither name was drawn, so the two lines are skipped by hand to keep the salutation at the
    // same height.
    if (!forCustomer && !byUser)
        m_Lines.NextLine(dc, 2);

    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_LETTER_DEAR) + customerName + ",", std::string(), 1, 0,
                           true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_LETTER_SUBJECT), std::string(), 1, 0, true);
    for (unsigned id : {IDS_LETTER_INTRODUCTION_1, IDS_LETTER_INTRODUCTION_2, IDS_LETTER_INTRODUCTION_3})
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(id), std::string(), 1, 0, true);
    m_Lines.NextLine(dc);
}

// What the rest of the letter needs below the table, measured where it draws
// nothing and with the layout put back.
int CFrontPageDrawer::measureLetterTail(int pageType)
{
    // The tail changes the layout fields of the shared line drawer, so they are copied first. A
    // layout field newly changed by the tail has to be added here and below.
    const CanvasRect text = m_Lines.m_rcText;
    const int gap = m_Lines.m_nColumnGap;
    const int step = m_Lines.m_nLineStep;
    const int copyRow = m_Lines.m_nCopyRow;
    const auto kinds = m_Lines.m_sectionKinds;
    CNullCanvas null;
    null.SelectFont(FontRole::Small);
    // Starting at zero makes the final position the height itself: ending at -240 means the tail
    // needs 240.
    null.MoveTo(text.left, 0);
    drawLetterTail(null, pageType);
    // Without this the table would be laid out with the tail's top edge, gap and line step.
    m_Lines.m_rcText = text;
    m_Lines.m_nColumnGap = gap;
    m_Lines.m_nLineStep = step;
    m_Lines.m_nCopyRow = copyRow;
    m_Lines.m_sectionKinds = kinds;
    return -null.GetCurrentPosition().y;
}

// The page's summary table between a sixth of the width in from either edge,
// framed, cut short where the rest would not leave room for the tail.
void CFrontPageDrawer::drawLetterTable(CCanvas& dc, CDataTable& table, int footerTop, int tailHeight)
{
    const int left = m_Lines.m_rcText.left;
    const int right = m_Lines.m_rcText.right;
    int y = dc.GetCurrentPosition().y;
    const int step8 = m_Lines.m_nLineStep8pt;
    // A text area 600 wide leaves 100 free on either side of the table.
    const CanvasRect rect{left + (right - left) / 6, y, right - (right - left) / 6, footerTop};
    dc.SelectFont(FontRole::Body);
    // At least 1, because the room is divided by it below.
    const int rowStep = std::max(dc.GetTextExtent("M").cy, 1);
    // Two heading lines take three 8-point steps, one being spacing; a table without headings or
    // rows needs nothing.
    const int headingBlock =
        table.m_nHeadingLines > 0 && table.GetRowCount() > 0 ? step8 * (table.m_nHeadingLines + 1) : 0;
    // With y at -200, the footer limit at -660, a tail of 240 and a heading block of 36 this is
    // -200 - 3 + 420 - 3 - 36 = 178, which holds 14 rows of 12. It can go negative after a long
    // letter head, and the clamp below then allows no rows.
    const int room = y - TABLE_FRAME_MARGIN - (footerTop + tailHeight) - TABLE_FRAME_MARGIN - headingBlock;
    TABLE_PAGING paging;
    paging.nFirstPageLines = std::clamp(room / rowStep, 0, LETTER_TABLE_LINES);
    paging.nPageLines = paging.nFirstPageLines;
    paging.Reset();
    // A pass without a canvas, made to learn whether the rows fit into the lines allowed.
    const bool whole = table.DrawRows(nullptr, paging.nFirstPageLines, paging, rect, rowStep);
    // A cut table also needs a line for its mark, so one 8-point step is taken off the room. In
    // the example above 178 - 12 leaves 13 rows instead of 14.
    if (!whole)
        paging.nFirstPageLines = std::clamp((room - step8) / rowStep, 0, LETTER_TABLE_LINES);

    // The frame holds the lines the table draws.
    CLowestTextCanvas reach(dc);
    // The same call as the real one further down, so the frame can be sized and drawn before the
    // table. Arguments changed in one must be changed in the other.
    table.DrawPage(&reach, 1, paging, rect, step8, FontRole::Body, FontRole::Heading);
    // The frame reaches at least below the heading block, even when the table drew no text.
    const int lowest =
        reach.Lowest() == INT_MAX ? y - headingBlock : std::min(reach.Lowest(), y - headingBlock);
    m_Lines.DrawTableFrame(dc, rect.left - TABLE_FRAME_MARGIN, y + TABLE_FRAME_MARGIN,
                           rect.right + TABLE_FRAME_MARGIN, lowest - TABLE_FRAME_MARGIN);
    table.DrawPage(&dc, 1, paging, rect, step8, FontRole::Body, FontRole::Heading);
    y = lowest - TABLE_FRAME_MARGIN;
    // The mark goes just under the frame, in the step that was taken off the room for it.
    if (!whole) {
        dc.DrawText(rect.left, y - 1, CUT_MARK, TEXT_LEFT | TEXT_TOP);
        y -= step8;
    }
    // The tail picks up its top edge from this position.
    dc.MoveTo(left, y);
}
