// The cached results of a configuration document and the windows that show
// them.
#include "documents/config_results.h"

#include "documents/app_host.h"
#include "documents/config_doc.h"
#include "documents/doc_template_id.h"
#include "documents/result_window_kinds.h"
#include "model/config.h"
#include "model/engine.h"
#include "performance/result_tables.h"
#include "uikit/doc_template.h"
#include "uikit/tiling/window_tiling.h"
#include "uikit/view_formats.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The size of a tiled result window, in characters and lines of the
// window's font, at which a chart reads with all its titles and labels: the
// columns are chosen to come nearest it. A smaller tile's chart leaves out
// what it cannot show at a readable size.
constexpr int LEAST_TILE_CHARACTERS = 48;
constexpr int LEAST_TILE_LINES = 18;

constexpr std::size_t slotIndex(ResultSlot slot)
{
    return static_cast<std::size_t>(slot);
}

// Every window of a configuration, in the order All Graphs opens them.
constexpr std::array<ResultWindow, static_cast<std::size_t>(ResultWindow::Count)> allGraphsOrder()
{
    std::array<ResultWindow, static_cast<std::size_t>(ResultWindow::Count)> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<ResultWindow>(i);
    return order;
}

bool isSteadyStateSlot(ResultSlot slot)
{
    return std::ranges::any_of(RESULT_WINDOW_KINDS, [slot](const RESULT_WINDOW_KIND& kind) {
        return kind.config && kind.config->slot == slot;
    });
}

// The template of the window that formats chooses for a result; null without
// an application.
CDocTemplate* chosenTemplate(ResultWindow window, const CViewFormats& formats)
{
    CAppHost* app = GetAppHost();
    if (!app)
        return nullptr;
    const RESULT_WINDOW_KIND* kind = FindResultWindowKind(window);
    if (!kind)
        return &app->GetTemplate(DocTemplateId::Config);
    return &app->GetTemplate(ChosenTemplate(*kind, formats));
}

} // namespace

CConfigResults::CConfigResults(CConfigDoc& document) : m_Doc(document) {}

CConfigResults::~CConfigResults() = default;

CResultTable* CConfigResults::GetResultTable(int resultType)
{
    const RESULT_WINDOW_KIND* kind = FindResultWindowKindOfType(resultType);
    if (!kind)
        return nullptr;
    std::unique_ptr<CDataTable>& cached = m_Results[slotIndex(kind->config->slot)];
    if (!cached)
        cached = MakeResultTable(resultType, m_Doc.GetConfig());
    // Only this function fills the steady-state slots, always with a result table.
    return static_cast<CResultTable*>(cached.get());
}

CDataTable* CConfigResults::GetCachedTable(ResultSlot slot, const TableBuilder& build)
{
    if (slot == ResultSlot::Count || isSteadyStateSlot(slot))
        return nullptr;
    std::unique_ptr<CDataTable>& cached = m_Results[slotIndex(slot)];
    if (!cached && build)
        cached = build(m_Doc.GetConfig());
    return cached.get();
}

const CDataTable* CConfigResults::PeekResult(ResultSlot slot) const
{
    if (slot == ResultSlot::Count)
        return nullptr;
    return m_Results[slotIndex(slot)].get();
}

void CConfigResults::ReleaseResult(ResultSlot slot)
{
    if (slot != ResultSlot::Count)
        m_Results[slotIndex(slot)].reset();
}

void CConfigResults::ReleaseResults()
{
    for (std::unique_ptr<CDataTable>& cached : m_Results)
        cached.reset();
}

void CConfigResults::SetFuelMapChoices(const FUEL_MAP_CHOICES& choices)
{
    m_FuelMapChoices = choices;
    // Tables of the line chosen before must never reach the chart again.
    m_Results[slotIndex(ResultSlot::FuelMapBase)].reset();
    m_Results[slotIndex(ResultSlot::FuelMapAdvanced)].reset();
}

void CConfigResults::ShowFuelMapPlot(const FUEL_MAP_CHOICES& choices)
{
    SetFuelMapChoices(choices);
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    CDocTemplate& fuelMap = app->GetTemplate(DocTemplateId::FuelMap);
    const std::optional<CViewClass>& chart = fuelMap.GetViewKind();
    if (!chart)
        return;
    if (m_Doc.FindView(*chart)) {
        // Closing the document's only window may close the document (after
        // the save question); then there is nothing to open the chart in.
        const QPointer<CConfigDoc> self(&m_Doc);
        m_Doc.ToggleView(*chart, fuelMap);
        if (!self || self->FindView(*chart))
            return;
    }
    m_Doc.ToggleView(*chart, fuelMap);
}

void CConfigResults::ToggleResultWindow(ResultWindow window, const CViewFormats& formats)
{
    m_Doc.ToggleTemplateView(chosenTemplate(window, formats));
}

bool CConfigResults::CanOpenResultWindow(ResultWindow window, const CViewFormats& formats) const
{
    return m_Doc.CanOpenTemplateView(chosenTemplate(window, formats));
}

bool CConfigResults::HasResultWindow(ResultWindow window) const
{
    CAppHost* app = GetAppHost();
    if (!app)
        return false;
    const auto isOpen = [this, app](DocTemplateId id) { return m_Doc.HasTemplateView(app->GetTemplate(id)); };
    const RESULT_WINDOW_KIND* kind = FindResultWindowKind(window);
    if (!kind)
        return isOpen(DocTemplateId::Config);
    return isOpen(kind->chart) || isOpen(kind->table);
}

void CConfigResults::OnPerformanceAllGraphs(const CViewFormats& formats)
{
    const QPointer<CConfigDoc> self(&m_Doc);
    for (ResultWindow window : allGraphsOrder()) {
        if (!self)
            return;
        if (window == ResultWindow::FuelEconomy && !HasFuelEconomy())
            continue;
        const CDocTemplate* docTemplate = chosenTemplate(window, formats);
        if (!docTemplate || !docTemplate->GetViewKind() || m_Doc.FindView(*docTemplate->GetViewKind()))
            continue;
        ToggleResultWindow(window, formats);
    }
    if (!self)
        return;
    // Seven windows opened each at its own size pile up and run off the
    // area: they are tiled inside it instead, in the order above.
    QList<QMdiSubWindow*> frames;
    for (ResultWindow window : allGraphsOrder()) {
        const CDocTemplate* docTemplate = chosenTemplate(window, formats);
        CDocumentView* view =
            docTemplate && docTemplate->GetViewKind() ? m_Doc.FindView(*docTemplate->GetViewKind()) : nullptr;
        if (QMdiSubWindow* frame = view ? view->GetParentFrame() : nullptr; frame && !frames.contains(frame))
            frames.append(frame);
    }
    TileAllGraphs(frames);
}

void TileAllGraphs(const QList<QMdiSubWindow*>& frames)
{
    QMdiArea* area = frames.isEmpty() ? nullptr : frames.front()->mdiArea();
    if (!area)
        return;
    const QFontMetrics metrics(area->font());
    const QSize least(metrics.averageCharWidth() * LEAST_TILE_CHARACTERS,
                      metrics.lineSpacing() * LEAST_TILE_LINES);
    const QSize room = area->viewport()->size();
    const std::vector<WINDOW_TILE> tiles = TileWindows(
        room.width(), room.height(), static_cast<int>(frames.size()), least.width(), least.height());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const WINDOW_TILE& tile = tiles[static_cast<std::size_t>(i)];
        QMdiSubWindow* frame = frames[i];
        if (frame->isMaximized() || frame->isMinimized())
            frame->showNormal();
        frame->setGeometry(tile.x, tile.y, tile.width, tile.height);
    }
}

bool CConfigResults::HasFuelEconomy() const
{
    return !m_Doc.GetConfig().IsAutomatic() && !m_Doc.GetConfig().GetEngine().IsFuelMapAdvNone();
}

void CConfigResults::CloseFuelEconomyChart()
{
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    const std::optional<CViewClass>& chart = app->GetTemplate(DocTemplateId::FuelEcon).GetViewKind();
    if (!chart || !m_Doc.FindView(*chart))
        return;
    // The document must outlive its chart: its summary opens first when the
    // chart is its only window.
    if (m_Doc.GetViewCount() == 1) {
        CDocTemplate& summary = app->GetTemplate(DocTemplateId::Config);
        if (summary.GetViewKind())
            m_Doc.ToggleView(*summary.GetViewKind(), summary);
    }
    if (m_Doc.GetViewCount() > 1)
        m_Doc.ToggleView(*chart, app->GetTemplate(DocTemplateId::FuelEcon));
}
