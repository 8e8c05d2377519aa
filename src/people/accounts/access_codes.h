#pragma once
// The installation's three access codes, which decide the access level at
// login: sales (level 0), engineering (1) and administrator (3). They are never
// in the source and never stored in the clear: the installation's key file
// keeps, per level, a salt from a secure random source, the work factor and
// the derived key of the code folded to lower case. A typed code is folded
// the same way and compared with the three keys in that order, in constant
// time.
//
// The codes belong to the installation, not to a user: the key file lies
// beside the installation's data (InstallationFile), where only its owner
// can write, and no environment variable moves it. Every user's program must
// read it, so each guess is made expensive: new keys are Argon2id with 64 MiB
// of memory, and a new code has at least MIN_NEW_CODE_LENGTH characters, so
// that the few letters of a short code cannot be tried one by one against the
// file (codes set before that rule still log in).
//
// A stored key counts only with parameters in a range around the program's
// own; anything else matches no code, and the login and the set-up say which
// key is unusable and why (KeyFileProblem). Below it, a file edited down to one
// round would make the codes cheap to guess; above it, a file edited up
// would stall every login. The range, each bound included:
// - Argon2id: the program's own passes to twice as many, its own memory to
//   twice as much, 1 to MAX_LANES lanes;
// - PBKDF2-HMAC-SHA256 (the older keys): PBKDF2_LEAST_ITERATIONS to
//   PBKDF2_MOST_ITERATIONS rounds.
// A check therefore costs at most four times the least accepted key's.
//
// The derivations themselves sit behind CKeyDerivation, so that this logic
// stays plain C++.
#include "foundation/access_level.h"
#include "foundation/installed_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class CSettingsStore;

enum class KeyAlgorithm {
    Pbkdf2Sha256, // the older keys: passes is the iteration count
    Argon2id,
};

struct KEY_WORK_FACTOR {
    KeyAlgorithm algorithm = KeyAlgorithm::Argon2id;
    int passes = 0;    // Argon2 passes over the memory, or PBKDF2 iterations
    int memoryKiB = 0; // Argon2 only
    int lanes = 0;     // Argon2 only

    bool operator==(const KEY_WORK_FACTOR&) const = default;
};

class CKeyDerivation {
public:
    virtual ~CKeyDerivation() = default;
    // The derived key of code with salt (raw bytes); empty when the work
    // factor is one the derivation refuses.
    virtual std::string DeriveKey(std::string_view code, std::string_view salt,
                                  const KEY_WORK_FACTOR& work) const = 0;
    // A new salt of 16 bytes from a secure random source.
    virtual std::string NewSalt() const = 0;
};

// What the login asks of the codes; tests give their own.
class CAccessCodeCheck {
public:
    virtual ~CAccessCodeCheck() = default;
    // Whether all three levels have a code.
    virtual bool AreSet() const = 0;
    // Why the codes cannot be used, when they are not all set but something
    // of them is stored (a level's key broken, out of range or missing beside
    // the others, or the key file unreadable): the login says so rather than
    // that none was ever set. Empty otherwise.
    virtual std::string KeyFileProblem() const { return {}; }
    // The level of the first code (sales, engineering, administrator) that
    // typed matches without regard to case; none when it matches none.
    [[nodiscard]] virtual std::optional<AccessLevel> LevelFor(std::string_view typed) const = 0;
};

class CAccessCodes : public CAccessCodeCheck {
public:
    // The longest code the login box takes.
    static constexpr int MAX_CODE_LENGTH = 10;
    // The shortest code that can be set now.
    static constexpr int MIN_NEW_CODE_LENGTH = 8;
    // Current guidance for PBKDF2 with SHA-256; fewer rounds are refused.
    static constexpr int PBKDF2_LEAST_ITERATIONS = 600000;
    static constexpr int PBKDF2_MOST_ITERATIONS = 4 * PBKDF2_LEAST_ITERATIONS;
    // How far a stored Argon2id key may go above the program's own passes
    // and memory, and the most lanes it may have.
    static constexpr int MAX_WORK_FACTOR = 2;
    static constexpr int MAX_LANES = 4;

    // New keys: Argon2id, 3 passes over 64 MiB, one lane (one derivation
    // takes about a tenth of a second here, and as much memory per guess).
    static KEY_WORK_FACTOR StandardWorkFactor();

    // keys is the installation's key file (InstallationFile) or, in tests, a
    // file of their own; work is the program's own work factor: new keys get
    // it, and stored Argon2 keys below it are refused.
    CAccessCodes(CSettingsStore& keys, const CKeyDerivation& derivation,
                 const KEY_WORK_FACTOR& work = StandardWorkFactor());

    // The installation's key file: "access-codes.ini" beside the program when
    // it is there, else in the installed program's data folder
    // (<prefix>/share/torvane); a new one goes into that data folder when it
    // exists, else beside the program (a build tree). Found from the
    // program's own path only, and refused (no path, the reason instead)
    // when the data folder or the file in it may be someone else's.
    static INSTALLED_FILE InstallationFile();

    bool AreSet() const override;
    // The key file named, and why: every level's fault in that order, or that
    // the file could not be read (and where it was set aside).
    std::string KeyFileProblem() const override;
    // Whether the key file holds anything of the codes, usable or not.
    bool HoldsKeys() const;
    [[nodiscard]] std::optional<AccessLevel> LevelFor(std::string_view typed) const override;
    // Whether the administrator level has a key that can be checked, and
    // whether typed is that code.
    bool HasAdministratorCode() const;
    bool IsAdministratorCode(std::string_view typed) const;

    // Stores all three codes with one write of the key file, which is then
    // readable by every user (0644): every key is derived first, so nothing
    // is stored when any code is refused (not HasNewCodeLength), two of
    // them are the same code (the later level could never be reached) or a
    // key cannot be made.
    [[nodiscard]] bool SetCodes(std::string_view sales, std::string_view engineering,
                                std::string_view administrator);

    // The length of code (UTF-8) as the login box counts it, which is what
    // MAX_CODE_LENGTH limits: UTF-16 units, as a Qt line edit's maximum
    // length counts them, so a character beyond the Basic Multilingual Plane
    // (an emoji) counts two. None for a code the box cannot give back: bytes
    // that are not UTF-8, or a character it does not take as a key (a
    // control character such as TAB or ESC, a line or paragraph separator).
    // The set-up and the login both measure by this.
    [[nodiscard]] static std::optional<int> LoginBoxLength(std::string_view code);
    // Whether code has a length the login box takes: 1 to MAX_CODE_LENGTH
    // by LoginBoxLength. Codes set earlier may be that short.
    static bool HasAcceptedLength(std::string_view code);
    // Whether code may be set now: MIN_NEW_CODE_LENGTH to MAX_CODE_LENGTH by
    // LoginBoxLength.
    static bool HasNewCodeLength(std::string_view code);
    // Whether two codes are the same at login, that is without regard to case.
    static bool AreSameCode(std::string_view first, std::string_view second);
    // Where the keys are kept: one key below this per level, "Sales",
    // "Engineering" and "Administrator", with the values "Salt" and "Key"
    // (hexadecimal), "Iterations" (passes or rounds) and, for Argon2id keys,
    // "Algorithm", "Memory" (KiB) and "Lanes". A key without "Algorithm" is
    // PBKDF2-HMAC-SHA256, as the first keys were.
    static constexpr char SETTINGS_KEY[] = "Software\\Varnholt Derovu Corporation\\Torvane\\Access Codes";

private:
    bool matchesLevel(AccessLevel level, const std::string& folded) const;

    CSettingsStore& m_Keys;
    const CKeyDerivation& m_Derivation;
    KEY_WORK_FACTOR m_Work;
};

// Overwrites the bytes of a typed code before the string lets them go, so
// that they do not linger in freed memory; the string is then empty.
void ForgetSecret(std::string& text);
