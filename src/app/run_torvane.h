#pragma once
// The program's run once the Qt application exists: the splash, the
// application object with its start-up load of the data files, the login, the
// main window with its first document, the welcome and release-notes
// questions, the event loop, and the logout at the end. main calls it; the
// tests run the program through it too.
#include <optional>
#include <string>

class CAccessCodeCheck;
class CLoginPrompts;
class CMessageBoxSink;
class CTorvaneApp;
struct FRAME_CONFIG;

struct TORVANE_RUN {
    // Takes the main window as the parent of its boxes while the window is there.
    CMessageBoxSink* boxes = nullptr;
    // What the login shows and checks; null for the program's dialogs and the
    // installation's access codes.
    CLoginPrompts* prompts = nullptr;
    const CAccessCodeCheck* codes = nullptr;
    // How long the splash stays at least, from the moment it shows.
    int splashMilliseconds = 2000;
    // The document named on the command line; empty for a new configuration.
    std::string file;
};

// EXIT_FAILURE when the data files cannot load (the user has been shown why,
// and no window opens); EXIT_SUCCESS when the login is cancelled; else the
// event loop's result once the main window has closed.
int RunTorvane(const TORVANE_RUN& run);

// What the main window shows of the application's current configuration: its
// title and its components' marks; none while no configuration is current.
std::optional<FRAME_CONFIG> CurrentFrameConfig(CTorvaneApp& torvane);
