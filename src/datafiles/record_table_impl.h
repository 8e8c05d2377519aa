#pragma once
// The members of CRecordTable (record_table.h). Included by the source file
// that instantiates a table's record type (template class CRecordTable<...>;)
// and by tests that build tables of their own records; every other file sees
// only the declarations.
#include "datafiles/record_table.h"

#include "datafiles/data_file_messages.h"
#include "datafiles/record_codec.h"

#include <cassert>
#include <cstring>
#include <filesystem>

namespace record_table_detail {
// A record type's fields are the same for every record, so its layout (and
// the CSV header built from its column names) is worked out once: tables are
// made far more often than their record types change, and each making would
// otherwise build the header's text column by column again.
template <class TRecord> const record_codec::CLayout& LayoutOf()
{
    static const record_codec::CLayout layout = [] {
        record_codec::CLayout described;
        TRecord().Describe(described);
        return described;
    }();
    return layout;
}
} // namespace record_table_detail

template <class TRecord> CRecordTable<TRecord>::CRecordTable(const char* name, const char* csvHeader)
{
    const int named = SetName(name);
    assert(named == 0 && "a table name has fewer than 32 bytes");
    (void)named;
    const record_codec::CLayout& layout = record_table_detail::LayoutOf<TRecord>();
    SetReserved(0);
    SetRecordCount(0);
    SetRecordSize(layout.size);
    m_Header = csvHeader ? csvHeader : layout.header;
}

template <class TRecord> CRecordTable<TRecord>::~CRecordTable()
{
    m_MasterList.RemoveAll();
}

template <class TRecord> int CRecordTable<TRecord>::ResetLists()
{
    m_MasterList.RemoveAll();
    m_Cursor = -1;
    SetRecordCount(0);
    return DF_SUCCESS;
}

template <class TRecord> int CRecordTable<TRecord>::GetRecord(TRecord& out, int index) const
{
    out.Reset();
    if (index < 0 || index >= m_MasterList.GetCount())
        return GET_NOT_FOUND;
    const TRecord* record = m_MasterList.GetAt(index);
    if (!record)
        return GET_EMPTY_ENTRY;
    record->CopyTo(out);
    return DF_SUCCESS;
}

template <class TRecord> int CRecordTable<TRecord>::GetFirst(TRecord& out)
{
    m_Cursor = m_MasterList.IsEmpty() ? -1 : 0;
    return GetNext(out);
}

template <class TRecord> int CRecordTable<TRecord>::GetNext(TRecord& out)
{
    out.Reset();
    if (m_Cursor < 0)
        return GET_NOT_FOUND;
    const TRecord* record = m_MasterList.GetAt(m_Cursor);
    ++m_Cursor;
    if (m_Cursor >= m_MasterList.GetCount())
        m_Cursor = -1;
    if (!record)
        return GET_EMPTY_ENTRY;
    record->CopyTo(out);
    return DF_SUCCESS;
}

template <class TRecord> int CRecordTable<TRecord>::FormatTextRecord(const TRecord& record)
{
    std::memset(LineBuffer(), 0, BUFFER_SIZE);
    record_codec::CFormatter formatter;
    const_cast<TRecord&>(record).Describe(formatter);
    return CDataFile::AppendNewLine(formatter.position, formatter.count) ? 0 : -1;
}

template <class TRecord> int CRecordTable<TRecord>::ParseTextRecord(TRecord& record)
{
    std::string problem;
    return parseLine(record, problem) ? 0 : -1;
}

template <class TRecord> std::string CRecordTable<TRecord>::FitProblem(const TRecord& record)
{
    record_codec::CFitCheck check;
    const_cast<TRecord&>(record).Describe(check);
    return check.problem;
}

template <class TRecord>
bool CRecordTable<TRecord>::parseLine(TRecord& record, std::string& problem, Decimals decimals)
{
    record_codec::CParser parser(decimals);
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

template <class TRecord>
template <class Keep>
int CRecordTable<TRecord>::readCsvFile(const std::string& path, CRecordList<TRecord>& out, Keep keep,
                                       bool* headerRead, CsvDamage onDamage)
{
    // Room for the records the file's size promises, taking each line to be
    // as long as the header: a long file then grows its list a few times,
    // not a line at a time.
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (!ec && !m_Header.empty())
        out.Reserve(static_cast<std::size_t>(bytes / (m_Header.size() + 1)));
    // The user's own parts (ReadOn) are read as strictly as the program
    // writes them.
    const auto decimals = onDamage == CsvDamage::ReadOn ? Decimals::Whole : Decimals::Leading;
    return ReadTextPart(
        path, m_Header,
        [&](std::string& problem) {
            TRecord& record = *out.AddNew();
            const bool parsed = parseLine(record, problem, decimals);
            if (!parsed || !keep(record, problem))
                out.RemoveLast();
            return parsed && problem.empty();
        },
        headerRead, onDamage);
}
