#pragma once
// UTF-8 helpers for the places where text meets a byte limit or another encoding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Decodes the character at text[i] and moves i past it. A byte that does not
// begin a well-formed sequence (overlong forms, surrogates and values above
// U+10FFFF included) gives false and moves i by one byte.
bool NextUtf8(std::string_view text, std::size_t& i, std::uint32_t& codePoint);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, std::uint32_t codePoint);

// The longest prefix of text of at most limit bytes that does not split a character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit);

// The text as valid UTF-8: each byte that begins no well-formed character (or
// the part of one that was cut off) becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

// ValidUtf8 without the control characters (C0, DEL and C1) other than TAB:
// text that came from a file and will be shown, printed or written back into a
// line of a file.
std::string CleanText(std::string_view text);
