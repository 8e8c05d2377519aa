#pragma once
// Base of every component table. A table lives as a CSV source that people edit
// and a binary cache of fixed-size records that the program reads at start-up,
// each with a shipped base part in the data folder and, for some tables, a user
// part ("U" after the table name) in the user folder.
//
// CDataFile holds the table's identity (the 44-byte cache header), its folders
// and the two open files, and the low-level transfer: header and record blocks
// for the cache, lines and fields for the CSV. The tables themselves derive from
// CTableDataFile (table_data_file.h), which runs the load policies and the record
// operations from a description of the record's fields.
//
// Files opened for writing are written beside their target and replace it only
// when closed after every write succeeded, so a failed write never damages the
// file that was there.
//
// A data folder that cannot be written (a normal installation) keeps its base
// caches in a folder of the user's cache instead (DATA_FOLDERS), so that the
// tables load, and user records save, the same way as from a writable folder. Everything runs on the
// user-interface thread: the read buffer and the line buffer are shared by all tables, without locks.
#include "datafiles/data_file_results.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

class CStagedFiles;
class CTempFileBeside;

// The folders of the component data files.
struct DATA_FOLDERS {
    std::string dataFolder;    // base parts (shipped data); empty when none was found
    std::string userFolder;    // user parts and other per-machine files
    std::string installParent; // the program folder's parent, with a trailing '/'
    // Where the base parts' caches are written: empty for the data folder
    // itself; otherwise a folder of the user's cache, used when the data
    // folder cannot be written.
    std::string baseCacheFolder;
    // Why a data folder that the search found was not taken (someone else's,
    // or one that others may write), naming it; empty when a data folder was
    // taken or none was found.
    std::string refusal;
};

class CDataFile {
public:
    static constexpr int HEADER_SIZE = 44;
    static constexpr int NAME_SIZE = 32;
    static constexpr int BUFFER_SIZE = 2048;
    // The data folder's subfolder of the route tables and the legs' files.
    static constexpr const char* ROUTE_SUBFOLDER = "Route Files";

    // Name cleared, reserved, record count and record size -1; folders found
    // with FindFolders() (or those set by SetDefaultFolders).
    CDataFile();
    virtual ~CDataFile();
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;

    // Whether the table has a user part; a constant of each table.
    virtual bool HasUserFile() const = 0;
    // Every table that exists now, in the order they were made: what is said
    // of all the tables of a folder asks each of them for its own files.
    static const std::vector<const CDataFile*>& LiveTables();
    // Brings the table into memory at start-up: 0 on success, non-zero on failure.
    [[nodiscard]] virtual int Load() = 0;
    // The CSV file or files into the lists; 0 or a table-specific code.
    [[nodiscard]] virtual int LoadTextFile() = 0;
    // The CSV file or files from the lists; 0, negative on failure.
    [[nodiscard]] virtual int WriteTextFile() = 0;
    // Empties the lists and reads the cache file or files into them.
    [[nodiscard]] virtual int LoadBinaryFile() = 0;
    // The cache file or files from the lists.
    [[nodiscard]] virtual int WriteBinaryFile() = 0;

    // --- Identity: the cache header image -------------------------------------
    std::string GetName() const;
    // 0 when the name (fewer than 32 bytes) was set; -1, keeping the previous
    // name, when it is 32 bytes or longer.
    [[nodiscard]] int SetName(const std::string& name);
    int GetReserved() const { return m_Reserved; }
    int GetRecordCount() const { return m_RecordCount; }
    int GetRecordSize() const { return m_RecordSize; }
    void SetReserved(int reserved) { m_Reserved = reserved; }
    void SetRecordCount(int count) { m_RecordCount = count; }
    void SetRecordSize(int size) { m_RecordSize = size; }

    // The 44 header bytes as a cache file holds them, with the given record count.
    void MakeHeaderImage(unsigned char* header, int recordCount) const;
    // True when a header read from a cache names this table and its record size.
    bool HeaderMatches(const unsigned char* header) const;

    // --- Folders and file names ------------------------------------------------
    // The folder rule: the first entry matching "DataFiles (*" in the program
    // folder, when a directory, is the data folder; only when nothing matches
    // there, the first directory matching "../../DataFiles (*" is the data folder
    // and the user folder both (a development layout); only when nothing matches
    // there either, the first entry matching "DataFiles (*" in the installation's
    // data folder (<prefix>/share/torvane for a program in <prefix>/bin), when a
    // directory, is the data folder. Otherwise the user folder
    // is $TORVANE_USER_DIR, else $XDG_DATA_HOME/torvane, else
    // ~/.local/share/torvane; TORVANE_USER_DIR wins over the development layout.
    // Matches are taken in name order so that the choice is repeatable. No
    // folder is created.
    // The folder beside the program is the program's own. The other two lie
    // where other users may have made them first (a build or a prefix in
    // /tmp), so each is taken only when CheckInstallationPath with
    // programOwner passes its parent, it and its route subfolder, and then
    // by its real path, so that no link changed later leads the reads of its
    // files elsewhere; a refused one counts as not there, and its refusal is
    // kept when no data folder is taken.
    // The base caches stay beside the data when the data folder can be
    // written, else they go to BaseCacheFolderFor(data folder).
    static DATA_FOLDERS FindFolders(const std::filesystem::path& programFolder, uid_t programOwner);
    // The same for the running program's owner (GetProgramOwner).
    static DATA_FOLDERS FindFolders(const std::filesystem::path& programFolder);
    static DATA_FOLDERS FindFolders();
    // The folder of the base caches of a data folder that cannot be written:
    // $XDG_CACHE_HOME/torvane (else ~/.cache/torvane), then one folder per data
    // folder, named after its last component and a hash of its whole path.
    static std::string BaseCacheFolderFor(const std::string& dataFolder);
    // Folders that every table constructed afterwards takes instead of searching
    // (tests, tools); null restores the search. Not owned.
    static void SetDefaultFolders(const DATA_FOLDERS* folders);
    // Makes every write of a file for which fault returns true fail as a
    // failed write does, its target left as it was; an empty function for
    // none. For tests of what a failed save leaves behind.
    static void SetWriteFaultForTests(std::function<bool(const std::string& path)> fault);

    const std::string& GetDataFolder() const { return m_DataFolder; }
    const std::string& GetUserFolder() const { return m_UserFolder; }
    const std::string& GetInstallParentFolder() const { return m_InstallParent; }
    // "Route Files/": the tables of routes pass it before their name.
    const std::string& GetRouteSubfolder() const { return m_RouteSubfolder; }
    // Empty when the base caches lie in the data folder.
    const std::string& GetBaseCacheFolder() const { return m_BaseCacheFolder; }
    // Why the search refused the data folder it found (DATA_FOLDERS::refusal).
    const std::string& GetFolderRefusal() const { return m_FolderRefusal; }
    void SetFolders(const std::string& dataFolder, const std::string& userFolder,
                    const std::string& baseCacheFolder = std::string());

    // dataFolder/name.ext for the base part, userFolder/nameU.ext for the user
    // part; ext is the cache extension when binary, else "csv". A base cache is
    // named in the base-cache folder when there is one.
    std::string MakeFileName(const std::string& name, bool binary, bool user) const;
    // The extension of the table's cache files, without its point: "dat"
    // unless a table keeps its caches under another (the legs' segment files
    // use "leg"). Only the extension changes, never a folder's name.
    const std::string& GetCacheExtension() const { return m_CacheExtension; }
    void SetCacheExtension(const std::string& extension) { m_CacheExtension = extension; }
    // The name the table's files take before MakeFileName's rule: the table
    // name, unless SetFileStem gave another (the route tables put their
    // subfolder before it: "Route Files/Route"). The cache header keeps the
    // bare table name either way.
    std::string GetFileStem() const;
    void SetFileStem(const std::string& stem) { m_FileStem = stem; }
    std::string GetBaseFileName(bool binary) const;
    std::string GetUserFileName(bool binary) const;
    std::string GetPartFileName(bool binary, bool user) const;
    // The user part's file of the shipped records that the user deleted or
    // changed (userFolder/nameU.del), in the table's CSV form: the shipped
    // files are never written, so the user part remembers what is to be left
    // out of them (a changed record's new version is among the user's).
    std::string GetDeletedFileName() const;
    // The file whose lock a program holds while it reads and writes the
    // user part's files (userFolder/nameU.lock), so that two programs of one
    // user saving one table each add their change to what the other saved.
    std::string GetLockFileName() const;
    // The cache file of a part to read: the one MakeFileName names, except that
    // a base cache kept in the base-cache folder gives way to the data folder's
    // own cache when it is missing or older than that one (a shipped cache).
    std::string GetCacheReadPath(bool user) const;
    // The installation parent folder followed by relative.
    std::string GetInstallPath(const std::string& relative) const;

    // --- Opening and closing (0 success, -1 cannot open) ----------------------
    // durable: a file written for the user, flushed to the disk before it
    // replaces the old one.
    [[nodiscard]] int OpenTextFile(const std::string& path, bool write, bool durable = false);
    [[nodiscard]] int OpenBinaryFile(const std::string& path, bool write, bool durable = false);
    // A file opened for writing replaces its target here when every write
    // succeeded; -1 when a write had failed (the target is left as it was) or the
    // file could not be finished. 0 when none was open.
    [[nodiscard]] int CloseTextFile();
    [[nodiscard]] int CloseBinaryFile();
    bool IsTextFileOpen() const { return m_TextFile != nullptr; }
    bool IsBinaryFileOpen() const { return m_BinaryFile != nullptr; }
    // The path of the open text file and the number of the last line read (the
    // header is line 1; the rest of a line too long is that line still), for
    // messages.
    const std::string& GetTextFilePath() const { return m_TextPath; }
    int GetTextLineNumber() const { return m_TextLine; }
    const std::string& GetBinaryFilePath() const { return m_BinaryPath; }

    // --- Transfer: 0 success; 1 end of file (reads); -1 no file of that kind
    // open; -2 opened the other way; -3 read or write error ---------------------
    // Zero-fills HEADER_SIZE bytes of buffer and reads them.
    [[nodiscard]] int ReadHeader(unsigned char* buffer);
    // Zero-fills record-size bytes and reads one record; a record cut short by
    // the end of the file counts as end of file.
    [[nodiscard]] int ReadRecord(unsigned char* buffer);
    [[nodiscard]] int WriteHeader(const unsigned char* buffer);
    [[nodiscard]] int WriteRecord(const unsigned char* buffer);
    // Zero-fills the read buffer and reads one line into it: at most 2046 bytes
    // and its end (LF, CR LF or a lone CR), given as a line feed, or at most
    // 2047 bytes that end the file. In the user's own files a lone CR ends a
    // line only when it ended the first one (ReadTextPart). 1 when the file
    // has no more lines. A line that does not fit is left unread past the
    // buffer, and LastLineTooLong() tells so. LastLineEnded() is false for a
    // last line that the file ends without a line end; LastLineLength() is
    // the bytes of the line before its end.
    [[nodiscard]] int ReadLine();
    bool LastLineTooLong() const { return m_TextLineTooLong; }
    bool LastLineEnded() const { return m_TextLineEnded; }
    int LastLineLength() const { return m_TextLineLength; }
    // Writes the line buffer up to its first NUL.
    [[nodiscard]] int WriteLine();

    // --- The shared buffers and the field readers ------------------------------
    static char* ReadBuffer();
    static char* LineBuffer();

    // Each reader takes the position where a field begins and returns the
    // position after the field's delimiter (comma, line feed or NUL), which it
    // overwrites with NUL. A null position gives 0, 0.0, "" or false and null; a
    // position outside the read buffer gives null and leaves the value alone; a
    // field whose scan reaches the buffer's last byte gives null (the line was
    // too long). Conversions as atoi/atof, in the C locale: leading blanks
    // skipped, conversion stops at the first character that does not fit, an
    // empty or non-numeric field is 0.
    static char* ReadInt(char* position, int& value);
    static char* ReadDouble(char* position, double& value);
    static char* ReadString(char* position, std::string& value);
    static char* ReadBool(char* position, bool& value);
    // Cuts the field at position as the readers do and returns its text
    // (fieldText) without converting it; the base of the readers above.
    static char* ReadField(char* position, const char*& fieldText);

    // Appenders build one line in the line buffer: each writes its text at
    // position, adds the characters written to count and returns the position
    // after them; null (nothing written) when the position is null or outside
    // the buffer, or when the text and its NUL would reach the buffer's end.
    static char* AppendComma(char* position, int& count);
    static char* AppendNewLine(char* position, int& count);
    static char* AppendInt(char* position, int& count, int value);
    static char* AppendDouble(char* position, int& count, double value);
    static char* AppendString(char* position, int& count, const std::string& text);
    static char* AppendBool(char* position, int& count, bool value);

    // --- Number conversions of the files ---------------------------------------
    // "%0.6f" without trailing zeros, nor a trailing point (2.5, 7, -0, 100).
    static std::string FormatCsvDouble(double value);
    // The double that a cached 4-byte float stands for: the float's value
    // rounded to seven significant digits ("%0.6e" and back), so 3.42 stored
    // comes back as the double nearest 3.42.
    static double FloatToDouble(float value);
    // atoi/atof of a field, in the C locale. ParseCsvInt reports through ok
    // whether the field is a whole number that fits an int: blanks, an
    // optional sign and digits, then blanks only (a blank field is 0 and
    // whole); what atoi reads is returned all the same. ParseCsvDouble
    // reports likewise whether the field is wholly a number: blanks, an
    // optional sign and a decimal number (an exponent allowed), then blanks
    // only; too large a number is infinite and whole.
    static int ParseCsvInt(const char* text, bool* ok = nullptr);
    static double ParseCsvDouble(const char* text, bool* ok = nullptr);
    // How a table's line reader takes a decimal field: as the shipped files
    // are read, whose reading is documented (atof: "12ab" is 12, an empty
    // field 0), or as the user's own files are, which only the program and
    // the user write: a field that is not wholly a number is refused there,
    // as an integer field is in every file, and so is a number field of
    // either kind left empty.
    enum class Decimals { Leading, Whole };

    // --- Problems found in the files -------------------------------------------
    // Each names the file, the line or record and what was expected and found.
    // Load clears them; record operations add to them.
    const std::vector<std::string>& GetProblems() const { return m_Problems; }
    void ClearProblems() { m_Problems.clear(); }
    void ReportProblem(std::string text) { m_Problems.push_back(std::move(text)); }

protected:
    // The loops over one part's file that every table shares. Each reports what
    // went wrong (file, line or record, expected and found) to the problems and
    // returns PART_READ, or how the part failed: PART_NOT_OPENED (not
    // reported: a missing part is often normal), PART_BAD_HEADER,
    // PART_READ_ERROR or PART_BAD_RECORD (data_file_results.h). What was taken
    // before a failure stays taken.

    // Reads a CSV part: the first line must name the columns of header, in
    // any letter case, with blanks around the names and after the byte order
    // mark that spreadsheet editors put first (none of which changes a
    // record), else the part fails as PART_BAD_HEADER; an empty file is an
    // empty part (headerRead tells it apart). Each further line goes, in the
    // read buffer, to takeLine, which parses it and returns false with a
    // problem text when the line cannot be taken. A last line that the file
    // ends without a line end and with fewer fields than header has columns
    // is a file cut short: it fails the part. Each problem gets the file and
    // line put before it.
    //
    // The user's own files (their records, and the list of the shipped
    // records they changed or deleted) have no other copy of lines added by
    // hand, so they are read on past damage (ReadOn), each line judged by
    // this one ladder: every line that can be taken is, each damaged line is
    // reported, a first line that is not the header is tried as a record
    // (the header may be what was lost), and the result is the first damage:
    // PART_BAD_HEADER (the first line, or an empty file), PART_BAD_RECORD (a
    // later line) or PART_READ_ERROR (a file that is there but cannot be
    // opened or read whole). And they are held to what the program and a
    // user's editor write: a line holding a control character other than its
    // line end and TAB (a NUL of a zero-filled tail that a crash while
    // writing left, a stray CR) is damage, the header line too; a lone CR
    // ends a line only in a file whose first line it ends (ReadLine); every
    // line, the last too, ends with its line end (one without it was cut,
    // perhaps inside a number that still reads as one) and has as many
    // fields as header has columns; and a number field must be wholly a
    // number, not empty (Decimals::Whole, through the table's line reader).
    enum class CsvDamage { StopReading, ReadOn };
    [[nodiscard]] int ReadTextPart(const std::string& path, const std::string& header,
                                   const std::function<bool(std::string& problem)>& takeLine,
                                   bool* headerRead = nullptr, CsvDamage onDamage = CsvDamage::StopReading);
    // Reads a cache part: the header must name this table and its record size;
    // then expect(std::size_t count) learns how many whole records follow, and
    // each of them goes to takeRecord(const unsigned char* record, std::string&
    // problem), which returns false with a problem text for a damaged record.
    // Bytes after the last whole record are reported and ignored, and so is a
    // file that holds fewer whole records than its header counts. A template,
    // unlike the other loops: a cache record takes only some tens of
    // nanoseconds to unpack, and the start-up load is hundreds of them, so an
    // indirect call per record would be a share of it.
    template <class Expect, class TakeRecord>
    [[nodiscard]] int ReadBinaryPart(const std::string& path, Expect&& expect, TakeRecord&& takeRecord)
    {
        CACHE_RECORDS records;
        if (const int opened = readCacheRecords(path, records); opened != 0)
            return opened;
        expect(records.count);
        const std::size_t size = static_cast<std::size_t>(m_RecordSize);
        std::string problem; // set only by the record that fails
        for (std::size_t i = 0; i < records.count; ++i) {
            if (!takeRecord(records.first + i * size, problem)) {
                reportRecordProblem(path, static_cast<int>(i + 1), problem);
                return PART_BAD_RECORD;
            }
        }
        return finishCacheRecords(path, records);
    }
    // Writes a cache part of count records, each packed by packRecord into a
    // zero-filled buffer; the target is replaced only when all went well. A
    // base cache's folder in the user's cache is made when missing. durable as
    // for OpenBinaryFile. whenStale: a target that holds these bytes already
    // is left alone (0): a start-up that finds nothing changed writes nothing.
    [[nodiscard]] int WriteBinaryPart(
        const std::string& path, int count,
        const std::function<bool(int index, unsigned char* record, std::string& problem)>& packRecord,
        bool durable = false, bool whenStale = false);
    // Writes a CSV part: the header text, then count lines that formatRecord
    // builds in the line buffer (false when the line does not fit); the target is
    // replaced only when all went well.
    [[nodiscard]] int WriteTextPart(const std::string& path, const std::string& header, int count,
                                    const std::function<bool(int index)>& formatRecord, bool durable = false);

    // Why the last write failed ("No space left on device", "cannot
    // replace: Permission denied"), without the file's name, for problem
    // texts that name the file themselves.
    const std::string& LastWriteError() const { return m_LastWriteError; }
    // Its errno; 0 when it was none (a record refused, say).
    int LastWriteErrno() const { return m_LastWriteErrno; }
    // The last write failed with error, said as text (strerror when empty).
    void setWriteError(int error, std::string text = {});

    // For its life, a file written through OpenTextFile or OpenBinaryFile
    // joins stage when it is closed whole, instead of replacing its target,
    // and RemoveFile stages the removal: the save then commits them
    // together under its lock (atomic_file.h).
    class CStagedWrites {
    public:
        CStagedWrites(CDataFile& file, CStagedFiles& stage) : m_File(file) { m_File.m_Stage = &stage; }
        ~CStagedWrites() { m_File.m_Stage = nullptr; }
        CStagedWrites(const CStagedWrites&) = delete;
        CStagedWrites& operator=(const CStagedWrites&) = delete;

    private:
        CDataFile& m_File;
    };
    // Removes the file at path (one that is not there is no failure), or
    // stages its removal; 0, or -1 (reported).
    [[nodiscard]] int RemoveFile(const std::string& path);

private:
    // A cache part's file as read whole.
    struct CACHE_RECORDS {
        std::unique_ptr<unsigned char[]> file;
        const unsigned char* first = nullptr; // the first record, after the header
        std::size_t count = 0;                // whole records
        std::size_t trailing = 0;             // bytes after the last of them
        int counted = 0;                      // the records the header counts
        bool readFailed = false;              // the file ends early at a read error
    };
    // Reads the file and checks its header: PART_READ; PART_NOT_OPENED
    // (nothing reported); PART_BAD_HEADER or PART_READ_ERROR for a header that
    // is short, unreadable or another table's (reported).
    [[nodiscard]] int readCacheRecords(const std::string& path, CACHE_RECORDS& records);
    // After the records were taken: a read error fails the part
    // (PART_READ_ERROR); fewer whole records than the header counts (a file
    // cut short) and bytes after the last whole record are reported
    // (PART_READ).
    [[nodiscard]] int finishCacheRecords(const std::string& path, const CACHE_RECORDS& records);
    void reportRecordProblem(const std::string& path, int record, const std::string& problem);

    [[nodiscard]] int closeFile(std::FILE*& file, std::unique_ptr<CTempFileBeside>& temp, bool& failed,
                                std::string& path, bool durable);

    char m_Name[NAME_SIZE];
    int m_Reserved = -1;
    int m_RecordCount = -1;
    int m_RecordSize = -1;

    std::string m_UserFolder;
    std::string m_DataFolder;
    std::string m_InstallParent;
    std::string m_BaseCacheFolder;
    std::string m_FolderRefusal;
    std::string m_FileStem;
    std::string m_CacheExtension = "dat";
    bool m_TextWrite = false;
    bool m_BinaryWrite = false;
    std::FILE* m_TextFile = nullptr;
    std::FILE* m_BinaryFile = nullptr;
    std::string m_RouteSubfolder = std::string(ROUTE_SUBFOLDER) + "/";

    // Writes go to a temporary file beside the target until the file is closed.
    std::unique_ptr<CTempFileBeside> m_TextTemp;
    std::unique_ptr<CTempFileBeside> m_BinaryTemp;
    CStagedFiles* m_Stage = nullptr; // CStagedWrites
    bool m_TextWriteFailed = false;
    bool m_BinaryWriteFailed = false;
    bool m_TextDurable = false;
    bool m_BinaryDurable = false;
    std::string m_TextPath;
    std::string m_BinaryPath;
    int m_TextLine = 0;
    // How ReadLine takes a CR that no LF follows. In every file as a line
    // end (OpenTextFile sets it). In the user's own files (ReadTextPart with
    // ReadOn) as their first line end takes it: a line end in a file whose
    // lines end so, else a byte of its line, so that a CR that damage put
    // inside a field cannot split its line in two, each of which might read
    // as a record.
    enum class LoneCr { EndsLine, AsFirstLineEnd, InLine };
    LoneCr m_TextLoneCr = LoneCr::EndsLine;
    bool m_TextLineTooLong = false;
    bool m_TextLineEnded = false;
    int m_TextLineLength = 0;
    std::string m_LastWriteError;
    int m_LastWriteErrno = 0;

    std::vector<std::string> m_Problems;
};
