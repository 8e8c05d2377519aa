// The checks a configuration runs after a component changed, its hooks into
// the advisory notes and their window, and the title and subject texts of the
// document's summary information.
#include "model/config.h"

#include "datafiles/converter_compatibility_data_file.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/config_tables.h"
#include "model/display_units.h"
#include "model/string_ids.h"

#include <algorithm>

namespace {

// The engines the maker's automated schedule is made for.
constexpr const char* kAutomatedScheduleEngines[] = {"VK11", "VK14"};

} // namespace

// --- Compatibility -----------------------------------------------------------------

bool CConfig::ContainsValue(std::uint16_t value, const std::vector<std::uint16_t>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Answers true while the application, engine or transmission is not STATUS_SET, and for a
// transmission that is not automatic. STATUS_FLAGGED counts as not set here, so a transmission
// that was flagged once passes until its status is set again.
bool CConfig::IsTransmissionCompatible(const CConfigTables& tables) const
{
    if (m_Status[COMPONENT_APPLICATION] != STATUS_SET || m_Status[COMPONENT_ENGINE] != STATUS_SET ||
        m_Status[COMPONENT_TRANSMISSION] != STATUS_SET || !m_Transmission.IsAutomatic())
        return true;
    std::vector<std::uint16_t> allowed;
    tables.compatibility.GetCompatibleTransmissions(m_Application.GetVocationCode(), m_Engine.m_Cruise.InUse == 1,
                                                    m_Engine.m_Rated.EngineId, m_Engine.m_Cruise.EngineId,
                                                    allowed);
    // The list starts empty, so when the tables add no number for this vocation and engine
    // pairing, the transmission is incompatible.
    return ContainsValue(m_Transmission.m_TransmissionNumber, allowed);
}

// Judges the transmission and converter numbers as a pair, behind the same status gate as
// IsTransmissionCompatible. With a cruise rating in use both engine ids have to be listed, and one
// miss is enough for false.
bool CConfig::IsConverterCompatible(const CConfigTables& tables) const
{
    if (m_Status[COMPONENT_APPLICATION] != STATUS_SET || m_Status[COMPONENT_ENGINE] != STATUS_SET ||
        m_Status[COMPONENT_TRANSMISSION] != STATUS_SET || !m_Transmission.IsAutomatic())
        return true;
    const int vocation = m_Application.GetVocationCode();
    const auto listed = [&](int engineId) {
        // A result of 0 is what counts as listed; any other value is a miss.
        return tables.compatibility.IsCompatible(vocation, engineId, m_Transmission.m_TransmissionNumber,
                                                 m_Transmission.m_ConverterNumber) == 0;
    };
    if (!listed(m_Engine.m_Rated.EngineId))
        return false;
    return !m_Engine.m_Cruise.InUse || listed(m_Engine.m_Cruise.EngineId);
}

// False only when both components are set and the peak torque is strictly above the limit. With a
// limit of 1650 a peak of 1650 passes and 1651 fails, unless m_TorqueLimited is 1, which lets any
// torque pass.
bool CConfig::IsTorqueWithinLimit() const
{
    return !(m_Status[COMPONENT_ENGINE] == STATUS_SET && m_Status[COMPONENT_TRANSMISSION] == STATUS_SET &&
             m_Engine.m_Rated.PeakTorque > m_Transmission.m_TorqueLimit && m_Engine.m_TorqueLimited != 1);
}

void CConfig::CheckCompatibility(int index, int show) { CheckCompatibility(index, show, ProgramConfigTables()); }

// Runs the checks that concern the component at index. A finding lowers a status to STATUS_FLAGGED
// whether or not show is set, since show governs only the boxes. Nothing here raises a status back
// to STATUS_SET. The driveline, tires and accessories indexes have no check of their own.
void CConfig::CheckCompatibility(int index, int show, const CConfigTables& tables)
{
    // Each finding has its own box, in the order of the checks.
    const auto flag = [&](unsigned message, int component) {
        if (show)
            ShowMessageBox(message);
        SetStatus(component, STATUS_FLAGGED);
    };
    if (index == COMPONENT_APPLICATION || index == COMPONENT_ENGINE || index == COMPONENT_TRANSMISSION) {
        // The converter is asked about only when the transmission itself passes, so this block
        // shows at most one box.
        if (!IsTransmissionCompatible(tables))
            flag(IDS_TRANSMISSION_INCOMPATIBLE, COMPONENT_TRANSMISSION);
        else if (!IsConverterCompatible(tables))
            flag(IDS_CONVERTER_INCOMPATIBLE, COMPONENT_TRANSMISSION);
    }
    const bool twoSpeedAxle = m_Axles.GetSpeedCount() > 1;
    const bool auxiliaryBox = m_Transmission.GetAuxRatioCount() > 0;
    switch (index) {
    case COMPONENT_APPLICATION:
        // VehType is a bit mask of application classes. A mask of 6 holds the bits 2 and 4, so a
        // class bit of 4 passes, while a class bit of 1 gives 0 and flags the engine.
        if (m_Status[COMPONENT_ENGINE] == STATUS_SET &&
            (m_Engine.m_Rated.VehType & GetApplicationClassBit(m_Application.m_VehicleType)) == 0)
            flag(IDS_ENGINE_INCOMPATIBLE, COMPONENT_ENGINE);
        break;
    case COMPONENT_ENGINE:
        // IsTorqueWithinLimit needs the transmission at STATUS_SET, so one that was flagged above
        // is not reported a second time for its torque.
        if (!IsTorqueWithinLimit())
            flag(IDS_TORQUE_ABOVE_CAPACITY, COMPONENT_TRANSMISSION);
        break;
    case COMPONENT_TRANSMISSION:
        // The transmission is what changed, so the conflict is marked on the axles. The two tests
        // are independent: an automatic that also has auxiliary ratios gives two boxes.
        if (m_Transmission.IsAutomatic() && twoSpeedAxle)
            flag(IDS_AUTOMATIC_WITH_TWO_SPEED_AXLE, COMPONENT_AXLES);
        if (auxiliaryBox && twoSpeedAxle)
            flag(IDS_AUXILIARY_WITH_TWO_SPEED_AXLE, COMPONENT_AXLES);
        break;
    case COMPONENT_AXLES:
        // The same conflict seen from the other side: the axles were just changed, so the
        // transmission takes the flag.
        if (auxiliaryBox && twoSpeedAxle)
            flag(IDS_AUXILIARY_WITH_TWO_SPEED_AXLE, COMPONENT_TRANSMISSION);
        break;
    default:
        break;
    }
}

// Does nothing until engine, transmission, axles, tires and accessories are all STATUS_SET;
// application and driveline are not asked for. The order after that matters: converter match, then
// the choice of schedule, then the rebuild that uses it.
void CConfig::CheckEngineTransmission(int rebuild, ScheduleRebuild reason)
{
    for (const int component : {COMPONENT_ENGINE, COMPONENT_TRANSMISSION, COMPONENT_AXLES, COMPONENT_TIRES,
                                COMPONENT_ACCESSORIES}) {
        if (m_Status[static_cast<std::size_t>(component)] != STATUS_SET)
            return;
    }
    // The engine's curve is built before the converter is matched, and a failed curve skips the
    // match.
    if (m_Transmission.IsAutomatic()) {
        // The engine's power net of the accessories decides the match, so an
        // engine that cannot drive the converter points at the accessories.
        if (!m_Engine.BuildKFactorCurve(*this) || !m_Transmission.MatchConverter(*this)) {
            ShowMessageBox(IDS_INSUFFICIENT_ENGINE_POWER);
            // This flag also makes later calls return at the status loop above, until the
            // accessories are set again. The return leaves the shift schedule untouched.
            SetStatus(COMPONENT_ACCESSORIES, STATUS_FLAGGED);
            return;
        }
    }
    // Has to come before the rebuild, or the schedule would be built for a type this engine or
    // transmission does not allow.
    if (m_Transmission.m_ShiftSchedule == SHIFT_VX9 && !AllowsAutomatedSchedule(this))
        m_Transmission.m_ShiftSchedule = SHIFT_PROGRESSIVE;
    // Only a rebuild value of exactly 1 builds the schedule. A nonzero result from the build flags
    // the transmission, with no message from here.
    if (rebuild == 1 && m_Transmission.BuildShiftSchedule(*this, reason) != 0)
        SetStatus(COMPONENT_TRANSMISSION, STATUS_FLAGGED);
}

// The model has to equal a listed name exactly: "VK11" passes, "VK11 " with a trailing space does
// not. A user schedule is refused whatever the engine.
bool CConfig::AllowsAutomatedSchedule(const CConfig* config) const
{
    const CConfig& checked = config ? *config : *this;
    if (!checked.m_Transmission.IsAutomatedFamily() || checked.m_Transmission.m_ShiftSchedule == SHIFT_USER)
        return false;
    const std::string& model = checked.m_Engine.m_Rated.Model;
    return std::any_of(std::begin(kAutomatedScheduleEngines), std::end(kAutomatedScheduleEngines),
                       [&](const char* engine) { return model == engine; });
}

// --- Advisory notes --------------------------------------------------------------------

void CConfig::UpdateAdvisoryNotes(int first, int second, int ask)
{
    // There are no notes while the switch is off, and then the window is left alone too.
    if (!m_AdvisoryNotes)
        return;
    // Taken before Update, because the offer below depends on whether there were notes before this
    // change.
    const int countBefore = m_AdvisoryNotes->GetCount();
    m_AdvisoryNotes->Update(this);
    if (IsConfigWarnDlgOpen())
        GetConfigWarnDlg()->SetWarnings(*m_AdvisoryNotes);
    if (m_AdvisoryNotes->GetCount() == 0) {
        if (IsConfigWarnDlgOpen())
            DestroyConfigWarnDlg();
        return;
    }
    CAdvisoryNotesWindow* window = MakeConfigWarnDlg();
    // Without a window (no dialogs installed) there is nothing to offer.
    if (first != second || !ask || !window)
        return;
    // Going from 0 notes to 3 leads to the question, going from 2 to 3 does not. After a "no" it
    // is therefore not asked again until the notes have dropped to none and come back.
    if (window->IsCreated() || countBefore != 0)
        return;
    const std::string question =
        LoadStringOrThrow(IDS_NOTES_QUESTION) + LoadStringOrThrow(IDS_NOTES_QUESTION_END);
    if (ShowMessage(question, MB_YESNO | MB_ICONQUESTION, IDS_NOTES_QUESTION) != IDYES)
        return;
    window->Create(*m_AdvisoryNotes);
}

void CConfig::ShowAdvisoryNotes()
{
    if (!m_AdvisoryNotes)
        return;
    // A window that is already created is left as it is; only a missing one is filled and shown.
    if (m_AdvisoryNotes->GetCount() > 0) {
        CAdvisoryNotesWindow* window = MakeConfigWarnDlg();
        if (window && !window->IsCreated())
            window->Create(*m_AdvisoryNotes);
        return;
    }
    if (IsConfigWarnDlgOpen())
        DestroyConfigWarnDlg();
    // An incomplete configuration without notes gets no message, since notes may still appear as
    // components are set.
    if (IsComplete())
        ShowMessageBox(IDS_NO_NOTES);
}

int CConfig::GetAdvisoryNoteCount() const { return m_AdvisoryNotes ? m_AdvisoryNotes->GetCount() : 0; }

// Empty when notes are switched off. The index is passed on unchecked, so callers keep it below
// GetAdvisoryNoteCount.
std::string CConfig::GetAdvisoryNote(int index) const
{
    return m_AdvisoryNotes ? m_AdvisoryNotes->GetWarning(index) : std::string();
}

std::string CConfig::GetAdvisoryHint(int index) const
{
    return m_AdvisoryNotes ? m_AdvisoryNotes->GetHint(index) : std::string();
}

// --- Title and subject -------------------------------------------------------------------
// A piece longer than the room a title gives it (79, 9 and 49 characters)
// is kept whole: cutting it would cut a name.

std::string CConfig::transmissionPiece() const
{
    // Anything but STATUS_SET reads as unspecified, so a flagged transmission loses its name in
    // the title. The application and engine pieces follow the same rule.
    if (m_Status[COMPONENT_TRANSMISSION] != STATUS_SET)
        return LoadStringOrThrow(IDS_UNSPECIFIED_TRANSMISSION);
    return m_Transmission.GetManufacturer() + " " + m_Transmission.GetModel();
}

std::string CConfig::applicationName() const
{
    if (m_Status[COMPONENT_APPLICATION] != STATUS_SET)
        return LoadStringOrThrow(IDS_UNSPECIFIED_VEHICLE);
    return m_Application.GetApplicationName();
}

std::string CConfig::enginePiece() const
{
    if (m_Status[COMPONENT_ENGINE] != STATUS_SET)
        return LoadStringOrThrow(IDS_UNSPECIFIED_ENGINE);
    const CUnitSettings units = CurrentUnitSettings();
    // One factor converts both ratings, so the rated and cruise figures always share the single
    // unit label.
    const double powerFactor = units.GetPowerFactor();
    const CEngineRating& rated = m_Engine.m_Rated;
    if (m_Engine.m_Cruise.InUse == 1)
        return FormatText(IDS_CRUISE_PAIRING_ENGINE, rated.RatedHP * powerFactor,
                          m_Engine.m_Cruise.RatedHP * powerFactor, units.GetPowerLabel().c_str(),
                          rated.Model.c_str());
    return FormatText(IDS_RATED_ENGINE, rated.RatedHP * powerFactor, units.GetPowerLabel().c_str(),
                      rated.Model.c_str());
}

std::string CConfig::GetTitle() const
{
    const CUnitSettings units = CurrentUnitSettings();
    // Without a set application the weight is a dash, and the unit label still follows it. No
    // space is added between the two here.
    const std::string weight = m_Status[COMPONENT_APPLICATION] == STATUS_SET
                                   ? FormatC("%.0f", m_Application.GetGrossWeight(units.GetWeightFactor()))
                                   : std::string("-");
    return weight + units.GetWeightLabel() + " " + applicationName() + " with " + enginePiece() + " and " +
           transmissionPiece() + " transmission.";
}

std::string CConfig::GetSubject() const { return applicationName() + " with " + enginePiece(); }
