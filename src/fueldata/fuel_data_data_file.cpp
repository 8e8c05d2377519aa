#include "fueldata/fuel_data_data_file.h"

#include "datafiles/record_table_impl.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "fueldata/string_ids.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The built-in lines' source is one constant table of plain rows and one loop
// that lists them: the compiler only has to lay out data, so the file builds
// quickly at every optimisation level, and the rows hold the numbers exactly
// as the CSV writer writes them. The head ends where the row count goes.
constexpr const char* CODE_MODULE_HEAD =
    "// Built-in fuel-map lines, written from FuelData.csv by CFuelDataDataFile::SaveCodeModule.\n"
    "// Do not edit; regenerate with tools/regenerate_fuel_data.sh.\n"
    "#include \"fueldata/fuel_data_data_file.h\"\n"
    "\n"
    "#include <algorithm>\n"
    "#include <array>\n"
    "#include <iterator>\n"
    "#include <new>\n"
    "\n"
    "namespace {\n"
    "\n"
    "// FuelDataId, RPM, the ten power values and the ten rate values of one line.\n"
    "struct BuiltInLine {\n"
    "    int FuelDataId;\n"
    "    int RPM;\n"
    "    double Power[FUEL_DATA_POINTS];\n"
    "    double Fuel[FUEL_DATA_POINTS];\n"
    "};\n"
    "\n"
    "constexpr std::array<BuiltInLine, ";
constexpr const char* CODE_MODULE_TABLE_START = "> BUILT_IN_LINES{{\n";
constexpr const char* CODE_MODULE_TAIL = R"source(}};

} // namespace

void CFuelDataDataFile::LoadDataFromCodeModule()
{
    ResetLists();
    // Every entry is reserved first, so that a line whose record cannot be
    // allocated is still listed, as an empty entry.
    m_MasterList.Reserve(BUILT_IN_LINES.size());
    for (const BuiltInLine& row : BUILT_IN_LINES) {
        CFuelDataData* line = nullptr;
        try {
            line = m_MasterList.AddNew();
        } catch (const std::bad_alloc&) {
            m_MasterList.AddTail(static_cast<CFuelDataData*>(nullptr));
            continue;
        }
        line->FuelDataId = row.FuelDataId;
        line->RPM = row.RPM;
        std::copy(std::begin(row.Power), std::end(row.Power), line->Power);
        std::copy(std::begin(row.Fuel), std::end(row.Fuel), line->Fuel);
    }
}
)source";
constexpr const char* CODE_MODULE_FILE = "FuelDataCodeModule";

// Texts of the question after a CSV was read, and of a failed source write.

} // namespace

CFuelDataDataFile::CFuelDataDataFile() : CRecordTable("FuelData") {}

CFuelDataDataFile::~CFuelDataDataFile()
{
    ResetLists();
}

int CFuelDataDataFile::Load()
{
    ClearProblems();
    if (LoadTextFile() != 0) {
        ResetLists();
        LoadDataFromCodeModule();
        return 0;
    }
    if (ShowMessage(LoadStringOrThrow(IDS_SAVE_CODE_MODULE), MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return 0;
    if (SaveCodeModule() != 0)
        ShowMessage(LoadStringOrThrow(IDS_CODE_MODULE_NOT_SAVED), MB_OK);
    return 0;
}

int CFuelDataDataFile::LoadTextFile()
{
    ResetLists();
    const int result = readCsvFile(GetBaseFileName(false), m_MasterList,
                                   [](const CFuelDataData&, std::string&) { return true; });
    SetRecordCount(m_MasterList.GetCount());
    return result == PART_READ ? DF_SUCCESS : PART_FAILED;
}

int CFuelDataDataFile::ParseTextRecord(CFuelDataData* record)
{
    return record ? ParseTextRecord(*record) : -1;
}

int CFuelDataDataFile::SaveCodeModule()
{
    return SaveCodeModule(GetInstallPath(CODE_MODULE_FILE));
}

int CFuelDataDataFile::SaveCodeModule(const std::string& path)
{
    const auto rows = std::count_if(m_MasterList.begin(), m_MasterList.end(),
                                    [](const auto& line) { return static_cast<bool>(line); });
    if (OpenTextFile(path, true) != 0)
        return -1;
    std::memset(LineBuffer(), 0, BUFFER_SIZE);
    int count = 0;
    char* position = AppendString(LineBuffer(), count, CODE_MODULE_HEAD);
    position = AppendInt(position, count, static_cast<int>(rows));
    position = AppendString(position, count, CODE_MODULE_TABLE_START);
    bool written = position && WriteLine() == 0;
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
    count = 0;
    if (!AppendString(LineBuffer(), count, CODE_MODULE_TAIL) || WriteLine() != 0)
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
    char* position = AppendString(LineBuffer(), count, "    {");
    position = AppendInt(position, count, record->FuelDataId);
    position = AppendComma(position, count);
    position = AppendInt(position, count, record->RPM);
    position = AppendString(position, count, ",{");
    for (int i = 0; i < FUEL_DATA_POINTS; ++i) {
        if (i > 0)
            position = AppendComma(position, count);
        position = AppendDouble(position, count, record->Power[i]);
    }
    position = AppendString(position, count, "},{");
    for (int i = 0; i < FUEL_DATA_POINTS; ++i) {
        if (i > 0)
            position = AppendComma(position, count);
        position = AppendDouble(position, count, record->Fuel[i]);
    }
    position = AppendString(position, count, "}},");
    position = AppendNewLine(position, count);
    return position ? 0 : -1;
}

template class CRecordTable<CFuelDataData>;
