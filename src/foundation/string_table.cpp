#include "foundation/string_table.h"

#include "foundation/string_entry.h"

#include <algorithm>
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

bool lookUp(unsigned id, std::string& text)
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

// A built-in text serves as a printf format when it has a '%' at all.
bool isFormat(const char* builtIn) { return std::strchr(builtIn, '%') != nullptr; }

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

std::size_t BuiltInStringCount() { return g_BuiltInStringCount; }

bool BuiltInStringsHaveDuplicates()
{
    const auto& v = sortedStrings();
    return std::adjacent_find(v.begin(), v.end(), [](const StringEntry& a, const StringEntry& b) {
               return a.id == b.id;
           }) != v.end();
}
