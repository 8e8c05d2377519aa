// How a configuration document's components are edited: the component
// commands and their dialogs, what an edit invalidates, and the user's
// regeneration values.
#include "documents/config_doc.h"

#include "documents/app_host.h"
#include "documents/component_editors.h"
#include "documents/doc_template_id.h"
#include "documents/string_ids.h"
#include "datafiles/regen_details_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "model/transmission.h"
#include "model/transmission_tables.h"
#include "uikit/wait_cursor.h"

#include <stdexcept>
#include <string>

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
