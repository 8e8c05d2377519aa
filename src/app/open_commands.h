#pragma once
// The commands that open document files: File > Open Configuration, the Open
// of the performance and of the simulation comparison tables, and the entries
// of the recent-file list. A chosen file is opened only when it is a compound
// file whose "Header" names the kind of document the command opens, so a
// wrong file is refused with a message instead of becoming a broken document.
// Open Configuration keeps to the limit of four configurations; the
// recent-file list does not.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CMainFrame;
class CTorvaneApp;

// The header kinds of the document files.
inline constexpr int DOCUMENT_KIND_CONFIG = 1;
inline constexpr int DOCUMENT_KIND_PERF_COMP = 4;
inline constexpr int DOCUMENT_KIND_SIM_COMP = 5;

// What an open command asks its file dialog for.
struct OPEN_FILE_REQUEST {
    std::string title;
    std::string initialFolder; // empty: the dialog's own default
    std::string filterName;    // the document kind's, "Configuration Files (*.cfg)"
    std::string allFilesName;  // "All Files (*.*)"
};
// The dialog: the chosen path, or none on Cancel.
using OpenFileDialog = std::function<std::optional<std::string>(const OPEN_FILE_REQUEST& request)>;
// The open commands show the application's (CShellSeams::openFileDialog),
// else the document file dialog with its File Details panel.

// The result of looking into a file before it is opened.
struct DOCUMENT_FILE_CHECK {
    bool valid = false;
    int major = 0;
    int minor = 0;
};
// Whether the file at path is a compound file whose header names kind. A
// file that is not a compound file is refused silently; a header that cannot
// be read or names another kind is reported as the storage error of the read.
DOCUMENT_FILE_CHECK CheckDocumentFile(const std::filesystem::path& path, int kind);

// The commands, as the menus and the welcome dialog run them.
void OnFileOpenConfiguration(CTorvaneApp& app);
void OnPerfCompOpen(CTorvaneApp& app);
void OnSimCompOpen(CTorvaneApp& app);
// Opens entry index (0 is the newest) of the recent-file list: true when a
// document came back.
[[nodiscard]] bool OnOpenRecentFile(CTorvaneApp& app, int index);

void ConnectOpenCommands(CMainFrame& frame, CTorvaneApp& app);
