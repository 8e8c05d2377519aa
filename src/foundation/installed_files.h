#pragma once
// Where the program finds the files it ships with (release notes, guide,
// worksheet, language data). A build tree holds them beside the program; an
// installation keeps the program in <prefix>/bin and the files in its data
// folder <prefix>/share/torvane. The current folder is never looked at, so a
// file of the same name wherever the user starts the program from is never
// taken for ours.
#include <filesystem>
#include <string>

// The installation's data folder of a program in programFolder: the folder
// "share/torvane" beside programFolder's parent, whether it exists or not.
std::filesystem::path GetInstallationDataFolder(const std::filesystem::path& programFolder);

// The shipped file or folder name (a relative path, e.g. "ReleaseNotes.txt"
// or "help/index.html"): beside the program when it is there, else in the
// installation's data folder when it is there. When neither holds it, where
// this layout would hold it, so that a message names a sensible place: in the
// installation's data folder when that folder exists, else beside the program.
std::filesystem::path FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder);
// The same for the running program.
std::filesystem::path FindInstalledFile(const std::string& name);

// The folder an open dialog for files of extension (".lpf") starts in: own
// (the folder the user saves in) when it holds such a file, else the shipped
// examples in samples when that folder exists, so that a user with no file of
// the kind yet finds the example; else own.
std::filesystem::path ExampleStartFolder(const std::filesystem::path& own, const std::string& extension,
                                         const std::filesystem::path& samples);
// The same with the running program's shipped "samples" folder.
std::filesystem::path ExampleStartFolder(const std::filesystem::path& own, const std::string& extension);
