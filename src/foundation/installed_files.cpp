#include "foundation/installed_files.h"

#include "foundation/atomic_file.h"
#include "foundation/own_file.h"
#include "foundation/shell_quoted.h"
#include "foundation/user_database.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t ROOT = 0;
// As many as the kernel itself follows before it gives up on a path.
constexpr int MAX_LINKS = 40;

std::string userName(const CUserDatabase& users, uid_t user)
{
    const std::optional<USER_ACCOUNT> entry = users.User(user);
    const std::string id = std::to_string(user);
    return entry && !entry->name.empty() ? entry->name + " (" + id + ")" : id;
}

// The name a command takes for user.
std::string commandName(const CUserDatabase& users, uid_t user)
{
    const std::optional<USER_ACCOUNT> entry = users.User(user);
    return entry && !entry->name.empty() ? entry->name : std::to_string(user);
}

bool isThere(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Who may own what the program trusts, for a message.
std::string trustedUsers(const CUserDatabase& users, uid_t owner)
{
    return owner == ROOT ? "root" : "root or to " + userName(users, owner);
}

// Why the users of gid, the group of an entry that owner owns, are others
// than its owner; empty when the group is the owner's alone.
std::string othersInGroup(const CUserDatabase& users, gid_t gid, uid_t owner)
{
    const std::optional<GROUP_ACCOUNT> group = users.Group(gid);
    const std::string named =
        "its group " + (group && !group->name.empty() ? group->name : std::to_string(gid));
    const std::string notAlone = named + " may write it, and that group is not its owner's alone";
    if (!group)
        return notAlone;
    bool ownerIn = false;
    const auto otherIn = [&](const std::string& user) {
        return named + " may write it, and " + user + " is in that group";
    };
    for (const USER_ACCOUNT& user : users.Users()) {
        if (user.group != gid)
            continue;
        if (user.uid != owner)
            return otherIn(userName(users, user.uid));
        ownerIn = true;
    }
    for (const std::string& member : group->members) {
        const std::optional<USER_ACCOUNT> user = users.UserNamed(member);
        if (!user)
            return otherIn(member);
        if (user->uid != owner)
            return otherIn(userName(users, user->uid));
        ownerIn = true;
    }
    return ownerIn ? std::string() : notAlone;
}

// Who else than its owner may write an entry, and how its owner takes that
// away.
struct WRITERS {
    std::string what; // empty: nobody else
    std::string mend;
};

WRITERS writersBesidesOwner(const CUserDatabase& users, const struct stat& info,
                            const std::filesystem::path& real)
{
    const bool everyone = (info.st_mode & S_IWOTH) != 0;
    std::string group;
    if ((info.st_mode & S_IWGRP) != 0)
        group = othersInGroup(users, info.st_gid, info.st_uid);
    if (!everyone && group.empty())
        return {};
    std::string what = "may be written by users other than its owner (";
    what += everyone ? "everyone may write it" : group;
    what += ")";
    const std::string bits = std::string(group.empty() ? "" : "g") + (everyone ? "o" : "");
    std::string mend = "To take that write permission away, " + commandName(users, info.st_uid) +
                       " can type chmod " + bits + "-w " + ShellQuoted(real) + " in a terminal.";
    return {std::move(what), std::move(mend)};
}

class CDescriptor {
public:
    explicit CDescriptor(int fd = -1) : m_Fd(fd) {}
    ~CDescriptor()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    CDescriptor(CDescriptor&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept
    {
        std::swap(m_Fd, other.m_Fd);
        return *this;
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

// What an entry of the walk stands for, so that a fault names it as the
// caller knows it.
enum class Role {
    OnTheWay, // above the checked folder, or met while following a link: named by its real path
    Folder,   // the checked folder
    Below,    // a part of name below it
};

struct LABEL {
    Role role = Role::OnTheWay;
    std::string part; // Below: name up to this part
};

struct FAULT {
    Role role = Role::OnTheWay;
    std::string entry; // OnTheWay: the entry's real path; Below: name up to it
    std::string what;
    std::string mend; // a sentence of its own; empty when there is no one command for it
};

struct STEP {
    std::string part;
    LABEL label;
    // A mark instead of a part: the entry reached so far is name's part
    // number index (0 the folder), with label.
    bool mark = false;
    std::size_t index = 0;
};

struct ENTRY {
    CDescriptor fd;
    std::filesystem::path real;
    struct stat info {};
    LABEL label;
};

struct WALK {
    std::optional<FAULT> fault;
    std::vector<std::filesystem::path> real;
    bool missing = false;
    CDescriptor last; // the last entry, when it is there and nothing is at fault
    struct stat lastInfo {};
};

FAULT faultAt(const LABEL& label, const std::filesystem::path& real, std::string what, std::string mend = {})
{
    return {label.role, label.role == Role::Below ? label.part : real.string(), std::move(what),
            std::move(mend)};
}

// What the walk is for.
enum class Purpose {
    // A folder whose missing names are looked up later (and made there).
    Installation,
    // A file read at once through the descriptor the walk opened: nothing is
    // looked up later, so a sticky folder may hold it as it may hold the
    // folders on the way; and a name that is not there is nothing to judge.
    ReadNow,
};

struct RULES {
    uid_t owner;
    const CUserDatabase& users;
    Purpose purpose;
};

std::filesystem::path absoluteFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec)
        absolute = folder;
    absolute = absolute.lexically_normal();
    if (absolute.has_relative_path() && absolute.filename().empty())
        absolute = absolute.parent_path();
    return absolute;
}

std::optional<std::string> readLink(int fd)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(fd, "", target.data(), target.size());
        if (n < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The walk of the rule in the header, from "/" through folder and name.
WALK walk(const std::filesystem::path& folder, const RULES& rules, const std::string& name)
{
    WALK result;
    const auto trusted = [&rules](uid_t user) { return user == ROOT || user == rules.owner; };
    const auto notTrusted = [&rules](const LABEL& label, const std::filesystem::path& real,
                                     const struct stat& info) {
        const std::string owner = commandName(rules.users, rules.owner);
        const std::string command = "chown " + std::string(S_ISLNK(info.st_mode) ? "-h " : "") + owner + " " +
                                    ShellQuoted(real) + " in a terminal.";
        return faultAt(label, real, "belongs to the user " + userName(rules.users, info.st_uid),
                       "To mend this, its owner or root can move " + ShellQuoted(real) +
                           " out of the way, or root can " +
                           (rules.owner == ROOT ? "take it over" : "give it to " + owner) + " by typing " +
                           command);
    };

    std::deque<STEP> steps;
    for (const std::filesystem::path& part : folder.relative_path())
        steps.push_back({part.string(), {Role::OnTheWay, {}}});
    if (!steps.empty())
        steps.back().label.role = Role::Folder;
    steps.push_back({{}, {Role::Folder, {}}, true, 0});
    std::filesystem::path below;
    std::size_t index = 0;
    for (const std::filesystem::path& part : std::filesystem::path(name).relative_path()) {
        below /= part;
        steps.push_back({part.string(), {Role::Below, below.string()}});
        steps.push_back({{}, {Role::Below, below.string()}, true, ++index});
    }
    result.real.resize(index + 1);

    std::vector<ENTRY> entries;
    {
        ENTRY root{CDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), "/", {}, {}};
        if (root.fd.Get() < 0 || ::fstat(root.fd.Get(), &root.info) != 0) {
            result.fault = FAULT{
                Role::OnTheWay, "/", std::string("cannot be looked into (") + std::strerror(errno) + ")", {}};
            return result;
        }
        if (!trusted(root.info.st_uid)) {
            result.fault = notTrusted(root.label, root.real, root.info);
            return result;
        }
        entries.push_back(std::move(root));
    }
    // Once a part is missing, the rest of the path is only written down.
    std::filesystem::path missingPath;
    int links = 0;

    while (!steps.empty()) {
        STEP step = std::move(steps.front());
        steps.pop_front();
        if (step.mark) {
            if (result.missing) {
                result.real[step.index] = missingPath;
                continue;
            }
            result.real[step.index] = entries.back().real;
            // Whatever way it was reached, the entry is now what the caller
            // named, and judged as such.
            entries.back().label = step.label;
            continue;
        }
        if (step.part.empty() || step.part == ".")
            continue;
        if (result.missing) {
            missingPath = step.part == ".." ? missingPath.parent_path() : missingPath / step.part;
            continue;
        }
        if (step.part == "..") {
            if (entries.size() > 1)
                entries.pop_back();
            continue;
        }

        const ENTRY& parent = entries.back();
        const std::filesystem::path real = parent.real / step.part;
        CDescriptor fd(::openat(parent.fd.Get(), step.part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (fd.Get() < 0) {
            if (errno != ENOENT && errno != ENOTDIR) {
                result.fault = faultAt(parent.label, parent.real,
                                       std::string("cannot be looked into (") + std::strerror(errno) + ")");
                return result;
            }
            // A name that is not there yet may be made there later: by
            // nobody else, whatever the folder's sticky bit says.
            if (errno == ENOENT && rules.purpose == Purpose::Installation) {
                WRITERS others = writersBesidesOwner(rules.users, parent.info, parent.real);
                if (!others.what.empty()) {
                    result.fault =
                        faultAt(parent.label, parent.real, std::move(others.what), std::move(others.mend));
                    return result;
                }
            }
            result.missing = true;
            missingPath = real;
            continue;
        }
        struct stat info {};
        if (::fstat(fd.Get(), &info) != 0) {
            result.fault = faultAt(step.label, real,
                                   std::string("cannot be looked into (") + std::strerror(errno) + ")");
            return result;
        }
        const bool sticky = (parent.info.st_mode & S_ISVTX) != 0;
        if (!(sticky && (parent.label.role == Role::OnTheWay || rules.purpose == Purpose::ReadNow))) {
            WRITERS others = writersBesidesOwner(rules.users, parent.info, parent.real);
            if (!others.what.empty()) {
                result.fault =
                    faultAt(parent.label, parent.real, std::move(others.what), std::move(others.mend));
                return result;
            }
        }
        if (!trusted(info.st_uid)) {
            result.fault = notTrusted(step.label, real, info);
            return result;
        }
        if (S_ISLNK(info.st_mode)) {
            const std::optional<std::string> target = readLink(fd.Get());
            if (++links > MAX_LINKS || !target) {
                result.fault = faultAt(step.label, real, "leads through too many links");
                return result;
            }
            const std::filesystem::path to(*target);
            if (to.is_absolute())
                entries.erase(entries.begin() + 1, entries.end());
            std::vector<STEP> inserted;
            for (const std::filesystem::path& part : to.relative_path())
                inserted.push_back({part.string(), {Role::OnTheWay, {}}});
            if (!inserted.empty())
                inserted.back().label = step.label;
            steps.insert(steps.begin(), inserted.begin(), inserted.end());
            continue;
        }
        entries.push_back({std::move(fd), real, info, step.label});
    }

    if (result.missing)
        return result;
    ENTRY& last = entries.back();
    WRITERS others = writersBesidesOwner(rules.users, last.info, last.real);
    if (!others.what.empty()) {
        result.fault = faultAt(last.label, last.real, std::move(others.what), std::move(others.mend));
        return result;
    }
    result.lastInfo = last.info;
    result.last = std::move(last.fd);
    return result;
}

CHECKED_FILE unreadable(CHECKED_FILE& file, const std::string& what, int error)
{
    file.bytes.clear();
    file.refusal =
        "Torvane cannot read its " + what + " " + file.path.string() + ": " + std::strerror(error) + ".";
    return file;
}

// The bytes of the regular file open at in (info its status), the whole of
// it or, past maxBytes, nothing but a refusal.
CHECKED_FILE readOpened(int in, const struct stat& info, CHECKED_FILE file, const std::string& what,
                        std::size_t maxBytes)
{
    const auto tooLarge = [&] {
        file.bytes.clear();
        file.refusal = "Torvane does not take " + file.path.string() + " for its " + what +
                       ": it is larger than " + std::to_string(maxBytes) + " bytes.";
        return file;
    };
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return tooLarge();
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(file, what, errno);
        if (n == 0)
            break;
        // It may have grown since it was measured.
        if (file.bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            return tooLarge();
        file.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return file;
}

} // namespace

std::filesystem::path GetInstallationDataFolder(const std::filesystem::path& programFolder)
{
    return (programFolder / ".." / "share" / "torvane").lexically_normal();
}

uid_t GetProgramOwner()
{
    struct stat info {};
    return ::stat("/proc/self/exe", &info) == 0 ? info.st_uid : ROOT;
}

CHECKED_PATH CheckInstallationPath(const std::filesystem::path& folder, uid_t owner, const std::string& name)
{
    return CheckInstallationPath(folder, owner, name, SystemUserDatabase());
}

CHECKED_PATH CheckInstallationPath(const std::filesystem::path& folder, uid_t owner, const std::string& name,
                                   const CUserDatabase& users)
{
    const std::filesystem::path start = absoluteFolder(folder);
    WALK found = walk(start, {owner, users, Purpose::Installation}, name);
    if (!found.fault)
        return {{}, std::move(found.real)};
    const FAULT& fault = *found.fault;
    std::string entry = "it";
    if (fault.role == Role::Below)
        entry = fault.entry + " in it";
    else if (fault.role == Role::OnTheWay)
        entry = fault.entry;
    return {
        "Torvane does not take " + start.string() + " for its installation's folder: " + entry + " " +
            fault.what +
            ". That folder, the folders on the way to it and what Torvane reads from it must belong to root "
            "or to the owner of the program, and nobody else may write them." +
            (fault.mend.empty() ? "" : " " + fault.mend),
        {}};
}

CHECKED_FILE ReadTrustedFile(const std::filesystem::path& folder, uid_t owner, const std::string& name,
                             const std::string& what, std::size_t maxBytes)
{
    return ReadTrustedFile(folder, owner, name, what, maxBytes, SystemUserDatabase());
}

CHECKED_FILE ReadTrustedFile(const std::filesystem::path& folder, uid_t owner, const std::string& name,
                             const std::string& what, std::size_t maxBytes, const CUserDatabase& users)
{
    const std::filesystem::path start = absoluteFolder(folder);
    CHECKED_FILE file;
    file.path = start / name;
    // Only a file that is there is judged: the walk would judge the folders
    // on the way first, and tell of a file nobody made. What is read is still
    // only what the walk then opens.
    struct stat seen {};
    if (::stat(file.path.c_str(), &seen) == 0 ? !S_ISREG(seen.st_mode)
                                              : errno == ENOENT || errno == ENOTDIR) {
        file.missing = true;
        return file;
    }
    const auto refuse = [&](const std::string& entry, const FAULT& fault) {
        file.refusal = "Torvane does not take " + file.path.string() + " for its " + what + ": " + entry +
                       " " + fault.what +
                       ". It, its folder and the folders on the way to it must belong to " +
                       trustedUsers(users, owner) + ", and nobody else may write them." +
                       (fault.mend.empty() ? "" : " " + fault.mend);
        return file;
    };
    WALK found = walk(start, {owner, users, Purpose::ReadNow}, name);
    if (found.fault) {
        const FAULT& fault = *found.fault;
        if (fault.role == Role::OnTheWay)
            return refuse(fault.entry, fault);
        if (fault.role == Role::Folder)
            return refuse("its folder", fault);
        return refuse(fault.entry == std::filesystem::path(name).relative_path().string()
                          ? std::string("it")
                          : fault.entry + " in its folder",
                      fault);
    }
    if (found.missing || !S_ISREG(found.lastInfo.st_mode)) {
        file.missing = true;
        return file;
    }
    file.path = found.real.back();
    // The very file the walk checked, opened again for reading without its name.
    const std::string self = "/proc/self/fd/" + std::to_string(found.last.Get());
    const CDescriptor in(::open(self.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0)
        return unreadable(file, what, errno);
    // Where /proc is not what it should be, whatever was opened is not read.
    if (FileIdOf(info) != FileIdOf(found.lastInfo))
        return unreadable(file, what, ESTALE);
    return readOpened(in.Get(), info, std::move(file), what, maxBytes);
}

CHECKED_FILE ReadFileAsItIs(const std::filesystem::path& path, const std::string& what, std::size_t maxBytes)
{
    CHECKED_FILE file;
    file.path = path;
    const CDescriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0)
        return unreadable(file, what, errno);
    if (!S_ISREG(info.st_mode)) {
        file.missing = true;
        return file;
    }
    return readOpened(in.Get(), info, std::move(file), what, maxBytes);
}

INSTALLED_FILE FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder,
                                 uid_t programOwner)
{
    return FindInstalledFile(name, programFolder, programOwner, SystemUserDatabase());
}

INSTALLED_FILE FindInstalledFile(const std::string& name, const std::filesystem::path& programFolder,
                                 uid_t programOwner, const CUserDatabase& users)
{
    const std::filesystem::path beside = programFolder / name;
    if (isThere(beside))
        return {beside, {}};
    const std::filesystem::path installed = GetInstallationDataFolder(programFolder);
    if (!isThere(installed))
        return {beside, {}};
    CHECKED_PATH checked = CheckInstallationPath(installed, programOwner, name, users);
    if (!checked.refusal.empty())
        return {{}, std::move(checked.refusal)};
    return {checked.Path(), {}};
}

INSTALLED_FILE FindInstalledFile(const std::string& name)
{
    return FindInstalledFile(name, GetProgramFolder(), GetProgramOwner());
}
