#pragma once
// The main window's rules that need no window: the size of its toolbar
// pictures, its title, the text of a component mark, where its help lives.
// (How its windows are tiled is the kit's: uikit/tiling/window_tiling.h.)
#include "uikit/tiling/window_tiling.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The side in pixels of the toolbar pictures for a screen whose full-screen
// client area is screenWidth pixels wide: 16 below 800, 32 below 1600, else 64.
int ToolbarImageSize(int screenWidth);

// "Torvane - " and the document's title, or "untitled" in its place when it is empty.
std::string MainFrameTitle(const std::string& documentTitle);

// The mark of a component status: blank for 0 (not set), a heavy check mark
// for 1 (set), a heavy ballot X for 2 (set but not usable with the rest of
// the configuration), blank for any other value. UTF-8.
std::string ComponentMarkText(std::int32_t status);

// The first of the places where the program's help is shipped that holds
// name: the "help" folder beside the program (a build tree), then the "help"
// folder of the data folder (an installation). Never the current folder:
// only absolute folders count. None when neither holds it.
[[nodiscard]] std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& programFolder,
                                                                const std::filesystem::path& dataFolder,
                                                                const std::string& name);
