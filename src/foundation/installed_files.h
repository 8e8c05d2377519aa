#pragma once
// Where the program finds the files it ships with (release notes, guide,
// worksheet, language data). A build tree holds them beside the program; an
// installation keeps the program in <prefix>/bin and the files in its data
// folder <prefix>/share/torvane. The current folder is never looked at, so a
// file of the same name wherever the user starts the program from is never
// taken for ours.
//
// The installation's data folder is taken only when nobody but root and the
// program's owner can have put anything there: a build folder in a place
// every user may write (/tmp/release) has its "share/torvane" in that place
// too, where another user could make it first and hand the program their
// own access codes.
#include <filesystem>
#include <string>

#include <sys/types.h>

// The installation's data folder of a program in programFolder: the folder
// "share/torvane" beside programFolder's parent, whether it exists or not.
std::filesystem::path GetInstallationDataFolder(const std::filesystem::path& programFolder);

// The user who owns the running program's file; root when it cannot be told.
uid_t GetProgramOwner();

// Why folder may not be taken for the installation's data folder of a
// program that owner owns: empty when it may. It and each entry on the way
// to name (a relative path) that exists must belong to root or to owner and
// be writable by nobody else (group and others). The text names the folder
// and what is wrong with it.
std::string InstallationFolderRefusal(const std::filesystem::path& folder, uid_t owner,
                                      const std::string& name = {});

struct INSTALLED_FILE {
    std::filesystem::path path; // empty when refused
    std::string refusal;        // why the installation's data folder was refused; empty when it was not
};

// The shipped file or folder name (a relative path, e.g. "ReleaseNotes.txt"
// or "help/index.html"): beside the program when it is there, else in the
// installation's data folder when it is there. When neither holds it, where
// this layout would hold it, so that a message names a sensible place: in the
// installation's data folder when that folder exists, else beside the program.
// Whenever the answer would lie in the installation's data folder and that
// folder, or what lies on the way to name in it, is refused
// (InstallationFolderRefusal with programOwner), no path but the refusal.
INSTALLED_FILE FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder,
                                 uid_t programOwner);
// The same for the running program.
INSTALLED_FILE FindInstalledFile(const std::string& name);

