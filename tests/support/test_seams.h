#pragma once
// Scripted dialogs go into the seams of the application the test made; they
// die with it, so the next test's application starts with the real ones.
// While no application is alive these helpers do nothing: there are no seams
// to set, and a fixture's scope guard that runs after its application has
// gone has nothing left to take back.
#include "app/shell_seams.h"
#include "app/torvane_app.h"

#include <type_traits>
#include <utility>

template <class T, class C> void SetSeam(T C::*seam, std::type_identity_t<T> value)
{
    if (CTorvaneApp* app = GetTorvaneApp())
        app->Seams().*seam = std::move(value);
}

// The dialog of a tool command; null takes it out.
inline void SetToolSeam(int commandId, CToolDialog* dialog)
{
    CTorvaneApp* app = GetTorvaneApp();
    if (!app)
        return;
    if (dialog)
        app->Seams().toolDialogs[commandId] = dialog;
    else
        app->Seams().toolDialogs.erase(commandId);
}
