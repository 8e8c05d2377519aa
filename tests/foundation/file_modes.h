#pragma once
// The permissions of files a test wrote, the umask a test sets for its own
// length, and the owners and modes a test gives entries away with: what the
// saves' mode rules and the checks of who may have put a file there are
// checked with.
#include "child_process.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The permission bits of the file at path (not of a link's target).
inline mode_t PermissionsOf(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_Old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_Old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_Old;
};

// Who owns an entry a test gives away.
enum class Owner {
    Me, // the user the program runs as (and, in most cases, its owner)
    Root,
    Stranger, // neither root nor the program's owner
    Program,  // the program's owner where that is another user than the one running the test
};

inline constexpr uid_t kStranger = 64123;

// What a case does to one entry on the way to a file: its owner and mode.
struct ENTRY_STATE {
    Owner owner = Owner::Me;
    mode_t mode = 0;
};

// Gives path the state, Owner::Me being me and Owner::Program programOwner;
// false when this user cannot (only root gives files away).
inline bool GiveEntry(const std::filesystem::path& path, const ENTRY_STATE& state, uid_t me,
                      uid_t programOwner)
{
    uid_t owner = me;
    if (state.owner == Owner::Root)
        owner = 0;
    else if (state.owner == Owner::Stranger)
        owner = kStranger;
    else if (state.owner == Owner::Program)
        owner = programOwner;
    if (owner != ::getuid() && ::chown(path.c_str(), owner, owner) != 0)
        return false;
    return ::chmod(path.c_str(), state.mode) == 0;
}

// Runs check as an ordinary user, whom file modes hold, as they never hold
// root: in a child process as kOrdinaryUser (who is given the entries of
// given meanwhile) when the tests run as root, else here. Whether check held;
// a child that could not be started, could not drop root's rights, or ended
// otherwise than by check's answer is a failure of the test, said as such.
inline constexpr uid_t kOrdinaryUser = 65534;
inline bool AsOrdinaryUser(const std::vector<std::filesystem::path>& given,
                           const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    for (const auto& path : given)
        if (::chown(path.c_str(), kOrdinaryUser, kOrdinaryUser) != 0) {
            ADD_FAILURE() << "could not give " << path << " to the ordinary user";
            return false;
        }
    enum { HELD = 0, FAILED = 1, NOT_DROPPED = 2 };
    // A failure the check's own assertions record in the child stays there:
    // it fails the child.
    const bool failedBefore = ::testing::Test::HasFailure();
    const std::string end = RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)
            return NOT_DROPPED;
        const bool held = check();
        return held && (failedBefore || !::testing::Test::HasFailure()) ? HELD : FAILED;
    });
    for (const auto& path : given)
        static_cast<void>(::chown(path.c_str(), 0, 0));
    if (end == "exit " + std::to_string(FAILED))
        return false;
    if (end == "exit " + std::to_string(NOT_DROPPED))
        ADD_FAILURE() << "root's rights could not be given up";
    else
        EXPECT_EQ(end, "exit 0") << "the check's child ended otherwise than by its answer";
    return end == "exit 0";
}
