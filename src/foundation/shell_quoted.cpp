#include "foundation/shell_quoted.h"

#include <string_view>

std::string ShellQuoted(const std::filesystem::path& path)
{
    std::string text = path.string();
    if (text.starts_with('-'))
        text = "./" + text;
    constexpr std::string_view PLAIN = "/._-+,:@%=";
    bool plain = !text.empty();
    for (const char c : text)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          PLAIN.find(c) != std::string_view::npos);
    if (plain)
        return text;
    // Between single quotes a shell takes every character as itself, but
    // the single quote, which ends the quoting: it is written '\''.
    std::string shell = "'";
    for (const char c : text)
        shell += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return shell + "'";
}
