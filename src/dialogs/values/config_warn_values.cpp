/*
 * Copies the advisory notes with their hints and computes where the window's controls go.
 */
#include "dialogs/values/config_warn_values.h"

#include "model/config_warnings.h"

#include <exception>

void CConfigWarnValues::SetWarnings(const CConfigWarnings& notes)
{
    std::vector<NOTE> copied;
    for (int i = 0; i < notes.GetCount(); ++i) {
        NOTE note{notes.GetWarning(i), {}};
        // A missing hint costs the user that hint only, not the window.
        try {
            note.hint = notes.GetHint(i);
        } catch (const std::exception&) {
        }
        copied.push_back(std::move(note));
    }
    // Replaced in one step at the end, so an exception from GetWarning leaves the former notes
    // whole.
    m_Notes = std::move(copied);
}

std::string CConfigWarnValues::GetWarning(int index) const
{
    return index >= 0 && index < GetCount() ? m_Notes[static_cast<std::size_t>(index)].text : std::string();
}

std::string CConfigWarnValues::GetHint(int index) const
{
    return index >= 0 && index < GetCount() ? m_Notes[static_cast<std::size_t>(index)].hint : std::string();
}

// For a 400 x 300 client, 80 x 20 buttons and a margin of 12, the buttons start at 300 - 30 = 270
// and Close at x = 308. The list is 300 - 12 - 40 = 248 high and ends at 260, which leaves a gap
// of 10.
NOTES_LAYOUT LayOutNotes(int width, int height, int buttonWidth, int buttonHeight, int margin)
{
    NOTES_LAYOUT layout;
    const int top = height - (3 * buttonHeight) / 2;
    layout.close = {width - margin - buttonWidth, top, buttonWidth, buttonHeight};
    layout.hint = {margin, top, buttonWidth, buttonHeight};
    layout.list = {margin, margin, width - 2 * margin, height - margin - 2 * buttonHeight};
    return layout;
}
