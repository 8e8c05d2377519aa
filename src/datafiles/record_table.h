#pragma once
// A table held as one list of records in file order: what every component
// table shares whatever its load policy. It owns the all list and the read
// cursor, answers the readers (GetRecord, GetFirst, GetNext) with their result
// codes, and turns CSV lines into records and back through the record's field
// description (record_fields.h). The cached tables build on it
// (CTableDataFile), and so does the fuel data, which has no cache.
//
// The members are defined in record_table_impl.h, which only the source file
// of each table includes: there the table's record type is instantiated once
// (an explicit instantiation, declared extern in the table's header), so that
// the files that use a table do not compile its template again.
#include "datafiles/data_file.h"
#include "datafiles/data_file_results.h"
#include "datafiles/record_list.h"

#include <string>

template <class TRecord> class CRecordTable : public CDataFile {
public:
    using Record = TRecord;

    ~CRecordTable() override;

    // Deletes every record, ends an iteration and sets the header's record
    // count to 0.
    virtual int ResetLists();

    // Reset out, then copy the record at a zero-based index of the all list:
    // 0; GET_NOT_FOUND no such index; GET_EMPTY_ENTRY the entry is empty.
    int GetRecord(TRecord& out, int index) const;
    // An iteration over the all list: GetFirst, then GetNext while 0. Each
    // resets out; GET_NOT_FOUND past the last record (and from then on);
    // GET_EMPTY_ENTRY an empty entry.
    int GetFirst(TRecord& out);
    int GetNext(TRecord& out);
    int GetCount() const { return m_MasterList.GetCount(); }

    // The CSV header line, without its line feed.
    const std::string& GetHeaderText() const { return m_Header; }

    // --- One record as a CSV line ----------------------------------------------
    // The record as a CSV line in the line buffer; -1 when it does not fit.
    [[nodiscard]] int FormatTextRecord(const TRecord& record);
    // The line in the read buffer into record: -1 when its last field was not
    // reached (the line is too long), a number does not fit an int, or a text
    // or identifier does not fit its cache field.
    [[nodiscard]] int ParseTextRecord(TRecord& record);
    // Empty when the record fits its cache, else which field does not and why.
    static std::string FitProblem(const TRecord& record);

    CRecordList<TRecord> m_MasterList; // the all list, in file order

protected:
    // name: the table name of the cache header and the files. csvHeader: the
    // header line the CSV writer writes, when it is not the column names
    // joined by commas; null for the plain join.
    explicit CRecordTable(const char* name, const char* csvHeader = nullptr);

    // Parses the line in the read buffer into record; false with the reason in
    // problem when the line cannot be taken. decimals: Whole for the user's
    // own files (record_codec::CParser).
    [[nodiscard]] bool parseLine(TRecord& record, std::string& problem,
                                 Decimals decimals = Decimals::Leading);

    // Reads the CSV at path, each line into a record made at the end of out,
    // which is taken back when the line fails or keep refuses the record.
    // keep(record, problem) answers whether the parsed record enters out;
    // when it sets problem instead, the line fails with that problem and the
    // reading stops there (or, ReadOn, goes on with the next line).
    // PART_READ, or how the part failed (ReadTextPart); the records before a
    // failed line stay in out.
    template <class Keep>
    [[nodiscard]] int readCsvFile(const std::string& path, CRecordList<TRecord>& out, Keep keep,
                                  bool* headerRead = nullptr, CsvDamage onDamage = CsvDamage::StopReading);

    int m_Cursor = -1; // next index of GetNext; -1 none

private:
    std::string m_Header;
};
