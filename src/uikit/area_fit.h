#pragma once
// Keeps windows whole where the user can reach them.
#include <memory>

class QMdiArea;
class QObject;

// Keeps every window of a document area inside it: whenever the area's
// room changes (the main window maximised after the first document opened
// in it, or made smaller), a window reaching past its edges is moved in and,
// if it must be, shrunk to the area (FitWindowInArea). What it holds then
// scrolls inside it; the area itself never needs scrolling to reach a
// window. Maximised and minimised windows are the area's own to place.
void KeepWindowsInsideArea(QMdiArea& area);

// Keeps every dialog, frame and all, inside the room its screen leaves to
// windows (FitFramedWindow) as it opens: one taller or wider than that is
// made as small as the room and its own least size allow, one reaching past
// an edge is moved in. A dialog whose content may not fit scrolls it in a
// CDialogScrollArea, its buttons outside and always in view. The frame is
// guessed until the window system has drawn one, and the dialog fitted
// again once it has. For as long as the object returned lives.
std::unique_ptr<QObject> KeepDialogsOnScreen();
