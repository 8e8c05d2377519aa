#pragma once
// CTableDataFile's reading of its parts: the CSV and the cache of the shipped
// and the user part, the user's deleted records laid over the shipped ones,
// and the user files found damaged, told once and kept aside. Part of
// table_data_file_impl.h, which is the header to include.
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
#include <string_view>
#include <system_error>
#include <vector>

template <class TRecord> typename CTableDataFile<TRecord>::Staged CTableDataFile<TRecord>::loadPart(bool user)
{
    Staged fromCsv;
    const int read = readCsvPart(user, fromCsv.records);
    if (user)
        m_UserSource = GetPartFileName(false, true);
    if (read == PART_READ) {
        fromCsv.loaded = true;
        if (user && loadUnlocked()) {
            roundAsCached(fromCsv.records);
            return fromCsv;
        }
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
    for (const auto& record : records)
        if (record)
            roundAsCached(*record);
}

template <class TRecord> void CTableDataFile<TRecord>::roundAsCached(TRecord& record) const
{
    std::vector<unsigned char> buffer(static_cast<std::size_t>(this->GetRecordSize()));
    std::string problem;
    // A buffer just packed always unpacks.
    if (packInto(record, buffer.data(), problem))
        static_cast<void>(unpackInto(buffer.data(), record, problem));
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
    if (loadUnlocked()) {
        roundAsCached(m_MasterList);
        return DF_SUCCESS;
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
    if (loadUnlocked()) {
        roundAsCached(m_MasterList);
        return;
    }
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
    std::vector<std::string> idle;
    const int read = withShipped ? readDeletedRecords(m_Shipped, idle) : PART_NOT_OPENED;
    const bool deletedDamaged = read != PART_READ && read != PART_NOT_OPENED;
    const USER_PART_OVERLAY plan = setAsideDeletedRecords();
    const std::string csv = GetPartFileName(false, true);
    if (!plan.repeated.empty())
        this->ReportProblem(RepeatedKeysText(m_UserSource, static_cast<int>(plan.repeated.size())));
    if (!plan.standIns.empty())
        this->ReportProblem(
            UnlistedShippedKeysText(csv, this->GetDeletedFileName(), static_cast<int>(plan.standIns.size())));
    if (loadUnlocked())
        return false; // mended by the next save, which reads them again under the lock
    // Lines that set aside nothing are told with the list's damage when
    // it is kept aside, and not while a damaged list is held: nothing is
    // left out of it then.
    if (deletedDamaged)
        replaceDamagedDeletedFile(idle);
    bool written = false;
    if (m_UserFileDamaged || !plan.repeated.empty()) {
        if (!mend) {
            m_UserFileHeld = true;
            return false;
        }
        written = replaceDamagedUserFile();
    } else if (mend && !deletedDamaged && (!plan.standIns.empty() || !idle.empty())) {
        // The list written now names the shipped records that user records
        // stand in for and lacks the lines that set aside nothing, so that
        // the next start finds the files agreeing and says nothing; one that
        // cannot be written is reported, and the next start finds the same
        // again.
        static_cast<void>(writeDeletedRecordsUnderLock());
        if (!plan.standIns.empty())
            ShowMessage(UserRecordsOverShippedText(csv, this->GetDeletedFileName()), MB_OK | MB_ICONWARNING);
    }
    if (mend && !deletedDamaged && !idle.empty())
        ShowMessage(ListLinesSetAsideNothingText(this->GetDeletedFileName(), idle), MB_OK | MB_ICONWARNING);
    return written;
}

template <class TRecord>
int CTableDataFile<TRecord>::readDeletedRecords(const CRecordList<TRecord>& shipped,
                                                std::vector<std::string>& idle)
{
    m_DeletedList.RemoveAll();
    // Each line sets aside the first shipped record of its key that no line
    // before it named (OverlayUserPart). A line left with none sets aside
    // nothing: no shipped record has its key (the line was changed, or the
    // record is no longer shipped), or the lines before it name each that
    // has. That damages nothing, so the line is told as what it is and left
    // out, and the list written next lacks it. A shipped part that gave no
    // record (one that could not be read) judges none: the list waits whole
    // for the records it names. The shipped keys are counted only once a
    // line is there to judge: most tables have no list at all.
    const std::string path = this->GetDeletedFileName();
    std::map<std::string, int> unnamed;
    std::map<std::string, int> lastLineOfKey;
    bool counted = false;
    return this->ReadTextPart(
        path, this->GetHeaderText(),
        [&](std::string& problem) {
            // As read, before the field readers cut the buffer.
            const std::string asRead(CDataFile::ReadBuffer(),
                                     static_cast<std::size_t>(this->LastLineLength()));
            TRecord& record = *m_DeletedList.AddNew();
            if (!this->parseLine(record, problem, CDataFile::Decimals::Whole)) {
                m_DeletedList.RemoveLast();
                return false;
            }
            // The program writes each record one way, so any other line is
            // damage even when it parses: a changed digit or letter would
            // otherwise set aside another shipped record.
            if (this->FormatTextRecord(record) != 0) {
                problem = LineTooLongText(CDataFile::BUFFER_SIZE - 2);
                m_DeletedList.RemoveLast();
                return false;
            }
            std::string_view again(CDataFile::LineBuffer());
            if (again.ends_with('\n'))
                again.remove_suffix(1);
            if (again != asRead) {
                problem = LineNotAsWrittenText(std::string(again));
                m_DeletedList.RemoveLast();
                return false;
            }
            // Its key as the shipped records' came back from the cache.
            roundAsCached(record);
            if (!counted) {
                for (const auto& entry : shipped)
                    if (entry)
                        ++unnamed[KeyOf(*entry)];
                counted = true;
            }
            if (unnamed.empty())
                return true;
            const std::string key = KeyOf(record);
            const int line = this->GetTextLineNumber();
            const auto left = unnamed.find(key);
            const auto before = lastLineOfKey.find(key);
            const int previous = before == lastLineOfKey.end() ? 0 : before->second;
            lastLineOfKey[key] = line;
            if (left != unnamed.end() && left->second > 0) {
                --left->second;
                return true;
            }
            const std::string why = left == unnamed.end() ? ListLineNotShippedText(KeyTextOf(record))
                                                          : ListLineRepeatedText(KeyTextOf(record), previous);
            this->ReportProblem(ProblemText(LineContextText(path, line), why));
            idle.push_back(ListLineFindingText(line, why));
            m_DeletedList.RemoveLast();
            return true;
        },
        nullptr, CDataFile::CsvDamage::ReadOn);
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

template <class TRecord>
void CTableDataFile<TRecord>::replaceDamagedDeletedFile(const std::vector<std::string>& leftOut)
{
    const std::string path = this->GetDeletedFileName();
    std::error_code ec;
    const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(path, ec);
    if (!kept) {
        m_DeletedFileHeld = true;
        ShowMessage(ec == std::errc::file_exists ? KeptNamesTakenText(path)
                                                 : DeletedFileHeldText(path, ec.message()),
                    MB_OK | MB_ICONWARNING);
        return;
    }
    // Written now, not at the next save: a start before it would find the
    // damaged list again, and tell of it again.
    if (writeDeletedRecordsUnderLock() != 0) {
        const std::string reason = this->LastWriteError();
        // Held either way: a kept name that stays is only a copy too many.
        static_cast<void>(TakeBackDamagedFile(path, *kept, ec));
        m_DeletedFileHeld = true;
        ShowMessage(DeletedFileHeldText(path, reason), MB_OK | MB_ICONWARNING);
        return;
    }
    ShowMessage(DeletedFileSetAsideText(path, kept->path.string(), leftOut), MB_OK | MB_ICONWARNING);
}

template <class TRecord> bool CTableDataFile<TRecord>::replaceDamagedUserFile()
{
    const std::string path = m_UserSource;
    std::error_code ec;
    const std::optional<KEPT_DAMAGED_FILE> kept = KeepDamagedFileAside(path, ec);
    if (!kept) {
        m_UserFileHeld = true;
        ShowMessage(ec == std::errc::file_exists ? KeptNamesTakenText(path)
                                                 : UserFileHeldText(path, ec.message()),
                    MB_OK | MB_ICONWARNING);
        return false;
    }
    // Saved now, not at the next save: a start before it would take what
    // it could from the damaged file again and tell of it again, and one
    // that found none would load what the cache alone gives.
    if (saveUserPart(SaveMode::AsLoaded) != 0) {
        const std::string reason = this->LastWriteError();
        // Held either way: a kept name that stays is only a copy too many.
        static_cast<void>(TakeBackDamagedFile(path, *kept, ec));
        m_UserFileHeld = true;
        ShowMessage(UserFileHeldText(path, reason), MB_OK | MB_ICONWARNING);
        return false;
    }
    ShowMessage(UserFileSetAsideText(path, kept->path.string()), MB_OK | MB_ICONWARNING);
    return true;
}

template <class TRecord> int CTableDataFile<TRecord>::writeDeletedRecords()
{
    const std::string path = this->GetDeletedFileName();
    if (m_DeletedFileHeld) {
        this->ReportProblem(WriteFailedText(path, DamagedFileKeptText()));
        return PART_FAILED;
    }
    if (m_DeletedList.IsEmpty())
        return this->RemoveFile(path) == 0 ? DF_SUCCESS : PART_FAILED;
    std::vector<const TRecord*> records;
    for (const auto& deleted : m_DeletedList)
        if (deleted)
            records.push_back(deleted.get());
    return writeCsv(path, records, true);
}

template <class TRecord>
bool CTableDataFile<TRecord>::sameWhenStored(const TRecord& a, const TRecord& b) const
{
    const std::size_t size = static_cast<std::size_t>(this->GetRecordSize());
    std::vector<unsigned char> packedA(size, 0);
    std::vector<unsigned char> packedB(size, 0);
    std::string problem;
    return packInto(a, packedA.data(), problem) && packInto(b, packedB.data(), problem) && packedA == packedB;
}
