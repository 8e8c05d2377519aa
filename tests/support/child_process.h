#pragma once
// A test's child process. Its body runs in the child, which then ends with
// the body's exit code, whatever the body throws: a child that returned into
// the test would run the rest of the suite a second time. A fork that failed
// is told as such and never waited for: waitpid(-1) would wait for any child,
// or for none, and leave a status that reads as a child that passed. A child
// still running at the end of its test is killed: it would keep the suite's
// output open, and the suite waiting for it. Plain C++, for the GoogleTest
// and the QtTest programs and the benchmarks.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class CChildProcess {
public:
    // The exit code of a child whose body threw.
    static constexpr int THREW = 125;

    explicit CChildProcess(const std::function<int()>& body)
    {
        m_Pid = ::fork();
        if (m_Pid == 0) {
            int code = THREW;
            try {
                code = body();
            } catch (...) {
            }
            ::_exit(code);
        }
        if (m_Pid < 0)
            m_End = std::string("no child: fork failed (") + std::strerror(errno) + ")";
    }
    ~CChildProcess() { static_cast<void>(Kill()); }
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    bool Started() const { return m_Pid > 0; }

    // How it ended, once it has: "exit <code>", "killed by signal <n>", or
    // why there was no child.
    const std::string& Wait()
    {
        if (m_End)
            return *m_End;
        int status = 0;
        pid_t waited = -1;
        do
            waited = ::waitpid(m_Pid, &status, 0);
        while (waited < 0 && errno == EINTR);
        if (waited != m_Pid)
            m_End = std::string("no child to wait for (") + std::strerror(errno) + ")";
        else if (WIFEXITED(status))
            m_End = "exit " + std::to_string(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            m_End = "killed by signal " + std::to_string(WTERMSIG(status));
        else
            m_End = "ended with status " + std::to_string(status);
        return *m_End;
    }

    // Ended now, if it runs still; how it ended.
    const std::string& Kill()
    {
        if (!m_End)
            ::kill(m_Pid, SIGKILL);
        return Wait();
    }

private:
    pid_t m_Pid = -1;
    std::optional<std::string> m_End;
};

// The body run in a child to its end: "exit 0" when it returned 0, else how
// it ended (see CChildProcess::Wait).
inline std::string RunInChild(const std::function<int()>& body)
{
    CChildProcess child(body);
    return child.Wait();
}
