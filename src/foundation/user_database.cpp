/*
 * Looks up users and groups through the C library and returns copies that own their strings. The
 * single look-ups share a helper that retries with a larger buffer, and both an unknown account
 * and a failed look-up come back as an empty optional. Listing all users instead walks the
 * library's process-wide enumeration under a lock.
 */
#include "foundation/user_database.h"

#include <cerrno>
#include <mutex>
#include <vector>

#include <grp.h>
#include <pwd.h>

namespace {

USER_ACCOUNT accountOf(const passwd& entry)
{
    // The name is copied because the entry's pointers do not outlive the look-up buffer; a null
    // one becomes "", as a std::string cannot be built from null.
    return {entry.pw_name ? entry.pw_name : "", entry.pw_uid, entry.pw_gid};
}

// Runs a reentrant look-up, lookup(buffer, size) answering its error, with
// a buffer grown until the entry fits, as a group of many members may not.
template <typename Lookup> void withGrowingBuffer(Lookup lookup)
{
    std::vector<char> buffer(4096);
    // Only ERANGE causes a retry. Twelve doublings take 4096 bytes to 16 MiB, which is tried once
    // before giving up with the account still empty.
    while (lookup(buffer.data(), buffer.size()) == ERANGE && buffer.size() < (std::size_t{1} << 24))
        buffer.resize(buffer.size() * 2);
}

class CSystemUserDatabase : public CUserDatabase {
public:
    std::optional<USER_ACCOUNT> User(uid_t uid) const override
    {
        std::optional<USER_ACCOUNT> account;
        withGrowingBuffer([&](char* buffer, std::size_t size) {
            passwd entry{};
            passwd* found = nullptr;
            const int error = ::getpwuid_r(uid, &entry, buffer, size, &found);
            // Error 0 with a null result means there is no such user. The copy must be made inside
            // the lambda, while the buffer still holds the strings.
            if (error == 0 && found)
                account = accountOf(*found);
            return error;
        });
        return account;
    }

    std::optional<USER_ACCOUNT> UserNamed(const std::string& name) const override
    {
        std::optional<USER_ACCOUNT> account;
        withGrowingBuffer([&](char* buffer, std::size_t size) {
            passwd entry{};
            passwd* found = nullptr;
            const int error = ::getpwnam_r(name.c_str(), &entry, buffer, size, &found);
            if (error == 0 && found)
                account = accountOf(*found);
            return error;
        });
        return account;
    }

    std::optional<GROUP_ACCOUNT> Group(gid_t gid) const override
    {
        std::optional<GROUP_ACCOUNT> account;
        withGrowingBuffer([&](char* buffer, std::size_t size) {
            group entry{};
            group* found = nullptr;
            const int error = ::getgrgid_r(gid, &entry, buffer, size, &found);
            if (error != 0 || !found)
                return error;
            // Assigned only after success, so a retry cannot leave members listed twice.
            account = GROUP_ACCOUNT{found->gr_name ? found->gr_name : "", found->gr_gid, {}};
            for (char** member = found->gr_mem; member && *member; ++member)
                account->members.emplace_back(*member);
            return error;
        });
        return account;
    }

    std::vector<USER_ACCOUNT> Users() const override
    {
        // The enumeration's position is the C library's, one for the
        // process.
        static std::mutex enumerating;
        const std::lock_guard<std::mutex> lock(enumerating);
        std::vector<USER_ACCOUNT> users;
        ::setpwent();
        // The library may reuse its storage at the next getpwent, so each entry is copied at once.
        while (const passwd* entry = ::getpwent())
            users.push_back(accountOf(*entry));
        ::endpwent();
        return users;
    }
};

} // namespace

const CUserDatabase& SystemUserDatabase()
{
    static const CSystemUserDatabase system;
    return system;
}
