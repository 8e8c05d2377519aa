#pragma once
// Where the program finds the files it ships with (release notes, guide,
// worksheet, language data). A build tree holds them beside the program; an
// installation keeps the program in <prefix>/bin and the files in its data
// folder <prefix>/share/torvane. The current folder is never looked at for
// them, so a file of the same name wherever the user starts the program from
// is never taken for ours. The one file taken from there is the user's own
// language file (language_file.h), under the rule below with the user running
// the program as its owner.
//
// A file outside the program's own folder is taken only when nobody but root
// and the program's owner can have put it there or can change it later: a
// build folder in a place every user may write (/tmp/release) has its
// "share/torvane" in that place too, where another user could make it first,
// or make it a link to another installation, and hand the program their own
// access codes.
//
// The rule, for a path and a trusted owner (the program's owner, or the user
// running the program for files of the user's own). The path is resolved one
// entry at a time from "/", each link followed where it stands, and:
// - every entry met on the way, links and the folders of their targets among
//   them, belongs to root or to the owner;
// - every folder an entry is taken from may be written by its owner alone,
//   and so may the path's last entry, file or folder;
// - except that a folder on the way to the checked folder (an ancestor, or a
//   folder met while following a link) may be one that everyone may write
//   but only an entry's owner may rename or remove (the sticky bit, as
//   /tmp): the entry taken from it, which must exist and belongs to root or
//   the owner, then cannot be replaced by anyone else. The checked folder and
//   what lies below it get no such exception, as names missing from them now
//   are looked up there later; but a file read at once (ReadTrustedFile) is
//   looked up nowhere later, and a sticky folder may hold it too.
// Write by an entry's group is its owner's own write only when that group is
// the owner's alone: the user and group databases know it, the owner is in it
// and nobody else is, neither listed as a member nor with it as their primary
// group (the private group that a user of Debian, Ubuntu or Fedora gets, with
// a umask of 002 that makes their folders 775). A group with any other user
// in it, one nobody is in (the group of a setgid program, which that program
// writes with) and one the databases do not know are anyone else's. A
// directory of users that does not list them all counts only those it lists.
// The check walks open descriptors, never a name looked up again, so a link
// swapped while it runs cannot lead it astray. What passes is kept as its
// real path, without links; since nobody else can change what any part of
// that path names, opening it again later by that path opens what was
// checked, and a link pointed elsewhere later leads nothing elsewhere.
//
// A refusal names the entry at fault and why, and ends with what mends it in
// a command the entry's owner can type (chmod g-w, chmod o-w; chown, root's,
// for an entry of another user).
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

class CUserDatabase;

// The installation's data folder of a program in programFolder: the folder
// "share/torvane" beside programFolder's parent, whether it exists or not.
std::filesystem::path GetInstallationDataFolder(const std::filesystem::path& programFolder);

// The user who owns the running program's file; root when it cannot be told.
uid_t GetProgramOwner();

// What checking a path under the rule above found.
struct CHECKED_PATH {
    // Empty when the path may be taken; else why not, naming the folder and
    // the entry at fault.
    std::string refusal;
    // When taken: the real path of the folder, then of the folder joined with
    // each leading part of name in turn, the last being that of folder/name.
    // A part that does not exist is joined as written.
    std::vector<std::filesystem::path> real;

    const std::filesystem::path& Folder() const { return real.front(); }
    const std::filesystem::path& Path() const { return real.back(); }
};

// Checks folder (made absolute, its ".." taken as written) and name (a
// relative path) in it for the installation of a program that owner owns. A
// part that is missing passes when the folder it would be made in does; a
// folder that cannot be looked into is refused. The refusal names folder and
// the entry at fault. users tells who is in a group.
CHECKED_PATH CheckInstallationPath(const std::filesystem::path& folder, uid_t owner,
                                   const std::string& name = {});
CHECKED_PATH CheckInstallationPath(const std::filesystem::path& folder, uid_t owner, const std::string& name,
                                   const CUserDatabase& users);

// The bytes of folder/name, a regular file, read under the rule above
// through the descriptor the check itself opened.
struct CHECKED_FILE {
    std::filesystem::path path; // its real path when taken; as written otherwise
    std::string bytes;
    bool missing = false; // nothing of that name there (no refusal then)
    std::string refusal;  // why it was not read; empty when read or missing
};
// Anything but a regular file counts as missing, and a file that is not there
// is missing whatever the folders on the way to it are: only a file that is
// there is judged. A refusal names the file as the program's what (e.g.
// "language file"); so does a file larger than maxBytes, which is not read.
CHECKED_FILE ReadTrustedFile(const std::filesystem::path& folder, uid_t owner, const std::string& name,
                             const std::string& what, std::size_t maxBytes);
CHECKED_FILE ReadTrustedFile(const std::filesystem::path& folder, uid_t owner, const std::string& name,
                             const std::string& what, std::size_t maxBytes, const CUserDatabase& users);
// The same for a file whose owner needs no check (one beside the program:
// whoever may change it may change the program), read as it is.
CHECKED_FILE ReadFileAsItIs(const std::filesystem::path& path, const std::string& what, std::size_t maxBytes);

struct INSTALLED_FILE {
    std::filesystem::path path; // empty when refused
    std::string refusal;        // why the installation's data folder was refused; empty when it was not
};

// The shipped file or folder name (a relative path, e.g. "ReleaseNotes.txt"
// or "help/index.html"): beside the program when it is there, else in the
// installation's data folder when it is there. When neither holds it, where
// this layout would hold it, so that a message names a sensible place: in the
// installation's data folder when that folder exists, else beside the program.
// Whenever the answer would lie in the installation's data folder, it is the
// real path that CheckInstallationPath with programOwner passed; when that
// check refuses, no path but the refusal. The program's own folder is the
// running program's real folder: whoever may change it may change the program.
INSTALLED_FILE FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder,
                                 uid_t programOwner);
INSTALLED_FILE FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder,
                                 uid_t programOwner, const CUserDatabase& users);
// The same for the running program.
INSTALLED_FILE FindInstalledFile(const std::string& name);
