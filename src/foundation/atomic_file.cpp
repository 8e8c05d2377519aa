#include "foundation/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

void setError(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
}

// Creates an empty, uniquely named file beside target; empty path on failure.
std::filesystem::path makeTempBeside(const std::filesystem::path& target, int* fdOut)
{
    std::string pattern = target.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return {};
    if (fdOut)
        *fdOut = fd;
    else
        close(fd);
    return pattern;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    int fd = -1;
    const std::filesystem::path temp = makeTempBeside(target, &fd);
    if (temp.empty()) {
        setError(error, target.string() + ": cannot create a temporary file: " + std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            setError(error, target.string() + ": write failed: " + std::strerror(errno));
            close(fd);
            unlink(temp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0 || close(fd) != 0) {
        setError(error, target.string() + ": cannot finish writing: " + std::strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    // mkstemp makes the file private; a replaced file keeps ordinary permissions.
    chmod(temp.c_str(), 0644);
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        setError(error, target.string() + ": cannot replace: " + std::strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    return true;
}

CTempFileBeside::CTempFileBeside(const std::filesystem::path& target)
    : m_Target(target), m_Temp(makeTempBeside(target, nullptr))
{
}

CTempFileBeside::~CTempFileBeside()
{
    if (!m_Committed && !m_Temp.empty())
        unlink(m_Temp.c_str());
}

bool CTempFileBeside::Commit(std::string* error)
{
    if (m_Temp.empty()) {
        setError(error, m_Target.string() + ": no temporary file");
        return false;
    }
    chmod(m_Temp.c_str(), 0644);
    if (std::rename(m_Temp.c_str(), m_Target.c_str()) != 0) {
        setError(error, m_Target.string() + ": cannot replace: " + std::strerror(errno));
        return false;
    }
    m_Committed = true;
    return true;
}

CFileBeside::~CFileBeside() { Close(); }

bool CFileBeside::Open(const std::filesystem::path& target)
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

bool CFileBeside::Close()
{
    if (!m_File)
        return true;
    const bool written = std::ferror(m_File) == 0;
    const bool closed = std::fclose(m_File) == 0;
    m_File = nullptr;
    const bool replaced = written && closed && m_Temp->Commit();
    m_Temp.reset(); // removes the temporary file unless it took the target's place
    return replaced;
}

std::filesystem::path GetProgramFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}
