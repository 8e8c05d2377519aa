/*
 * Builds the messages and names of the route network from string-table entries, so that the code
 * supplies only the values. Entries with values go through FormatText, whose arguments must agree
 * with the entry's placeholders in type and order; fixed sentences are loaded with
 * LoadStringOrThrow. Some results are pieces of others: a trip description becomes the suffix of a
 * trip name, and a reason goes into the refusal of a leg file name.
 */
#include "datafiles/route_file_messages.h"

#include "datafiles/string_ids.h"
#include "foundation/format.h"
#include "foundation/string_table.h"

std::string TripFromToText(const std::string& from, const std::string& to, const std::string& suffix)
{
    // The suffix is expected ready-made, from TripDescriptionText or empty.
    return FormatText(IDS_TRIP_FROM_TO, from.c_str(), to.c_str(), suffix.c_str());
}

std::string TripDescriptionText(const std::string& description)
{
    return FormatText(IDS_TRIP_DESCRIPTION, description.c_str());
}

std::string LegContextText(int legId)
{
    return FormatText(IDS_LEG_CONTEXT, legId);
}

std::string LegFileNameRefusedText(const std::string& legFileName, const std::string& reason)
{
    // The name comes from a data file: its control characters are shown, not
    // passed on to whatever displays the message.
    std::string shown;
    for (const char c : legFileName) {
        // Compared as unsigned: where char is signed, bytes from 0x80 up would be negative, count
        // as below 0x20 and be escaped. As it is they pass unchanged, while a tab becomes the four
        // characters \x09.
        const auto byte = static_cast<unsigned char>(c);
        shown +=
            byte < 0x20 || byte == 0x7f ? FormatC("\\x%02X", static_cast<unsigned>(byte)) : std::string(1, c);
    }
    return FormatText(IDS_LEG_FILE_NAME_REFUSED, shown.c_str(), reason.c_str());
}

std::string LegFileNameEmptyText()
{
    return LoadStringOrThrow(IDS_LEG_FILE_NAME_EMPTY);
}

std::string LegFileNameTooLongText(std::size_t bytes, int maxBytes)
{
    return FormatText(IDS_LEG_FILE_NAME_TOO_LONG, bytes, maxBytes);
}

std::string LegFileNameSeparatorText(char separator)
{
    return FormatText(IDS_LEG_FILE_NAME_SEPARATOR, separator);
}

std::string LegFileNameParentText()
{
    return LoadStringOrThrow(IDS_LEG_FILE_NAME_PARENT);
}

std::string LegFileNameWildcardText(char wildcard)
{
    return FormatText(IDS_LEG_FILE_NAME_WILDCARD, wildcard);
}

std::string LegFileNameControlText(unsigned char control)
{
    // Widened to an unsigned integer so that the code is formatted as a number, not as the control
    // character itself.
    return FormatText(IDS_LEG_FILE_NAME_CONTROL, static_cast<unsigned>(control));
}

std::string LegRowContextText(const std::string& legFileName, int row)
{
    return FormatText(IDS_LEG_ROW_CONTEXT, legFileName.c_str(), row);
}

std::string LegLineContextText(const std::string& legFileName, int line)
{
    return FormatText(IDS_LEG_LINE_CONTEXT, legFileName.c_str(), line);
}

std::string LegLineEmptyText()
{
    return LoadStringOrThrow(IDS_LEG_LINE_EMPTY);
}

std::string NotFiniteText(const char* column, double value)
{
    // The value is turned into text first; %g writes an infinity or a NaN as a word such as inf or
    // nan.
    return FormatText(IDS_SEGMENT_NOT_FINITE, column, FormatC("%g", value).c_str());
}

std::string OutOfRangeText(const char* column, double value, const char* unit, double low, double high)
{
    // The unit is passed twice, once for the value and once for the bounds.
    return FormatText(IDS_SEGMENT_OUT_OF_RANGE, column, value, unit, low, high, unit);
}

std::string DistanceGoesBackText(double distance, double previous)
{
    return FormatText(IDS_DISTANCE_GOES_BACK, distance, previous);
}

std::string GradeTooSteepText(double grade, double steepest)
{
    return FormatText(IDS_GRADE_TOO_STEEP, grade, steepest);
}

std::string SpeedLimitOutOfRangeText(double limit, double lowest, double highest)
{
    return FormatText(IDS_SPEED_LIMIT_OUT_OF_RANGE, limit, lowest, highest);
}

std::string LegsOfNoRouteSetAsideText(const std::string& pathFile, const std::string& routeIds,
                                      const std::string& kept)
{
    // All three arguments are strings, so the compiler cannot notice two of them swapped.
    return FormatText(IDS_LEGS_OF_NO_ROUTE_SET_ASIDE, pathFile.c_str(), routeIds.c_str(), kept.c_str());
}

std::string LegsOfNoRouteKeptText(const std::string& pathFile, const std::string& routeIds,
                                  const std::string& why)
{
    return FormatText(IDS_LEGS_OF_NO_ROUTE_KEPT, pathFile.c_str(), routeIds.c_str(), why.c_str());
}
