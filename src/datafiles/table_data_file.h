#pragma once
// A component table built from its record's field description: the framework
// side of every table. A table class derives from CTableDataFile<its record>,
// gives its name and whether it has a user part, and names its record
// operations after its record word (AddAxle calls AddRecord, ...). Everything
// else happens here once for all tables:
//
// Load policies (TablePolicy)
//   single part  base CSV read; when it was read whole, the base cache is
//                written from it, unless it holds those records already (a
//                start after which nothing changed writes no file); the
//                table is what the cache gives back.
//   two parts    the same for the base part (data folder) and then the user
//                part (user folder); base records come first in the all list.
//                Load fails (-1) only when the base part could not be had.
//                The user part stands over the base part (user_part_overlay.h):
//                the shipped records named in the user part's deleted-records
//                file (GetDeletedFileName) are left out, each replaced in its
//                place by the user record of its key when there is one. A key
//                held by a user record has that one record after every load,
//                whatever the files say: a user record with the key of a
//                shipped record that the file does not name stands in for it
//                all the same (the file is written again naming it, and the
//                user told), and of two user records with one key the first
//                is taken (the file that held both is kept as damaged, below).
//   user only    the user part alone (addresses, customers, users), which
//                never fails the start-up: a CSV that gives records rewrites
//                the cache; when neither the CSV nor the cache gives a record,
//                the cache is written anew holding the table's default record
//                (MakeDefaultRecord) or none. LoadTextFile and LoadBinaryFile
//                return the CSV_* and CACHE_* flags.
//   A shipped CSV part that is damaged (its first line not its header, a
//   line too long, a number too large or not finite, a text or identifier
//   that its cache field cannot hold, a last line cut short of its fields)
//   is reported and does not replace the cache; the cache is read instead.
//   A user CSV is held to what the program writes (data_file.h, ReadOn): a
//   line cut, with a field more or fewer, without its line end or with a
//   number missing is damage, not the record it would read leniently as.
//   It holds lines that no other file has (added by hand), so a damaged one
//   costs no line that can still be read: each of them is taken,
//   with the records of the user cache whose lines were lost, and the file
//   is kept as damaged: moved aside under a name that no kept file has
//   (KeepDamagedFileAside), the user part written anew from what was kept,
//   and the user told once, by the file's name, through the message sink.
//   When it cannot be kept aside or written anew, it stays as it is and no
//   save of the table writes it (every save fails) until the next load.
//   When a cache cannot be written, the records just read from the CSV are
//   kept and that is reported; they pass through the cache's own rounding
//   first, so that the figures a calculation gets never depend on whether a
//   cache could be written.
//
// Record operations, with their result codes
//   AddRecord     0; -1 the key exists; -2 no memory; -3 saving failed;
//                 RECORD_DOES_NOT_FIT a text or identifier its cache cannot hold
//   ModifyRecord  0; -3 the new key belongs to another record; -1 no record has
//                 the old key; -2 saving failed; RECORD_DOES_NOT_FIT
//   DeleteRecord  0; -1 no record has the key; -2 saving failed
//   Commas (and line ends) in texts become blanks before the key is looked up,
//   in the stored record and in the caller's. In a two-part table a shipped
//   record that is changed (Modify) or deleted (Delete) is remembered as
//   deleted in the user part, and its changed version, in its place, belongs
//   to the user part; so the shipped files, which an installation may not let
//   the program write, are never written by a save. A save writes the user cache, the user CSV, so that the
//   user's records are read back from either at the next start, and the
//   deleted records; a single-part table's save writes its cache. The user's
//   files are flushed to the disk before they replace the old ones. A save
//   that fails leaves the user's files as they were (WriteBinaryFile), and
//   the operation is undone in memory as well: the record goes back where
//   it was, in its part, so that the table holds what its files hold. A
//   change the user was told was not saved must not be written by the next
//   save that works, nor be shown as if it had been.
//
// Two programs of one user may save one table: a save adds this program's
// changes (what differs from the user part as it last read or wrote it) to
// what the user's files hold at that moment, under an exclusive lock of the
// table's user files (GetLockFileName), so that neither loses what the other
// saved; for a record that both changed, the saving program's change wins.
// The table then holds what it wrote, as a load of those files would give
// it. A record this program added under a generated id (GeneratedIdOf)
// that the files meanwhile hold for another program's record is given the
// next id free on the disk and in memory instead, so that both records are
// kept; the caller learns the new id (RenumberedId) and moves what refers
// to the record along. Files damaged since they were read are handled as
// the load handles them: kept aside, the user told, and written anew with what could be read.
// The load takes the same lock, when there is one, while it reads and mends
// the user part, so that it never sees half of another program's save.
//
// Two tables that change together (a route and its legs, a customer or a
// user and its address) are saved as one (SaveUserPartsTogether): both
// merged and written whole under both locks, taken in one order, and then
// put in place; so both tables' files change or neither, and nothing has to
// be undone on disk.
//
// The lock (foundation/file_lock.h) is waited for through the program's
// waiter, which shows the user what waits and lets them stop. A save that
// cannot hold it (given up, or its file refused: a link, another user's)
// fails as a save to a full disk fails, and writes nothing. A save writes
// each of its files whole before any replaces its target, and checks its own
// lock once before the first does (CStagedFiles): a lock file removed or
// replaced meanwhile refuses it, and it changes no file. So does a file that
// it read, found no longer the file read (another program's save, let in by
// a lock file removed before this one took its lock, replaced it since): the
// merge never saw what that save wrote. Every refused save
// is told to the user once, by the table, naming the records and why (the
// disk full, the lock and what to do about it); the caller adds no box of
// its own. A load that cannot take the lock reads the user's files as they
// are, tells the user, and writes none of them, not even to mend one: the
// next save reads them again under the lock, so nothing is lost. No box is
// shown while a table's lock is held, nor in the middle of a change to its
// files: what is found then is told when it is over (CMessageHold).
//
// Records are found by key through an index built on the first look-up after
// a load and kept up to date by the record operations; each entry of the all
// list knows its part, so that no operation searches the user list.
//
// The members are defined in table_data_file_impl.h. Each table's source file
// instantiates its record type there once, and its header declares that
// instantiation extern, so that a file using the table compiles none of it.
#include "datafiles/record_key_index.h"
#include "datafiles/record_table.h"
#include "datafiles/user_part_overlay.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class CFileLock;
class CStagedFiles;
template <class TRecord> class CTableDataFile;

// Whether a hold of the user files that cannot have their lock tells the user
// why (as a save refused), or leaves that to its caller.
enum class HoldRefusal { Told, Untold };

// What became of user records set aside (SetAsideUserRecords): file is
// where they were, kept names the copy of it as it was; when kept is empty,
// nothing changed, and why says why.
struct SET_ASIDE_RESULT {
    std::string file;
    std::string kept;
    std::string why;
};

// Saves the user parts of two tables that change together (a route and its
// legs, an owner and its address) as one: each is merged with what other
// programs saved, as WriteBinaryFile merges it, and written whole, all under
// both tables' locks (CUserFilesHoldOfTwo); then every file takes its
// target's place, the first table's before the second's. A refusal at any
// step changes no file of either and leaves both tables as they were,
// and the user is told once, by the refusing table, naming both tables'
// records. afterFirstMerge runs between the two merges, so that a record of
// the second can follow an id that the first's merge gave anew
// (RenumberedId); what it changes, the caller takes back when the save fails.
template <class TFirst, class TSecond>
[[nodiscard]] bool SaveUserPartsTogether(CTableDataFile<TFirst>& first, CTableDataFile<TSecond>& second,
                                         const std::function<void()>& afterFirstMerge = {});

enum class TablePolicy {
    BasePart,         // shipped records only
    BaseAndUserParts, // shipped records, then the user's
    UserPartOnly,     // the user's records only
};

// A user-only table's CSV_* flags after its CSV part was read: how the read
// ended (PART_READ ...), whether the header line was there and whether the
// table holds no record.
int UserCsvFlags(int partResult, bool headerRead, bool noRecord);
// Its CACHE_* flags after its cache part was read.
int UserCacheFlags(int partResult, bool noRecord);
// Whether a CSV part stopped at damage: a header that is not the table's, a
// line that could not be taken, a read error.
bool IsDamagedCsvPart(int partResult);

// The user's files of a table that are there (whatever they are): its user
// CSV and cache and its deleted-records file.
class CDataFile;
std::vector<std::string> UserFilesOf(const CDataFile& table);
// Those of files that belong to another user than the one running the
// program, each with its owner.
std::vector<std::pair<std::string, uid_t>> FilesOfOtherOwners(const std::vector<std::string>& files);
// The user's files (UserFilesOf) of the tables that exist now whose lock
// file belongs in folder and is not there, sorted: where none can be made,
// those are read without their locks.
std::vector<std::string> UnlockedUserFilesIn(const std::string& folder);
std::string JoinedFileNames(const std::vector<std::string>& files);
// The errno for which no lock file can be made in the user's folder at all
// (it may not be written, or its disk is full), for a lock refused so;
// else 0.
int FolderRefusal(const CFileLock& lock);
// True the first time in this process that it is asked of folder: what is
// wrong with a folder is told once per start, not once per table.
bool FirstTellingOfFolder(const std::string& folder);

template <class TRecord> class CTableDataFile : public CRecordTable<TRecord> {
    using Base = CRecordTable<TRecord>;

public:
    using Record = TRecord;
    using Base::GetPartFileName;
    using Base::m_MasterList;

    ~CTableDataFile() override;

    bool HasUserFile() const override { return m_Policy != TablePolicy::BasePart; }

    [[nodiscard]] int Load() override;

    // The CSVs into the emptied table: a single-part table returns 0 or -1; a
    // two-part one the parts read whole (PART_BASE_READ, PART_USER_READ); a
    // user-only one its CSV_* flags.
    //
    // These read and write no other file than Load does with the
    // deleted-records file; a user part that Load would have kept as damaged
    // (damaged, or twins of a key) is not written over by any save until the
    // next Load, which mends it.
    [[nodiscard]] int LoadTextFile() override;
    // The caches likewise; a user-only table returns its CACHE_* flags.
    [[nodiscard]] int LoadBinaryFile() override;

    // Base CSV then user CSV: WRITE_BASE_FAILED the base part failed (the user
    // part is then not written), WRITE_USER_FAILED the user part failed, else 0.
    // A user-only table writes its one part: 0 or -1. The user part is
    // written by a save (WriteBinaryFile), so that what another program of
    // the user saved stays, and the table then holds it too.
    [[nodiscard]] int WriteTextFile() override;

    // The save of the record operations: a single-part table's cache; a
    // table with a user part its user cache, its user CSV and, with a base
    // part, its deleted-records file (removed when it would list none). The
    // base part is written only by Load, from its CSV. 0, or -1 with the
    // user's files as they were.
    //
    // A save is what the next start loads, or nothing: that start reads the
    // user CSV when there is one, and the user cache only without it. So the
    // user cache goes first; then the user CSV, as the step that makes the
    // save of the records; the deleted records last, so that a save cut off
    // before them shows a shipped record the user renamed under both names
    // rather than under neither. Written the other way round, a cache that failed after the CSV
    // was replaced would leave a change that was reported as not saved to
    // come back at the next start. Every file is written whole before any
    // replaces its target, so one that cannot be written (a full disk)
    // changes none; when one cannot take its target's place, the earlier
    // ones are put back as they were. While a damaged file of the user part
    // is held (it could not be kept aside), every save fails at once. A
    // refused save is reported and told (see above).
    [[nodiscard]] int WriteBinaryFile() override;

    // One part: appended to the all list (the user part marked as such), 0 or -1.
    [[nodiscard]] int LoadTextFile(bool user);
    [[nodiscard]] int LoadBinaryFile(bool user);
    [[nodiscard]] int WriteTextFile(bool user);
    // A user part's cache is flushed to the disk before it replaces the old
    // one: it holds the user's saved edits.
    [[nodiscard]] int WriteBinaryFile(bool user);

    int ResetLists() override;

    // -1, leaving the buffer zero-filled, when the record does not fit its cache.
    [[nodiscard]] int PackRecord(const TRecord& record, unsigned char* buffer) const;
    // -1 when a text of the cache record has no terminating NUL (a damaged file).
    [[nodiscard]] int UnpackRecord(const unsigned char* buffer, TRecord& record) const;

    // Whether a record of the all list belongs to the user part.
    bool IsUserRecord(const TRecord* record) const;
    // The part of a record of the all list; Base for any other.
    RecordPart PartOf(const TRecord* record) const;

    // The shipped records that the user deleted or changed, as they were
    // shipped, in that order; what the deleted-records file holds after a
    // save.
    const CRecordList<TRecord>& GetDeletedRecords() const { return m_DeletedList; }

    // The id the last save gave an added record whose generated id another
    // program had taken meanwhile; id itself when that save kept it.
    int RenumberedId(int id) const
    {
        for (const auto& [old, given] : m_Renumbered)
            if (old == id)
                return given;
        return id;
    }

    // Holds the lock of the table's user files for its life, so that an id
    // handed out or checked against the files (StoredUserRecords) stays
    // free until the record is saved, and a change of several tables is
    // saved whole before another program saves this one. The saves made
    // during it still take in what other programs saved before it.
    //
    // A lock that cannot be had (the user stopped waiting for it, or its
    // file is refused) holds nothing: Held() is false, the user is told why
    // once, when the hold ends (unless refusal says the caller tells it),
    // and every save made in it fails.
    class CUserFilesHold {
    public:
        explicit CUserFilesHold(CTableDataFile& table, HoldRefusal refusal = HoldRefusal::Told)
            : m_Table(table), m_Held(m_Table.beginHold(refusal))
        {
        }
        ~CUserFilesHold() { m_Table.endHold(); }
        CUserFilesHold(const CUserFilesHold&) = delete;
        CUserFilesHold& operator=(const CUserFilesHold&) = delete;

        bool Held() const { return m_Held; }

    private:
        CTableDataFile& m_Table;
        bool m_Held;
    };
    // The user records that the user files hold now, from the CSV and then
    // the cache (a record may be in both): another program's records too.
    std::vector<TRecord> StoredUserRecords();

protected:
    // name: the table name of the cache header and the files; policy: which
    // parts the table has and how it loads them; csvHeader: the CSV's header
    // line when it is not the plain join of the column names.
    CTableDataFile(const char* name, TablePolicy policy, const char* csvHeader = nullptr);

    // The record a user-only table starts with when neither its CSV nor its
    // cache gives one; false for none.
    virtual bool MakeDefaultRecord(TRecord&) const;

    // Whether a record parsed from a CSV line enters the table; records left out
    // are dropped silently. Cache records are not tested.
    virtual bool KeepParsedRecord(const TRecord&) const;
    // Why a record parsed from a CSV line, previous being the record of the
    // line before it (null for the first), makes its file damaged; empty
    // when it does not. A problem fails the line and stops the reading at
    // once, so that a long file with a bad early line is not read whole.
    virtual std::string ParsedRecordProblem(const TRecord& record, const TRecord* previous);

    // A table whose new user records are numbered by the program (largest
    // plus one): the record's id, -1 when the table numbers none; and the
    // id given in its place, which is its key.
    virtual int GeneratedIdOf(const TRecord&) const { return -1; }
    virtual void SetGeneratedId(TRecord&, int) const {}

    static std::string KeyOf(const TRecord& record);
    // The key fields as a message names them (record_codec::CKeyText).
    static std::string KeyTextOf(const TRecord& record);
    // Whether the record has key fields; a table without them (the
    // drivelines) may hold records alike, and no two are the same record.
    static bool HasKey();

    // The first record of the all list whose key equals key's, or null.
    TRecord* FindRecord(const TRecord& key) const;

    // The first record of the all list that matches, or null.
    template <class Predicate> TRecord* findFirst(Predicate matches) const
    {
        for (const auto& record : m_MasterList)
            if (record && matches(*record))
                return record.get();
        return nullptr;
    }

    // Reset out, then copy the record with key's key: 0, or GET_NOT_FOUND.
    int GetRecordByKey(TRecord& out, const TRecord& key) const;

    [[nodiscard]] int AddRecord(TRecord& record, bool save);
    [[nodiscard]] int ModifyRecord(const TRecord& oldKey, TRecord& record, bool save);
    [[nodiscard]] int DeleteRecord(const TRecord& key, bool save);

    // Takes the user records that match out of the table and saves it,
    // having first kept the file that its user part was read from under a
    // kept name (damaged_file.h), so that none of them is lost. The caller
    // holds the lock. A save refused is reported, not told: the caller says
    // why nothing changed, and the table and its files are as they were.
    template <class Matches> SET_ASIDE_RESULT SetAsideUserRecords(Matches matches);

    // Undoes a DeleteRecord (a change of two tables that failed half-way): a
    // copy of record goes back to index of the all list, in the part it was
    // in (PartOf before the delete), the deletion of a shipped record that
    // the delete remembered is forgotten, and an iteration goes on with the
    // record it would have given next. 0, or ADD_NO_MEMORY. Nothing is saved.
    [[nodiscard]] int RestoreRecord(const TRecord& record, int index, RecordPart part);

private:
    template <class TFirst, class TSecond>
    friend bool SaveUserPartsTogether(CTableDataFile<TFirst>& first, CTableDataFile<TSecond>& second,
                                      const std::function<void()>& afterFirstMerge);
    template <class TFirst, class TSecond> friend class CUserFilesHoldOfTwo;

    struct Staged {
        CRecordList<TRecord> records;
        bool loaded = false;
    };

    // ModifyRecord's change in memory, without a save.
    [[nodiscard]] int changeRecord(const TRecord& oldKey, TRecord& record);
    // Takes the entry at index out of the all list and the key index; an
    // iteration goes on with the entry that followed it.
    void removeAt(int index);
    static void replaceCommas(TRecord& record);
    bool refuseUnfit(const TRecord& record);
    void buildKeyIndex() const;
    // After the record indexed under key left it (deleted, or given another
    // key), the index points at the next record of the list with that key, if
    // a file brought twins; except, a record that still carries it.
    void unindex(const std::string& key, const TRecord* except);

    // One part at start-up: a CSV read whole replaces the cache, which is then
    // read back; otherwise the cache as it is, except for a damaged user CSV
    // (mergeCachedRecords).
    Staged loadPart(bool user);
    // The records read from a damaged user CSV, with each record of the cache
    // whose key none of them has put back where it was
    // (MergeCachedUserRecords); cached is left empty. The user part is then
    // to be kept as damaged.
    void mergeCachedRecords(CRecordList<TRecord>& fromCsv, CRecordList<TRecord>& cached) const;
    // Gives records kept from a CSV the values a cache would have given back
    // (floats to seven digits, integers to their field's width).
    void roundAsCached(CRecordList<TRecord>& records) const;
    void roundAsCached(TRecord& record) const;

    // The user-only policy.
    [[nodiscard]] int loadUserOnly();
    // The user records just read from the CSV into the cache, and the table
    // read back from it; records that cannot be cached stay, rounded as the
    // cache would round them.
    void cacheUserRecords();
    // The user-only CSV and cache parts, without the overlay.
    [[nodiscard]] int loadUserCsvFlags();
    [[nodiscard]] int loadUserCacheFlags();
    // A load begins knowing nothing of the user's files.
    void forgetUserFiles();

    [[nodiscard]] int loadBoth(int (CTableDataFile::*readPart)(bool, CRecordList<TRecord>&));
    // A user part is read on past its damage (CsvDamage::ReadOn).
    [[nodiscard]] int readCsvPart(bool user, CRecordList<TRecord>& out);
    [[nodiscard]] int readCsvFile(bool user, CRecordList<TRecord>& out, bool* headerRead);

    [[nodiscard]] static bool packInto(const TRecord& record, unsigned char* buffer, std::string& problem);
    [[nodiscard]] static bool unpackInto(const unsigned char* buffer, TRecord& record, std::string& problem);

    // Each record is unpacked into a record made at the end of out, which has
    // room for them all beforehand; a damaged one is taken back.
    [[nodiscard]] int readCachePart(bool user, CRecordList<TRecord>& out);
    // durable: flushed to the disk before it replaces the old file. A cache
    // written at start-up is made again from its CSV if lost, so only saves
    // pay for the flush. whenStale as for WriteBinaryPart.
    [[nodiscard]] int writeCachePart(bool user, const std::vector<const TRecord*>& records, bool durable,
                                     bool whenStale = false);
    // The cache of a part that the start-up read from its CSV: written only
    // when it does not hold these records already, so that a start after
    // which nothing changed writes nothing (and a folder that cannot be
    // written costs no message while its cache is current).
    [[nodiscard]] int refreshCachePart(bool user, const std::vector<const TRecord*>& records);

    // The records of one part in all-list order.
    std::vector<const TRecord*> partRecords(bool user) const;
    // A CSV of the table's header and these records; durable as for
    // OpenTextFile. 0 or -1 (reported).
    [[nodiscard]] int writeCsv(const std::string& path, const std::vector<const TRecord*>& records,
                               bool durable);

    void adopt(CRecordList<TRecord>& records, bool user);

    // The deleted-records file into m_DeletedList (a two-part table's), then
    // the user records of the all list put over the base records, one record
    // to a key (user_part_overlay.h); a user-only table's records, one to a
    // key. Then the user's files are mended (mend; Load's reads), or, when
    // they would need it, held until the next load (the other reads). True
    // when the user part's files were written anew.
    //
    // The deleted-records file has no cache to fall back on, so a damaged
    // one must cost as little as can be: its whole lines are still taken,
    // each damaged line is reported (problems), and a user record with the
    // key of a shipped record that nothing sets aside stands in for it, as
    // after any load. The file is then kept aside (KeepDamagedFileAside),
    // the list written anew from what was kept, and the user told once, by
    // the file's name, through the message sink. When it cannot be kept
    // aside or written anew, it stays as it is and no save of the table
    // writes it (every save of the table fails) until the next load. Lines
    // that set aside no shipped record are left out of the list, which a
    // mending load writes again at once, and the user is told which.
    bool overlayUserPart(bool mend);
    // The file's lines that read back as themselves and set aside a record
    // of shipped into m_DeletedList, rounded as cached: the result of
    // ReadTextPart, which judges them as it judges the user's CSV. A line
    // that sets aside none (its key not shipped, or every shipped record of
    // it named by the lines before it) is no damage: it is reported, left
    // out, and what the user is told of it added to idle. Every read of the
    // table (a load, a save's read under the lock) reads the list through
    // it, and so judges it alike.
    [[nodiscard]] int readDeletedRecords(const CRecordList<TRecord>& shipped, std::vector<std::string>& idle);
    // The shipped records that m_DeletedList names left out of the all list,
    // the user's versions in their places, the shipped records that user
    // records stand in for unnamed added to m_DeletedList, and later user
    // records of a key left out.
    USER_PART_OVERLAY setAsideDeletedRecords();
    // The damaged deleted-records file kept aside and written anew, and the
    // user told, with the lines that set aside nothing left out of it
    // (leftOut, as told); else held, and the user told why.
    void replaceDamagedDeletedFile(const std::vector<std::string>& leftOut);
    // The file that the user part came from kept aside and the user part
    // saved anew; true when it was. Otherwise held, and the user told.
    bool replaceDamagedUserFile();
    // The deleted-records file from m_DeletedList: written, or removed when
    // there is none to list. 0 or -1 (reported).
    [[nodiscard]] int writeDeletedRecords();
    // Whether packed, the two records are the same bytes: what the files
    // would hold of them.
    bool sameWhenStored(const TRecord& a, const TRecord& b) const;

    // A user part as stored, in file order: each record's identity (its key;
    // in a table without keys its stored bytes and how many alike came before
    // it) with its stored bytes; the user's records and the deleted ones.
    using STORED_RECORDS = std::vector<std::pair<std::string, std::string>>;
    struct STORED_PART {
        STORED_RECORDS user;
        STORED_RECORDS deleted;
        bool operator==(const STORED_PART&) const = default;
    };
    STORED_RECORDS storedRecords(const std::vector<const TRecord*>& records) const;
    // The user part as the table holds it.
    STORED_PART storedPart() const;
    // The shipped records as loaded, before the user part was put over them.
    void keepShipped(const CRecordList<TRecord>& records);

    // What a save did before it wrote, undone when the write fails.
    struct SAVE_MERGE;
    // The save's first step: the user's files read as the load reads them
    // (damaged ones kept aside), and, when another program changed them, the
    // table made what they hold with this program's changes put over it.
    // False when the save must fail (a damaged file that cannot be kept
    // aside, now held; reported).
    [[nodiscard]] bool takeStoredChanges(SAVE_MERGE& merge);
    void undoMerge(SAVE_MERGE& merge);
    void renumberTakenIds(SAVE_MERGE& merge, const STORED_RECORDS& theirs,
                          const std::vector<const TRecord*>& theirRecords);
    // The user's files from the table, staged and then committed under the
    // lock with last: true, or false with the save refused (refuseSave).
    [[nodiscard]] bool writeUserFiles(SAVE_MERGE& merge, bool tellIt, CStagedFiles* last);
    // The user's files from the table, each written whole into staged, to
    // take the place only of the files that merge read, which staged takes
    // over (none read: of whatever is there): true, or false with the save
    // refused.
    [[nodiscard]] bool stageUserFiles(SAVE_MERGE& merge, bool tellIt, CStagedFiles& staged);
    // The files of the user's that a save of the table writes: its cache,
    // its CSV and, with shipped records, the list of those the user changed
    // or deleted.
    std::vector<std::string> savedUserFiles() const;
    // Staged files put in place under the table's lock (and alsoHeld, the
    // lock of another table whose files are among them), each lock and each
    // file read checked once before the first (atomic_file.h): true, or
    // false with the change refused.
    [[nodiscard]] bool commitStaged(CStagedFiles& staged, bool tellIt, const CFileLock* alsoHeld = nullptr);
    // A save refused at once while a damaged file of the user part is held:
    // true when it was.
    [[nodiscard]] bool refuseWhileFileHeld(bool tellIt);
    // A save's end once its files are in place: the damaged files it kept
    // aside told, and the user part known as written.
    void endSave(SAVE_MERGE& merge);
    // The user's records that a refused change names: this table's CSV, or
    // those of the tables that change with it (m_ChangeRecords).
    std::string changeRecords() const;
    // A load's rewrite of the deleted-records file (writeDeletedRecords),
    // under its lock as a save's is: 0 or PART_FAILED (reported).
    [[nodiscard]] int writeDeletedRecordsUnderLock();

    // Holds the lock of the user files for its life; nested holds of one
    // table take it once.
    class CUserFilesLock;
    // What every load opens first: the lock, taken for reading, and what
    // the table knew of its user files forgotten. A load that cannot have
    // the lock reads and writes nothing (loadUnlocked), and the user is told
    // once it is done.
    class CLoadScope;
    bool loadUnlocked() const;
    void tellUnlockedLoad();
    // Whether the user files are locked by this program now (a table
    // without them needs no lock).
    bool userFilesLocked() const;
    // Whether a load makes a missing lock file: when any of the user's files
    // is there, so that what the load mends of them (a damaged file set
    // aside and written anew) happens under the lock; else the lock is
    // taken only when its file is there.
    bool loadMakesLock() const;
    // Why the lock of the user files is not held, as the user is told it.
    std::string lockNotTakenText() const;
    // A save that does not hold the lock fails: reported, and the user
    // told once for the outermost lock.
    void refuseUnlockedSave();
    bool beginHold(HoldRefusal refusal);
    void endHold();

    // How a save takes the user's files: merged with what they hold now
    // (another program may have saved since), and a refusal told, or left
    // to the caller to tell; or written as the load that is under way has
    // just read and mended them.
    enum class SaveMode { MergeWithFiles, MergeUntold, AsLoaded };
    // The save of the user part: 0, or PART_FAILED with the files as they
    // were, reported, and told to the user when merged (a load's mend tells
    // its own failure).
    // last: files staged before the save (the shipped CSV of an export),
    // put in place with the user's, after them.
    [[nodiscard]] int saveUserPart(SaveMode mode, CStagedFiles* last = nullptr);
    // A save refused: the file it failed at and why, reported, and told
    // when tellIt.
    void refuseSave(const std::string& file, const std::string& why, bool tellIt,
                    const std::string& notPutBack = {});

    TablePolicy m_Policy;
    CRecordList<TRecord> m_Shipped; // a two-part table's shipped records as loaded
    // While an export's save reads the list: the shipped records as they were
    // before the export, which the list on disk names.
    const CRecordList<TRecord>* m_ListWrittenFor = nullptr;
    STORED_PART m_Stored; // the user part as last read or written
    std::unique_ptr<CFileLock> m_UserLock;
    int m_UserLockDepth = 0;
    std::vector<std::unique_ptr<CUserFilesLock>> m_Holds; // CUserFilesHold's
    bool m_LockRefusalTold = false;                       // for the outermost lock
    const CLoadScope* m_Load = nullptr;                   // while a load is under way
    std::vector<std::pair<int, int>> m_Renumbered;        // by the last save: old id, new id
    std::string m_ChangeRecords; // while a change of two tables is held: both user CSVs
    CRecordList<TRecord> m_DeletedList;
    std::string m_UserSource;       // the file the user part was read from; empty for none
    bool m_UserFileDamaged = false; // it held lines that could not be read
    bool m_UserFileHeld = false;    // a damaged user part's file that saves must not write over
    bool m_DeletedFileHeld = false; // a damaged deleted-records file that saves must not write over
    // Key text to the first record of the all list with that key; built on the
    // first look-up after a load.
    mutable CRecordKeyIndex<TRecord> m_KeyIndex;
    mutable bool m_KeyIndexBuilt = false;
};

// Holds the locks of two tables' user files for its life (as CUserFilesHold
// each), taken in one order of their lock files' names whichever table is
// named first here, so that two programs that each change both never wait
// for each other. The second is not waited for when the first cannot be
// had. A refusal told names both tables' records, as does every refusal of
// a save made in it.
template <class TFirst, class TSecond> class CUserFilesHoldOfTwo {
public:
    CUserFilesHoldOfTwo(CTableDataFile<TFirst>& first, CTableDataFile<TSecond>& second,
                        HoldRefusal refusal = HoldRefusal::Told)
        : m_FirstTable(first), m_SecondTable(second), m_FirstRecords(first.m_ChangeRecords),
          m_SecondRecords(second.m_ChangeRecords)
    {
        std::vector<std::string> csvs{first.GetPartFileName(false, true),
                                      second.GetPartFileName(false, true)};
        std::sort(csvs.begin(), csvs.end());
        const std::string records = JoinedFileNames(csvs);
        first.m_ChangeRecords = records;
        second.m_ChangeRecords = records;
        // The larger name first: an earlier version held the routes' lock
        // while it saved the legs, and never held two others at once.
        if (first.GetLockFileName() > second.GetLockFileName()) {
            m_First.emplace(first, refusal);
            if (m_First->Held())
                m_Second.emplace(second, refusal);
        } else {
            m_Second.emplace(second, refusal);
            if (m_Second->Held())
                m_First.emplace(first, refusal);
        }
    }
    ~CUserFilesHoldOfTwo()
    {
        m_Second.reset();
        m_First.reset();
        m_FirstTable.m_ChangeRecords = m_FirstRecords;
        m_SecondTable.m_ChangeRecords = m_SecondRecords;
    }
    CUserFilesHoldOfTwo(const CUserFilesHoldOfTwo&) = delete;
    CUserFilesHoldOfTwo& operator=(const CUserFilesHoldOfTwo&) = delete;

    bool Held() const { return m_First && m_First->Held() && m_Second && m_Second->Held(); }

private:
    CTableDataFile<TFirst>& m_FirstTable;
    CTableDataFile<TSecond>& m_SecondTable;
    std::string m_FirstRecords; // what each named before
    std::string m_SecondRecords;
    std::optional<typename CTableDataFile<TFirst>::CUserFilesHold> m_First;
    std::optional<typename CTableDataFile<TSecond>::CUserFilesHold> m_Second;
};
