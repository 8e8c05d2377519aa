#include "foundation/string_table.h"

#include "foundation/string_entry.h"

#include <algorithm>
#include <stdexcept>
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
    if (g_Translation) {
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

} // namespace

int LoadStringOrThrow(std::string& text, unsigned id)
{
    if (!lookUp(id, text))
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
    return 1;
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

void SetStringTranslation(const std::unordered_map<unsigned, std::string>* translation)
{
    g_Translation = translation;
}

std::size_t BuiltInStringCount() { return g_BuiltInStringCount; }

bool BuiltInStringsHaveDuplicates()
{
    const auto& v = sortedStrings();
    return std::adjacent_find(v.begin(), v.end(), [](const StringEntry& a, const StringEntry& b) {
               return a.id == b.id;
           }) != v.end();
}
