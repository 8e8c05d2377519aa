/*
 * Small calculations and lookups for a main window: picture size, caption, component marks, help
 * files and window tiles. No function keeps state between calls, so each result follows from the
 * arguments, the string table and, for help files, the disk.
 */
#include "app/main_frame_rules.h"

#include "app/string_ids.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"

#include <algorithm>

// The limits belong to the larger size: 799 gives 16, 800 gives 32 and 1600 gives 64.
int ToolbarImageSize(int screenWidth)
{
    if (screenWidth < 800)
        return 16;
    if (screenWidth < 1600)
        return 32;
    return 64;
}

std::string MainFrameTitle(const std::string& documentTitle)
{
    const std::string title = documentTitle.empty() ? LoadStringOrThrow(IDS_UNTITLED_CAPTION) : documentTitle;
    return LoadStringOrThrow(IDS_APPLICATION_TITLE) + " - " + title;
}

std::string ComponentMarkText(std::int32_t status)
{
    switch (status) {
    case 1: return "\u2714";
    case 2: return "\u2718";
    default: return " ";
    }
}

std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& dataFolder, const std::string& name)
{
    for (const std::filesystem::path& folder : {programFolder, dataFolder}) {
        // A relative folder would be resolved against the current directory, so it is skipped like
        // an empty one.
        if (folder.empty() || !folder.is_absolute())
            continue;
        const std::filesystem::path candidate = folder / "help" / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::vector<WINDOW_TILE> TileWindows(int areaWidth, int areaHeight, int count, int leastWidth, int leastHeight)
{
    std::vector<WINDOW_TILE> tiles;
    if (count <= 0)
        return tiles;
    leastWidth = std::max(1, leastWidth);
    leastHeight = std::max(1, leastHeight);
    int columns = 1;
    double best = -1.0;
    // Tries each column count and keeps the one whose tiles best fit the least size in their
    // tighter direction. Four windows of at least 200 x 200 in 800 x 600 score 0.75, 1.5, 1.33 and
    // 1, so two columns of 400 x 300 tiles win.
    for (int c = 1; c <= count; ++c) {
        const int rows = (count + c - 1) / c;
        const double fit = std::min(static_cast<double>(areaWidth) / c / leastWidth,
                                    static_cast<double>(areaHeight) / rows / leastHeight);
        // On a tie the smaller column count stays.
        if (fit > best) {
            best = fit;
            columns = c;
        }
    }
    const int rows = (count + columns - 1) / columns;
    // The least size wins over the area, so tiles may reach past its edges.
    const int width = std::max(leastWidth, areaWidth / columns);
    const int height = std::max(leastHeight, areaHeight / rows);
    for (int i = 0; i < count; ++i)
        tiles.push_back({i % columns * width, i / columns * height, width, height});
    return tiles;
}
