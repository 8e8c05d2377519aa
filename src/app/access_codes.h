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

    CAccessCodes(CSettingsStore& settings, const CKeyDerivation& derivation);

    bool AreSet() const override;
    std::optional<int> LevelFor(std::string_view typed) const override;
    // Stores the code of level (0, 1 or 3) with a new salt: false when the
    // level is not one of those, the code is empty or longer than
    // MAX_CODE_LENGTH characters, or the settings cannot be written.
    bool SetCode(int level, std::string_view code, int iterations = DEFAULT_ITERATIONS);

private:
    CSettingsStore& m_Settings;
    const CKeyDerivation& m_Derivation;
};
