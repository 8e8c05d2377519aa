#pragma once
// How the windows of a document area are tiled; no window needed.
#include <vector>

// Where count windows go when they are tiled in an area of the given size:
// rows of equal tiles, first row first, left to right, all inside the area,
// so that the area never has to be scrolled to reach one. The least size is
// the size at which a window reads comfortably: of the column counts, the
// one whose tiles come nearest to it (the tile furthest below it, in width
// or height, is as near to it as may be). An area too small for that gets
// smaller tiles, and what a window cannot show at a readable size in its
// tile is its own to leave out. Pixels; none for a count of 0 or less.
struct WINDOW_TILE {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WINDOW_TILE&, const WINDOW_TILE&) = default;
};
std::vector<WINDOW_TILE> TileWindows(int areaWidth, int areaHeight, int count, int leastWidth,
                                     int leastHeight);

// Where a window opened at the given place and size goes so that all of it
// lies inside the area: no larger than the area, moved left and up only as
// far as needed. A window shown whole in its area is never beyond reach;
// what it holds scrolls inside it. Pixels, the area's origin at (0, 0).
WINDOW_TILE FitWindowInArea(int areaWidth, int areaHeight, const WINDOW_TILE& window);

// What a window manager draws around a window: its title bar and borders.
struct WINDOW_FRAME {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where a window in a frame (a dialog) goes so that all of it, its frame too,
// lies inside an area anywhere on the desktop (what a screen leaves to
// windows): no larger than the area leaves room for, and moved only as far
// as needed. A window that cannot be made as small as that keeps its least
// size, and the top-left corner of its frame (its title bar) inside the area.
// Pixels, the window's place and size its own without the frame.
WINDOW_TILE FitFramedWindow(const WINDOW_TILE& area, const WINDOW_FRAME& frame, const WINDOW_TILE& window,
                            int leastWidth, int leastHeight);
