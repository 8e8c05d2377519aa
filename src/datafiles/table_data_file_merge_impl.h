#pragma once
// CTableDataFile's save of a user part among other programs of the same user:
// the lock of the user files, the merge of this program's changes into what
// the files hold at the save, ids handed out under the lock, and the undo of a
// save that fails. Part of table_data_file_impl.h, which is the header to
// include.
#include "datafiles/table_data_file.h"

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

template <class TRecord> class CTableDataFile<TRecord>::CUserFilesLock {
public:
    // create: whether a lock file that is not there is made. A load takes
    // one only when it is there: a user who never saved a table has no
    // other program's save of it to wait for, and a start writes no file
    // that it does not need. What such a load then writes (a damaged file
    // mended) takes the lock, made now.
    CUserFilesLock(CTableDataFile& table, CFileLock::Create create, LockPurpose purpose) : m_Table(table)
    {
        const bool outermost = m_Table.m_UserLockDepth++ == 0;
        if (m_Table.m_Policy == TablePolicy::BasePart)
            return;
        if (outermost) {
            m_Table.m_LockRefusalTold = false;
            m_Table.m_UserLock = std::make_unique<CFileLock>(m_Table.GetLockFileName(), create, purpose);
        } else if (create == CFileLock::Create::IfMissing && m_Table.m_UserLock &&
                   m_Table.m_UserLock->State() == LockState::NoFile) {
            m_Table.m_UserLock = std::make_unique<CFileLock>(m_Table.GetLockFileName(), create, purpose);
        }
    }
    ~CUserFilesLock()
    {
        if (--m_Table.m_UserLockDepth == 0)
            m_Table.m_UserLock.reset();
    }
    CUserFilesLock(const CUserFilesLock&) = delete;
    CUserFilesLock& operator=(const CUserFilesLock&) = delete;

private:
    CTableDataFile& m_Table;
    // What the change finds is told when it is over, even when the lock
    // could not be had.
    const CMessageHold m_Messages;
};

template <class TRecord> bool CTableDataFile<TRecord>::userFilesLocked() const
{
    return m_Policy == TablePolicy::BasePart || (m_UserLock && m_UserLock->Held());
}

template <class TRecord> std::vector<std::string> CTableDataFile<TRecord>::savedUserFiles() const
{
    std::vector<std::string> files{GetPartFileName(true, true), GetPartFileName(false, true)};
    if (m_Policy == TablePolicy::BaseAndUserParts)
        files.push_back(this->GetDeletedFileName());
    return files;
}

template <class TRecord> bool CTableDataFile<TRecord>::loadMakesLock() const
{
    return m_Policy != TablePolicy::BasePart && !UserFilesOf(*this).empty();
}

template <class TRecord> std::string CTableDataFile<TRecord>::lockNotTakenText() const
{
    return m_UserLock ? LockNotTakenText(this->GetLockFileName(), m_UserLock->State(), m_UserLock->Refusal())
                      : std::string();
}

template <class TRecord> void CTableDataFile<TRecord>::refuseUnlockedSave()
{
    this->ReportProblem(
        WriteFailedText(GetPartFileName(false, true), LockNotHeldText(this->GetLockFileName())));
    if (m_LockRefusalTold)
        return;
    m_LockRefusalTold = true;
    ShowMessage(SaveRefusedText(changeRecords(), lockNotTakenText()), MB_OK | MB_ICONWARNING);
}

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
        std::vector<std::string> leftOut; // of a list: its lines that set aside nothing, as told
    };
    std::vector<KEPT> kept;
    bool deletedFileHeld = false; // as it was before the save
    // Added records given a free id: their place in the all list, the id they had.
    std::vector<std::pair<int, int>> renumbered;
    // The user's files as the merge read them, which its save may replace
    // only while they are still those files.
    std::vector<CTargetAsRead> read;
};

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
    // Noted before they are read: a file put in the place of one between
    // the two refuses the save, where noted after the read it would go
    // unseen.
    for (const std::string& file : savedUserFiles())
        merge.read.emplace_back(file);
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
    std::vector<std::string> idle; // the list's lines that set aside nothing, as told
    if (m_Policy == TablePolicy::BaseAndUserParts) {
        CRecordList<TRecord> held = std::move(m_DeletedList);
        m_DeletedList.RemoveAll();
        const int readDeleted = readDeletedRecords(m_ListWrittenFor ? *m_ListWrittenFor : m_Shipped, idle);
        deletedDamaged = readDeleted != PART_READ && readDeleted != PART_NOT_OPENED;
        deleted = std::move(m_DeletedList);
        m_DeletedList = std::move(held);
    }

    // A damaged file is kept aside before the save writes its own in its
    // place; one that cannot be is held, as the load holds it.
    const auto keepAside = [&](const std::string& path, bool deletedFile) {
        std::error_code ec;
        const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(path, ec);
        if (kept) {
            merge.kept.push_back({path, *kept, deletedFile, {}});
            // Moved by this save's own hand, where a file system without
            // second names takes it from its place.
            for (CTargetAsRead& read : merge.read)
                if (read.Target() == path)
                    read = CTargetAsRead(path);
            // Kept aside now, so the save may write the list anew.
            if (deletedFile)
                m_DeletedFileHeld = false;
            return true;
        }
        (deletedFile ? m_DeletedFileHeld : m_UserFileHeld) = true;
        if (!deletedFile)
            m_UserSource = path;
        this->ReportProblem(WriteFailedText(path, DamagedFileKeptText()));
        ShowMessage(ec == std::errc::file_exists ? KeptNamesTakenText(path)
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
    // Lines that set aside nothing are told with the list's damage, else on
    // their own once the lock is let go, whatever the save comes to: no save
    // writes them again.
    if (deletedDamaged)
        merge.kept.back().leftOut = idle;
    else if (!idle.empty())
        ShowMessage(ListLinesSetAsideNothingText(this->GetDeletedFileName(), idle), MB_OK | MB_ICONWARNING);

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

template <class TRecord> bool CTableDataFile<TRecord>::beginHold(HoldRefusal refusal)
{
    m_Holds.push_back(
        std::make_unique<CUserFilesLock>(*this, CFileLock::Create::IfMissing, LockPurpose::Save));
    if (userFilesLocked())
        return true;
    // Told once, when the hold ends; the saves made in it fail.
    if (refusal == HoldRefusal::Told)
        refuseUnlockedSave();
    return false;
}

template <class TFirst, class TSecond>
bool SaveUserPartsTogether(CTableDataFile<TFirst>& first, CTableDataFile<TSecond>& second,
                           const std::function<void()>& afterFirstMerge)
{
    const CUserFilesHoldOfTwo hold(first, second);
    if (!hold.Held())
        return false; // told why when the hold ends
    if (first.refuseWhileFileHeld(true) || second.refuseWhileFileHeld(true))
        return false;
    first.m_Renumbered.clear();
    second.m_Renumbered.clear();
    typename CTableDataFile<TFirst>::SAVE_MERGE firstMerge;
    typename CTableDataFile<TSecond>::SAVE_MERGE secondMerge;
    if (!first.takeStoredChanges(firstMerge))
        return false;
    if (afterFirstMerge)
        afterFirstMerge();
    if (!second.takeStoredChanges(secondMerge)) {
        first.undoMerge(firstMerge);
        return false;
    }
    // Both written whole before any file replaces its target: a full disk
    // or a failed write leaves every file of both as it was, and no file of
    // one table needs taking back for a failure of the other's.
    CStagedFiles staged;
    CStagedFiles secondStaged;
    bool saved = first.stageUserFiles(firstMerge, true, staged) &&
                 second.stageUserFiles(secondMerge, true, secondStaged);
    if (saved) {
        staged.Append(std::move(secondStaged));
        saved = first.commitStaged(staged, true, second.m_UserLock.get());
    }
    if (!saved) {
        second.undoMerge(secondMerge);
        first.undoMerge(firstMerge);
        return false;
    }
    first.endSave(firstMerge);
    second.endSave(secondMerge);
    return true;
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
