#pragma once
// What the result-table tests share: the display units of a logged-in user,
// a table as text (its clipboard text with the notes after it), and the names
// the steady-state results are filed by.
#include "foundation/clipboard_text.h"
#include "foundation/current_user.h"
#include "foundation/data_table.h"
#include "foundation/services.h"
#include "performance/result_tables.h"
#include "performance/start_table.h"

#include <string>

// A logged-in user with the English (0) or metric (1) units for the life of
// a scope.
class ScopedUnits {
public:
    explicit ScopedUnits(int preset) : m_Scope(m_Context)
    {
        m_User.m_Units.SetPreset(preset);
        m_Context.currentUser = &m_User;
    }
    CUnitSettings& Units() { return m_User.m_Units; }

private:
    CCurrentUser m_User;
    CServiceContext m_Context;
    CScopedServiceContext m_Scope;
};

// Lines end in LF here so that the expected files read as plain text.
inline std::string ClipboardLines(const CClipboardText& clip)
{
    std::string text = clip.GetText();
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    return lines + "\n";
}

inline std::string NotesText(const CDataTable& table)
{
    if (table.m_Notes.empty())
        return std::string();
    std::string text = "\nAdditional Notes:\n";
    for (const std::string& note : table.m_Notes)
        text += note + "\n";
    return text;
}

// The clipboard text of a table followed by its notes.
inline std::string TableText(const CDataTable& table)
{
    CClipboardText clip;
    table.CopyToClipboardText(clip);
    return ClipboardLines(clip) + NotesText(table);
}

// Each steady-state result by the name that its expected texts and its part
// of the reference dump are filed under, row for row with
// STEADY_STATE_RESULTS: a result added there without its name here does not
// build, so that neither leaves it out unseen.
struct NAMED_RESULT {
    int type;
    const char* name;
};
inline constexpr NAMED_RESULT NAMED_RESULTS[] = {
    {RESULT_ACCELERATION, "acceleration"},     {RESULT_FUEL_ECONOMY, "fuel_economy"},
    {RESULT_GRADEABILITY, "gradeability"},     {RESULT_OPERATING_RANGE, "operating_range"},
    {RESULT_SHIFT_SCHEDULE, "shift_schedule"}, {RESULT_STARTABILITY, "startability"},
    {RESULT_VEHICLE_POWER, "vehicle_power"},
};
static_assert(FollowsSteadyStateResults(NAMED_RESULTS, &NAMED_RESULT::type));

// A result table as its expected text holds it: the startability as its
// start table's clipboard text, any other as TableText.
inline std::string ResultText(int type, const CDataTable& table)
{
    if (type != RESULT_STARTABILITY)
        return TableText(table);
    CClipboardText clip;
    CopyStartTableToClipboardText(dynamic_cast<const CStartTable&>(table), clip);
    return ClipboardLines(clip);
}
