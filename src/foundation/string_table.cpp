/*
 * Resolves a numeric identifier to a text, asking the installed translation first and a sorted
 * copy of the built-in table second. The plain loaders share that one path, while the format
 * loader also checks the text's conversions against the caller's argument kinds before handing it
 * out. Translated formats are judged once, at installation, so a later lookup only tests
 * membership in the refused set. The translation pointer and that set are unsynchronised globals,
 * so installation must not overlap lookups on another thread.
 */
#include "foundation/string_table.h"

#include "foundation/string_entry.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Sorted by identifier once, on first use; duplicates keep their first entry.
const std::vector<StringEntry>& sortedStrings()
{
    static const std::vector<StringEntry> sorted = [] {
        std::vector<StringEntry> v(g_BuiltInStrings, g_BuiltInStrings + g_BuiltInStringCount);
        // Stability keeps equal identifiers in table order, which is what makes the first entry
        // win in the searches below.
        std::stable_sort(v.begin(), v.end(),
                         [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
        return v;
    }();
    return sorted;
}

const std::unordered_map<unsigned, std::string>* g_Translation = nullptr;
// Texts of the installed translation that are not used.
std::unordered_set<unsigned> g_RefusedTranslations;

const StringEntry* findBuiltIn(unsigned id)
{
    const auto& v = sortedStrings();
    auto it = std::lower_bound(v.begin(), v.end(), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    // The search stops at the first entry not below id, which may be a larger one: with 10, 20,
    // 20, asking for 15 lands on 20 and is rejected, while asking for 20 gives the earlier of the
    // two.
    if (it == v.end() || it->id != id)
        return nullptr;
    return &*it;
}

[[nodiscard]] bool lookUp(unsigned id, std::string& text)
{
    // A refused identifier skips the translation and falls through to the built-in text. On a miss
    // in both, text is left untouched.
    if (g_Translation && !g_RefusedTranslations.contains(id)) {
        auto it = g_Translation->find(id);
        if (it != g_Translation->end()) {
            text = it->second;
            return true;
        }
    }
    const StringEntry* builtIn = findBuiltIn(id);
    if (!builtIn)
        return false;
    text = builtIn->text;
    return true;
}

// The conversion specifications of a format, each whole from '%' to its
// letter ("%08lX"), in order, as FormatC reads them; nullopt when a '%' begins
// none.
std::optional<std::vector<std::string_view>> conversionTokens(std::string_view format)
{
    const auto conversions = ReadFormatConversions(format);
    if (!conversions)
        return std::nullopt;
    // The tokens are views into format, so its characters must outlive them.
    std::vector<std::string_view> tokens;
    for (const FORMAT_CONVERSION& conversion : *conversions)
        tokens.push_back(format.substr(conversion.begin, conversion.end - conversion.begin));
    return tokens;
}

// A translation of a format is taken when it reads what the built-in text
// reads: the same conversions, each written the same, in the same order.
bool keepsConversions(const std::string& translated, const char* builtIn)
{
    const auto tokens = conversionTokens(translated);
    // "%d" replaced by "%5d" is refused although both read an int. An unreadable built-in format
    // matches no translation.
    return tokens && tokens == conversionTokens(builtIn);
}

} // namespace

void LoadStringOrThrow(std::string& text, unsigned id)
{
    if (!lookUp(id, text))
        throw std::runtime_error("Failed to load string with resource ID " + std::to_string(id));
}

std::string LoadStringOrThrow(unsigned id)
{
    std::string text;
    LoadStringOrThrow(text, id);
    return text;
}

bool FormatTakes(const std::string& format, std::initializer_list<FormatArgument> arguments)
{
    const auto conversions = ReadFormatConversions(format);
    if (!conversions)
        return false;
    std::vector<FormatArgument> kinds;
    for (const FORMAT_CONVERSION& conversion : *conversions) {
        // Stars come before the value, as printf reads them: "%*d" gives Int, Int.
        kinds.insert(kinds.end(), static_cast<std::size_t>(conversion.stars), FormatArgument::Int);
        kinds.push_back(conversion.argument);
    }
    // The size test must come first, since std::equal takes no end for arguments and would read
    // past them.
    return kinds.size() <= arguments.size() && std::equal(kinds.begin(), kinds.end(), arguments.begin());
}

std::string LoadFormatOrThrow(FormatId id, std::initializer_list<FormatArgument> arguments)
{
    const StringEntry* builtIn = findBuiltIn(id.id);
    // An identifier found only in the translation has no declaration to test, so the argument
    // check alone decides.
    if (builtIn && !builtIn->format)
        throw std::runtime_error("String with resource ID " + std::to_string(id.id) + " is not a format");
    std::string text;
    LoadStringOrThrow(text, id.id);
    if (FormatTakes(text, arguments))
        return text;
    if (builtIn && FormatTakes(builtIn->text, arguments))
        return builtIn->text;
    throw std::runtime_error("String with resource ID " + std::to_string(id.id) +
                             " does not take its arguments");
}

bool IsFormatText(unsigned id)
{
    const StringEntry* builtIn = findBuiltIn(id);
    return builtIn && builtIn->format;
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
    // Refusals belong to one map; they are cleared even for null, so none carries over to the next
    // translation.
    g_RefusedTranslations.clear();
    std::vector<unsigned> refused;
    if (!translation)
        return refused;
    for (const auto& [id, text] : *translation) {
        const StringEntry* builtIn = findBuiltIn(id);
        if (builtIn && builtIn->format && !keepsConversions(text, builtIn->text))
            refused.push_back(id);
    }
    // The map has no defined order, so the ascending result comes from this sort.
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

std::size_t BuiltInStringCount()
{
    // Counts raw entries, so with duplicates it exceeds the number of visits ForEachBuiltInString
    // makes.
    return g_BuiltInStringCount;
}

bool BuiltInStringsHaveDuplicates()
{
    const auto& v = sortedStrings();
    return std::adjacent_find(v.begin(), v.end(), [](const StringEntry& a, const StringEntry& b) {
               return a.id == b.id;
           }) != v.end();
}
