/*
 * Builds a log's path and streams text into its temporary file; a failed write is not noticed here
 * but shows in Close's result.
 */
#include "simulation/dyno_log_file.h"

#include <string>

std::filesystem::path CDynoLogFile::LogPath(const std::filesystem::path& profile, int engineId)
{
    std::string name = profile.filename().string();
    // Cut at the last dot of the name alone: "trip.v2.lpf" with engine 7 gives "trip.v2_7.txt".
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    name += "_" + std::to_string(engineId) + ".txt";
    return profile.parent_path() / name;
}

void CDynoLogFile::Write(std::string_view text)
{
    std::FILE* file = m_Out.File();
    if (!file)
        return;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        std::fwrite(text.data() + start, 1, stop - start, file);
        if (end == std::string_view::npos)
            break;
        std::fputs("\r\n", file);
        start = end + 1;
    }
}
