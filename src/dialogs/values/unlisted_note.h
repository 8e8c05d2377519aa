#pragma once
// A component dialog opened on a configuration whose component its lists
// leave out (a record for other users or vehicles, or one gone from the
// table) selects no row and keeps that component until the user picks one;
// this line tells the user which component that is.
#include <string>

// "Current: KB-6 Severe (not in this list)"; empty for an empty name.
std::string UnlistedNote(const std::string& name);
