#pragma once
// A command that a message shows, run as the user would paste it: by a
// shell, in a folder. Plain C++, for the tests of every layer.
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// The exit code of `shell -c command` run in folder, or -1 when it could not
// be run or did not end by itself.
inline int RunShellCommandIn(const std::filesystem::path& folder, const char* shell,
                             const std::string& command)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) == 0)
            ::execlp(shell, shell, "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
