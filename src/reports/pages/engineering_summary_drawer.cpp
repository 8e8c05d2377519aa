// The Engineering Vehicle Summary: an engineering data sheet of one
// configuration over two pages (three with the fuel map for engineering
// users), and the component data sections it is made of, which the converter
// match and transmission output pages draw too.
#include "reports/pages/engineering_summary_drawer.h"

#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_job.h"
#include "reports/pages/report_source.h"
#include "reports/string_ids.h"
#include "reports/tables/eng_fuel_table.h"
#include "reports/tables/eng_gear_table.h"
#include "reports/tables/engine_power_table.h"

#include <cstdint>
#include <string>

namespace {

// Each section method works in two steps: it first fills a set of strings, which stay empty for
// components whose status is not STATUS_SET, then draws a heading and the label and value pairs,
// so the labels appear even where there are no values. The page methods string these sections
// together through drawPageBody, which fetches the configuration and sets the text font. Sections
// follow one another through the canvas's current position, so the order of the calls is the order
// on paper. Logical y falls towards the bottom of the page, which is why heights are subtracted.
const char* const SQUARED = "\xC2\xB2"; // the superscript two of "/sec²"
// Lines of room a section's table takes beyond its headings and rows.
constexpr int TABLE_EXTRA_LINES = 3;
// One line more than the other section tables get; drawSectionTable adds it to the heading lines
// and rows when it works out the height.
constexpr int FUEL_TABLE_EXTRA_LINES = 4;
// A manual's gear table is wider (shift columns) than an automatic's.
constexpr int MANUAL_GEAR_TABLE_PARTS = 15;
// The page width is divided by this number and the table leaves one part free on each side, so a
// smaller number makes a narrower table. With a width of 1200, 4 gives 300 to 900 and 15 gives 80
// to 1120, before the margins are taken in.
constexpr int AUTOMATIC_GEAR_TABLE_PARTS = 4;

// The sections ask this before they read a component's values. Any status other than STATUS_SET
// counts as absent and leaves the strings empty.
bool isSet(const CConfig& config, int component)
{
    return config.GetStatus(component) == STATUS_SET;
}

// format takes the value alone: a literal of this file.
std::string withUnit(const char* format, double value, const std::string& unit)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return FormatC(format, value) + " " + unit;
#pragma GCC diagnostic pop
}

// A label that may be missing from the string table: ":" alone then.
std::string colonLabel(unsigned id)
{
    // The colon is added whatever the string holds, so a text that already ends in one would show
    // two. Labels that the sections load with LoadStringOrThrow are drawn without this addition.
    return LoadStringOrEmpty(id) + ":";
}

// Stands for a value that has no meaning for a component that is set, such as the gap of a vehicle
// without a trailer. A component that is not set shows an empty value instead.
std::string notApplicable()
{
    return LoadStringOrThrow(IDS_NOT_APPLICABLE);
}

} // namespace

// --- The page -------------------------------------------------------------------------

int CEngineeringSummaryDrawer::PageCount(const CReportJob& job)
{
    // Must agree with the page switch in DrawEngineeringSummaryPage, which makes the same access
    // test: the third page exists because full access puts the fuel page between the vehicle and
    // the drivetrain page.
    return CCurrentUser::HasFullAccess(job.Level()) ? 3 : 2;
}

// Pages count from 1. Page 2 is the fuel page with full access and the drivetrain page without it;
// the drivetrain page then moves to 3. A number outside the range draws nothing, not even the
// frame.
void CEngineeringSummaryDrawer::DrawEngineeringSummaryPage(CReportJob& job, CCanvas& dc, int page)
{
    const std::string title = LoadStringOrThrow(IDS_PAGE_ENGINEERING_SUMMARY);
    // The total goes into the frame of each page, so it is taken from the same job level as the
    // choice of the body.
    const int pages = PageCount(job);
    const bool withFuelPage = CCurrentUser::HasFullAccess(job.Level());
    switch (page) {
    case 1:
        m_Lines.DrawPageFrame(dc, title, 1, pages);
        DrawEngSummaryVehiclePage(dc);
        break;
    case 2:
        m_Lines.DrawPageFrame(dc, title, 2, pages);
        if (withFuelPage)
            DrawEngSummaryFuelPage(dc);
        else
            DrawEngSummaryDrivetrainPage(dc);
        break;
    case 3:
        // Without full access the drivetrain sections were already on page 2, so a request for
        // page 3 leaves the canvas untouched.
        if (!withFuelPage)
            break;
        m_Lines.DrawPageFrame(dc, title, 3, pages);
        DrawEngSummaryDrivetrainPage(dc);
        break;
    default:
        break;
    }
}

// Runs the sections with the text font selected and the canvas state put back afterwards. The
// callback is called before this returns, so the page methods can capture the canvas by reference.
void CEngineeringSummaryDrawer::drawPageBody(CCanvas& dc, const std::function<void(const CConfig&)>& sections)
{
    const CConfig* config = m_Source.GetConfig();
    // With no configuration the page keeps the frame drawn by the caller and has no body.
    if (!config)
        return;
    // The inner block ends the font scope before Restore runs, so the scope undoes its own change
    // while the saved state is still in place. Without the block the scope would end after
    // Restore.
    dc.Save();
    {
        const CCanvasFontScope text(dc, FontRole::Text);
        sections(*config);
    }
    dc.Restore();
}

// The engine section comes last and asks for its power table, which takes its height from its row
// count and so ends the page.
void CEngineeringSummaryDrawer::DrawEngSummaryVehiclePage(CCanvas& dc)
{
    drawPageBody(dc, [this, &dc](const CConfig& config) {
        DrawEnvironmentData(dc, config, FontRole::TextBold);
        DrawVehicleConfigData(dc, config, FontRole::TextBold);
        DrawEngineData(dc, config, FontRole::TextBold, true);
    });
}

void CEngineeringSummaryDrawer::DrawEngSummaryFuelPage(CCanvas& dc)
{
    drawPageBody(dc, [this, &dc](const CConfig& config) { DrawFuelData(dc, config, FontRole::TextBold); });
}

// The converter section may draw nothing at all, for a set transmission that is not automatic; the
// axle section then follows the gear table directly.
void CEngineeringSummaryDrawer::DrawEngSummaryDrivetrainPage(CCanvas& dc)
{
    drawPageBody(dc, [this, &dc](const CConfig& config) {
        DrawTransmissionData(dc, config, FontRole::TextBold, true);
        DrawConverterData(dc, config, FontRole::TextBold);
        DrawRearAxleData(dc, config, FontRole::TextBold);
        DrawTireData(dc, config, FontRole::TextBold);
    });
}

// --- The sections ---------------------------------------------------------------------

void CEngineeringSummaryDrawer::drawSectionHeading(CCanvas& dc, unsigned id, FontRole heading)
{
    // The line steps before and after keep the heading clear of the previous section and place the
    // first row of pairs below it. Sections therefore need no spacing of their own at the start.
    m_Lines.NextLine(dc);
    m_Lines.DrawCenteredString(dc, id, true, heading);
    m_Lines.NextLine(dc);
}

// Draws a table in one piece at the current position, between the given left and right edges, and
// leaves the position below it. It does not check whether the table fits on the rest of the page.
void CEngineeringSummaryDrawer::drawSectionTable(CCanvas& dc, CDataTable& table, int extraLines, int left,
                                                 int right, bool frameBelow)
{
    m_Lines.NextLine(dc, 2);
    // The height is counted in 8 point line steps: 2 heading lines, 10 rows and 3 extra lines make
    // 15, and with a step of 20 the bottom lies 300 units below the top.
    const int lines = table.m_nHeadingLines + table.GetRowCount() + extraLines;
    const int top = dc.GetCurrentPosition().y;
    const int bottom = top - lines * m_Lines.m_nLineStep8pt;
    // The frame stands 3 units outside the table on the left, top and right. At the bottom it does
    // so only with frameBelow; otherwise it ends exactly on the table's bottom edge.
    m_Lines.DrawTableFrame(dc, left - 3, top + 3, right + 3, frameBelow ? bottom - 3 : bottom, 0, nullptr);
    TABLE_PAGING paging;
    // Both page lengths equal the full line count, so the paging has room for every row on the one
    // page.
    paging.nFirstPageLines = lines;
    paging.nPageLines = lines;
    table.DrawPage(&dc, 1, paging, CanvasRect{left, top, right, bottom}, m_Lines.m_nLineStep8pt,
                   FontRole::Body, FontRole::Heading);
    // The following text starts from the current position, so it has to be moved to the left
    // margin under the table whatever position the table drawing left behind.
    dc.MoveTo(m_Lines.m_nLeftMargin, bottom);
}

void CEngineeringSummaryDrawer::DrawEnvironmentData(CCanvas& dc, const CConfig& config, FontRole heading)
{
    std::string surface;
    std::string terrain;
    std::string performance;
    if (isSet(config, COMPONENT_APPLICATION)) {
        const CApplication& application = config.GetApplication();
        surface = application.GetSurfaceName();
        terrain = application.GetTerrainName();
        // There is no figure behind this entry: it reads as not applicable for a set application
        // and stays empty otherwise.
        performance = notApplicable();
    }

    drawSectionHeading(dc, IDS_SUMMARY_ENVIRONMENT, heading);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_SURFACE_TYPE), surface, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_TERRAIN_LABEL), terrain, 2, 1, true);
    // This entry takes a row of its own, hence one column instead of two.
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_PERFORMANCE_VS_ECONOMY), performance, 1, 0, true);
    m_Lines.NextLine(dc);
}

void CEngineeringSummaryDrawer::DrawVehicleConfigData(CCanvas& dc, const CConfig& config, FontRole heading)
{
    const CUnitSettings units = CurrentUnitSettings();
    // The reference is taken before the status check because the top or load label further down
    // reads m_LoadApplies even when the application is not set. GetApplication must therefore give
    // an object in either case.
    const CApplication& application = config.GetApplication();
    std::string applicationName, vehicleType, description, aerodynamics, height, width, weight, gap, drag,
        trailers, sides, topOrLoad, vocation, speedLimit, axles;
    if (isSet(config, COMPONENT_APPLICATION)) {
        applicationName = application.GetApplicationName();
        vehicleType = application.GetVehicleTypeName();
        description = application.GetTrailerTypeName();
        aerodynamics = application.GetAeroPackageName();
        // The factor handed to the getter and the label must come from the same pair of unit
        // settings. Height uses the length pair while width uses the inch to meter pair, so the
        // two may be shown in different units.
        height = withUnit("% 6.1f", application.GetHeight(units.GetLengthFactor()), units.GetLengthLabel());
        width =
            withUnit("% 6.1f", application.GetWidth(units.GetInchToMeterFactor()), units.GetInchMeterLabel());
        weight =
            withUnit("% 6.1f", application.GetGrossWeight(units.GetWeightFactor()), units.GetWeightLabel());
        // A gap needs at least one trailer; with a count of 0 the stored gap is ignored. Otherwise
        // the stored value is multiplied here, unlike height and weight, whose getters take the
        // factor.
        gap =
            application.m_TrailerCount < 1
                ? notApplicable()
                : withUnit("% 6.1f", application.m_TrailerGap * units.GetInchFactor(), units.GetInchLabel());
        drag = FormatC("%5.2f", application.m_DragCoefficient);
        trailers = application.GetTrailerCountText();
        sides = application.GetTrailerSidesName();
        // One entry serves two purposes: the load's name when a load applies, the trailer top's
        // name when not. The label drawn below tests the same flag, and the two must be changed
        // together.
        topOrLoad = application.m_LoadApplies ? application.GetLoadName() : application.GetTrailerTopName();
        vocation = FormatC("%d", static_cast<int>(application.GetVocationCode()));
    }
    // The speed limit belongs to the engine and the axle count to the axles, so each has its own
    // status check and can appear while the application's values are empty.
    if (isSet(config, COMPONENT_ENGINE))
        speedLimit = withUnit("% 6.1f", config.GetEngine().GetSpeedLimit(units.GetDistanceFactor()),
                              units.GetSpeedLabel());
    if (isSet(config, COMPONENT_AXLES))
        axles = FormatC("%d", static_cast<int>(config.GetAxles().GetAxleCount()));

    drawSectionHeading(dc, IDS_SUMMARY_VEHICLE_CONFIGURATION, heading);
    // In the two column rows the left entry passes column 0 and false, the right one column 1 and
    // true. An entry that closes a row without a partner, like the axle count below, passes true
    // itself.
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_APPLICATION), applicationName, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_VEHICLE_TYPE), vehicleType, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_DESCRIPTION), description, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_AERODYNAMICS), aerodynamics, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SPEED_LIMIT_TEXT), speedLimit, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_GROSS_WEIGHT), weight, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TRAILER_COUNT), trailers, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_HEIGHT), height, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TRAILER_SIDES), sides, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_WIDTH), width, 2, 1, true);
    m_Lines.DrawColumnText(
        dc, colonLabel(application.m_LoadApplies ? IDS_SUMMARY_TRAILER_LOAD : IDS_SUMMARY_TRAILER_TOP),
        topOrLoad, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_DRAG_COEFFICIENT_LABEL), drag, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TRAILER_GAP), gap, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_VOCATION_NUMBER_LABEL), vocation, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_AXLE_COUNT), axles, 2, 0, true);
    m_Lines.NextLine(dc);
}

// Draws the engine's figures together with those of the accessories that load it. The power table
// follows only if the caller wants it and one has been built; without it the section ends after
// the pairs.
void CEngineeringSummaryDrawer::DrawEngineData(CCanvas& dc, const CConfig& config, FontRole heading,
                                               bool withTable)
{
    const CUnitSettings units = CurrentUnitSettings();
    const CEngine& engine = config.GetEngine();
    const CEngineRating& rated = engine.GetRating();
    std::string series, fuelFactor, ratedPower, ratedRpm, idleRpm, peakTorque, peakTorqueRpm, inertia,
        engineNumber, engineId, fan, airConditioning, leftDemand, rightDemand;
    const bool engineSet = isSet(config, COMPONENT_ENGINE);
    if (engineSet) {
        series = rated.Model;
        fuelFactor = FormatC("%4.2f", rated.FuelFactor);
        ratedPower = engine.FormatPower(units);
        ratedRpm = engine.FormatRatedRpm();
        // Idle speed comes from the configuration's physics, not from the rating like its
        // neighbours, and gets its unit text here.
        idleRpm = FormatC("%.0f", config.GetPhysics().GetIdleRpm()) + " " + LoadStringOrThrow(IDS_RPM_LABEL);
        peakTorque = engine.FormatPeakTorque(units);
        peakTorqueRpm = engine.FormatPeakTorqueRpm();
        // The rating's inertia is divided by 12 before the torque factor applies: 30 with a factor
        // of 1 prints as 2.5. The torque label is then completed to a unit per second squared.
        inertia = withUnit("% 6.1f", rated.Inertia / 12.0 * units.GetTorqueFactor(), units.GetTorqueLabel()) +
                  "/sec" + SQUARED;
        engineNumber = FormatC("%d", static_cast<int>(rated.EngineNumber));
        engineId = FormatC("%d", static_cast<int>(engine.GetRatingId()));
    }
    const CAccessories& accessories = config.GetAccessories();
    if (isSet(config, COMPONENT_ACCESSORIES)) {
        fan = accessories.GetFanText(units);
        airConditioning =
            LoadStringOrThrow(accessories.GetAirConditioning() ? IDS_SUMMARY_YES : IDS_SUMMARY_NO);
    }
    // These two labels carry their unit only when the demand can be worked out. If one of the
    // three components is missing, the plain text stands with an empty value beside it.
    std::string demandLabel = LoadStringOrThrow(IDS_DEMAND);
    std::string acDemandLabel = LoadStringOrThrow(IDS_AC_DEMAND);
    // All three are needed: the engine gives the two speeds, the application the vehicle type and
    // the accessories the losses.
    if (isSet(config, COMPONENT_APPLICATION) && engineSet && isSet(config, COMPONENT_ACCESSORIES)) {
        const std::string unit = "(" + units.GetPowerLabel() + "):";
        demandLabel += unit;
        acDemandLabel += unit;
        double governedLoss = 0.0, peakLoss = 0.0, governedAc = 0.0, peakAc = 0.0;
        // Fills the four variables passed at the end, for the governed speed and the peak torque
        // speed. Their order in the call matters, as all are doubles and a swap would still
        // compile.
        accessories.GetAcLosses(engine.GetGovernedRpm(), rated.PeakTorqueRPM,
                                config.GetApplication().m_VehicleType, governedLoss, peakLoss, governedAc,
                                peakAc);
        const double factor = units.GetPowerFactor();
        // Each value holds two numbers, governed speed first and peak torque speed second. The
        // left column takes the losses and the right one the air conditioning share, both
        // multiplied by the power factor to match the unit in the label.
        leftDemand = FormatC("% 6.1f", governedLoss * factor) + " " + FormatC("% 6.1f", peakLoss * factor);
        rightDemand = FormatC("% 6.1f", governedAc * factor) + " " + FormatC("% 6.1f", peakAc * factor);
    }

    drawSectionHeading(dc, IDS_ENGINE_DATA_HEADING, heading);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_ENGINE_SERIES), series, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FUEL_CORRECTION_LABEL), fuelFactor, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_RATED_POWER_LABEL), ratedPower, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_RATED_RPM_LABEL), ratedRpm, 2, 1, true);
    // The idle speed goes to the right column with no left partner, as does the inertia below;
    // both stand under the engine speed or torque speed entry above them.
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_IDLE_RPM_LABEL), idleRpm, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_PEAK_TORQUE_LABEL), peakTorque, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_PEAK_TORQUE_RPM), peakTorqueRpm, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_INERTIA_LABEL), inertia, 2, 1, true);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_FAN_TYPE), fan, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_AIR_CONDITIONING), airConditioning, 2, 1, true);
    m_Lines.DrawColumnText(dc, demandLabel, leftDemand, 2, 0, false);
    m_Lines.DrawColumnText(dc, acDemandLabel, rightDemand, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_ENGINE_NUMBER_LABEL), engineNumber, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_ENGINE_ID_LABEL), engineId, 2, 1, true);
    if (withTable && m_pEnginePowerTable) {
        // A tenth of the page width is left free inside each margin: with a width of 1000 and
        // margins of 50 the table runs from 150 to 850. The frame extends below the table here,
        // unlike in the other sections.
        const int width = m_Lines.m_nPageWidth;
        drawSectionTable(dc, *m_pEnginePowerTable, TABLE_EXTRA_LINES, width / 10 + m_Lines.m_nLeftMargin,
                         width - m_Lines.m_nRightMargin - width / 10, true);
    }
    m_Lines.NextLine(dc);
}

// The fuel table is drawn whenever it exists, even if the engine is not set and the values above
// it are empty.
void CEngineeringSummaryDrawer::DrawFuelData(CCanvas& dc, const CConfig& config, FontRole heading)
{
    const CUnitSettings units = CurrentUnitSettings();
    std::string mapName, fuelType, idleRate, density;
    if (isSet(config, COMPONENT_ENGINE)) {
        const CEngine& engine = config.GetEngine();
        mapName = engine.GetFuelMapName(true);
        // The type is shown as a number appended directly to the loaded text, so any space between
        // them has to be part of that text.
        fuelType =
            LoadStringOrThrow(IDS_DEROVU_FUEL) + FormatC("%d", static_cast<int>(engine.GetRating().FuelType));
        idleRate = withUnit("%4.2f", engine.GetIdleFuelRate(true) * units.GetWeightFactor(),
                            units.GetWeightLabel()) +
                   "/h";
        // Density is weight per volume, so the weight factor multiplies and the volume factor
        // divides: 8 with factors of 0.5 and 4 prints as 1.00. The unit is put together the same
        // way, weight label, slash, volume label.
        density =
            withUnit("%4.2f", engine.GetFuelDensity(true) * units.GetWeightFactor() / units.GetVolumeFactor(),
                     units.GetWeightLabel()) +
            "/" + units.GetVolumeLabel();
    }

    drawSectionHeading(dc, IDS_FUEL_DATA_HEADING, heading);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FUEL_MAP_NAME_LABEL), mapName, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FUEL_TYPE_LABEL), fuelType, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_IDLE_FUEL_RATE_LABEL), idleRate, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FUEL_DENSITY_LABEL), density, 2, 1, true);
    if (m_pEngFuelTable) {
        const int width = m_Lines.m_nPageWidth;
        // An eighth of the width is left free on each side: a width of 1000 with margins of 50
        // gives 175 to 825.
        drawSectionTable(dc, *m_pEngFuelTable, FUEL_TABLE_EXTRA_LINES, width / 8 + m_Lines.m_nLeftMargin,
                         7 * width / 8 - m_Lines.m_nRightMargin, false);
    }
    m_Lines.NextLine(dc);
}

void CEngineeringSummaryDrawer::DrawTransmissionData(CCanvas& dc, const CConfig& config, FontRole heading,
                                                     bool withTable)
{
    const CUnitSettings units = CurrentUnitSettings();
    const CTransmission& transmission = config.GetTransmission();
    const bool set = isSet(config, COMPONENT_TRANSMISSION);
    // Combined with the status so that the rows for automatics appear only for a transmission that
    // is set.
    const bool automatic = set && transmission.IsAutomatic();
    std::string manufacturer, model, reverseGears, forwardGears, auxiliary, torqueLimit, vDriveRatio,
        vDriveEfficiency, transmissionNumber;
    if (set) {
        manufacturer = transmission.GetManufacturer();
        model = transmission.GetModel();
        reverseGears = FormatC("%d", static_cast<int>(transmission.GetReverseGearCount()));
        forwardGears = FormatC("%d", static_cast<int>(transmission.GetForwardGearCount()));
        // Without auxiliary ratios the entry says so instead of staying empty, which would look
        // like a transmission that is not set.
        auxiliary = transmission.GetAuxRatioCount() > 0 ? transmission.FormatAuxRatios() : notApplicable();
        // Only a transmission that is not automatic shows a limit. It is read as a signed 16-bit
        // number before the factor applies, so the bit pattern 0xFFFF counts as -1.
        torqueLimit =
            automatic
                ? notApplicable()
                : withUnit("% 6.1f",
                           static_cast<std::int16_t>(transmission.GetTorqueLimit()) * units.GetTorqueFactor(),
                           units.GetTorqueLabel());
        if (automatic) {
            // The V drive entries show the transmission's input ratio and input efficiency, both
            // as plain numbers without a unit.
            vDriveRatio = FormatC("%.3f", transmission.GetInputRatio());
            vDriveEfficiency = FormatC("%.3f", transmission.GetInputEfficiency());
            transmissionNumber = FormatC("%d", static_cast<int>(transmission.GetTransmissionNumber()));
        }
    }

    drawSectionHeading(dc, IDS_TRANSMISSION_DATA_HEADING, heading);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TRANS_MANUFACTURER), manufacturer, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_MODEL_LABEL), model, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_REVERSE_GEAR_COUNT_LABEL), reverseGears, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FORWARD_GEAR_COUNT_LABEL), forwardGears, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_TORQUE_LIMIT_LABEL), torqueLimit, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_AUXILIARY_LABEL), auxiliary, 2, 1, true);
    // The same condition as for filling the strings, so these rows are left out altogether instead
    // of showing empty values.
    if (automatic) {
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_V_DRIVE_RATIO_LABEL), vDriveRatio, 2, 0, false);
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_V_DRIVE_EFFICIENCY_LABEL), vDriveEfficiency, 2, 1,
                               true);
        m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_TRANSMISSION_NUMBER_LABEL), transmissionNumber, 2, 0,
                               true);
    }
    if (withTable && m_pEngGearTable) {
        const int width = m_Lines.m_nPageWidth;
        // Asks the transmission itself and not the flag above, because the table is drawn even
        // when the status is not set. The width then follows the kind the transmission reports.
        const int parts = transmission.IsAutomatic() ? AUTOMATIC_GEAR_TABLE_PARTS : MANUAL_GEAR_TABLE_PARTS;
        // The right edge multiplies before it divides: 14 * 1200 / 15 is 1120, whereas dividing
        // first could lose units to integer rounding on other widths.
        drawSectionTable(dc, *m_pEngGearTable, TABLE_EXTRA_LINES, width / parts + m_Lines.m_nLeftMargin,
                         (parts - 1) * width / parts - m_Lines.m_nRightMargin, false);
    }
    m_Lines.NextLine(dc);
}

void CEngineeringSummaryDrawer::DrawConverterData(CCanvas& dc, const CConfig& config, FontRole heading)
{
    const CTransmission& transmission = config.GetTransmission();
    const bool set = isSet(config, COMPONENT_TRANSMISSION);
    // A manual has no converter, so the whole section is skipped, heading included. A transmission
    // that is not set passes this test and gets the heading and labels with empty values.
    if (set && !transmission.IsAutomatic())
        return;
    std::string manufacturer, model, converterNumber;
    if (set) {
        // The converter has no manufacturer of its own here; the transmission's is shown, the same
        // as in the transmission section.
        manufacturer = transmission.GetManufacturer();
        model = transmission.GetConverterModel();
        converterNumber = FormatC("%d", static_cast<int>(transmission.GetConverterNumber()));
    }

    drawSectionHeading(dc, IDS_CONVERTER_DATA_HEADING, heading);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_MANUFACTURER_LABEL), manufacturer, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_MODEL_LABEL), model, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_CONVERTER_NUMBER_LABEL), converterNumber, 2, 0, true);
    m_Lines.NextLine(dc);
}

void CEngineeringSummaryDrawer::DrawRearAxleData(CCanvas& dc, const CConfig& config, FontRole heading)
{
    std::string manufacturer, description, firstRatio, firstEfficiency;
    if (isSet(config, COMPONENT_AXLES)) {
        const CAxles& axles = config.GetAxles();
        manufacturer = axles.GetManufacturer();
        description = axles.GetDescription();
        // Entry 0 may be read only if there is at least one axle. With none, the manufacturer and
        // description still show while ratio and efficiency stay empty.
        if (axles.GetAxleCount() > 0) {
            firstRatio = FormatC("%5.2f", axles.GetRatio(0));
            firstEfficiency = FormatC("%5.3f", axles.GetEfficiency(0));
        }
    }

    drawSectionHeading(dc, IDS_REAR_AXLE_DATA_HEADING, heading);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_AXLE_MANUFACTURER), manufacturer, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_DRIVE_AXLE), description, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FIRST_RATIO_LABEL), firstRatio, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_FIRST_EFFICIENCY_LABEL), firstEfficiency, 2, 1, true);
    m_Lines.NextLine(dc);
}

// Draws the tire figures of one configuration, converting them to the units in force at the time
// of the call.
void CEngineeringSummaryDrawer::DrawTireData(CCanvas& dc, const CConfig& config, FontRole heading)
{
    const CUnitSettings units = CurrentUnitSettings();
    std::string type, model, radius, size, staticCoefficient, dynamicCoefficient, count, inertia;
    if (isSet(config, COMPONENT_TIRES)) {
        const CTires& tires = config.GetTires();
        // The count comes from the physics rather than from the tires, and serves both the count
        // entry and the total inertia, so the two always agree.
        const int tireCount = static_cast<std::int16_t>(config.GetPhysics().GetTireCount());
        type = tires.GetTypeName();
        model = tires.GetModel().m_ModelName;
        radius = withUnit("% 6.1f", tires.GetModel().m_LoadedRadius * units.GetInchToMeterFactor(),
                          units.GetInchMeterLabel());
        // Shown as revolutions per distance, not as a dimension. The distance factor and label
        // must belong together, and no space is added between the loaded text and the label.
        size = FormatC("% 6.1f", tires.GetRevsPerDistance(units.GetDistanceFactor())) + " " +
               LoadStringOrThrow(IDS_SUMMARY_REVS_PER) + units.GetDistanceLabel();
        staticCoefficient = FormatC("% 6.1f", tires.GetRollBaseCoeff());
        dynamicCoefficient = FormatC("%6.4f", tires.GetRollSpeedCoeff());
        count = FormatC("%d", tireCount);
        // The inertia of all tires together: 2.5 for one tire, with 10 tires and a factor of 1,
        // prints as 25.0. Unlike the engine's inertia it is not divided by 12.
        inertia = withUnit("% 6.1f", tires.GetTireInertia() * tireCount * units.GetTorqueFactor(),
                           units.GetTorqueLabel()) +
                  "/sec" + SQUARED;
    }

    drawSectionHeading(dc, IDS_TIRE_DATA_HEADING, heading);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TIRE_TYPE), type, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TIRE_MODEL), model, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_LOADED_RADIUS_LABEL), radius, 2, 0, false);
    m_Lines.DrawColumnText(dc, colonLabel(IDS_SUMMARY_TIRE_SIZE), size, 2, 1, true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_STATIC_COEFFICIENT_LABEL), staticCoefficient, 2, 0,
                           false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_DYNAMIC_COEFFICIENT_LABEL), dynamicCoefficient, 2, 1,
                           true);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_TIRE_INERTIA_LABEL), inertia, 2, 0, false);
    m_Lines.DrawColumnText(dc, LoadStringOrThrow(IDS_TIRE_COUNT_LABEL), count, 2, 1, true);
    m_Lines.NextLine(dc);
}
