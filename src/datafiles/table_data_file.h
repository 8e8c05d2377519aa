#pragma once
// A component table built from its record's field description: the framework
// side of every table. A table class derives from CTableDataFile<its record>,
// gives its name and whether it has a user part, and names its record
// operations after its record word (AddAxle calls AddRecord, ...). Everything
// else happens here once for all tables:
//
// Load policies (TablePolicy)
//   single part  base CSV read; when it was read whole, the base cache is
//                rewritten from it; the table is what the cache gives back.
//   two parts    the same for the base part (data folder) and then the user
//                part (user folder); base records come first in the all list.
//                Load fails (-1) only when the base part could not be had.
//   user only    the user part alone (addresses, customers, users), which
//                never fails the start-up: a CSV that gives records rewrites
//                the cache; when neither the CSV nor the cache gives a record,
//                the cache is written anew holding the table's default record
//                (MakeDefaultRecord) or none. LoadTextFile and LoadBinaryFile
//                return the CSV_* and CACHE_* flags.
//   A CSV part that is damaged (its first line not its header, a line too
//   long, a number too large or not finite, a text or identifier that its
//   cache field cannot hold, a last line cut short of its fields) is reported
//   and does not replace the cache; the cache is read instead. When a cache cannot be
//   written, the records just read from the CSV are kept and that is reported;
//   they pass through the cache's own rounding first, so that the figures a
//   calculation gets never depend on whether a cache could be written.
//
// Record operations, with their result codes
//   AddRecord     0; -1 the key exists; -2 no memory; -3 saving failed;
//                 RECORD_DOES_NOT_FIT a text or identifier its cache cannot hold
//   ModifyRecord  0; -3 the new key belongs to another record; -1 no record has
//                 the old key; -2 saving failed; RECORD_DOES_NOT_FIT
//   DeleteRecord  0; -1 no record has the key; -2 saving failed
//   Commas (and line ends) in texts become blanks before the key is looked up,
//   in the stored record and in the caller's. A save writes the caches of both
//   parts and, after the user cache, the user CSV, so that the user's records
//   are read back from either at the next start; the user's files are flushed
//   to the disk before they replace the old ones. A failed save leaves the
//   change in memory, and the user's files as they were (WriteBinaryFile).
//
// Records are found by key through an index built on the first look-up after
// a load and kept up to date by the record operations; each entry of the all
// list knows its part, so that no operation searches the user list.
#include "datafiles/record_table.h"

#include <algorithm>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

enum class TablePolicy {
    BasePart,         // shipped records only
    BaseAndUserParts, // shipped records, then the user's
    UserPartOnly,     // the user's records only
};

template <class TRecord>
class CTableDataFile : public CRecordTable<TRecord> {
    using Base = CRecordTable<TRecord>;

public:
    using Record = TRecord;
    using Base::GetPartFileName;
    using Base::m_MasterList;

    ~CTableDataFile() override { ResetLists(); }

    bool HasUserFile() const override { return m_Policy != TablePolicy::BasePart; }

    int Load() override
    {
        this->ClearProblems();
        if (m_Policy == TablePolicy::UserPartOnly)
            return loadUserOnly();
        ResetLists();
        Staged base = loadPart(false);
        Staged user;
        if (m_Policy == TablePolicy::BaseAndUserParts)
            user = loadPart(true);
        adopt(base.records, false);
        adopt(user.records, true);
        return base.loaded ? DF_SUCCESS : LOAD_FAILED;
    }

    // The CSVs into the emptied table: a single-part table returns 0 or -1; a
    // two-part one the parts read whole (PART_BASE_READ, PART_USER_READ); a
    // user-only one its CSV_* flags.
    int LoadTextFile() override
    {
        if (m_Policy == TablePolicy::UserPartOnly)
            return loadUserCsvFlags();
        return loadBoth(&CTableDataFile::readCsvPart);
    }
    // The caches likewise; a user-only table returns its CACHE_* flags.
    int LoadBinaryFile() override
    {
        if (m_Policy == TablePolicy::UserPartOnly)
            return loadUserCacheFlags();
        return loadBoth(&CTableDataFile::readCachePart);
    }

    // Base CSV then user CSV: WRITE_BASE_FAILED the base part failed (the user
    // part is then not written), WRITE_USER_FAILED the user part failed, else 0.
    // A user-only table writes its one part: 0 or -1.
    int WriteTextFile() override
    {
        if (m_Policy == TablePolicy::UserPartOnly)
            return WriteTextFile(true) == 0 ? DF_SUCCESS : PART_FAILED;
        if (WriteTextFile(false) != 0)
            return WRITE_BASE_FAILED;
        if (m_Policy == TablePolicy::BaseAndUserParts && WriteTextFile(true) != 0)
            return WRITE_USER_FAILED;
        return DF_SUCCESS;
    }

    // Every cache part, and the user CSV beside the user cache: 0, or -1 with
    // the user's files as they were.
    //
    // A save is what the next start loads, or nothing: that start reads the
    // user CSV when there is one, and the user cache only without it. So the
    // base cache goes first, and its failure ends the save before the user's
    // files are touched; then the user cache; the user CSV last, as the step
    // that makes the save. Written the other way round, a cache that failed
    // after the CSV was replaced would leave a change that was reported as not
    // saved to come back at the next start. When the CSV cannot be written,
    // the user cache is put back as it was (if it could be read beforehand),
    // for a start that finds no CSV (or one it cannot take) reads the cache.
    int WriteBinaryFile() override
    {
        if (m_Policy == TablePolicy::BasePart)
            return WriteBinaryFile(false);
        if (m_Policy == TablePolicy::BaseAndUserParts && WriteBinaryFile(false) != 0)
            return PART_FAILED;
        const std::string cache = GetPartFileName(true, true);
        const auto previous = this->BackupFile(cache);
        if (WriteBinaryFile(true) != 0)
            return PART_FAILED;
        if (WriteTextFile(true) != 0) {
            if (previous.taken)
                this->RestoreFile(cache, previous);
            return PART_FAILED;
        }
        return DF_SUCCESS;
    }

    // One part: appended to the all list (the user part marked as such), 0 or -1.
    int LoadTextFile(bool user)
    {
        CRecordList<TRecord> records;
        const int result = readCsvPart(user, records);
        adopt(records, user);
        return result == PART_READ ? DF_SUCCESS : PART_FAILED;
    }
    int LoadBinaryFile(bool user)
    {
        CRecordList<TRecord> records;
        const int result = readCachePart(user, records);
        adopt(records, user);
        return result == PART_READ ? DF_SUCCESS : PART_FAILED;
    }
    int WriteTextFile(bool user)
    {
        const auto records = partRecords(user);
        return this->WriteTextPart(GetPartFileName(false, user), this->GetHeaderText(),
                                   static_cast<int>(records.size()),
                                   [&](int i) { return this->FormatTextRecord(*records[static_cast<std::size_t>(i)]) == 0; },
                                   user);
    }
    // A user part's cache is flushed to the disk before it replaces the old
    // one: it holds the user's saved edits.
    int WriteBinaryFile(bool user) { return writeCachePart(user, partRecords(user), user); }

    int ResetLists() override
    {
        m_KeyIndex.clear();
        m_KeyIndexBuilt = false;
        return Base::ResetLists();
    }

    // -1, leaving the buffer zero-filled, when the record does not fit its cache.
    int PackRecord(const TRecord& record, unsigned char* buffer) const
    {
        std::memset(buffer, 0, static_cast<std::size_t>(this->GetRecordSize()));
        std::string problem;
        return packInto(record, buffer, problem) ? 0 : -1;
    }
    // -1 when a text of the cache record has no terminating NUL (a damaged file).
    int UnpackRecord(const unsigned char* buffer, TRecord& record) const
    {
        std::string problem;
        return unpackInto(buffer, record, problem) ? 0 : -1;
    }

    // Whether a record of the all list belongs to the user part.
    bool IsUserRecord(const TRecord* record) const
    {
        return record && m_MasterList.IsUserPartAt(m_MasterList.IndexOf(record));
    }

protected:
    // name: the table name of the cache header and the files; policy: which
    // parts the table has and how it loads them; csvHeader: the CSV's header
    // line when it is not the plain join of the column names.
    CTableDataFile(const char* name, TablePolicy policy, const char* csvHeader = nullptr)
        : Base(name, csvHeader), m_Policy(policy)
    {
    }

    // The record a user-only table starts with when neither its CSV nor its
    // cache gives one; false for none.
    virtual bool MakeDefaultRecord(TRecord&) const { return false; }

    // Whether a record parsed from a CSV line enters the table; records left out
    // are dropped silently. Cache records are not tested.
    virtual bool KeepParsedRecord(const TRecord&) const { return true; }

    static std::string KeyOf(const TRecord& record)
    {
        record_codec::CKeyBuilder builder;
        const_cast<TRecord&>(record).Describe(builder);
        return builder.key;
    }

    // The first record of the all list whose key equals key's, or null.
    TRecord* FindRecord(const TRecord& key) const
    {
        if (!m_KeyIndexBuilt)
            buildKeyIndex();
        const auto found = m_KeyIndex.find(KeyOf(key));
        return found == m_KeyIndex.end() ? nullptr : found->second;
    }

    // The first record of the all list that matches, or null.
    template <class Predicate>
    TRecord* findFirst(Predicate matches) const
    {
        for (const auto& record : m_MasterList)
            if (record && matches(*record))
                return record.get();
        return nullptr;
    }

    // Reset out, then copy the record with key's key: 0, or GET_NOT_FOUND.
    int GetRecordByKey(TRecord& out, const TRecord& key) const
    {
        const TRecord* found = FindRecord(key);
        out.Reset();
        if (!found)
            return GET_NOT_FOUND;
        found->CopyTo(out);
        return DF_SUCCESS;
    }

    int AddRecord(TRecord& record, bool save)
    {
        TRecord candidate(record);
        replaceCommas(candidate);
        if (FindRecord(candidate))
            return ADD_KEY_EXISTS;
        if (!refuseUnfit(candidate))
            return RECORD_DOES_NOT_FIT;
        TRecord* added = new (std::nothrow) TRecord(candidate);
        if (!added)
            return ADD_NO_MEMORY;
        candidate.CopyTo(record);
        m_MasterList.AddTail(added, m_Policy != TablePolicy::BasePart);
        m_KeyIndex.emplace(KeyOf(*added), added);
        this->SetRecordCount(m_MasterList.GetCount());
        if (save && WriteBinaryFile() != 0)
            return ADD_SAVE_FAILED;
        return DF_SUCCESS;
    }

    int ModifyRecord(const TRecord& oldKey, TRecord& record, bool save)
    {
        TRecord candidate(record);
        replaceCommas(candidate);
        TRecord* target = FindRecord(oldKey);
        const TRecord* holder = FindRecord(candidate);
        if (holder && holder != target)
            return MODIFY_KEY_TAKEN;
        if (!target)
            return MODIFY_NOT_FOUND;
        if (!refuseUnfit(candidate))
            return RECORD_DOES_NOT_FIT;
        const std::string previousKey = KeyOf(*target);
        candidate.CopyTo(*target); // keeps its place and its part
        candidate.CopyTo(record);
        const std::string newKey = KeyOf(*target);
        if (newKey != previousKey) {
            unindex(previousKey, target);
            m_KeyIndex.emplace(newKey, target);
        }
        if (save && WriteBinaryFile() != 0)
            return MODIFY_SAVE_FAILED;
        return DF_SUCCESS;
    }

    int DeleteRecord(const TRecord& key, bool save)
    {
        TRecord* found = FindRecord(key);
        if (!found)
            return DELETE_NOT_FOUND;
        const std::string foundKey = KeyOf(*found);
        const int index = m_MasterList.IndexOf(found);
        m_MasterList.RemoveAt(index);
        unindex(foundKey, nullptr);
        if (this->m_Cursor > index)
            --this->m_Cursor; // an iteration goes on with the record that followed
        else if (this->m_Cursor >= m_MasterList.GetCount())
            this->m_Cursor = -1;
        this->SetRecordCount(m_MasterList.GetCount());
        if (save && WriteBinaryFile() != 0)
            return DELETE_SAVE_FAILED;
        return DF_SUCCESS;
    }

    // Undoes a DeleteRecord (a change of two tables that failed half-way): a
    // copy of record goes back to index of the all list, in the part it was
    // in, and an iteration goes on with the record it would have given next.
    // 0, or ADD_NO_MEMORY. Nothing is saved.
    int RestoreRecord(const TRecord& record, int index, bool userPart)
    {
        TRecord* restored = new (std::nothrow) TRecord(record);
        if (!restored)
            return ADD_NO_MEMORY;
        m_MasterList.InsertAt(index, restored, userPart && m_Policy != TablePolicy::BasePart);
        m_KeyIndexBuilt = false; // it may come before a twin of its key
        if (this->m_Cursor >= index)
            ++this->m_Cursor;
        this->SetRecordCount(m_MasterList.GetCount());
        return DF_SUCCESS;
    }

private:
    struct Staged {
        CRecordList<TRecord> records;
        bool loaded = false;
    };

    static void replaceCommas(TRecord& record)
    {
        record_codec::CCommaReplacer replacer;
        record.Describe(replacer);
    }

    bool refuseUnfit(const TRecord& record)
    {
        const std::string problem = Base::FitProblem(record);
        if (problem.empty())
            return true;
        this->ReportProblem(ProblemText(this->GetName(), problem));
        return false;
    }

    void buildKeyIndex() const
    {
        m_KeyIndex.clear();
        m_KeyIndex.reserve(static_cast<std::size_t>(m_MasterList.GetCount()));
        for (const auto& record : m_MasterList)
            if (record)
                m_KeyIndex.emplace(KeyOf(*record), record.get()); // the first of twins wins
        m_KeyIndexBuilt = true;
    }

    // After the record indexed under key left it (deleted, or given another
    // key), the index points at the next record of the list with that key, if
    // a file brought twins; except, a record that still carries it.
    void unindex(const std::string& key, const TRecord* except)
    {
        const auto indexed = m_KeyIndex.find(key);
        if (indexed == m_KeyIndex.end())
            return;
        const bool stillThere = m_MasterList.IndexOf(indexed->second) >= 0 && indexed->second != except;
        if (stillThere)
            return;
        m_KeyIndex.erase(indexed);
        for (const auto& record : m_MasterList) {
            if (record && record.get() != except && KeyOf(*record) == key) {
                m_KeyIndex.emplace(key, record.get());
                return;
            }
        }
    }

    // One part at start-up: a CSV read whole replaces the cache, which is then
    // read back; otherwise the cache as it is.
    Staged loadPart(bool user)
    {
        Staged fromCsv;
        if (readCsvPart(user, fromCsv.records) == 0) {
            fromCsv.loaded = true;
            std::vector<const TRecord*> records;
            records.reserve(static_cast<std::size_t>(fromCsv.records.GetCount()));
            for (const auto& r : fromCsv.records)
                records.push_back(r.get());
            if (writeCachePart(user, records, false) != 0) {
                this->ReportProblem(CacheNotWrittenText(GetPartFileName(true, user), this->LastWriteError(),
                                                        GetPartFileName(false, user)));
                roundAsCached(fromCsv.records);
                return fromCsv;
            }
            Staged fromCache;
            fromCache.loaded = readCachePart(user, fromCache.records) == 0;
            if (fromCache.loaded)
                return fromCache;
            this->ReportProblem(CacheNotReadBackText(GetPartFileName(true, user), GetPartFileName(false, user)));
            roundAsCached(fromCsv.records);
            return fromCsv;
        }
        Staged fromCache;
        fromCache.loaded = readCachePart(user, fromCache.records) == 0;
        return fromCache;
    }

    // Gives records kept from a CSV the values a cache would have given back
    // (floats to seven digits, integers to their field's width).
    void roundAsCached(CRecordList<TRecord>& records) const
    {
        std::vector<unsigned char> buffer(static_cast<std::size_t>(this->GetRecordSize()));
        std::string problem;
        for (const auto& record : records) {
            std::fill(buffer.begin(), buffer.end(), 0);
            if (record && packInto(*record, buffer.data(), problem))
                unpackInto(buffer.data(), *record, problem);
        }
    }

    // The user-only policy. Unlike the shipped tables' CSVs, a damaged user
    // CSV (not its header first, a line that cannot be taken, cut short) is
    // not taken when the cache has records: the cache was written with the
    // CSV at the last save, and a damaged CSV must not cut the user's records
    // short.
    int loadUserOnly()
    {
        int flags = LoadTextFile();
        const bool csvGaveNone = (flags & (CSV_NOT_OPENED | CSV_NO_RECORD)) != 0;
        if (!csvGaveNone && !m_CsvDamaged) {
            cacheUserRecords();
            return DF_SUCCESS;
        }
        CRecordList<TRecord> fromCsv;
        fromCsv.AddTail(std::move(m_MasterList));
        flags |= LoadBinaryFile();
        if ((flags & (CACHE_NOT_OPENED | CACHE_NO_RECORD)) == 0)
            return DF_SUCCESS; // the cache as it is
        ResetLists();
        if (!fromCsv.IsEmpty()) {
            adopt(fromCsv, true);
            cacheUserRecords();
            return DF_SUCCESS;
        }
        // Nothing anywhere: the cache is made anew, with the default record
        // when the table has one. Without a user folder it cannot be, and the
        // table stays empty.
        TRecord fallback;
        if (MakeDefaultRecord(fallback)) {
            CRecordList<TRecord> one;
            *one.AddNew() = fallback;
            adopt(one, true);
        }
        writeCachePart(true, partRecords(true), false);
        LoadBinaryFile();
        return DF_SUCCESS;
    }

    // The user records just read from the CSV into the cache, and the table
    // read back from it; records that cannot be cached stay, rounded as the
    // cache would round them.
    void cacheUserRecords()
    {
        if (writeCachePart(true, partRecords(true), false) != 0) {
            this->ReportProblem(
                CacheNotWrittenText(GetPartFileName(true, true), this->LastWriteError(), GetPartFileName(false, true)));
            roundAsCached(m_MasterList);
            return;
        }
        CRecordList<TRecord> fromCsv;
        fromCsv.AddTail(std::move(m_MasterList));
        if ((LoadBinaryFile() & (CACHE_NOT_OPENED | CACHE_BAD_HEADER | CACHE_READ_ERROR)) == 0)
            return;
        this->ReportProblem(CacheNotReadBackText(GetPartFileName(true, true), GetPartFileName(false, true)));
        ResetLists();
        roundAsCached(fromCsv);
        adopt(fromCsv, true);
    }

    int loadUserCsvFlags()
    {
        ResetLists();
        CRecordList<TRecord> records;
        bool headerRead = false;
        const int result = readCsvFile(true, records, &headerRead);
        adopt(records, true);
        int flags = 0;
        if (result == PART_NOT_OPENED)
            flags |= CSV_NOT_OPENED;
        else if (!headerRead || result == PART_BAD_HEADER)
            flags |= CSV_NO_HEADER;
        if (result == PART_READ_ERROR)
            flags |= CSV_READ_ERROR;
        m_CsvDamaged = result == PART_BAD_HEADER || result == PART_BAD_RECORD || result == PART_READ_ERROR;
        if (m_MasterList.IsEmpty())
            flags |= CSV_NO_RECORD;
        return flags;
    }

    int loadUserCacheFlags()
    {
        ResetLists();
        CRecordList<TRecord> records;
        const int result = readCachePart(true, records);
        adopt(records, true);
        int flags = 0;
        if (result == PART_NOT_OPENED)
            flags |= CACHE_NOT_OPENED;
        else if (result == PART_BAD_HEADER)
            flags |= CACHE_BAD_HEADER;
        else if (result == PART_READ_ERROR || result == PART_BAD_RECORD)
            flags |= CACHE_READ_ERROR;
        if (m_MasterList.IsEmpty())
            flags |= CACHE_NO_RECORD;
        return flags;
    }

    int loadBoth(int (CTableDataFile::*readPart)(bool, CRecordList<TRecord>&))
    {
        ResetLists();
        CRecordList<TRecord> base;
        const bool baseRead = (this->*readPart)(false, base) == 0;
        adopt(base, false);
        if (m_Policy == TablePolicy::BasePart)
            return baseRead ? DF_SUCCESS : PART_FAILED;
        CRecordList<TRecord> user;
        const bool userRead = (this->*readPart)(true, user) == 0;
        adopt(user, true);
        return (baseRead ? PART_BASE_READ : 0) | (userRead ? PART_USER_READ : 0);
    }

    int readCsvPart(bool user, CRecordList<TRecord>& out) { return readCsvFile(user, out, nullptr); }
    int readCsvFile(bool user, CRecordList<TRecord>& out, bool* headerRead)
    {
        return Base::readCsvFile(
            GetPartFileName(false, user), out, [this](const TRecord& record) { return KeepParsedRecord(record); },
            headerRead);
    }

    static bool packInto(const TRecord& record, unsigned char* buffer, std::string& problem)
    {
        problem = Base::FitProblem(record);
        if (!problem.empty())
            return false;
        record_codec::CPacker packer(buffer);
        const_cast<TRecord&>(record).Describe(packer);
        return true;
    }

    static bool unpackInto(const unsigned char* buffer, TRecord& record, std::string& problem)
    {
        record_codec::CUnpacker unpacker(buffer);
        record.Describe(unpacker);
        if (!unpacker.Damaged())
            return true;
        problem = unpacker.Problem();
        return false;
    }

    // Each record is unpacked into a record made at the end of out, which has
    // room for them all beforehand; a damaged one is taken back.
    int readCachePart(bool user, CRecordList<TRecord>& out)
    {
        return this->ReadBinaryPart(
            this->GetCacheReadPath(user), [&](std::size_t count) { out.Reserve(count); },
            [&](const unsigned char* buffer, std::string& problem) {
                if (unpackInto(buffer, *out.AddNew(), problem))
                    return true;
                out.RemoveLast();
                return false;
            });
    }

    // durable: flushed to the disk before it replaces the old file. A cache
    // written at start-up is made again from its CSV if lost, so only saves
    // pay for the flush.
    int writeCachePart(bool user, const std::vector<const TRecord*>& records, bool durable)
    {
        return this->WriteBinaryPart(
            GetPartFileName(true, user), static_cast<int>(records.size()),
            [&](int i, unsigned char* buffer, std::string& problem) {
                return packInto(*records[static_cast<std::size_t>(i)], buffer, problem);
            },
            durable);
    }

    // The records of one part in all-list order.
    std::vector<const TRecord*> partRecords(bool user) const
    {
        std::vector<const TRecord*> records;
        for (const auto& record : m_MasterList)
            if (record && record.IsUserPart() == user)
                records.push_back(record.get());
        return records;
    }

    void adopt(CRecordList<TRecord>& records, bool user)
    {
        records.SetUserPart(user && m_Policy != TablePolicy::BasePart);
        if (m_KeyIndexBuilt)
            for (const auto& record : records)
                if (record)
                    m_KeyIndex.emplace(KeyOf(*record), record.get());
        m_MasterList.AddTail(std::move(records));
        this->SetRecordCount(m_MasterList.GetCount());
    }

    TablePolicy m_Policy;
    bool m_CsvDamaged = false; // the last user-only CSV read stopped at damage
    // Key text to the first record of the all list with that key; built on the
    // first look-up after a load.
    mutable std::unordered_map<std::string, TRecord*> m_KeyIndex;
    mutable bool m_KeyIndexBuilt = false;
};
