/*
 * Shows the summary of one simulation run and supplies the tables and charts for its printed
 * report. Drawing goes from the vehicle block through the route block to the output figures, each
 * continuing at the canvas position the one before left behind. The figures are read from the run
 * held by the results document and converted with the current unit settings at drawing. For a
 * report, GetReportTable lends out either tables inside the run or summary tables that the view
 * owns, and ReleaseJobTables takes the latter back from the job before freeing them.
 */
#include "reports/views/results_view.h"

#include "documents/results_doc.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"
#include "performance/string_ids.h"
#include "reports/charts/idle_fuel_graph.h"
#include "reports/charts/sim_gear_graph.h"
#include "reports/charts/sim_hist_graph.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/report_job.h"
#include "reports/pages/vehicle_summary_drawer.h"
#include "reports/string_ids.h"
#include "reports/tables/atd_regen_table.h"
#include "reports/tables/route_summary_table.h"
#include "reports/tables/trip_activity_table.h"
#include "simulation/sim_data.h"

#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <string>

namespace {

// format takes the value alone: a literal of this file.
std::string withUnit(const char* format, double value, const std::string& unit)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A value of 12.34 with "%.1f" and the unit "mi" gives "12.3 mi".
    return FormatC(format, value) + " " + unit;
#pragma GCC diagnostic pop
}

} // namespace

CResultsView::CResultsView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent) {}

CResultsView::~CResultsView()
{
    // The summary tables were built from a pointer to the run, which the document holds, so the
    // view drops them first, before its other members and its base go.
    m_pRouteSummaryTable.reset();
    m_pTripActivityTable.reset();
    m_pRegenTable.reset();
}

CResultsDoc* CResultsView::resultsDoc() const
{
    // Null without a document as well as for a document of another class, so callers test the
    // result before use.
    return qobject_cast<CResultsDoc*>(GetDocument());
}

const CSimData* CResultsView::simData() const
{
    const CResultsDoc* document = resultsDoc();
    return document ? &document->GetSimDataRef() : nullptr;
}

std::string CResultsView::GetViewTitle() const
{
    return LoadStringOrThrow(IDS_SIMULATION_SUMMARY);
}

std::string CResultsView::GetDocumentTitle() const
{
    const CResultsDoc* document = resultsDoc();
    if (document && !document->GetRunTitle().empty())
        return document->GetRunTitle();
    return CTorvaneView::GetDocumentTitle();
}

std::string CResultsView::GetRouteName() const
{
    const CSimData* data = simData();
    return data ? data->m_RouteName : std::string();
}

int CResultsView::GetRouteCount() const
{
    const CSimData* data = simData();
    return data ? data->GetRouteCount() : 0;
}

std::string CResultsView::GetTripDescription() const
{
    const CSimData* data = simData();
    return data ? data->GetTripText(CurrentUnitSettings()) : std::string();
}

void CResultsView::OnDraw(CCanvas& dc)
{
    if (!resultsDoc())
        return;
    dc.Save();
    const FontRole previous = dc.SelectFont(FontRole::Text);
    dc.MoveTo(m_Lines.m_rcText.left, m_Lines.m_rcText.top);
    m_Lines.m_nLineStep = m_Lines.m_nLineStep11pt;

    // Without a configuration only the vehicle block is left out; route and output data need just
    // the run.
    if (GetConfig()) {
        m_Lines.DrawCenteredString(dc, IDS_RESULTS_VEHICLE_SUMMARY, true, FontRole::TextBold);
        m_Lines.NextLine(dc);
        CVehicleSummaryDrawer(m_Lines, *this).DrawVehicleSummary(dc);
    }
    DrawRouteInformation(dc);
    drawOutputData(dc);

    // Measured before Restore, which would bring back the position saved at the start and lose the
    // lowest line drawn.
    m_Lines.SizeScrollArea(m_Lines.m_rcText.right, dc.GetCurrentPosition().y);
    dc.SelectFont(previous);
    dc.Restore();
    // Comes after the last block: rows drawn once copy mode is off no longer reach the grid.
    m_Lines.EndCopy();
}

void CResultsView::DrawRouteInformation(CCanvas& dc)
{
    const CSimData* data = simData();
    if (!data)
        return;
    const CUnitSettings units = CurrentUnitSettings();
    m_Lines.DrawCenteredString(dc, IDS_RESULTS_ROUTE_INFORMATION, true, FontRole::TextBold);
    m_Lines.NextLine(dc);
    if (GetRouteCount() > 0) {
        m_Lines.DrawColumnText(dc, GetTripDescription(), std::string(), 1, 0, true);
        for (int i = 0; i < GetRouteCount(); ++i)
            m_Lines.DrawColumnText(dc, GetRouteName(), std::string(), 1, 0, true);
        m_Lines.NextLine(dc);
    }

    const double distance = data->m_Distance * units.GetDistanceFactor();
    // A run with no distance and no speed zones counts as having no route data: its labels stay
    // and the values are blank, instead of a column of zeros.
    const bool shown = distance > 0.0 || data->m_SpeedZones > 0;
    const auto value = [shown](const std::string& text) { return shown ? text : std::string(); };
    const double lengthFactor = units.GetLengthFactor();
    m_Lines.DrawLabelValueRes(dc, IDS_ROUTE_TOTAL_DISTANCE,
                              value(withUnit("%.1f", distance, units.GetDistanceLabel())), true);
    m_Lines.DrawLabelValueRes(dc, IDS_ROUTE_TOTAL_STOPS,
                              value(FormatC("%ld", static_cast<long>(data->m_Stops))), true);
    m_Lines.DrawLabelValueRes(dc, IDS_ROUTE_SPEED_ZONES,
                              value(FormatC("%ld", static_cast<long>(data->m_SpeedZones))), true);
    m_Lines.DrawLabelValueRes(dc, IDS_ROUTE_MAXIMUM_GRADE, value(FormatC("%.1f", data->m_MaxGrade) + " %"),
                              true);
    m_Lines.DrawLabelValueRes(dc, IDS_ROUTE_MINIMUM_GRADE, value(FormatC("%.1f", data->m_MinGrade) + " %"),
                              true);
    m_Lines.DrawLabelValueRes(
        dc, IDS_ROUTE_MAXIMUM_ALTITUDE,
        value(withUnit("%.1f", data->m_MaxAltitude * lengthFactor, units.GetLengthLabel())), true);
    m_Lines.DrawLabelValueRes(
        dc, IDS_ROUTE_MINIMUM_ALTITUDE,
        value(withUnit("%.1f", data->m_MinAltitude * lengthFactor, units.GetLengthLabel())), true);
}

void CResultsView::drawOutputData(CCanvas& dc)
{
    const CSimData* data = simData();
    if (!data)
        return;
    const CUnitSettings units = CurrentUnitSettings();
    const CSimTable& row = data->m_SimTable;
    const CConfig* config = data->GetConfig();
    const double averageSpeed = row.m_AverageSpeed * units.GetDistanceFactor();
    // One recorded shift is enough to show figures; with none, trip time and average speed must
    // both be positive. A run with 0 shifts, time 0 and speed 0 leaves the rows blank but for fuel
    // economy, which may still be a dash.
    const bool shown = row.m_ShiftCount != 0 || (row.m_TripTime > 0.0 && averageSpeed > 0.0);
    const bool fuelFigures = config && !config->IsAutomatic() && !config->GetEngine().IsFuelMapAdvNone();

    std::string fuelEconomy;
    // Three outcomes: a dash when there is no configuration or when IsAutomatic or
    // IsFuelMapAdvNone holds, whether or not the run has figures; the economy when there are
    // figures; otherwise blank.
    if (!fuelFigures)
        fuelEconomy = "-";
    else if (shown)
        fuelEconomy = withUnit("%.1f", units.EconomyToDisplay(row.m_FuelEconomy), units.GetEconomyLabel());
    std::string defEconomy;
    std::string speed;
    std::string shifts;
    std::string tripTime;
    std::string mapTime;
    std::string mapPercent;
    std::string topGear;
    std::string idleTime;
    if (shown) {
        // An economy of an engine without the fluid means nothing.
        defEconomy =
            config && !config->GetEngine().UsesDef()
                ? LoadStringOrThrow(IDS_NOT_APPLICABLE)
                : withUnit("%.1f", units.EconomyToDisplay(row.m_DefEconomy), units.GetEconomyLabel());
        speed = withUnit("%.1f", averageSpeed, units.GetSpeedLabel());
        shifts = FormatC("%ld", static_cast<long>(row.m_ShiftCount));
        tripTime = FormatElapsedTime(row.m_TripTime);
        mapTime = FormatElapsedTime(row.m_AdvancedMapTime);
        // The test on trip time keeps the divisor from being zero. A map time of 900 in a trip of
        // 3600 gives 25.0; a zero in either gives 0.0.
        const double percent = row.m_AdvancedMapTime > 0.0 && row.m_TripTime > 0.0
                                   ? row.m_AdvancedMapTime / row.m_TripTime * 100.0
                                   : 0.0;
        mapPercent = FormatC("% 6.1f", percent) + "%";
        topGear = FormatC("%.1f", row.m_TopGearTimePercent);
        idleTime = FormatElapsedTime(row.m_IdleTime);
    }

    m_Lines.NextLine(dc, 2);
    m_Lines.DrawCenteredString(dc, IDS_COMPARISON_OUTPUT_DATA, true, FontRole::TextBold);
    m_Lines.NextLine(dc);
    m_Lines.DrawLabelValueRes(dc, IDS_FUEL_ECONOMY_TITLE, fuelEconomy, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_DEF_ECONOMY, defEconomy, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_AVERAGE_SPEED, speed, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_SHIFT_COUNT, shifts, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_TRIP_TIME, tripTime, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_ADV_MAP_TIME, mapTime, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_ADV_MAP_PERCENT, mapPercent, true);
    m_Lines.DrawLabelValueRes(dc, IDS_RESULTS_TOP_GEAR_PERCENT, topGear, true);
    m_Lines.DrawLabelValueRes(dc, IDS_ROUTE_TOTAL_IDLE_TIME, idleTime, true);
}

// As wide as the page, so that no line needs the horizontal scroll bar, and
// tall enough for the vehicle block and the route.
QSize CResultsView::sizeHint() const
{
    // Logical units are hundredths of an inch: a width of 620 at 96 dpi is 620 x 96 / 100 = 595.2,
    // rounded to 595 pixels; thirty lines of 17 come to 490 pixels.
    const int pageWidth =
        static_cast<int>(std::lround(m_Lines.m_nScreenWidth * Page()->logicalDpiX() / 100.0));
    const int height =
        static_cast<int>(std::lround(30 * m_Lines.m_nLineStep11pt * Page()->logicalDpiY() / 100.0));
    const int scrollBar = ScrollArea()->verticalScrollBar()->sizeHint().width();
    return {pageWidth + scrollBar + 2, height};
}

CConfig* CResultsView::GetConfig() const
{
    CResultsDoc* document = resultsDoc();
    return document ? document->GetSimDataRef().GetConfig() : nullptr;
}

CDataTable* CResultsView::GetReportTable(int pageType)
{
    CResultsDoc* document = resultsDoc();
    if (!document || !document->HasResults())
        return nullptr;
    CSimData& run = document->GetSimDataRef();
    switch (pageType) {
    case PAGE_TRANSMISSION_OUTPUT:
        return m_Pages->ConverterOutput().BuildTransOutputTable();
    case PAGE_SIMULATION_LETTER:
        // Freed before its successor is built, since the assignment alone would hold both for a
        // moment. A pointer handed out by an earlier call for this page type is dead from here on.
        m_pRouteSummaryTable.reset();
        m_pRouteSummaryTable = std::make_unique<CRouteSummaryTable>(&run);
        return m_pRouteSummaryTable.get();
    case PAGE_GEAR_SHIFT_SUMMARY:
        // Points into the run itself, as do the time, fuel, speed and idle tables below: the view
        // does not own them, and the pointer must not outlive the run.
        return &run.m_GearSummary;
    case PAGE_PERCENT_OF_TIME:
        return &run.m_TimeData;
    case PAGE_PERCENT_OF_FUEL:
        return &run.m_FuelData;
    case PAGE_PERCENT_OF_SPEED:
        return &run.m_SpeedData;
    case PAGE_IDLE_FUEL_ANALYSIS:
        return &run.m_IdleData;
    case PAGE_TRIP_ACTIVITY:
        m_pTripActivityTable.reset();
        m_pTripActivityTable = std::make_unique<CTripActivityTable>(&run);
        return m_pTripActivityTable.get();
    case PAGE_ATD_REGENERATION:
        m_pRegenTable.reset();
        m_pRegenTable = std::make_unique<CATDRegenTable>(&run);
        return m_pRegenTable.get();
    default:
        return nullptr;
    }
}

void CResultsView::ReleaseJobTables(CReportJob& job)
{
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        // Compares pointers while the view still owns the tables; after the resets below, get()
        // would return null and no table would match. Pages that point to the run's own tables are
        // left as they are, since those live on.
        REPORT_JOB_PAGE& page = job.Page(type);
        if (page.table && (page.table == m_pRouteSummaryTable.get() ||
                           page.table == m_pTripActivityTable.get() || page.table == m_pRegenTable.get()))
            page.table = nullptr;
    }
    // Freed last, when no page of this job refers to them any more.
    m_pRouteSummaryTable.reset();
    m_pTripActivityTable.reset();
    m_pRegenTable.reset();
}

bool CResultsView::CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                                      std::unique_ptr<CTorvaneGraph>& copy)
{
    // Cleared first, so that a result of false also means both pointers are empty and no chart of
    // an earlier page type lingers.
    chart.reset();
    copy.reset();
    switch (pageType) {
    case PAGE_GEAR_SHIFT_SUMMARY:
        // The chart and its copy are separate objects of one class, so each can be set up apart
        // from the other.
        chart = std::make_unique<CSimGearGraph>();
        copy = std::make_unique<CSimGearGraph>();
        return true;
    case PAGE_PERCENT_OF_TIME:
        chart = std::make_unique<CTimeHistGraph>();
        copy = std::make_unique<CTimeHistGraph>();
        return true;
    case PAGE_PERCENT_OF_FUEL:
        chart = std::make_unique<CFuelHistGraph>();
        copy = std::make_unique<CFuelHistGraph>();
        return true;
    case PAGE_PERCENT_OF_SPEED:
        chart = std::make_unique<CSpeedHistGraph>();
        copy = std::make_unique<CSpeedHistGraph>();
        return true;
    case PAGE_IDLE_FUEL_ANALYSIS:
        chart = std::make_unique<CIdleFuelGraph>();
        copy = std::make_unique<CIdleFuelGraph>();
        return true;
    default:
        return false;
    }
}
