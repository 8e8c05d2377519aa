#pragma once
// The program's texts, addressed by number. Each subsystem lists its own texts
// in its strings*.inc; the build gathers them and this table looks them up.
#include <string>
#include <unordered_map>
#include <vector>

// Loads the text with that identifier into text and returns non-zero. A missing
// identifier throws std::runtime_error "Failed to load string with resource ID <id>".
int LoadStringOrThrow(std::string& text, unsigned id);
// The same, returning the text.
std::string LoadStringOrThrow(unsigned id);

// The text with that identifier, or an empty string when there is none.
std::string LoadStringOrEmpty(unsigned id);

// True when the table (or the installed translation) has a text with that identifier.
bool HasString(unsigned id);

// A translation replaces texts by identifier; texts it lacks come from the
// built-in table. Null removes it. The map is not owned and must not change
// while installed.
// A built-in text with a '%' serves as a printf format, so a translation of it
// must have the same conversions in the same order (each compared whole, from
// '%' to its letter; "%%" is none), or a call would read its arguments wrongly:
// such a translation is refused and the built-in text stays. Returns the
// refused identifiers in ascending order.
std::vector<unsigned> SetStringTranslation(const std::unordered_map<unsigned, std::string>* translation);

// Number of built-in texts and whether any identifier appears twice (for tests).
std::size_t BuiltInStringCount();
bool BuiltInStringsHaveDuplicates();
