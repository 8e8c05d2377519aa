#include "foundation/standard_descriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

bool OpenClosedStandardDescriptors()
{
    bool all = true;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one, the ones below it being open.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != fd) {
            if (opened >= 0)
                ::close(opened);
            all = false;
        }
    }
    return all;
}
