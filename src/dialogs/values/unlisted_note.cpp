/*
 * Formats the notice naming a component, or returns empty text without one.
 */
#include "dialogs/values/unlisted_note.h"

#include "dialogs/string_ids.h"
#include "foundation/string_table.h"

std::string UnlistedNote(const std::string& name)
{
    return name.empty() ? std::string() : FormatText(IDS_CURRENT_NOT_LISTED, name.c_str());
}
