// How All Graphs tiles its windows: inside the area at every screen size,
// in as many columns as keep the tiles nearest a readable size.
#include "uikit/tiling/window_tiling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const WINDOW_TILE& tile, std::ostream* out)
{
    *out << tile.width << "x" << tile.height << " at (" << tile.x << ", " << tile.y << ")";
}

namespace {
namespace TORVANE_UNITY_ID {

namespace {

struct AREA {
    int width;
    int height;
};

// A chart reads comfortably at 48 average characters by 18 lines of the
// window's font: 7 and 17 pixels of it.
constexpr AREA READABLE{48 * 7, 18 * 17};

} // namespace

TEST(WindowTiling, TilesStayInsideTheArea)
{
    const struct {
        const char* name;
        AREA area;
        int count;
        int columns;
        AREA tile;
    } cases[] = {
        // All Graphs: the summary and seven results; the areas are those of
        // the main window maximised on each screen (menu, toolbar and status
        // bar taken off).
        {"eight on a 1024x700 screen", {1024, 597}, 8, 4, {256, 298}},
        {"seven on a 1024x700 screen", {1024, 597}, 7, 4, {256, 298}},
        {"eight on a 1920x1080 screen", {1920, 977}, 8, 4, {480, 488}},
        {"seven on a 1920x1080 screen", {1920, 977}, 7, 4, {480, 488}},
        // A tall area stacks them instead.
        {"eight in a tall area", {700, 1400}, 8, 2, {350, 350}},
        {"one fills the area", {1000, 560}, 1, 1, {1000, 560}},
        {"two side by side", {1000, 560}, 2, 2, {500, 560}},
        // Smaller than any readable tile: still inside, however small.
        {"eight in a tiny area", {300, 200}, 8, 4, {75, 100}},
        {"an area of nothing", {0, 0}, 3, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WINDOW_TILE> tiles =
            TileWindows(c.area.width, c.area.height, c.count, READABLE.width, READABLE.height);
        ASSERT_EQ(int(tiles.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            const WINDOW_TILE& at = tiles[std::size_t(i)];
            EXPECT_EQ(at.width, c.tile.width) << "tile " << i;
            EXPECT_EQ(at.height, c.tile.height) << "tile " << i;
            // Rows of equal tiles, left to right, none over another...
            EXPECT_EQ(at.x, i % c.columns * c.tile.width) << "tile " << i;
            EXPECT_EQ(at.y, i / c.columns * c.tile.height) << "tile " << i;
            // ... and none past the area's edges: the area never scrolls.
            EXPECT_LE(at.x + at.width, c.area.width) << "tile " << i;
            EXPECT_LE(at.y + at.height, c.area.height) << "tile " << i;
        }
    }
}

TEST(WindowTiling, NoneForNoWindows)
{
    EXPECT_TRUE(TileWindows(1000, 560, 0, READABLE.width, READABLE.height).empty());
    EXPECT_TRUE(TileWindows(1000, 560, -1, READABLE.width, READABLE.height).empty());
}

TEST(WindowTiling, AnOpenedWindowFitsItsArea)
{
    const struct {
        const char* name;
        AREA area;
        WINDOW_TILE window;
        WINDOW_TILE fitted;
    } cases[] = {
        {"inside already: left alone", {1024, 597}, {40, 30, 600, 400}, {40, 30, 600, 400}},
        // A comparison page is 1024 layout units wide: on a small screen its
        // window would reach past the area's right edge.
        {"placed past the right edge: moved left", {1020, 597}, {30, 30, 1010, 560}, {10, 30, 1010, 560}},
        {"too wide: as wide as the area", {1020, 597}, {30, 30, 1100, 560}, {0, 30, 1020, 560}},
        {"past the right edge: moved left", {1020, 597}, {600, 0, 500, 300}, {520, 0, 500, 300}},
        {"past the bottom: moved up", {1020, 597}, {0, 400, 500, 300}, {0, 297, 500, 300}},
        {"larger both ways: the area", {800, 500}, {20, 20, 1200, 900}, {0, 0, 800, 500}},
        {"left of the area: moved right", {800, 500}, {-30, -10, 300, 200}, {0, 0, 300, 200}},
        {"an area of nothing", {0, 0}, {10, 10, 300, 200}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitWindowInArea(c.area.width, c.area.height, c.window), c.fitted);
    }
}

TEST(WindowTiling, ADialogFitsItsScreenFrameAndAll)
{
    // A 1024x700 screen's room beside a second screen on its left, and a
    // frame of a title bar 30 high and borders of 5.
    const WINDOW_TILE screen{1920, 0, 1024, 700};
    const WINDOW_FRAME frame{5, 30, 5, 5};
    const struct {
        const char* name;
        WINDOW_TILE window;
        AREA least;
        WINDOW_TILE fitted;
    } cases[] = {
        {"inside, frame and all: left alone", {2000, 100, 400, 300}, {100, 100}, {2000, 100, 400, 300}},
        // The Regeneration Editor: 694 high and its title bar over it make
        // more than the screen; it keeps to the room the frame leaves.
        {"taller than the room: as tall as it", {2100, 33, 640, 694}, {300, 200}, {2100, 30, 640, 665}},
        {"its frame past the top: moved down", {2000, 10, 400, 300}, {100, 100}, {2000, 30, 400, 300}},
        {"past the bottom: moved up", {2000, 500, 400, 300}, {100, 100}, {2000, 395, 400, 300}},
        {"on the screen to its left: moved onto its own",
         {1800, 100, 400, 300},
         {100, 100},
         {1925, 100, 400, 300}},
        {"wider and taller than the room: the room",
         {1900, -20, 1200, 900},
         {100, 100},
         {1925, 30, 1014, 665}},
        // It cannot be made that small: its least size, its title bar in.
        {"its least size more than the room", {2000, 100, 400, 800}, {400, 760}, {2000, 30, 400, 760}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitFramedWindow(screen, frame, c.window, c.least.width, c.least.height), c.fitted);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
