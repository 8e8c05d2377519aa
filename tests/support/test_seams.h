#pragma once
// Scripted dialogs go into the seams of the host the test made (the
// application, or the test host of a lower layer); they die with it, so the
// next test's host starts with the real ones. While no host is alive these
// helpers do nothing: there are no seams to set, and a fixture's scope guard
// that runs after its host has gone has nothing left to take back.
#include "documents/app_host.h"
#include "documents/app_seams.h"

#include <type_traits>
#include <utility>

template <class T> void SetSeam(T CAppSeams::*seam, std::type_identity_t<T> value)
{
    if (CAppSeams* seams = GetAppSeams())
        seams->*seam = std::move(value);
}

// The dialog of a tool command; null takes it out.
inline void SetToolSeam(int commandId, CToolDialog* dialog)
{
    CAppSeams* seams = GetAppSeams();
    if (!seams)
        return;
    if (dialog)
        seams->toolDialogs[commandId] = dialog;
    else
        seams->toolDialogs.erase(commandId);
}
