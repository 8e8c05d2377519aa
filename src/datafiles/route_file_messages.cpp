#include "datafiles/route_file_messages.h"

#include "foundation/format.h"
#include "foundation/string_table.h"

// The formats come from the string table, whose entries this file pairs with
// their arguments.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

std::string TripFromToText(const std::string& from, const std::string& to, const std::string& suffix)
{
    return FormatC(LoadStringOrThrow(62990).c_str(), from.c_str(), to.c_str(), suffix.c_str());
}

std::string TripDescriptionText(const std::string& description)
{
    return FormatC(LoadStringOrThrow(62991).c_str(), description.c_str());
}

std::string LegContextText(int legId) { return FormatC(LoadStringOrThrow(62992).c_str(), legId); }

std::string LegFileNameRefusedText(const std::string& legFileName, const std::string& reason)
{
    // The name comes from a data file: its control characters are shown, not
    // passed on to whatever displays the message.
    std::string shown;
    for (const char c : legFileName) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? FormatC("\\x%02X", static_cast<unsigned>(byte)) : std::string(1, c);
    }
    return FormatC(LoadStringOrThrow(62993).c_str(), shown.c_str(), reason.c_str());
}

std::string LegFileNameEmptyText() { return LoadStringOrThrow(62994); }

std::string LegFileNameTooLongText(std::size_t bytes, int maxBytes)
{
    return FormatC(LoadStringOrThrow(62995).c_str(), bytes, maxBytes);
}

std::string LegFileNameSeparatorText(char separator) { return FormatC(LoadStringOrThrow(62996).c_str(), separator); }

std::string LegFileNameParentText() { return LoadStringOrThrow(62997); }

std::string LegFileNameWildcardText(char wildcard) { return FormatC(LoadStringOrThrow(62998).c_str(), wildcard); }

std::string LegFileNameControlText(unsigned char control)
{
    return FormatC(LoadStringOrThrow(62999).c_str(), static_cast<unsigned>(control));
}

std::string LegRowContextText(const std::string& legFileName, int row)
{
    return FormatC(LoadStringOrThrow(62970).c_str(), legFileName.c_str(), row);
}

std::string NotFiniteText(const char* column, double value)
{
    return FormatC(LoadStringOrThrow(62971).c_str(), column, FormatC("%g", value).c_str());
}

std::string OutOfRangeText(const char* column, double value, const char* unit, double low, double high)
{
    return FormatC(LoadStringOrThrow(62972).c_str(), column, value, unit, low, high, unit);
}

std::string DistanceGoesBackText(double distance, double previous)
{
    return FormatC(LoadStringOrThrow(62973).c_str(), distance, previous);
}

std::string GradeTooSteepText(double grade, double steepest)
{
    return FormatC(LoadStringOrThrow(62974).c_str(), grade, steepest);
}

std::string SpeedLimitOutOfRangeText(double limit, double lowest, double highest)
{
    return FormatC(LoadStringOrThrow(62975).c_str(), limit, lowest, highest);
}
