#pragma once
// Texts of the problems that the data-file framework finds in files and
// records. Each names where (file and line, or file and record) and what was
// expected against what was found.
#include <string>
#include <vector>

#include <sys/types.h>

// "Engine.csv line 12", "EngineU.dat record 3".
std::string LineContextText(const std::string& file, int line);
std::string RecordContextText(const std::string& file, int record);
// "<where>: <what>".
std::string ProblemText(const std::string& where, const std::string& what);

std::string LineTooLongText(int maxCharacters);
std::string NotAWholeNumberText(const char* column, const char* found);
std::string IdOutOfRangeText(const char* column, int found, long long min, long long max);
std::string TextTooLongText(const char* column, std::size_t foundBytes, int maxBytes);
std::string UnterminatedTextText(const char* column, int width);
std::string HeaderMismatchText(const std::string& file, const std::string& foundName, int foundSize,
                               const std::string& expectedName, int expectedSize);
std::string HeaderShortText(const std::string& file);
std::string TrailingBytesText(const std::string& file, long long bytes, int recordSize);
std::string ReadFailedText(const std::string& file);
std::string WriteFailedText(const std::string& file, const std::string& reason);
std::string CacheNotWrittenText(const std::string& cacheFile, const std::string& reason,
                                const std::string& csvFile);
std::string CacheNotReadBackText(const std::string& cacheFile, const std::string& csvFile);
std::string LineDoesNotFitText(const std::string& file, int record, int maxCharacters);
// A line of a user's own file that holds a control character other than
// its line end: the byte and its place in the line, from 1.
std::string LineControlCharacterText(unsigned char byte, int position);
// A decimal of a user's own file that is not wholly a number.
std::string NotANumberText(const char* column, const char* found);
// A number that a file gives where a finite one is meant: the field's text
// in a CSV line, the value a cache record holds ("nan", "inf"), or a value that
// a record's cache field cannot hold (the numbers from and to as text).
std::string NotFiniteText(const char* column, const char* found);
std::string CacheNotFiniteText(const char* column, double found);
std::string NumberOutOfRangeText(const char* column, double found, double min, double max);
// The first line of a CSV that is not the table's header.
std::string HeaderLineText(const std::string& found, const std::string& expected);
// A last line that lacks fields and its line end: the file was cut inside it.
std::string LineCutShortText(int fields, int expectedFields);
// A line of a user's own file with more or fewer fields than its header.
std::string LineFieldCountText(int fields, int expectedFields);
// A cache that holds fewer whole records than its header counts.
std::string CacheCutShortText(const std::string& file, int counted, long long found);
// A line of a file that only the program writes that does not read back as
// itself: what it reads back as.
std::string LineNotAsWrittenText(const std::string& readBack);
// A line of the list of changed shipped records that sets aside no shipped
// record: its key (record_codec::CKeyText) is not shipped, or repeats that
// of line, whose shipped records the lines before it name already.
std::string ListLineNotShippedText(const std::string& key);
std::string ListLineRepeatedText(const std::string& key, int line);
// Such a line as the user is told of it, by its number, and the list's
// lines that are left out so (findings).
std::string ListLineFindingText(int line, const std::string& why);
std::string ListLinesSetAsideNothingText(const std::string& file, const std::vector<std::string>& findings);
// A damaged deleted-records file: kept as bad and written anew; or kept
// where it was, and why.
// leftOut: the lines that set aside no shipped record, left out of the
// list written anew (ListLineFindingText), told with it.
std::string DeletedFileSetAsideText(const std::string& file, const std::string& badFile,
                                    const std::vector<std::string>& leftOut = {});
std::string DeletedFileHeldText(const std::string& file, const std::string& reason);
// Why a save does not write a damaged file of the user's that is held.
std::string DamagedFileKeptText();
// A damaged file of the user's own records: kept as bad and written anew;
// or kept where it was, and why.
std::string UserFileSetAsideText(const std::string& file, const std::string& badFile);
std::string UserFileHeldText(const std::string& file, const std::string& reason);
// A damaged file of the user's kept where it was because earlier kept copies
// of it take every name a kept copy may have: the folder and the names,
// which the user may remove.
std::string KeptNamesTakenText(const std::string& file);
// User records that took the place of shipped records with their keys that
// the deleted-records file did not name: what the user is told, and the
// problem.
std::string UserRecordsOverShippedText(const std::string& file, const std::string& deletedFile);
std::string UnlistedShippedKeysText(const std::string& file, const std::string& deletedFile, int count);
// Records of a file left out because a record before them has their key.
std::string RepeatedKeysText(const std::string& file, int count);

// A table's user files whose lock (file_lock.h) a save or a start could not
// take: why, as a clause that names the lock file and says what to do.
struct LOCK_REFUSAL;
enum class LockState;
std::string LockNotTakenText(const std::string& lockFile, LockState state, const LOCK_REFUSAL& refusal);
// Whether an errno says that the disk (or the user's quota on it) is full.
bool IsDiskFull(int error);
// A save refused, naming the user's records and why, as a clause: nothing
// was written; or a file that could not be put back as it was may hold
// part of the change (files: which).
std::string SaveRefusedText(const std::string& records, const std::string& why);
std::string SavePartlyPutBackText(const std::string& records, const std::string& why,
                                  const std::string& files);
// The clauses why: a file that could not be written, for reason (error, its
// errno or 0: a full disk is said as such), a damaged file kept where it
// was, a lock file lost while held.
std::string SaveNotWrittenText(const std::string& file, const std::string& reason, int error);
std::string SaveFileHeldText(const std::string& file);
std::string LockLostText(const std::string& lockFile);
// The clause why: file, which the save read, was replaced, made or removed
// since then, which its lock (lockFile) should have kept out.
std::string TargetReplacedText(const std::string& file, const std::string& lockFile);
// The clause why: the file written to replace file was removed or
// replaced, by another hand, before it took its place.
std::string StagedFileTakenText(const std::string& file);
// A start that read the user's records (files: those that are there)
// without the lock, and why; a folder in which no lock file can be made,
// told once for all its tables.
std::string LockStartUnlockedText(const std::string& records, const std::string& why);
// A start whose lock is refused where there are no records of the user's to
// read yet: why, which every save would meet too.
std::string LockStartRefusedText(const std::string& why);
// A file of the user's records that belongs to another user (owner), told
// at the start; userFolder is the folder of the user's records in use (the
// routes' files lie in a folder of it).
std::string UserFileOfOtherOwnerText(const std::string& file, uid_t owner, const std::string& userFolder);
std::string FolderNotWritableText(const std::string& folder, int error, const std::string& files);
// The problem a save refused so records: the lock file not held.
std::string LockNotHeldText(const std::string& lockFile);
