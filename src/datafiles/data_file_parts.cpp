// The per-part file loops of CDataFile: what every table does with one CSV or
// cache file, whatever its record.
#include "datafiles/data_file.h"

#include "datafiles/data_file_messages.h"

#include <cstring>

int CDataFile::ReadTextPart(const std::string& path, const std::function<bool(std::string& problem)>& takeLine)
{
    if (OpenTextFile(path, false) != 0)
        return -1;
    int result = ReadLine(); // the header line, whatever it says
    if (result == 1) {
        CloseTextFile();
        return 0;
    }
    while (result == 0) {
        result = ReadLine();
        if (result != 0)
            break;
        std::string problem;
        if (!takeLine(problem)) {
            ReportProblem(ProblemText(LineContextText(path, GetTextLineNumber()), problem));
            CloseTextFile();
            return -1;
        }
    }
    CloseTextFile();
    if (result < 0) {
        ReportProblem(ReadFailedText(path));
        return -1;
    }
    return 0;
}

int CDataFile::ReadBinaryPart(const std::string& path,
                              const std::function<bool(const unsigned char* record, std::string& problem)>& takeRecord)
{
    if (m_RecordSize <= 0 || OpenBinaryFile(path, false) != 0)
        return -1;
    unsigned char header[HEADER_SIZE];
    const int headerResult = ReadHeader(header);
    if (headerResult != 0) {
        ReportProblem(headerResult == 1 ? HeaderShortText(path) : ReadFailedText(path));
        CloseBinaryFile();
        return -1;
    }
    if (!HeaderMatches(header)) {
        const char* foundName = reinterpret_cast<const char*>(header);
        const int foundSize = static_cast<int>(static_cast<unsigned>(header[40]) | (static_cast<unsigned>(header[41]) << 8) |
                                               (static_cast<unsigned>(header[42]) << 16) |
                                               (static_cast<unsigned>(header[43]) << 24));
        ReportProblem(HeaderMismatchText(path, std::string(foundName, strnlen(foundName, NAME_SIZE)), foundSize,
                                         GetName(), m_RecordSize));
        CloseBinaryFile();
        return -1;
    }
    // The records are read in one go and taken from memory; a read error keeps
    // the whole records before it and fails the part.
    std::vector<unsigned char> body;
    unsigned char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, m_BinaryFile)) > 0)
        body.insert(body.end(), chunk, chunk + got);
    const bool readError = std::ferror(m_BinaryFile) != 0;
    CloseBinaryFile();
    const std::size_t size = static_cast<std::size_t>(m_RecordSize);
    const std::size_t whole = body.size() / size;
    for (std::size_t i = 0; i < whole; ++i) {
        std::string problem;
        if (!takeRecord(body.data() + i * size, problem)) {
            ReportProblem(ProblemText(RecordContextText(path, static_cast<int>(i + 1)), problem));
            return -1;
        }
    }
    if (readError) {
        ReportProblem(ReadFailedText(path));
        return -1;
    }
    // What lies past the last whole record is a record cut short.
    if (body.size() % size != 0)
        ReportProblem(TrailingBytesText(path, static_cast<long long>(body.size() % size), m_RecordSize));
    return 0;
}

int CDataFile::WriteBinaryPart(const std::string& path, int count,
                               const std::function<bool(int index, unsigned char* record, std::string& problem)>& packRecord)
{
    if (m_RecordSize <= 0 || OpenBinaryFile(path, true) != 0) {
        ReportProblem(WriteFailedText(path, std::strerror(errno)));
        return -1;
    }
    unsigned char header[HEADER_SIZE];
    MakeHeaderImage(header, count);
    bool ok = WriteHeader(header) == 0;
    bool refused = false;
    std::vector<unsigned char> record(static_cast<std::size_t>(m_RecordSize));
    for (int i = 0; ok && i < count; ++i) {
        std::fill(record.begin(), record.end(), 0);
        std::string problem;
        if (!packRecord(i, record.data(), problem)) {
            // A record that would read back as another is not written, and
            // neither is the file: the cache that was there stays.
            ReportProblem(ProblemText(RecordContextText(path, i + 1), problem));
            m_BinaryWriteFailed = true;
            refused = true;
            break;
        }
        ok = WriteRecord(record.data()) == 0;
    }
    if (CloseBinaryFile() != 0) {
        if (!refused)
            ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    return 0;
}

int CDataFile::WriteTextPart(const std::string& path, const std::string& header, int count,
                             const std::function<bool(int index)>& formatRecord)
{
    if (OpenTextFile(path, true) != 0) {
        ReportProblem(WriteFailedText(path, std::strerror(errno)));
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
        if (!refused)
            ReportProblem(WriteFailedText(path, m_LastWriteError));
        return -1;
    }
    return 0;
}
