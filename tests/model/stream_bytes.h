#pragma once
// A component stream's bytes as a test lays them out field by field, apart
// from the component's own writer; and random damage to a valid stream for
// the readers' robustness runs.
#include "foundation/current_customer.h"
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

// Items appended in stream order: bytes, 16-bit values and doubles
// little-endian, texts counted with their terminating zero.
class StreamLayout {
public:
    void Byte(std::uint8_t v) { m_Bytes.push_back(v); }
    void Short(std::uint16_t v)
    {
        Byte(static_cast<std::uint8_t>(v));
        Byte(static_cast<std::uint8_t>(v >> 8));
    }
    void Double(double v)
    {
        std::uint8_t raw[8];
        std::memcpy(raw, &v, 8); // the host is little-endian, as the stream
        m_Bytes.insert(m_Bytes.end(), raw, raw + 8);
    }
    void Text(const std::string& text)
    {
        Short(static_cast<std::uint16_t>(text.size() + 1));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        Byte(0);
    }

    Bytes m_Bytes;
};

// One variant of a valid stream: one to three changes, each a flipped bit, a
// byte set to a telling value (a count at or past a table's limit), eight
// random bytes or a cut. The caller seeds the generator, so a failing variant
// can be replayed.
inline Bytes DamagedStream(const Bytes& valid, std::mt19937& random)
{
    const auto anywhere = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    Bytes bytes = valid;
    const int changes = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            bytes[anywhere(bytes.size())] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1: {
            const std::uint8_t telling[] = {0, 1, 4, 5, 9, 10, 11, 16, 17, 18, 19, 22, 23, 0x7F, 0x80, 0xFF};
            bytes[anywhere(bytes.size())] = telling[random() % std::size(telling)];
            break;
        }
        case 2:
            for (std::size_t at = anywhere(bytes.size()), n = 0; n < 8 && at < bytes.size(); ++n, ++at)
                bytes[at] = static_cast<std::uint8_t>(random());
            break;
        default:
            bytes.resize(anywhere(bytes.size()));
            break;
        }
    }
    return bytes;
}

// The elements of a configuration document, in the order a save writes them.
inline constexpr std::initializer_list<const char*> kDocumentElements = {
    "Header",      "\005SummaryInformation",
    "Status",      "Application",
    "Engine",      "Transmission",
    "Axles",       "Tires",
    "Accessories", "Driveline"};

// Writes a configuration document at path from source's elements, the one
// named replaced by bytes, with an empty customer; the first failure, or S_OK.
inline HRESULT WriteDocumentReplacing(CStorageHelper& source, const std::filesystem::path& path,
                                      const std::string& replaced, const Bytes& bytes)
{
    CStorageHelper root;
    HRESULT hr = root.CreateDocument(path);
    for (const char* name : kDocumentElements) {
        if (Failed(hr))
            return hr;
        const Bytes kept = name == replaced ? bytes : NamedStreamBytes(source, name);
        auto stream = root.CreateStream(name);
        hr = !stream ? E_FAIL : kept.empty() ? S_OK : stream->WriteBytes(kept.data(), kept.size());
    }
    if (Succeeded(hr))
        hr = CCurrentCustomer().WriteToStorage(root);
    return Succeeded(hr) ? root.Commit() : hr;
}
