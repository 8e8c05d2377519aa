#include "documents/config_doc.h"
#include "documents/results_doc.h"

#include "documents/component_editors.h"
#include "uikit/doc_template.h"
#include "uikit/tiling/window_tiling.h"
#include "documents/string_ids.h"
#include "documents/app_host.h"
#include "uikit/view_formats.h"
#include "uikit/wait_cursor.h"
#include "datafiles/regen_details_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "uikit/window_helpers.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/component_streams.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "model/transmission.h"
#include "model/transmission_tables.h"
#include "performance/result_tables.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QFileDialog>
#include <QString>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// The file filter of the Save dialog, the configuration template's first.
constexpr const char* CONFIG_FILTER = "Configuration Files (*.cfg);;All Files (*.*)";
constexpr const char* CONFIG_EXTENSION = ".cfg";
// The least size of a tiled result window, in characters and lines of the
// window's font: a chart still reads with its titles and labels.
constexpr int LEAST_TILE_CHARACTERS = 48;
constexpr int LEAST_TILE_LINES = 18;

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

#include <stdexcept>
#include <string>

CConfigDoc::CConfigDoc() : m_pConfig(std::make_unique<CConfig>()) {}

CConfigDoc::~CConfigDoc() = default;

CApplication& CConfigDoc::GetApplication() { return m_pConfig->GetApplication(); }
CEngine& CConfigDoc::GetEngine() { return m_pConfig->GetEngine(); }
CTransmission& CConfigDoc::GetTransmission() { return m_pConfig->GetTransmission(); }
CTires& CConfigDoc::GetTires() { return m_pConfig->GetTires(); }
CAxles& CConfigDoc::GetAxles() { return m_pConfig->GetAxles(); }
CAccessories& CConfigDoc::GetAccessories() { return m_pConfig->GetAccessories(); }
CDrivelineData CConfigDoc::GetDriveline() const { return m_pConfig->GetDriveline(); }

std::int32_t CConfigDoc::GetComponentStatus(int index) const { return m_pConfig->GetStatus(index); }

bool CConfigDoc::OnNewDocument()
{
    if (!CTorvaneDoc::OnNewDocument())
        return false;
    m_pConfig->ResetStatus();
    if (CAppHost* app = GetAppHost())
        app->NotifyCurrentConfigChanged();
    return true;
}

bool CConfigDoc::OnOpenDocument(const std::string& path)
{
    // The other configurations are asked to save their changes; a cancelled
    // question ends the open before the file changes anything.
    if (!CTorvaneDoc::OnOpenDocument(path))
        return false;
    CAppHost* app = GetAppHost();

    CONFIG_DOCUMENT read;
    HRESULT hr = S_OK;
    {
        CWaitCursor wait;
        hr = ReadConfigDocument(path, read);
    }
    if (Failed(hr)) {
        ShowFileError(DocumentReadError(hr));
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
        app->SetSuppressAutoComparison(false);
        app->AddToAutoPerfComparison(*this, "auto");
        app->SetSuppressAutoComparison(true);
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
        CAppHost* app = GetAppHost();
        if (const QString folder = FileDialogFolder(); !folder.isEmpty())
            proposed = (std::filesystem::path(folder.toStdString()) / proposed).string();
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
    if (CAppHost* app = GetAppHost())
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
    const std::string key = m_pConfig->GetEngine().m_Rated.ModelYear < 2007
                                ? std::string()
                                : GetApplicationKey(m_pConfig->GetApplication().GetCategory());
    ::LoadRegenerationDefaults(*m_pConfig, key, *tables, resetFirst);
}

bool CConfigDoc::IsPreDrivelineFile() const { return !IsVersionAbove16(m_nFileMajor, m_nFileMinor); }

void CConfigDoc::OnCloseDocument()
{
    // The results of the last run go with their configuration; they leave it
    // alone as they go (no save question from them: this one is closing).
    if (auto* results = qobject_cast<CResultsDoc*>(m_pResultsDoc.data())) {
        m_pResultsDoc = nullptr;
        results->SetConfigDoc(nullptr);
        results->OnCloseDocument();
    }
    CAppHost* app = GetAppHost();
    if (app && !GetTitle().empty() && IsConfigComplete())
        app->RemoveFromAutoPerfComparison(GetTitle());
    // The statuses go with the document. The main window is not told mark by
    // mark: it may be closing itself (its windows close their documents), and
    // the recount below has it show the configuration that remains current.
    m_pConfig->SetStatusObserver(nullptr);
    // The notes window may show this configuration's notes; it goes with it.
    if (IsConfigWarnDlgOpen())
        DestroyConfigWarnDlg();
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
    CAppHost* app = GetAppHost();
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

void CConfigDoc::ReleaseResult(ResultSlot slot)
{
    if (slot != ResultSlot::Count)
        m_Results[slotIndex(slot)].reset();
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
    CAppHost* app = GetAppHost();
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
    ToggleTemplateView(chosenTemplate(window, formats));
}

bool CConfigDoc::CanOpenResultWindow(ResultWindow window, const CViewFormats& formats) const
{
    return CanOpenTemplateView(chosenTemplate(window, formats));
}

bool CConfigDoc::HasResultWindow(ResultWindow window) const
{
    CAppHost* app = GetAppHost();
    if (!app)
        return false;
    const auto isOpen = [this, app](DocTemplateId id) { return HasTemplateView(app->GetTemplate(id)); };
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
    const QPointer<CConfigDoc> self(this);
    for (ResultWindow window : ORDER) {
        if (!self)
            return;
        if (window == ResultWindow::FuelEconomy && !HasFuelEconomy())
            continue;
        const CDocTemplate* docTemplate = chosenTemplate(window, formats);
        if (!docTemplate || !docTemplate->GetViewKind() || FindView(*docTemplate->GetViewKind()))
            continue;
        ToggleResultWindow(window, formats);
    }
    if (!self)
        return;
    // Seven windows opened each at its own size pile up and run off the
    // area: they are tiled inside it instead, in the order above.
    QList<QMdiSubWindow*> frames;
    for (ResultWindow window : ORDER) {
        const CDocTemplate* docTemplate = chosenTemplate(window, formats);
        CDocumentView* view =
            docTemplate && docTemplate->GetViewKind() ? FindView(*docTemplate->GetViewKind()) : nullptr;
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
    const QSize least(metrics.averageCharWidth() * LEAST_TILE_CHARACTERS, metrics.lineSpacing() * LEAST_TILE_LINES);
    const QSize room = area->viewport()->size();
    const std::vector<WINDOW_TILE> tiles =
        TileWindows(room.width(), room.height(), static_cast<int>(frames.size()), least.width(), least.height());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const WINDOW_TILE& tile = tiles[static_cast<std::size_t>(i)];
        QMdiSubWindow* frame = frames[i];
        if (frame->isMaximized() || frame->isMinimized())
            frame->showNormal();
        frame->setGeometry(tile.x, tile.y, tile.width, tile.height);
    }
}

bool CConfigDoc::HasFuelEconomy() const
{
    return !m_pConfig->IsAutomatic() && !m_pConfig->GetEngine().IsFuelMapAdvNone();
}

// --- Component editing -------------------------------------------------------------------

namespace {

CEngineTables programEngineTables(const CDataFileManager& data)
{
    return {data.GetEngineDataFile(), data.GetCPEngineDataFile(), data.GetFuelMapDataFile(),
            data.GetFuelDataDataFile()};
}

CTransmissionTables programTransmissionTables(const CDataFileManager& data)
{
    return {data.GetTransmissionDataFile(), data.GetAutomaticGearDataFile(), data.GetConverterLossDataFile(),
            data.GetTorqueConverterDataFile()};
}

} // namespace

void CConfigDoc::SetDriveline(const CDrivelineData& driveline) { m_pConfig->SetDriveline(driveline); }

void CConfigDoc::SetComponentStatus(int index, std::int32_t value) { m_pConfig->SetStatus(index, value); }

void CConfigDoc::SetConfig(std::unique_ptr<CConfig> config)
{
    if (!config)
        return;
    config->SetStatusObserver(m_pConfig->GetStatusObserver());
    m_pConfig = std::move(config);
    // The marks show the configuration now in force.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
        m_pConfig->SetStatus(component, m_pConfig->GetStatus(component));
}

void CConfigDoc::OnConfigChanged(int component, bool recompute, bool markOutdated)
{
    if (component != 7)
        m_pConfig->CheckCompatibility(component, true);
    if (recompute)
        m_pConfig->CheckEngineTransmission(true);
    CAppHost* app = GetAppHost();
    if (markOutdated && app)
        app->MarkResultsOutdated();
    ReleaseResults();
    // The last run's results were computed from the configuration before.
    if (CTorvaneDoc* results = m_pResultsDoc) {
        m_pResultsDoc = nullptr;
        results->OnCloseDocument();
    }
    m_pConfig->UpdateAdvisoryNotes(0, 0, true);
    RefreshViews();
}

void CConfigDoc::RestoreConfig(std::unique_ptr<CConfig> backup, bool wasModified, bool markOutdated, int component)
{
    if (IsModified() && backup) {
        SetConfig(std::move(backup));
        OnConfigChanged(7, false, markOutdated);
        SetComponentStatus(component, GetComponentStatus(component) == STATUS_SET ? STATUS_SET : STATUS_NOT_SET);
    }
    SetModifiedFlag(wasModified);
}

void CConfigDoc::ApplyApplication(const CApplicationEditor* dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_APPLICATION, STATUS_SET);
    if (dialog)
        dialog->GetApplication(m_pConfig->GetApplication());
    CTransmission& transmission = m_pConfig->GetTransmission();
    if (transmission.GetAuxRatioCount() != 0 && m_pConfig->GetApplication().GetCategory() != 2) {
        ShowMessage(LoadStringOrThrow(IDS_NO_AUXILIARY_FOR_VEHICLE), MB_OK | MB_ICONWARNING, IDS_NO_AUXILIARY_FOR_VEHICLE);
        transmission.m_NAuxRatios = 0;
    }
    OnConfigChanged(COMPONENT_APPLICATION, true, true);
}

void CConfigDoc::ApplyEngine(const CEngineEditor& dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_ENGINE, STATUS_SET);
    CEngine& engine = m_pConfig->GetEngine();
    dialog.GetEngine(engine);
    const std::uint16_t ratingId = dialog.GetRatingId();
    try {
        const CDataFileManager* data = GetDataFileManager();
        const int loaded = data ? engine.LoadFromDataFiles(ratingId, dialog.IsCruiseRating(), programEngineTables(*data))
                                : -1;
        if (loaded != 0 || !engine.SetupSplines())
            SetComponentStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
    } catch (const std::exception& error) {
        // The engine is not usable as it stands: flagged, so that nothing is
        // computed from it until another rating is chosen.
        SetComponentStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
        throw std::runtime_error("The following error was encountered while retrieving the engine data for '" +
                                 dialog.GetEngineModel() + "' id = " + std::to_string(ratingId) + " : " +
                                 error.what());
    }
    const CCurrentUser* user = GetCurrentUser();
    engine.SetTorqueLimit(dialog.GetTorqueLimit(), user ? user->m_Units.GetTorqueFactor() : 1.0);
    engine.m_ExemptGears = dialog.GetExemptGears();
    if (engine.IsFuelMapAdvNone())
        closeFuelEconomyChart();
    OnConfigChanged(COMPONENT_ENGINE, true, true);
}

void CConfigDoc::ApplyTransmission(const CTransmissionEditor& dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_TRANSMISSION, STATUS_SET);
    CTransmission& transmission = m_pConfig->GetTransmission();
    dialog.GetTransmission(transmission);
    const CDataFileManager* data = GetDataFileManager();
    if (!data || transmission.LoadFromDataFiles(programTransmissionTables(*data)) != 0)
        SetComponentStatus(COMPONENT_TRANSMISSION, STATUS_FLAGGED);
    if (transmission.IsAutomatic())
        closeFuelEconomyChart();
    if (CComponentEditors* editors = GetComponentEditors())
        transmission.EditRemovedGears(editors->RemovedGearsChooser());
    OnConfigChanged(COMPONENT_TRANSMISSION, !dialog.IsUserShiftSchedule(), true);
}

void CConfigDoc::ApplyDriveline(const CDrivelineEditor* dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_DRIVELINE, STATUS_SET);
    if (dialog)
        SetDriveline(dialog->GetDriveline());
    OnConfigChanged(COMPONENT_DRIVELINE, true, true);
}

void CConfigDoc::ApplyTires(const CTiresEditor* dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_TIRES, STATUS_SET);
    if (dialog)
        dialog->GetTires(m_pConfig->GetTires());
    OnConfigChanged(COMPONENT_TIRES, true, true);
}

void CConfigDoc::ApplyAxles(const CAxlesEditor* dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_AXLES, STATUS_SET);
    if (dialog)
        dialog->GetAxles(m_pConfig->GetAxles());
    OnConfigChanged(COMPONENT_AXLES, true, true);
}

void CConfigDoc::ApplyAccessories(const CAccessoriesEditor* dialog)
{
    CWaitCursor wait;
    SetModifiedFlag(true);
    SetComponentStatus(COMPONENT_ACCESSORIES, STATUS_SET);
    if (dialog)
        dialog->GetAccessories(m_pConfig->GetAccessories());
    OnConfigChanged(COMPONENT_ACCESSORIES, true, true);
}

void CConfigDoc::ApplyShiftSchedule(const CShiftScheduleEditor* dialog)
{
    SetModifiedFlag(true);
    CTransmission& transmission = m_pConfig->GetTransmission();
    if (dialog)
        dialog->GetShiftSchedule(transmission);
    transmission.CalcUpshiftSpeeds(*m_pConfig);
    transmission.CalcDownshiftSpeeds(*m_pConfig);
    OnConfigChanged(7, false, true);
}

void CConfigDoc::closeFuelEconomyChart()
{
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    const std::optional<CViewClass>& chart = app->GetTemplate(DocTemplateId::FuelEcon).GetViewKind();
    if (!chart || !FindView(*chart))
        return;
    // The document must outlive its chart: its summary opens first when the
    // chart is its only window.
    if (GetViewCount() == 1) {
        CDocTemplate& summary = app->GetTemplate(DocTemplateId::Config);
        if (summary.GetViewKind())
            ToggleView(*summary.GetViewKind(), summary);
    }
    if (GetViewCount() > 1)
        ToggleView(*chart, app->GetTemplate(DocTemplateId::FuelEcon));
}

template <class TEditor, class TSet, class TApply>
void CConfigDoc::editComponent(int component, std::unique_ptr<TEditor> dialog, TSet set, TApply apply)
{
    if (!dialog)
        return;
    auto backup = std::make_unique<CConfig>(*m_pConfig);
    const bool wasModified = IsModified();
    SetModifiedFlag(false);
    set(*dialog);
    if (!dialog->Run()) {
        RestoreConfig(std::move(backup), wasModified, false, component);
        return;
    }
    apply(*dialog);
    backup.reset();
    if (component == COMPONENT_APPLICATION || component == COMPONENT_ENGINE)
        updateRegeneration(component == COMPONENT_APPLICATION);
    // A complete configuration joins the automatic performance comparison.
    if (IsConfigComplete())
        if (CAppHost* app = GetAppHost()) {
            app->SetSuppressAutoComparison(false);
            app->AddToAutoPerfComparison(*this, "auto");
            app->SetSuppressAutoComparison(true);
        }
}

void CConfigDoc::OnEditApplication()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_APPLICATION, editors->MakeApplicationEditor(),
        [this](CApplicationEditor& dialog) { dialog.SetApplication(*this, m_pConfig->GetApplication()); },
        [this](const CApplicationEditor& dialog) { ApplyApplication(&dialog); });
}

void CConfigDoc::OnEditEngine()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_ENGINE, editors->MakeEngineEditor(m_pConfig->GetEngine()),
        [this](CEngineEditor& dialog) { dialog.SetEngine(*this, m_pConfig->GetEngine()); },
        [this](const CEngineEditor& dialog) { ApplyEngine(dialog); });
}

void CConfigDoc::OnEditTransmission()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_TRANSMISSION, editors->MakeTransmissionEditor(),
        [this](CTransmissionEditor& dialog) { dialog.SetTransmission(*this, m_pConfig->GetTransmission()); },
        [this](const CTransmissionEditor& dialog) { ApplyTransmission(dialog); });
}

void CConfigDoc::OnEditDriveline()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    // The configuration stays as the error found it.
    try {
        editComponent(
            COMPONENT_DRIVELINE, editors->MakeDrivelineEditor(),
            [this](CDrivelineEditor& dialog) { dialog.SetDriveline(*this, GetDriveline()); },
            [this](const CDrivelineEditor& dialog) { ApplyDriveline(&dialog); });
    } catch (const std::exception& error) {
        ShowCaptionedMessage(std::string("Setting the driveline caused an exception : ") + error.what(), "Error",
                             MB_OK | MB_ICONERROR);
    }
}

void CConfigDoc::OnEditTires()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_TIRES, editors->MakeTiresEditor(),
        [this](CTiresEditor& dialog) { dialog.SetTires(*this, m_pConfig->GetTires()); },
        [this](const CTiresEditor& dialog) { ApplyTires(&dialog); });
}

void CConfigDoc::OnEditAxles()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_AXLES, editors->MakeAxlesEditor(),
        [this](CAxlesEditor& dialog) {
            dialog.SetAxles(*this, m_pConfig->GetAxles());
            // A first choice behind a road train: two more axles for every
            // trailer beyond the first.
            const int trailers = m_pConfig->GetApplication().m_TrailerCount;
            if (GetComponentStatus(COMPONENT_AXLES) == STATUS_NOT_SET && trailers > 1)
                dialog.SetAxleCount(dialog.GetAxleCount() + 2 * (trailers - 1));
        },
        [this](const CAxlesEditor& dialog) { ApplyAxles(&dialog); });
}

void CConfigDoc::OnEditAccessories()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_ACCESSORIES, editors->MakeAccessoriesEditor(),
        [this](CAccessoriesEditor& dialog) { dialog.SetAccessories(*this, m_pConfig->GetAccessories()); },
        [this](const CAccessoriesEditor& dialog) { ApplyAccessories(&dialog); });
}

void CConfigDoc::OnEditComponent(int component)
{
    switch (component) {
    case COMPONENT_APPLICATION:
        OnEditApplication();
        break;
    case COMPONENT_ENGINE:
        OnEditEngine();
        break;
    case COMPONENT_TRANSMISSION:
        OnEditTransmission();
        break;
    case COMPONENT_DRIVELINE:
        OnEditDriveline();
        break;
    case COMPONENT_TIRES:
        OnEditTires();
        break;
    case COMPONENT_AXLES:
        OnEditAxles();
        break;
    case COMPONENT_ACCESSORIES:
        OnEditAccessories();
        break;
    default:
        break;
    }
}

void CConfigDoc::OnAdvisoryNotes()
{
    if (IsConfigWarnDlgOpen())
        DestroyConfigWarnDlg();
    else
        m_pConfig->ShowAdvisoryNotes();
}

void CConfigDoc::OnRegenerationEditor()
{
    CComponentEditors* editors = GetComponentEditors();
    std::unique_ptr<CRegenerationEditor> dialog = editors ? editors->MakeRegenerationEditor() : nullptr;
    if (!dialog)
        return;
    if (CAppHost* app = GetAppHost())
        app->Features().UseFeature(FEATURE_AFTER_TREATMENT);
    CRegenSettings& regen = m_pConfig->GetRegenSettings();
    regen.m_RegenDataLoaded = 0;
    if (!IsConfigComplete()) {
        ShowMessageBox(IDS_COMPLETE_CONFIGURATION_FIRST);
        return;
    }
    const CEngineRating& rating = m_pConfig->GetEngine().m_Rated;
    if (rating.ModelYear < 2007) {
        ShowMessageBox(IDS_REGENERATION_MODEL_YEAR);
        return;
    }

    REGEN_EDITOR_FIELDS fields;
    fields.application = m_pConfig->GetApplication().GetApplicationName();
    fields.engineModel = rating.Model;
    fields.modelYear = std::to_string(rating.ModelYear);
    fields.ratedPower = std::to_string(rating.RatedHP);
    const std::string applicationKey = GetApplicationKey(m_pConfig->GetApplication().GetCategory());
    const CDataFileManager* tables = GetDataFileManager();
    CRegenSettings looked = regen;
    const REGEN_LOOKUP found =
        tables ? LookUpRegenerationDefaults(looked, rating, applicationKey, *tables) : REGEN_LOOKUP{};
    if (found.details)
        fields.powerThreshold = std::to_string(found.details->m_HPThreshold);

    fields.values = regen;
    if (m_RegenEdited != 1 || HasRegenerationKeyChanged()) {
        // Unlike an open, the editor shows defaults only when all of them are there.
        if (!found.complete) {
            ShowMessage(LoadStringOrThrow(IDS_NO_ATD_SUPPORT), MB_OK | MB_ICONWARNING);
            return;
        }
        fields.values = looked;
    }
    regen.m_TriggerHours = fields.values.m_TriggerHours;
    regen.m_TriggerMiles = fields.values.m_TriggerMiles;
    regen.m_TriggerKg = fields.values.m_TriggerKg;
    regen.m_RegenDataLoaded = 1;

    dialog->SetFields(fields);
    if (!dialog->Run())
        return;
    const CRegenSettings edited = dialog->GetFields().values;
    m_RegenEdited = 1;
    m_RegenKey = {rating.ModelYear, applicationKey, rating.Model, static_cast<std::int32_t>(rating.RatedHP)};
    regen.m_EditTriggerHours = edited.m_EditTriggerHours;
    regen.m_EditTriggerMiles = edited.m_EditTriggerMiles;
    regen.m_EditTriggerKg = edited.m_EditTriggerKg;
    regen.m_EditHwyRatio = edited.m_EditHwyRatio;
    regen.m_EditUrbanRatio = edited.m_EditUrbanRatio;
    regen.m_EditHwyRegen = edited.m_EditHwyRegen;
    regen.m_EditUrbanRegen = edited.m_EditUrbanRegen;
    regen.m_TriggersEdited = edited.m_TriggersEdited;
    regen.m_HwyRatioEdited = edited.m_HwyRatioEdited;
    regen.m_UrbanRatioEdited = edited.m_UrbanRatioEdited;
    regen.m_HwyRegenEdited = edited.m_HwyRegenEdited;
    regen.m_UrbanRegenEdited = edited.m_UrbanRegenEdited;
}

void CConfigDoc::OnUserShiftSchedule()
{
    CComponentEditors* editors = GetComponentEditors();
    std::unique_ptr<CShiftScheduleEditor> dialog = editors ? editors->MakeShiftScheduleEditor() : nullptr;
    if (!dialog)
        return;
    if (CAppHost* app = GetAppHost())
        app->Features().UseFeature(FEATURE_USER_SHIFT_SCHEDULE);
    if (!IsConfigComplete()) {
        ShowMessageBox(IDS_COMPLETE_CONFIGURATION_FIRST);
        return;
    }
    if (m_pConfig->IsAutomatic()) {
        ShowMessageBox(IDS_NOT_FOR_AUTOMATIC);
        return;
    }
    dialog->SetShiftSchedule(*this, m_pConfig->GetTransmission(), m_pConfig->GetAxles().GetSpeedCount());
    if (dialog->Run())
        ApplyShiftSchedule(dialog.get());
}

// --- Regeneration key and defaults ----------------------------------------------------

CConfigDoc::REGEN_KEY CConfigDoc::currentRegenerationKey()
{
    const CEngineRating& rating = m_pConfig->GetEngine().m_Rated;
    return {rating.ModelYear, GetApplicationKey(m_pConfig->GetApplication().GetCategory()), rating.Model,
            static_cast<std::int32_t>(rating.RatedHP)};
}

bool CConfigDoc::HasRegenerationKeyChanged()
{
    const REGEN_KEY current = currentRegenerationKey();
    if (current == m_RegenKey)
        return false;
    m_RegenKey = current;
    return true;
}

void CConfigDoc::updateRegeneration(bool application)
{
    const CEngineRating& rating = m_pConfig->GetEngine().m_Rated;
    if (application) {
        if (m_RegenKey.application.empty())
            m_RegenKey.application = GetApplicationKey(m_pConfig->GetApplication().GetCategory());
    } else {
        if (m_RegenKey.modelYear == 0)
            m_RegenKey.modelYear = rating.ModelYear;
        if (m_RegenKey.power == 0)
            m_RegenKey.power = static_cast<std::int32_t>(rating.RatedHP);
        if (m_RegenKey.engineModel.empty())
            m_RegenKey.engineModel = rating.Model;
    }
    if (rating.ModelYear < 2007) {
        m_pConfig->GetRegenSettings().m_RegenDataLoaded = 0;
        return;
    }
    if (m_RegenEdited == 1 && !HasRegenerationKeyChanged())
        return;
    LoadRegenerationDefaults();
    m_RegenEdited = 0;
}


// --- The installed component dialogs ---------------------------------------------------

namespace {
CComponentEditors* g_ComponentEditors = nullptr;
}

void SetComponentEditors(CComponentEditors* editors) { g_ComponentEditors = editors; }
CComponentEditors* GetComponentEditors() { return g_ComponentEditors; }
