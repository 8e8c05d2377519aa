#pragma once
// Another program of the same user, for tests of two programs saving one
// table: a child process that does one step at a time as the test sends it
// through a pipe and answers each, so that the test waits on its answers,
// never on time.
#include "foundation/message_sink.h"

#include "child_process.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

class COtherProgram {
public:
    // What the program answers to a step.
    using Steps = std::function<std::string(const std::string& step)>;

    // start runs in the child: it builds what the program holds (its
    // tables, made after the test set the folders) and gives its steps.
    explicit COtherProgram(const std::function<Steps()>& start)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_Child.emplace([&] {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const CScopedRecordingSink sink; // no box to show in a child
            const Steps steps = start();
            std::string step;
            while (readLine(toChild[0], step))
                if (!writeLine(fromChild[1], steps(step)))
                    break;
            return 0;
        });
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_To = toChild[1];
        m_From = fromChild[0];
        EXPECT_TRUE(m_Child->Started()) << m_Child->Wait();
    }
    ~COtherProgram()
    {
        if (m_To >= 0)
            ::close(m_To); // the child ends at the end of its steps
        if (m_From >= 0)
            ::close(m_From);
        if (m_Child && m_Child->Started()) {
            EXPECT_EQ(m_Child->Wait(), "exit 0") << "the other program";
        }
    }
    COtherProgram(const COtherProgram&) = delete;
    COtherProgram& operator=(const COtherProgram&) = delete;

    // The step sent, to be answered later: two programs' steps then run at
    // once.
    void Send(const std::string& step)
    {
        if (!m_Child || !m_Child->Started()) {
            ADD_FAILURE() << "no other program for " << step;
            return;
        }
        EXPECT_TRUE(writeLine(m_To, step)) << step;
    }
    // The answer to the step sent last.
    std::string Answer()
    {
        std::string line;
        EXPECT_TRUE(readLine(m_From, line)) << "the program ended";
        return line;
    }
    // The step done, and its answer.
    std::string Do(const std::string& step)
    {
        Send(step);
        return Answer();
    }

private:
    static bool readLine(int fd, std::string& line)
    {
        line.clear();
        char c = 0;
        for (;;) {
            const ssize_t n = ::read(fd, &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            if (c == '\n')
                return true;
            line += c;
        }
    }
    static bool writeLine(int fd, const std::string& line)
    {
        const std::string bytes = line + "\n";
        return ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    std::optional<CChildProcess> m_Child;
    int m_To = -1;
    int m_From = -1;
};
