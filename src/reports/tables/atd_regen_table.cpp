/*
 * Turns one simulation run and the configuration behind it into text rows about regeneration:
 * trip, application and engine first, then the triggers that were set, then what the run did. All
 * the work happens in the constructor, which leaves early when StartRunTable yields no
 * configuration. Triggers come from the configuration, results from the run's last state, and both
 * fuel figures go through the same division by density and the same volume factor, so they can be
 * compared directly.
 */
#include "reports/tables/atd_regen_table.h"

#include "foundation/format.h"
#include "foundation/units.h"
#include "model/config.h"
#include "reports/string_ids.h"
#include "reports/tables/run_rows.h"
#include "simulation/sim_data.h"

using namespace report_text;

namespace {

constexpr TEXT_COLUMNS REGEN_COLUMNS = {80, 2, 20, 2, 12};

// The row helpers shared with the other run tables work to RUN_TABLE_COLUMNS, so a different
// column count here must fail to compile.
static_assert(CATDRegenTable::COLUMNS == RUN_TABLE_COLUMNS);

} // namespace

CATDRegenTable::CATDRegenTable(const CSimData* simData, const CUnitSettings& units, TextLoader loadText)
    : CDataTable(0, 0)
{
    // simData is dereferenced below without a check of its own, so a null one has to end here as a
    // null configuration.
    const CConfig* config = StartRunTable(*this, simData);
    if (!config)
        return;

    const CEngine& engine = config->GetEngine();
    const bool fuelFigures = ShowsFuelFigures(*config);
    const double density = simData->m_SimTable.m_FuelDensity;
    const CSimState* last = LastState(*simData);
    const double volumeFactor = units.GetVolumeFactor();
    const std::string volume = units.GetVolumeLabel();

    AddTextRow("", "", "");
    AddTripRows(*this, *simData, units);
    AddTextRow("", "", "");
    AddTextRow(Load(loadText, IDS_SUMMARY_APPLICATION), config->GetApplication().GetApplicationName(), "");
    AddTextRow(Load(loadText, IDS_RATING_YEAR), FormatInt(engine.GetRating().ModelYear, "%d"), "");
    AddTextRow(Load(loadText, IDS_SUMMARY_ENGINE_SERIES), engine.GetRating().Model, "");
    AddTextRow("", "", "");
    AddTextRow(Load(loadText, IDS_REGEN_TIME_TRIGGER), Elapsed(config->GetRegenSettings().GetTimeTrigger()),
               ELAPSED_UNIT);
    // The trigger is held in feet: 528000 / 5280 is 100 miles, which a distance factor of 1.609
    // shows as 160.9.
    AddTextRow(
        Load(loadText, IDS_REGEN_MILE_TRIGGER),
        Number(config->GetRegenSettings().GetDistanceTrigger() / FEET_PER_MILE * units.GetDistanceFactor(),
               "%.1f"),
        units.GetDistanceLabel());
    // Dividing the fuel's weight by its density gives a volume: 35 at a density of 7 is 5, then
    // scaled to the chosen unit.
    AddTextRow(Load(loadText, IDS_REGEN_FUEL_TRIGGER),
               Number(Ratio(config->GetRegenSettings().GetFuelTrigger(), density) * volumeFactor, "%.2f"),
               volume);
    AddTextRow("", "", "");
    AddTextRow(Load(loadText, IDS_REGEN_COUNT), last ? FormatInt(last->m_RegenCount, "%d") : NO_VALUE, "");
    // Needs both a last state and a configuration that shows fuel figures; the count and the time
    // need the state alone.
    AddTextRow(Load(loadText, IDS_REGEN_FUEL),
               last && fuelFigures ? Number(Ratio(last->m_RegenFuelTotal, density) * volumeFactor, "%.2f")
                                   : NO_VALUE,
               volume);
    AddTextRow(Load(loadText, IDS_REGEN_TIME), last ? Elapsed(last->m_RegenTimeTotal) : NO_VALUE,
               ELAPSED_UNIT);

    SetTextColumns(*this, REGEN_COLUMNS);
}

CATDRegenTable::~CATDRegenTable() = default;
