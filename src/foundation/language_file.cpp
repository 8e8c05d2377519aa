/*
 * Picks the language module from up to two candidates, the current folder's and then the
 * program's. Each is read under a size limit and passed to take, which checks the bytes and either
 * fills the result or adds a paragraph to its refusal. Refusals pile up in that one result, so a
 * module can be returned together with the reason an earlier one was turned down.
 */
#include "foundation/language_file.h"

#include "foundation/atomic_file.h"
#include "foundation/compiled_translation.h"
#include "foundation/installed_files.h"
#include "foundation/user_database.h"

#include <system_error>

namespace {

constexpr char WHAT[] = "language file";

// With the error_code overload, a failed lookup does not throw.
bool isThere(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The module read, checked as a compiled translation: taken, or why not
// added to found's refusal. False when there is none to take.
bool take(CHECKED_FILE read, LANGUAGE_FILE& found)
{
    // Returns false so that a failed check can add its reason and leave take in one statement.
    const auto refuse = [&found](const std::string& refusal) {
        if (!found.refusal.empty())
            found.refusal += "\n\n";
        found.refusal += refusal + " Torvane goes on without it.";
        return false;
    };
    if (read.missing)
        return false;
    if (!read.refusal.empty())
        return refuse(read.refusal);
    COMPILED_TRANSLATION checked = CheckCompiledTranslation(read.bytes);
    if (!checked.problem.empty())
        return refuse("Torvane does not take " + read.path.string() + " for its " + WHAT + ": " +
                      checked.problem + ".");
    // Path and bytes are set only after both checks, so a refused module leaves them empty.
    found.path = std::move(read.path);
    found.bytes = std::move(checked.bytes);
    return true;
}

} // namespace

LANGUAGE_FILE FindLanguageFile(const std::filesystem::path& currentFolder,
                               const std::filesystem::path& programFolder, uid_t user, uid_t programOwner,
                               const CUserDatabase& users)
{
    LANGUAGE_FILE found;
    if (!currentFolder.empty() &&
        take(ReadTrustedFile(currentFolder, user, LANGUAGE_FILE_NAME, WHAT, MAX_LANGUAGE_FILE_BYTES, users),
             found))
        return found;
    // Whoever may change the program's own folder may change the program:
    // what lies beside it is taken as the program is.
    const std::filesystem::path beside = programFolder / LANGUAGE_FILE_NAME;
    const std::filesystem::path installation = GetInstallationDataFolder(programFolder);
    // A file beside the program rules out the installation's, even when take refuses it. The
    // results are dropped because found already holds the outcome.
    if (isThere(beside))
        static_cast<void>(take(ReadFileAsItIs(beside, WHAT, MAX_LANGUAGE_FILE_BYTES), found));
    else if (isThere(installation))
        static_cast<void>(take(ReadTrustedFile(installation, programOwner, LANGUAGE_FILE_NAME, WHAT,
                                               MAX_LANGUAGE_FILE_BYTES, users),
                               found));
    return found;
}

LANGUAGE_FILE FindLanguageFile()
{
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    // An unreadable current folder is passed as an empty path, which skips the first candidate.
    return FindLanguageFile(ec ? std::filesystem::path() : current, GetProgramFolder(), ::getuid(),
                            GetProgramOwner(), SystemUserDatabase());
}
