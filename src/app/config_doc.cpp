#include "app/config_doc.h"

#include "app/doc_template.h"
#include "app/torvane_app.h"
#include "app/view_formats.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/engine.h"
#include "model/transmission.h"
#include "performance/result_tables.h"

CConfigDoc::CConfigDoc() : m_pConfig(std::make_unique<CConfig>()) {}

CConfigDoc::~CConfigDoc() = default;

CApplication& CConfigDoc::GetApplication() { return m_pConfig->m_Application; }
CEngine& CConfigDoc::GetEngine() { return m_pConfig->m_Engine; }
CTransmission& CConfigDoc::GetTransmission() { return m_pConfig->m_Transmission; }
CTires& CConfigDoc::GetTires() { return m_pConfig->m_Tires; }
CAxles& CConfigDoc::GetAxles() { return m_pConfig->m_Axles; }
CAccessories& CConfigDoc::GetAccessories() { return m_pConfig->m_Accessories; }
CDrivelineData CConfigDoc::GetDriveline() const { return m_pConfig->m_Driveline; }

std::int32_t CConfigDoc::GetComponentStatus(int index) const { return m_pConfig->GetStatus(index); }

bool CConfigDoc::OnNewDocument()
{
    if (!CTorvaneDoc::OnNewDocument())
        return false;
    m_pConfig->ResetStatus();
    return true;
}

void CConfigDoc::OnCloseDocument()
{
    CTorvaneApp* app = GetTorvaneApp();
    CTorvaneDoc::OnCloseDocument();
    // This document is gone now; the application's link to it with it.
    if (app)
        app->CountOpenConfigs();
}

bool CConfigDoc::IsConfigComplete() const { return m_pConfig->IsComplete(); }

// --- Cached results and result windows -------------------------------------------------

namespace {

constexpr std::size_t slotIndex(ResultSlot slot) { return static_cast<std::size_t>(slot); }

// The slot of a core steady-state result type; none for another type.
std::optional<ResultSlot> slotOfType(int resultType)
{
    switch (resultType) {
    case RESULT_GRADEABILITY:
        return ResultSlot::Gradeability;
    case RESULT_STARTABILITY:
        return ResultSlot::Startability;
    case RESULT_OPERATING_RANGE:
        return ResultSlot::OperatingRange;
    case RESULT_FUEL_ECONOMY:
        return ResultSlot::FuelEconomy;
    case RESULT_SHIFT_SCHEDULE:
        return ResultSlot::ShiftSchedule;
    case RESULT_ACCELERATION:
        return ResultSlot::Acceleration;
    case RESULT_VEHICLE_POWER:
        return ResultSlot::VehiclePower;
    default:
        return std::nullopt;
    }
}

bool isSteadyStateSlot(ResultSlot slot) { return slotIndex(slot) <= slotIndex(ResultSlot::VehiclePower); }

// The templates of a result's chart and table, and the choice between them.
struct RESULT_WINDOW_ENTRY {
    ResultWindow window;
    ViewFormat format;
    DocTemplateId chart;
    DocTemplateId table;
};

constexpr RESULT_WINDOW_ENTRY RESULT_WINDOWS[] = {
    {ResultWindow::Acceleration, ViewFormat::Acceleration, DocTemplateId::Acceleration, DocTemplateId::AccelTableView},
    {ResultWindow::Gradeability, ViewFormat::Gradeability, DocTemplateId::Gradeability, DocTemplateId::GradeTableView},
    {ResultWindow::OperatingRange, ViewFormat::OperatingRange, DocTemplateId::OperatingRange,
     DocTemplateId::RangeTableView},
    {ResultWindow::ShiftSchedule, ViewFormat::ShiftSchedule, DocTemplateId::ShiftSchedule,
     DocTemplateId::ShiftTableView},
    {ResultWindow::Startability, ViewFormat::Startability, DocTemplateId::Startability, DocTemplateId::StartTableView},
    {ResultWindow::VehiclePower, ViewFormat::VehiclePower, DocTemplateId::VehiclePower, DocTemplateId::PowerTableView},
    {ResultWindow::FuelEconomy, ViewFormat::FuelEconomy, DocTemplateId::FuelEcon, DocTemplateId::FuelTableView},
};

const RESULT_WINDOW_ENTRY* findEntry(ResultWindow window)
{
    for (const RESULT_WINDOW_ENTRY& entry : RESULT_WINDOWS) {
        if (entry.window == window)
            return &entry;
    }
    return nullptr;
}

// The template of the window that formats chooses for a result; null without
// an application.
CDocTemplate* chosenTemplate(ResultWindow window, const CViewFormats& formats)
{
    CTorvaneApp* app = GetTorvaneApp();
    if (!app)
        return nullptr;
    const RESULT_WINDOW_ENTRY* entry = findEntry(window);
    if (!entry)
        return &app->GetTemplate(DocTemplateId::Config);
    return &app->GetTemplate(formats.OpensTable(entry->format) ? entry->table : entry->chart);
}

} // namespace

CResultTable* CConfigDoc::GetResultTable(int resultType)
{
    const std::optional<ResultSlot> slot = slotOfType(resultType);
    if (!slot)
        return nullptr;
    std::unique_ptr<CDataTable>& cached = m_Results[slotIndex(*slot)];
    if (!cached)
        cached = MakeResultTable(resultType, *m_pConfig);
    // Only this function fills the steady-state slots, always with a result table.
    return static_cast<CResultTable*>(cached.get());
}

CDataTable* CConfigDoc::GetCachedTable(ResultSlot slot, const TableBuilder& build)
{
    if (slot == ResultSlot::Count || isSteadyStateSlot(slot))
        return nullptr;
    std::unique_ptr<CDataTable>& cached = m_Results[slotIndex(slot)];
    if (!cached && build)
        cached = build(*m_pConfig);
    return cached.get();
}

const CDataTable* CConfigDoc::PeekResult(ResultSlot slot) const
{
    if (slot == ResultSlot::Count)
        return nullptr;
    return m_Results[slotIndex(slot)].get();
}

void CConfigDoc::ReleaseResults()
{
    for (std::unique_ptr<CDataTable>& cached : m_Results)
        cached.reset();
}

void CConfigDoc::SetFuelMapChoices(const FUEL_MAP_CHOICES& choices)
{
    m_FuelMapChoices = choices;
    // Tables of the line chosen before must never reach the chart again.
    m_Results[slotIndex(ResultSlot::FuelMapBase)].reset();
    m_Results[slotIndex(ResultSlot::FuelMapAdvanced)].reset();
}

void CConfigDoc::ShowFuelMapPlot(const FUEL_MAP_CHOICES& choices)
{
    SetFuelMapChoices(choices);
    CTorvaneApp* app = GetTorvaneApp();
    if (!app)
        return;
    CDocTemplate& fuelMap = app->GetTemplate(DocTemplateId::FuelMap);
    const std::optional<CViewClass>& chart = fuelMap.GetViewKind();
    if (!chart)
        return;
    if (FindView(*chart)) {
        // Closing the document's only window may close the document (after
        // the save question); then there is nothing to open the chart in.
        const QPointer<CConfigDoc> self(this);
        ToggleView(*chart, fuelMap);
        if (!self || self->FindView(*chart))
            return;
    }
    ToggleView(*chart, fuelMap);
}

void CConfigDoc::ToggleResultWindow(ResultWindow window, const CViewFormats& formats)
{
    CDocTemplate* docTemplate = chosenTemplate(window, formats);
    if (!docTemplate || !docTemplate->GetViewKind())
        return;
    ToggleView(*docTemplate->GetViewKind(), *docTemplate);
}

bool CConfigDoc::CanOpenResultWindow(ResultWindow window, const CViewFormats& formats) const
{
    const CDocTemplate* docTemplate = chosenTemplate(window, formats);
    return docTemplate && docTemplate->CanOpenViews() && docTemplate->GetViewKind();
}

bool CConfigDoc::HasResultWindow(ResultWindow window) const
{
    CTorvaneApp* app = GetTorvaneApp();
    if (!app)
        return false;
    const auto isOpen = [this, app](DocTemplateId id) {
        const std::optional<CViewClass>& kind = app->GetTemplate(id).GetViewKind();
        return kind && FindView(*kind);
    };
    const RESULT_WINDOW_ENTRY* entry = findEntry(window);
    if (!entry)
        return isOpen(DocTemplateId::Config);
    return isOpen(entry->chart) || isOpen(entry->table);
}

void CConfigDoc::OnPerformanceAllGraphs(const CViewFormats& formats)
{
    constexpr ResultWindow ORDER[] = {ResultWindow::Summary,       ResultWindow::Acceleration,
                                      ResultWindow::Gradeability,  ResultWindow::OperatingRange,
                                      ResultWindow::ShiftSchedule, ResultWindow::Startability,
                                      ResultWindow::VehiclePower,  ResultWindow::FuelEconomy};
    for (ResultWindow window : ORDER) {
        if (window == ResultWindow::FuelEconomy && !HasFuelEconomy())
            continue;
        const CDocTemplate* docTemplate = chosenTemplate(window, formats);
        if (!docTemplate || !docTemplate->GetViewKind() || FindView(*docTemplate->GetViewKind()))
            continue;
        ToggleResultWindow(window, formats);
    }
}

bool CConfigDoc::HasFuelEconomy() const
{
    return !m_pConfig->m_Transmission.IsAutomatic() && !m_pConfig->m_Engine.IsFuelMapAdvNone();
}
