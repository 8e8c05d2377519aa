/*
 * Cuts UTF-8 text by characters rather than bytes and makes the numbered description for an added
 * row.
 */
#include "documents/comparison_table_edit.h"

#include "documents/string_ids.h"
#include "foundation/string_table.h"

namespace {

// The byte length of the first count characters of UTF-8 text.
std::size_t utf8Prefix(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        // Steps over a lead byte, then its continuation bytes (10xxxxxx): for "é1", two bytes and
        // one, a count of 1 gives 2.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

} // namespace

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    return text.substr(0, utf8Prefix(text, count));
}

std::string AutomaticDescription(std::size_t line)
{
    return FormatText(IDS_CONFIG_N, static_cast<int>(line));
}
