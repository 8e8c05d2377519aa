#pragma once
// A path shown inside a command that a message suggests the user type or
// paste (rm, chmod, chown): quoted so that a shell takes it as that one
// path, whatever its name holds. A quote, a blank, a line end, $(...) or a
// backquote stays part of the name and runs nothing; a relative path that
// starts with '-' is written "./-..." so that no command takes it as an
// option. A path of letters, digits and /._-+,:@%= only is left as it is,
// so that the usual path reads as itself.
#include <filesystem>
#include <string>

std::string ShellQuoted(const std::filesystem::path& path);
