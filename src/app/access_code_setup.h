#pragma once
// `torvane --set-access-codes`: asks for the installation's three access codes
// (sales, engineering, administrator), each twice, and stores their keys.
// Nothing is stored unless all three were read and accepted, and no output
// ever holds what was typed.
#include "app/access_codes.h"

#include <iosfwd>

class CSettingsStore;

enum class AccessCodeSetupMode {
    Always,    // --set-access-codes: set all three, replacing any there are
    IfMissing, // --set-access-codes-if-missing: only when not all three are set
};

// Reads the codes line by line from in and talks to the user on out. With
// hideTyping the terminal on standard input stops echoing while the codes are
// typed (in is then that terminal's stream); the echo comes back however the
// setup ends, a signal that ends the program included. The program's exit
// status: 0 when the codes were stored or, in IfMissing mode, were all set
// already; 1 when the input ended early, a code was empty, longer than the
// login takes or the same as an earlier level's, its two entries differed, or
// the settings could not be written.
int RunAccessCodeSetup(AccessCodeSetupMode mode, CSettingsStore& settings, const CKeyDerivation& derivation,
                       std::istream& in, std::ostream& out, bool hideTyping,
                       int iterations = CAccessCodes::DEFAULT_ITERATIONS);
