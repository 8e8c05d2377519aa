// The tests' child processes: a child whose body throws, or that was never
// started, must fail the test that made it; it may never read as a child
// that passed, nor run the rest of the suite a second time.
#include "child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(ChildProcess, EndsWithTheBodysCodeAndOneThatThrewEndsAsSuch)
{
    struct Case {
        const char* name;
        std::function<int()> body;
        std::string end;
    };
    const Case cases[] = {
        {"passed", [] { return 0; }, "exit 0"},
        {"failed", [] { return 3; }, "exit 3"},
        {"threw", []() -> int { throw std::runtime_error("a check threw"); }, "exit 125"},
        {"killed", [] { return ::raise(SIGKILL); }, "killed by signal 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunInChild(c.body), c.end);
    }
}

TEST(ChildProcess, AForkThatFailsIsToldAndNeverReadsAsAChildThatPassed)
{
    // In a child of its own, as a user whose processes may not grow in
    // number (root's may, whatever the limit): every fork there fails.
    const std::string end = RunInChild([] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 10;
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_NPROC, &none) != 0)
            return 11;
        CChildProcess child([] { return 0; });
        if (child.Started())
            return 12;
        return child.Wait().rfind("no child: fork failed", 0) == 0 ? 0 : 13;
    });
    EXPECT_EQ(end, "exit 0") << "10: rights not given up, 11: no limit set, 12: a child started anyway, "
                                "13: the end read otherwise";
}

} // namespace TORVANE_UNITY_ID
} // namespace
