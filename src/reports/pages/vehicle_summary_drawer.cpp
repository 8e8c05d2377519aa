// The block that names the simulated vehicle at the top of the simulation
// summary: two label/value pairs a line, as the run's configuration holds them.
#include "reports/pages/vehicle_summary_drawer.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_source.h"
#include "reports/string_ids.h"

#include <array>
#include <string>

namespace {

constexpr int COLUMNS = 2;
// Must equal the number of rows in the table below: with a larger value the extra rows would be
// default pairs, drawn with label id 0 and no value.
constexpr int LINES = 10;

// The value is an owned string, so texts put together on the spot, such as those from withUnit,
// last until the drawing loop has used them.
struct VEHICLE_SUMMARY_PAIR {
    unsigned labelId = 0;
    std::string value;
};

std::string label(unsigned id)
{
    return LoadStringOrEmpty(id) + ":";
}

// The number takes at least six characters with one decimal, so 65 becomes "  65.0" before the
// unit; larger numbers widen the text and are not cut.
std::string withUnit(double value, const std::string& unit)
{
    return FormatC("% 6.1f", value) + " " + unit;
}

} // namespace

// Collects all twenty pairs first and then draws them line by line. Without a configuration it
// returns before touching the canvas, so not even the closing line step is made.
void CVehicleSummaryDrawer::DrawVehicleSummary(CCanvas& dc)
{
    const CConfig* config = m_Source.GetConfig();
    if (!config)
        return;
    const CUnitSettings units = CurrentUnitSettings();
    const CApplication& application = config->GetApplication();
    const CEngine& engine = config->GetEngine();
    const CTransmission& transmission = config->GetTransmission();

    // Height in ft times width in in, over 12 in a ft: square feet.
    const double lengthFactor = units.GetLengthFactor();
    // The factor 1.0 keeps height and width unconverted, so the conversion happens once, at the
    // end, and squared because an area has two lengths. A height of 13.5 and a width of 102 give
    // 13.5 * 102 / 12 = 114.75 at a length factor of 1.
    const double frontalArea =
        application.GetHeight(1.0) * application.GetWidth(1.0) / 12.0 * lengthFactor * lengthFactor;
    const std::string auxRatios = transmission.FormatAuxRatios();

    using PAIR = VEHICLE_SUMMARY_PAIR;
    // The auxiliary ratios must stay the right pair of the last row, because the loop below
    // decides whether to leave out a right pair by position and not by label.
    const std::array<std::array<PAIR, COLUMNS>, LINES> lines{{
        {PAIR{IDS_SUMMARY_APPLICATION, application.GetApplicationName()},
         PAIR{IDS_SUMMARY_ENGINE_SERIES, engine.GetRating().Model}},
        {PAIR{IDS_SUMMARY_VEHICLE_TYPE, application.GetVehicleTypeName()},
         PAIR{IDS_POWER, engine.FormatRating(units)}},
        {PAIR{IDS_SUMMARY_DESCRIPTION, application.GetTrailerTypeName()},
         PAIR{IDS_TORQUE, engine.FormatPeakTorqueAtRpm(units)}},
        {PAIR{IDS_SUMMARY_FAN_TYPE, config->GetAccessories().GetFanText(units)},
         PAIR{IDS_SUMMARY_AIR_CONDITIONING,
              LoadStringOrEmpty(config->GetAccessories().GetAirConditioning() ? IDS_SUMMARY_YES
                                                                              : IDS_SUMMARY_NO)}},
        {PAIR{IDS_COMPARISON_TRANS_MODEL, transmission.GetModel()},
         PAIR{IDS_SUMMARY_SHIFT_SCHEDULE, transmission.GetShiftScheduleName()}},
        {PAIR{IDS_SPEED_LIMIT_TEXT,
              withUnit(engine.GetSpeedLimit(units.GetDistanceFactor()), units.GetSpeedLabel())},
         PAIR{IDS_SUMMARY_DRIVE_AXLE, config->GetAxles().GetDescription()}},
        {PAIR{IDS_SUMMARY_DRIVELINE_MODEL, config->GetDriveline().m_Model},
         PAIR{IDS_SUMMARY_GROSS_WEIGHT,
              withUnit(application.GetGrossWeight(units.GetWeightFactor()), units.GetWeightLabel())}},
        {PAIR{IDS_SUMMARY_TIRE_TYPE, config->GetTires().GetTypeName()},
         PAIR{IDS_SUMMARY_TIRE_SIZE,
              withUnit(config->GetTires().GetRevsPerDistance(units.GetDistanceFactor()),
                       LoadStringOrEmpty(IDS_SUMMARY_REVS_PER) + units.GetDistanceLabel())}},
        {PAIR{IDS_SUMMARY_AERODYNAMICS, application.GetAeroPackageName()},
         PAIR{IDS_SUMMARY_TRAILER_COUNT, application.GetTrailerCountText()}},
        {PAIR{IDS_COMPARISON_FRONTAL_AREA, withUnit(frontalArea, units.GetAreaLabel())},
         PAIR{IDS_RESULTS_AUXILIARY_TRANS, auxRatios}},
    }};

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PAIR& left = lines[i][0];
        const PAIR& right = lines[i][1];
        // A one-character ratio text ("-" or a blank) means no auxiliary box.
        const bool withRight = i + 1 < lines.size() || auxRatios.size() > 1;
        // The last argument is true for the final pair of a line, so the left pair takes it over
        // when no right pair follows. That happens only on the tenth line, where i + 1 is 10, and
        // only if the ratio text has fewer than two characters.
        m_Lines.DrawColumnText(dc, label(left.labelId), left.value, COLUMNS, 0, !withRight);
        if (withRight)
            m_Lines.DrawColumnText(dc, label(right.labelId), right.value, COLUMNS, 1, true);
    }
    m_Lines.NextLine(dc);
}
