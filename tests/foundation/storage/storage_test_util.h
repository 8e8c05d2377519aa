#pragma once
// Shared pieces of the storage tests: a scratch folder per test, streams made
// from and read back as byte lists, file helpers, and another reader of our
// compound files.
#include "foundation/storage_helper.h"
#include "runs_in_ci.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using Bytes = std::vector<std::uint8_t>;

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two builds' runs of the same test (or two
        // shards) out of each other's folders.
        std::string name = "torvane-storage-" + std::to_string(::getpid()) + "-";
        if (info)
            name += std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        m_Path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

    // Names of the files in the folder (to find temporary files left behind).
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_Path;
};

inline Bytes ReadFileAsBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// As WriteFileBytes, but as a new file in place of the old one, for tests that
// write hundreds of damaged variants: a file truncated and written again is
// flushed to the disk when it is closed (ext4 guards programs that replace a
// file that way), which costs more than the read the test is about.
inline void ReplaceFileBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
    WriteFileBytes(path, bytes);
}

// The whole content of a stream helper, read from its start; its position is
// left at the end.
inline Bytes StreamBytes(CStorageHelper& stream)
{
    std::uint64_t size = 0;
    EXPECT_EQ(stream.GetSize(size), S_OK);
    EXPECT_EQ(stream.Seek(0, STREAM_SEEK_SET), S_OK);
    Bytes bytes(static_cast<std::size_t>(size));
    EXPECT_EQ(stream.ReadBytes(bytes.data(), bytes.size()), S_OK);
    return bytes;
}

// The bytes of the named stream of a storage, or an empty list when it cannot
// be opened.
inline Bytes NamedStreamBytes(CStorageHelper& storage, const std::string& name)
{
    auto stream = storage.OpenStream(name);
    if (!stream) {
        ADD_FAILURE() << "no stream " << name;
        return {};
    }
    return StreamBytes(*stream);
}

// A storage in memory with one stream holding bytes, for readers under test.
struct StreamWithBytes {
    explicit StreamWithBytes(const Bytes& bytes, const std::string& name = "Data")
        : root(CStorageElement::NewStorage())
    {
        stream = root.CreateStream(name);
        if (!bytes.empty()) {
            EXPECT_EQ(stream->WriteBytes(bytes.data(), bytes.size()), S_OK);
        }
        EXPECT_EQ(stream->Seek(0, STREAM_SEEK_SET), S_OK);
    }
    CStorageHelper root;
    std::unique_ptr<CStorageHelper> stream;
};

// A Python with olefile, the compound-file reader Debian packages; empty when
// there is none.
inline std::string PythonWithOlefile()
{
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        const std::string probe = std::string(candidate) + " -c 'import olefile' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return candidate;
    }
    return {};
}

// The test command installs python3-olefile: where CI runs, its absence fails
// the case; elsewhere the case skips and says what to install. A macro
// because GTEST_SKIP and FAIL leave the test function.
#define REQUIRE_PYTHON_WITH_OLEFILE(python)                                                                  \
    do {                                                                                                     \
        if ((python).empty()) {                                                                              \
            if (RunsInCi())                                                                                  \
                FAIL() << "python3 with olefile is needed: run tools/install-deps.sh";                       \
            GTEST_SKIP() << "python3-olefile is not installed: run tools/install-deps.sh";                   \
        }                                                                                                    \
    } while (false)

// The lines a shell command writes to its standard output.
inline std::vector<std::string> RunLines(const std::string& command)
{
    std::vector<std::string> lines;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    std::string line;
    int c;
    while ((c = std::fgetc(pipe)) != EOF) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    pclose(pipe);
    return lines;
}
