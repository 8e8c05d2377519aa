#include "simulation/dyno_log_file.h"

#include <string>

std::filesystem::path CDynoLogFile::LogPath(const std::filesystem::path& profile, int engineId)
{
    std::string name = profile.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    name += "_" + std::to_string(engineId) + ".txt";
    return profile.parent_path() / name;
}

CDynoLogFile::~CDynoLogFile()
{
    Close();
}

bool CDynoLogFile::Open(const std::filesystem::path& target)
{
    Close();
    auto temp = std::make_unique<CTempFileBeside>(target);
    if (temp->Path().empty())
        return false;
    m_File = std::fopen(temp->Path().c_str(), "wb");
    if (!m_File)
        return false;
    m_Temp = std::move(temp);
    return true;
}

void CDynoLogFile::Write(std::string_view text)
{
    if (!m_File)
        return;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        std::fwrite(text.data() + start, 1, stop - start, m_File);
        if (end == std::string_view::npos)
            break;
        std::fputs("\r\n", m_File);
        start = end + 1;
    }
}

bool CDynoLogFile::Close()
{
    if (!m_File)
        return true;
    const bool written = std::ferror(m_File) == 0;
    const bool closed = std::fclose(m_File) == 0;
    m_File = nullptr;
    const bool replaced = written && closed && m_Temp->Commit();
    m_Temp.reset();
    return replaced;
}
