#include "datafiles/route_file_messages.h"

#include "foundation/format.h"
#include "foundation/string_table.h"

std::string TripFromToText(const std::string& from, const std::string& to, const std::string& suffix)
{
    return FormatText(62990, from.c_str(), to.c_str(), suffix.c_str());
}

std::string TripDescriptionText(const std::string& description)
{
    return FormatText(62991, description.c_str());
}

std::string LegContextText(int legId)
{
    return FormatText(62992, legId);
}

std::string LegFileNameRefusedText(const std::string& legFileName, const std::string& reason)
{
    // The name comes from a data file: its control characters are shown, not
    // passed on to whatever displays the message.
    std::string shown;
    for (const char c : legFileName) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? FormatC("\\x%02X", static_cast<unsigned>(byte)) : std::string(1, c);
    }
    return FormatText(62993, shown.c_str(), reason.c_str());
}

std::string LegFileNameEmptyText()
{
    return LoadStringOrThrow(62994);
}

std::string LegFileNameTooLongText(std::size_t bytes, int maxBytes)
{
    return FormatText(62995, bytes, maxBytes);
}

std::string LegFileNameSeparatorText(char separator)
{
    return FormatText(62996, separator);
}

std::string LegFileNameParentText()
{
    return LoadStringOrThrow(62997);
}

std::string LegFileNameWildcardText(char wildcard)
{
    return FormatText(62998, wildcard);
}

std::string LegFileNameControlText(unsigned char control)
{
    return FormatText(62999, static_cast<unsigned>(control));
}

std::string LegRowContextText(const std::string& legFileName, int row)
{
    return FormatText(62970, legFileName.c_str(), row);
}

std::string NotFiniteText(const char* column, double value)
{
    return FormatText(62971, column, FormatC("%g", value).c_str());
}

std::string OutOfRangeText(const char* column, double value, const char* unit, double low, double high)
{
    return FormatText(62972, column, value, unit, low, high, unit);
}

std::string DistanceGoesBackText(double distance, double previous)
{
    return FormatText(62973, distance, previous);
}

std::string GradeTooSteepText(double grade, double steepest)
{
    return FormatText(62974, grade, steepest);
}

std::string SpeedLimitOutOfRangeText(double limit, double lowest, double highest)
{
    return FormatText(62975, limit, lowest, highest);
}
