/*
 * Keeps a salted, derived key for each access level in the settings store and finds the level that
 * a typed code opens. Setting a code folds its case, takes a new salt and derives the key; a
 * lookup folds the typed code, derives again with the stored salt and iteration count, and
 * compares the results. Both ways must therefore fold and derive alike, or codes already stored
 * stop matching. Nothing is cached here: each lookup reads the settings again.
 */
#include "app/access_codes.h"

#include "foundation/settings_store.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// The level is the number LevelFor returns, and keyName is the last part of the level's settings
// key. The numbers are not indexes: Administrator is 3 at index 2, and no entry has level 2.
struct LEVEL_ENTRY {
    int level;
    const char* keyName;
};

// In the order a typed code is compared with them.
constexpr std::array<LEVEL_ENTRY, 3> LEVELS{{{0, "Sales"}, {1, "Engineering"}, {3, "Administrator"}}};

// These names are part of the stored format. After a change, codes stored under the old names
// would count as not set.
constexpr char SALT_VALUE[] = "Salt";
constexpr char KEY_VALUE[] = "Key";
constexpr char ITERATIONS_VALUE[] = "Iterations";

struct STORED_KEY {
    std::string salt; // raw bytes
    std::string key;  // raw bytes
    // Stored with each key, so a key made with another count can still be checked after the
    // default changes.
    int iterations = 0;
};

std::string levelKey(const LEVEL_ENTRY& level)
{
    return std::string(CAccessCodes::SETTINGS_KEY) + "\\" + level.keyName;
}

const LEVEL_ENTRY* findLevel(int level)
{
    for (const LEVEL_ENTRY& entry : LEVELS) {
        if (entry.level == level)
            return &entry;
    }
    return nullptr;
}

// Used for counts to be set and for counts read back, so a damaged setting cannot demand more than
// MAX_ITERATIONS. The wide type lets a stored value be checked before it is narrowed to int.
bool isAcceptedIterations(long long iterations)
{
    return iterations >= 1 && iterations <= CAccessCodes::MAX_ITERATIONS;
}

std::string toHex(std::string_view bytes)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and give an index outside
        // DIGITS. As unsigned, 0xAF gives 10 and 15, written "af".
        const auto b = static_cast<unsigned char>(c);
        text += DIGITS[b >> 4];
        text += DIGITS[b & 0x0F];
    }
    return text;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of a non-empty hexadecimal text; none for anything else.
std::optional<std::string> fromHex(std::string_view text)
{
    // Empty text must fail: an empty derived key means a failed derivation, and it would compare
    // equal to an empty stored key.
    if (text.empty() || text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For "a1" this is 10 * 16 + 1 = 161, the byte 0xA1.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The level's stored key, or none when a value is missing or malformed: such a
// level counts as not set and matches no code.
std::optional<STORED_KEY> readStoredKey(const CSettingsStore& settings, const LEVEL_ENTRY& level)
{
    const std::string key = levelKey(level);
    const auto saltText = settings.GetString(key, SALT_VALUE);
    const auto keyText = settings.GetString(key, KEY_VALUE);
    const auto iterations = settings.GetInt(key, ITERATIONS_VALUE);
    if (!saltText || !keyText || !iterations || !isAcceptedIterations(*iterations))
        return std::nullopt;
    auto salt = fromHex(*saltText);
    auto derived = fromHex(*keyText);
    if (!salt || !derived)
        return std::nullopt;
    return STORED_KEY{std::move(*salt), std::move(*derived), static_cast<int>(*iterations)};
}

// Codes are compared without regard to case; the login box's codes are ASCII,
// so other bytes stay as they are.
std::string folded(std::string_view code)
{
    std::string text(code);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Looks at every byte whatever it finds, so that the time taken tells nothing
// about how much of a key matched. The lengths are no secret.
bool equalInConstantTime(std::string_view first, std::string_view second)
{
    if (first.size() != second.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        difference |= static_cast<unsigned char>(first[i] ^ second[i]);
    return difference == 0;
}

// Gives none when the code's length or the count is out of range, or when the salt or the key
// comes back empty. Callers get either a complete record or nothing to store.
std::optional<STORED_KEY> newKey(const CKeyDerivation& derivation, std::string_view code, int iterations)
{
    if (!CAccessCodes::HasAcceptedLength(code) || !isAcceptedIterations(iterations))
        return std::nullopt;
    STORED_KEY stored;
    stored.salt = derivation.NewSalt();
    if (stored.salt.empty())
        return std::nullopt;
    stored.key = derivation.DeriveKey(folded(code), stored.salt, iterations);
    if (stored.key.empty())
        return std::nullopt;
    stored.iterations = iterations;
    return stored;
}

// Writes the three values that readStoredKey needs together; both callers run it inside
// CSettingsStore::Change.
void store(CSettingsStore& settings, const LEVEL_ENTRY& level, const STORED_KEY& stored)
{
    const std::string key = levelKey(level);
    settings.SetString(key, SALT_VALUE, toHex(stored.salt));
    settings.SetString(key, KEY_VALUE, toHex(stored.key));
    settings.SetInt(key, ITERATIONS_VALUE, stored.iterations);
}

} // namespace

CAccessCodes::CAccessCodes(CSettingsStore& settings, const CKeyDerivation& derivation)
    : m_Settings(settings), m_Derivation(derivation)
{
}

bool CAccessCodes::AreSet() const
{
    for (const LEVEL_ENTRY& level : LEVELS) {
        if (!readStoredKey(m_Settings, level))
            return false;
    }
    return true;
}

// Tries the levels in the order of LEVELS and returns the first match, so a code that matches
// nothing costs one derivation for each level that is set. Level 0 is a valid result: callers must
// test whether there is a value, not whether it is non-zero.
std::optional<int> CAccessCodes::LevelFor(std::string_view typed) const
{
    // A code that could never have been set is turned away before any key is derived.
    if (!HasAcceptedLength(typed))
        return std::nullopt;
    const std::string code = folded(typed);
    for (const LEVEL_ENTRY& level : LEVELS) {
        const auto stored = readStoredKey(m_Settings, level);
        if (stored &&
            equalInConstantTime(m_Derivation.DeriveKey(code, stored->salt, stored->iterations), stored->key))
            return level.level;
    }
    return std::nullopt;
}

bool CAccessCodes::SetCode(int level, std::string_view code, int iterations)
{
    const LEVEL_ENTRY* entry = findLevel(level);
    if (!entry)
        return false;
    // The key is derived before Change is entered, so a refused code leaves the settings
    // untouched.
    const auto stored = newKey(m_Derivation, code, iterations);
    if (!stored)
        return false;
    return m_Settings.Change([&] { store(m_Settings, *entry, *stored); });
}

bool CAccessCodes::SetCodes(std::string_view sales, std::string_view engineering,
                            std::string_view administrator, int iterations)
{
    const std::array<std::string_view, LEVELS.size()> codes{sales, engineering, administrator};
    // Compares each pair once: 0 with 1, 0 with 2, 1 with 2. With a shared code LevelFor would
    // stop at the earlier level and the later one could not be reached.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (std::size_t j = i + 1; j < codes.size(); ++j) {
            if (AreSameCode(codes[i], codes[j]))
                return false;
        }
    }
    // All three keys are made before the first is written, so a failure at the third does not
    // leave two new codes beside an old one.
    std::array<STORED_KEY, LEVELS.size()> keys;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        auto stored = newKey(m_Derivation, codes[i], iterations);
        if (!stored)
            return false;
        keys[i] = std::move(*stored);
    }
    return m_Settings.Change([&] {
        // Here keys[i] belongs to LEVELS[i], so the array of codes above must keep the order of
        // LEVELS.
        for (std::size_t i = 0; i < LEVELS.size(); ++i)
            store(m_Settings, LEVELS[i], keys[i]);
    });
}

// Counts characters, not bytes: "é" in UTF-8 is C3 A9, and A9 masked with C0 gives 80, so only C3
// counts and the length is 1.
bool CAccessCodes::HasAcceptedLength(std::string_view code)
{
    std::size_t characters = 0;
    for (const char c : code) {
        // UTF-8 continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return characters >= 1 && characters <= static_cast<std::size_t>(MAX_CODE_LENGTH);
}

// "Abc" and "ABC" are the same code, while "É" and "é" differ, because only A to Z are folded.
bool CAccessCodes::AreSameCode(std::string_view first, std::string_view second)
{
    return folded(first) == folded(second);
}
