#include "datafiles/address_owner_table.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"

// The texts are formats from the string table, paired here with their
// arguments.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

void ShowAddressOwnerMessage(unsigned id, const std::string& name, const std::string& detail)
{
    std::string format;
    LoadStringOrThrow(format, id);
    const std::string text = detail.empty() ? FormatC(format.c_str(), name.c_str())
                                            : FormatC(format.c_str(), name.c_str(), detail.c_str());
    ShowMessage(text, MB_OK | MB_ICONWARNING);
}

std::string LastProblemOf(const CDataFile& table)
{
    return table.GetProblems().empty() ? std::string() : table.GetProblems().back();
}

std::string NoMemoryText()
{
    std::string text;
    LoadStringOrThrow(text, IDS_OWNER_NO_MEMORY);
    return text;
}
