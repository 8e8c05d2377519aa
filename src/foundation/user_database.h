#pragma once
// The system's users and groups as the checks of who may write a file ask
// them (installed_files.h): the passwd and group databases, through the C
// library and so through whatever the system configured (files, LDAP, ...).
// An interface, so that a test can hand the checks a table of users and
// groups of its own instead of making them on the machine.
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

struct USER_ACCOUNT {
    std::string name;
    uid_t uid = 0;
    gid_t group = 0; // the primary group
};

struct GROUP_ACCOUNT {
    std::string name;
    gid_t gid = 0;
    std::vector<std::string> members; // those listed by name: the supplementary members
};

class CUserDatabase {
public:
    virtual ~CUserDatabase() = default;

    virtual std::optional<USER_ACCOUNT> User(uid_t uid) const = 0;
    virtual std::optional<USER_ACCOUNT> UserNamed(const std::string& name) const = 0;
    virtual std::optional<GROUP_ACCOUNT> Group(gid_t gid) const = 0;
    // Every user the database lists. A directory that does not enumerate its
    // users (an LDAP one set up so) lists only the local ones.
    virtual std::vector<USER_ACCOUNT> Users() const = 0;
};

// The running system's databases.
const CUserDatabase& SystemUserDatabase();
