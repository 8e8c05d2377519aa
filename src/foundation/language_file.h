#pragma once
// Where the language module is found, and whether it may be used. The module
// is a compiled Qt translation (.qm) of every text the program shows: data
// only, never code. The windows load it (uikit/language_module.h) and hand
// the string table its texts.
//
// A module speaks for the program in every window, so a program started in a
// shared folder must not take one another user put there: the one in the
// current folder is taken only under the rule of installed_files.h for the
// user running the program (it, its folder and every folder on the way belong
// to that user or to root, and nobody else may write them; a folder every
// user may write counts when it is sticky, as /tmp: nobody else can replace
// the user's own file there). A module that is not there is none, wherever the
// program was started: nothing is told of it. And Qt's translator trusts the
// file's every offset, so a module is taken only once it passed
// CheckCompiledTranslation.
#include <cstddef>
#include <filesystem>
#include <string>

#include <sys/types.h>

class CUserDatabase;

// The name of the language module.
inline constexpr char LANGUAGE_FILE_NAME[] = "SPANISH.DLL";

// Far above any translation of the program's texts (the template's some two
// thousand texts compile to well under a megabyte), and below what the
// translator can address: a larger file is no language module.
inline constexpr std::size_t MAX_LANGUAGE_FILE_BYTES = 64 * 1024 * 1024;

struct LANGUAGE_FILE {
    std::filesystem::path path; // the module taken, by its real path; empty when none
    std::string bytes;          // what to hand to Qt's translator (CheckCompiledTranslation's bytes)
    // Why a module that is there was not taken, one paragraph each, naming
    // it; empty when none was refused.
    std::string refusal;
};

// The language module to load: the one in currentFolder when there is one
// there (a translator tries a module by starting the program where it lies)
// and user may take it; else the one shipped with the program in
// programFolder (beside it, or in the installation's data folder under the
// rule for programOwner, as FindInstalledFile looks). Anything but a regular
// file of that name counts as none. An empty currentFolder (it could not be
// read) is not looked at. A module that is refused, as another's or as no
// compiled translation, counts as none, and the search goes on. users tells
// who is in a group.
[[nodiscard]] LANGUAGE_FILE FindLanguageFile(const std::filesystem::path& currentFolder,
                                             const std::filesystem::path& programFolder, uid_t user,
                                             uid_t programOwner, const CUserDatabase& users);
// The same for the running program, its current folder and its user.
[[nodiscard]] LANGUAGE_FILE FindLanguageFile();
