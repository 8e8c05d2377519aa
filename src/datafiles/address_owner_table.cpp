#include "datafiles/address_owner_table.h"

#include "foundation/message_sink.h"
#include "foundation/string_table.h"

void ShowAddressOwnerMessage(FormatId id, const std::string& name, const std::string& detail)
{
    // The detail goes in even when empty: a text that names it then reads an
    // empty string, and one that does not ignores it.
    ShowMessage(FormatText(id, name.c_str(), detail.c_str()), MB_OK | MB_ICONWARNING);
}

std::string NoMemoryText()
{
    std::string text;
    LoadStringOrThrow(text, IDS_OWNER_NO_MEMORY);
    return text;
}
