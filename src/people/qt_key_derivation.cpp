#include "people/qt_key_derivation.h"

#include <QRandomGenerator>

#include <argon2.h>
#include <nettle/pbkdf2.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace {

std::string pbkdf2(std::string_view code, std::string_view salt, int iterations)
{
    if (iterations < 1)
        return {};
    // Nettle keeps the HMAC's inner and outer states from round to round, so
    // a round costs two hash blocks and no allocation: the 600,000 rounds of
    // an older key take a tenth of a second at a login instead of over one.
    std::string key(CQtKeyDerivation::KEY_LENGTH, '\0');
    nettle_pbkdf2_hmac_sha256(code.size(), reinterpret_cast<const std::uint8_t*>(code.data()),
                              static_cast<unsigned>(iterations), salt.size(),
                              reinterpret_cast<const std::uint8_t*>(salt.data()), key.size(),
                              reinterpret_cast<std::uint8_t*>(key.data()));
    return key;
}

// The derivation's memory (64 MiB for the program's own keys) is written
// once from start to end, so with small pages nearly all of its cost is the
// system handing out 16,384 fresh pages one fault at a time: on a virtual
// machine three to four times the hashing itself. Mapped on a huge-page
// boundary and offered as huge pages, the same memory comes in a few dozen
// faults; where the system has none to give it is what malloc would give.
constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;

int mapBlocks(std::uint8_t** memory, std::size_t bytes)
{
    *memory = nullptr;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t kept = (bytes + page - 1) / page * page;
    const std::size_t length = kept + HUGE_PAGE;
    void* const mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return ARGON2_MEMORY_ALLOCATION_ERROR;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) & ~std::uintptr_t(HUGE_PAGE - 1);
    const std::size_t head = aligned - start;
    if (head != 0)
        ::munmap(mapped, head);
    if (length - head - kept != 0)
        ::munmap(reinterpret_cast<void*>(aligned + kept), length - head - kept);
    ::madvise(reinterpret_cast<void*>(aligned), kept, MADV_HUGEPAGE);
    *memory = reinterpret_cast<std::uint8_t*>(aligned);
    return ARGON2_OK;
}

// Unmapped, the blocks go back to the system, which clears them before any
// process gets them again.
void unmapBlocks(std::uint8_t* memory, std::size_t bytes)
{
    ::munmap(memory, bytes);
}

std::string argon2id(std::string_view code, std::string_view salt, const KEY_WORK_FACTOR& work)
{
    if (work.passes < 1 || work.lanes < 1 || work.memoryKiB < 8 * work.lanes)
        return {};
    if (code.size() > ARGON2_MAX_PWD_LENGTH || salt.size() > ARGON2_MAX_SALT_LENGTH)
        return {};
    std::string key(CQtKeyDerivation::KEY_LENGTH, '\0');
    argon2_context context{};
    context.out = reinterpret_cast<std::uint8_t*>(key.data());
    context.outlen = static_cast<std::uint32_t>(key.size());
    // Read only: the flags below do not ask the library to clear them.
    context.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(code.data()));
    context.pwdlen = static_cast<std::uint32_t>(code.size());
    context.salt = reinterpret_cast<std::uint8_t*>(const_cast<char*>(salt.data()));
    context.saltlen = static_cast<std::uint32_t>(salt.size());
    context.t_cost = static_cast<std::uint32_t>(work.passes);
    context.m_cost = static_cast<std::uint32_t>(work.memoryKiB);
    // The library runs a thread per lane; the program's own keys have one.
    context.lanes = static_cast<std::uint32_t>(work.lanes);
    context.threads = static_cast<std::uint32_t>(work.lanes);
    context.version = ARGON2_VERSION_13;
    context.flags = ARGON2_DEFAULT_FLAGS;
    context.allocate_cbk = mapBlocks;
    context.free_cbk = unmapBlocks;
    if (argon2_ctx(&context, Argon2_id) != ARGON2_OK)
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
