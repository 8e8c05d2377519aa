#pragma once
// Where the language module is found. The module is a compiled Qt translation
// (.qm) of every text the program shows: data only, never code. The windows
// load it (uikit/language_module.h) and hand the string table its texts.
#include <filesystem>
#include <optional>

// The name of the language module.
inline constexpr char LANGUAGE_FILE_NAME[] = "SPANISH.DLL";

// The language module to load: the one in currentFolder when there is one
// there (a translator tries a module by starting the program where it lies),
// else the one shipped with the program in programFolder (beside it or in the
// installation's data folder, as FindInstalledFile looks); none when neither
// place holds a regular file of that name. An empty currentFolder (it could
// not be read) is not looked at.
[[nodiscard]] std::optional<std::filesystem::path>
FindLanguageFile(const std::filesystem::path& currentFolder, const std::filesystem::path& programFolder);
// The same for the running program and its current folder.
[[nodiscard]] std::optional<std::filesystem::path> FindLanguageFile();
