#pragma once
// A command that a message shows, run as the user would paste it: by a
// shell, in a folder. Plain C++, for the tests of every layer.
#include "child_process.h"

#include <filesystem>
#include <string>

#include <unistd.h>

// The exit code of `shell -c command` run in folder, or -1 when it could not
// be run or did not end by itself.
inline int RunShellCommandIn(const std::filesystem::path& folder, const char* shell,
                             const std::string& command)
{
    const std::string end = RunInChild([&] {
        if (::chdir(folder.c_str()) == 0)
            ::execlp(shell, shell, "-c", command.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    if (end.rfind("exit ", 0) != 0)
        return -1;
    return std::stoi(end.substr(5));
}
