#pragma once
// The bytes of a document file, and seeded damage to a whole one: bits
// flipped, runs overwritten, the file cut short. Every variant must open
// whole or be refused with a message, leaving no document behind; under the
// sanitizers, never a crash. Both comparison kinds are held to it by one
// case (CheckDamagedComparisonFiles); the configuration's own case damages
// its file the same way (Damage).
#include "foundation/storage_helper.h"

#include <glib.h>

#include <QString>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes StreamBytes(CStorageHelper& storage, const char* name)
{
    auto stream = storage.OpenStream(name);
    if (!stream)
        return {};
    std::uint64_t size = 0;
    if (Failed(stream->GetSize(size)))
        return {};
    Bytes bytes(static_cast<std::size_t>(size));
    if (Failed(stream->ReadBytes(bytes.data(), bytes.size())))
        return {};
    return bytes;
}

// One to three changes to bytes, drawn from random.
inline void Damage(Bytes& bytes, std::mt19937& random)
{
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
        case 0:
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            for (std::size_t n = 0; n < 8 && at + n < bytes.size(); ++n)
                bytes[at + n] = static_cast<std::uint8_t>(random());
            break;
        default:
            bytes.resize(at);
            break;
        }
    }
}

// Sixty damaged variants of good, opened through the test's host
// as a user would open them. Doc is the comparison document's class; rowsOf
// gives a document's rows, each of which must hold its configuration.
// Program offers app, sink, work() and comparisonCount(), as the comparison
// tests' programs do.
template <class Doc, class Program, class RowsOf>
void CheckDamagedComparisonFiles(Program& program, const std::filesystem::path& good, std::uint32_t seed,
                                 RowsOf rowsOf)
{
    // The container library reports damaged files on the GLib log as well.
    const GLogFunc previous =
        g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    struct Restore {
        GLogFunc handler;
        ~Restore() { g_log_set_default_handler(handler, nullptr); }
    } restore{previous};
    const Bytes original = FileBytes(good);
    QVERIFY(!original.empty());
    const std::filesystem::path path = program.work() / ("damaged" + good.extension().string());
    std::mt19937 random(seed);
    int refused = 0;
    for (int variant = 0; variant < 60; ++variant) {
        Bytes bytes = original;
        Damage(bytes, random);
        // A new file each time: one truncated and written again is flushed
        // to the disk when it is closed, which costs more than the open.
        std::filesystem::remove(path);
        WriteBytes(path, bytes);
        const std::size_t messages = program.sink.Texts().size();
        if (auto* doc = qobject_cast<Doc*>(program.app.OpenDocumentFile(path.string()))) {
            for (const auto& row : rowsOf(*doc))
                QVERIFY(row->m_Config);
            doc->OnCloseDocument();
            continue;
        }
        ++refused;
        QVERIFY2(program.sink.Texts().size() > messages, qPrintable(QString::number(variant)));
        QCOMPARE(program.comparisonCount(), 0);
    }
    QVERIFY(refused > 0);
}
