#pragma once
// `torvane --set-access-codes`: asks for the installation's three access codes
// (sales, engineering, administrator), each twice, and stores their keys in
// the installation's key file. Only who may write that file can set them (the
// owner of a build tree, root for an installed program), and codes that are
// set are replaced only after the current administrator code was typed.
// Nothing is stored unless all three were read and accepted, and no output
// ever holds what was typed.
#include "people/accounts/access_codes.h"

#include <iosfwd>

class CSettingsStore;

enum class AccessCodeSetupMode {
    Always,    // --set-access-codes: set all three, replacing any there are
    IfMissing, // --set-access-codes-if-missing: only when not all three are set
};

// Reads the codes line by line from in and talks to the user on out; keys is
// the installation's key file. With hideTyping the terminal on standard input
// stops echoing while codes are typed (in is then that terminal's stream);
// the echo comes back however the setup ends, a signal that ends the program
// included. The program's exit status: 0 when the codes were stored or, in
// IfMissing mode, were all set already; 1 when the key file cannot be written
// by this user, the current administrator code was wrong, the key file holds
// codes of which the administrator's cannot be used (it cannot then be
// checked: the reason is told, and the owner removes or restores the file by
// hand), the input ended early, a code had a character the login box does
// not take, was shorter than CAccessCodes::MIN_NEW_CODE_LENGTH, longer than
// the login takes or the same as an earlier level's, its two entries
// differed, or the file could not be written. A key file that was damaged
// (and so set aside when keys was loaded) is named before the codes are
// asked for, since they must then be set again.
// work is the work factor of the new keys (tests make it small).
[[nodiscard]] int RunAccessCodeSetup(AccessCodeSetupMode mode, CSettingsStore& keys,
                                     const CKeyDerivation& derivation, std::istream& in, std::ostream& out,
                                     bool hideTyping,
                                     const KEY_WORK_FACTOR& work = CAccessCodes::StandardWorkFactor());

// The same on the installation's key file (CAccessCodes::InstallationFile,
// the program's own work factor): 1 with the reason, and nothing asked, when
// the installation's folder was refused.
[[nodiscard]] int RunAccessCodeSetup(AccessCodeSetupMode mode, const INSTALLED_FILE& keyFile,
                                     const CKeyDerivation& derivation, std::istream& in, std::ostream& out,
                                     bool hideTyping);

// Whether this process may replace file: it can write the folder that holds
// it (or would hold it, the nearest folder that exists) and, when the file
// exists, the file itself.
bool CanReplaceFile(const std::filesystem::path& file);
