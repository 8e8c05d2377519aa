#pragma once
// The program's run once the Qt application exists: the application object
// with its start-up load of the data files, then the main window and the
// event loop. main calls it; the tests run the program through it too.
class CMessageBoxSink;

// EXIT_FAILURE when the data files cannot load (the user has been shown why,
// and no window opens); else the event loop's result once the main window
// has closed. boxes, where given, takes the main window as the parent of its
// boxes while the window is there.
int RunTorvane(CMessageBoxSink* boxes);
