#pragma once
// Users and groups of a test's own making, for the checks of who may write
// an entry: a case says who is in the group of the entries it made, and the
// checks see that, whoever is on the machine.
#include "foundation/user_database.h"

#include <algorithm>

class CFakeUserDatabase : public CUserDatabase {
public:
    std::optional<USER_ACCOUNT> User(uid_t uid) const override
    {
        return find(m_Users, [uid](const USER_ACCOUNT& user) { return user.uid == uid; });
    }
    std::optional<USER_ACCOUNT> UserNamed(const std::string& name) const override
    {
        return find(m_Users, [&name](const USER_ACCOUNT& user) { return user.name == name; });
    }
    std::optional<GROUP_ACCOUNT> Group(gid_t gid) const override
    {
        return find(m_Groups, [gid](const GROUP_ACCOUNT& group) { return group.gid == gid; });
    }
    std::vector<USER_ACCOUNT> Users() const override { return m_Users; }

    void AddUser(const std::string& name, uid_t uid, gid_t group) { m_Users.push_back({name, uid, group}); }
    void AddGroup(const std::string& name, gid_t gid, std::vector<std::string> members = {})
    {
        m_Groups.push_back({name, gid, std::move(members)});
    }

private:
    template <typename Entry, typename Match>
    static std::optional<Entry> find(const std::vector<Entry>& entries, Match match)
    {
        const auto found = std::find_if(entries.begin(), entries.end(), match);
        return found == entries.end() ? std::nullopt : std::optional<Entry>(*found);
    }

    std::vector<USER_ACCOUNT> m_Users;
    std::vector<GROUP_ACCOUNT> m_Groups;
};

// Who is in the group that a case's entries have.
enum class Members {
    OwnersOwn,          // the owner's primary group, nobody else in it: a private group
    OwnerListedAlone,   // nobody's primary group, the owner alone listed in it
    OwnerUnderTwoNames, // the owner's primary group, listing a second name of the owner's
    AnotherListed,      // the owner's primary group, another user listed in it too
    AnothersPrimary,    // the primary group of the owner and of another user
    RootsPrimary,       // root's primary group, the owner being another user
    ANameNoUserHas,     // the owner's primary group, listing a name that no user has
    NobodyIn,           // a group the databases know, with nobody in it
    Unknown,            // a group the databases do not know
};

inline constexpr uid_t kOtherMember = 64130; // "bob", who shares a group with the owner in a case
inline constexpr gid_t kOtherGroup = 64131;  // bob's own group where the case's is not his

// Root, the owner "dana", bob and, as gid, a group of the kind: "dana" for
// the owner's own, "root" for root's, "games" for the one nobody is in,
// "team" otherwise.
inline CFakeUserDatabase FakeAccounts(uid_t owner, gid_t gid, Members members)
{
    CFakeUserDatabase accounts;
    const bool rootsGroup = members == Members::RootsPrimary;
    accounts.AddUser("root", 0, rootsGroup ? gid : 0);
    const gid_t ownersGroup = members == Members::OwnerListedAlone || members == Members::NobodyIn ||
                                      members == Members::Unknown || rootsGroup
                                  ? kOtherGroup + 1
                                  : gid;
    accounts.AddUser("dana", owner, ownersGroup);
    accounts.AddUser("bob", kOtherMember, members == Members::AnothersPrimary ? gid : kOtherGroup);
    switch (members) {
    case Members::OwnersOwn:
        accounts.AddGroup("dana", gid);
        break;
    case Members::OwnerListedAlone:
        accounts.AddGroup("team", gid, {"dana"});
        break;
    case Members::OwnerUnderTwoNames:
        accounts.AddUser("dana-admin", owner, kOtherGroup + 1);
        accounts.AddGroup("dana", gid, {"dana-admin"});
        break;
    case Members::AnotherListed:
        accounts.AddGroup("team", gid, {"dana", "bob"});
        break;
    case Members::AnothersPrimary:
        accounts.AddGroup("team", gid);
        break;
    case Members::RootsPrimary:
        accounts.AddGroup("root", gid);
        break;
    case Members::ANameNoUserHas:
        accounts.AddGroup("team", gid, {"ghost"});
        break;
    case Members::NobodyIn:
        accounts.AddGroup("games", gid);
        break;
    case Members::Unknown:
        break;
    }
    accounts.AddGroup("bob", kOtherGroup);
    return accounts;
}
