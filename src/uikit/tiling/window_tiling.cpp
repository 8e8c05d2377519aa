/*
 * Works out window rectangles by arithmetic alone, keeping no state between calls. Tiling tries
 * each column count and keeps the best fit. Fitting limits the size first and then the position,
 * and the framed variant does this in coordinates relative to the room inside the frame, then
 * shifts the result back to the desktop.
 */
#include "uikit/tiling/window_tiling.h"

#include <algorithm>

std::vector<WINDOW_TILE> TileWindows(int areaWidth, int areaHeight, int count, int leastWidth,
                                     int leastHeight)
{
    std::vector<WINDOW_TILE> tiles;
    if (count <= 0)
        return tiles;
    areaWidth = std::max(0, areaWidth);
    areaHeight = std::max(0, areaHeight);
    // At least 1, as both are divisors below.
    leastWidth = std::max(1, leastWidth);
    leastHeight = std::max(1, leastHeight);
    int columns = 1;
    double best = -1.0;
    // Four windows in 1000 x 600 with a least size of 400 x 300 score 0.5, 1.0, 0.83 and 0.63 for
    // one to four columns, so two columns win with tiles of 500 x 300.
    for (int c = 1; c <= count; ++c) {
        // Rounded up: five windows in two columns need three rows.
        const int rows = (count + c - 1) / c;
        const double fit = std::min(static_cast<double>(areaWidth) / c / leastWidth,
                                    static_cast<double>(areaHeight) / rows / leastHeight);
        // Strictly greater, so a tie keeps the fewer columns; starting from -1 lets one column win
        // even in an empty area.
        if (fit > best) {
            best = fit;
            columns = c;
        }
    }
    const int rows = (count + columns - 1) / columns;
    // Whole pixels only; any remainder stays free at the right and bottom edges.
    const int width = areaWidth / columns;
    const int height = areaHeight / rows;
    for (int i = 0; i < count; ++i)
        tiles.push_back({i % columns * width, i / columns * height, width, height});
    return tiles;
}

WINDOW_TILE FitWindowInArea(int areaWidth, int areaHeight, const WINDOW_TILE& window)
{
    areaWidth = std::max(0, areaWidth);
    areaHeight = std::max(0, areaHeight);
    WINDOW_TILE fitted = window;
    fitted.width = std::clamp(window.width, 0, areaWidth);
    fitted.height = std::clamp(window.height, 0, areaHeight);
    // The size is already limited, so the upper bound is never negative, as std::clamp needs. In
    // an area 800 wide, a window 300 wide at 700 moves to 500.
    fitted.x = std::clamp(window.x, 0, areaWidth - fitted.width);
    fitted.y = std::clamp(window.y, 0, areaHeight - fitted.height);
    return fitted;
}

WINDOW_TILE FitFramedWindow(const WINDOW_TILE& area, const WINDOW_FRAME& frame, const WINDOW_TILE& window,
                            int leastWidth, int leastHeight)
{
    // The window's own room: the area less the frame around it.
    const int roomWidth = std::max(0, area.width - frame.left - frame.right);
    const int roomHeight = std::max(0, area.height - frame.top - frame.bottom);
    const WINDOW_TILE inRoom{window.x - area.x - frame.left, window.y - area.y - frame.top, window.width,
                             window.height};
    WINDOW_TILE fitted = FitWindowInArea(roomWidth, roomHeight, inRoom);
    fitted.width = std::max(fitted.width, leastWidth);
    fitted.height = std::max(fitted.height, leastHeight);
    // The least size may exceed the room: 400 in a room of 300 gives a limit of -100, and the
    // outer max then pins the window at 0.
    fitted.x = std::max(0, std::min(fitted.x, roomWidth - fitted.width));
    fitted.y = std::max(0, std::min(fitted.y, roomHeight - fitted.height));
    return {fitted.x + area.x + frame.left, fitted.y + area.y + frame.top, fitted.width, fitted.height};
}
