/*
 * Builds the sentences that tell the user what went wrong with a table's files: damaged lines and
 * records, failed writes, files set aside, locks not taken and saves refused. Callers pass the
 * facts, and a function here picks a string id, hands the values to FormatText and returns the
 * finished text. Nothing is reported, logged or kept here; that is left to the caller, for example
 * through CDataFile::ReportProblem. The place of a problem and its cause are made separately and
 * joined by ProblemText. Small helpers shared by several texts name an account, write a number,
 * join findings and tell a full disk from other errors.
 */
#include "datafiles/data_file_messages.h"

#include "datafiles/data_file.h"
#include "datafiles/string_ids.h"
#include "foundation/damaged_file.h"
#include "foundation/file_lock.h"
#include "foundation/shell_quoted.h"
#include "foundation/string_table.h"
#include "foundation/user_database.h"
#include "foundation/utf8.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

std::string LineContextText(const std::string& file, int line)
{
    return FormatText(IDS_LINE_CONTEXT, file.c_str(), line);
}

// Records count from 1 and the cache header is not among them: ReadBinaryPart reports its index 0
// as record 1.
std::string RecordContextText(const std::string& file, int record)
{
    return FormatText(IDS_RECORD_CONTEXT, file.c_str(), record);
}

// The place comes first, in the form that LineContextText or RecordContextText gives, then the
// cause without the file's name, so that the file is not named twice.
std::string ProblemText(const std::string& where, const std::string& what)
{
    return FormatText(IDS_PROBLEM, where.c_str(), what.c_str());
}

std::string LineTooLongText(int maxCharacters)
{
    // The second number is 2047: the read buffer's 2048 bytes less one for the closing NUL. A full
    // line is therefore 2046 bytes and its line feed.
    return FormatText(IDS_LINE_TOO_LONG, maxCharacters, CDataFile::BUFFER_SIZE - 1);
}

std::string NotAWholeNumberText(const char* column, const char* found)
{
    // A null found is shown as empty text, so a caller without a field text may still ask for the
    // message.
    return FormatText(IDS_NOT_A_WHOLE_NUMBER, column, found ? found : "");
}

// The bounds are long long so that one beyond the range of int, such as 4294967295, is still given
// whole; the found value is what was parsed as an int.
std::string IdOutOfRangeText(const char* column, int found, long long min, long long max)
{
    return FormatText(IDS_ID_OUT_OF_RANGE, column, found, min, max);
}

// Both lengths are in bytes, not characters: in UTF-8 an accented letter counts as two or more.
std::string TextTooLongText(const char* column, std::size_t foundBytes, int maxBytes)
{
    return FormatText(IDS_TEXT_TOO_LONG, column, foundBytes, maxBytes);
}

std::string UnterminatedTextText(const char* column, int width)
{
    // A text field of a cache record must hold its NUL within its width, so the longest text is
    // one byte shorter: a width of 32 leaves 31.
    return FormatText(IDS_UNTERMINATED_TEXT, column, width, width - 1);
}

// Name and size are both given for each side, because a header is refused when either differs; a
// table whose record layout changed shows the same name twice with two sizes.
std::string HeaderMismatchText(const std::string& file, const std::string& foundName, int foundSize,
                               const std::string& expectedName, int expectedSize)
{
    return FormatText(IDS_HEADER_MISMATCH, file.c_str(), foundName.c_str(), foundSize, expectedName.c_str(),
                      expectedSize);
}

std::string HeaderShortText(const std::string& file)
{
    return FormatText(IDS_HEADER_SHORT, file.c_str(), CDataFile::HEADER_SIZE);
}

// The bytes are what remains after the last whole record. With records of 100 bytes, a file of 294
// bytes has 250 after its 44-byte header: two records and 50 trailing bytes.
std::string TrailingBytesText(const std::string& file, long long bytes, int recordSize)
{
    return FormatText(IDS_TRAILING_BYTES, file.c_str(), bytes, recordSize);
}

std::string ReadFailedText(const std::string& file)
{
    return FormatText(IDS_READ_FAILED, file.c_str());
}

// The reason should not name the file, since the text does so already; CDataFile::LastWriteError
// gives it in that form.
std::string WriteFailedText(const std::string& file, const std::string& reason)
{
    return FormatText(IDS_WRITE_FAILED, file.c_str(), reason.c_str());
}

std::string CacheNotWrittenText(const std::string& cacheFile, const std::string& reason,
                                const std::string& csvFile)
{
    return FormatText(IDS_CACHE_NOT_WRITTEN, cacheFile.c_str(), reason.c_str(), csvFile.c_str());
}

std::string CacheNotReadBackText(const std::string& cacheFile, const std::string& csvFile)
{
    return FormatText(IDS_CACHE_NOT_READ_BACK, cacheFile.c_str(), csvFile.c_str());
}

std::string LineDoesNotFitText(const std::string& file, int record, int maxCharacters)
{
    return FormatText(IDS_LINE_DOES_NOT_FIT, file.c_str(), record, maxCharacters);
}

std::string LineControlCharacterText(unsigned char byte, int position)
{
    // The byte is passed as a number, so a NUL arrives as 0 rather than as a character that would
    // end a C string.
    return FormatText(IDS_LINE_CONTROL_CHARACTER, static_cast<unsigned>(byte), position);
}

std::string NotANumberText(const char* column, const char* found)
{
    // The null check must come before CleanText, as a std::string cannot be made from a null
    // pointer. The cleaned temporary lives until the whole return expression is done, so its
    // c_str() stays valid for FormatText.
    return FormatText(IDS_NOT_A_NUMBER, column, CleanText(found ? found : "").c_str());
}

std::string NotFiniteText(const char* column, const char* found)
{
    return FormatText(IDS_NOT_FINITE, column, CleanText(found ? found : "").c_str());
}

namespace {
// Shortest text that reads back as the value ("nan", "inf", "3.4028235e+38").
std::string numberText(double value)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 always suffice and the error code needs no check.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // std::to_chars writes no NUL, so the end of the text comes from written.ptr.
    return std::string(text, written.ptr);
}
} // namespace

std::string CacheNotFiniteText(const char* column, double found)
{
    return FormatText(IDS_CACHE_NOT_FINITE, column, numberText(found).c_str());
}

std::string NumberOutOfRangeText(const char* column, double found, double min, double max)
{
    // Shortest exact texts rather than a fixed number of decimals keep a value just past a bound
    // distinct from it: 90.0000001 against a maximum of 90 would otherwise read as 90 against 90.
    return FormatText(IDS_NUMBER_OUT_OF_RANGE, column, numberText(found).c_str(), numberText(min).c_str(),
                      numberText(max).c_str());
}

std::string HeaderLineText(const std::string& found, const std::string& expected)
{
    // Only as much of the line as tells it apart, as valid text.
    constexpr std::size_t kShown = 80;
    // Cleaned before it is measured, because cleaning may change the length and the limit is meant
    // for the text that is shown.
    std::string shown = CleanText(found);
    if (shown.size() > kShown) {
        // The cut goes where Utf8PrefixLength allows, not flatly at byte 80, which could fall
        // inside a character of several bytes. A plain line of 80 bytes is shown whole; one of 81
        // becomes its first 80 and "...".
        shown.resize(Utf8PrefixLength(shown, kShown));
        shown += "...";
    }
    return FormatText(IDS_HEADER_LINE_MISMATCH, shown.c_str(), expected.c_str());
}

std::string LineCutShortText(int fields, int expectedFields)
{
    return FormatText(IDS_LINE_CUT_SHORT, fields, expectedFields);
}

std::string LineFieldCountText(int fields, int expectedFields)
{
    return FormatText(IDS_LINE_FIELD_COUNT, fields, expectedFields);
}

std::string CacheCutShortText(const std::string& file, int counted, long long found)
{
    return FormatText(IDS_CACHE_CUT_SHORT, file.c_str(), counted, found);
}

std::string LineNotAsWrittenText(const std::string& readBack)
{
    return FormatText(IDS_LINE_NOT_AS_WRITTEN, readBack.c_str());
}

std::string ListLineNotShippedText(const std::string& key)
{
    return FormatText(IDS_LIST_LINE_NOT_SHIPPED, key.c_str());
}

std::string ListLineRepeatedText(const std::string& key, int line)
{
    return FormatText(IDS_LIST_LINE_REPEATED, key.c_str(), line);
}

std::string ListLineFindingText(int line, const std::string& why)
{
    return FormatText(IDS_LIST_LINE_FINDING, line, why.c_str());
}

namespace {
// The separator goes before a finding once something has been joined, so "a" and "b" give "a; b",
// a single finding stands alone and an empty list gives empty text.
std::string joinedFindings(const std::vector<std::string>& findings)
{
    std::string joined;
    for (const std::string& finding : findings)
        joined += (joined.empty() ? "" : "; ") + finding;
    return joined;
}
} // namespace

std::string ListLinesSetAsideNothingText(const std::string& file, const std::vector<std::string>& findings)
{
    return FormatText(IDS_LIST_LINES_SET_ASIDE_NOTHING, file.c_str(), joinedFindings(findings).c_str());
}

std::string DeletedFileSetAsideText(const std::string& file, const std::string& badFile,
                                    const std::vector<std::string>& leftOut)
{
    const std::string told = FormatText(IDS_DELETED_FILE_SET_ASIDE, file.c_str(), badFile.c_str());
    // Without this return, an empty list would add a sentence about left-out lines that names
    // none.
    if (leftOut.empty())
        return told;
    return told + " " + FormatText(IDS_LIST_LINES_LEFT_OUT, joinedFindings(leftOut).c_str());
}

std::string DeletedFileHeldText(const std::string& file, const std::string& reason)
{
    return FormatText(IDS_DELETED_FILE_HELD, file.c_str(), reason.c_str());
}

std::string DamagedFileKeptText()
{
    return LoadStringOrThrow(IDS_DELETED_FILE_KEPT);
}

std::string UserFileSetAsideText(const std::string& file, const std::string& badFile)
{
    return FormatText(IDS_USER_FILE_SET_ASIDE, file.c_str(), badFile.c_str());
}

std::string UserFileHeldText(const std::string& file, const std::string& reason)
{
    return FormatText(IDS_USER_FILE_HELD, file.c_str(), reason.c_str());
}

std::string KeptNamesTakenText(const std::string& file)
{
    const std::filesystem::path path(file);
    // Gives the bare file name, since the folder is passed to the message once by itself. The
    // first, second and last names stand for the whole series from 1 to KEPT_DAMAGED_FILES.
    const auto name = [&](int number) { return KeptDamagedFileName(path, number).filename().string(); };
    return FormatText(IDS_KEPT_NAMES_TAKEN, file.c_str(), path.parent_path().string().c_str(),
                      name(1).c_str(), name(2).c_str(), name(KEPT_DAMAGED_FILES).c_str());
}

std::string UserRecordsOverShippedText(const std::string& file, const std::string& deletedFile)
{
    return FormatText(IDS_USER_RECORDS_OVER_SHIPPED, file.c_str(), deletedFile.c_str());
}

std::string UnlistedShippedKeysText(const std::string& file, const std::string& deletedFile, int count)
{
    return FormatText(IDS_UNLISTED_SHIPPED_KEYS, file.c_str(), count, deletedFile.c_str());
}

std::string RepeatedKeysText(const std::string& file, int count)
{
    return FormatText(IDS_REPEATED_KEYS, file.c_str(), count);
}

namespace {
// An owner may have no account on this machine, as when it was deleted; the number is then shown,
// for example "the user 1001".
std::string ownerName(uid_t owner)
{
    const auto account = SystemUserDatabase().User(owner);
    return account ? account->name : "the user " + std::to_string(owner);
}
} // namespace

std::string LockNotTakenText(const std::string& lockFile, LockState state, const LOCK_REFUSAL& refusal)
{
    const char* file = lockFile.c_str();
    // The path as a command takes it.
    const std::string command = ShellQuoted(lockFile);
    // Tested before the refusal, whose kind and error play no part once the wait was given up.
    if (state == LockState::GivenUp)
        return FormatText(IDS_LOCK_GIVEN_UP, file);
    switch (refusal.kind) {
    case LOCK_REFUSAL::Kind::SymbolicLink:
        return FormatText(IDS_LOCK_SYMBOLIC_LINK, file, command.c_str());
    case LOCK_REFUSAL::Kind::NotAFile:
        return FormatText(IDS_LOCK_NOT_A_FILE, file);
    case LOCK_REFUSAL::Kind::OtherOwner:
        return FormatText(IDS_LOCK_OTHER_OWNER, file, ownerName(refusal.owner).c_str(), command.c_str());
    case LOCK_REFUSAL::Kind::SecondName:
        return FormatText(IDS_LOCK_SECOND_NAME, file, command.c_str());
    case LOCK_REFUSAL::Kind::CannotLock:
        return FormatText(IDS_LOCK_CANNOT_LOCK, file, std::strerror(refusal.error));
    case LOCK_REFUSAL::Kind::KeepsBeingReplaced:
        return FormatText(IDS_LOCK_KEEPS_BEING_REPLACED, file);
    case LOCK_REFUSAL::Kind::HeldHere:
        return FormatText(IDS_LOCK_HELD_HERE, file);
    case LOCK_REFUSAL::Kind::HeldByAnotherName:
        return FormatText(IDS_LOCK_HELD_BY_ANOTHER_NAME, file, refusal.otherName.string().c_str());
    case LOCK_REFUSAL::Kind::InsideAnotherWait:
        return FormatText(IDS_LOCK_INSIDE_ANOTHER_WAIT, file);
    // These two kinds have no text of their own and go on to the errno below. Any kind added
    // without a case here would end there too, so a new one needs its own return.
    case LOCK_REFUSAL::Kind::CannotOpen:
    case LOCK_REFUSAL::Kind::None:
        break;
    }
    // A full disk also keeps a lock file from being created, and the text naming the folder would
    // then point to the wrong cause.
    if (IsDiskFull(refusal.error))
        return FormatText(IDS_LOCK_DISK_FULL, file, std::strerror(refusal.error));
    const std::string folder = std::filesystem::path(lockFile).parent_path().string();
    return FormatText(IDS_LOCK_CANNOT_OPEN, file, std::strerror(refusal.error), folder.c_str());
}

bool IsDiskFull(int error)
{
    // EDQUOT is the user's own quota used up while the disk may still have room; to the user both
    // mean that space must be freed. An error of 0, as LastWriteErrno gives when there was no
    // errno, counts as not full.
    return error == ENOSPC || error == EDQUOT;
}

std::string SaveRefusedText(const std::string& records, const std::string& why)
{
    return FormatText(IDS_SAVE_REFUSED, records.c_str(), why.c_str());
}

std::string SavePartlyPutBackText(const std::string& records, const std::string& why,
                                  const std::string& files)
{
    return FormatText(IDS_SAVE_PARTLY_PUT_BACK, records.c_str(), why.c_str(), files.c_str());
}

std::string SaveNotWrittenText(const std::string& file, const std::string& reason, int error)
{
    // The error only chooses between the two texts; the words shown come from reason. A record
    // refused with error 0 thus gets the general text.
    return IsDiskFull(error) ? FormatText(IDS_SAVE_DISK_FULL, file.c_str(), reason.c_str())
                             : FormatText(IDS_SAVE_NOT_WRITTEN, file.c_str(), reason.c_str());
}

std::string SaveFileHeldText(const std::string& file)
{
    return FormatText(IDS_SAVE_FILE_HELD, file.c_str());
}

std::string LockLostText(const std::string& lockFile)
{
    return FormatText(IDS_LOCK_LOST, lockFile.c_str());
}

std::string TargetReplacedText(const std::string& file, const std::string& lockFile)
{
    return FormatText(IDS_SAVE_TARGET_REPLACED, file.c_str(), lockFile.c_str());
}

std::string StagedFileTakenText(const std::string& file)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return FormatText(IDS_SAVE_STAGED_TAKEN, file.c_str(), folder.c_str());
}

std::string LockStartUnlockedText(const std::string& records, const std::string& why)
{
    return FormatText(IDS_LOCK_START_UNLOCKED, records.c_str(), why.c_str());
}

std::string LockStartRefusedText(const std::string& why)
{
    return FormatText(IDS_LOCK_START_REFUSED, why.c_str());
}

std::string UserFileOfOtherOwnerText(const std::string& file, uid_t owner, const std::string& userFolder)
{
    return FormatText(IDS_USER_FILE_OTHER_OWNER, file.c_str(), ownerName(owner).c_str(), userFolder.c_str());
}

std::string FolderNotWritableText(const std::string& folder, int error, const std::string& files)
{
    // Both strings receive the same three values in the same order, so a change to the
    // placeholders of one must be made in the other as well.
    return FormatText(IsDiskFull(error) ? IDS_FOLDER_DISK_FULL : IDS_FOLDER_NOT_WRITABLE, folder.c_str(),
                      std::strerror(error), files.c_str());
}

std::string LockNotHeldText(const std::string& lockFile)
{
    return FormatText(IDS_LOCK_NOT_HELD, lockFile.c_str());
}
