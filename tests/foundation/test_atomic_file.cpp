// Files written through a temporary file beside their target: a failed write
// leaves the target alone.
#include "foundation/atomic_file.h"

#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>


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
