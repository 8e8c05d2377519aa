#include "foundation/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, DecodesWellFormedAndRejectsTheRest)
{
    struct Case {
        const char* bytes;
        bool ok;
        std::uint32_t codePoint;
    };
    const Case cases[] = {
        {"A", true, 0x41},
        {"\xC2\xB0", true, 0xB0},             // degree sign
        {"\xE2\x82\xAC", true, 0x20AC},       // euro sign
        {"\xF0\x9F\x9A\x9B", true, 0x1F69B},  // lorry
        {"\xC0\xAF", false, 0},               // overlong '/'
        {"\xED\xA0\x80", false, 0},           // surrogate
        {"\xE2\x82", false, 0},               // cut short
        {"\x80", false, 0},                   // continuation byte first
    };
    for (const auto& c : cases) {
        const std::string_view text(c.bytes);
        std::size_t i = 0;
        std::uint32_t cp = 0;
        EXPECT_EQ(NextUtf8(text, i, cp), c.ok) << c.bytes;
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
    const std::string text = "ab\xC2\xB0" "c"; // a, b, degree sign, c
    EXPECT_EQ(Utf8PrefixLength(text, 10), 5u);
    EXPECT_EQ(Utf8PrefixLength(text, 4), 4u);
    EXPECT_EQ(Utf8PrefixLength(text, 3), 2u);
    EXPECT_EQ(Utf8PrefixLength(text, 0), 0u);
}
