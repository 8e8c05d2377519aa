// A program started with standard error (or input, or output) closed: the
// first file it opened would take that number, and every line written to
// standard error would go into the file.
#include "foundation/standard_descriptors.h"

#include "child_process.h"

#include <gtest/gtest.h>

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace TORVANE_UNITY_ID {

TEST(StandardDescriptors, EachClosedOneIsOpenedOnTheNullDeviceBeforeAFileCanTakeIt)
{
    struct Case {
        const char* name;
        std::vector<int> closed;
    };
    const Case cases[] = {
        {"standard error", {STDERR_FILENO}},
        {"standard input and error", {STDIN_FILENO, STDERR_FILENO}},
        {"all three", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}},
        {"none", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In a child, whose descriptors the test may close.
        EXPECT_EQ(RunInChild([&] {
                      for (const int fd : c.closed)
                          ::close(fd);
                      bool ok = OpenClosedStandardDescriptors();
                      struct stat null {};
                      ok = ok && ::stat("/dev/null", &null) == 0;
                      for (const int fd : c.closed) {
                          struct stat opened {};
                          ok = ok && ::fstat(fd, &opened) == 0 && opened.st_rdev == null.st_rdev;
                      }
                      const int file = ::open("/dev/null", O_RDONLY);
                      return ok && file > STDERR_FILENO ? 0 : 1;
                  }),
                  "exit 0");
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
