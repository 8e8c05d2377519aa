#pragma once
// The permissions of files a test wrote, and the umask a test sets for its
// own length: what the saves' mode rules are checked with.
#include <filesystem>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The permission bits of the file at path (not of a link's target).
inline mode_t PermissionsOf(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_Old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_Old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_Old;
};
