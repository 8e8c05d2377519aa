#pragma once
// The text log of one engine of a dynamometer run. Its name comes from the
// profile's path and the engine id alone: the profile's file name without
// its extension, "_", the id and ".txt", in the profile's folder. Each "\n"
// written becomes CR LF in the file.
//
// Written whole or not at all: the text goes to a temporary file beside the
// log, which Close renames over any earlier log of that name.
#include "foundation/atomic_file.h"

#include <filesystem>
#include <string_view>

class CDynoLogFile {
public:
    // Only a dot within the file name starts an extension: a profile with
    // none ("trip", "runs.2024/trip") keeps its whole name.
    static std::filesystem::path LogPath(const std::filesystem::path& profile, int engineId);

    // Starts a log that will replace target; false (and no log) when the
    // temporary file cannot be made. An open log is closed first.
    [[nodiscard]] bool Open(const std::filesystem::path& target) { return m_Out.Open(target); }
    bool IsOpen() const { return m_Out.IsOpen(); }

    void Write(std::string_view text);

    // Puts the log in place; false when a write or the rename failed, and
    // then any earlier log of that name stays. True without an open log.
    // Destruction closes as this does.
    [[nodiscard]] bool Close() { return m_Out.Close(); }

private:
    CFileBeside m_Out;
};
