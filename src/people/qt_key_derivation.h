#pragma once
// The access codes' key derivations: Argon2id by libargon2 for new keys,
// PBKDF2 with HMAC-SHA256 by Nettle for the older ones, each
// giving a 32-byte key, and salts from the system's secure random source.
#include "people/accounts/access_codes.h"

class CQtKeyDerivation : public CKeyDerivation {
public:
    static constexpr int KEY_LENGTH = 32;
    static constexpr int SALT_LENGTH = 16;

    // Empty when the work factor is one the algorithm refuses (no rounds,
    // Argon2 memory below 8 KiB per lane) or the memory cannot be had.
    std::string DeriveKey(std::string_view code, std::string_view salt,
                          const KEY_WORK_FACTOR& work) const override;
    std::string NewSalt() const override;
};
