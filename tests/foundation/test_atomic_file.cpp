// Files written through a temporary file beside their target: a failed write
// leaves the target alone, and the new file keeps the permissions of the one
// it replaces.
#include "foundation/atomic_file.h"

#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using Writer = std::function<bool(const fs::path& target, const std::string& text)>;

bool writeAtomically(const fs::path& target, const std::string& text)
{
    return WriteFileAtomically(target, text);
}

// As the trace and log writers do: piece by piece through stdio.
bool writeBeside(const fs::path& target, const std::string& text)
{
    CFileBeside file;
    if (!file.Open(target))
        return false;
    for (std::size_t at = 0; at < text.size(); at += 100)
        std::fputs(text.substr(at, 100).c_str(), file.File());
    return file.Close();
}

struct WriterCase {
    const char* name;
    Writer write;
};

const WriterCase kWriters[] = {{"WriteFileAtomically", writeAtomically}, {"CFileBeside", writeBeside}};

mode_t permissionsOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_Old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_Old); }

private:
    mode_t m_Old;
};

} // namespace

// Text longer than stdio's buffer, so the stream's writes fail while more is
// still being written.
TEST(TempFileWrites, AFailedWriteLeavesTheTargetAndNoTemporaryFile)
{
    const std::string text(20000, 'x');
    for (const WriterCase& writer : kWriters) {
        ScratchFolder folder;
        const fs::path target = folder / "settings.ini";
        WriteFileBytes(target, {'o', 'l', 'd'});
        int failing = 1;
        for (;; ++failing) {
            ASSERT_LT(failing, 100) << writer.name;
            ArmTempFileWriteFault(failing, ENOSPC);
            const bool written = writer.write(target, text);
            const bool fired = TempFileWriteFaultFired();
            ArmTempFileWriteFault(0, 0);
            if (!fired) {
                EXPECT_TRUE(written) << writer.name;
                break;
            }
            EXPECT_FALSE(written) << writer.name << " write " << failing;
            EXPECT_EQ(ReadFileBytes(target), (Bytes{'o', 'l', 'd'})) << writer.name << " write " << failing;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.ini"}) << writer.name;
        }
        EXPECT_EQ(ReadFileBytes(target).size(), text.size()) << writer.name;
    }
}

struct ModeCase {
    const char* what;
    int existing; // the target's mode before the write; -1: no target
    mode_t expected;
};

// Under a umask of 027, as a careful user has it.
TEST(TempFileWrites, TheNewFileKeepsTheModeOfTheFileItReplaces)
{
    const ScopedUmask umask(027);
    const ModeCase cases[] = {
        {"new file", -1, 0640},
        {"private", 0600, 0600},
        {"readable by all", 0644, 0644},
        {"executable", 0755, 0755},
        {"set-user-id is not carried over", 04755, 0755},
    };
    for (const WriterCase& writer : kWriters) {
        for (const ModeCase& c : cases) {
            ScratchFolder folder;
            const fs::path target = folder / "file.txt";
            if (c.existing >= 0) {
                WriteFileBytes(target, {'o', 'l', 'd'});
                ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.existing)), 0);
            }
            ASSERT_TRUE(writer.write(target, "new")) << writer.name << ": " << c.what;
            EXPECT_EQ(permissionsOf(target), c.expected) << writer.name << ": " << c.what;
        }
    }
}
