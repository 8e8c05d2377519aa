#include "datafiles/data_file_messages.h"

#include "datafiles/data_file.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "foundation/utf8.h"

#include <charconv>

// The formats come from the string table, whose entries this file pairs with
// their arguments.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

std::string LineContextText(const std::string& file, int line)
{
    return FormatC(LoadStringOrThrow(62900).c_str(), file.c_str(), line);
}

std::string RecordContextText(const std::string& file, int record)
{
    return FormatC(LoadStringOrThrow(62901).c_str(), file.c_str(), record);
}

std::string ProblemText(const std::string& where, const std::string& what)
{
    return FormatC(LoadStringOrThrow(62902).c_str(), where.c_str(), what.c_str());
}

std::string LineTooLongText(int maxCharacters)
{
    return FormatC(LoadStringOrThrow(62903).c_str(), maxCharacters, CDataFile::BUFFER_SIZE - 1);
}

std::string NotAWholeNumberText(const char* column, const char* found)
{
    return FormatC(LoadStringOrThrow(62904).c_str(), column, found ? found : "");
}

std::string IdOutOfRangeText(const char* column, int found, long long min, long long max)
{
    return FormatC(LoadStringOrThrow(62905).c_str(), column, found, min, max);
}

std::string TextTooLongText(const char* column, std::size_t foundBytes, int maxBytes)
{
    return FormatC(LoadStringOrThrow(62906).c_str(), column, foundBytes, maxBytes);
}

std::string UnterminatedTextText(const char* column, int width)
{
    return FormatC(LoadStringOrThrow(62907).c_str(), column, width, width - 1);
}

std::string HeaderMismatchText(const std::string& file, const std::string& foundName, int foundSize,
                               const std::string& expectedName, int expectedSize)
{
    return FormatC(LoadStringOrThrow(62908).c_str(), file.c_str(), foundName.c_str(), foundSize, expectedName.c_str(),
                   expectedSize);
}

std::string HeaderShortText(const std::string& file)
{
    return FormatC(LoadStringOrThrow(62909).c_str(), file.c_str(), CDataFile::HEADER_SIZE);
}

std::string TrailingBytesText(const std::string& file, long long bytes, int recordSize)
{
    return FormatC(LoadStringOrThrow(62910).c_str(), file.c_str(), bytes, recordSize);
}

std::string ReadFailedText(const std::string& file) { return FormatC(LoadStringOrThrow(62911).c_str(), file.c_str()); }

std::string WriteFailedText(const std::string& file, const std::string& reason)
{
    return FormatC(LoadStringOrThrow(62912).c_str(), file.c_str(), reason.c_str());
}

std::string CacheNotWrittenText(const std::string& cacheFile, const std::string& reason,
                                const std::string& csvFile)
{
    return FormatC(LoadStringOrThrow(62913).c_str(), cacheFile.c_str(), reason.c_str(), csvFile.c_str());
}

std::string CacheNotReadBackText(const std::string& cacheFile, const std::string& csvFile)
{
    return FormatC(LoadStringOrThrow(62914).c_str(), cacheFile.c_str(), csvFile.c_str());
}

std::string LineDoesNotFitText(const std::string& file, int record, int maxCharacters)
{
    return FormatC(LoadStringOrThrow(62915).c_str(), file.c_str(), record, maxCharacters);
}

std::string NotFiniteText(const char* column, const char* found)
{
    return FormatC(LoadStringOrThrow(62940).c_str(), column, CleanText(found ? found : "").c_str());
}

namespace {
// Shortest text that reads back as the value ("nan", "inf", "3.4028235e+38").
std::string numberText(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}
} // namespace

std::string CacheNotFiniteText(const char* column, double found)
{
    return FormatC(LoadStringOrThrow(62941).c_str(), column, numberText(found).c_str());
}

std::string NumberOutOfRangeText(const char* column, double found, double min, double max)
{
    return FormatC(LoadStringOrThrow(62942).c_str(), column, numberText(found).c_str(), numberText(min).c_str(),
                   numberText(max).c_str());
}

std::string HeaderLineText(const std::string& found, const std::string& expected)
{
    // Only as much of the line as tells it apart, as valid text.
    constexpr std::size_t kShown = 80;
    std::string shown = CleanText(found);
    if (shown.size() > kShown) {
        shown.resize(Utf8PrefixLength(shown, kShown));
        shown += "...";
    }
    return FormatC(LoadStringOrThrow(62943).c_str(), shown.c_str(), expected.c_str());
}

std::string LineCutShortText(int fields, int expectedFields)
{
    return FormatC(LoadStringOrThrow(62944).c_str(), fields, expectedFields);
}

std::string CacheCutShortText(const std::string& file, int counted, long long found)
{
    return FormatC(LoadStringOrThrow(62945).c_str(), file.c_str(), counted, found);
}
