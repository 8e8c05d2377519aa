#pragma once
// The access codes' key derivation by Qt: PBKDF2 with HMAC-SHA256 giving a
// 32-byte key, and salts from the system's secure random source.
#include "app/access_codes.h"

class CQtKeyDerivation : public CKeyDerivation {
public:
    static constexpr int KEY_LENGTH = 32;
    static constexpr int SALT_LENGTH = 16;

    // Empty when iterations is below 1 (the digestor refuses it).
    std::string DeriveKey(std::string_view code, std::string_view salt, int iterations) const override;
    std::string NewSalt() const override;
};
