#pragma once
// A component table built from its record's field description: the framework
// side of every table. A table class derives from CTableDataFile<its record>,
// gives its name and whether it has a user part, and names its record
// operations after its record word (AddAxle calls AddRecord, ...). Everything
// else happens here once for all tables:
//
// Load policies
//   single part  base CSV read; when it was read whole, the base cache is
//                rewritten from it; the table is what the cache gives back.
//   two parts    the same for the base part (data folder) and then the user
//                part (user folder); base records come first in the all list.
//                Load fails (-1) only when the base part could not be had.
//   A CSV part that fails part-way (a line too long, a number too large, a
//   text or identifier that its cache field cannot hold) is reported and does
//   not replace the cache; the cache is read instead. When a cache cannot be
//   written, the records just read from the CSV are kept and that is reported.
//
// Record operations, with their result codes
//   AddRecord     0; -1 the key exists; -2 no memory; -3 saving failed;
//                 RECORD_DOES_NOT_FIT a text or identifier its cache cannot hold
//   ModifyRecord  0; -3 the new key belongs to another record; -1 no record has
//                 the old key; -2 saving failed; RECORD_DOES_NOT_FIT
//   DeleteRecord  0; -1 no record has the key; -2 saving failed
//   Commas (and line ends) in texts become blanks before the key is looked up,
//   in the stored record and in the caller's. A save writes the caches of both
//   parts and, with the user cache, the user CSV, so that the user's records
//   are read back from either at the next start. A failed save leaves the
//   change in memory.
#include "datafiles/data_file.h"
#include "datafiles/record_codec.h"
#include "datafiles/record_list.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// Result of an add or modify whose record cannot be stored in the cache.
constexpr int RECORD_DOES_NOT_FIT = -4;

template <class TRecord>
class CTableDataFile : public CDataFile {
public:
    using Record = TRecord;

    ~CTableDataFile() override { ResetLists(); }

    bool HasUserFile() const override { return m_HasUserPart; }

    int Load() override
    {
        ClearProblems();
        ResetLists();
        Staged base = loadPart(false);
        Staged user;
        if (m_HasUserPart)
            user = loadPart(true);
        adopt(base.records, false);
        adopt(user.records, true);
        return base.loaded ? 0 : -1;
    }

    // Both parts' CSVs (bit 0 the base part was read whole, bit 1 the user part);
    // a single-part table returns 0 or -1.
    int LoadTextFile() override { return loadBoth(&CTableDataFile::readCsvPart); }
    int LoadBinaryFile() override { return loadBoth(&CTableDataFile::readCachePart); }

    // Base CSV then user CSV: -1 the base part failed (the user part is then not
    // written), -2 the user part failed, else 0.
    int WriteTextFile() override
    {
        if (WriteTextFile(false) != 0)
            return -1;
        if (m_HasUserPart && WriteTextFile(true) != 0)
            return -2;
        return 0;
    }

    // Every cache part, and the user CSV beside the user cache; -1 when any of
    // them could not be written.
    int WriteBinaryFile() override
    {
        int result = WriteBinaryFile(false);
        if (!m_HasUserPart)
            return result;
        if (WriteTextFile(true) != 0)
            result = -1;
        if (WriteBinaryFile(true) != 0)
            result = -1;
        return result;
    }

    // One part: appended to the lists (the user part to both lists), 0 or -1.
    int LoadTextFile(bool user)
    {
        CRecordList<TRecord> records;
        const int result = readCsvPart(user, records);
        adopt(records, user);
        return result;
    }
    int LoadBinaryFile(bool user)
    {
        CRecordList<TRecord> records;
        const int result = readCachePart(user, records);
        adopt(records, user);
        return result;
    }
    int WriteTextFile(bool user)
    {
        const auto records = partRecords(user);
        return WriteTextPart(GetPartFileName(false, user), m_Header, static_cast<int>(records.size()),
                             [&](int i) { return FormatTextRecord(*records[static_cast<std::size_t>(i)]) == 0; });
    }
    int WriteBinaryFile(bool user) { return writeCachePart(user, partRecords(user)); }

    // Deletes every record, empties the user list, ends an iteration and sets
    // the header's record count to 0.
    virtual int ResetLists()
    {
        m_UserList.clear();
        m_MasterList.RemoveAll();
        m_Cursor = -1;
        SetRecordCount(0);
        return 0;
    }

    // --- One record's conversions ---------------------------------------------
    // The record as a CSV line in the line buffer; -1 when it does not fit.
    int FormatTextRecord(const TRecord& record)
    {
        std::memset(LineBuffer(), 0, BUFFER_SIZE);
        record_codec::CFormatter formatter;
        const_cast<TRecord&>(record).Describe(formatter);
        return CDataFile::AppendNewLine(formatter.position, formatter.count) ? 0 : -1;
    }
    // The line in the read buffer into record: -1 when its last field was not
    // reached (the line is too long) or a number does not fit an int.
    int ParseTextRecord(TRecord& record)
    {
        std::string problem;
        return parseLine(record, problem) ? 0 : -1;
    }
    // -1, leaving the buffer zero-filled, when the record does not fit its cache.
    int PackRecord(const TRecord& record, unsigned char* buffer) const
    {
        std::memset(buffer, 0, static_cast<std::size_t>(GetRecordSize()));
        std::string problem;
        return packInto(record, buffer, problem) ? 0 : -1;
    }
    // -1 when a text of the cache record has no terminating NUL (a damaged file).
    int UnpackRecord(const unsigned char* buffer, TRecord& record) const
    {
        std::string problem;
        return unpackInto(buffer, record, problem) ? 0 : -1;
    }
    // Empty when the record fits its cache, else which field does not and why.
    static std::string FitProblem(const TRecord& record)
    {
        record_codec::CFitCheck check;
        const_cast<TRecord&>(record).Describe(check);
        return check.problem;
    }

    // --- Reading ---------------------------------------------------------------
    // Reset out, then copy the record at a zero-based index of the all list:
    // 0; -1 no such index; -2 the entry is empty.
    int GetRecord(TRecord& out, int index) const
    {
        out.Reset();
        if (index < 0 || index >= m_MasterList.GetCount())
            return -1;
        const TRecord* record = m_MasterList.GetAt(index);
        if (!record)
            return -2;
        record->CopyTo(out);
        return 0;
    }
    // An iteration over the all list: GetFirst, then GetNext while 0. Each
    // resets out; -1 past the last record (and from then on); -2 an empty entry.
    int GetFirst(TRecord& out)
    {
        m_Cursor = m_MasterList.IsEmpty() ? -1 : 0;
        return GetNext(out);
    }
    int GetNext(TRecord& out)
    {
        out.Reset();
        if (m_Cursor < 0)
            return -1;
        const TRecord* record = m_MasterList.GetAt(m_Cursor);
        ++m_Cursor;
        if (m_Cursor >= m_MasterList.GetCount())
            m_Cursor = -1;
        if (!record)
            return -2;
        record->CopyTo(out);
        return 0;
    }
    int GetCount() const { return m_MasterList.GetCount(); }
    // The CSV header line, without its line feed.
    const std::string& GetHeaderText() const { return m_Header; }
    // Whether a record of the all list belongs to the user part.
    bool IsUserRecord(const TRecord* record) const
    {
        return std::find(m_UserList.begin(), m_UserList.end(), record) != m_UserList.end();
    }

protected:
    // name: the table name of the cache header and the files; hasUserPart: two
    // parts, else the base part only.
    CTableDataFile(const char* name, bool hasUserPart) : m_HasUserPart(hasUserPart)
    {
        const int named = SetName(name);
        assert(named == 0 && "a table name has fewer than 32 bytes");
        (void)named;
        record_codec::CLayout layout;
        TRecord().Describe(layout);
        SetReserved(0);
        SetRecordCount(0);
        SetRecordSize(layout.size);
        m_Header = layout.header;
    }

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
        return findFirst([wanted = KeyOf(key)](const TRecord& r) { return KeyOf(r) == wanted; });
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

    // Reset out, then copy the record with key's key: 0, or -1 when none.
    int GetRecordByKey(TRecord& out, const TRecord& key) const
    {
        const TRecord* found = FindRecord(key);
        out.Reset();
        if (!found)
            return -1;
        found->CopyTo(out);
        return 0;
    }

    int AddRecord(TRecord& record, bool save)
    {
        TRecord candidate(record);
        replaceCommas(candidate);
        if (FindRecord(candidate))
            return -1;
        if (!refuseUnfit(candidate))
            return RECORD_DOES_NOT_FIT;
        TRecord* added = new (std::nothrow) TRecord(candidate);
        if (!added)
            return -2;
        candidate.CopyTo(record);
        if (m_HasUserPart)
            m_UserList.push_back(added);
        m_MasterList.AddTail(added);
        SetRecordCount(m_MasterList.GetCount());
        if (save && WriteBinaryFile() != 0)
            return -3;
        return 0;
    }

    int ModifyRecord(const TRecord& oldKey, TRecord& record, bool save)
    {
        TRecord candidate(record);
        replaceCommas(candidate);
        TRecord* target = FindRecord(oldKey);
        const TRecord* holder = FindRecord(candidate);
        if (holder && holder != target)
            return -3;
        if (!target)
            return -1;
        if (!refuseUnfit(candidate))
            return RECORD_DOES_NOT_FIT;
        candidate.CopyTo(*target); // keeps its place and its part
        candidate.CopyTo(record);
        if (save && WriteBinaryFile() != 0)
            return -2;
        return 0;
    }

    int DeleteRecord(const TRecord& key, bool save)
    {
        TRecord* found = FindRecord(key);
        if (!found)
            return -1;
        m_UserList.erase(std::remove(m_UserList.begin(), m_UserList.end(), found), m_UserList.end());
        const int index = m_MasterList.IndexOf(found);
        m_MasterList.RemoveAt(index);
        if (m_Cursor > index)
            --m_Cursor; // an iteration goes on with the record that followed
        else if (m_Cursor >= m_MasterList.GetCount())
            m_Cursor = -1;
        SetRecordCount(m_MasterList.GetCount());
        if (save && WriteBinaryFile() != 0)
            return -2;
        return 0;
    }

    CRecordList<TRecord> m_MasterList;   // the all list: base records, then user records
    std::vector<TRecord*> m_UserList;    // the user part's records, owned by m_MasterList
    int m_Cursor = -1;                   // next index of GetNext; -1 none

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
        const std::string problem = FitProblem(record);
        if (problem.empty())
            return true;
        ReportProblem(ProblemText(GetName(), problem));
        return false;
    }

    bool parseLine(TRecord& record, std::string& problem)
    {
        record_codec::CParser parser;
        record.Describe(parser);
        if (!parser.position) {
            problem = LineTooLongText(BUFFER_SIZE - 2);
            return false;
        }
        if (!parser.problem.empty()) {
            problem = parser.problem;
            return false;
        }
        problem = FitProblem(record);
        return problem.empty();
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
            if (writeCachePart(user, records) != 0) {
                ReportProblem(CacheNotWrittenText(GetPartFileName(true, user), LastWriteError(),
                                                  GetPartFileName(false, user)));
                return fromCsv;
            }
            Staged fromCache;
            fromCache.loaded = readCachePart(user, fromCache.records) == 0;
            if (fromCache.loaded)
                return fromCache;
            ReportProblem(CacheNotReadBackText(GetPartFileName(true, user), GetPartFileName(false, user)));
            return fromCsv;
        }
        Staged fromCache;
        fromCache.loaded = readCachePart(user, fromCache.records) == 0;
        return fromCache;
    }

    int loadBoth(int (CTableDataFile::*readPart)(bool, CRecordList<TRecord>&))
    {
        ResetLists();
        CRecordList<TRecord> base;
        const bool baseRead = (this->*readPart)(false, base) == 0;
        adopt(base, false);
        if (!m_HasUserPart)
            return baseRead ? 0 : -1;
        CRecordList<TRecord> user;
        const bool userRead = (this->*readPart)(true, user) == 0;
        adopt(user, true);
        return (baseRead ? 1 : 0) | (userRead ? 2 : 0);
    }

    // Each line is parsed into a record made at the end of out, which is taken
    // back when the line fails or the record is left out.
    int readCsvPart(bool user, CRecordList<TRecord>& out)
    {
        return ReadTextPart(GetPartFileName(false, user), [&](std::string& problem) {
            TRecord& record = *out.AddNew();
            const bool parsed = parseLine(record, problem);
            if (!parsed || !KeepParsedRecord(record))
                out.RemoveLast();
            return parsed;
        });
    }

    static bool packInto(const TRecord& record, unsigned char* buffer, std::string& problem)
    {
        problem = FitProblem(record);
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
        return ReadBinaryPart(
            GetPartFileName(true, user), [&](std::size_t count) { out.Reserve(count); },
            [&](const unsigned char* buffer, std::string& problem) {
                if (unpackInto(buffer, *out.AddNew(), problem))
                    return true;
                out.RemoveLast();
                return false;
            });
    }

    int writeCachePart(bool user, const std::vector<const TRecord*>& records)
    {
        return WriteBinaryPart(GetPartFileName(true, user), static_cast<int>(records.size()),
                               [&](int i, unsigned char* buffer, std::string& problem) {
                                   return packInto(*records[static_cast<std::size_t>(i)], buffer, problem);
                               });
    }

    // The records of one part in all-list order: the user list, or every record
    // not in it.
    std::vector<const TRecord*> partRecords(bool user) const
    {
        std::vector<const TRecord*> records;
        if (user) {
            records.assign(m_UserList.begin(), m_UserList.end());
            return records;
        }
        for (const auto& record : m_MasterList)
            if (record && !IsUserRecord(record.get()))
                records.push_back(record.get());
        return records;
    }

    void adopt(CRecordList<TRecord>& records, bool user)
    {
        if (user && m_HasUserPart)
            for (const auto& record : records)
                m_UserList.push_back(record.get());
        m_MasterList.AddTail(std::move(records));
        SetRecordCount(m_MasterList.GetCount());
    }

    bool m_HasUserPart;
    std::string m_Header;
};
