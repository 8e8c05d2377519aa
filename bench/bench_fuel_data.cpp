// Start-up cost of the fuel data: the built-in lines against parsing the same
// 2215 lines from FuelData.csv.
#include "datafiles/data_file.h"
#include "fueldata/fuel_data_data_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A data folder holding FuelData.csv with the built-in lines, for the life of
// the program.
class CsvFolder {
public:
    // Writes the file the parse benchmark reads, from the built-in lines themselves, so both
    // benchmarks load the same data. The process id in the folder name keeps two runs at the same
    // time apart.
    CsvFolder()
    {
        m_Root = std::filesystem::temp_directory_path() /
                 ("torvane-bench-fuel-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root);
        m_Folders.dataFolder = m_Root.string();
        m_Folders.userFolder = m_Root.string();
        m_Folders.installParent = m_Root.string() + "/";
        // Set before the table below is made, and given the address of a member, so this object
        // must outlive its use as the default.
        CDataFile::SetDefaultFolders(&m_Folders);

        CFuelDataDataFile builtIn;
        builtIn.LoadDataFromCodeModule();
        std::ofstream csv(m_Root / "FuelData.csv", std::ios::binary);
        csv << "FuelDataId,RPM,P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,F1,F2,F3,F4,F5,F6,F7,F8,F9,F10\n";
        // Values go out in the header's order: id, RPM, the powers, then the fuels.
        for (const auto& line : builtIn.m_MasterList) {
            csv << line->FuelDataId << ',' << line->RPM;
            for (double p : line->Power)
                csv << ',' << CDataFile::FormatCsvDouble(p);
            for (double f : line->Fuel)
                csv << ',' << CDataFile::FormatCsvDouble(f);
            csv << '\n';
        }
    }
    ~CsvFolder()
    {
        // Cleared first, because m_Folders goes away with this object. The error code overload
        // keeps a failed removal from throwing out of the destructor.
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

private:
    std::filesystem::path m_Root;
    DATA_FOLDERS m_Folders;
};

CsvFolder& Folder()
{
    // Built on the first call and shared by both benchmarks, then destroyed at program exit.
    static CsvFolder folder;
    return folder;
}

void BM_LoadBuiltInFuelData(benchmark::State& state)
{
    Folder();
    CFuelDataDataFile table;
    for (auto _ : state) {
        table.LoadDataFromCodeModule();
        benchmark::DoNotOptimize(table.m_MasterList.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * table.m_MasterList.GetCount());
}
BENCHMARK(BM_LoadBuiltInFuelData)->Unit(benchmark::kMicrosecond);

void BM_ParseFuelDataCsv(benchmark::State& state)
{
    // Called before the table is made and outside the timed loop, so writing the file is not
    // measured.
    Folder();
    CFuelDataDataFile table;
    for (auto _ : state) {
        if (table.LoadTextFile() != 0)
            state.SkipWithError("FuelData.csv could not be read");
        benchmark::DoNotOptimize(table.m_MasterList.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * table.m_MasterList.GetCount());
}
BENCHMARK(BM_ParseFuelDataCsv)->Unit(benchmark::kMicrosecond);

} // namespace
