// The configuration object: construction and copy, statuses, accessors, its
// hooks into the advisory notes and their window, and the configuration's side
// of the transmission's gear steps and converter match.
#include "model/config.h"

#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "model/advisory_notes_window.h"
#include "model/config_status_observer.h"
#include "model/config_tables.h"
#include "model/string_ids.h"

namespace {

// Shared by all configurations and consulted by the constructors. Changing it does not by itself
// add notes to, or remove them from, a configuration that already exists.
bool g_ConfigWarningsEnabled = true;

} // namespace

bool IsConfigWarningsEnabled()
{
    return g_ConfigWarningsEnabled;
}

void EnableConfigWarnings(bool value)
{
    g_ConfigWarningsEnabled = value;
}

// --- Construction ------------------------------------------------------------------

CConfig::CConfig()
{
    if (IsConfigWarningsEnabled())
        m_AdvisoryNotes.emplace();
}

// The status observer is left out of the copy, so status changes in the copy do not reach the
// source's marks. The notes are not copied either: they are made anew, depending on the current
// setting and not on whether the source has any.
CConfig::CConfig(const CConfig& source)
    : CTransmissionContext(source), m_Application(source.m_Application), m_Axles(source.m_Axles),
      m_Accessories(source.m_Accessories), m_Engine(source.m_Engine), m_Transmission(source.m_Transmission),
      m_Driveline(source.m_Driveline), m_Regen(source.m_Regen), m_Status(source.m_Status)
{
    m_Tires.Copy(source.m_Tires);
    if (IsConfigWarningsEnabled()) {
        m_AdvisoryNotes.emplace();
        m_AdvisoryNotes->Update(this);
    }
    // Needs the components and statuses copied first, as it returns early unless the ones it uses
    // are set. It can show a message, flag the accessories or change the shift schedule, so the
    // copy may end up different from its source.
    CheckEngineTransmission(true, ScheduleRebuild::Refresh);
}

CConfig::~CConfig() = default;

// --- Status ------------------------------------------------------------------------

void CConfig::SetStatus(int index, std::int32_t value)
{
    // An index out of range, negative ones included, throws std::out_of_range before the observer
    // is told anything.
    m_Status.at(static_cast<std::size_t>(index)) = value;
    if (m_StatusObserver)
        m_StatusObserver->SetComponentMark(index, value);
}

void CConfig::ResetStatus()
{
    // Written straight to the array, so the observer is not told of a reset, unlike with
    // SetStatus.
    m_Status.fill(STATUS_NOT_SET);
    m_Status[COMPONENT_ACCESSORIES] = STATUS_SET;
}

bool CConfig::IsComplete() const
{
    for (const std::int32_t status : m_Status) {
        // A flagged component makes the configuration incomplete just as an unset one does.
        if (status != STATUS_SET)
            return false;
    }
    return true;
}

// --- Accessors -----------------------------------------------------------------------

std::string CConfig::GetGearLabel(Direction direction, std::uint8_t step) const
{
    return m_Transmission.GetGearLabel(direction, step, m_Axles.GetSpeedCount());
}

// --- The program's tables ------------------------------------------------------------------

HRESULT CConfig::ReadStream(CStorageHelper& storage, int major, int minor)
{
    return ReadStream(storage, major, minor, ProgramConfigTables());
}

void CConfig::CheckCompatibility(int index, bool show)
{
    CheckCompatibility(index, show, ProgramConfigTables());
}

// --- Advisory notes --------------------------------------------------------------------

void CConfig::UpdateAdvisoryNotes(int first, int second, bool ask)
{
    if (!m_AdvisoryNotes)
        return;
    // Taken before the update so that the question below can tell a first note from a further one:
    // going from 0 to 2 notes may ask, going from 2 to 3 does not.
    const int countBefore = m_AdvisoryNotes->GetCount();
    m_AdvisoryNotes->Update(this);
    if (IsConfigWarnDlgOpen())
        GetConfigWarnDlg()->SetWarnings(*m_AdvisoryNotes);
    // An open window has already been given the empty list; it is then closed, and no question
    // follows.
    if (m_AdvisoryNotes->GetCount() == 0) {
        if (IsConfigWarnDlgOpen())
            DestroyConfigWarnDlg();
        return;
    }
    CAdvisoryNotesWindow* window = MakeConfigWarnDlg();
    // Without a window (no dialogs installed) there is nothing to offer.
    if (first != second || !ask || !window)
        return;
    // A window already created was refreshed above and needs no offer.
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
    // Works on the notes as last updated; nothing is recalculated here.
    if (m_AdvisoryNotes->GetCount() > 0) {
        CAdvisoryNotesWindow* window = MakeConfigWarnDlg();
        if (window && !window->IsCreated())
            window->Create(*m_AdvisoryNotes);
        return;
    }
    if (IsConfigWarnDlgOpen())
        DestroyConfigWarnDlg();
    // An incomplete configuration without notes gets no message, since "no notes" would say little
    // before all components are set.
    if (IsComplete())
        ShowMessageBox(IDS_NO_NOTES);
}

int CConfig::GetAdvisoryNoteCount() const
{
    // Without a notes object the count is 0 and the two text getters below return empty strings,
    // so callers need not ask whether notes were enabled.
    return m_AdvisoryNotes ? m_AdvisoryNotes->GetCount() : 0;
}

std::string CConfig::GetAdvisoryNote(int index) const
{
    return m_AdvisoryNotes ? m_AdvisoryNotes->GetWarning(index) : std::string();
}

std::string CConfig::GetAdvisoryHint(int index) const
{
    return m_AdvisoryNotes ? m_AdvisoryNotes->GetHint(index) : std::string();
}

// --- The transmission's view ------------------------------------------------------------

int CConfig::GetGovernedRpm() const
{
    return m_Engine.GetGovernedRpm();
}

double CConfig::GetPeakTorqueRpm() const
{
    return m_Engine.GetRating().PeakTorqueRPM;
}

double CConfig::FindKFactorRpm(double kFactor) const
{
    // The engine is handed the whole configuration, as it is for BuildKFactorCurve, which
    // CheckEngineTransmission runs before the converter match.
    return m_Engine.FindKFactorRpm(kFactor, *this);
}
