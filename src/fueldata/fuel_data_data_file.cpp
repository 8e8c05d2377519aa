#include "fueldata/fuel_data_data_file.h"

#include "datafiles/data_file_messages.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"

#include <cstring>
#include <memory>

namespace {

// The head and the tail of the built-in lines' source. The optimiser is off for
// the one long function: it would only slow the build down.
constexpr const char* CODE_MODULE_HEAD =
    "// Built-in fuel-map lines, written from FuelData.csv by CFuelDataDataFile::SaveCodeModule."
    " Do not edit; regenerate with tools/regenerate_fuel_data.sh.\n"
    "#include \"fueldata/fuel_data_data_file.h\"\n"
    "#pragma GCC optimize(\"O0\")\n"
    "void CFuelDataDataFile::LoadDataFromCodeModule()\n"
    "{\n"
    "   ResetLists();\n";
constexpr const char* CODE_MODULE_TAIL = "}\n#pragma GCC reset_options\n";
constexpr const char* CODE_MODULE_FILE = "FuelDataCodeModule";
constexpr const char* CODE_MODULE_LINE_START = "   m_MasterList.AddTail(new CFuelDataData(";
constexpr const char* CODE_MODULE_LINE_END = "));";

constexpr int FUEL_DATA_RECORD_SIZE = 84;

// Texts of the question after a CSV was read, and of a failed source write.
constexpr unsigned IDS_SAVE_CODE_MODULE = 62800;
constexpr unsigned IDS_CODE_MODULE_NOT_SAVED = 62801;

std::string text(unsigned id)
{
    std::string s;
    LoadStringOrThrow(s, id);
    return s;
}

} // namespace

CFuelDataDataFile::CFuelDataDataFile()
{
    SetName("FuelData");
    SetReserved(0);
    SetRecordCount(0);
    SetRecordSize(FUEL_DATA_RECORD_SIZE);
}

CFuelDataDataFile::~CFuelDataDataFile() { ResetLists(); }

int CFuelDataDataFile::Load()
{
    ClearProblems();
    if (LoadTextFile() != 0) {
        ResetLists();
        LoadDataFromCodeModule();
        return 0;
    }
    if (ShowMessage(text(IDS_SAVE_CODE_MODULE), MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return 0;
    if (SaveCodeModule() != 0)
        ShowMessage(text(IDS_CODE_MODULE_NOT_SAVED), MB_OK);
    return 0;
}

int CFuelDataDataFile::LoadTextFile()
{
    ResetLists();
    const int result = ReadTextPart(GetBaseFileName(false), [this](std::string& problem) {
        auto line = std::make_unique<CFuelDataData>();
        if (ParseTextRecord(line.get()) != 0) {
            problem = LineTooLongText(BUFFER_SIZE - 2);
            return false;
        }
        m_MasterList.AddTail(std::move(line));
        return true;
    });
    SetRecordCount(m_MasterList.GetCount());
    return result;
}

int CFuelDataDataFile::ResetLists()
{
    m_MasterList.RemoveAll();
    m_Cursor = -1;
    SetRecordCount(0);
    return 0;
}

int CFuelDataDataFile::ParseTextRecord(CFuelDataData* record)
{
    if (!record)
        return -1;
    char* position = ReadInt(ReadBuffer(), record->FuelDataId);
    position = ReadInt(position, record->RPM);
    for (double& power : record->Power)
        position = ReadDouble(position, power);
    for (double& fuel : record->Fuel)
        position = ReadDouble(position, fuel);
    return position ? 0 : -1;
}

int CFuelDataDataFile::GetRecord(CFuelDataData& out, int index) const
{
    out.Reset();
    if (index < 0 || index >= m_MasterList.GetCount())
        return -1;
    const CFuelDataData* line = m_MasterList.GetAt(index);
    if (!line)
        return -2;
    line->CopyTo(out);
    return 0;
}

int CFuelDataDataFile::GetFirst(CFuelDataData& out)
{
    m_Cursor = m_MasterList.IsEmpty() ? -1 : 0;
    return GetNext(out);
}

int CFuelDataDataFile::GetNext(CFuelDataData& out)
{
    out.Reset();
    if (m_Cursor < 0)
        return -1;
    const CFuelDataData* line = m_MasterList.GetAt(m_Cursor);
    ++m_Cursor;
    if (m_Cursor >= m_MasterList.GetCount())
        m_Cursor = -1;
    if (!line)
        return -2;
    line->CopyTo(out);
    return 0;
}

int CFuelDataDataFile::SaveCodeModule() { return SaveCodeModule(GetInstallPath(CODE_MODULE_FILE)); }

int CFuelDataDataFile::SaveCodeModule(const std::string& path)
{
    if (OpenTextFile(path, true) != 0)
        return -1;
    std::memset(LineBuffer(), 0, BUFFER_SIZE);
    std::strcpy(LineBuffer(), CODE_MODULE_HEAD);
    bool written = WriteLine() == 0;
    for (const auto& line : m_MasterList) {
        if (!written)
            break;
        if (!line)
            continue;
        written = WriteCodeModuleLine(line.get()) == 0 && WriteLine() == 0;
    }
    // The tail goes out even after a failed line; a file with a failed write
    // does not replace the one that was there.
    std::memset(LineBuffer(), 0, BUFFER_SIZE);
    std::strcpy(LineBuffer(), CODE_MODULE_TAIL);
    if (WriteLine() != 0)
        written = false;
    if (CloseTextFile() != 0)
        written = false;
    return written ? 0 : -1;
}

int CFuelDataDataFile::WriteCodeModuleLine(const CFuelDataData* record)
{
    if (!record)
        return -1;
    std::memset(LineBuffer(), 0, BUFFER_SIZE);
    int count = 0;
    char* position = AppendString(LineBuffer(), count, CODE_MODULE_LINE_START);
    position = AppendInt(position, count, record->FuelDataId);
    position = AppendComma(position, count);
    position = AppendInt(position, count, record->RPM);
    for (double power : record->Power) {
        position = AppendComma(position, count);
        position = AppendDouble(position, count, power);
    }
    for (double fuel : record->Fuel) {
        position = AppendComma(position, count);
        position = AppendDouble(position, count, fuel);
    }
    position = AppendString(position, count, CODE_MODULE_LINE_END);
    position = AppendNewLine(position, count);
    return position ? 0 : -1;
}
