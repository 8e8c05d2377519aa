#pragma once
// Files are written whole or not at all: the bytes go to a temporary file in the
// target's folder, which is renamed over the target only when complete.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Returns false (with a reason in error when given) and leaves the target as it
// was when any step fails.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// A temporary file beside a target, removed on destruction unless committed.
// For writers that produce the file through another library (compound files).
class CTempFileBeside {
public:
    explicit CTempFileBeside(const std::filesystem::path& target);
    ~CTempFileBeside();
    CTempFileBeside(const CTempFileBeside&) = delete;
    CTempFileBeside& operator=(const CTempFileBeside&) = delete;

    // Empty when no temporary file could be made.
    const std::filesystem::path& Path() const { return m_Temp; }
    // Renames the temporary file over the target; false leaves the target as it was.
    bool Commit(std::string* error = nullptr);

private:
    std::filesystem::path m_Target;
    std::filesystem::path m_Temp;
    bool m_Committed = false;
};

// A file written by stdio through a temporary file beside its target, for
// writers that produce their text piece by piece (logs, traces).
class CFileBeside {
public:
    CFileBeside() = default;
    // Closes as Close does.
    ~CFileBeside();
    CFileBeside(const CFileBeside&) = delete;
    CFileBeside& operator=(const CFileBeside&) = delete;

    // Starts a file that will replace target; false (and no file) when the
    // temporary file cannot be made. An open file is closed first.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return m_File != nullptr; }
    // The stream to write to; null while no file is open.
    std::FILE* File() const { return m_File; }

    // Puts the file in place of the target; false when a write or the rename
    // failed, and then the target stays as it was. True with no open file.
    bool Close();

private:
    std::unique_ptr<CTempFileBeside> m_Temp;
    std::FILE* m_File = nullptr;
};

// The folder of the running program (from /proc/self/exe).
std::filesystem::path GetProgramFolder();
