#pragma once
// The installation's three access codes, which decide the access level at
// login: sales (level 0), engineering (1) and administrator (3). They are never
// in the source and never stored in the clear: the settings keep, per level, a
// salt from a secure random source, an iteration count and the derived key of
// the code folded to lower case. A typed code is folded the same way and
// compared with the three keys in that order, in constant time.
//
// The derivation itself (PBKDF2 with HMAC-SHA256) comes from Qt's password
// digestor, behind CKeyDerivation, so that this logic stays plain C++.
#include <optional>
#include <string>
#include <string_view>

class CSettingsStore;

class CKeyDerivation {
public:
    virtual ~CKeyDerivation() = default;
    // The derived key of code with salt over iterations rounds (raw bytes).
    virtual std::string DeriveKey(std::string_view code, std::string_view salt, int iterations) const = 0;
    // A new salt of 16 bytes from a secure random source.
    virtual std::string NewSalt() const = 0;
};

// What the login asks of the codes; tests give their own.
class CAccessCodeCheck {
public:
    virtual ~CAccessCodeCheck() = default;
    // Whether all three levels have a code.
    virtual bool AreSet() const = 0;
    // The level of the first code (sales, engineering, administrator) that
    // typed matches without regard to case; none when it matches none.
    virtual std::optional<int> LevelFor(std::string_view typed) const = 0;
};

class CAccessCodes : public CAccessCodeCheck {
public:
    // The longest code the login box takes.
    static constexpr int MAX_CODE_LENGTH = 10;
    static constexpr int DEFAULT_ITERATIONS = 100000;
    // A stored count above this is damage, not a choice: it would keep the
    // login busy for minutes.
    static constexpr int MAX_ITERATIONS = 10000000;

    CAccessCodes(CSettingsStore& settings, const CKeyDerivation& derivation);

    bool AreSet() const override;
    std::optional<int> LevelFor(std::string_view typed) const override;
    // Stores the code of level (0, 1 or 3) with a new salt: false when the
    // level is not one of those, the code is empty or longer than
    // MAX_CODE_LENGTH characters, or the settings cannot be written.
    bool SetCode(int level, std::string_view code, int iterations = DEFAULT_ITERATIONS);
    // Stores all three codes with one write of the settings: every key is
    // derived first, so nothing is stored when any code is refused (as
    // SetCode refuses it), two of them are the same code (the later level
    // could never be reached) or a key cannot be made.
    bool SetCodes(std::string_view sales, std::string_view engineering, std::string_view administrator,
                  int iterations = DEFAULT_ITERATIONS);

    // Whether code has a length the login box takes: 1 to MAX_CODE_LENGTH
    // characters (UTF-8).
    static bool HasAcceptedLength(std::string_view code);
    // Whether two codes are the same at login, that is without regard to case.
    static bool AreSameCode(std::string_view first, std::string_view second);
    // Where the keys are kept: one key below this per level, "Sales",
    // "Engineering" and "Administrator", with the values "Salt" and "Key"
    // (hexadecimal) and "Iterations".
    static constexpr char SETTINGS_KEY[] = "Software\\Varnholt Derovu Corporation\\Torvane\\Access Codes";

private:
    CSettingsStore& m_Settings;
    const CKeyDerivation& m_Derivation;
};
