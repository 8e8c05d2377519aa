#pragma once
// A program started with standard input, output or error closed would hand
// the first files it opens those numbers, and whatever it then writes to
// standard error (a diagnostic, a warning of a library) would go into the
// user's file. Called first in main, before anything is opened.

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; false
// when one could not be (the program goes on: nothing better is at hand).
[[nodiscard]] bool OpenClosedStandardDescriptors();
