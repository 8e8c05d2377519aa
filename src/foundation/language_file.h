#pragma once
// The language module: a data file of the program's texts in another language
// that replaces the built-in ones by identifier. It is data only (never code),
// and the program reads it from its own location alone (see installed_files.h).
//
// One text a line: the identifier in decimal, a tab, the text in UTF-8 with
// \n, \t and \\ for a line break, a tab and a backslash. Empty lines and lines
// starting with '#' are skipped. A file with any other line, an identifier
// given twice or text that is not UTF-8 is not taken at all: the program then
// keeps its own texts.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

// The name of the language module beside the program.
inline constexpr char LANGUAGE_FILE_NAME[] = "SPANISH.DLL";

std::optional<std::unordered_map<unsigned, std::string>> ReadLanguageFile(const std::filesystem::path& path);
