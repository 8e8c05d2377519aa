// A path shown inside a command that a message suggests: pasted into a
// shell, the command acts on that one path, whatever its name holds, and
// runs nothing else.
#include "foundation/shell_quoted.h"

#include "foundation/shell_command.h"
#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

TEST(ShellQuoted, ACommandRemovesExactlyThePathItNamesAndRunsNothingElse)
{
    struct Case {
        const char* name;
        std::string file;
        bool relative; // shown as a path relative to the folder the command runs in
    };
    const Case cases[] = {
        {"plain", "TireU.lock", false},
        {"a blank", "Tire U.lock", false},
        {"a quote, as in o'neil", "o'neil TireU.lock", false},
        {"two quotes and a double quote", "''\"TireU.lock", false},
        {"a line end", "Tire\nU.lock", false},
        {"a command in $(...)", "$(touch ran).lock", false},
        {"a command in backquotes", "`touch ran`.lock", false},
        {"a command after a semicolon", "x.lock; touch ran", false},
        {"a variable and a backslash", "$HOME\\n.lock", false},
        {"a wildcard", "*", false},
        {"letters beyond ASCII", "Reifen-Übersicht.lock", false},
        {"a leading dash", "-rf", true},
        {"a leading dash and a blank", "-f ran", true},
    };
    for (const char* shell : {"sh", "bash"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(shell) + ": " + c.name);
            const ScratchFolder folder;
            std::ofstream(folder / "kept").flush();
            std::ofstream(folder / c.file).flush();
            const std::string shown = ShellQuoted(c.relative ? fs::path(c.file) : folder / c.file);
            EXPECT_EQ(RunShellCommandIn(folder.Path(), shell, "rm " + shown), 0) << shown;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"kept"}) << shown;
        }
    }
}

TEST(ShellQuoted, AnOrdinaryPathReadsAsItself)
{
    EXPECT_EQ(ShellQuoted("/home/someone/.local/share/torvane/TireU.lock"),
              "/home/someone/.local/share/torvane/TireU.lock");
    EXPECT_EQ(ShellQuoted("/home/o'neil/TireU.lock"), "'/home/o'\\''neil/TireU.lock'");
}

} // namespace TORVANE_UNITY_ID
} // namespace
