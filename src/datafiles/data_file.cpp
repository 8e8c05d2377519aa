#include "datafiles/data_file.h"

#include "datafiles/data_file_messages.h"
#include "datafiles/data_file_results.h"
#include "datafiles/float_digits.h"
#include "foundation/atomic_file.h"
#include "foundation/folder_walk.h"
#include "foundation/installed_files.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace {

// One copy for the program: every table parses and formats through these.
char g_ReadBuffer[CDataFile::BUFFER_SIZE];
char g_LineBuffer[CDataFile::BUFFER_SIZE];

const DATA_FOLDERS* g_DefaultFolders = nullptr;

std::vector<const CDataFile*>& liveTables()
{
    static std::vector<const CDataFile*> tables;
    return tables;
}

std::function<bool(const std::string& path)> g_WriteFault;

bool isCsvBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool inReadBuffer(const char* position)
{
    return position >= g_ReadBuffer && position < g_ReadBuffer + CDataFile::BUFFER_SIZE;
}

bool inLineBuffer(const char* position)
{
    return position >= g_LineBuffer && position < g_LineBuffer + CDataFile::BUFFER_SIZE;
}

// Writes text at position when it fits with its NUL before the buffer's end.
char* appendText(char* position, int& count, const char* text, std::size_t length)
{
    if (!position || !inLineBuffer(position))
        return nullptr;
    const std::size_t room = static_cast<std::size_t>(g_LineBuffer + CDataFile::BUFFER_SIZE - position);
    if (length + 1 > room)
        return nullptr;
    std::memcpy(position, text, length);
    position[length] = '\0';
    count += static_cast<int>(length);
    return position + length;
}

// FNV-1a: a short, stable name for a folder path.
std::uint64_t pathHash(const std::string& path)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : path) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool isWritableFolder(const std::string& folder)
{
    return ::access(folder.c_str(), W_OK) == 0;
}

std::string userFolderFromEnvironment()
{
    if (const char* dir = std::getenv("TORVANE_USER_DIR"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/torvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/torvane";
    return "torvane";
}

// The entries of folder whose names start with "DataFiles (", in name order.
std::vector<std::filesystem::path> dataFolderMatches(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    // A folder that cannot be read to its end offers what was read of it.
    static_cast<void>(WalkFolder(folder, [&](const std::filesystem::directory_entry& entry) {
        if (entry.path().filename().string().rfind("DataFiles (", 0) == 0)
            found.push_back(entry.path());
        return true;
    }));
    std::sort(found.begin(), found.end());
    return found;
}

bool isDirectory(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec); // follows a symbolic link
}

} // namespace

CDataFile::CDataFile()
{
    std::memset(m_Name, 0, sizeof m_Name);
    const DATA_FOLDERS folders = g_DefaultFolders ? *g_DefaultFolders : FindFolders();
    m_DataFolder = folders.dataFolder;
    m_UserFolder = folders.userFolder;
    m_InstallParent = folders.installParent;
    m_BaseCacheFolder = folders.baseCacheFolder;
    m_FolderRefusal = folders.refusal;
    liveTables().push_back(this);
}

CDataFile::~CDataFile()
{
    std::erase(liveTables(), this);
    // Closing here commits nothing half-written: a write still open when a table
    // dies was not finished by its writer.
    if (m_TextWrite)
        m_TextWriteFailed = true;
    if (m_BinaryWrite)
        m_BinaryWriteFailed = true;
    // The writes were marked failed above, so these closes only discard.
    static_cast<void>(CloseTextFile());
    static_cast<void>(CloseBinaryFile());
}

const std::vector<const CDataFile*>& CDataFile::LiveTables()
{
    return liveTables();
}

// --- Identity -------------------------------------------------------------------

std::string CDataFile::GetName() const
{
    return std::string(m_Name, strnlen(m_Name, NAME_SIZE));
}

int CDataFile::SetName(const std::string& name)
{
    if (name.size() >= static_cast<std::size_t>(NAME_SIZE))
        return -1;
    std::memset(m_Name, 0, sizeof m_Name);
    std::memcpy(m_Name, name.data(), name.size());
    return 0;
}

namespace {
void putInt32(unsigned char* p, int value)
{
    const auto u = static_cast<std::uint32_t>(value);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

int getInt32(const unsigned char* p)
{
    const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                            (static_cast<std::uint32_t>(p[2]) << 16) |
                            (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<int>(u);
}
} // namespace

void CDataFile::MakeHeaderImage(unsigned char* header, int recordCount) const
{
    std::memset(header, 0, HEADER_SIZE);
    std::memcpy(header, m_Name, NAME_SIZE);
    putInt32(header + 32, m_Reserved);
    putInt32(header + 36, recordCount);
    putInt32(header + 40, m_RecordSize);
}

bool CDataFile::HeaderMatches(const unsigned char* header) const
{
    const char* name = reinterpret_cast<const char*>(header);
    const std::size_t length = strnlen(name, NAME_SIZE);
    if (length == static_cast<std::size_t>(NAME_SIZE))
        return false; // no terminator: not a header of ours
    if (GetName() != std::string(name, length))
        return false;
    return getInt32(header + 40) == m_RecordSize;
}

// --- Folders and names ------------------------------------------------------------

DATA_FOLDERS CDataFile::FindFolders(const std::filesystem::path& programFolder, uid_t programOwner)
{
    DATA_FOLDERS folders;
    folders.userFolder = userFolderFromEnvironment();
    std::string parent = programFolder.parent_path().string();
    if (parent.empty() || parent.back() != '/')
        parent += '/';
    folders.installParent = parent;

    // A match outside the program's own folder, taken only when nobody but
    // root and the program's owner can have put it there or anything in it:
    // its real path, which nobody else can lead elsewhere afterwards.
    const auto trusted = [&](const std::filesystem::path& match) {
        CHECKED_PATH checked = CheckInstallationPath(match.parent_path(), programOwner,
                                                     (match.filename() / ROUTE_SUBFOLDER).string());
        if (!checked.refusal.empty()) {
            folders.refusal = std::move(checked.refusal);
            return std::string();
        }
        return checked.real[1].string();
    };
    const auto beside = dataFolderMatches(programFolder);
    if (!beside.empty()) {
        // Only the first match counts, as a directory or not at all.
        if (isDirectory(beside.front()))
            folders.dataFolder = beside.front().string();
    } else {
        const auto above = dataFolderMatches(programFolder / ".." / "..");
        if (!above.empty() && isDirectory(above.front()))
            folders.dataFolder = trusted(above.front());
        if (!folders.dataFolder.empty()) {
            const char* explicitUser = std::getenv("TORVANE_USER_DIR");
            if (!explicitUser || !*explicitUser)
                folders.userFolder = folders.dataFolder;
        } else if (above.empty() || !folders.refusal.empty()) {
            // An installed program in <prefix>/bin keeps its data in
            // <prefix>/share/torvane, where nothing matches the two rules
            // above; nor does what was refused there.
            const auto installed = dataFolderMatches(GetInstallationDataFolder(programFolder));
            if (!installed.empty() && isDirectory(installed.front()))
                folders.dataFolder = trusted(installed.front());
        }
    }
    if (!folders.dataFolder.empty())
        folders.refusal.clear();
    if (!folders.dataFolder.empty() && !isWritableFolder(folders.dataFolder))
        folders.baseCacheFolder = BaseCacheFolderFor(folders.dataFolder);
    return folders;
}

DATA_FOLDERS CDataFile::FindFolders(const std::filesystem::path& programFolder)
{
    return FindFolders(programFolder, GetProgramOwner());
}

std::string CDataFile::BaseCacheFolderFor(const std::string& dataFolder)
{
    std::string root;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        root = std::string(xdg) + "/torvane";
    else if (const char* home = std::getenv("HOME"); home && *home)
        root = std::string(home) + "/.cache/torvane";
    else
        root = "torvane-cache";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dataFolder, ec);
    if (ec)
        absolute = dataFolder;
    absolute = absolute.lexically_normal();
    std::string name = absolute.filename().string();
    if (name.empty())
        name = absolute.parent_path().filename().string();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(pathHash(absolute.string())));
    return root + "/" + name + "-" + hash;
}

DATA_FOLDERS CDataFile::FindFolders()
{
    return FindFolders(GetProgramFolder());
}

void CDataFile::SetDefaultFolders(const DATA_FOLDERS* folders)
{
    g_DefaultFolders = folders;
}

void CDataFile::SetFolders(const std::string& dataFolder, const std::string& userFolder,
                           const std::string& baseCacheFolder)
{
    m_DataFolder = dataFolder;
    m_UserFolder = userFolder;
    m_BaseCacheFolder = baseCacheFolder;
}

std::string CDataFile::MakeFileName(const std::string& name, bool binary, bool user) const
{
    const char* extension = binary ? m_CacheExtension.c_str() : "csv";
    if (user)
        return m_UserFolder + "/" + name + "U." + extension;
    if (binary && !m_BaseCacheFolder.empty())
        return m_BaseCacheFolder + "/" + name + "." + extension;
    return m_DataFolder + "/" + name + "." + extension;
}

std::string CDataFile::GetCacheReadPath(bool user) const
{
    const std::string path = GetPartFileName(true, user);
    if (user || m_BaseCacheFolder.empty())
        return path;
    const std::string shipped = m_DataFolder + "/" + GetFileStem() + "." + m_CacheExtension;
    std::error_code ec;
    const auto keptTime = std::filesystem::last_write_time(path, ec);
    if (ec)
        return shipped;
    const auto shippedTime = std::filesystem::last_write_time(shipped, ec);
    if (!ec && shippedTime > keptTime)
        return shipped;
    return path;
}

std::string CDataFile::GetFileStem() const
{
    return m_FileStem.empty() ? GetName() : m_FileStem;
}

std::string CDataFile::GetBaseFileName(bool binary) const
{
    return MakeFileName(GetFileStem(), binary, false);
}
std::string CDataFile::GetUserFileName(bool binary) const
{
    return MakeFileName(GetFileStem(), binary, true);
}
std::string CDataFile::GetPartFileName(bool binary, bool user) const
{
    return MakeFileName(GetFileStem(), binary, user);
}

std::string CDataFile::GetDeletedFileName() const
{
    return m_UserFolder + "/" + GetFileStem() + "U.del";
}
std::string CDataFile::GetLockFileName() const
{
    return m_UserFolder + "/" + GetFileStem() + "U.lock";
}

std::string CDataFile::GetInstallPath(const std::string& relative) const
{
    return m_InstallParent + relative;
}

// --- Opening and closing -----------------------------------------------------------

namespace {
[[nodiscard]] int openFile(const std::string& path, bool write, std::FILE*& file,
                           std::unique_ptr<CTempFileBeside>& temp)
{
    if (!write) {
        file = std::fopen(path.c_str(), "rb");
        return file ? 0 : -1;
    }
    // The data-file manager sweeps the tables' folders once at start-up.
    temp = std::make_unique<CTempFileBeside>(path, CTempFileBeside::StaleFiles::Keep);
    file = temp->OpenStream();
    if (!file) {
        temp.reset();
        return -1;
    }
    return 0;
}
} // namespace

int CDataFile::OpenTextFile(const std::string& path, bool write, bool durable)
{
    // A file still open here was left by a reader or a writer that gave up on it.
    static_cast<void>(CloseTextFile());
    m_TextWrite = write;
    m_TextDurable = write && durable;
    m_TextWriteFailed = false;
    m_TextLine = 0;
    m_TextLineTooLong = false;
    m_TextLoneCr = LoneCr::EndsLine;
    m_TextPath = path;
    const int opened = openFile(path, write, m_TextFile, m_TextTemp);
    if (opened != 0 && write)
        setWriteError(errno);
    return opened;
}

int CDataFile::OpenBinaryFile(const std::string& path, bool write, bool durable)
{
    // A file still open here was left by a reader or a writer that gave up on it.
    static_cast<void>(CloseBinaryFile());
    m_BinaryWrite = write;
    m_BinaryDurable = write && durable;
    m_BinaryWriteFailed = false;
    m_BinaryPath = path;
    const int opened = openFile(path, write, m_BinaryFile, m_BinaryTemp);
    if (opened != 0 && write)
        setWriteError(errno);
    return opened;
}

void CDataFile::SetWriteFaultForTests(std::function<bool(const std::string& path)> fault)
{
    g_WriteFault = std::move(fault);
}

int CDataFile::closeFile(std::FILE*& file, std::unique_ptr<CTempFileBeside>& temp, bool& failed,
                         std::string& path, bool durable)
{
    if (!file)
        return 0;
    const bool injected = temp && !failed && g_WriteFault && g_WriteFault(path);
    if (injected)
        failed = true;
    // A write that failed while stdio emptied its buffer is seen only in the
    // stream's error state: the writes after it may all have succeeded.
    if (temp && (std::fflush(file) != 0 || std::ferror(file) != 0))
        failed = true;
    const int closed = std::fclose(file);
    file = nullptr;
    if (!temp)
        return closed == 0 ? 0 : -1;
    // A user's file is on the disk before it replaces the old one, so that a
    // crash right after a save cannot leave the user with an empty file.
    if (durable && !failed && closed == 0 && !temp->Sync())
        failed = true;
    int result = 0;
    if (injected)
        errno = EIO;
    if (failed || closed != 0) {
        setWriteError(temp->WriteError() != 0 ? temp->WriteError() : errno);
        result = -1;
    } else if (m_Stage) {
        m_Stage->Stage(std::move(temp));
    } else if (std::string error; !temp->Commit(&error)) {
        const int why = errno;
        // The commit names the target first; the problem texts name it themselves.
        const std::string named = path + ": ";
        setWriteError(why, error.starts_with(named) ? error.substr(named.size()) : error);
        result = -1;
    }
    temp.reset(); // an uncommitted temporary file goes with it
    failed = false;
    return result;
}

int CDataFile::CloseTextFile()
{
    return closeFile(m_TextFile, m_TextTemp, m_TextWriteFailed, m_TextPath, m_TextDurable);
}

int CDataFile::CloseBinaryFile()
{
    return closeFile(m_BinaryFile, m_BinaryTemp, m_BinaryWriteFailed, m_BinaryPath, m_BinaryDurable);
}

void CDataFile::setWriteError(int error, std::string text)
{
    m_LastWriteErrno = error;
    m_LastWriteError = text.empty() ? std::strerror(error) : std::move(text);
}

int CDataFile::RemoveFile(const std::string& path)
{
    if (m_Stage) {
        m_Stage->StageRemoval(path);
        return 0;
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!ec)
        return 0;
    setWriteError(ec.value(), ec.message());
    ReportProblem(WriteFailedText(path, m_LastWriteError));
    return -1;
}

// --- Transfer ----------------------------------------------------------------------

namespace {
[[nodiscard]] int readBlock(std::FILE* file, bool writing, unsigned char* buffer, int size)
{
    if (!file)
        return TRANSFER_NOT_OPEN;
    if (writing)
        return TRANSFER_WRONG_DIRECTION;
    if (size <= 0)
        return TRANSFER_IO_ERROR;
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    const std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(size), file);
    if (n == static_cast<std::size_t>(size))
        return 0;
    return std::ferror(file) ? TRANSFER_IO_ERROR : TRANSFER_END_OF_FILE;
}
} // namespace

int CDataFile::ReadHeader(unsigned char* buffer)
{
    return readBlock(m_BinaryFile, m_BinaryWrite, buffer, HEADER_SIZE);
}

int CDataFile::ReadRecord(unsigned char* buffer)
{
    return readBlock(m_BinaryFile, m_BinaryWrite, buffer, m_RecordSize);
}

int CDataFile::WriteHeader(const unsigned char* buffer)
{
    if (!m_BinaryFile)
        return TRANSFER_NOT_OPEN;
    if (!m_BinaryWrite)
        return TRANSFER_WRONG_DIRECTION;
    if (std::fwrite(buffer, 1, HEADER_SIZE, m_BinaryFile) != static_cast<std::size_t>(HEADER_SIZE)) {
        m_BinaryWriteFailed = true;
        return TRANSFER_IO_ERROR;
    }
    return 0;
}

int CDataFile::WriteRecord(const unsigned char* buffer)
{
    if (!m_BinaryFile)
        return TRANSFER_NOT_OPEN;
    if (!m_BinaryWrite)
        return TRANSFER_WRONG_DIRECTION;
    if (m_RecordSize <= 0 || std::fwrite(buffer, 1, static_cast<std::size_t>(m_RecordSize), m_BinaryFile) !=
                                 static_cast<std::size_t>(m_RecordSize)) {
        m_BinaryWriteFailed = true;
        return TRANSFER_IO_ERROR;
    }
    return 0;
}

int CDataFile::ReadLine()
{
    if (!m_TextFile)
        return TRANSFER_NOT_OPEN;
    if (m_TextWrite)
        return TRANSFER_WRONG_DIRECTION;
    std::memset(g_ReadBuffer, 0, sizeof g_ReadBuffer);
    const bool restOfLine = m_TextLineTooLong;
    m_TextLineTooLong = false;
    m_TextLineEnded = false;
    m_TextLineLength = 0;
    // A line ends at LF, CR LF or a lone CR: files written on Windows end
    // their lines with CR LF, and some editors still end them with CR alone,
    // which would otherwise run every record into one line. The user's own
    // files take a lone CR as their first line end takes it (m_TextLoneCr).
    std::FILE* const file = m_TextFile;
    std::size_t length = 0;
    bool ended = false;
    for (;;) {
        const int c = getc_unlocked(file);
        if (c == EOF)
            break;
        if (length == BUFFER_SIZE - 1) {
            // No room for the line's end (or the line goes on past the
            // buffer): what follows is not a line of its own.
            std::ungetc(c, file);
            m_TextLineTooLong = true;
            break;
        }
        if (c == '\n' || c == '\r') {
            bool loneCr = false;
            if (c == '\r') {
                const int next = getc_unlocked(file);
                loneCr = next != '\n';
                if (loneCr && next != EOF)
                    std::ungetc(next, file);
            }
            if (m_TextLoneCr == LoneCr::AsFirstLineEnd)
                m_TextLoneCr = loneCr ? LoneCr::EndsLine : LoneCr::InLine;
            else if (loneCr && m_TextLoneCr == LoneCr::InLine) {
                g_ReadBuffer[length++] = '\r';
                continue;
            }
            ended = true;
            break;
        }
        g_ReadBuffer[length++] = static_cast<char>(c);
    }
    if (std::ferror(file))
        return TRANSFER_IO_ERROR;
    if (length == 0 && !ended && !m_TextLineTooLong)
        return TRANSFER_END_OF_FILE;
    if (!restOfLine)
        ++m_TextLine;
    if (ended)
        g_ReadBuffer[length] = '\n';
    m_TextLineEnded = ended;
    m_TextLineLength = static_cast<int>(length);
    return 0;
}

int CDataFile::WriteLine()
{
    if (!m_TextFile)
        return TRANSFER_NOT_OPEN;
    if (!m_TextWrite)
        return TRANSFER_WRONG_DIRECTION;
    const std::size_t length = strnlen(g_LineBuffer, BUFFER_SIZE);
    if (std::fwrite(g_LineBuffer, 1, length, m_TextFile) != length) {
        m_TextWriteFailed = true;
        return TRANSFER_IO_ERROR;
    }
    return 0;
}

// --- Field readers -----------------------------------------------------------------

char* CDataFile::ReadBuffer()
{
    return g_ReadBuffer;
}
char* CDataFile::LineBuffer()
{
    return g_LineBuffer;
}

char* CDataFile::ReadField(char* position, const char*& fieldText)
{
    if (!position) {
        fieldText = "";
        return nullptr;
    }
    if (!inReadBuffer(position))
        return nullptr;
    char* const last = g_ReadBuffer + BUFFER_SIZE - 1;
    char* p = position;
    while (p < last && *p != ',' && *p != '\n' && *p != '\0')
        ++p;
    fieldText = position;
    if (p == last) {
        // The line filled the buffer: its end, and so this field, is not known.
        *p = '\0';
        return nullptr;
    }
    *p = '\0';
    return p + 1;
}

namespace {
// Cuts the field at position and converts it into value, as every reader does.
template <class T, class Convert> char* readConverted(char* position, T& value, Convert convert)
{
    const char* text = nullptr;
    char* next = CDataFile::ReadField(position, text);
    if (text)
        value = convert(text);
    return next;
}
} // namespace

char* CDataFile::ReadInt(char* position, int& value)
{
    return readConverted(position, value, [](const char* text) { return ParseCsvInt(text); });
}

char* CDataFile::ReadDouble(char* position, double& value)
{
    return readConverted(position, value, [](const char* text) { return ParseCsvDouble(text); });
}

char* CDataFile::ReadString(char* position, std::string& value)
{
    return readConverted(position, value, [](const char* text) { return std::string(text); });
}

char* CDataFile::ReadBool(char* position, bool& value)
{
    return readConverted(position, value, [](const char* text) { return ParseCsvInt(text) != 0; });
}

// --- Appenders -----------------------------------------------------------------------

char* CDataFile::AppendComma(char* position, int& count)
{
    return appendText(position, count, ",", 1);
}
char* CDataFile::AppendNewLine(char* position, int& count)
{
    return appendText(position, count, "\n", 1);
}

char* CDataFile::AppendInt(char* position, int& count, int value)
{
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return appendText(position, count, text, static_cast<std::size_t>(result.ptr - text));
}

char* CDataFile::AppendDouble(char* position, int& count, double value)
{
    const std::string text = FormatCsvDouble(value);
    return appendText(position, count, text.data(), text.size());
}

char* CDataFile::AppendString(char* position, int& count, const std::string& text)
{
    return appendText(position, count, text.data(), strnlen(text.c_str(), text.size()));
}

char* CDataFile::AppendBool(char* position, int& count, bool value)
{
    return appendText(position, count, value ? "1" : "0", 1);
}

// --- Number conversions ----------------------------------------------------------------

std::string CDataFile::FormatCsvDouble(double value)
{
    char text[400]; // "%0.6f" of the largest double is 316 characters
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    std::string s(text, result.ptr);
    if (s.find('.') == std::string::npos)
        return s; // inf or nan
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (s.size() > 1 && s.back() == '.')
        s.pop_back();
    return s;
}

double CDataFile::FloatToDouble(float value)
{
    double fast = 0.0;
    if (float_digits::SevenDigitsFast(value, fast))
        return fast;
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::scientific, 6);
    double result = 0.0;
    std::from_chars(text, written.ptr, result);
    return result;
}

int CDataFile::ParseCsvInt(const char* text, bool* ok)
{
    while (isCsvBlank(*text))
        ++text;
    bool negative = false;
    bool sign = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        sign = true;
        ++text;
    }
    long long value = 0;
    bool overflow = false;
    int digits = 0;
    for (; *text >= '0' && *text <= '9'; ++text, ++digits) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            overflow = true;
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative)
        value = -value;
    // atoi stops at the first character that is no digit, so "infinity" read
    // 0 and "5<DLE>0" read 5, and the line went on as if it were whole. Only
    // blanks may follow the digits, and a sign needs digits after it; a blank
    // field is still 0.
    while (isCsvBlank(*text))
        ++text;
    const bool whole = *text == '\0' && !(sign && digits == 0);
    if (ok)
        *ok = whole;
    if (overflow || value > INT_MAX || value < INT_MIN) {
        if (ok)
            *ok = false;
        return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(value);
}

double CDataFile::ParseCsvDouble(const char* text, bool* ok)
{
    if (ok)
        *ok = false;
    while (isCsvBlank(*text))
        ++text;
    bool negative = false;
    const bool sign = *text == '+' || *text == '-';
    if (*text == '+') {
        ++text;
        if (*text == '-' || *text == '+')
            return 0.0;
    } else if (*text == '-') {
        negative = true;
        ++text;
        if (*text == '-' || *text == '+')
            return 0.0;
    }
    double value = 0.0;
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        // A blank field is 0, as an empty one is; a sign alone is no number.
        if (ok)
            *ok = *text == '\0' && !sign;
        return 0.0;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes infinite, too small becomes zero, as atof does.
        const std::string_view digits(text, static_cast<std::size_t>(result.ptr - text));
        const bool tiny =
            digits.find("e-") != std::string_view::npos || digits.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : HUGE_VAL;
    }
    if (ok) {
        const char* rest = result.ptr;
        while (isCsvBlank(*rest))
            ++rest;
        *ok = *rest == '\0';
    }
    return negative ? -value : value;
}
