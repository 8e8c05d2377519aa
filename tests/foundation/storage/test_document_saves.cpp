// A document save over an existing document: what is left on the disk when a
// write of the new file fails, which permissions the new file gets, and what
// becomes of the temporary files that saves killed part-way left behind.
#include "foundation/atomic_file.h"
#include "foundation/storage_helper.h"

#include "foundation/file_modes.h"
#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {
namespace TORVANE_UNITY_ID {

// A document of the given kind: its header and, when there is a body, one
// stream holding it.
HRESULT saveDocument(const std::filesystem::path& path, int kind, const Bytes& body = {})
{
    CStorageHelper root;
    HRESULT hr = root.CreateDocument(path);
    if (Succeeded(hr))
        hr = root.WriteHeader(kind);
    if (Succeeded(hr) && !body.empty()) {
        auto stream = root.CreateStream("Body");
        hr = stream ? stream->WriteBytes(body.data(), body.size()) : E_FAIL;
    }
    if (Succeeded(hr))
        hr = root.Commit();
    return hr;
}

struct WriteFaultCase {
    const char* name;
    int error;
    HRESULT result;
};

class DocumentSaveWriteFault : public ::testing::TestWithParam<WriteFaultCase> {
protected:
    void TearDown() override { ArmTempFileWriteFault(0, 0); }
};

// The smallest document, its header alone, takes three writes: two of them
// are made while libgsf goes on seeking and writing, and no libgsf call
// reports their failure. Each write of the save fails in turn.
TEST_P(DocumentSaveWriteFault, FailsAndLeavesTheOldDocument)
{
    ScratchFolder folder;
    const auto path = folder / "truck.cfg";
    ASSERT_EQ(saveDocument(path, 1, Bytes(100, 0x5A)), S_OK);
    const Bytes old = ReadFileAsBytes(path);

    int failing = 1;
    for (;; ++failing) {
        ASSERT_LT(failing, 100) << "the save never ends";
        ArmTempFileWriteFault(failing, GetParam().error);
        const HRESULT hr = saveDocument(path, 5);
        if (!TempFileWriteFaultFired()) {
            // Past the last write: the save goes through.
            EXPECT_EQ(hr, S_OK);
            break;
        }
        EXPECT_EQ(hr, GetParam().result) << "write " << failing;
        EXPECT_EQ(ReadFileAsBytes(path), old) << "write " << failing;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"truck.cfg"}) << "write " << failing;
    }
    EXPECT_GT(failing, 2) << "the save was meant to take several writes";

    CStorageHelper root;
    ASSERT_EQ(root.OpenDocument(path), S_OK);
    std::int16_t version = 0;
    int kind = 0;
    ASSERT_EQ(root.ReadHeader(version, kind), S_OK);
    EXPECT_EQ(kind, 5);
    EXPECT_FALSE(root.OpenStream("Body"));
}

INSTANTIATE_TEST_SUITE_P(FullOrFailingDisk, DocumentSaveWriteFault,
                         ::testing::Values(WriteFaultCase{"NoSpace", ENOSPC, STG_E_MEDIUMFULL},
                                           WriteFaultCase{"InputOutputError", EIO, STG_E_WRITEFAULT}),
                         [](const auto& info) { return std::string(info.param.name); });

// A private document stays private when saved again; a new one gets what any
// new file of the user gets.
TEST(DocumentSave, KeepsTheModeOfTheDocumentItReplaces)
{
    ScratchFolder folder;
    const ScopedUmask umask(027);
    const auto kept = folder / "private.cfg";
    ASSERT_EQ(saveDocument(kept, 1), S_OK);
    EXPECT_EQ(PermissionsOf(kept), 0640u);
    ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
    ASSERT_EQ(saveDocument(kept, 1), S_OK);
    EXPECT_EQ(PermissionsOf(kept), 0600u);
}

// Causes the file system names come back as their own codes, each with a
// message of its own (not "Unknown file error").
TEST(DocumentSave, ACauseTheFileSystemNamesIsReportedAsSuch)
{
    ScratchFolder folder;
    EXPECT_EQ(saveDocument(folder / "no such folder" / "truck.cfg", 1), STG_E_PATHNOTFOUND);
    EXPECT_EQ(saveDocument(folder / (std::string(300, 'n') + ".cfg"), 1), STG_E_INVALIDNAME);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

// A document marked read-only (0444) in a folder the user may write is not
// replaced: the rename would replace it, and root may write it anyway.
TEST(DocumentSave, RefusesToReplaceADocumentMarkedReadOnly)
{
    ScratchFolder folder;
    const auto path = folder / "locked.cfg";
    ASSERT_EQ(saveDocument(path, 1, Bytes(10, 0x11)), S_OK);
    const Bytes old = ReadFileAsBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(saveDocument(path, 1, Bytes(10, 0x22)), TORVANE_E_READONLYFILE);
    EXPECT_EQ(ReadFileAsBytes(path), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"locked.cfg"});
    // Writable by its owner only is not read-only.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(saveDocument(path, 1, Bytes(10, 0x22)), S_OK);
}

// A save killed part-way left its temporary file; the next save of the same
// document removes it, and nothing else beside it.
TEST(DocumentSave, RemovesWhatAKilledSaveOfItLeft)
{
    ScratchFolder folder;
    const auto path = folder / "bus.cfg";
    WriteFileBytes(folder / "bus.cfg.tmp-Q7rT2x", {0xD0, 0xCF});
    WriteFileBytes(folder / "coach.cfg.tmp-Q7rT2x", {0xD0, 0xCF});
    ASSERT_EQ(saveDocument(path, 1), S_OK);
    auto entries = folder.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"bus.cfg", "coach.cfg.tmp-Q7rT2x"}));
}

} // namespace TORVANE_UNITY_ID
} // namespace
