#include "foundation/string_table.h"

#include "foundation/string_entry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace {

// Sorted by identifier once, on first use; duplicates keep their first entry.
const std::vector<StringEntry>& sortedStrings()
{
    static const std::vector<StringEntry> sorted = [] {
        std::vector<StringEntry> v(g_BuiltInStrings, g_BuiltInStrings + g_BuiltInStringCount);
        std::stable_sort(v.begin(), v.end(),
                         [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
        return v;
    }();
    return sorted;
}

const std::unordered_map<unsigned, std::string>* g_Translation = nullptr;
// Texts of the installed translation that are not used.
std::unordered_set<unsigned> g_RefusedTranslations;

const char* findBuiltIn(unsigned id)
{
    const auto& v = sortedStrings();
    auto it = std::lower_bound(v.begin(), v.end(), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    if (it == v.end() || it->id != id)
        return nullptr;
    return it->text;
}

[[nodiscard]] bool lookUp(unsigned id, std::string& text)
{
    if (g_Translation && !g_RefusedTranslations.contains(id)) {
        auto it = g_Translation->find(id);
        if (it != g_Translation->end()) {
            text = it->second;
            return true;
        }
    }
    const char* builtIn = findBuiltIn(id);
    if (!builtIn)
        return false;
    text = builtIn;
    return true;
}

// The printf conversion specifications of a text, each whole from '%' to its
// conversion letter ("%08lX"), in order; "%%" is none. A '%' that does not begin
// a complete specification gives its text up to where it stops, so it matches
// no real conversion.
std::vector<std::string> printfConversions(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t i = 0;
    while ((i = text.find('%', i)) != std::string::npos) {
        if (i + 1 < text.size() && text[i + 1] == '%') {
            i += 2;
            continue;
        }
        std::size_t end = i + 1;
        const auto skip = [&](const char* set) {
            while (end < text.size() && text[end] != '\0' && std::strchr(set, text[end]))
                ++end;
        };
        skip("0123456789$"); // argument position
        skip("-+ #0'");       // flags
        skip("0123456789*$"); // width
        if (end < text.size() && text[end] == '.') {
            ++end;
            skip("0123456789*$");
        }
        skip("hlLqjzZt"); // length
        const bool complete =
            end < text.size() && text[end] != '\0' && std::strchr("diouxXeEfFgGaAcspnCSm", text[end]);
        if (complete)
            ++end;
        found.push_back(text.substr(i, end - i) + (complete ? "" : "?"));
        i = end;
    }
    return found;
}

// The argument kinds that the conversion at text[at] (just after its '%')
// reads, appended to kinds; end receives where it stops. False for a
// conversion that is positional, writes ("%n"), is unknown or incomplete.
[[nodiscard]] bool readConversion(const std::string& text, std::size_t at, std::vector<FormatArgument>& kinds,
                                  std::size_t& end)
{
    const auto is = [&](std::size_t k, const char* set) {
        return k < text.size() && text[k] != '\0' && std::strchr(set, text[k]) != nullptr;
    };
    std::size_t k = at;
    while (is(k, "0123456789"))
        ++k;
    if (is(k, "$"))
        return false;
    k = at;
    while (is(k, "-+ #0'"))
        ++k;
    const auto widthOrPrecision = [&] {
        if (is(k, "*")) {
            kinds.push_back(FormatArgument::Int);
            ++k;
            return !is(k, "0123456789$");
        }
        while (is(k, "0123456789"))
            ++k;
        return true;
    };
    if (!widthOrPrecision())
        return false;
    if (is(k, ".")) {
        ++k;
        if (!widthOrPrecision())
            return false;
    }
    const std::size_t lengthStart = k;
    while (is(k, "hlLqjzZt") && k - lengthStart < 2)
        ++k;
    const std::string length = text.substr(lengthStart, k - lengthStart);
    if (!is(k, "diouxXceEfFgGaAsp"))
        return false;
    const char letter = text[k];
    end = k + 1;
    const bool plain = length.empty();
    if (std::strchr("diouxX", letter)) {
        std::size_t bytes = sizeof(int);
        if (length == "l")
            bytes = sizeof(long);
        else if (length == "ll" || length == "q")
            bytes = sizeof(long long);
        else if (length == "j")
            bytes = sizeof(std::intmax_t);
        else if (length == "z" || length == "Z")
            bytes = sizeof(std::size_t);
        else if (length == "t")
            bytes = sizeof(std::ptrdiff_t);
        else if (!plain && length != "h" && length != "hh")
            return false;
        if (bytes != sizeof(int) && bytes != sizeof(long long))
            return false;
        kinds.push_back(bytes == sizeof(int) ? FormatArgument::Int : FormatArgument::WideInt);
        return true;
    }
    if (std::strchr("eEfFgGaA", letter)) {
        kinds.push_back(FormatArgument::Double);
        return plain || length == "l";
    }
    kinds.push_back(letter == 'c'   ? FormatArgument::Int
                    : letter == 's' ? FormatArgument::Text
                                    : FormatArgument::Pointer);
    return plain;
}

// A built-in text serves as a printf format when it has a '%' at all.
bool isFormat(const char* builtIn)
{
    return std::strchr(builtIn, '%') != nullptr;
}

} // namespace

int LoadStringOrThrow(std::string& text, unsigned id)
{
    if (!lookUp(id, text))
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
    return 1;
}

std::string LoadStringOrThrow(unsigned id)
{
    std::string text;
    LoadStringOrThrow(text, id);
    return text;
}

bool FormatTakes(const std::string& text, std::initializer_list<FormatArgument> arguments)
{
    const std::string format(text.c_str()); // what printf reads of it
    std::vector<FormatArgument> kinds;
    std::size_t i = 0;
    while ((i = format.find('%', i)) != std::string::npos) {
        if (i + 1 < format.size() && format[i + 1] == '%') {
            i += 2;
            continue;
        }
        if (!readConversion(format, i + 1, kinds, i))
            return false;
    }
    return kinds.size() <= arguments.size() && std::equal(kinds.begin(), kinds.end(), arguments.begin());
}

std::string LoadFormatOrThrow(unsigned id, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    LoadStringOrThrow(text, id);
    if (FormatTakes(text, arguments))
        return text;
    const char* builtIn = findBuiltIn(id);
    if (builtIn && FormatTakes(builtIn, arguments))
        return builtIn;
    throw std::runtime_error("String with resource ID " + std::to_string(id) +
                             " does not take its arguments");
}

std::string LoadStringOrEmpty(unsigned id)
{
    std::string text;
    if (!lookUp(id, text))
        text.clear();
    return text;
}

bool HasString(unsigned id)
{
    std::string ignored;
    return lookUp(id, ignored);
}

std::vector<unsigned> SetStringTranslation(const std::unordered_map<unsigned, std::string>* translation)
{
    g_Translation = translation;
    g_RefusedTranslations.clear();
    std::vector<unsigned> refused;
    if (!translation)
        return refused;
    for (const auto& [id, text] : *translation) {
        const char* builtIn = findBuiltIn(id);
        if (builtIn && isFormat(builtIn) && printfConversions(text) != printfConversions(builtIn))
            refused.push_back(id);
    }
    std::sort(refused.begin(), refused.end());
    g_RefusedTranslations.insert(refused.begin(), refused.end());
    return refused;
}

void ForEachBuiltInString(const std::function<void(unsigned id, const std::string& text)>& visit)
{
    const auto& v = sortedStrings();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (i == 0 || v[i].id != v[i - 1].id)
            visit(v[i].id, v[i].text);
}

std::size_t BuiltInStringCount() { return g_BuiltInStringCount; }

bool BuiltInStringsHaveDuplicates()
{
    const auto& v = sortedStrings();
    return std::adjacent_find(v.begin(), v.end(), [](const StringEntry& a, const StringEntry& b) {
               return a.id == b.id;
           }) != v.end();
}
