#pragma once
// Where the program's file dialogs open: in the folder the user last saved a
// document to, so that the next file is found or saved beside it; before any
// save, in the user's documents folder. Never the folder the program happened
// to be started from.
#include <filesystem>
#include <string>

// The first of these that is an existing folder: lastSaveFolder, documents,
// home; empty when none is.
std::filesystem::path InitialFileFolder(const std::string& lastSaveFolder, const std::filesystem::path& documents,
                                        const std::filesystem::path& home);
