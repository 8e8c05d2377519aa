/*
 * Derives keys from access codes and makes random salts, both returned as raw bytes in a
 * std::string. They may contain zero bytes, so callers have to go by the string's size and not
 * treat them as C text.
 */
#include "app/qt_key_derivation.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>

std::string CQtKeyDerivation::DeriveKey(std::string_view code, std::string_view salt, int iterations) const
{
    if (iterations < 1)
        return {};
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, QByteArray(code.data(), static_cast<qsizetype>(code.size())),
        QByteArray(salt.data(), static_cast<qsizetype>(salt.size())), iterations, KEY_LENGTH);
    return std::string(key.constData(), static_cast<std::size_t>(key.size()));
}

std::string CQtKeyDerivation::NewSalt() const
{
    // 16 / 4 = 4 words, filled whole by the generator.
    std::array<quint32, SALT_LENGTH / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    return std::string(reinterpret_cast<const char*>(words.data()), SALT_LENGTH);
}
