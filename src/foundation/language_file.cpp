#include "foundation/language_file.h"

#include "foundation/utf8.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace {

bool isUtf8(std::string_view text)
{
    std::uint32_t codePoint = 0;
    for (std::size_t i = 0; i < text.size();)
        if (!NextUtf8(text, i, codePoint))
            return false;
    return true;
}

// The text of a line with its escapes undone; none for an unknown escape or a
// backslash at the end.
std::optional<std::string> unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

std::optional<std::unordered_map<unsigned, std::string>> ReadLanguageFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::unordered_map<unsigned, std::string> texts;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            return std::nullopt;
        unsigned id = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + tab, id);
        if (error != std::errc() || end != line.data() + tab)
            return std::nullopt;
        const std::string_view text = std::string_view(line).substr(tab + 1);
        std::optional<std::string> unescaped = unescape(text);
        if (!unescaped || !isUtf8(*unescaped) || !texts.emplace(id, std::move(*unescaped)).second)
            return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return texts;
}
