/*
 * Supplies the matching, ordering and character counting for lists of names, folding only the
 * letters A to Z.
 */
#include "people/accounts/listed_names.h"

#include "datafiles/record_codec.h"
#include "foundation/utf8.h"

#include <algorithm>
#include <cstdint>

namespace {
char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool SameName(std::string_view a, std::string_view b)
{
    return record_codec::EqualsNoCase(a, b);
}

bool ListedBefore(std::string_view a, std::string_view b)
{
    const auto folded = [](char x, char y) {
        // Unsigned comparison puts bytes from 0x80 up after ASCII even where char is signed.
        return static_cast<unsigned char>(FoldCase(x)) < static_cast<unsigned char>(FoldCase(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded))
        return false;
    // Reached only when the folded texts are equal: "ANN" comes before "Ann".
    return a < b;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    // NextUtf8 moves i forward; the loop header only counts.
    for (std::size_t i = 0; i < text.size(); ++count) {
        std::uint32_t codePoint = 0;
        NextUtf8(text, i, codePoint);
    }
    return count;
}
