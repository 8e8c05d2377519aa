#pragma once
// What a configuration document has computed from its configuration and the
// windows that show it: the cached steady-state and engine tables, the fuel
// map chart's choices, the results document of the configuration's last run
// and the trip it ran, and the Performance commands' result windows. It
// belongs to one document (config_doc.h) and lives as long as it.
#include "documents/result_window_kinds.h"
#include "simulation/trip_setup.h"

#include <QList>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QMdiSubWindow;
class CConfig;
class CConfigDoc;
class CDataTable;
class CResultTable;
class CTorvaneDoc;
class CViewFormats;

// What the fuel map chart plots: the choices of the Fuel Map dialog.
struct FUEL_MAP_CHOICES {
    std::int32_t xAxis = 0;
    std::int32_t yAxis = 0;
    std::int32_t rpmLine = 0; // the engine-speed line of both maps
    friend bool operator==(const FUEL_MAP_CHOICES&, const FUEL_MAP_CHOICES&) = default;
};

class CConfigResults {
public:
    explicit CConfigResults(CConfigDoc& document);
    ~CConfigResults();
    CConfigResults(const CConfigResults&) = delete;
    CConfigResults& operator=(const CConfigResults&) = delete;

    // The results document of the configuration's last run; null when there is
    // none (or it has closed).
    CTorvaneDoc* GetResultsDoc() const { return m_pResultsDoc; }
    void SetResultsDoc(CTorvaneDoc* document) { m_pResultsDoc = document; }
    // The trip the configuration was last run on, offered again at its next
    // run; none before its first run. Kept while the document is open, not
    // in its file.
    const std::optional<TRIP_CHOICES>& GetLastTrip() const { return m_LastTrip; }
    void SetLastTrip(const TRIP_CHOICES& trip) { m_LastTrip = trip; }

    // --- Cached results ---------------------------------------------------------------
    // Each result is computed once from the configuration as it is at its
    // first use and then handed to every view and page that shows it, until
    // ReleaseResults. A cached table is never updated in place.
    using TableBuilder = std::function<std::unique_ptr<CDataTable>(const CConfig&)>;

    // The table of a steady-state result type (ResultType), built on first
    // use; null for another type or when the table cannot be built.
    CResultTable* GetResultTable(int resultType);
    // A slot whose table is not one of the core's steady-state results (engine
    // power and torque, the summary, the two fuel maps): build makes it on
    // first use. Null when build gives none or for a steady-state slot.
    CDataTable* GetCachedTable(ResultSlot slot, const TableBuilder& build);
    // What the slot holds now, without building it.
    const CDataTable* PeekResult(ResultSlot slot) const;
    // Drops the table of one slot that is no longer right for its readers
    // (built for other display units); the next request builds it again.
    void ReleaseResult(ResultSlot slot);
    // Drops every cached table; every change of the configuration calls it,
    // and the views rebuild what they show on their next update.
    void ReleaseResults();

    // The fuel map chart's choices; none before the first Fuel Map Plot.
    const std::optional<FUEL_MAP_CHOICES>& GetFuelMapChoices() const { return m_FuelMapChoices; }
    // Keeps new choices and drops the two fuel map tables, which were built
    // for the line chosen before.
    void SetFuelMapChoices(const FUEL_MAP_CHOICES& choices);
    // OK of the Fuel Map dialog: keeps the choices, then shows the fuel map
    // chart with them (an open one is closed and opened again).
    void ShowFuelMapPlot(const FUEL_MAP_CHOICES& choices);

    // --- Result windows -----------------------------------------------------------------
    // Opens the window of a result when none of the class that formats
    // chooses (chart or table) is open, else closes it. Closing the
    // document's last window closes the document, and this with it: neither
    // must be touched afterwards.
    void ToggleResultWindow(ResultWindow window, const CViewFormats& formats);
    // Whether the window that formats chooses can be made now (its view
    // exists).
    bool CanOpenResultWindow(ResultWindow window, const CViewFormats& formats) const;
    // Whether the chart or the table of the result is open.
    bool HasResultWindow(ResultWindow window) const;
    // Opens, as formats chooses, every result window that is not open yet;
    // closes none. The fuel economy only where it applies (not an automatic,
    // an advanced fuel map).
    void OnPerformanceAllGraphs(const CViewFormats& formats);
    // Whether a fuel economy result applies to the configuration.
    bool HasFuelEconomy() const;
    // Closes the fuel economy chart (an edit made it meaningless), keeping
    // the document open.
    void CloseFuelEconomyChart();

private:
    CConfigDoc& m_Doc;
    QPointer<CTorvaneDoc> m_pResultsDoc;
    std::optional<TRIP_CHOICES> m_LastTrip;

    std::array<std::unique_ptr<CDataTable>, static_cast<std::size_t>(ResultSlot::Count)> m_Results;
    std::optional<FUEL_MAP_CHOICES> m_FuelMapChoices;
};

// Tiles the windows inside their MDI area in the order given (TileWindows),
// none past its edges; a maximised or minimised one becomes a
// normal window first.
void TileAllGraphs(const QList<QMdiSubWindow*>& frames);
