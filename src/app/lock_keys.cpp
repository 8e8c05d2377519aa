/*
 * Asks the X server for the keyboard's named indicators when built with Xlib, and otherwise
 * reports no state at all.
 */
#include "app/lock_keys.h"

#ifdef TORVANE_HAVE_XKB

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status, KeyPress ...) would clash with Qt's
// names: its headers come after every Qt header.
#include <X11/XKBlib.h>

namespace {

bool indicatorOn(Display* display, const char* name)
{
    // True means look up only: a name the server does not know gives 0 and is not created.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0)
        return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on != False;
}

} // namespace

std::optional<LOCK_KEYS> ReadLockKeys()
{
    // Null when Qt runs on another platform than X11, even in a build with Xlib.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    LOCK_KEYS keys;
    keys.capsLock = indicatorOn(display, "Caps Lock");
    keys.numLock = indicatorOn(display, "Num Lock");
    keys.scrollLock = indicatorOn(display, "Scroll Lock");
    return keys;
}

#else

std::optional<LOCK_KEYS> ReadLockKeys()
{
    return std::nullopt;
}

#endif
