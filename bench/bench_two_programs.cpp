// Two programs of one user adding tires to one table at once, each saving
// after every add, as two running Torvanes whose users each enter tires:
// the time both take, and how many of their tires the next start loads
// (the counter "records": all of them, 2 x 100). Each program is a child
// process; both start at one signal (a pipe closed), so that their saves
// meet.
#include "datafiles/data_file.h"
#include "datafiles/tire_data_file.h"
#include "foundation/message_sink.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kTiresEach = 100;

class CTwoProgramsFolder {
public:
    CTwoProgramsFolder()
    {
        m_Root = fs::temp_directory_path() / ("torvane-bench-two-programs-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "data");
        fs::create_directories(m_Root / "user");
        std::ofstream(m_Root / "data" / "Tire.csv") << "Type,Model,Size,LoadedRadius\n1,R22,501,19.3\n";
        m_Folders.dataFolder = (m_Root / "data").string();
        m_Folders.userFolder = (m_Root / "user").string();
        m_Folders.installParent = m_Root.string() + "/";
        CDataFile::SetDefaultFolders(&m_Folders);
    }
    ~CTwoProgramsFolder()
    {
        CDataFile::SetDefaultFolders(nullptr);
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }
    CTwoProgramsFolder(const CTwoProgramsFolder&) = delete;
    CTwoProgramsFolder& operator=(const CTwoProgramsFolder&) = delete;

    void ClearUserFolder()
    {
        for (const auto& entry : fs::directory_iterator(m_Root / "user"))
            fs::remove(entry.path());
    }

private:
    fs::path m_Root;
    DATA_FOLDERS m_Folders;
};

// A program that loads the tires, waits for the start signal and adds its
// tires, a save after each; its exit status is the number of adds that failed.
pid_t StartProgram(char name, const int gate[2])
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::close(gate[1]); // the signal is the last writer's close
    const CScopedRecordingSink sink;
    CTireDataFile table;
    int failed = table.Load() == 0 ? 0 : kTiresEach;
    char signal = 0;
    while (::read(gate[0], &signal, 1) < 0 && errno == EINTR) {
    }
    for (int i = 0; i < kTiresEach; ++i) {
        CTireData tire;
        tire.m_Type = 2;
        tire.m_Model = std::string(1, name) + std::to_string(i);
        tire.m_Size = 500;
        tire.m_LoadedRadius = 19.5;
        failed += table.AddTire(tire, true) != 0 ? 1 : 0;
    }
    ::_exit(failed > 255 ? 255 : failed);
}

int FailedAdds(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kTiresEach;
}

void BM_TwoProgramsAddingTires(benchmark::State& state)
{
    CTwoProgramsFolder folder;
    int records = 0;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        folder.ClearUserFolder();
        int gate[2];
        if (::pipe(gate) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t a = StartProgram('A', gate);
        const pid_t b = StartProgram('B', gate);
        ::close(gate[0]);
        state.ResumeTiming();
        ::close(gate[1]); // both start
        failed = FailedAdds(a) + FailedAdds(b);
        state.PauseTiming();
        const CScopedRecordingSink sink;
        CTireDataFile table;
        records = table.Load() == 0 ? table.GetCount() - 1 : -1; // less the one shipped tire
        state.ResumeTiming();
    }
    state.counters["records"] = records;
    state.counters["failed_adds"] = failed;
}
BENCHMARK(BM_TwoProgramsAddingTires)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
