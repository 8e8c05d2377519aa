/*
 * Decodes, encodes, shortens and cleans UTF-8 text. NextUtf8 advances its index on failure as well
 * as success, which is what lets the loop in Rewritten end on any input. ValidUtf8 and CleanText
 * copy plain ASCII directly and send other text through Rewritten, which decodes and re-encodes it
 * character by character.
 */
#include "foundation/utf8.h"

bool NextUtf8(std::string_view text, std::size_t& i, std::uint32_t& codePoint)
{
    // The caller must ensure i < text.size(); it is not tested here.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        codePoint = lead;
        ++i;
        return true;
    }
    std::size_t length = 0;
    // The lead's high bits give the length and its low bits the first part of the value: E2 82 AC
    // has length 3 and builds 2, 0x82, then 0x20AC.
    if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1Fu;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0Fu;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07u;
        length = 4;
    } else {
        ++i;
        return false;
    }
    if (i + length > text.size()) {
        ++i;
        return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: E2
            // 41 42 gives false, then 'A' and 'B'.
            ++i;
            return false;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Indexed by length, the least value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += length;
    return true;
}

void AppendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::size_t end = limit;
    // text[end] is the first byte left out; while it is a continuation byte the cut lies inside a
    // character. For 61 E2 82 AC and limit 3, end moves from 3 to 1.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

namespace {

bool IsControl(std::uint32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

std::string Rewritten(std::string_view text, bool dropControls)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t codePoint = 0;
        // After a failure codePoint may hold a half-built value, so it is overwritten.
        if (!NextUtf8(text, i, codePoint))
            codePoint = 0xFFFD;
        if (dropControls && IsControl(codePoint) && codePoint != '\t')
            continue;
        AppendUtf8(out, codePoint);
    }
    return out;
}

// Most texts are plain ASCII and come back unchanged.
bool IsPlainAscii(std::string_view text, bool allowControls)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            return false;
        // Must agree with IsControl, or CleanText would return a control character unchanged. C1
        // controls need no test, as their UTF-8 form starts with a byte above 0x7F.
        if (!allowControls && (byte < 0x20 || byte == 0x7F) && byte != '\t')
            return false;
    }
    return true;
}

} // namespace

std::string ValidUtf8(std::string_view text)
{
    if (IsPlainAscii(text, true))
        return std::string(text);
    return Rewritten(text, false);
}

std::string CleanText(std::string_view text)
{
    if (IsPlainAscii(text, false))
        return std::string(text);
    return Rewritten(text, true);
}
