// The configuration summary: the label/value block that the summary view, the
// graph pages and the summary letter draw of a configuration.
#include "reports/pages/config_summary_drawer.h"

#include "foundation/current_customer.h"
#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_source.h"
#include "reports/string_ids.h"

#include <cstddef>
#include <string>

namespace {

// Kinds of the summary's rows: the component a double-click edits.
constexpr std::uint8_t KIND_APPLICATION = COMPONENT_APPLICATION;
constexpr std::uint8_t KIND_ENGINE = COMPONENT_ENGINE;
constexpr std::uint8_t KIND_TRANSMISSION = COMPONENT_TRANSMISSION;
constexpr std::uint8_t KIND_DRIVELINE = COMPONENT_DRIVELINE;
constexpr std::uint8_t KIND_TIRES = COMPONENT_TIRES;
constexpr std::uint8_t KIND_AXLES = COMPONENT_AXLES;
constexpr std::uint8_t KIND_ACCESSORIES = COMPONENT_ACCESSORIES;

// The compact variant's blocks: 4/11 of the width each, 1/11 in from either edge.
constexpr int COMPACT_PARTS = 11;
constexpr int COMPACT_BLOCK_PARTS = 4;
// The compact variant starts this far below the top of the text area.
constexpr int COMPACT_TOP_OFFSET = 15;

// Any status other than STATUS_SET counts as missing here, so a component that is only partly
// chosen is shown like one that was never chosen.
bool isSet(const CConfig& config, int component)
{
    return config.GetStatus(component) == STATUS_SET;
}

// format takes the value alone: a literal of this file.
std::string withUnit(const char* format, double value, const std::string& unit)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format must consume exactly one double, since nothing else is passed to it; "%.1f" with
    // 13.5 and the unit "ft" gives "13.5 ft".
    return FormatC(format, value) + " " + unit;
#pragma GCC diagnostic pop
}

// The values of the VEHICLE CONFIGURATION rows, empty where their component
// is not set.
struct VEHICLE_TEXTS {
    // The members start as empty strings, and an empty string is the only sign of a missing value:
    // the row is still drawn with its label, so the block keeps its 13 rows.
    std::string application;
    std::string vehicleType;
    std::string trailerType;
    std::string speedLimit;
    std::string aeroPackage;
    std::string height;
    std::string width;
    std::string trailerCount;
    std::string trailerSides;
    std::string loadOrTop;
    std::string trailerGap;
    std::string grossWeight;
    std::string axleCount;
};

// Collects the texts before anything is drawn, so the drawing code needs no status checks or unit
// conversions of its own. One units object serves the whole block, which keeps its factors and
// labels in step.
VEHICLE_TEXTS vehicleTexts(const CConfig& config)
{
    const CUnitSettings units = CurrentUnitSettings();
    VEHICLE_TEXTS texts;
    const CApplication& application = config.GetApplication();
    // The application supplies most of the block, so without it only the speed limit and the axle
    // count can still be filled in.
    if (isSet(config, COMPONENT_APPLICATION)) {
        texts.application = application.GetApplicationName();
        texts.vehicleType = application.GetVehicleTypeName();
        texts.trailerType = application.GetTrailerTypeName();
        texts.aeroPackage = application.GetAeroPackageName();
        texts.height =
            withUnit("%.1f", application.GetHeight(units.GetLengthFactor()), units.GetLengthLabel());
        texts.width =
            withUnit("%.1f", application.GetWidth(units.GetInchToMeterFactor()), units.GetInchMeterLabel());
        texts.trailerCount = application.GetTrailerCountText();
        texts.trailerSides = application.GetTrailerSidesName();
        // One row serves two purposes: m_LoadApplies picks the load's name or the trailer top's.
        // DrawConfigSummary picks the row's label by the same flag, so both choices must change
        // together or the value stands under the wrong label.
        texts.loadOrTop =
            application.m_LoadApplies ? application.GetLoadName() : application.GetTrailerTopName();
        // With no trailer there is no gap to measure, so the row says so in words instead of
        // printing a number with a unit.
        texts.trailerGap =
            application.m_TrailerCount == 0
                ? LoadStringOrThrow(IDS_NOT_APPLICABLE)
                : withUnit("%.1f", application.m_TrailerGap * units.GetInchFactor(), units.GetInchLabel());
        texts.grossWeight =
            withUnit("%.0f", application.GetGrossWeight(units.GetWeightFactor()), units.GetWeightLabel());
    }
    // The speed limit belongs to the engine although it stands among the vehicle rows, so it
    // depends on the engine's status and its row is recorded as KIND_ENGINE. A speed is a distance
    // over time, which is why the distance factor converts it.
    if (isSet(config, COMPONENT_ENGINE))
        texts.speedLimit = withUnit("%.1f", config.GetEngine().GetSpeedLimit(units.GetDistanceFactor()),
                                    units.GetSpeedLabel());
    if (isSet(config, COMPONENT_AXLES))
        texts.axleCount = FormatC("%d", static_cast<int>(config.GetAxles().GetAxleCount()));
    return texts;
}

// The values of the DRIVE TRAIN rows, empty where their component is not set.
struct DRIVE_TRAIN_TEXTS {
    // For the rows that are drawn conditionally an empty text means more than a blank value: it
    // removes the row, and optionalRows() has to count it the same way.
    std::string engineModel;
    std::string ratedPower;
    std::string dualPower;
    std::string peakTorque;
    std::string cruisePower;
    std::string cruiseTorque;
    std::string fan;
    std::string airConditioning;
    std::string peakTorqueLoss;
    std::string ratedSpeedLoss;
    std::string transManufacturer;
    std::string transModel;
    std::string converter;
    std::string auxRatios;
    std::string shiftSchedule;
    std::string lowGears;
    std::string midGears;
    std::string highGears;
    std::string axleManufacturer;
    std::string axleDescription;
    std::string tireType;
    std::string tireModel;
    std::string tireSize;

    // The two losses are shown as a pair. If either text is empty, neither row is drawn and
    // neither is counted.
    bool hasUserLosses() const { return !peakTorqueLoss.empty() && !ratedSpeedLoss.empty(); }
    // The rows drawn beyond the 15 that every summary has.
    int optionalRows() const
    {
        // The eight texts listed here must be exactly those passed to optionalRow in
        // DrawDriveTrainSection, or the frame is taller or shorter than its rows. With a converter
        // and both losses set and the rest empty the result is 1 + 2 = 3.
        int rows = 0;
        for (const std::string* text : {&cruisePower, &cruiseTorque, &dualPower, &converter, &auxRatios,
                                        &lowGears, &midGears, &highGears})
            rows += text->empty() ? 0 : 1;
        return rows + (hasUserLosses() ? 2 : 0);
    }
};

// Works like vehicleTexts: each component's texts are filled only when that component is set. The
// driveline is missing here because its rows are read straight from the configuration.
DRIVE_TRAIN_TEXTS driveTrainTexts(const CConfig& config)
{
    const CUnitSettings units = CurrentUnitSettings();
    DRIVE_TRAIN_TEXTS texts;
    if (isSet(config, COMPONENT_ENGINE)) {
        const CEngine& engine = config.GetEngine();
        texts.engineModel = engine.GetRating().Model;
        texts.ratedPower = engine.FormatRatedPower(units);
        texts.dualPower = engine.FormatDualPower(units);
        texts.peakTorque = engine.FormatPeakTorqueAtRpm(units);
        texts.cruisePower = engine.FormatCruisePower(units);
        texts.cruiseTorque = engine.FormatCruiseTorque(units);
    }
    if (isSet(config, COMPONENT_ACCESSORIES)) {
        const CAccessories& accessories = config.GetAccessories();
        texts.fan = accessories.GetFanText(units);
        // "No" is an answer too, so it appears only when the accessories are set; otherwise the
        // value stays blank.
        texts.airConditioning =
            LoadStringOrThrow(accessories.GetAirConditioning() ? IDS_SUMMARY_YES : IDS_SUMMARY_NO);
        texts.peakTorqueLoss = accessories.GetPeakTorqueLossText(units);
        texts.ratedSpeedLoss = accessories.GetRatedSpeedLossText(units);
    }
    if (isSet(config, COMPONENT_TRANSMISSION)) {
        const CTransmission& transmission = config.GetTransmission();
        texts.transManufacturer = transmission.GetManufacturer();
        texts.transModel = transmission.GetModel();
        texts.converter = transmission.GetConverterModel();
        texts.auxRatios = transmission.FormatAuxRatios();
        texts.shiftSchedule = transmission.GetShiftScheduleName();
        texts.lowGears = transmission.FormatProgressiveLowRpm();
        texts.midGears = transmission.FormatProgressiveMidRpm();
        texts.highGears = transmission.FormatProgressiveHighRpm();
    }
    if (isSet(config, COMPONENT_AXLES)) {
        texts.axleManufacturer = config.GetAxles().GetManufacturer();
        texts.axleDescription = config.GetAxles().GetDescription();
    }
    if (isSet(config, COMPONENT_TIRES)) {
        texts.tireType = config.GetTires().GetTypeName();
        texts.tireModel = config.GetTires().GetModel().m_ModelName;
        // Joined from three parts: the revolutions without decimals, the "revs per" string and the
        // distance label. Only the first blank is added here, so any space before the label has to
        // be in the string itself.
        texts.tireSize = FormatC("%.0f", config.GetTires().GetRevsPerDistance(units.GetDistanceFactor())) +
                         " " + LoadStringOrThrow(IDS_SUMMARY_REVS_PER) + units.GetDistanceLabel();
    }
    return texts;
}

} // namespace

// Takes its top from the current position, so it has to be called before the rows it surrounds
// move that position down. The position must also be at the left edge of the text area, because
// the right edge is taken from m_rcText.
void CConfigSummaryDrawer::drawSummaryFrame(CCanvas& dc, int rows)
{
    const CanvasPoint at = dc.GetCurrentPosition();
    // The 4 covers the overhang of 2 units on either side. A text area 780 wide gives (780 + 4) /
    // 2 = 392 for each column, together the 784 units from left - 2 to right + 2.
    const int half = (m_Lines.m_rcText.right - m_Lines.m_rcText.left + 4) / 2;
    const int widths[2] = {half, half};
    // y falls going down the page, so the bottom is found by subtracting. From y = -100 with 13
    // rows and a line step of 12 the frame runs from -97 to -100 - 156 - 3 = -259.
    m_Lines.DrawTableFrame(dc, at.x - 2, at.y + 3, m_Lines.m_rcText.right + 2,
                           at.y - rows * m_Lines.m_nLineStep - 3, 2, widths);
}

int CConfigSummaryDrawer::drawSummaryRow(CCanvas& dc, unsigned labelId, const std::string& value,
                                         std::uint8_t kind, int line)
{
    m_Lines.DrawLabelValueRes(dc, labelId, value, true);
    ++line;
    // The row drawn on line n answers a double-click on entry n + 1, where
    // the hit test of the view finds it below the text area's top margin.
    if (line < SECTION_LINES)
        m_Lines.m_sectionKinds[static_cast<std::size_t>(line)] = kind;
    // The number goes up even past SECTION_LINES: such a row is still drawn, it just has no kind
    // recorded.
    return line;
}

void CConfigSummaryDrawer::DrawConfigSummary(CCanvas& dc, bool frames, FontRole text, FontRole heading,
                                             int compact)
{
    // Only the value 1 selects the compact variant; any other number draws the full one.
    const bool isCompact = compact == 1;
    // The compact variant narrows the shared text area twice, so each way out of it has to put
    // this copy back, or later drawing on the same line drawer would stay inside a narrow column.
    const CanvasRect saved = m_Lines.m_rcText;
    const int width = saved.right - saved.left;
    if (isCompact) {
        m_Lines.m_rcText.top -= COMPACT_TOP_OFFSET;
        // The left edge moves first because the right edge is measured from it. With an area from
        // 0 to 780 the block runs from 780 / 11 = 70 to 70 + 3120 / 11 = 353.
        m_Lines.m_rcText.left += width / COMPACT_PARTS;
        m_Lines.m_rcText.right = m_Lines.m_rcText.left + (COMPACT_BLOCK_PARTS * width) / COMPACT_PARTS;
        m_Lines.NextLine(dc);
    }

    const CConfig* config = m_Source.GetConfig();
    // Cleared before the check for a configuration, so that an empty summary does not keep the
    // kinds of the one drawn before it.
    m_Lines.ResetSectionKinds();
    if (!config) {
        m_Lines.m_rcText = saved;
        return;
    }
    const VEHICLE_TEXTS values = vehicleTexts(*config);

    const FontRole previousFont = dc.SelectFont(text);
    dc.MoveTo(m_Lines.m_rcText.left, m_Lines.m_rcText.top);
    // Kept so that the compact variant can come back up to this heading line for its second block.
    const CanvasPoint start = dc.GetCurrentPosition();
    int line = 0;

    m_Lines.DrawCenteredString(dc, IDS_SUMMARY_VEHICLE_CONFIGURATION, true, heading);
    ++line;
    m_Lines.NextLine(dc);
    ++line;
    // Must equal the number of drawSummaryRow calls below, as the frame's height is computed from
    // it before any row is drawn.
    constexpr int VEHICLE_ROWS = 13;
    if (frames)
        drawSummaryFrame(dc, VEHICLE_ROWS);
    // Chosen from the application record even when the application is not set; the value beside
    // the label is then empty.
    const unsigned loadOrTopLabel =
        config->GetApplication().m_LoadApplies ? IDS_SUMMARY_TRAILER_LOAD : IDS_SUMMARY_TRAILER_TOP;
    line = drawSummaryRow(dc, IDS_SUMMARY_APPLICATION, values.application, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_VEHICLE_TYPE, values.vehicleType, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_DESCRIPTION, values.trailerType, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SPEED_LIMIT_TEXT, values.speedLimit, KIND_ENGINE, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_AERODYNAMICS, values.aeroPackage, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_HEIGHT, values.height, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_WIDTH, values.width, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TRAILER_COUNT, values.trailerCount, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TRAILER_SIDES, values.trailerSides, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, loadOrTopLabel, values.loadOrTop, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TRAILER_GAP, values.trailerGap, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_GROSS_WEIGHT, values.grossWeight, KIND_APPLICATION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_AXLE_COUNT, values.axleCount, KIND_AXLES, line);
    m_Lines.NextLine(dc);
    ++line;

    if (isCompact) {
        // DRIVE TRAIN beside VEHICLE CONFIGURATION, from the same heading line.
        dc.MoveTo(start.x, start.y);
        // The mirror image of the first block: the right edge is set first and the left one
        // measured from it. In an area from 0 to 780 that gives 710 and 710 - 283 = 427, clear of
        // the first block's end at 353.
        m_Lines.m_rcText.right = saved.right - width / COMPACT_PARTS;
        m_Lines.m_rcText.left = m_Lines.m_rcText.right - (COMPACT_BLOCK_PARTS * width) / COMPACT_PARTS;
        // The line number goes on from the first block although this one is drawn beside it, so
        // the kinds recorded here do not overwrite those of the first.
        DrawDriveTrainSection(dc, frames, text, heading, line);
        m_Lines.m_rcText = saved;
        return;
    }

    line = DrawDriveTrainSection(dc, frames, text, heading, line);
    DrawEnvironmentSection(dc, frames, text, heading, line);
    DrawCustomerSection(dc, frames, text, heading);
    dc.SelectFont(previousFont);
    m_Lines.EndCopy();
}

int CConfigSummaryDrawer::DrawDriveTrainSection(CCanvas& dc, bool frames, FontRole, FontRole heading,
                                                int line)
{
    m_Lines.DrawCenteredString(dc, IDS_SUMMARY_DRIVE_TRAIN, true, heading);
    ++line;
    m_Lines.NextLine(dc);
    ++line;

    // The heading is already drawn at this point, so a direct call without a configuration leaves
    // the bare heading and returns the number of the line after it.
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return line;
    const DRIVE_TRAIN_TEXTS values = driveTrainTexts(*config);
    // Must match the number of drawSummaryRow calls below that depend on no condition, the two
    // driveline rows included.
    constexpr int ALWAYS_DRAWN_ROWS = 15;
    if (frames)
        drawSummaryFrame(dc, ALWAYS_DRAWN_ROWS + values.optionalRows());

    // Captures line by reference, so a row that is drawn moves the count on and one left out takes
    // neither space nor a number.
    const auto optionalRow = [&](unsigned labelId, const std::string& value, std::uint8_t kind) {
        if (!value.empty())
            line = drawSummaryRow(dc, labelId, value, kind, line);
    };
    line = drawSummaryRow(dc, IDS_SUMMARY_ENGINE_SERIES, values.engineModel, KIND_ENGINE, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_RATED_POWER, values.ratedPower, KIND_ENGINE, line);
    optionalRow(IDS_SUMMARY_DUAL_POWER, values.dualPower, KIND_ENGINE);
    line = drawSummaryRow(dc, IDS_PEAK_TORQUE, values.peakTorque, KIND_ENGINE, line);
    optionalRow(IDS_CRUISE_POWER, values.cruisePower, KIND_ENGINE);
    optionalRow(IDS_SUMMARY_CRUISE_TORQUE, values.cruiseTorque, KIND_ENGINE);
    line = drawSummaryRow(dc, IDS_SUMMARY_FAN_TYPE, values.fan, KIND_ACCESSORIES, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_AIR_CONDITIONING, values.airConditioning, KIND_ACCESSORIES, line);
    // The same test that optionalRows() uses for its two extra rows, so the frame and the drawn
    // rows agree.
    if (values.hasUserLosses()) {
        line =
            drawSummaryRow(dc, IDS_SUMMARY_ACCESSORY_LOSSES, values.peakTorqueLoss, KIND_ACCESSORIES, line);
        // Under the value above: the left text of the right half.
        m_Lines.DrawColumnText(dc, values.ratedSpeedLoss, std::string(), 2, 1, true);
        // This row has no label and so bypasses drawSummaryRow. Its counting and the recording of
        // its kind are repeated by hand, with the same bound on the index.
        ++line;
        if (line < SECTION_LINES)
            m_Lines.m_sectionKinds[static_cast<std::size_t>(line)] = KIND_ACCESSORIES;
    }
    line =
        drawSummaryRow(dc, IDS_SUMMARY_TRANS_MANUFACTURER, values.transManufacturer, KIND_TRANSMISSION, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TRANSMISSION, values.transModel, KIND_TRANSMISSION, line);
    optionalRow(IDS_SUMMARY_TORQUE_CONVERTER, values.converter, KIND_TRANSMISSION);
    optionalRow(IDS_SUMMARY_AUXILIARY_TRANSMISSION, values.auxRatios, KIND_TRANSMISSION);
    line = drawSummaryRow(dc, IDS_SUMMARY_SHIFT_SCHEDULE, values.shiftSchedule, KIND_TRANSMISSION, line);
    optionalRow(IDS_LOW_GEARS, values.lowGears, KIND_TRANSMISSION);
    optionalRow(IDS_MID_GEARS, values.midGears, KIND_TRANSMISSION);
    optionalRow(IDS_HIGH_GEARS, values.highGears, KIND_TRANSMISSION);
    // The driveline record is shown whatever the driveline's status.
    line = drawSummaryRow(dc, IDS_SUMMARY_DRIVELINE_MANUFACTURER, config->GetDriveline().m_Manufacturer,
                          KIND_DRIVELINE, line);
    line =
        drawSummaryRow(dc, IDS_SUMMARY_DRIVELINE_MODEL, config->GetDriveline().m_Model, KIND_DRIVELINE, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_AXLE_MANUFACTURER, values.axleManufacturer, KIND_AXLES, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_DRIVE_AXLE, values.axleDescription, KIND_AXLES, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TIRE_TYPE, values.tireType, KIND_TIRES, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TIRE_MODEL, values.tireModel, KIND_TIRES, line);
    line = drawSummaryRow(dc, IDS_SUMMARY_TIRE_SIZE, values.tireSize, KIND_TIRES, line);

    m_Lines.NextLine(dc);
    ++line;
    return line;
}

void CConfigSummaryDrawer::DrawEnvironmentSection(CCanvas& dc, bool frames, FontRole, FontRole heading,
                                                  int line)
{
    m_Lines.DrawCenteredString(dc, IDS_SUMMARY_ENVIRONMENT, true, heading);
    ++line;
    m_Lines.NextLine(dc);
    ++line;
    // The frame holds the section's one row.
    if (frames)
        drawSummaryFrame(dc, 1);
    // A missing configuration or application does not remove the section: the row is drawn with an
    // empty value, so the frame for one row still fits.
    const CConfig* config = m_Source.GetConfig();
    const std::string surface = config && isSet(*config, COMPONENT_APPLICATION)
                                    ? config->GetApplication().GetSurfaceName()
                                    : std::string();
    // The returned line number is dropped because no later section records kinds.
    drawSummaryRow(dc, IDS_SUMMARY_SURFACE_TYPE, surface, KIND_APPLICATION, line);
}

void CConfigSummaryDrawer::DrawCustomerSection(CCanvas& dc, bool frames, FontRole, FontRole heading)
{
    const CCurrentCustomer* customer = GetCurrentCustomer();
    // Leaves before the first NextLine, so without a customer the current position does not move.
    if (!customer || customer->m_Name.empty())
        return;
    // ENVIRONMENT ends directly below its row, without a closing blank line, so the gap is made
    // here.
    m_Lines.NextLine(dc);
    m_Lines.DrawCenteredString(dc, IDS_SUMMARY_CUSTOMER, true, heading);
    m_Lines.NextLine(dc);
    // Must match the three DrawLabelValueRes calls below. They are called directly instead of
    // through drawSummaryRow, as there is no component to record for them.
    constexpr int CUSTOMER_ROWS = 3;
    if (frames)
        drawSummaryFrame(dc, CUSTOMER_ROWS);
    const CCurrentUser* user = GetCurrentUser();
    m_Lines.DrawLabelValueRes(dc, IDS_SUMMARY_CONFIGURATION, m_Source.GetDocumentTitle(), true);
    m_Lines.DrawLabelValueRes(dc, IDS_SUMMARY_CUSTOMER_NAME, customer->m_Name, true);
    // Without a current user the row stays, with an empty value.
    m_Lines.DrawLabelValueRes(dc, IDS_SUMMARY_PREPARED_BY, user ? user->m_Name : std::string(), true);
}
