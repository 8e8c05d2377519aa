#pragma once
// Keeps every window of a document area inside it: whenever the area's
// room changes (the main window maximised after the first document opened
// in it, or made smaller), a window reaching past its edges is moved in and,
// if it must be, shrunk to the area (FitWindowInArea). What it holds then
// scrolls inside it; the area itself never needs scrolling to reach a
// window. Maximised and minimised windows are the area's own to place.
class QMdiArea;

void KeepWindowsInsideArea(QMdiArea& area);
