#pragma once
// Where the program's file dialogs open: in the user's own folder, the one
// they last saved a document to or opened one of their own from, so that the
// next file is found or saved beside it; before that, in the user's documents
// folder, else home. Never the folder the program happened to be started
// from. An open dialog for a kind of file that the shipped examples hold
// starts at the examples until the user's folder holds a file of that kind,
// so that a newcomer finds them rather than an empty folder.
#include <filesystem>
#include <string>

struct FILE_DIALOG_PLACES {
    std::string lastFolder;          // saved to or opened from; empty before either
    std::filesystem::path documents; // the user's documents folder
    std::filesystem::path home;
    std::filesystem::path samples; // the shipped examples; empty when none are installed
};

// The folder a file dialog starts in. The user's folder is the first of
// lastFolder, documents and home that is an existing folder. A save dialog
// (openExtension empty) starts there. An open dialog for files of
// openExtension (".cfg") starts there when it holds such a file, else in
// samples when they hold one, else there. Empty when no folder exists.
std::filesystem::path InitialFileFolder(const FILE_DIALOG_PLACES& places,
                                        const std::string& openExtension = {});

// The folder that an open dialog's chosen file makes the user's last folder:
// the file's folder, or empty when the file is one of the examples in
// samples (their folder is the program's, not one the user keeps files in).
std::filesystem::path OwnFolderOfChosenFile(const std::filesystem::path& chosen,
                                            const std::filesystem::path& samples);
