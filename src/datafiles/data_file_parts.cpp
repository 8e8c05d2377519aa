// The per-part file loops of CDataFile: what every table does with one CSV or
// cache file, whatever its record.
#include "datafiles/data_file.h"

#include "datafiles/data_file_messages.h"
#include "datafiles/data_file_results.h"
#include "datafiles/record_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether a first line names the columns of header: the same names in the
// same order, in any letter case and with blanks around them, after the byte
// order mark that some editors put first.
bool isHeaderLine(std::string_view line, std::string_view header)
{
    if (line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    for (;;) {
        const std::size_t lineComma = line.find(',');
        const std::size_t headerComma = header.find(',');
        if (!record_codec::EqualsNoCase(trimmed(line.substr(0, lineComma)),
                                        trimmed(header.substr(0, headerComma))))
            return false;
        if (lineComma == std::string_view::npos || headerComma == std::string_view::npos)
            return lineComma == headerComma;
        line.remove_prefix(lineComma + 1);
        header.remove_prefix(headerComma + 1);
    }
}

// The fields of the line of length bytes in the read buffer, as the field
// readers cut them: a NUL inside the line ends a field as a comma does.
int fieldsOfLine(const char* line, int length)
{
    int fields = 1;
    for (int i = 0; i < length; ++i)
        if (line[i] == ',' || line[i] == '\0')
            ++fields;
    return fields;
}

// Where the line holds a control character, or npos. The program writes
// none but TAB, which its texts keep (CleanText): any other, a NUL above
// all (a crash while writing leaves a zero-filled tail), is damage, which a
// field reader would otherwise end a field at or take into a text unseen.
std::size_t controlCharacterAt(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return i;
    }
    return std::string_view::npos;
}

// The problem of a line whose control character is at.
std::string controlCharacterProblem(std::string_view line, std::size_t at)
{
    return LineControlCharacterText(static_cast<unsigned char>(line[at]), static_cast<int>(at + 1));
}

int columnsOf(std::string_view header)
{
    return 1 + static_cast<int>(std::count(header.begin(), header.end(), ','));
}

// Reads the open text file to its end, handing visit the number of each line
// until it answers false to stop: an over-long line counts once, visit seeing
// its first piece (LastLineTooLong() says so) and none of the rest. Closes
// the file; the number of lines read, or -1 when a read failed.
template <class Visit> int readLines(CDataFile& file, Visit visit)
{
    int number = 0;
    bool restOfLine = false; // the piece read is the rest of an over-long line
    int result = 0;
    while ((result = file.ReadLine()) == 0) {
        const bool rest = restOfLine;
        restOfLine = file.LastLineTooLong();
        if (rest)
            continue;
        if (!visit(++number))
            break;
    }
    // Opened for reading: closing it cannot fail.
    static_cast<void>(file.CloseTextFile());
    return result < 0 ? -1 : number;
}

} // namespace

int CDataFile::ReadTextPart(const std::string& path, const std::string& header,
                            const std::function<bool(std::string& problem)>& takeLine, bool* headerRead,
                            CsvDamage onDamage)
{
    const bool readOn = onDamage == CsvDamage::ReadOn;
    if (headerRead)
        *headerRead = false;
    if (OpenTextFile(path, false) != 0) {
        if (!readOn || errno == ENOENT)
            return PART_NOT_OPENED;
        // There, but not to be read: the next save would replace it unread.
        ReportProblem(ReadFailedText(path));
        return PART_READ_ERROR;
    }
    if (readOn)
        m_TextLoneCr = LoneCr::AsFirstLineEnd;
    const int columns = columnsOf(header);
    int damage = PART_READ;
    const int lines = readLines(*this, [&](int number) {
        if (number == 1 && headerRead)
            *headerRead = true;
        const std::string_view line(ReadBuffer(), static_cast<std::size_t>(LastLineLength()));
        std::string problem;
        bool taken = false;
        // Counted only where a line's shape is judged: not for every line of
        // a shipped file, read as it stands.
        const auto fields = [this] { return fieldsOfLine(ReadBuffer(), LastLineLength()); };
        if (LastLineTooLong()) {
            problem = LineTooLongText(BUFFER_SIZE - 2);
        } else if (const std::size_t at = readOn ? controlCharacterAt(line) : std::string_view::npos;
                   at != std::string_view::npos) {
            // Neither a record nor, on the first line, the header.
            problem = controlCharacterProblem(line, at);
        } else if (readOn && !LastLineEnded()) {
            // The program ends every line it writes, so one without its end
            // was cut, perhaps inside its last number ("3.7361" cut to
            // "3.73" reads as another record), whatever fields it kept.
            problem = LineCutShortText(fields(), columns);
        } else if (number == 1) {
            // A file that does not start with its header is not what the
            // table wrote: most often one whose header was lost, whose first
            // line is a record that would otherwise be skipped unseen.
            if (isHeaderLine(line, header))
                return true;
            problem = HeaderLineText(std::string(line), header);
            std::string ignored;
            taken = readOn && fields() == columns && takeLine(ignored);
        } else if (!LastLineEnded() && fields() < columns) {
            // A last line without its line end and short of fields is a file
            // cut inside that line, not a record with empty fields.
            problem = LineCutShortText(fields(), columns);
        } else if (readOn && fields() != columns) {
            // The program writes every field of a record and no more (its
            // texts hold no comma), so a line with another count lost
            // fields or gained some: read as a record, it would be one that
            // nobody wrote ("Meritor,1,3.36,,41" as the ratio 3.36).
            problem = LineFieldCountText(fields(), columns);
        } else {
            taken = takeLine(problem);
        }
        if (taken && number > 1)
            return true;
        ReportProblem(ProblemText(LineContextText(path, number), problem));
        if (damage == PART_READ)
            damage = number == 1 ? PART_BAD_HEADER : PART_BAD_RECORD;
        return readOn;
    });
    if (lines < 0) {
        ReportProblem(ReadFailedText(path));
        return PART_READ_ERROR;
    }
    if (lines == 0 && readOn) {
        // The program writes its header into every file it writes.
        ReportProblem(ProblemText(LineContextText(path, 1), HeaderLineText(std::string(), header)));
        return PART_BAD_HEADER;
    }
    return damage;
}

namespace {
// Reads the whole file at path into bytes: 0; -1 it cannot be opened; -3 a
// read failed, bytes holding what came before. A regular file is read with one
// call sized from its length (system calls are the larger part of reading a
// small file), anything else until its end.
[[nodiscard]] int readWholeFile(const std::string& path, std::unique_ptr<unsigned char[]>& bytes,
                                std::size_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const std::size_t length = regular ? static_cast<std::size_t>(info.st_size) : 0;
    std::size_t capacity = regular ? length : 65536;
    bytes = std::make_unique_for_overwrite<unsigned char[]>(capacity);
    size = 0;
    int result = 0;
    while (!regular || size < length) {
        if (size == capacity) {
            auto larger = std::make_unique_for_overwrite<unsigned char[]>(capacity * 2);
            std::memcpy(larger.get(), bytes.get(), size);
            bytes = std::move(larger);
            capacity *= 2;
        }
        const ssize_t got = ::read(fd, bytes.get() + size, capacity - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result = -3;
            break;
        }
        if (got == 0)
            break; // a file cut shorter since it was measured ends here
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return result;
}

int getInt32(const unsigned char* p)
{
    return static_cast<int>(static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8) |
                            (static_cast<unsigned>(p[2]) << 16) | (static_cast<unsigned>(p[3]) << 24));
}
} // namespace

int CDataFile::readCacheRecords(const std::string& path, CACHE_RECORDS& records)
{
    if (m_RecordSize <= 0)
        return PART_NOT_OPENED;
    std::size_t size = 0;
    const int read = readWholeFile(path, records.file, size);
    if (read == -1)
        return PART_NOT_OPENED;
    if (size < static_cast<std::size_t>(HEADER_SIZE)) {
        ReportProblem(read == 0 ? HeaderShortText(path) : ReadFailedText(path));
        return read == 0 ? PART_BAD_HEADER : PART_READ_ERROR;
    }
    const unsigned char* header = records.file.get();
    if (!HeaderMatches(header)) {
        const char* foundName = reinterpret_cast<const char*>(header);
        ReportProblem(HeaderMismatchText(path, std::string(foundName, strnlen(foundName, NAME_SIZE)),
                                         getInt32(header + 40), GetName(), m_RecordSize));
        return PART_BAD_HEADER;
    }
    // A read error keeps the whole records before it and fails the part.
    const std::size_t body = size - HEADER_SIZE;
    records.first = header + HEADER_SIZE;
    records.count = body / static_cast<std::size_t>(m_RecordSize);
    records.trailing = body % static_cast<std::size_t>(m_RecordSize);
    records.counted = getInt32(header + 36);
    records.readFailed = read != 0;
    return PART_READ;
}

int CDataFile::finishCacheRecords(const std::string& path, const CACHE_RECORDS& records)
{
    if (records.readFailed) {
        ReportProblem(ReadFailedText(path));
        return PART_READ_ERROR;
    }
    // Fewer whole records than counted: the file was cut, and the records
    // lost with its end are no longer anywhere but in its CSV, which the load
    // policies read first. The whole records are still taken, as they are
    // from a file whose header counts wrong.
    if (records.counted > 0 && static_cast<std::size_t>(records.counted) > records.count)
        ReportProblem(CacheCutShortText(path, records.counted, static_cast<long long>(records.count)));
    // What lies past the last whole record is a record cut short.
    if (records.trailing != 0)
        ReportProblem(TrailingBytesText(path, static_cast<long long>(records.trailing), m_RecordSize));
    return PART_READ;
}

void CDataFile::reportRecordProblem(const std::string& path, int record, const std::string& problem)
{
    ReportProblem(ProblemText(RecordContextText(path, record), problem));
}

int CDataFile::WriteBinaryPart(
    const std::string& path, int count,
    const std::function<bool(int index, unsigned char* record, std::string& problem)>& packRecord,
    bool durable, bool whenStale)
{
    if (m_RecordSize <= 0 || count < 0) {
        setWriteError(EINVAL);
        ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    const std::size_t size = static_cast<std::size_t>(m_RecordSize);
    unsigned char header[HEADER_SIZE];
    MakeHeaderImage(header, count);
    std::vector<unsigned char> record(size);
    std::string refusal;
    // Record i into record; false (reported) when it would read back as
    // another, and then no file is written: the cache that was there stays.
    const auto pack = [&](int i) {
        std::fill(record.begin(), record.end(), 0);
        if (packRecord(i, record.data(), refusal))
            return true;
        ReportProblem(ProblemText(RecordContextText(path, i + 1), refusal));
        return false;
    };
    if (whenStale) {
        std::unique_ptr<unsigned char[]> current;
        std::size_t length = 0;
        if (readWholeFile(path, current, length) == 0 &&
            length == HEADER_SIZE + static_cast<std::size_t>(count) * size &&
            std::memcmp(current.get(), header, HEADER_SIZE) == 0) {
            bool same = true;
            for (int i = 0; same && i < count; ++i) {
                if (!pack(i)) {
                    setWriteError(0, refusal);
                    return -1;
                }
                same = std::memcmp(current.get() + HEADER_SIZE + static_cast<std::size_t>(i) * size,
                                   record.data(), size) == 0;
            }
            if (same)
                return 0;
        }
    }
    if (!m_BaseCacheFolder.empty() && path.starts_with(m_BaseCacheFolder + "/")) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    }
    if (OpenBinaryFile(path, true, durable) != 0) {
        ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    bool ok = WriteHeader(header) == 0;
    bool refused = false;
    for (int i = 0; ok && i < count; ++i) {
        if (!pack(i)) {
            m_BinaryWriteFailed = true;
            refused = true;
            break;
        }
        ok = WriteRecord(record.data()) == 0;
    }
    if (CloseBinaryFile() != 0) {
        if (refused)
            setWriteError(0, refusal);
        else
            ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    return 0;
}

int CDataFile::WriteTextPart(const std::string& path, const std::string& header, int count,
                             const std::function<bool(int index)>& formatRecord, bool durable)
{
    if (OpenTextFile(path, true, durable) != 0) {
        ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    std::memset(LineBuffer(), 0, BUFFER_SIZE);
    int length = 0;
    char* position = AppendNewLine(AppendString(LineBuffer(), length, header), length);
    bool ok = position != nullptr && WriteLine() == 0;
    bool refused = false;
    for (int i = 0; ok && i < count; ++i) {
        if (!formatRecord(i)) {
            // A cut line would read back as another record: the file is not replaced.
            ReportProblem(LineDoesNotFitText(path, i + 1, BUFFER_SIZE - 2));
            refused = true;
            ok = false;
            break;
        }
        ok = WriteLine() == 0;
    }
    if (!ok)
        m_TextWriteFailed = true;
    if (CloseTextFile() != 0) {
        if (refused)
            setWriteError(0, m_Problems.back());
        else
            ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    return 0;
}
