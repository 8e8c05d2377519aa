#pragma once
// Another process that holds a lock file, as another Torvane of the user's
// does while it saves, or as anyone who can open the file could: a child that
// opens it read-only, takes the lock and lets go when told. Plain C++, for
// the GoogleTest and the QtTest programs. The test waits on
// its answers through pipes, never on time.
//
// And a waiter for the program's lock to put in the program's place, which
// hands each wait to the test (a step of its own, such as letting the holder
// go), so that a test drives the wait instead of sleeping through it; and a
// message sink that keeps what was shown while this process held a lock.
#include "foundation/file_lock.h"
#include "foundation/message_sink.h"

#include "child_process.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// A lock file as the program makes it (0600), which another Torvane of the
// user's then holds; one with other bits the program would make anew.
inline void MakeLockFileAsTheProgramDoes(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

class CLockHolder {
public:
    enum class Mode { Exclusive, Shared };

    // Holds path's lock from its return on; Holding() is false when there is
    // no child, or it could not open or lock the file.
    explicit CLockHolder(const std::filesystem::path& path, Mode mode = Mode::Exclusive)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_Child.emplace([&] {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            // Not a blocking lock: a holder that cannot have it says so at
            // once, and the test fails rather than waits.
            const bool held =
                fd >= 0 && ::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
            answer(fromChild[1], held ? 'h' : 'n');
            char step = 0;
            while (::read(toChild[0], &step, 1) < 0 && errno == EINTR) {
            }
            if (fd >= 0)
                ::close(fd);
            answer(fromChild[1], 'r');
            return 0;
        });
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_To = toChild[1];
        m_From = fromChild[0];
        if (!m_Child->Started()) {
            // Nobody holds it: the test fails on Holding().
            Release();
            return;
        }
        m_Holding = read() == 'h';
    }
    ~CLockHolder() { Release(); }
    CLockHolder(const CLockHolder&) = delete;
    CLockHolder& operator=(const CLockHolder&) = delete;

    bool Holding() const { return m_Holding; }

    // Lets go of the lock, and returns once it has (or the child is gone).
    void Release()
    {
        if (!m_Child)
            return;
        if (m_Child->Started()) {
            const char step = 'r';
            static_cast<void>(::write(m_To, &step, 1));
            static_cast<void>(read());
        }
        ::close(m_To);
        ::close(m_From);
        static_cast<void>(m_Child->Wait());
        m_Child.reset();
        m_Holding = false;
    }

private:
    static void answer(int fd, char c)
    {
        while (::write(fd, &c, 1) < 0 && errno == EINTR) {
        }
    }
    char read() const
    {
        char c = 0;
        ssize_t n = 0;
        do
            n = ::read(m_From, &c, 1);
        while (n < 0 && errno == EINTR);
        return n == 1 ? c : '\0';
    }

    std::optional<CChildProcess> m_Child;
    int m_To = -1;
    int m_From = -1;
    bool m_Holding = false;
};

// Installed for its life in the program's place. Each call of KeepWaiting is
// handed to onWait with the number of earlier calls of this wait; its answer
// is the waiter's. Every lock file waited for is kept, in order.
class CScriptedLockWaiter : public CLockWaiter {
public:
    using OnWait = std::function<bool(const std::filesystem::path& lockFile, int call)>;

    explicit CScriptedLockWaiter(OnWait onWait) : m_OnWait(std::move(onWait)) { SetLockWaiter(this); }
    ~CScriptedLockWaiter() override { SetLockWaiter(nullptr); }
    CScriptedLockWaiter(const CScriptedLockWaiter&) = delete;
    CScriptedLockWaiter& operator=(const CScriptedLockWaiter&) = delete;

    bool KeepWaiting(const std::filesystem::path& lockFile, LockPurpose purpose) override
    {
        if (m_Calls == 0) {
            m_Waited.push_back(lockFile);
            m_Purposes.push_back(purpose);
        }
        return m_OnWait(lockFile, m_Calls++);
    }
    void WaitEnded(const std::filesystem::path&) override
    {
        m_Calls = 0;
        ++m_Ended;
    }

    const std::vector<std::filesystem::path>& Waited() const { return m_Waited; }
    const std::vector<LockPurpose>& Purposes() const { return m_Purposes; }
    int Ended() const { return m_Ended; }

private:
    OnWait m_OnWait;
    int m_Calls = 0;
    int m_Ended = 0;
    std::vector<std::filesystem::path> m_Waited;
    std::vector<LockPurpose> m_Purposes;
};

// Keeps every message, and apart those shown while this process held a
// lock file, which no box may be: one left open would stop every other
// program's save. It stands for the windows' sink, whose boxes wait for the
// user.
class CLockCheckingSink : public CRecordingMessageSink {
public:
    bool BoxesWaitForTheUser() const override { return true; }
    int Show(const std::string& text, unsigned flags, unsigned helpId) override
    {
        if (AnyFileLockHeld())
            m_ShownUnderLock.push_back(text);
        return CRecordingMessageSink::Show(text, flags, helpId);
    }
    const std::vector<std::string>& ShownUnderLock() const { return m_ShownUnderLock; }

private:
    std::vector<std::string> m_ShownUnderLock;
};
