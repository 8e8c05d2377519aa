#pragma once
// The program's one modeless "Advisory Notes" window as the model drives it:
// one row per note, the hint of the selected note beside it. The dialogs
// implement the window and install a factory; without one (headless runs,
// batch tests) no window exists and the configurations only keep their
// notes. The window serves whichever configuration last updated or showed it.
#include <memory>

class CConfigWarnings;

class CAdvisoryNotesWindow {
public:
    virtual ~CAdvisoryNotesWindow() = default;
    // Creates and shows the window with the notes, the first one selected.
    // The window copies what it shows: it keeps no reference to the notes.
    virtual void Create(const CConfigWarnings& notes) = 0;
    // Whether the window has been created (and not destroyed since).
    virtual bool IsCreated() const = 0;
    // Refills the rows of a created window, selecting the first.
    virtual void SetWarnings(const CConfigWarnings& notes) = 0;
};

class CAdvisoryNotesWindowFactory {
public:
    virtual ~CAdvisoryNotesWindowFactory() = default;
    // A window object whose window is not created yet.
    virtual std::unique_ptr<CAdvisoryNotesWindow> MakeAdvisoryNotesWindow() = 0;
};

// Installs the factory (not owned); null removes it. Destroys a window the
// previous factory made.
void SetAdvisoryNotesWindowFactory(CAdvisoryNotesWindowFactory* factory);

// The window object, or null while there is none.
CAdvisoryNotesWindow* GetConfigWarnDlg();
// The window object, made by the factory when there is none yet; null
// without a factory.
CAdvisoryNotesWindow* MakeConfigWarnDlg();
// True when the window object exists and its window is created.
bool IsConfigWarnDlgOpen();
// Destroys the window object when there is one (closing the window, the
// Advisory Notes command on an open window, the last note gone, shut-down).
void DestroyConfigWarnDlg();
