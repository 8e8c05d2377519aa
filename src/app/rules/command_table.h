#pragma once
// What each command looks like wherever it appears: its menu text, its keys,
// its toolbar picture, and the prompt and short name of its text in the string
// table. Plain data, so the menus can be reasoned about without widgets.
#include <string>
#include <vector>

// A key the desktop decides rather than the table, so that it is the one
// users of the desktop know.
enum class COMMAND_STANDARD_KEY { NONE, SAVE_AS };

struct COMMAND_ENTRY {
    int id = 0;
    const char* menuText = ""; // with its "&" mnemonic; empty for a command without a menu item
    const char* keys = "";     // key sequences in portable text, "; " between two
    const char* picture = "";  // base name of its toolbar picture; empty when not on the toolbar
    COMMAND_STANDARD_KEY standardKey = COMMAND_STANDARD_KEY::NONE; // besides keys
};

// Every command of the program, in no particular order.
const std::vector<COMMAND_ENTRY>& CommandTable();

// The entry of a command; null for a number that is no command.
const COMMAND_ENTRY* FindCommand(int id);

// The toolbar, left to right: command ids, 0 for a separator. Its results are
// those of the result windows table, in the order of their menus.
const std::vector<int>& ToolbarLayout();

// The Performance and Simulation menus' items above their Comparison Tables
// submenus, top to bottom: command ids, 0 for a separator.
const std::vector<int>& PerformanceMenuItems();
const std::vector<int>& SimulationMenuItems();

// The first line of the command's text: the prompt the status bar shows while
// the pointer rests on the command; empty when it has no text.
std::string CommandPrompt(int id);

// The command's short name: its text after the first line break, the whole
// text read as at most 89 bytes. Empty when the text has no second line.
std::string CommandShortText(int id);
