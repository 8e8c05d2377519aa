#include "app/config_doc.h"

#include "app/doc_template.h"
#include "app/torvane_app.h"
#include "app/view_formats.h"
#include "app/string_ids.h"
#include "app/torvane_app.h"
#include "app/wait_cursor.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/component_streams.h"
#include "model/config.h"
#include "model/engine.h"
#include "model/transmission.h"
#include "performance/result_tables.h"
#include "model/config_document_file.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

// The file filter of the Save dialog, the configuration template's first.
constexpr const char* CONFIG_FILTER = "Configuration Files (*.cfg);;All Files (*.*)";
constexpr const char* CONFIG_EXTENSION = ".cfg";

std::optional<std::string> showSaveFileDialog(const std::string& proposed)
{
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QString::fromStdString(LoadStringOrThrow(IDS_SAVE_CONFIGURATION_FILE)),
        QString::fromStdString(proposed), QString::fromLatin1(CONFIG_FILTER));
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

CConfigDoc::SaveFileDialog& saveFileDialog()
{
    static CConfigDoc::SaveFileDialog dialog = showSaveFileDialog;
    return dialog;
}

// A file the user may replace: readable and writable, not marked read-only,
// in a folder where the new file can be renamed over it. The permission
// bits are asked too: a file marked read-only stays so even for a user whom
// the system would let write it.
bool isWritableFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return false;
    if (::access(path.c_str(), R_OK | W_OK) != 0)
        return false;
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    const auto folderStatus = std::filesystem::status(folder, error);
    if (error || (folderStatus.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        return false;
    return ::access(folder.c_str(), W_OK) == 0;
}

// The file name part of a path has no extension.
bool hasNoExtension(const std::string& path)
{
    return std::filesystem::path(path).filename().string().find('.') == std::string::npos;
}

} // namespace

void CConfigDoc::SetSaveFileDialog(SaveFileDialog dialog)
{
    saveFileDialog() = dialog ? std::move(dialog) : SaveFileDialog(showSaveFileDialog);
}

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
    if (CTorvaneApp* app = GetTorvaneApp())
        app->NotifyCurrentConfigChanged();
    return true;
}

bool CConfigDoc::OnOpenDocument(const std::string& path)
{
    // The other configurations are asked to save their changes; a cancelled
    // question ends the open before the file changes anything.
    if (!CTorvaneDoc::OnOpenDocument(path))
        return false;
    CTorvaneApp* app = GetTorvaneApp();

    CONFIG_DOCUMENT read;
    HRESULT hr = S_OK;
    {
        CWaitCursor wait;
        hr = ReadConfigDocument(path, read);
    }
    if (Failed(hr)) {
        ShowFileError(hr);
        return false;
    }

    // The whole file is read: only now does it change anything.
    CConfigStatusObserver* observer = m_pConfig->GetStatusObserver();
    m_pConfig = std::move(read.config);
    m_pConfig->SetStatusObserver(observer);
    static_cast<CSummary&>(*this) = read.summary;
    m_nFileMajor = read.major;
    m_nFileMinor = read.minor;
    if (CCurrentCustomer* customer = GetCurrentCustomer())
        *customer = read.customer;
    // Not stored in the file: rebuilt from the tables on every open.
    loadRegenerationDefaults(true);
    SetPathName(path, true);
    SetModifiedFlag(false);
    if (app) {
        app->SetSelectedConfig(this);
        app->AddToAutoPerfComparison(*this, "auto");
        app->MarkResultsOutdated();
    }
    RefreshViews();
    // Offers to show the notes when the configuration has some.
    m_pConfig->UpdateAdvisoryNotes(0, 0, true);
    return true;
}

bool CConfigDoc::OnSaveDocument(const std::string& path)
{
    CSummary summary = *this;
    UpdateConfigSummary(summary, *m_pConfig);
    const CCurrentCustomer* current = GetCurrentCustomer();
    HRESULT hr = S_OK;
    {
        CWaitCursor wait;
        hr = WriteConfigDocument(path, *m_pConfig, current ? *current : CCurrentCustomer(), summary);
    }
    if (Failed(hr)) {
        ShowFileError(hr);
        return false;
    }
    static_cast<CSummary&>(*this) = summary;
    m_nFileMajor = 1;
    m_nFileMinor = 7;
    SetModifiedFlag(false);
    return true;
}

bool CConfigDoc::SaveDocument(bool saveAs)
{
    std::string path = GetPathName();
    // The document's own completeness, not that of whichever configuration
    // is current: the one saved is this one.
    const bool direct = !saveAs && !path.empty() && isWritableFile(path) && IsConfigComplete();
    if (!direct) {
        std::string proposed = GetTitle();
        if (proposed.find('.') == std::string::npos)
            proposed += CONFIG_EXTENSION;
        CTorvaneApp* app = GetTorvaneApp();
        if (app && !app->GetSaveFolder().empty())
            proposed = (std::filesystem::path(app->GetSaveFolder()) / proposed).string();
        const std::optional<std::string> chosen = saveFileDialog()(proposed);
        if (!chosen || chosen->empty())
            return false;
        path = *chosen;
        // Only the file name counts: a folder whose name holds a dot does not
        // give the file an extension.
        if (hasNoExtension(path))
            path += CONFIG_EXTENSION;
        if (app) {
            const std::size_t slash = path.find_last_of('/');
            app->SetSaveFolder(slash == std::string::npos ? path : path.substr(0, slash));
        }
    }
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path, true);
    return true;
}

void CConfigDoc::SetTitle(const std::string& title)
{
    CTorvaneDoc::SetTitle(title);
    if (CTorvaneApp* app = GetTorvaneApp())
        app->NotifyCurrentConfigChanged();
}

void CConfigDoc::SetFileVersion(int major, int minor)
{
    m_nFileMajor = major;
    m_nFileMinor = minor;
}

std::string CConfigDoc::GetApplicationKey(int category) const
{
    if (const std::optional<std::string> key = RegenApplicationKey(category))
        return *key;
    const std::string unknown = LoadStringOrThrow(IDS_UNKNOWN_APPLICATION);
    ShowMessage(unknown, MB_OK | MB_ICONWARNING);
    return unknown;
}

void CConfigDoc::LoadRegenerationDefaults() { loadRegenerationDefaults(false); }

void CConfigDoc::loadRegenerationDefaults(bool resetFirst)
{
    const CDataFileManager* tables = GetDataFileManager();
    if (!tables)
        return;
    // The key only matters for an engine that has regeneration data: an
    // older one asks no question about its application.
    const std::string key = m_pConfig->m_Engine.m_Rated.ModelYear < 2007
                                ? std::string()
                                : GetApplicationKey(m_pConfig->m_Application.GetCategory());
    ::LoadRegenerationDefaults(*m_pConfig, key, *tables, resetFirst);
}

bool CConfigDoc::IsPreDrivelineFile() const { return !IsVersionAbove16(m_nFileMajor, m_nFileMinor); }

void CConfigDoc::OnCloseDocument()
{
    CTorvaneApp* app = GetTorvaneApp();
    if (app && !GetTitle().empty() && IsConfigComplete())
        app->RemoveFromAutoPerfComparison(GetTitle());
    // The statuses go with the document. The main window is not told mark by
    // mark: it may be closing itself (its windows close their documents), and
    // the recount below has it show the configuration that remains current.
    m_pConfig->SetStatusObserver(nullptr);
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        m_pConfig->SetStatus(component, STATUS_NOT_SET);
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
