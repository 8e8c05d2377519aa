#include "people/qt_key_derivation.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <argon2.h>

#include <array>
#include <cstdint>

namespace {

std::string pbkdf2(std::string_view code, std::string_view salt, int iterations)
{
    if (iterations < 1)
        return {};
    // The digestor copies the code into its own buffer: wiped before it goes.
    QByteArray typed(code.data(), static_cast<qsizetype>(code.size()));
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, typed, QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations,
        CQtKeyDerivation::KEY_LENGTH);
    typed.fill('\0');
    return std::string(key.constData(), static_cast<std::size_t>(key.size()));
}

std::string argon2id(std::string_view code, std::string_view salt, const KEY_WORK_FACTOR& work)
{
    if (work.passes < 1 || work.lanes < 1 || work.memoryKiB < 8 * work.lanes)
        return {};
    std::string key(CQtKeyDerivation::KEY_LENGTH, '\0');
    // The library runs a thread per lane; the program's own keys have one.
    const int result =
        argon2id_hash_raw(static_cast<std::uint32_t>(work.passes), static_cast<std::uint32_t>(work.memoryKiB),
                          static_cast<std::uint32_t>(work.lanes), code.data(), code.size(), salt.data(), salt.size(),
                          key.data(), key.size());
    if (result != ARGON2_OK)
        return {};
    return key;
}

} // namespace

std::string CQtKeyDerivation::DeriveKey(std::string_view code, std::string_view salt,
                                        const KEY_WORK_FACTOR& work) const
{
    if (work.algorithm == KeyAlgorithm::Pbkdf2Sha256)
        return pbkdf2(code, salt, work.passes);
    return argon2id(code, salt, work);
}

std::string CQtKeyDerivation::NewSalt() const
{
    std::array<quint32, SALT_LENGTH / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    return std::string(reinterpret_cast<const char*>(words.data()), SALT_LENGTH);
}
