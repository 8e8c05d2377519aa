#pragma once
// Files are written whole or not at all: the bytes go to a temporary file in the
// target's folder, which is renamed over the target only when complete.
#include <filesystem>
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

// The folder of the running program (from /proc/self/exe).
std::filesystem::path GetProgramFolder();
