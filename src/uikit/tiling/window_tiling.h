#pragma once
// How the windows of a document area are tiled; no window needed.
#include <vector>

// Where count windows go when they are tiled in an area of the given size:
// rows of equal tiles, first row first, left to right, in as many columns as
// make the tiles most readable (the tile that is furthest below the least
// readable size, in width or height, is as near to it as may be). A tile
// never gets smaller than that least size: when the area is too small for
// it, the tiles reach past the area's right or bottom edge (and the area
// scrolls). Pixels; none for a count of 0 or less.
struct WINDOW_TILE {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WINDOW_TILE&, const WINDOW_TILE&) = default;
};
std::vector<WINDOW_TILE> TileWindows(int areaWidth, int areaHeight, int count, int leastWidth, int leastHeight);
