/*
 * Keeps the one window object in a function-local owner that the functions below share: made on
 * demand while a factory is installed, released on destruction or a factory change.
 */
#include "model/advisory_notes_window.h"

namespace {

CAdvisoryNotesWindowFactory* g_Factory = nullptr;

std::unique_ptr<CAdvisoryNotesWindow>& window()
{
    static std::unique_ptr<CAdvisoryNotesWindow> theWindow;
    return theWindow;
}

} // namespace

void SetAdvisoryNotesWindowFactory(CAdvisoryNotesWindowFactory* factory)
{
    // A window outliving its factory could belong to code being torn down.
    DestroyConfigWarnDlg();
    g_Factory = factory;
}

CAdvisoryNotesWindow* GetConfigWarnDlg()
{
    return window().get();
}

CAdvisoryNotesWindow* MakeConfigWarnDlg()
{
    // An object already there is returned unchanged, created or not.
    if (!window() && g_Factory)
        window() = g_Factory->MakeAdvisoryNotesWindow();
    return window().get();
}

bool IsConfigWarnDlgOpen()
{
    return window() && window()->IsCreated();
}

void DestroyConfigWarnDlg()
{
    window().reset();
}
