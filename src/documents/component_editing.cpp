// How a configuration document's components are edited: the component
// commands and their dialogs, what an edit invalidates, and the user's
// regeneration values.
#include "documents/component_editing.h"

#include "datafiles/regen_details_data_file.h"
#include "dataset/data_file_manager.h"
#include "documents/app_host.h"
#include "documents/app_seams.h"
#include "documents/component_editors.h"
#include "documents/config_doc.h"
#include "documents/doc_template_id.h"
#include "documents/string_ids.h"
#include "foundation/current_user.h"
#include "foundation/feature_tracker.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/services.h"
#include "foundation/storage_helper.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/config.h"
#include "model/config_document_file.h"
#include "model/engine.h"
#include "model/engine_tables.h"
#include "model/transmission.h"
#include "model/transmission_tables.h"
#include "uikit/wait_cursor.h"

#include <QCoreApplication>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

CComponentEditing::CComponentEditing(CConfigDoc& document) : m_Doc(document) {}

// Fetched from the document on every call, because RestoreConfig can put another CConfig in its
// place; a reference must not be kept across that.
CConfig& CComponentEditing::config()
{
    return m_Doc.GetConfig();
}

// Translates a vehicle category into the key for the regeneration tables. A category without one
// is told to the user, and the warning text itself comes back as the key, so asking again shows
// the message again.
std::string CComponentEditing::GetApplicationKey(int category) const
{
    if (const std::optional<std::string> key = RegenApplicationKey(category))
        return *key;
    const std::string unknown = LoadStringOrThrow(IDS_UNKNOWN_APPLICATION);
    ShowMessage(unknown, MB_OK | MB_ICONWARNING);
    return unknown;
}

// Picks the application key and hands over to the free function of the same name, hence the
// leading :: in the last call; without it the name would resolve to this method. Without data
// tables the settings stay as they are.
void CComponentEditing::LoadRegenerationDefaults(bool resetFirst)
{
    const CDataFileManager* tables = GetDataFileManager();
    if (!tables)
        return;
    // The key only matters for an engine that has regeneration data: an
    // older one asks no question about its application.
    const std::string key = config().GetEngine().GetRating().ModelYear < 2007
                                ? std::string()
                                : GetApplicationKey(config().GetApplication().GetCategory());
    ::LoadRegenerationDefaults(config(), key, *tables, resetFirst);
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

// Two stored trees alike: the same names, kinds and bytes in the same order.
bool sameElements(const CStorageElement& a, const CStorageElement& b)
{
    if (a.m_IsStorage != b.m_IsStorage || a.m_Bytes != b.m_Bytes ||
        a.m_Children.size() != b.m_Children.size())
        return false;
    for (std::size_t i = 0; i < a.m_Children.size(); ++i) {
        const auto& [nameA, childA] = a.m_Children[i];
        const auto& [nameB, childB] = b.m_Children[i];
        // !childA != !childB is true when just one pointer is null, so the recursion runs only
        // with two elements; two null children count as alike.
        if (nameA != nameB || !childA != !childB || (childA && !sameElements(*childA, *childB)))
            return false;
    }
    return true;
}

// Whether two components would be saved alike: what the document keeps of a
// component is what an edit is judged by. One that cannot be written counts
// as changed.
template <class TComponent> bool storedAlike(const TComponent& before, const TComponent& after)
{
    // Writes the component into a storage tree of its own, as a save would, and gives null when
    // writing fails. The driveline is written through WriteToStorage and the others through
    // WriteStream, hence the compile-time branch.
    const auto written = [](const TComponent& component) -> std::shared_ptr<CStorageElement> {
        std::shared_ptr<CStorageElement> root = CStorageElement::NewStorage();
        CStorageHelper storage(root);
        if constexpr (std::is_same_v<TComponent, CDrivelineData>) {
            if (Failed(component.WriteToStorage(storage)))
                return nullptr;
        } else if (Failed(component.WriteStream(storage))) {
            return nullptr;
        }
        return root;
    };
    const std::shared_ptr<CStorageElement> a = written(before);
    const std::shared_ptr<CStorageElement> b = written(after);
    return a && b && sameElements(*a, *b);
}

// The dialog's rating read into engine from the tables and its curves set
// up; false when either fails. What the reading throws goes on.
bool readRating(const CEngineEditor& dialog, CEngine& engine)
{
    // The steps stop at the first that fails: no tables, a load that does not return 0, then the
    // splines, which are set up from what was loaded.
    const CDataFileManager* data = GetDataFileManager();
    return data &&
           engine.LoadFromDataFiles(dialog.GetRatingId(), dialog.IsCruiseRating(),
                                    programEngineTables(*data)) == 0 &&
           engine.SetupSplines();
}

// The dialog's torque limit, in the user's torque unit, and exempt gears.
// False says only that the dialog asked for no limit; a curve that cannot be
// capped throws, as the rating's load does.
void limitTorque(const CEngineEditor& dialog, CEngine& engine)
{
    // The limit is passed with the factor of the user's unit; without a current user the factor is
    // 1.0 and the number is taken as it stands.
    const CCurrentUser* user = GetCurrentUser();
    (void)engine.SetTorqueLimit(dialog.GetTorqueLimit(), user ? user->m_Units.GetTorqueFactor() : 1.0);
    engine.SetExemptGears(dialog.GetExemptGears());
}

} // namespace

// Rehearses an edit on a copy of the configuration and reports whether the document can do without
// it. True needs a component already set, a transfer that succeeds, checks that say nothing, every
// component status as before and an identical stored form. Any exception answers false, so that
// the caller goes on to the real change, which meets the same trouble and tells it.
template <class TTransfer>
bool CComponentEditing::changesNothing(int component, bool recompute, TTransfer transfer)
{
    const bool ofComponent = component >= 0 && component < CONFIG_COMPONENT_COUNT;
    // An OK on a component not yet set must go through even with equal values, since applying it
    // is what gives it STATUS_SET.
    if (ofComponent && config().GetStatus(component) != STATUS_SET)
        return false;
    // The copy is checked as the document would be; what its checks tell is
    // the real change's to tell.
    CScopedRecordingSink quiet;
    CConfig trial(config());
    try {
        if (!transfer(trial))
            return false;
        if (ofComponent)
            trial.CheckCompatibility(component, true);
        if (recompute)
            trial.CheckEngineTransmission(true);
    } catch (const std::exception&) {
        return false;
    }
    if (!quiet.Messages().empty())
        return false;
    // The checks may move the status of other components too, so all of them are compared, not
    // just the edited one's.
    for (int other = 0; other < CONFIG_COMPONENT_COUNT; ++other)
        if (trial.GetStatus(other) != config().GetStatus(other))
            return false;
    return storedAlike(config(), trial);
}

void CComponentEditing::SetDriveline(const CDrivelineData& driveline)
{
    config().SetDriveline(driveline);
}

// Brings what depends on the configuration in line after an edit. The checks run first, since they
// may change it; then the results are marked outdated and dropped; the advisory notes and views
// come last, so that they show the checked state. With 7, which RestoreConfig and the shift
// schedule pass, the compatibility check is skipped.
void CComponentEditing::OnConfigChanged(int component, bool recompute, bool markOutdated)
{
    if (component != 7)
        config().CheckCompatibility(component, true);
    if (recompute)
        config().CheckEngineTransmission(true);
    CAppHost* app = GetAppHost();
    if (markOutdated && app)
        app->MarkResultsOutdated();
    m_Doc.GetResults().ReleaseResults();
    // The last run's results were computed from the configuration before.
    if (CTorvaneDoc* results = m_Doc.GetResults().GetResultsDoc()) {
        // The pointer is cleared before the close, so that nothing called during it finds the
        // results document still registered.
        m_Doc.GetResults().SetResultsDoc(nullptr);
        results->OnCloseDocument();
    }
    config().UpdateAdvisoryNotes(0, 0, true);
    m_Doc.RefreshViews();
}

// Undoes what was applied while the dialog was open, after a Cancel. editComponent clears the
// modified flag before the dialog runs, so a set flag here means that something was applied;
// otherwise the backup is not used and only the flag goes back to wasModified.
void CComponentEditing::RestoreConfig(std::unique_ptr<CConfig> backup, bool wasModified, bool markOutdated,
                                      int component)
{
    if (m_Doc.IsModified() && backup) {
        m_Doc.SetConfig(std::move(backup));
        OnConfigChanged(7, false, markOutdated);
        // After a restore the component is either set or not set: a flagged status becomes
        // STATUS_NOT_SET.
        m_Doc.SetComponentStatus(
            component, m_Doc.GetComponentStatus(component) == STATUS_SET ? STATUS_SET : STATUS_NOT_SET);
    }
    m_Doc.SetModifiedFlag(wasModified);
}

// Takes the application from the dialog into the configuration, unless that would change nothing.
// A null dialog skips the rehearsal and marks the application as set with its present values.
void CComponentEditing::ApplyApplication(const CApplicationEditor* dialog)
{
    if (dialog && changesNothing(COMPONENT_APPLICATION, true, [dialog](CConfig& trial) {
            dialog->GetApplication(trial.GetApplication());
            // An auxiliary box the application rules out would go.
            return trial.GetTransmission().GetAuxRatioCount() == 0 ||
                   trial.GetApplication().GetCategory() == 2;
        }))
        return;
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    m_Doc.SetComponentStatus(COMPONENT_APPLICATION, STATUS_SET);
    if (dialog)
        dialog->GetApplication(config().GetApplication());
    CTransmission& transmission = config().GetTransmission();
    // Only category 2 keeps an auxiliary box. With 2 auxiliary ratios and category 1, the user is
    // warned and the count set to 0 before the checks in OnConfigChanged see the transmission.
    if (transmission.GetAuxRatioCount() != 0 && config().GetApplication().GetCategory() != 2) {
        ShowMessage(LoadStringOrThrow(IDS_NO_AUXILIARY_FOR_VEHICLE), MB_OK | MB_ICONWARNING,
                    IDS_NO_AUXILIARY_FOR_VEHICLE);
        transmission.SetAuxRatioCount(0);
    }
    OnConfigChanged(COMPONENT_APPLICATION, true, true);
}

// An engine chosen by rating is loaded from the tables, and a failed load leaves it flagged; a
// kept engine only takes over the dialog's values and torque limit, and its status is not set
// here. Either way the edit is first tried on a copy, and an unchanged one returns before the
// document is touched.
void CComponentEditing::ApplyEngine(const CEngineEditor& dialog)
{
    // A kept engine is the configuration's as it stands: reading its rating
    // again would fail once the rating has gone from the tables.
    const bool kept = dialog.KeepsEngine();
    if (kept) {
        CEngine edited = config().GetEngine();
        bool unchanged = false;
        try {
            dialog.GetEngine(edited);
            limitTorque(dialog, edited);
            unchanged = storedAlike(config().GetEngine(), edited);
        } catch (const std::exception&) {
            // Told by the real transfer below.
        }
        if (unchanged)
            return;
    } else if (changesNothing(COMPONENT_ENGINE, true, [&dialog](CConfig& trial) {
                   CEngine& engine = trial.GetEngine();
                   dialog.GetEngine(engine);
                   // A rating that cannot be read counts as a change, so that the real path below
                   // runs and flags the engine.
                   if (!readRating(dialog, engine))
                       return false;
                   limitTorque(dialog, engine);
                   return true;
               })) {
        return;
    }
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    if (!kept)
        m_Doc.SetComponentStatus(COMPONENT_ENGINE, STATUS_SET);
    CEngine& engine = config().GetEngine();
    dialog.GetEngine(engine);
    if (!kept) {
        try {
            if (!readRating(dialog, engine))
                m_Doc.SetComponentStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
        } catch (const std::exception& error) {
            // The engine is not usable as it stands: flagged, so that nothing is
            // computed from it until another rating is chosen.
            m_Doc.SetComponentStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
            throw std::runtime_error(
                QCoreApplication::translate(
                    "CComponentEditing",
                    "The following error was encountered while retrieving the engine data for "
                    "'%1' id = %2 : %3")
                    .arg(QString::fromStdString(dialog.GetEngineModel()))
                    .arg(dialog.GetRatingId())
                    .arg(QString::fromUtf8(error.what()))
                    .toStdString());
        }
    }
    // The limit caps curves, so it has to follow the load of the rating that supplies them; the
    // trial above keeps the same order.
    limitTorque(dialog, engine);
    if (engine.IsFuelMapAdvNone())
        m_Doc.GetResults().CloseFuelEconomyChart();
    OnConfigChanged(COMPONENT_ENGINE, true, true);
}

// Treats a kept and a newly chosen transmission apart, as ApplyEngine does. In addition the
// removed gears are offered after each OK: through chooseRemovedGears when nothing else changed,
// and directly by EditRemovedGears when something did.
void CComponentEditing::ApplyTransmission(const CTransmissionEditor& dialog)
{
    // A kept transmission is the configuration's as it stands: its record
    // may have gone from the table.
    const bool kept = dialog.KeepsTransmission();
    // With a user shift schedule CheckEngineTransmission is not called, neither in the trial nor
    // after the real change.
    const bool recompute = !dialog.IsUserShiftSchedule();
    if (kept) {
        CTransmission edited = config().GetTransmission();
        dialog.GetTransmission(edited);
        if (storedAlike(config().GetTransmission(), edited)) {
            chooseRemovedGears(recompute);
            return;
        }
    } else if (changesNothing(
                   COMPONENT_TRANSMISSION, !dialog.IsUserShiftSchedule(), [&dialog](CConfig& trial) {
                       CTransmission& transmission = trial.GetTransmission();
                       dialog.GetTransmission(transmission);
                       const CDataFileManager* data = GetDataFileManager();
                       return data && transmission.LoadFromDataFiles(programTransmissionTables(*data)) == 0;
                   })) {
        chooseRemovedGears(recompute);
        return;
    }
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    if (!kept)
        m_Doc.SetComponentStatus(COMPONENT_TRANSMISSION, STATUS_SET);
    CTransmission& transmission = config().GetTransmission();
    const std::uint16_t converterBefore = transmission.GetConverterNumber();
    dialog.GetTransmission(transmission);
    const CDataFileManager* data = GetDataFileManager();
    // A kept automatic with converter 3 before and 5 now loads converter 5; with 3 and 3 nothing
    // is read and the status stays as it was.
    if (kept) {
        // Only a converter chosen anew is read.
        if (transmission.IsAutomatic() && transmission.GetConverterNumber() != converterBefore &&
            (!data || transmission.LoadConverter(programTransmissionTables(*data)) != 0))
            m_Doc.SetComponentStatus(COMPONENT_TRANSMISSION, STATUS_FLAGGED);
    } else if (!data || transmission.LoadFromDataFiles(programTransmissionTables(*data)) != 0) {
        m_Doc.SetComponentStatus(COMPONENT_TRANSMISSION, STATUS_FLAGGED);
    }
    if (transmission.IsAutomatic())
        m_Doc.GetResults().CloseFuelEconomyChart();
    // The removed gears are asked for before OnConfigChanged, so that its checks see the final set
    // of gears.
    if (CComponentEditors* editors = GetComponentEditors())
        transmission.EditRemovedGears(editors->RemovedGearsChooser());
    OnConfigChanged(COMPONENT_TRANSMISSION, recompute, true);
}

void CComponentEditing::chooseRemovedGears(bool recompute)
{
    // The gears an auxiliary box leaves out are chosen after the dialog's
    // OK, which is the only way to them: an OK that changed nothing else
    // still offers them, and changes the configuration only when they change.
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    CTransmission& transmission = config().GetTransmission();
    // EditRemovedGears works on the document's own transmission, so the mask is saved first;
    // comparing the two tells whether the document is to be marked modified.
    const RemovedGearMask before = transmission.GetRemovedGears();
    transmission.EditRemovedGears(editors->RemovedGearsChooser());
    if (transmission.GetRemovedGears() == before)
        return;
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    OnConfigChanged(COMPONENT_TRANSMISSION, recompute, true);
}

// A kept driveline is judged by its stored form alone, one chosen anew by the full rehearsal with
// its checks. A kept one that did change is stored and gets STATUS_SET, unlike a kept engine or
// transmission, for which no status is set.
void CComponentEditing::ApplyDriveline(const CDrivelineEditor* dialog)
{
    if (dialog && dialog->KeepsDriveline()) {
        if (storedAlike(config().GetDriveline(), dialog->GetDriveline()))
            return;
    } else if (dialog && changesNothing(COMPONENT_DRIVELINE, true, [dialog](CConfig& trial) {
                   trial.SetDriveline(dialog->GetDriveline());
                   return true;
               }))
        return;
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    m_Doc.SetComponentStatus(COMPONENT_DRIVELINE, STATUS_SET);
    if (dialog)
        SetDriveline(dialog->GetDriveline());
    OnConfigChanged(COMPONENT_DRIVELINE, true, true);
}

// GetTires writes into an existing object, so the kept case edits a copy of the document's tires
// and compares the two. A null dialog skips both comparisons and only sets the status before the
// checks run.
void CComponentEditing::ApplyTires(const CTiresEditor* dialog)
{
    if (dialog && dialog->KeepsTires()) {
        CTires edited = config().GetTires();
        dialog->GetTires(edited);
        if (storedAlike(config().GetTires(), edited))
            return;
    } else if (dialog && changesNothing(COMPONENT_TIRES, true, [dialog](CConfig& trial) {
                   dialog->GetTires(trial.GetTires());
                   return true;
               }))
        return;
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    m_Doc.SetComponentStatus(COMPONENT_TIRES, STATUS_SET);
    if (dialog)
        dialog->GetTires(config().GetTires());
    OnConfigChanged(COMPONENT_TIRES, true, true);
}

// Kept axles are compared on a copy and others rehearsed, as in ApplyTires; an unchanged edit
// returns before the modified flag is set.
void CComponentEditing::ApplyAxles(const CAxlesEditor* dialog)
{
    if (dialog && dialog->KeepsAxles()) {
        CAxles edited = config().GetAxles();
        dialog->GetAxles(edited);
        if (storedAlike(config().GetAxles(), edited))
            return;
    } else if (dialog && changesNothing(COMPONENT_AXLES, true, [dialog](CConfig& trial) {
                   dialog->GetAxles(trial.GetAxles());
                   return true;
               }))
        return;
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    m_Doc.SetComponentStatus(COMPONENT_AXLES, STATUS_SET);
    if (dialog)
        dialog->GetAxles(config().GetAxles());
    OnConfigChanged(COMPONENT_AXLES, true, true);
}

// There is no kept case here: accessories from a dialog go straight to the rehearsal.
void CComponentEditing::ApplyAccessories(const CAccessoriesEditor* dialog)
{
    if (dialog && changesNothing(COMPONENT_ACCESSORIES, true, [dialog](CConfig& trial) {
            dialog->GetAccessories(trial.GetAccessories());
            return true;
        }))
        return;
    CWaitCursor wait;
    m_Doc.SetModifiedFlag(true);
    m_Doc.SetComponentStatus(COMPONENT_ACCESSORIES, STATUS_SET);
    if (dialog)
        dialog->GetAccessories(config().GetAccessories());
    OnConfigChanged(COMPONENT_ACCESSORIES, true, true);
}

void CComponentEditing::ApplyShiftSchedule(const CShiftScheduleEditor* dialog)
{
    // A schedule handed back with every shift point as it was is none the
    // user entered: the transmission keeps its schedule's kind.
    if (dialog && changesNothing(7, false, [dialog](CConfig& trial) {
            CTransmission& transmission = trial.GetTransmission();
            // The kind is put back after the transfer, so that it alone cannot make a schedule
            // with the same shift points look changed.
            const std::uint8_t kind = transmission.GetShiftSchedule();
            dialog->GetShiftSchedule(transmission);
            transmission.CalcUpshiftSpeeds(trial);
            transmission.CalcDownshiftSpeeds(trial);
            transmission.SetShiftSchedule(kind);
            return true;
        }))
        return;
    m_Doc.SetModifiedFlag(true);
    CTransmission& transmission = config().GetTransmission();
    if (dialog)
        dialog->GetShiftSchedule(transmission);
    // The shift speeds follow from the schedule just taken, so they are computed after the
    // transfer and before OnConfigChanged refreshes the views.
    transmission.CalcUpshiftSpeeds(config());
    transmission.CalcDownshiftSpeeds(config());
    OnConfigChanged(7, false, true);
}

// Runs one component dialog from start to finish: back up the configuration, clear the modified
// flag, fill the dialog, run it, then restore on Cancel or apply on OK. Clearing the flag turns it
// into a marker for changes made during the dialog; wasModified brings the earlier state back when
// there were none. The dialog is owned here and goes on return, and a null one makes the command
// do nothing.
template <class TEditor, class TSet, class TApply>
void CComponentEditing::editComponent(int component, std::unique_ptr<TEditor> dialog, TSet set, TApply apply)
{
    if (!dialog)
        return;
    // A full copy, since the checks after an Apply can change more than the component being
    // edited.
    auto backup = std::make_unique<CConfig>(config());
    const bool wasModified = m_Doc.IsModified();
    m_Doc.SetModifiedFlag(false);
    set(*dialog);
    if (!dialog->Run()) {
        RestoreConfig(std::move(backup), wasModified, false, component);
        return;
    }
    apply(*dialog);
    backup.reset();
    // Neither an Apply nor the OK changed anything (a kept component given
    // back as it was): the document stands as before the dialog.
    if (!m_Doc.IsModified()) {
        m_Doc.SetModifiedFlag(wasModified);
        return;
    }
    // Only these two feed the regeneration key, which is made of model year, application, engine
    // model and power.
    if (component == COMPONENT_APPLICATION || component == COMPONENT_ENGINE)
        updateRegeneration(component == COMPONENT_APPLICATION);
    // A complete configuration joins the automatic performance comparison.
    if (m_Doc.IsConfigComplete())
        if (CAppHost* app = GetAppHost()) {
            // Suppression is lifted for this one addition and left on afterwards, whatever it was
            // before.
            app->SetSuppressAutoComparison(false);
            app->AddToAutoPerfComparison(m_Doc, "auto");
            app->SetSuppressAutoComparison(true);
        }
}

// Like the other edit commands below, it supplies only what differs: the component number, the
// dialog from the installed editors, how to fill it and how to apply it. editComponent does the
// rest.
void CComponentEditing::OnEditApplication()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_APPLICATION, editors->MakeApplicationEditor(),
        [this](CApplicationEditor& dialog) { dialog.SetApplication(m_Doc, config().GetApplication()); },
        [this](const CApplicationEditor& dialog) { ApplyApplication(&dialog); });
}

// The engine editor alone is made from the component it will edit; it is still filled by
// SetEngine, as the others are by their own setters.
void CComponentEditing::OnEditEngine()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_ENGINE, editors->MakeEngineEditor(config().GetEngine()),
        [this](CEngineEditor& dialog) { dialog.SetEngine(m_Doc, config().GetEngine()); },
        [this](const CEngineEditor& dialog) { ApplyEngine(dialog); });
}

void CComponentEditing::OnEditTransmission()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_TRANSMISSION, editors->MakeTransmissionEditor(),
        [this](CTransmissionEditor& dialog) { dialog.SetTransmission(m_Doc, config().GetTransmission()); },
        [this](const CTransmissionEditor& dialog) { ApplyTransmission(dialog); });
}

void CComponentEditing::OnEditDriveline()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    // The configuration stays as the error found it.
    try {
        editComponent(
            COMPONENT_DRIVELINE, editors->MakeDrivelineEditor(),
            [this](CDrivelineEditor& dialog) { dialog.SetDriveline(m_Doc, m_Doc.GetDriveline()); },
            [this](const CDrivelineEditor& dialog) { ApplyDriveline(&dialog); });
    } catch (const std::exception& error) {
        ShowCaptionedMessage(
            QCoreApplication::translate("CComponentEditing", "Setting the driveline caused an exception : %1")
                .arg(QString::fromUtf8(error.what()))
                .toStdString(),
            QCoreApplication::translate("CComponentEditing", "Error").toStdString(), MB_OK | MB_ICONERROR);
    }
}

void CComponentEditing::OnEditTires()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_TIRES, editors->MakeTiresEditor(),
        [this](CTiresEditor& dialog) { dialog.SetTires(m_Doc, config().GetTires()); },
        [this](const CTiresEditor& dialog) { ApplyTires(&dialog); });
}

void CComponentEditing::OnEditAxles()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_AXLES, editors->MakeAxlesEditor(),
        [this](CAxlesEditor& dialog) {
            dialog.SetAxles(m_Doc, config().GetAxles());
            // A first choice behind a road train: two more axles for every
            // trailer beyond the first.
            const int trailers = config().GetApplication().m_TrailerCount;
            // For three trailers 2 * (3 - 1) adds 4, so a dialog showing 5 axles goes to 9. Axles
            // that are already set or flagged keep their own count.
            if (m_Doc.GetComponentStatus(COMPONENT_AXLES) == STATUS_NOT_SET && trailers > 1)
                dialog.SetAxleCount(dialog.GetAxleCount() + 2 * (trailers - 1));
        },
        [this](const CAxlesEditor& dialog) { ApplyAxles(&dialog); });
}

void CComponentEditing::OnEditAccessories()
{
    CComponentEditors* editors = GetComponentEditors();
    if (!editors)
        return;
    editComponent(
        COMPONENT_ACCESSORIES, editors->MakeAccessoriesEditor(),
        [this](CAccessoriesEditor& dialog) { dialog.SetAccessories(m_Doc, config().GetAccessories()); },
        [this](const CAccessoriesEditor& dialog) { ApplyAccessories(&dialog); });
}

// Leads a component number to its edit command; a number without a case does nothing.
void CComponentEditing::OnEditComponent(int component)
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

// Works as a toggle decided by the window's own open state, so it stays in step when the window
// was closed another way.
void CComponentEditing::OnAdvisoryNotes()
{
    if (IsConfigWarnDlgOpen())
        DestroyConfigWarnDlg();
    else
        config().ShowAdvisoryNotes();
}

// Lets the user edit the regeneration values of a complete configuration whose engine is of model
// year 2007 or later. The dialog opens with the user's own values while the key they were entered
// for still holds, otherwise with the tables' defaults. On OK the edits and their flags are copied
// back and the key is remembered, which lets updateRegeneration keep them.
void CComponentEditing::OnRegenerationEditor()
{
    CComponentEditors* editors = GetComponentEditors();
    std::unique_ptr<CRegenerationEditor> dialog = editors ? editors->MakeRegenerationEditor() : nullptr;
    if (!dialog)
        return;
    if (CAppHost* app = GetAppHost())
        app->Features().UseFeature(FEATURE_AFTER_TREATMENT);
    CRegenSettings& regen = config().GetRegenSettings();
    // Stays 0 on each early return below, and becomes 1 only once the values for the editor are in
    // place.
    regen.m_RegenDataLoaded = 0;
    if (!m_Doc.IsConfigComplete()) {
        ShowMessageBox(IDS_COMPLETE_CONFIGURATION_FIRST);
        return;
    }
    const CEngineRating& rating = config().GetEngine().GetRating();
    if (rating.ModelYear < 2007) {
        ShowMessageBox(IDS_REGENERATION_MODEL_YEAR);
        return;
    }

    REGEN_EDITOR_FIELDS fields;
    fields.application = config().GetApplication().GetApplicationName();
    fields.engineModel = rating.Model;
    fields.modelYear = std::to_string(rating.ModelYear);
    fields.ratedPower = std::to_string(rating.RatedHP);
    const std::string applicationKey = GetApplicationKey(config().GetApplication().GetCategory());
    const CDataFileManager* tables = GetDataFileManager();
    // The defaults are looked up into a copy, so that a lookup finding only part of them leaves
    // the document's settings alone.
    CRegenSettings looked = regen;
    const REGEN_LOOKUP found =
        tables ? LookUpRegenerationDefaults(looked, rating, applicationKey, *tables) : REGEN_LOOKUP{};
    if (found.details)
        fields.powerThreshold = std::to_string(found.details->m_HPThreshold);

    fields.values = regen;
    // The order of the two tests matters: HasRegenerationKeyChanged also stores the new key, so it
    // is asked only when there are edits to protect. With m_RegenEdited 1 and the same key, the
    // user's values set above stay.
    if (m_RegenEdited != 1 || HasRegenerationKeyChanged()) {
        // Unlike an open, the editor shows defaults only when all of them are there.
        if (!found.complete) {
            ShowMessage(LoadStringOrThrow(IDS_NO_ATD_SUPPORT), MB_OK | MB_ICONWARNING);
            return;
        }
        fields.values = looked;
    }
    // Written before the dialog runs, so the trigger values and the loaded mark stay even when the
    // user cancels.
    regen.m_TriggerHours = fields.values.m_TriggerHours;
    regen.m_TriggerMiles = fields.values.m_TriggerMiles;
    regen.m_TriggerKg = fields.values.m_TriggerKg;
    regen.m_RegenDataLoaded = 1;

    dialog->SetFields(fields);
    if (!dialog->Run())
        return;
    const CRegenSettings edited = dialog->GetFields().values;
    // From here on the edits are tied to this key: another model year, application, engine model
    // or power makes them give way to the defaults.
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

// The feature is counted as soon as there is a dialog, before the two refusals, so refused
// attempts count too. The schedule is not run through editComponent: no backup is taken, and
// ApplyShiftSchedule is called only on OK.
void CComponentEditing::OnUserShiftSchedule()
{
    CComponentEditors* editors = GetComponentEditors();
    std::unique_ptr<CShiftScheduleEditor> dialog = editors ? editors->MakeShiftScheduleEditor() : nullptr;
    if (!dialog)
        return;
    if (CAppHost* app = GetAppHost())
        app->Features().UseFeature(FEATURE_USER_SHIFT_SCHEDULE);
    if (!m_Doc.IsConfigComplete()) {
        ShowMessageBox(IDS_COMPLETE_CONFIGURATION_FIRST);
        return;
    }
    if (config().IsAutomatic()) {
        ShowMessageBox(IDS_NOT_FOR_AUTOMATIC);
        return;
    }
    dialog->SetShiftSchedule(m_Doc, config().GetTransmission(), config().GetAxles().GetSpeedCount());
    if (dialog->Run())
        ApplyShiftSchedule(dialog.get());
}

// --- Regeneration key and defaults ----------------------------------------------------

CComponentEditing::REGEN_KEY CComponentEditing::currentRegenerationKey()
{
    const CEngineRating& rating = config().GetEngine().GetRating();
    return {rating.ModelYear, GetApplicationKey(config().GetApplication().GetCategory()), rating.Model,
            static_cast<std::int32_t>(rating.RatedHP)};
}

// Compares and takes over in one step: a changed key is stored at once, so a second call on the
// same configuration answers false. Ask once and keep the answer.
bool CComponentEditing::HasRegenerationKeyChanged()
{
    const REGEN_KEY current = currentRegenerationKey();
    if (current == m_RegenKey)
        return false;
    m_RegenKey = current;
    return true;
}

// Decides after an application or engine edit whether the regeneration values still hold. Empty
// parts of the key are filled first, so that a first choice does not count as a change. Then an
// engine before 2007 only has its loaded mark cleared, user edits under the same key are kept, and
// anything else loads the defaults and drops the edited mark.
void CComponentEditing::updateRegeneration(bool application)
{
    const CEngineRating& rating = config().GetEngine().GetRating();
    if (application) {
        if (m_RegenKey.application.empty())
            m_RegenKey.application = GetApplicationKey(config().GetApplication().GetCategory());
    } else {
        // Only zero or empty parts are filled. A key holding 2010 against an engine of 2013 keeps
        // 2010, and the comparison below then sees the change if the user has edited values.
        if (m_RegenKey.modelYear == 0)
            m_RegenKey.modelYear = rating.ModelYear;
        if (m_RegenKey.power == 0)
            m_RegenKey.power = static_cast<std::int32_t>(rating.RatedHP);
        if (m_RegenKey.engineModel.empty())
            m_RegenKey.engineModel = rating.Model;
    }
    if (rating.ModelYear < 2007) {
        config().GetRegenSettings().m_RegenDataLoaded = 0;
        return;
    }
    // m_RegenEdited is tested first: without user edits the key is not compared and the defaults
    // are loaded each time.
    if (m_RegenEdited == 1 && !HasRegenerationKeyChanged())
        return;
    LoadRegenerationDefaults();
    m_RegenEdited = 0;
}

// --- The installed component dialogs ---------------------------------------------------

CComponentEditors* GetComponentEditors()
{
    // The fallback is a null pointer, given both without an application and with an empty seam, so
    // callers have to check for it.
    return AppSeam(&CAppSeams::componentEditors);
}
