// Tiling and fitting at every area size the windows meet, from none to a
// large screen: every tile inside the area, none over another, all of one
// size; and what a nonsense size (negative, or a least size of 0) comes to.
#include "uikit/tiling/window_tiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

bool overlap(const WINDOW_TILE& a, const WINDOW_TILE& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const WINDOW_TILE& tile)
{
    return std::to_string(tile.width) + "x" + std::to_string(tile.height) + " at (" + std::to_string(tile.x) +
           ", " + std::to_string(tile.y) + ")";
}

TEST(TilingBounds, EveryTileInsideNoneOverAnotherAtEverySize)
{
    // Widths and heights that divide evenly and that do not, from none to a
    // large screen's area; counts from one window to more than fit readably.
    const int widths[] = {0, 1, 7, 299, 640, 1001, 1024, 1920, 3839};
    const int heights[] = {0, 1, 5, 200, 479, 597, 977, 2160};
    for (int width : widths)
        for (int height : heights)
            for (int count = 1; count <= 13; ++count) {
                SCOPED_TRACE(std::to_string(count) + " in " + std::to_string(width) + "x" +
                             std::to_string(height));
                const std::vector<WINDOW_TILE> tiles = TileWindows(width, height, count, 336, 306);
                ASSERT_EQ(static_cast<int>(tiles.size()), count);
                for (std::size_t i = 0; i < tiles.size(); ++i) {
                    const WINDOW_TILE& tile = tiles[i];
                    EXPECT_EQ(tile.width, tiles[0].width) << i;
                    EXPECT_EQ(tile.height, tiles[0].height) << i;
                    EXPECT_GE(tile.x, 0) << describe(tile);
                    EXPECT_GE(tile.y, 0) << describe(tile);
                    EXPECT_LE(tile.x + tile.width, width) << describe(tile);
                    EXPECT_LE(tile.y + tile.height, height) << describe(tile);
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(overlap(tile, tiles[j]))
                            << describe(tile) << " over " << describe(tiles[j]);
                }
                // The rows and columns fill the area but for what does not
                // divide among them: less than a pixel a column or row.
                if (tiles[0].width > 0 && tiles[0].height > 0) {
                    std::set<int> columns;
                    std::set<int> rows;
                    int right = 0;
                    int bottom = 0;
                    for (const WINDOW_TILE& tile : tiles) {
                        columns.insert(tile.x);
                        rows.insert(tile.y);
                        right = std::max(right, tile.x + tile.width);
                        bottom = std::max(bottom, tile.y + tile.height);
                    }
                    EXPECT_LT(width - right, static_cast<int>(columns.size()));
                    EXPECT_LT(height - bottom, static_cast<int>(rows.size()));
                }
            }
}

TEST(TilingBounds, NonsenseSizesCountAsTheLeastThereIs)
{
    // A least size of none is taken as one pixel: every tile lies above it,
    // so the columns are chosen for the largest tiles, two by two here. Taken
    // as it is, a width of none would favour one row of narrow tiles and a
    // negative height one column of flat ones.
    const std::vector<WINDOW_TILE> twoByTwo = {
        {0, 0, 500, 280}, {500, 0, 500, 280}, {0, 280, 500, 280}, {500, 280, 500, 280}};
    EXPECT_EQ(TileWindows(1000, 560, 4, 0, -5), twoByTwo);
    EXPECT_EQ(TileWindows(1000, 560, 4, 1, 1), twoByTwo);

    // An area of negative size is an area of none.
    for (const WINDOW_TILE& tile : TileWindows(-100, -40, 3, 336, 306))
        EXPECT_EQ(tile, (WINDOW_TILE{0, 0, 0, 0}));

    const struct {
        const char* name;
        int width;
        int height;
        WINDOW_TILE window;
        WINDOW_TILE fitted;
    } cases[] = {
        {"an area of negative size", -20, -10, {5, 5, 100, 100}, {0, 0, 0, 0}},
        {"a window of negative size", 800, 500, {100, 50, -30, -20}, {100, 50, 0, 0}},
        {"as large as the area, placed off it", 800, 500, {300, 200, 800, 500}, {0, 0, 800, 500}},
        {"above and left of the area", 800, 500, {-900, -700, 200, 100}, {0, 0, 200, 100}},
        {"far below and right", 800, 500, {5000, 4000, 200, 100}, {600, 400, 200, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitWindowInArea(c.width, c.height, c.window), c.fitted) << c.name;
}

} // namespace TORVANE_UNITY_ID
} // namespace
