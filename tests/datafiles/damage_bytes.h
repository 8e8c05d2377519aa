#pragma once
// Seeded random damage of a table's files: the damage tests of the tables
// (damage_harness.h) and those of the layers above that drive what a damaged
// file still gives (a simulation over a damaged leg) draw the same variants
// from the same seeds.
#include <cstddef>
#include <random>
#include <string>

namespace damage_bytes {

constexpr unsigned CACHE_SEED = 20261214;
constexpr unsigned CSV_SEED = 7;

// valid with 1 to 12 bytes overwritten, and at times cut short or with bytes
// appended.
inline std::string DamageCache(const std::string& valid, std::mt19937& random)
{
    std::string bytes = valid;
    const int flips = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < flips; ++i)
        bytes[random() % bytes.size()] = static_cast<char>(random() & 0xff);
    if (random() % 4 == 0)
        bytes.resize(random() % (bytes.size() + 1));
    if (random() % 8 == 0)
        bytes.append(random() % 300, static_cast<char>(random() & 0xff));
    return bytes;
}

// valid with 1 to 10 edits of CSV pieces (separators, line ends, NUL, signs,
// digits, blanks, letters) put in, inserted in runs or cut out, and at times a
// line too long for the reader.
inline std::string DamageCsv(const std::string& valid, std::mt19937& random)
{
    const char pieces[] = {',', '\n', '\r', '\0', '-', '9', ' ', 'x'};
    std::string bytes = valid;
    const int edits = 1 + static_cast<int>(random() % 10);
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
        case 0:
            bytes[at] = pieces[random() % sizeof pieces];
            break;
        case 1:
            bytes.insert(at, std::string(1 + random() % 40, pieces[random() % sizeof pieces]));
            break;
        default:
            bytes.erase(at, random() % 30);
            break;
        }
        if (bytes.empty())
            bytes = valid;
    }
    if (random() % 10 == 0)
        bytes.insert(random() % bytes.size(), std::string(2100 + random() % 3000, '7'));
    return bytes;
}

} // namespace damage_bytes
