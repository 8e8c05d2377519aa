#pragma once
// The program's texts, addressed by number. Each subsystem lists its own texts
// in its strings*.inc; the build gathers them and this table looks them up.
#include "foundation/format.h"
#include "foundation/format_conversion.h"
#include "foundation/format_id.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Loads the text with that identifier into text. A missing identifier throws
// std::runtime_error "Failed to load string with resource ID <id>".
void LoadStringOrThrow(std::string& text, unsigned id);
// The same, returning the text.
std::string LoadStringOrThrow(unsigned id);

// The kind of argument printf reads for a value of type T.
template <class T> constexpr FormatArgument FormatArgumentOf()
{
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, char*> || std::is_same_v<U, const char*>)
        return FormatArgument::Text;
    else if constexpr (std::is_pointer_v<U>)
        return FormatArgument::Pointer;
    else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>)
        return FormatArgument::Double;
    else if constexpr (std::is_integral_v<U> && sizeof(U) <= sizeof(int))
        return FormatArgument::Int;
    else if constexpr (std::is_integral_v<U> && sizeof(U) == sizeof(long long))
        return FormatArgument::WideInt;
    else
        static_assert(sizeof(U) == 0, "a text is formatted with numbers, C strings and pointers only");
}

// True when the conversions of format read arguments of exactly these kinds,
// in this order (a '*' width or precision reads an int); arguments after the
// last conversion are allowed, as printf ignores them. A '%' that begins no
// conversion FormatC reads (format_conversion.h) never matches.
bool FormatTakes(const std::string& format, std::initializer_list<FormatArgument> arguments);

// The text with that identifier for formatting with arguments of these kinds:
// a translated text that does not take them gives way to the built-in one. A
// missing identifier throws as LoadStringOrThrow does; a text not declared a
// format throws std::runtime_error "String with resource ID <id> is not a
// format", and a built-in text that does not take the arguments "String with
// resource ID <id> does not take its arguments".
std::string LoadFormatOrThrow(FormatId id, std::initializer_list<FormatArgument> arguments);

// The text with that identifier used as a printf format with args, under the C
// locale. The text is checked against the arguments before it is used, so a
// text of the wrong shape, from a translation or not, is never undefined
// behaviour (see LoadFormatOrThrow).
template <class... Args> std::string FormatText(FormatId id, Args... args)
{
    const std::string format = LoadFormatOrThrow(id, {FormatArgumentOf<Args>()...});
    // The compiler cannot check a format that is not a literal; LoadFormatOrThrow has.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return FormatC(format.c_str(), args...);
#pragma GCC diagnostic pop
}

// True when the built-in text with that identifier is declared a format.
bool IsFormatText(unsigned id);

// The text with that identifier, or an empty string when there is none.
std::string LoadStringOrEmpty(unsigned id);

// True when the table (or the installed translation) has a text with that identifier.
bool HasString(unsigned id);

// A translation replaces texts by identifier; texts it lacks come from the
// built-in table. Null removes it. The map is not owned and must not change
// while installed.
// A text declared a format (FormatId) must keep the built-in text's
// conversions, each written the same, in the same order ("%%" is none), or a
// call would read its arguments wrongly: such a translation is refused and
// the built-in text stays. Any other text is a label, which nothing formats:
// it is taken as written, whatever '%' it holds, and goes into a format only
// as an argument, or beside what FormatText made. Returns the refused
// identifiers in ascending order.
std::vector<unsigned> SetStringTranslation(const std::unordered_map<unsigned, std::string>* translation);

// Calls visit with each built-in text and its identifier, in ascending order
// of identifier (a duplicate identifier once, with its first text): what a
// translation can replace.
void ForEachBuiltInString(const std::function<void(unsigned id, const std::string& text)>& visit);

// Number of built-in texts and whether any identifier appears twice (for tests).
std::size_t BuiltInStringCount();
bool BuiltInStringsHaveDuplicates();
