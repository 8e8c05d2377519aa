#pragma once
// Whether the suite runs where CI runs it (CI is set, as the CI and the
// fresh-machine run set it). The test command installs every tool a check
// needs, so there a missing one fails the check: a skip would pass the very
// regression the case exists for. On a developer's machine the case skips and
// says what to install. Plain C++, for the GoogleTest and the QtTest programs.
#include <cstdlib>
#include <string>

inline bool RunsInCi()
{
    const char* value = std::getenv("CI");
    if (!value)
        return false;
    std::string ci;
    for (const char* c = value; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\n')
            ci += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return !ci.empty() && ci != "0" && ci != "false";
}
