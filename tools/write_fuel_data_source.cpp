// Turns a FuelData.csv into the source of the built-in fuel-map lines, through
// the program's own reader and writer, so that the built-in lines are exactly
// what the program makes of that CSV. tools/regenerate_fuel_data.sh runs it.
//
// Usage: write_fuel_data_source CSV_FOLDER SOURCE
//   CSV_FOLDER  the folder holding FuelData.csv
//   SOURCE      the source file to write (replaced only when written whole)
// Exit status 0 when the source was written; otherwise 1, with the reason on
// standard error.
#include "datafiles/data_file.h"
#include "fueldata/fuel_data_data_file.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CSV_FOLDER SOURCE\n", argc > 0 ? argv[0] : "write_fuel_data_source");
        return 1;
    }
    const std::string folder = argv[1];
    const std::string source = argv[2];

    // The table takes its folders when it is made; only the data folder is read.
    DATA_FOLDERS folders;
    folders.dataFolder = folder;
    folders.userFolder = folder;
    folders.installParent = folder + "/";
    CDataFile::SetDefaultFolders(&folders);
    CFuelDataDataFile table;
    CDataFile::SetDefaultFolders(nullptr);

    if (table.LoadTextFile() != 0) {
        std::fprintf(stderr, "cannot read %s\n", table.GetBaseFileName(false).c_str());
        for (const std::string& problem : table.GetProblems())
            std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    if (table.SaveCodeModule(source) != 0) {
        std::fprintf(stderr, "cannot write %s\n", source.c_str());
        return 1;
    }
    std::printf("wrote %s (%d lines)\n", source.c_str(), table.m_MasterList.GetCount());
    return 0;
}
