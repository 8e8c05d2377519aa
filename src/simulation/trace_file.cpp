/*
 * Writes the trace of a run line by line to a temporary file that Close puts in place. The line
 * count doubles as the state of the block: 0 means a header is due, so WriteHeaderIfDue must come
 * before WriteRow, whose count would otherwise suppress the header.
 */
#include "simulation/trace_file.h"

#include "foundation/current_user.h"
#include "simulation/data_log.h"

namespace {

constexpr const char* LINE_END = "\r\n";

} // namespace

bool CTraceFile::IsTracedLevel(AccessLevel accessLevel)
{
    return CCurrentUser::OpensDataEditors(accessLevel);
}

std::filesystem::path CTraceFile::TracePath(const std::filesystem::path& userDataFolder,
                                            const std::string& title)
{
    std::string name = title;
    for (char& c : name) {
        // As a signed char, a byte from 0x80 up would be negative, count as a control character
        // and spoil accented titles.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f)
            c = '_';
    }
    if (name.empty() || name == "." || name == "..")
        name.assign(1, '_');
    name += ".txt";
    return userDataFolder / name;
}

bool CTraceFile::Open(const std::filesystem::path& target)
{
    if (!m_Out.Open(target))
        return false;
    m_Lines = 0;
    return true;
}

void CTraceFile::WriteHeaderIfDue(const CDataLog& record)
{
    if (!m_Out.IsOpen() || m_Lines != 0)
        return;
    std::string header;
    record.WriteHeader(header);
    writeLine("");
    writeLine(header);
    // The header counts as a line and the empty one does not; any value but 0 stops a second
    // header.
    m_Lines = 1;
}

void CTraceFile::WriteRow(const CDataLog& record)
{
    if (!m_Out.IsOpen())
        return;
    std::string row;
    record.WriteRow(row);
    writeLine(row);
    ++m_Lines;
}

void CTraceFile::writeLine(const std::string& line)
{
    std::FILE* file = m_Out.File();
    std::fputs(line.c_str(), file);
    std::fputs(LINE_END, file);
    // Whoever follows a long run reads the trace as it grows.
    std::fflush(file);
}
