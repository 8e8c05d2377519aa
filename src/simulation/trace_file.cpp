#include "simulation/trace_file.h"

#include "simulation/data_log.h"

namespace {

constexpr const char* LINE_END = "\r\n";

} // namespace

bool CTraceFile::IsTracedLevel(int accessLevel) { return accessLevel != 0 && accessLevel != 2; }

std::filesystem::path CTraceFile::TracePath(const std::filesystem::path& userDataFolder, const std::string& title)
{
    std::string name = title;
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f)
            c = '_';
    }
    if (name.empty() || name == "." || name == "..")
        name.assign(1, '_');
    name += ".txt";
    return userDataFolder / name;
}

CTraceFile::~CTraceFile() { Close(); }

bool CTraceFile::Open(const std::filesystem::path& target)
{
    Close();
    auto temp = std::make_unique<CTempFileBeside>(target);
    if (temp->Path().empty())
        return false;
    m_File = std::fopen(temp->Path().c_str(), "wb");
    if (!m_File)
        return false;
    m_Temp = std::move(temp);
    m_Lines = 0;
    return true;
}

void CTraceFile::WriteHeaderIfDue(const CDataLog& record)
{
    if (!m_File || m_Lines != 0)
        return;
    std::string header;
    record.WriteHeader(header);
    writeLine("");
    writeLine(header);
    m_Lines = 1;
}

void CTraceFile::WriteRow(const CDataLog& record)
{
    if (!m_File)
        return;
    std::string row;
    record.WriteRow(row);
    writeLine(row);
    ++m_Lines;
}

void CTraceFile::writeLine(const std::string& line)
{
    std::fputs(line.c_str(), m_File);
    std::fputs(LINE_END, m_File);
    // Whoever follows a long run reads the trace as it grows.
    std::fflush(m_File);
}

bool CTraceFile::Close()
{
    if (!m_File)
        return true;
    const bool written = std::ferror(m_File) == 0;
    const bool closed = std::fclose(m_File) == 0;
    m_File = nullptr;
    const bool replaced = written && closed && m_Temp->Commit();
    m_Temp.reset(); // removes the temporary file unless it took the trace's place
    return replaced;
}
