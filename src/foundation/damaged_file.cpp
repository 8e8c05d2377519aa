#include "foundation/damaged_file.h"

std::filesystem::path BadFileFor(const std::filesystem::path& file)
{
    std::filesystem::path bad = file;
    bad += ".bad";
    return bad;
}

bool SetDamagedFileAside(const std::filesystem::path& file, std::error_code& error)
{
    error.clear();
    std::filesystem::rename(file, BadFileFor(file), error);
    return !error;
}
