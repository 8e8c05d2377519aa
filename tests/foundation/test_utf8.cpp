/*
 * Checks the decoding and encoding of single characters, the cutting of a text to a byte limit,
 * and two ways of repairing a text. NextUtf8 moves the caller's index past what it has read, and
 * AppendUtf8 must turn the code point back into the same bytes. ValidUtf8 replaces malformed
 * bytes; CleanText does so too and also drops control characters except the tab.
 */
#include "foundation/utf8.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(Utf8, DecodesWellFormedAndRejectsTheRest)
{
    struct Case {
        const char* bytes;
        bool ok;
        std::uint32_t codePoint;
    };
    const Case cases[] = {
        {"A", true, 0x41},
        {"\xC2\xB0", true, 0xB0},            // degree sign
        {"\xE2\x82\xAC", true, 0x20AC},      // euro sign
        {"\xF0\x9F\x9A\x9B", true, 0x1F69B}, // lorry
        {"\xC0\xAF", false, 0},              // overlong '/'
        {"\xED\xA0\x80", false, 0},          // surrogate
        {"\xE2\x82", false, 0},              // cut short
        {"\x80", false, 0},                  // continuation byte first
    };
    for (const auto& c : cases) {
        const std::string_view text(c.bytes);
        std::size_t i = 0;
        std::uint32_t cp = 0;
        EXPECT_EQ(NextUtf8(text, i, cp), c.ok) << c.bytes;
        // A rejected sequence moves the index by one byte, whatever its length, so a loop over a
        // text makes progress and tries again at the next byte.
        EXPECT_EQ(i, c.ok ? text.size() : 1u) << c.bytes;
        if (c.ok) {
            EXPECT_EQ(cp, c.codePoint);
            std::string again;
            AppendUtf8(again, cp);
            EXPECT_EQ(again, text);
        }
    }
}

TEST(Utf8, PrefixNeverSplitsACharacter)
{
    const std::string text = "ab\xC2\xB0"
                             "c"; // a, b, degree sign, c
    // A limit of 3 would fall between the two bytes of the degree sign, so the length goes back to
    // 2.
    EXPECT_EQ(Utf8PrefixLength(text, 10), 5u);
    EXPECT_EQ(Utf8PrefixLength(text, 4), 4u);
    EXPECT_EQ(Utf8PrefixLength(text, 3), 2u);
    EXPECT_EQ(Utf8PrefixLength(text, 0), 0u);
}

TEST(Utf8, ValidAndCleanTexts)
{
    struct Case {
        const char* what;
        std::string text;
        std::string valid;
        std::string clean;
    };
    // Literals are split before a B because a \x escape would take it in as another hex digit. The
    // length 10 includes the NUL before the C and the one that ends the literal.
    const Case cases[] = {
        {"plain", "Axle 3.42", "Axle 3.42", "Axle 3.42"},
        {"a stray byte",
         "A\xFF"
         "B",
         "A\xEF\xBF\xBD"
         "B",
         "A\xEF\xBF\xBD"
         "B"},
        {"cut short", "A\xE2\x82", "A\xEF\xBF\xBD\xEF\xBF\xBD", "A\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"controls", std::string("A\tB\r\n\x1b\x7f\0C", 10), std::string("A\tB\r\n\x1b\x7f\0C", 10), "A\tBC"},
        {"C1 control",
         "A\xC2\x9F"
         "B",
         "A\xC2\x9F"
         "B",
         "AB"},
        {"no-break space stays",
         "A\xC2\xA0"
         "B",
         "A\xC2\xA0"
         "B",
         "A\xC2\xA0"
         "B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.what;
        EXPECT_EQ(CleanText(c.text), c.clean) << c.what;
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
