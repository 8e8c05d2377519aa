#include "people/accounts/access_codes.h"

#include "foundation/installed_files.h"
#include "foundation/settings_store.h"
#include "foundation/string_table.h"
#include "people/string_ids.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include <string.h> // explicit_bzero

namespace {

struct LEVEL_ENTRY {
    AccessLevel level;
    const char* keyName;
};

// In the order a typed code is compared with them.
constexpr std::array<LEVEL_ENTRY, 3> LEVELS{{{AccessLevel::Sales, "Sales"},
                                             {AccessLevel::Engineering, "Engineering"},
                                             {AccessLevel::Administrator, "Administrator"}}};

constexpr char SALT_VALUE[] = "Salt";
constexpr char KEY_VALUE[] = "Key";
constexpr char ITERATIONS_VALUE[] = "Iterations";
constexpr char ALGORITHM_VALUE[] = "Algorithm";
constexpr char MEMORY_VALUE[] = "Memory";
constexpr char LANES_VALUE[] = "Lanes";
constexpr char ARGON2ID_NAME[] = "argon2id";

struct STORED_KEY {
    std::string salt; // raw bytes
    std::string key;  // raw bytes
    KEY_WORK_FACTOR work;
};

std::string levelKey(const LEVEL_ENTRY& level)
{
    return std::string(CAccessCodes::SETTINGS_KEY) + "\\" + level.keyName;
}

const LEVEL_ENTRY* findLevel(AccessLevel level)
{
    for (const LEVEL_ENTRY& entry : LEVELS) {
        if (entry.level == level)
            return &entry;
    }
    return nullptr;
}

bool inRange(long long value, long long least, long long most)
{
    return value >= least && value <= most;
}

// Whether a stored work factor makes a guess at least as dear as the
// program's own does, and a check no dearer than the range allows.
bool isAcceptedWork(const KEY_WORK_FACTOR& stored, const KEY_WORK_FACTOR& own)
{
    if (stored.algorithm == KeyAlgorithm::Pbkdf2Sha256)
        return inRange(stored.passes, CAccessCodes::PBKDF2_LEAST_ITERATIONS,
                       CAccessCodes::PBKDF2_MOST_ITERATIONS);
    const long long most = CAccessCodes::MAX_WORK_FACTOR;
    return inRange(stored.passes, own.passes, most * own.passes) &&
           inRange(stored.memoryKiB, own.memoryKiB, most * own.memoryKiB) &&
           inRange(stored.lanes, 1, CAccessCodes::MAX_LANES);
}

// Why a work factor is outside the range, for the user.
std::string outOfRange(const LEVEL_ENTRY& level, const KEY_WORK_FACTOR& stored, const KEY_WORK_FACTOR& own)
{
    if (stored.algorithm == KeyAlgorithm::Pbkdf2Sha256)
        return FormatText(IDS_KEY_PBKDF2_OUT_OF_RANGE, level.keyName, stored.passes,
                          CAccessCodes::PBKDF2_LEAST_ITERATIONS, CAccessCodes::PBKDF2_MOST_ITERATIONS);
    return FormatText(IDS_KEY_ARGON2_OUT_OF_RANGE, level.keyName, stored.passes, stored.memoryKiB,
                      stored.lanes, own.passes, CAccessCodes::MAX_WORK_FACTOR * own.passes, own.memoryKiB,
                      CAccessCodes::MAX_WORK_FACTOR * own.memoryKiB, CAccessCodes::MAX_LANES);
}

// A level's key as read: usable, or why not.
struct KEY_READING {
    std::optional<STORED_KEY> key;
    std::string problem;
};

KEY_READING refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

// A stored count as an int; none, with the reason, when it is missing or
// cannot be one.
[[nodiscard]] std::optional<int> storedCount(const CSettingsStore& keys, const LEVEL_ENTRY& level,
                                             const std::string& key, const char* name, std::string& problem)
{
    const auto value = keys.GetInt(key, name);
    if (!keys.GetString(key, name))
        problem = FormatText(IDS_KEY_VALUE_MISSING, level.keyName, name);
    else if (!value || !inRange(*value, 1, std::numeric_limits<int>::max()))
        problem = FormatText(IDS_KEY_VALUE_NOT_COUNT, level.keyName, name, std::numeric_limits<int>::max());
    else
        return static_cast<int>(*value);
    return std::nullopt;
}

std::string toHex(std::string_view bytes)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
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
[[nodiscard]] std::optional<std::string> fromHex(std::string_view text)
{
    if (text.empty() || text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The level's stored key. A value missing or malformed, or a work factor
// outside the range, leaves it without one: such a level counts as not set
// and matches no code, and the reason is kept for the user.
[[nodiscard]] KEY_READING readStoredKey(const CSettingsStore& keys, const LEVEL_ENTRY& level,
                                        const KEY_WORK_FACTOR& own)
{
    const std::string key = levelKey(level);
    if (!keys.HasKey(key))
        return refused(FormatText(IDS_KEY_MISSING, level.keyName));
    std::string problem;
    const auto text = [&](const char* name) -> std::optional<std::string> {
        auto value = keys.GetString(key, name);
        if (!value && problem.empty())
            problem = FormatText(IDS_KEY_VALUE_MISSING, level.keyName, name);
        return value;
    };
    const auto saltText = text(SALT_VALUE);
    const auto keyText = text(KEY_VALUE);
    if (!saltText || !keyText)
        return refused(problem);
    const auto iterations = storedCount(keys, level, key, ITERATIONS_VALUE, problem);
    if (!iterations)
        return refused(problem);
    KEY_WORK_FACTOR work;
    work.passes = *iterations;
    const auto algorithm = keys.GetString(key, ALGORITHM_VALUE);
    if (!algorithm) {
        work.algorithm = KeyAlgorithm::Pbkdf2Sha256;
    } else if (*algorithm == ARGON2ID_NAME) {
        const auto memory = storedCount(keys, level, key, MEMORY_VALUE, problem);
        const auto lanes = memory ? storedCount(keys, level, key, LANES_VALUE, problem) : std::nullopt;
        if (!memory || !lanes)
            return refused(problem);
        work.algorithm = KeyAlgorithm::Argon2id;
        work.memoryKiB = *memory;
        work.lanes = *lanes;
    } else {
        return refused(FormatText(IDS_KEY_UNKNOWN_ALGORITHM, level.keyName));
    }
    if (!isAcceptedWork(work, own))
        return refused(outOfRange(level, work, own));
    auto salt = fromHex(*saltText);
    if (!salt)
        return refused(FormatText(IDS_KEY_VALUE_NOT_HEX, level.keyName, SALT_VALUE));
    auto derived = fromHex(*keyText);
    if (!derived)
        return refused(FormatText(IDS_KEY_VALUE_NOT_HEX, level.keyName, KEY_VALUE));
    return {STORED_KEY{std::move(*salt), std::move(*derived), work}, {}};
}

// The character that begins at code[at], and where the next one begins;
// none for bytes that are not UTF-8 (an overlong form, a surrogate, beyond
// U+10FFFF or cut short included).
[[nodiscard]] std::optional<char32_t> nextCharacter(std::string_view code, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(code[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    char32_t character = lead;
    char32_t least = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        least = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    if (code.size() - at < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    at += length;
    return character;
}

// What a line edit refuses as a key: a control character, and the line and
// paragraph separators, which it does not print either.
bool cannotBeTyped(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
           character == 0x2029;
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

[[nodiscard]] std::optional<STORED_KEY> newKey(const CKeyDerivation& derivation, std::string_view code,
                                               const KEY_WORK_FACTOR& work)
{
    if (!CAccessCodes::HasNewCodeLength(code))
        return std::nullopt;
    STORED_KEY stored;
    stored.salt = derivation.NewSalt();
    if (stored.salt.empty())
        return std::nullopt;
    std::string text = folded(code);
    stored.key = derivation.DeriveKey(text, stored.salt, work);
    ForgetSecret(text);
    if (stored.key.empty())
        return std::nullopt;
    stored.work = work;
    return stored;
}

void store(CSettingsStore& keys, const LEVEL_ENTRY& level, const STORED_KEY& stored)
{
    const std::string key = levelKey(level);
    // Called inside Change only, where the setters answer true: the one write
    // is Change's, and SetCodes answers with it.
    // A level is replaced whole: no value of an older key may stay beside it.
    static_cast<void>(keys.DeleteKey(key));
    static_cast<void>(keys.SetString(key, SALT_VALUE, toHex(stored.salt)));
    static_cast<void>(keys.SetString(key, KEY_VALUE, toHex(stored.key)));
    static_cast<void>(keys.SetInt(key, ITERATIONS_VALUE, stored.work.passes));
    if (stored.work.algorithm == KeyAlgorithm::Argon2id) {
        static_cast<void>(keys.SetString(key, ALGORITHM_VALUE, ARGON2ID_NAME));
        static_cast<void>(keys.SetInt(key, MEMORY_VALUE, stored.work.memoryKiB));
        static_cast<void>(keys.SetInt(key, LANES_VALUE, stored.work.lanes));
    }
}

} // namespace

void ForgetSecret(std::string& text)
{
    if (!text.empty())
        ::explicit_bzero(text.data(), text.size());
    text.clear();
}

KEY_WORK_FACTOR CAccessCodes::StandardWorkFactor()
{
    return KEY_WORK_FACTOR{KeyAlgorithm::Argon2id, 3, 64 * 1024, 1};
}

CAccessCodes::CAccessCodes(CSettingsStore& keys, const CKeyDerivation& derivation,
                           const KEY_WORK_FACTOR& work)
    : m_Keys(keys), m_Derivation(derivation), m_Work(work)
{
}

INSTALLED_FILE CAccessCodes::InstallationFile()
{
    return FindInstalledFile("access-codes.ini");
}

bool CAccessCodes::AreSet() const
{
    for (const LEVEL_ENTRY& level : LEVELS) {
        if (!readStoredKey(m_Keys, level, m_Work).key)
            return false;
    }
    return true;
}

bool CAccessCodes::HoldsKeys() const
{
    return m_Keys.HasKey(SETTINGS_KEY);
}

std::string CAccessCodes::KeyFileProblem() const
{
    const std::string file = m_Keys.File().string();
    if (m_Keys.FoundDamage()) {
        // The store sets a file it cannot read aside when it can.
        std::error_code ec;
        const bool setAside =
            !std::filesystem::exists(m_Keys.File(), ec) && std::filesystem::exists(m_Keys.BadFile(), ec);
        return setAside ? FormatText(IDS_KEY_FILE_SET_ASIDE, file.c_str(), m_Keys.BadFile().c_str())
                        : FormatText(IDS_KEY_FILE_UNREADABLE, file.c_str());
    }
    if (!HoldsKeys())
        return {};
    std::string problems;
    for (const LEVEL_ENTRY& level : LEVELS) {
        const KEY_READING reading = readStoredKey(m_Keys, level, m_Work);
        if (reading.key)
            continue;
        problems += (problems.empty() ? "" : "; ") + reading.problem;
    }
    if (problems.empty())
        return {};
    return FormatText(IDS_KEY_FILE_PROBLEM, file.c_str(), problems.c_str());
}

bool CAccessCodes::matchesLevel(AccessLevel level, const std::string& code) const
{
    const LEVEL_ENTRY* entry = findLevel(level);
    const auto stored = entry ? readStoredKey(m_Keys, *entry, m_Work).key : std::nullopt;
    if (!stored)
        return false;
    std::string derived = m_Derivation.DeriveKey(code, stored->salt, stored->work);
    const bool same = !derived.empty() && equalInConstantTime(derived, stored->key);
    ForgetSecret(derived);
    return same;
}

std::optional<AccessLevel> CAccessCodes::LevelFor(std::string_view typed) const
{
    if (!HasAcceptedLength(typed))
        return std::nullopt;
    std::string code = folded(typed);
    std::optional<AccessLevel> found;
    for (const LEVEL_ENTRY& level : LEVELS) {
        if (matchesLevel(level.level, code)) {
            found = level.level;
            break;
        }
    }
    ForgetSecret(code);
    return found;
}

bool CAccessCodes::HasAdministratorCode() const
{
    return readStoredKey(m_Keys, *findLevel(AccessLevel::Administrator), m_Work).key.has_value();
}

bool CAccessCodes::IsAdministratorCode(std::string_view typed) const
{
    if (!HasAcceptedLength(typed))
        return false;
    std::string code = folded(typed);
    const bool same = matchesLevel(AccessLevel::Administrator, code);
    ForgetSecret(code);
    return same;
}

bool CAccessCodes::SetCodes(std::string_view sales, std::string_view engineering,
                            std::string_view administrator)
{
    const std::array<std::string_view, LEVELS.size()> codes{sales, engineering, administrator};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (std::size_t j = i + 1; j < codes.size(); ++j) {
            if (AreSameCode(codes[i], codes[j]))
                return false;
        }
    }
    std::array<STORED_KEY, LEVELS.size()> keys;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        auto stored = newKey(m_Derivation, codes[i], m_Work);
        if (!stored)
            return false;
        keys[i] = std::move(*stored);
    }
    const bool written = m_Keys.Change([&] {
        for (std::size_t i = 0; i < LEVELS.size(); ++i)
            store(m_Keys, LEVELS[i], keys[i]);
    });
    if (!written)
        return false;
    // The program of every user reads the keys, whatever the umask of the one
    // who set them; only the owner writes them.
    using std::filesystem::perms;
    std::error_code ec;
    std::filesystem::permissions(
        m_Keys.File(), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, ec);
    return !ec;
}

std::optional<int> CAccessCodes::LoginBoxLength(std::string_view code)
{
    // Counted on to the end, however long: the count is compared, not cut.
    long long units = 0;
    for (std::size_t at = 0; at < code.size();) {
        const std::optional<char32_t> character = nextCharacter(code, at);
        if (!character || cannotBeTyped(*character))
            return std::nullopt;
        units += *character >= 0x10000 ? 2 : 1;
    }
    if (units > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(units);
}

bool CAccessCodes::HasAcceptedLength(std::string_view code)
{
    const std::optional<int> length = LoginBoxLength(code);
    return length && inRange(*length, 1, MAX_CODE_LENGTH);
}

bool CAccessCodes::HasNewCodeLength(std::string_view code)
{
    const std::optional<int> length = LoginBoxLength(code);
    return length && inRange(*length, MIN_NEW_CODE_LENGTH, MAX_CODE_LENGTH);
}

bool CAccessCodes::AreSameCode(std::string_view first, std::string_view second)
{
    return folded(first) == folded(second);
}
