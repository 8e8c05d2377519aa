#pragma once
// The members of CTableDataFile (table_data_file.h). Included by the source
// file that instantiates a table's record type (template class
// CTableDataFile<...>;) and by tests that build tables of their own records;
// every other file sees only the declarations.
#include "datafiles/table_data_file.h"

#include "datafiles/data_file_messages.h"
#include "datafiles/record_codec.h"
#include "datafiles/record_table_impl.h"
#include "datafiles/user_part_overlay.h"
#include "foundation/atomic_file.h"
#include "foundation/damaged_file.h"
#include "foundation/message_sink.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

template <class TRecord> class CTableDataFile<TRecord>::CUserFilesLock {
public:
    // create: whether a lock file that is not there is made. A load takes
    // one only when it is there: a user who never saved a table has no
    // other program's save of it to wait for, and a start writes no file
    // that it does not need.
    CUserFilesLock(CTableDataFile& table, CFileLock::Create create) : m_Table(table)
    {
        const bool outermost = m_Table.m_UserLockDepth++ == 0;
        if (outermost && m_Table.m_Policy != TablePolicy::BasePart)
            m_Table.m_UserLock = std::make_unique<CFileLock>(m_Table.GetLockFileName(), create);
    }
    ~CUserFilesLock()
    {
        if (--m_Table.m_UserLockDepth > 0)
            return;
        m_Table.m_UserLock.reset();
        auto messages = std::move(m_Table.m_HeldMessages);
        m_Table.m_HeldMessages.clear();
        for (const auto& [text, flags] : messages)
            ShowMessage(text, flags);
    }
    CUserFilesLock(const CUserFilesLock&) = delete;
    CUserFilesLock& operator=(const CUserFilesLock&) = delete;

private:
    CTableDataFile& m_Table;
};

template <class TRecord> struct CTableDataFile<TRecord>::SAVE_MERGE {
    bool rebuilt = false;
    CRecordList<TRecord> all; // the table as it was, when it was made anew
    CRecordList<TRecord> deleted;
    int cursor = -1;
    // Damaged files kept aside, to be told of once the save is written.
    struct KEPT {
        std::string path;
        KEPT_DAMAGED_FILE kept;
        bool deletedFile = false;
    };
    std::vector<KEPT> kept;
    bool deletedFileHeld = false; // as it was before the save
    // Added records given a free id: their place in the all list, the id they had.
    std::vector<std::pair<int, int>> renumbered;
};

template <class TRecord>
CTableDataFile<TRecord>::CTableDataFile(const char* name, TablePolicy policy, const char* csvHeader)
    : Base(name, csvHeader), m_Policy(policy)
{
}

template <class TRecord> CTableDataFile<TRecord>::~CTableDataFile()
{
    ResetLists();
}

template <class TRecord> int CTableDataFile<TRecord>::Load()
{
    this->ClearProblems();
    forgetUserFiles();
    const CUserFilesLock lock(*this, CFileLock::Create::Never);
    if (m_Policy == TablePolicy::UserPartOnly) {
        const int result = loadUserOnly();
        m_Stored = storedPart();
        return result;
    }
    ResetLists();
    Staged base = loadPart(false);
    Staged user;
    if (m_Policy == TablePolicy::BaseAndUserParts)
        user = loadPart(true);
    keepShipped(base.records);
    adopt(base.records, false);
    adopt(user.records, true);
    static_cast<void>(overlayUserPart(true));
    m_Stored = storedPart();
    return base.loaded ? DF_SUCCESS : LOAD_FAILED;
}

template <class TRecord> int CTableDataFile<TRecord>::LoadTextFile()
{
    forgetUserFiles();
    const CUserFilesLock lock(*this, CFileLock::Create::Never);
    if (m_Policy != TablePolicy::UserPartOnly)
        return loadBoth(&CTableDataFile::readCsvPart);
    const int flags = loadUserCsvFlags();
    static_cast<void>(overlayUserPart(false));
    m_Stored = storedPart();
    return flags;
}

template <class TRecord> int CTableDataFile<TRecord>::LoadBinaryFile()
{
    forgetUserFiles();
    const CUserFilesLock lock(*this, CFileLock::Create::Never);
    if (m_Policy != TablePolicy::UserPartOnly)
        return loadBoth(&CTableDataFile::readCachePart);
    const int flags = loadUserCacheFlags();
    static_cast<void>(overlayUserPart(false));
    m_Stored = storedPart();
    return flags;
}

template <class TRecord> void CTableDataFile<TRecord>::forgetUserFiles()
{
    m_UserSource.clear();
    m_UserFileDamaged = false;
    m_UserFileHeld = false;
}

template <class TRecord> bool CTableDataFile<TRecord>::userFileHeld()
{
    if (!m_UserFileHeld)
        return false;
    this->ReportProblem(WriteFailedText(m_UserSource, DamagedFileKeptText()));
    return true;
}

template <class TRecord> int CTableDataFile<TRecord>::WriteTextFile()
{
    // The user part is written as a save writes it: under the lock, over
    // what another program of the user saved since this one read the files.
    // Written from memory alone, it would take that program's records out
    // of the user CSV, which the next start reads.
    if (m_Policy == TablePolicy::UserPartOnly)
        return WriteBinaryFile() == 0 ? DF_SUCCESS : PART_FAILED;
    if (WriteTextFile(false) != 0)
        return WRITE_BASE_FAILED;
    if (m_Policy == TablePolicy::BaseAndUserParts && WriteBinaryFile() != 0)
        return WRITE_USER_FAILED;
    return DF_SUCCESS;
}

template <class TRecord> int CTableDataFile<TRecord>::WriteBinaryFile()
{
    if (m_Policy == TablePolicy::BasePart)
        return WriteBinaryFile(false);
    if (userFileHeld())
        return PART_FAILED;
    // A load's mending save writes what the load has just read under this
    // lock; under holds alone the save takes in the files as any save does.
    const bool takesStored = m_UserLockDepth == static_cast<int>(m_Holds.size());
    const CUserFilesLock lock(*this, CFileLock::Create::IfMissing);
    m_Renumbered.clear();
    SAVE_MERGE merge;
    if (takesStored && !takeStoredChanges(merge))
        return PART_FAILED;
    if (writeUserFiles() != 0) {
        undoMerge(merge);
        return PART_FAILED;
    }
    for (const auto& kept : merge.kept)
        tell(kept.deletedFile ? DeletedFileSetAsideText(kept.path, kept.kept.path.string())
                              : UserFileSetAsideText(kept.path, kept.kept.path.string()),
             MB_OK | MB_ICONWARNING);
    m_Stored = storedPart();
    return DF_SUCCESS;
}

template <class TRecord> int CTableDataFile<TRecord>::writeUserFiles()
{
    const std::string cache = GetPartFileName(true, true);
    const std::string csv = GetPartFileName(false, true);
    const auto cacheBefore = this->BackupFile(cache);
    const auto putBack = [this](const std::string& path, const typename Base::FILE_BACKUP& backup) {
        // A file that cannot be put back has reported itself; the save
        // answers with its own failure either way.
        if (backup.taken)
            static_cast<void>(this->RestoreFile(path, backup));
    };
    if (WriteBinaryFile(true) != 0)
        return PART_FAILED;
    if (m_Policy == TablePolicy::UserPartOnly) {
        if (WriteTextFile(true) == 0)
            return DF_SUCCESS;
        putBack(cache, cacheBefore);
        return PART_FAILED;
    }
    const auto csvBefore = this->BackupFile(csv);
    if (WriteTextFile(true) != 0) {
        putBack(cache, cacheBefore);
        return PART_FAILED;
    }
    if (writeDeletedRecords() != 0) {
        putBack(csv, csvBefore);
        putBack(cache, cacheBefore);
        return PART_FAILED;
    }
    return DF_SUCCESS;
}

template <class TRecord> int CTableDataFile<TRecord>::LoadTextFile(bool user)
{
    CRecordList<TRecord> records;
    const int result = readCsvPart(user, records);
    adopt(records, user);
    return result == PART_READ ? DF_SUCCESS : PART_FAILED;
}

template <class TRecord> int CTableDataFile<TRecord>::LoadBinaryFile(bool user)
{
    CRecordList<TRecord> records;
    const int result = readCachePart(user, records);
    adopt(records, user);
    return result == PART_READ ? DF_SUCCESS : PART_FAILED;
}

template <class TRecord> int CTableDataFile<TRecord>::WriteTextFile(bool user)
{
    if (user && userFileHeld())
        return PART_FAILED;
    return writeCsv(GetPartFileName(false, user), partRecords(user), user);
}

template <class TRecord>
int CTableDataFile<TRecord>::writeCsv(const std::string& path, const std::vector<const TRecord*>& records,
                                      bool durable)
{
    return this->WriteTextPart(
        path, this->GetHeaderText(), static_cast<int>(records.size()),
        [&](int i) { return this->FormatTextRecord(*records[static_cast<std::size_t>(i)]) == 0; }, durable);
}

template <class TRecord> int CTableDataFile<TRecord>::WriteBinaryFile(bool user)
{
    return writeCachePart(user, partRecords(user), user);
}

template <class TRecord> int CTableDataFile<TRecord>::ResetLists()
{
    m_KeyIndex.Clear();
    m_KeyIndexBuilt = false;
    m_DeletedList.RemoveAll();
    m_Shipped.RemoveAll();
    return Base::ResetLists();
}

template <class TRecord>
int CTableDataFile<TRecord>::PackRecord(const TRecord& record, unsigned char* buffer) const
{
    std::memset(buffer, 0, static_cast<std::size_t>(this->GetRecordSize()));
    std::string problem;
    return packInto(record, buffer, problem) ? 0 : -1;
}

template <class TRecord>
int CTableDataFile<TRecord>::UnpackRecord(const unsigned char* buffer, TRecord& record) const
{
    std::string problem;
    return unpackInto(buffer, record, problem) ? 0 : -1;
}

template <class TRecord> bool CTableDataFile<TRecord>::IsUserRecord(const TRecord* record) const
{
    return record && m_MasterList.IsUserPartAt(m_MasterList.IndexOf(record));
}

template <class TRecord> RecordPart CTableDataFile<TRecord>::PartOf(const TRecord* record) const
{
    return record ? m_MasterList.PartAt(m_MasterList.IndexOf(record)) : RecordPart::Base;
}

template <class TRecord> bool CTableDataFile<TRecord>::MakeDefaultRecord(TRecord&) const
{
    return false;
}

template <class TRecord> bool CTableDataFile<TRecord>::KeepParsedRecord(const TRecord&) const
{
    return true;
}

template <class TRecord>
std::string CTableDataFile<TRecord>::ParsedRecordProblem(const TRecord&, const TRecord*)
{
    return {};
}

template <class TRecord> bool CTableDataFile<TRecord>::HasKey()
{
    static const bool keyed = !KeyOf(TRecord()).empty();
    return keyed;
}

template <class TRecord> std::string CTableDataFile<TRecord>::KeyOf(const TRecord& record)
{
    record_codec::CKeyBuilder builder;
    const_cast<TRecord&>(record).Describe(builder);
    return builder.key;
}

template <class TRecord> TRecord* CTableDataFile<TRecord>::FindRecord(const TRecord& key) const
{
    if (!m_KeyIndexBuilt)
        buildKeyIndex();
    return m_KeyIndex.Find(KeyOf(key));
}

template <class TRecord> int CTableDataFile<TRecord>::GetRecordByKey(TRecord& out, const TRecord& key) const
{
    const TRecord* found = FindRecord(key);
    out.Reset();
    if (!found)
        return GET_NOT_FOUND;
    found->CopyTo(out);
    return DF_SUCCESS;
}

template <class TRecord> int CTableDataFile<TRecord>::AddRecord(TRecord& record, bool save)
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
    m_MasterList.AddTail(added, m_Policy != TablePolicy::BasePart ? RecordPart::User : RecordPart::Base);
    m_KeyIndex.Add(KeyOf(*added), added);
    this->SetRecordCount(m_MasterList.GetCount());
    if (save && WriteBinaryFile() != 0) {
        removeAt(m_MasterList.IndexOf(added));
        return ADD_SAVE_FAILED;
    }
    if (const int id = GeneratedIdOf(record); save && id >= 0)
        SetGeneratedId(record, RenumberedId(id));
    return DF_SUCCESS;
}

template <class TRecord>
int CTableDataFile<TRecord>::ModifyRecord(const TRecord& oldKey, TRecord& record, bool save)
{
    if (!save)
        return changeRecord(oldKey, record);
    const TRecord* target = FindRecord(oldKey);
    const int index = m_MasterList.IndexOf(target);
    const TRecord before = target ? *target : TRecord();
    const RecordPart part = PartOf(target);
    const int deleted = m_DeletedList.GetCount();
    const int result = changeRecord(oldKey, record);
    if (result != DF_SUCCESS)
        return result;
    if (WriteBinaryFile() == 0)
        return DF_SUCCESS;
    TRecord* changed = m_MasterList.GetAt(index);
    before.CopyTo(*changed);
    m_MasterList.SetPartAt(index, part);
    while (m_DeletedList.GetCount() > deleted)
        m_DeletedList.RemoveLast();
    m_KeyIndexBuilt = false; // its key may have moved back before a twin's
    return MODIFY_SAVE_FAILED;
}

template <class TRecord>
int CTableDataFile<TRecord>::changeRecord(const TRecord& oldKey, TRecord& record)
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
    const std::string newKey = KeyOf(candidate);
    const int index = m_MasterList.IndexOf(target);
    const RecordPart part = m_MasterList.PartAt(index);
    // The shipped record stays in the shipped files and is remembered as
    // deleted; the user's changed version, under the same key, stands in for
    // it, and under another key is a record of the user's own.
    if (m_Policy == TablePolicy::BaseAndUserParts && part == RecordPart::Base &&
        !sameWhenStored(candidate, *target)) {
        m_DeletedList.AddTail(new TRecord(*target));
        m_MasterList.SetPartAt(index, newKey == previousKey ? RecordPart::UserOverBase : RecordPart::User);
    } else if (part == RecordPart::UserOverBase && newKey != previousKey) {
        m_MasterList.SetPartAt(index, RecordPart::User);
    }
    candidate.CopyTo(*target); // keeps its place
    candidate.CopyTo(record);
    if (newKey != previousKey) {
        unindex(previousKey, target);
        m_KeyIndex.Add(newKey, target);
    }
    return DF_SUCCESS;
}

template <class TRecord> int CTableDataFile<TRecord>::DeleteRecord(const TRecord& key, bool save)
{
    TRecord* found = FindRecord(key);
    if (!found)
        return DELETE_NOT_FOUND;
    const int index = m_MasterList.IndexOf(found);
    const RecordPart part = m_MasterList.PartAt(index);
    // Kept for putting back only when a save may fail.
    const std::optional<TRecord> removed = save ? std::optional<TRecord>(*found) : std::nullopt;
    // A change of a shipped record is remembered as its deletion already.
    if (m_Policy == TablePolicy::BaseAndUserParts && part == RecordPart::Base)
        m_DeletedList.AddTail(new TRecord(*found));
    removeAt(index);
    if (!save || WriteBinaryFile() == 0)
        return DF_SUCCESS;
    // Only a record that cannot be allocated is refused; the save's failure is the answer either way.
    static_cast<void>(RestoreRecord(*removed, index, part));
    return DELETE_SAVE_FAILED;
}

template <class TRecord> void CTableDataFile<TRecord>::removeAt(int index)
{
    const TRecord* record = m_MasterList.GetAt(index);
    const bool keyed = record != nullptr;
    const std::string key = keyed ? KeyOf(*record) : std::string();
    m_MasterList.RemoveAt(index);
    if (keyed)
        unindex(key, nullptr);
    if (this->m_Cursor > index)
        --this->m_Cursor; // an iteration goes on with the record that followed
    else if (this->m_Cursor >= m_MasterList.GetCount())
        this->m_Cursor = -1;
    this->SetRecordCount(m_MasterList.GetCount());
}

template <class TRecord>
int CTableDataFile<TRecord>::RestoreRecord(const TRecord& record, int index, RecordPart part)
{
    TRecord* restored = new (std::nothrow) TRecord(record);
    if (!restored)
        return ADD_NO_MEMORY;
    if (m_Policy == TablePolicy::BasePart)
        part = RecordPart::Base;
    else if (m_Policy == TablePolicy::UserPartOnly)
        part = RecordPart::User;
    m_MasterList.InsertAt(index, restored, part);
    if (m_Policy == TablePolicy::BaseAndUserParts && part == RecordPart::Base) {
        // The deletion that DeleteRecord remembered: the last with its key.
        const std::string key = KeyOf(record);
        for (int i = m_DeletedList.GetCount() - 1; i >= 0; --i) {
            const TRecord* deleted = m_DeletedList.GetAt(i);
            if (deleted && KeyOf(*deleted) == key) {
                m_DeletedList.RemoveAt(i);
                break;
            }
        }
    }
    m_KeyIndexBuilt = false; // it may come before a twin of its key
    if (this->m_Cursor >= index)
        ++this->m_Cursor;
    this->SetRecordCount(m_MasterList.GetCount());
    return DF_SUCCESS;
}

template <class TRecord> void CTableDataFile<TRecord>::replaceCommas(TRecord& record)
{
    record_codec::CCommaReplacer replacer;
    record.Describe(replacer);
}

template <class TRecord> bool CTableDataFile<TRecord>::refuseUnfit(const TRecord& record)
{
    const std::string problem = Base::FitProblem(record);
    if (problem.empty())
        return true;
    this->ReportProblem(ProblemText(this->GetName(), problem));
    return false;
}

template <class TRecord> void CTableDataFile<TRecord>::buildKeyIndex() const
{
    m_KeyIndex.Clear();
    m_KeyIndex.Reserve(static_cast<std::size_t>(m_MasterList.GetCount()));
    for (const auto& record : m_MasterList)
        if (record)
            m_KeyIndex.Add(KeyOf(*record), record.get()); // the first of twins wins
    m_KeyIndexBuilt = true;
}

template <class TRecord> void CTableDataFile<TRecord>::unindex(const std::string& key, const TRecord* except)
{
    const TRecord* indexed = m_KeyIndex.Find(key);
    if (!indexed)
        return;
    const bool stillThere = m_MasterList.IndexOf(indexed) >= 0 && indexed != except;
    if (stillThere)
        return;
    m_KeyIndex.Remove(key);
    for (const auto& record : m_MasterList) {
        if (record && record.get() != except && KeyOf(*record) == key) {
            m_KeyIndex.Add(key, record.get());
            return;
        }
    }
}

template <class TRecord> typename CTableDataFile<TRecord>::Staged CTableDataFile<TRecord>::loadPart(bool user)
{
    Staged fromCsv;
    const int read = readCsvPart(user, fromCsv.records);
    if (user)
        m_UserSource = GetPartFileName(false, true);
    if (read == PART_READ) {
        fromCsv.loaded = true;
        std::vector<const TRecord*> records;
        records.reserve(static_cast<std::size_t>(fromCsv.records.GetCount()));
        for (const auto& r : fromCsv.records)
            records.push_back(r.get());
        if (refreshCachePart(user, records) != 0) {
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
    if (!user || read == PART_NOT_OPENED) {
        if (user)
            m_UserSource = GetPartFileName(true, true);
        return fromCache;
    }
    m_UserFileDamaged = true;
    roundAsCached(fromCsv.records);
    mergeCachedRecords(fromCsv.records, fromCache.records);
    fromCsv.loaded = true;
    return fromCsv;
}

template <class TRecord>
void CTableDataFile<TRecord>::mergeCachedRecords(CRecordList<TRecord>& fromCsv,
                                                 CRecordList<TRecord>& cached) const
{
    // A record of a table without a key meets its cached copy by all its
    // fields.
    const bool keyed = HasKey();
    const std::size_t size = static_cast<std::size_t>(this->GetRecordSize());
    const auto keysOf = [&](const CRecordList<TRecord>& records, char list) {
        std::vector<std::string> keys;
        keys.reserve(static_cast<std::size_t>(records.GetCount()));
        int position = 0;
        std::string packed(size, '\0');
        std::string problem;
        for (const auto& entry : records) {
            std::fill(packed.begin(), packed.end(), '\0');
            if (entry && keyed)
                keys.push_back(KeyOf(*entry));
            else if (entry && packInto(*entry, reinterpret_cast<unsigned char*>(packed.data()), problem))
                keys.push_back(packed);
            else // no key to meet: one that no record has
                keys.push_back(std::string(1, '\0') + list + std::to_string(position));
            ++position;
        }
        return keys;
    };
    const std::vector<int> merged = MergeCachedUserRecords(keysOf(fromCsv, 'c'), keysOf(cached, 'd'));
    std::vector<std::pair<int, RecordPart>> order;
    order.reserve(merged.size());
    for (const int index : merged)
        order.emplace_back(index, RecordPart::User);
    fromCsv.AddTail(std::move(cached));
    fromCsv.Rearrange(order);
}

template <class TRecord> void CTableDataFile<TRecord>::roundAsCached(CRecordList<TRecord>& records) const
{
    std::vector<unsigned char> buffer(static_cast<std::size_t>(this->GetRecordSize()));
    std::string problem;
    for (const auto& record : records) {
        std::fill(buffer.begin(), buffer.end(), 0);
        // A buffer just packed always unpacks.
        if (record && packInto(*record, buffer.data(), problem))
            static_cast<void>(unpackInto(buffer.data(), *record, problem));
    }
}

template <class TRecord> int CTableDataFile<TRecord>::loadUserOnly()
{
    int flags = loadUserCsvFlags();
    const std::string csv = GetPartFileName(false, true);
    if (m_UserFileDamaged) {
        CRecordList<TRecord> fromCsv;
        fromCsv.AddTail(std::move(m_MasterList));
        ResetLists();
        roundAsCached(fromCsv);
        CRecordList<TRecord> cached;
        // A cache that gives no record only puts back none.
        static_cast<void>(readCachePart(true, cached));
        mergeCachedRecords(fromCsv, cached);
        TRecord fallback;
        if (fromCsv.IsEmpty() && MakeDefaultRecord(fallback))
            *fromCsv.AddNew() = fallback;
        adopt(fromCsv, true);
        m_UserSource = csv;
        static_cast<void>(overlayUserPart(true));
        return DF_SUCCESS;
    }
    if ((flags & (CSV_NOT_OPENED | CSV_NO_RECORD)) == 0) {
        m_UserSource = csv;
        if (!overlayUserPart(true))
            cacheUserRecords();
        return DF_SUCCESS;
    }
    flags |= loadUserCacheFlags();
    if ((flags & (CACHE_NOT_OPENED | CACHE_NO_RECORD)) == 0) {
        m_UserSource = GetPartFileName(true, true);
        static_cast<void>(overlayUserPart(true));
        return DF_SUCCESS; // the cache as it is
    }
    ResetLists();
    // Nothing anywhere: the cache is made anew, with the default record
    // when the table has one. Without a user folder it cannot be, and the
    // table stays empty.
    TRecord fallback;
    const bool withDefault = MakeDefaultRecord(fallback);
    // An intact cache without records is what the write would make again:
    // every start of a user without customers rewrote it for nothing.
    if (!withDefault && (flags & (CACHE_NOT_OPENED | CACHE_BAD_HEADER | CACHE_READ_ERROR)) == 0)
        return DF_SUCCESS;
    if (withDefault) {
        CRecordList<TRecord> one;
        *one.AddNew() = fallback;
        adopt(one, true);
    }
    // The table is what its cache then holds: a cache that cannot be written
    // (no user folder) leaves it empty, as said above, and that is no failure
    // of the load.
    static_cast<void>(writeCachePart(true, partRecords(true), false));
    static_cast<void>(loadUserCacheFlags());
    return DF_SUCCESS;
}

template <class TRecord> void CTableDataFile<TRecord>::cacheUserRecords()
{
    if (refreshCachePart(true, partRecords(true)) != 0) {
        this->ReportProblem(CacheNotWrittenText(GetPartFileName(true, true), this->LastWriteError(),
                                                GetPartFileName(false, true)));
        roundAsCached(m_MasterList);
        return;
    }
    CRecordList<TRecord> fromCsv;
    fromCsv.AddTail(std::move(m_MasterList));
    if ((loadUserCacheFlags() & (CACHE_NOT_OPENED | CACHE_BAD_HEADER | CACHE_READ_ERROR)) == 0)
        return;
    this->ReportProblem(CacheNotReadBackText(GetPartFileName(true, true), GetPartFileName(false, true)));
    ResetLists();
    roundAsCached(fromCsv);
    adopt(fromCsv, true);
}

template <class TRecord> int CTableDataFile<TRecord>::loadUserCsvFlags()
{
    ResetLists();
    CRecordList<TRecord> records;
    bool headerRead = false;
    const int result = readCsvFile(true, records, &headerRead);
    adopt(records, true);
    m_UserSource = GetPartFileName(false, true);
    m_UserFileDamaged = IsDamagedCsvPart(result);
    return UserCsvFlags(result, headerRead, m_MasterList.IsEmpty());
}

template <class TRecord> int CTableDataFile<TRecord>::loadUserCacheFlags()
{
    ResetLists();
    CRecordList<TRecord> records;
    const int result = readCachePart(true, records);
    adopt(records, true);
    m_UserSource = GetPartFileName(true, true);
    return UserCacheFlags(result, m_MasterList.IsEmpty());
}

template <class TRecord>
int CTableDataFile<TRecord>::loadBoth(int (CTableDataFile::*readPart)(bool, CRecordList<TRecord>&))
{
    ResetLists();
    CRecordList<TRecord> base;
    const bool baseRead = (this->*readPart)(false, base) == 0;
    keepShipped(base);
    adopt(base, false);
    if (m_Policy == TablePolicy::BasePart)
        return baseRead ? DF_SUCCESS : PART_FAILED;
    CRecordList<TRecord> user;
    const int userRead = (this->*readPart)(true, user);
    adopt(user, true);
    const bool fromCsv = readPart == &CTableDataFile::readCsvPart;
    m_UserSource = GetPartFileName(!fromCsv, true);
    m_UserFileDamaged = fromCsv && IsDamagedCsvPart(userRead);
    static_cast<void>(overlayUserPart(false));
    m_Stored = storedPart();
    return (baseRead ? PART_BASE_READ : 0) | (userRead == PART_READ ? PART_USER_READ : 0);
}

template <class TRecord> int CTableDataFile<TRecord>::readCsvPart(bool user, CRecordList<TRecord>& out)
{
    return readCsvFile(user, out, nullptr);
}

template <class TRecord>
int CTableDataFile<TRecord>::readCsvFile(bool user, CRecordList<TRecord>& out, bool* headerRead)
{
    const TRecord* previous = nullptr;
    const bool userPart = user && m_Policy != TablePolicy::BasePart;
    return Base::readCsvFile(
        GetPartFileName(false, user), out,
        [this, &previous](const TRecord& record, std::string& problem) {
            problem = ParsedRecordProblem(record, previous);
            if (!problem.empty() || !KeepParsedRecord(record))
                return false;
            previous = &record;
            return true;
        },
        headerRead, userPart ? CDataFile::CsvDamage::ReadOn : CDataFile::CsvDamage::StopReading);
}

template <class TRecord>
bool CTableDataFile<TRecord>::packInto(const TRecord& record, unsigned char* buffer, std::string& problem)
{
    problem = Base::FitProblem(record);
    if (!problem.empty())
        return false;
    record_codec::CPacker packer(buffer);
    const_cast<TRecord&>(record).Describe(packer);
    return true;
}

template <class TRecord>
bool CTableDataFile<TRecord>::unpackInto(const unsigned char* buffer, TRecord& record, std::string& problem)
{
    record_codec::CUnpacker unpacker(buffer);
    record.Describe(unpacker);
    if (!unpacker.Damaged())
        return true;
    problem = unpacker.Problem();
    return false;
}

template <class TRecord> int CTableDataFile<TRecord>::readCachePart(bool user, CRecordList<TRecord>& out)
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

template <class TRecord>
int CTableDataFile<TRecord>::writeCachePart(bool user, const std::vector<const TRecord*>& records,
                                            bool durable, bool whenStale)
{
    return this->WriteBinaryPart(
        GetPartFileName(true, user), static_cast<int>(records.size()),
        [&](int i, unsigned char* buffer, std::string& problem) {
            return packInto(*records[static_cast<std::size_t>(i)], buffer, problem);
        },
        durable, whenStale);
}

template <class TRecord>
int CTableDataFile<TRecord>::refreshCachePart(bool user, const std::vector<const TRecord*>& records)
{
    // A cache that the load would not read (a shipped one is newer) is
    // written all the same: only the written one wins that comparison.
    const bool readBack = this->GetCacheReadPath(user) == GetPartFileName(true, user);
    return writeCachePart(user, records, false, readBack);
}

template <class TRecord> std::vector<const TRecord*> CTableDataFile<TRecord>::partRecords(bool user) const
{
    std::vector<const TRecord*> records;
    for (const auto& record : m_MasterList)
        if (record && record.IsUserPart() == user)
            records.push_back(record.get());
    return records;
}

template <class TRecord> void CTableDataFile<TRecord>::adopt(CRecordList<TRecord>& records, bool user)
{
    records.SetPart(user && m_Policy != TablePolicy::BasePart ? RecordPart::User : RecordPart::Base);
    if (m_KeyIndexBuilt)
        for (const auto& record : records)
            if (record)
                m_KeyIndex.Add(KeyOf(*record), record.get());
    m_MasterList.AddTail(std::move(records));
    this->SetRecordCount(m_MasterList.GetCount());
}

template <class TRecord> bool CTableDataFile<TRecord>::overlayUserPart(bool mend)
{
    if (m_Policy == TablePolicy::BasePart)
        return false;
    m_DeletedFileHeld = false;
    const bool withShipped = m_Policy == TablePolicy::BaseAndUserParts;
    const int read = withShipped ? readDeletedRecords() : PART_NOT_OPENED;
    const bool deletedDamaged = read != PART_READ && read != PART_NOT_OPENED;
    // Their keys must meet the shipped records' as these came back from
    // the cache.
    roundAsCached(m_DeletedList);
    const USER_PART_OVERLAY plan = setAsideDeletedRecords();
    const std::string csv = GetPartFileName(false, true);
    if (!plan.repeated.empty())
        this->ReportProblem(RepeatedKeysText(m_UserSource, static_cast<int>(plan.repeated.size())));
    if (!plan.standIns.empty())
        this->ReportProblem(
            UnlistedShippedKeysText(csv, this->GetDeletedFileName(), static_cast<int>(plan.standIns.size())));
    if (deletedDamaged)
        replaceDamagedDeletedFile();
    if (m_UserFileDamaged || !plan.repeated.empty()) {
        if (mend)
            return replaceDamagedUserFile();
        m_UserFileHeld = true;
        return false;
    }
    if (plan.standIns.empty() || deletedDamaged || !mend)
        return false;
    // The list written now names them, so that the next start finds the
    // files agreeing and says nothing; one that cannot be written is
    // reported, and the next start finds the same again.
    static_cast<void>(writeDeletedRecords());
    tell(UserRecordsOverShippedText(csv, this->GetDeletedFileName()), MB_OK | MB_ICONWARNING);
    return false;
}

template <class TRecord> int CTableDataFile<TRecord>::readDeletedRecords()
{
    m_DeletedList.RemoveAll();
    return this->ReadOwnTextPart(
        this->GetDeletedFileName(), this->GetHeaderText(), [this](std::string_view line, std::string& problem) {
            const std::string asRead(line); // the field readers cut the buffer
            TRecord& record = *m_DeletedList.AddNew();
            if (this->parseLine(record, problem, CDataFile::Decimals::Whole)) {
                // The program writes each record one way, so any other line
                // is damage even when it parses: a changed digit or letter
                // would otherwise set aside another shipped record.
                if (this->FormatTextRecord(record) == 0) {
                    std::string_view again(CDataFile::LineBuffer());
                    if (again.ends_with('\n'))
                        again.remove_suffix(1);
                    if (again == asRead)
                        return true;
                    problem = LineNotAsWrittenText(std::string(again));
                } else {
                    problem = LineTooLongText(CDataFile::BUFFER_SIZE - 2);
                }
            }
            m_DeletedList.RemoveLast();
            return false;
        });
}

template <class TRecord> USER_PART_OVERLAY CTableDataFile<TRecord>::setAsideDeletedRecords()
{
    const bool anyUserRecord = std::any_of(m_MasterList.begin(), m_MasterList.end(),
                                           [](const auto& entry) { return entry.IsUserPart(); });
    if (!anyUserRecord && m_DeletedList.IsEmpty())
        return {}; // the parts as they are
    std::vector<std::string> shippedKeys;
    std::vector<std::string> userKeys;
    std::vector<int> shippedAt;
    std::vector<int> userAt;
    int position = 0;
    const bool keyed = HasKey();
    for (const auto& entry : m_MasterList) {
        // An empty entry, or a record of a table without a key, has no key
        // to meet: one that no record has.
        std::string key = entry && keyed ? KeyOf(*entry) : '\0' + std::to_string(position);
        (entry.IsUserPart() ? userKeys : shippedKeys).push_back(std::move(key));
        (entry.IsUserPart() ? userAt : shippedAt).push_back(position++);
    }
    std::vector<std::string> deletedKeys;
    for (const auto& deleted : m_DeletedList)
        if (deleted)
            deletedKeys.push_back(KeyOf(*deleted));
    USER_PART_OVERLAY plan = OverlayUserPart(shippedKeys, userKeys, deletedKeys);
    for (const int shipped : plan.standIns)
        m_DeletedList.AddTail(new TRecord(*m_MasterList.GetAt(shippedAt[static_cast<std::size_t>(shipped)])));
    const int shipped = static_cast<int>(shippedAt.size());
    std::vector<std::pair<int, RecordPart>> order = plan.order;
    for (auto& [index, part] : order)
        index = index < shipped ? shippedAt[static_cast<std::size_t>(index)]
                                : userAt[static_cast<std::size_t>(index - shipped)];
    m_MasterList.Rearrange(order);
    m_KeyIndex.Clear();
    m_KeyIndexBuilt = false;
    this->SetRecordCount(m_MasterList.GetCount());
    return plan;
}

template <class TRecord> void CTableDataFile<TRecord>::replaceDamagedDeletedFile()
{
    const std::string path = this->GetDeletedFileName();
    std::error_code ec;
    const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(path, ec);
    if (!kept) {
        m_DeletedFileHeld = true;
        tell(ec == std::errc::file_exists ? KeptNamesTakenText(path)
                                          : DeletedFileHeldText(path, ec.message()),
             MB_OK | MB_ICONWARNING);
        return;
    }
    // Written now, not at the next save: a start before it would find the
    // damaged list again, and tell of it again.
    if (writeDeletedRecords() != 0) {
        const std::string reason = this->LastWriteError();
        // Held either way: a kept name that stays is only a copy too many.
        static_cast<void>(TakeBackDamagedFile(path, *kept, ec));
        m_DeletedFileHeld = true;
        tell(DeletedFileHeldText(path, reason), MB_OK | MB_ICONWARNING);
        return;
    }
    tell(DeletedFileSetAsideText(path, kept->path.string()), MB_OK | MB_ICONWARNING);
}

template <class TRecord> bool CTableDataFile<TRecord>::replaceDamagedUserFile()
{
    const std::string path = m_UserSource;
    std::error_code ec;
    const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(path, ec);
    if (!kept) {
        m_UserFileHeld = true;
        tell(ec == std::errc::file_exists ? KeptNamesTakenText(path) : UserFileHeldText(path, ec.message()),
             MB_OK | MB_ICONWARNING);
        return false;
    }
    // Saved now, not at the next save: a start before it would take what
    // it could from the damaged file again and tell of it again, and one
    // that found none would load what the cache alone gives.
    if (WriteBinaryFile() != 0) {
        const std::string reason = this->LastWriteError();
        // Held either way: a kept name that stays is only a copy too many.
        static_cast<void>(TakeBackDamagedFile(path, *kept, ec));
        m_UserFileHeld = true;
        tell(UserFileHeldText(path, reason), MB_OK | MB_ICONWARNING);
        return false;
    }
    tell(UserFileSetAsideText(path, kept->path.string()), MB_OK | MB_ICONWARNING);
    return true;
}

template <class TRecord> int CTableDataFile<TRecord>::writeDeletedRecords()
{
    const std::string path = this->GetDeletedFileName();
    if (m_DeletedFileHeld) {
        this->ReportProblem(WriteFailedText(path, DamagedFileKeptText()));
        return PART_FAILED;
    }
    if (m_DeletedList.IsEmpty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (!ec)
            return DF_SUCCESS;
        this->ReportProblem(WriteFailedText(path, ec.message()));
        return PART_FAILED;
    }
    std::vector<const TRecord*> records;
    for (const auto& deleted : m_DeletedList)
        if (deleted)
            records.push_back(deleted.get());
    return writeCsv(path, records, true);
}

template <class TRecord> bool CTableDataFile<TRecord>::sameWhenStored(const TRecord& a, const TRecord& b) const
{
    const std::size_t size = static_cast<std::size_t>(this->GetRecordSize());
    std::vector<unsigned char> packedA(size, 0);
    std::vector<unsigned char> packedB(size, 0);
    std::string problem;
    return packInto(a, packedA.data(), problem) && packInto(b, packedB.data(), problem) && packedA == packedB;
}

template <class TRecord> void CTableDataFile<TRecord>::tell(std::string text, unsigned flags)
{
    if (m_UserLockDepth > 0)
        m_HeldMessages.emplace_back(std::move(text), flags);
    else
        ShowMessage(text, flags);
}

template <class TRecord>
typename CTableDataFile<TRecord>::STORED_RECORDS
CTableDataFile<TRecord>::storedRecords(const std::vector<const TRecord*>& records) const
{
    STORED_RECORDS stored;
    stored.reserve(records.size());
    const bool keyed = HasKey();
    std::map<std::string, int> alike;
    std::string packed(static_cast<std::size_t>(this->GetRecordSize()), '\0');
    std::string problem;
    for (const TRecord* record : records) {
        if (!record)
            continue;
        std::fill(packed.begin(), packed.end(), '\0');
        // A record that does not fit its cache is never saved: as stored, it is none.
        std::string bytes = packInto(*record, reinterpret_cast<unsigned char*>(packed.data()), problem)
                                ? packed
                                : std::string();
        std::string identity = keyed ? KeyOf(*record) : bytes + '\0' + std::to_string(alike[bytes]++);
        stored.emplace_back(std::move(identity), std::move(bytes));
    }
    return stored;
}

template <class TRecord>
typename CTableDataFile<TRecord>::STORED_PART CTableDataFile<TRecord>::storedPart() const
{
    std::vector<const TRecord*> deleted;
    for (const auto& record : m_DeletedList)
        deleted.push_back(record.get());
    return {storedRecords(partRecords(true)), storedRecords(deleted)};
}

template <class TRecord> void CTableDataFile<TRecord>::keepShipped(const CRecordList<TRecord>& records)
{
    m_Shipped.RemoveAll();
    if (m_Policy != TablePolicy::BaseAndUserParts)
        return;
    m_Shipped.Reserve(static_cast<std::size_t>(records.GetCount()));
    for (const auto& record : records) {
        if (record)
            *m_Shipped.AddNew() = *record;
        else
            m_Shipped.AddTail(static_cast<TRecord*>(nullptr));
    }
}

namespace table_data_detail {
// One list of a user part after a save: for each identity, this program's
// version when it changed it (added, changed or removed it) since the files
// were last read or written, else the files' version. In this program's
// order, then what only the files hold, in theirs.
template <class TRecord, class Stored>
std::vector<const TRecord*> MergeStored(const Stored& before, const Stored& mine,
                                        const std::vector<const TRecord*>& mineRecords, const Stored& theirs,
                                        const std::vector<const TRecord*>& theirRecords)
{
    std::map<std::string, const std::string*> was;
    for (const auto& [identity, bytes] : before)
        was.emplace(identity, &bytes);
    std::map<std::string, std::size_t> theirsAt;
    for (std::size_t i = 0; i < theirs.size(); ++i)
        theirsAt.emplace(theirs[i].first, i);
    std::set<std::string> mineHas;
    std::vector<const TRecord*> merged;
    merged.reserve(mine.size() + theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const auto& [identity, bytes] = mine[i];
        mineHas.insert(identity);
        const auto old = was.find(identity);
        if (old == was.end() || *old->second != bytes)
            merged.push_back(mineRecords[i]);
        else if (const auto their = theirsAt.find(identity); their != theirsAt.end())
            merged.push_back(theirRecords[their->second]);
    }
    for (std::size_t i = 0; i < theirs.size(); ++i)
        if (!mineHas.count(theirs[i].first) && !was.count(theirs[i].first))
            merged.push_back(theirRecords[i]);
    return merged;
}

template <class TRecord> std::vector<const TRecord*> Pointers(const CRecordList<TRecord>& records)
{
    std::vector<const TRecord*> pointers;
    pointers.reserve(static_cast<std::size_t>(records.GetCount()));
    for (const auto& record : records)
        if (record)
            pointers.push_back(record.get());
    return pointers;
}
} // namespace table_data_detail

template <class TRecord> bool CTableDataFile<TRecord>::takeStoredChanges(SAVE_MERGE& merge)
{
    using table_data_detail::Pointers;
    // The user part as a load would take it now.
    merge.deletedFileHeld = m_DeletedFileHeld;
    const std::string csv = GetPartFileName(false, true);
    // Something other than a file in a file's place is no damage to keep
    // aside: the save fails to replace it and says why.
    const auto notAFile = [](const std::string& path) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(path, ec);
        return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    };
    if (notAFile(csv) || notAFile(GetPartFileName(true, true)) ||
        (m_Policy == TablePolicy::BaseAndUserParts && notAFile(this->GetDeletedFileName())))
        return true;
    CRecordList<TRecord> user;
    std::string source = csv;
    bool userDamaged = false;
    bool headerRead = false;
    const int read = readCsvFile(true, user, &headerRead);
    const bool noCsvRecord =
        m_Policy == TablePolicy::UserPartOnly &&
        (UserCsvFlags(read, headerRead, user.IsEmpty()) & (CSV_NOT_OPENED | CSV_NO_RECORD));
    if (IsDamagedCsvPart(read)) {
        userDamaged = true;
        roundAsCached(user);
        CRecordList<TRecord> cached;
        // A cache that gives no record only puts back none.
        static_cast<void>(readCachePart(true, cached));
        mergeCachedRecords(user, cached);
    } else if (read == PART_NOT_OPENED || noCsvRecord) {
        user.RemoveAll();
        source = GetPartFileName(true, true);
        // The cache as it is, as far as it reads.
        static_cast<void>(readCachePart(true, user));
    } else {
        roundAsCached(user);
    }
    // Of two records with one key the first is taken, and the file is damaged.
    if (HasKey()) {
        std::set<std::string> keys;
        std::vector<std::pair<int, RecordPart>> order;
        for (int i = 0; i < user.GetCount(); ++i)
            if (const TRecord* record = user.GetAt(i); record && keys.insert(KeyOf(*record)).second)
                order.emplace_back(i, RecordPart::User);
        if (static_cast<int>(order.size()) != user.GetCount()) {
            userDamaged = true;
            user.Rearrange(order);
        }
    }
    CRecordList<TRecord> deleted;
    bool deletedDamaged = false;
    if (m_Policy == TablePolicy::BaseAndUserParts) {
        CRecordList<TRecord> held = std::move(m_DeletedList);
        m_DeletedList.RemoveAll();
        const int readDeleted = readDeletedRecords();
        deletedDamaged = readDeleted != PART_READ && readDeleted != PART_NOT_OPENED;
        roundAsCached(m_DeletedList);
        deleted = std::move(m_DeletedList);
        m_DeletedList = std::move(held);
    }

    // A damaged file is kept aside before the save writes its own in its
    // place; one that cannot be is held, as the load holds it.
    const auto keepAside = [&](const std::string& path, bool deletedFile) {
        std::error_code ec;
        const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(path, ec);
        if (kept) {
            merge.kept.push_back({path, *kept, deletedFile});
            // Kept aside now, so the save may write the list anew.
            if (deletedFile)
                m_DeletedFileHeld = false;
            return true;
        }
        (deletedFile ? m_DeletedFileHeld : m_UserFileHeld) = true;
        if (!deletedFile)
            m_UserSource = path;
        this->ReportProblem(WriteFailedText(path, DamagedFileKeptText()));
        tell(ec == std::errc::file_exists ? KeptNamesTakenText(path)
             : deletedFile                ? DeletedFileHeldText(path, ec.message())
                                          : UserFileHeldText(path, ec.message()),
             MB_OK | MB_ICONWARNING);
        return false;
    };
    if ((userDamaged && !keepAside(source, false)) ||
        (deletedDamaged && !keepAside(this->GetDeletedFileName(), true))) {
        undoMerge(merge);
        return false;
    }

    const std::vector<const TRecord*> theirUser = Pointers(user);
    const std::vector<const TRecord*> theirDeleted = Pointers(deleted);
    const STORED_PART theirs{storedRecords(theirUser), storedRecords(theirDeleted)};
    if (theirs == m_Stored)
        return true; // no other program saved since: the table is what the save merges
    renumberTakenIds(merge, theirs.user, theirUser);
    const STORED_PART mine = storedPart();
    const std::vector<const TRecord*> mergedUser =
        table_data_detail::MergeStored(m_Stored.user, mine.user, partRecords(true), theirs.user, theirUser);
    const std::vector<const TRecord*> mergedDeleted = table_data_detail::MergeStored(
        m_Stored.deleted, mine.deleted, Pointers(m_DeletedList), theirs.deleted, theirDeleted);

    // The table made anew as a load of the merged files gives it; this
    // program's lists kept for a write that fails.
    CRecordList<TRecord> users;
    users.Reserve(mergedUser.size());
    for (const TRecord* record : mergedUser)
        *users.AddNew() = *record;
    CRecordList<TRecord> deletions;
    deletions.Reserve(mergedDeleted.size());
    for (const TRecord* record : mergedDeleted)
        *deletions.AddNew() = *record;
    merge.rebuilt = true;
    merge.cursor = this->m_Cursor;
    merge.all = std::move(m_MasterList);
    merge.deleted = std::move(m_DeletedList);
    m_MasterList.RemoveAll();
    m_DeletedList.RemoveAll();
    m_KeyIndex.Clear();
    m_KeyIndexBuilt = false;
    for (const auto& record : m_Shipped)
        m_MasterList.AddTail(record ? new TRecord(*record) : nullptr, RecordPart::Base);
    adopt(users, true);
    m_DeletedList = std::move(deletions);
    static_cast<void>(setAsideDeletedRecords());
    if (this->m_Cursor >= m_MasterList.GetCount())
        this->m_Cursor = -1;
    this->SetRecordCount(m_MasterList.GetCount());
    return true;
}

template <class TRecord> void CTableDataFile<TRecord>::undoMerge(SAVE_MERGE& merge)
{
    if (merge.rebuilt) {
        m_MasterList = std::move(merge.all);
        m_DeletedList = std::move(merge.deleted);
        m_KeyIndex.Clear();
        m_KeyIndexBuilt = false;
        this->m_Cursor = merge.cursor;
        this->SetRecordCount(m_MasterList.GetCount());
        merge.rebuilt = false;
    }
    for (const auto& [index, id] : merge.renumbered)
        if (TRecord* record = m_MasterList.GetAt(index))
            SetGeneratedId(*record, id);
    merge.renumbered.clear();
    m_Renumbered.clear();
    // Each damaged file is back as it was found; a kept name that stays is
    // only a copy too many.
    for (const auto& kept : merge.kept) {
        std::error_code ec;
        static_cast<void>(TakeBackDamagedFile(kept.path, kept.kept, ec));
        if (kept.deletedFile)
            m_DeletedFileHeld = merge.deletedFileHeld;
    }
    merge.kept.clear();
}

template <class TRecord>
void CTableDataFile<TRecord>::renumberTakenIds(SAVE_MERGE& merge, const STORED_RECORDS& theirs,
                                               const std::vector<const TRecord*>& theirRecords)
{
    std::set<std::string> had;
    for (const auto& stored : m_Stored.user)
        had.insert(stored.first);
    // What another program saved since this one last read or wrote the files.
    std::set<std::string> taken;
    for (const auto& stored : theirs)
        if (!had.count(stored.first))
            taken.insert(stored.first);
    std::vector<int> clashing;
    int largest = -1;
    for (const TRecord* record : theirRecords)
        largest = std::max(largest, GeneratedIdOf(*record));
    for (int i = 0; i < m_MasterList.GetCount(); ++i) {
        const TRecord* record = m_MasterList.GetAt(i);
        if (!record)
            continue;
        largest = std::max(largest, GeneratedIdOf(*record));
        if (m_MasterList.IsUserPartAt(i) && GeneratedIdOf(*record) >= 0) {
            const std::string key = KeyOf(*record);
            if (!had.count(key) && taken.count(key))
                clashing.push_back(i);
        }
    }
    for (const int i : clashing) {
        TRecord* record = m_MasterList.GetAt(i);
        const int id = GeneratedIdOf(*record);
        SetGeneratedId(*record, ++largest);
        merge.renumbered.emplace_back(i, id);
        m_Renumbered.emplace_back(id, largest);
    }
    if (!clashing.empty()) {
        m_KeyIndex.Clear();
        m_KeyIndexBuilt = false;
    }
}

template <class TRecord> void CTableDataFile<TRecord>::beginHold()
{
    m_Holds.push_back(std::make_unique<CUserFilesLock>(*this, CFileLock::Create::IfMissing));
}

template <class TRecord> void CTableDataFile<TRecord>::endHold()
{
    m_Holds.pop_back();
}

template <class TRecord> std::vector<TRecord> CTableDataFile<TRecord>::StoredUserRecords()
{
    std::vector<TRecord> stored;
    if (m_Policy == TablePolicy::BasePart)
        return stored;
    // Both files: a CSV damaged or cut short may have lost a record that the
    // cache still holds, and the next save puts it back.
    CRecordList<TRecord> records;
    static_cast<void>(readCsvFile(true, records, nullptr));
    static_cast<void>(readCachePart(true, records));
    for (const auto& record : records)
        if (record)
            stored.push_back(*record);
    return stored;
}
