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

template <class TRecord> class CTableDataFile<TRecord>::CLoadScope {
public:
    explicit CLoadScope(CTableDataFile& table)
        : m_Table(table),
          m_Lock(table, table.loadMakesLock() ? CFileLock::Create::IfMissing : CFileLock::Create::Never,
                 LockPurpose::Read)
    {
        m_Table.forgetUserFiles();
        const LockState state = m_Table.m_UserLock ? m_Table.m_UserLock->State() : LockState::NoFile;
        m_Unlocked = state == LockState::GivenUp || state == LockState::Refused;
        m_Table.m_Load = this;
    }
    ~CLoadScope()
    {
        m_Table.m_Load = nullptr;
        if (m_Unlocked)
            m_Table.tellUnlockedLoad();
        // Read as the user's own, which another user may have put there.
        for (const auto& [file, owner] : FilesOfOtherOwners(UserFilesOf(m_Table)))
            ShowMessage(UserFileOfOtherOwnerText(file, owner, m_Table.GetUserFolder()),
                        MB_OK | MB_ICONWARNING);
    }
    CLoadScope(const CLoadScope&) = delete;
    CLoadScope& operator=(const CLoadScope&) = delete;

    bool Unlocked() const { return m_Unlocked; }

private:
    CTableDataFile& m_Table;
    const CUserFilesLock m_Lock;
    bool m_Unlocked = false;
};

template <class TRecord> bool CTableDataFile<TRecord>::loadUnlocked() const
{
    return m_Load && m_Load->Unlocked();
}

template <class TRecord> void CTableDataFile<TRecord>::tellUnlockedLoad()
{
    const std::string lockFile = this->GetLockFileName();
    // Named by the files that are there, whichever was read.
    const std::string records = JoinedFileNames(UserFilesOf(*this));
    if (records.empty()) {
        // Nothing of the user's was read, so a wait the user stopped cost
        // nothing to tell of; a lock file refused as it is refuses every
        // save as well, and is told now.
        if (m_UserLock && m_UserLock->State() == LockState::Refused)
            ShowMessage(LockStartRefusedText(lockNotTakenText()), MB_OK | MB_ICONWARNING);
        return;
    }
    this->ReportProblem(ProblemText(records, LockNotHeldText(lockFile)));
    if (const int error = m_UserLock ? FolderRefusal(*m_UserLock) : 0; error != 0) {
        // Every table's lock is refused alike there: told once for them all.
        const std::string folder = std::filesystem::path(lockFile).parent_path().string();
        if (FirstTellingOfFolder(folder))
            ShowMessage(FolderNotWritableText(folder, error, JoinedFileNames(UnlockedUserFilesIn(folder))),
                        MB_OK | MB_ICONWARNING);
        return;
    }
    ShowMessage(LockStartUnlockedText(records, lockNotTakenText()), MB_OK | MB_ICONWARNING);
}

template <class TRecord> int CTableDataFile<TRecord>::Load()
{
    this->ClearProblems();
    const CLoadScope load(*this);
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
    const CLoadScope load(*this);
    if (m_Policy != TablePolicy::UserPartOnly)
        return loadBoth(&CTableDataFile::readCsvPart);
    const int flags = loadUserCsvFlags();
    static_cast<void>(overlayUserPart(false));
    m_Stored = storedPart();
    return flags;
}

template <class TRecord> int CTableDataFile<TRecord>::LoadBinaryFile()
{
    const CLoadScope load(*this);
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

template <class TRecord> int CTableDataFile<TRecord>::WriteTextFile()
{
    // The user part is written as a save writes it: under the lock, over
    // what another program of the user saved since this one read the files.
    // Written from memory alone, it would take that program's records out
    // of the user CSV, which the next start reads.
    if (m_Policy == TablePolicy::UserPartOnly)
        return WriteBinaryFile() == 0 ? DF_SUCCESS : PART_FAILED;
    if (m_Policy == TablePolicy::BasePart)
        return WriteTextFile(false) == 0 ? DF_SUCCESS : WRITE_BASE_FAILED;
    // Written whole first, and put in place with the user's files, after
    // them: a save of theirs that is refused leaves it as it was.
    CStagedFiles shippedCsv;
    {
        const typename Base::CStagedWrites staging(*this, shippedCsv);
        if (WriteTextFile(false) != 0)
            return WRITE_BASE_FAILED;
    }
    // The shipped CSV holds the shipped records as the table shows them:
    // those the user deleted or changed are no longer in it, so the list
    // names them no more, and a changed one's new version is a record of
    // the user's own. The list on disk still names them: the save reads it
    // by the shipped records it was written for, so that its lines are what
    // they were, not lines that set aside nothing.
    CRecordList<TRecord> shipped = std::move(m_Shipped);
    CRecordList<TRecord> deleted = std::move(m_DeletedList);
    m_DeletedList.RemoveAll();
    CRecordList<TRecord> written;
    for (const TRecord* record : partRecords(false))
        *written.AddNew() = *record;
    keepShipped(written);
    std::vector<int> overBase;
    for (int i = 0; i < m_MasterList.GetCount(); ++i) {
        if (m_MasterList.PartAt(i) == RecordPart::UserOverBase) {
            m_MasterList.SetPartAt(i, RecordPart::User);
            overBase.push_back(i);
        }
    }
    m_ListWrittenFor = &shipped;
    const int saved = saveUserPart(SaveMode::MergeWithFiles, &shippedCsv);
    m_ListWrittenFor = nullptr;
    if (saved == 0)
        return DF_SUCCESS;
    m_Shipped = std::move(shipped);
    m_DeletedList = std::move(deleted);
    for (const int i : overBase)
        m_MasterList.SetPartAt(i, RecordPart::UserOverBase);
    return WRITE_USER_FAILED;
}

template <class TRecord> int CTableDataFile<TRecord>::WriteBinaryFile()
{
    if (m_Policy == TablePolicy::BasePart)
        return WriteBinaryFile(false);
    return saveUserPart(SaveMode::MergeWithFiles);
}

template <class TRecord> int CTableDataFile<TRecord>::saveUserPart(SaveMode mode, CStagedFiles* last)
{
    const bool tellIt = mode == SaveMode::MergeWithFiles;
    if (refuseWhileFileHeld(tellIt))
        return PART_FAILED;
    const CUserFilesLock lock(*this, CFileLock::Create::IfMissing, LockPurpose::Save);
    if (!userFilesLocked()) {
        refuseUnlockedSave();
        return PART_FAILED;
    }
    m_Renumbered.clear();
    SAVE_MERGE merge;
    if (mode != SaveMode::AsLoaded && !takeStoredChanges(merge))
        return PART_FAILED;
    if (!writeUserFiles(merge, tellIt, last)) {
        undoMerge(merge);
        return PART_FAILED;
    }
    endSave(merge);
    return DF_SUCCESS;
}

template <class TRecord> bool CTableDataFile<TRecord>::refuseWhileFileHeld(bool tellIt)
{
    if (!m_UserFileHeld)
        return false;
    refuseSave(m_UserSource, SaveFileHeldText(m_UserSource), tellIt);
    return true;
}

template <class TRecord> void CTableDataFile<TRecord>::endSave(SAVE_MERGE& merge)
{
    for (const auto& kept : merge.kept)
        ShowMessage(kept.deletedFile
                        ? DeletedFileSetAsideText(kept.path, kept.kept.path.string(), kept.leftOut)
                        : UserFileSetAsideText(kept.path, kept.kept.path.string()),
                    MB_OK | MB_ICONWARNING);
    m_Stored = storedPart();
}

template <class TRecord>
bool CTableDataFile<TRecord>::writeUserFiles(SAVE_MERGE& merge, bool tellIt, CStagedFiles* last)
{
    CStagedFiles staged;
    if (!stageUserFiles(merge, tellIt, staged))
        return false;
    if (last)
        staged.Append(std::move(*last));
    return commitStaged(staged, tellIt);
}

template <class TRecord>
bool CTableDataFile<TRecord>::stageUserFiles(SAVE_MERGE& merge, bool tellIt, CStagedFiles& staged)
{
    staged.Expect(std::move(merge.read));
    // Written whole, all of them, before any replaces its target: a full
    // disk or a failed write leaves every file as it was.
    {
        const typename Base::CStagedWrites staging(*this, staged);
        const std::string cache = GetPartFileName(true, true);
        const std::string csv = GetPartFileName(false, true);
        const auto written = [&](const std::string& file, int result) {
            if (result == 0)
                return true;
            refuseSave(file, SaveNotWrittenText(file, this->LastWriteError(), this->LastWriteErrno()),
                       tellIt);
            return false;
        };
        if (!written(cache, WriteBinaryFile(true)) || !written(csv, WriteTextFile(true)))
            return false;
        if (m_Policy == TablePolicy::BaseAndUserParts) {
            if (m_DeletedFileHeld) {
                refuseSave(this->GetDeletedFileName(), SaveFileHeldText(this->GetDeletedFileName()), tellIt);
                return false;
            }
            if (!written(this->GetDeletedFileName(), writeDeletedRecords()))
                return false;
        }
    }
    return true;
}

template <class TRecord> int CTableDataFile<TRecord>::writeDeletedRecordsUnderLock()
{
    CStagedFiles staged;
    {
        const typename Base::CStagedWrites staging(*this, staged);
        if (writeDeletedRecords() != 0)
            return PART_FAILED;
    }
    return commitStaged(staged, false) ? DF_SUCCESS : PART_FAILED;
}

template <class TRecord>
bool CTableDataFile<TRecord>::commitStaged(CStagedFiles& staged, bool tellIt, const CFileLock* alsoHeld)
{
    if (!m_UserLock || !m_UserLock->Held()) {
        refuseUnlockedSave();
        return false;
    }
    std::vector<const CFileLock*> guards{m_UserLock.get()};
    if (alsoHeld)
        guards.push_back(alsoHeld);
    const CStagedFiles::Outcome outcome = staged.Commit(guards);
    switch (outcome) {
    case CStagedFiles::Outcome::Committed:
        return true;
    case CStagedFiles::Outcome::LockLost: {
        const std::string lockFile = staged.LostLock().string();
        this->setWriteError(ESTALE, LockLostText(lockFile));
        refuseSave(lockFile, this->LastWriteError(), tellIt);
        return false;
    }
    case CStagedFiles::Outcome::TargetReplaced: {
        const std::string file = staged.FailedTarget().string();
        // The lock that should have kept it out: of the table it belongs to.
        const std::vector<std::string> own = savedUserFiles();
        const bool ours = std::find(own.begin(), own.end(), file) != own.end();
        const CFileLock& lock = alsoHeld && !ours ? *alsoHeld : *m_UserLock;
        this->setWriteError(ESTALE, TargetReplacedText(file, lock.Path().string()));
        refuseSave(file, this->LastWriteError(), tellIt);
        return false;
    }
    case CStagedFiles::Outcome::NotReplaced:
    case CStagedFiles::Outcome::StagedFileTaken:
        break;
    }
    const int why = errno;
    const std::string file = staged.FailedTarget().string();
    std::vector<std::string> notPutBack;
    for (const auto& target : staged.NotPutBack())
        notPutBack.push_back(target.string());
    const bool taken = outcome == CStagedFiles::Outcome::StagedFileTaken;
    this->setWriteError(why, taken ? StagedFileTakenText(file) : std::string());
    refuseSave(file, taken ? this->LastWriteError() : SaveNotWrittenText(file, std::strerror(why), why),
               tellIt, JoinedFileNames(notPutBack));
    return false;
}

template <class TRecord>
void CTableDataFile<TRecord>::refuseSave(const std::string& file, const std::string& why, bool tellIt,
                                         const std::string& notPutBack)
{
    this->ReportProblem(WriteFailedText(file, why));
    if (!tellIt)
        return;
    const std::string records = changeRecords();
    ShowMessage(notPutBack.empty() ? SaveRefusedText(records, why)
                                   : SavePartlyPutBackText(records, why, notPutBack),
                MB_OK | MB_ICONWARNING);
}

template <class TRecord> std::string CTableDataFile<TRecord>::changeRecords() const
{
    return m_ChangeRecords.empty() ? GetPartFileName(false, true) : m_ChangeRecords;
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

template <class TRecord> std::string CTableDataFile<TRecord>::KeyTextOf(const TRecord& record)
{
    record_codec::CKeyText text;
    const_cast<TRecord&>(record).Describe(text);
    return text.text;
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

template <class TRecord>
template <class Matches>
SET_ASIDE_RESULT CTableDataFile<TRecord>::SetAsideUserRecords(Matches matches)
{
    SET_ASIDE_RESULT result;
    const std::string source = m_UserSource.empty() ? GetPartFileName(false, true) : m_UserSource;
    result.file = source;
    std::error_code ec;
    const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(source, ec);
    if (!kept) {
        result.why = ec.message();
        return result;
    }
    struct TAKEN {
        TRecord record;
        int index;
        RecordPart part;
    };
    // From the last, so that each goes back to its index in reverse order.
    std::vector<TAKEN> taken;
    for (int i = m_MasterList.GetCount(); i-- > 0;) {
        const TRecord* record = m_MasterList.GetAt(i);
        if (record && m_MasterList.IsUserPartAt(i) && matches(*record)) {
            taken.push_back({*record, i, m_MasterList.PartAt(i)});
            removeAt(i);
        }
    }
    const std::size_t problems = this->GetProblems().size();
    if (saveUserPart(SaveMode::MergeUntold) == DF_SUCCESS) {
        result.kept = kept->path.string();
        return result;
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        // Only a record that cannot be allocated is refused; the table is then short of it either way.
        static_cast<void>(RestoreRecord(it->record, it->index, it->part));
    // A kept name that stays is only a copy too many.
    static_cast<void>(TakeBackDamagedFile(source, *kept, ec));
    result.why = this->GetProblems().size() > problems ? this->GetProblems().back() : std::string();
    return result;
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
