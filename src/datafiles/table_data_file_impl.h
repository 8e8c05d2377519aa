#pragma once
// The members of CTableDataFile (table_data_file.h). Included by the source
// file that instantiates a table's record type (template class
// CTableDataFile<...>;) and by tests that build tables of their own records;
// every other file sees only the declarations.
//
// Here: loading, writing and the record operations. The reading of each part
// and the keeping of damaged user files are in table_data_file_read_impl.h;
// a user part's save among other programs of the same user, with its lock,
// in table_data_file_merge_impl.h.
#include "datafiles/table_data_file.h"
#include "datafiles/table_data_file_merge_impl.h"
#include "datafiles/table_data_file_read_impl.h"

#include "datafiles/data_file_messages.h"
#include "datafiles/record_codec.h"
#include "datafiles/record_table_impl.h"
#include "datafiles/user_part_overlay.h"
#include "foundation/atomic_file.h"
#include "foundation/damaged_file.h"
#include "foundation/file_lock.h"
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

template <class TRecord>
CTableDataFile<TRecord>::CTableDataFile(const char* name, TablePolicy policy, const char* csvHeader)
    : Base(name, csvHeader), m_Policy(policy)
{
}

template <class TRecord> CTableDataFile<TRecord>::~CTableDataFile()
{
    ResetLists();
}

template <class TRecord> class CTableDataFile<TRecord>::CUnlockedLoad {
public:
    // A load under lock: when the lock could not be taken, what the load
    // reads is read without writing, and the user is told so once it is done.
    CUnlockedLoad(CTableDataFile& table, const CUserFilesLock&) : m_Table(table)
    {
        const LockState state = table.m_UserLock ? table.m_UserLock->State() : LockState::NoFile;
        m_Table.m_LoadUnlocked = state == LockState::GivenUp || state == LockState::Refused;
    }
    ~CUnlockedLoad()
    {
        if (!m_Table.m_LoadUnlocked)
            return;
        m_Table.m_LoadUnlocked = false;
        // Named by the file the user knows them by, whichever was read.
        const std::string records = m_Table.GetPartFileName(false, true);
        m_Table.ReportProblem(ProblemText(records, LockNotHeldText(m_Table.GetLockFileName())));
        m_Table.tell(LockStartUnlockedText(records, m_Table.lockNotTakenText()), MB_OK | MB_ICONWARNING);
    }
    CUnlockedLoad(const CUnlockedLoad&) = delete;
    CUnlockedLoad& operator=(const CUnlockedLoad&) = delete;

private:
    CTableDataFile& m_Table;
};

template <class TRecord> int CTableDataFile<TRecord>::Load()
{
    this->ClearProblems();
    forgetUserFiles();
    const CUserFilesLock lock(*this,
                              loadMakesLock() ? CFileLock::Create::IfMissing : CFileLock::Create::Never);
    const CUnlockedLoad unlocked(*this, lock);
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
    const CUserFilesLock lock(*this,
                              loadMakesLock() ? CFileLock::Create::IfMissing : CFileLock::Create::Never);
    const CUnlockedLoad unlocked(*this, lock);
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
    const CUserFilesLock lock(*this,
                              loadMakesLock() ? CFileLock::Create::IfMissing : CFileLock::Create::Never);
    const CUnlockedLoad unlocked(*this, lock);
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
    if (!userFilesLocked()) {
        refuseUnlockedSave();
        return PART_FAILED;
    }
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

template <class TRecord> int CTableDataFile<TRecord>::changeRecord(const TRecord& oldKey, TRecord& record)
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

template <class TRecord> void CTableDataFile<TRecord>::tell(std::string text, unsigned flags)
{
    if (m_UserLockDepth > 0)
        m_HeldMessages.emplace_back(std::move(text), flags);
    else
        ShowMessage(text, flags);
}
