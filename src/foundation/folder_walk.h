#pragma once
// A walk through a folder's entries that never throws: a folder that cannot
// be read to its end (an I/O error, a folder removed meanwhile) ends the walk
// where it stands and says why, so that a walk run from a destructor or a
// start's sweep can never end the program.
#include <filesystem>
#include <functional>
#include <system_error>

// Calls visit with each entry of folder in the order read, until visit
// returns false or the entries end; a folder that could not be opened, or
// whose reading failed after the entries visited, gives the error.
std::error_code WalkFolder(const std::filesystem::path& folder,
                           const std::function<bool(const std::filesystem::directory_entry&)>& visit);

// A fault seam for tests: the read after the afterEntries-th entry of every
// walk from now on fails with error, as a disk that fails in mid-folder
// would; a count of 0 disarms it.
void SetFolderWalkFaultForTests(int afterEntries, std::errc error = std::errc::io_error);
