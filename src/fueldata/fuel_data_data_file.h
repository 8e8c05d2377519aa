#pragma once
// The FuelData table: the engine-speed lines of every engine fuel map, in table
// order (ascending FuelDataId, the lines of one map together in ascending r/min).
// A fuel-map header of the FuelMap table names a map by its FuelDataId, and the
// engine takes that map's lines from here.
//
// The table has its own load policy: "FuelData.csv" in the data folder when it
// reads whole, else the lines built into the program (LoadDataFromCodeModule),
// so the fuel data never fails to load. It has no user part and no cache. A CSV
// that was read can be turned into the source of the built-in lines
// (SaveCodeModule), which is how the built-in lines are made.
#include "datafiles/record_table.h"
#include "fueldata/fuel_data_data.h"

#include <string>

// Instantiated once, in fuel_data_data_file.cpp.
extern template class CRecordTable<CFuelDataData>;

class CFuelDataDataFile : public CRecordTable<CFuelDataData> {
public:
    // Name "FuelData", reserved 0, record count 0, record size 84; no lines.
    CFuelDataDataFile();
    ~CFuelDataDataFile() override;

    bool HasUserFile() const override { return false; }

    // "FuelData.csv" when it reads whole: the user is then asked (Yes/No, No the
    // default) whether to write it out as the built-in lines' source, and a
    // failed write is shown. Otherwise the built-in lines, without a message.
    // Always 0.
    [[nodiscard]] int Load() override;
    // Reads "FuelData.csv" from the data folder into the table: 0, or -1 when it
    // cannot be opened or a line cannot be read or parsed or is longer than the
    // read buffer (the lines before it stay). The first line is a header and is
    // skipped unread; every further line is FuelDataId, RPM, ten power values,
    // ten rate values; missing trailing fields read as 0 and extra fields are
    // ignored.
    [[nodiscard]] int LoadTextFile() override;
    // The fuel data has no cache and is never exported: these do nothing, -1.
    [[nodiscard]] int WriteTextFile() override { return -1; }
    [[nodiscard]] int LoadBinaryFile() override { return -1; }
    [[nodiscard]] int WriteBinaryFile() override { return -1; }

    // Fills the table with the built-in lines, in table order; the record count
    // stays 0. The body is generated (fuel_data_code_module.cpp).
    void LoadDataFromCodeModule();

    // The line in the read buffer into record: 0, or -1 for no record, a line
    // too long for the read buffer or a number too large for an int.
    using CRecordTable::ParseTextRecord;
    [[nodiscard]] int ParseTextRecord(CFuelDataData* record);

    // Writes the table as the source of LoadDataFromCodeModule, to the file
    // "FuelDataCodeModule" in the installation's parent folder, or to path.
    // Empty entries are left out. 0, or -1 when the file cannot be written (the
    // file that was there is then left as it was).
    [[nodiscard]] int SaveCodeModule();
    [[nodiscard]] int SaveCodeModule(const std::string& path);
    // One source line for record, in the line buffer: 0, or -1 for no record.
    [[nodiscard]] int WriteCodeModuleLine(const CFuelDataData* record);
};
