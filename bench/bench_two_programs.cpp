// Two programs of one user adding tires to one table at once, each saving
// after every add, as two running Torvanes whose users each enter tires:
// the time both take, and how many of their tires the next start loads
// (the counter "records": all of them, 2 x 100). Each program is a child
// process; both start at one signal (a pipe closed), so that their saves
// meet. Beside them, a third process may take and let go the table's lock
// now and then (as any other holder would): the programs then wait through
// a waiter installed as the program installs its own, which tries again
// every millisecond and counts the waits ("waits", "longest_wait_ms").
//
// Or a third process removes the lock file, replaces it by another, or sets
// its bits to 0644, every 2 ms while both add
// (BM_TwoProgramsAddingTiresWhileTheLockFileGoes): a save whose lock file
// went before its commit is refused, and so is one that finds a file it read
// replaced since (by a save that the lock file's going let in); a lock file
// found with other bits is made anew only by the program that holds its
// lock. The counters say what the user would meet, summed over the rounds
// ("rounds", each of 2 x 100 adds): how many adds were refused
// ("refused_adds"), how many of those were told once, naming the lock file
// ("refused_told_once"), and of those, how many for a file replaced since it
// was read ("refused_file_replaced"); how many refused tires the next start
// loads from the CSV or, with the CSV removed, from the cache
// ("refused_loaded", "refused_in_cache": none), and how many acknowledged
// tires it lacks ("acknowledged_lost"): a lock file that goes lets a second
// save in, which a save stalled between its checks and its renames for the
// whole of that save can still meet.
//
// And one program's save of one added tire into a table of so many of the
// user's tires: what a save costs as the table grows. Where the folder is
// (TMPDIR) decides what the flushes cost: two of the three files of a save
// are flushed to the disk, which on a disk of slow flushes is most of it.
#include "datafiles/data_file.h"
#include "datafiles/tire_data_file.h"
#include "foundation/message_sink.h"

#include <benchmark/benchmark.h>

#include "foundation/file_lock.h"

#include "child_process.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    fs::path UserFolder() const { return m_Root / "user"; }

private:
    fs::path m_Root;
    DATA_FOLDERS m_Folders;
};

// A waiter for a lock that another process holds, installed as the
// program's is, counting the waits. It tries again every millisecond, where
// the program's window waits 25 ms: the figures give the saves' own cost,
// not the window's pause.
class CCountingLockWaiter : public CLockWaiter {
public:
    bool KeepWaiting(const fs::path&, LockPurpose) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (!m_Waiting) {
            m_Waiting = true;
            m_Since = now;
            ++m_Waits;
        }
        m_Longest = std::max(m_Longest, now - m_Since);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    void WaitEnded(const fs::path&) override { m_Waiting = false; }

    int Waits() const { return m_Waits; }
    double LongestMs() const { return std::chrono::duration<double, std::milli>(m_Longest).count(); }

private:
    bool m_Waiting = false;
    int m_Waits = 0;
    std::chrono::steady_clock::time_point m_Since;
    std::chrono::steady_clock::duration m_Longest{};
};

struct PROGRAM {
    std::unique_ptr<CChildProcess> child;
    int report = -1; // what it writes when it ends (PROGRAM_REPORT)
};

std::string tireModel(char program, int i)
{
    return std::string(1, program) + std::to_string(i);
}

// A program that loads the tires, waits for the start signal and adds its
// tires, a save after each; it reports how many adds failed, its waits,
// and which adds were refused, with whether each was told once, naming the
// lock file.
PROGRAM StartProgram(char name, const int gate[2])
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    auto child = std::make_unique<CChildProcess>([&] {
        ::close(report[0]);
        ::close(gate[1]); // the signal is the last writer's close
        const CScopedRecordingSink sink;
        CCountingLockWaiter waiter;
        SetLockWaiter(&waiter);
        CTireDataFile table;
        int failed = table.Load() == 0 ? 0 : kTiresEach;
        char signal = 0;
        while (::read(gate[0], &signal, 1) < 0 && errno == EINTR) {
        }
        int toldOnce = 0;
        int filesReplaced = 0;
        std::string refused;
        for (int i = 0; i < kTiresEach; ++i) {
            CTireData tire;
            tire.m_Type = 2;
            tire.m_Model = tireModel(name, i);
            tire.m_Size = 500;
            tire.m_LoadedRadius = 19.5;
            const std::size_t toldBefore = sink.Messages().size();
            if (table.AddTire(tire, true) == 0)
                continue;
            ++failed;
            refused += " " + std::to_string(i);
            const bool once = sink.Messages().size() == toldBefore + 1 &&
                              sink.Messages().back().text.find("TireU.lock") != std::string::npos;
            toldOnce += once ? 1 : 0;
            const bool replaced = once && sink.Messages().back().text.find("was replaced, made or removed") !=
                                              std::string::npos;
            filesReplaced += replaced ? 1 : 0;
        }
        const std::string line = std::to_string(failed) + " " + std::to_string(waiter.Waits()) + " " +
                                 std::to_string(waiter.LongestMs()) + " " + std::to_string(toldOnce) + " " +
                                 std::to_string(filesReplaced) + refused + "\n";
        static_cast<void>(::write(report[1], line.data(), line.size()));
        return 0;
    });
    ::close(report[1]);
    return {std::move(child), report[0]};
}

struct PROGRAM_REPORT {
    std::string end; // how the program ended ("exit 0")
    int failed = kTiresEach;
    int waits = 0;
    double longestMs = 0.0;
    int toldOnce = 0;
    int filesReplaced = 0;    // of those told once: for a file read that another save replaced
    std::vector<int> refused; // the numbers of the tires whose adds were refused
};

PROGRAM_REPORT EndOf(const PROGRAM& program)
{
    std::string line;
    char c = 0;
    while (::read(program.report, &c, 1) == 1 && c != '\n')
        line += c;
    ::close(program.report);
    PROGRAM_REPORT report;
    report.end = program.child->Wait();
    std::istringstream fields(line);
    fields >> report.failed >> report.waits >> report.longestMs >> report.toldOnce >> report.filesReplaced;
    for (int i = 0; fields >> i;)
        report.refused.push_back(i);
    return report;
}

// Takes the lock for a few milliseconds in every ten until its pipe closes:
// another holder that the programs must wait for now and then.
std::unique_ptr<CChildProcess> StartLockTaker(const fs::path& lockFile, const int stopPipe[2],
                                              const int gate[2])
{
    return std::make_unique<CChildProcess>([&] {
        // The programs start, and this one stops, when the last writer
        // closes the pipe.
        ::close(gate[1]);
        ::close(stopPipe[1]);
        const int stop = stopPipe[0];
        const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        for (;;) {
            if (fd >= 0 && ::flock(fd, LOCK_EX) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
                ::flock(fd, LOCK_UN);
            }
            pollfd wait{stop, POLLIN, 0};
            if (::poll(&wait, 1, 7) != 0)
                break;
        }
        return 0;
    });
}

// The lock file as the program makes it.
void makeLockFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600); // whatever the umask, or the program would make it anew
    ::close(fd);
}

// What the third process does to the lock file.
enum class LockFileChange { Removed, Replaced, MadeReadable };

// Removes the lock file, puts another in its place, or lets everyone read
// it (as an earlier version made it), every 2 ms until its pipe closes.
std::unique_ptr<CChildProcess> StartLockBreaker(const fs::path& lockFile, LockFileChange change,
                                                const int stopPipe[2], const int gate[2])
{
    return std::make_unique<CChildProcess>([&] {
        ::close(gate[1]);
        ::close(stopPipe[1]);
        char signal = 0;
        while (::read(gate[0], &signal, 1) < 0 && errno == EINTR) {
        }
        const fs::path other = lockFile.string() + ".other";
        for (;;) {
            std::error_code ec;
            switch (change) {
            case LockFileChange::Removed:
                fs::remove(lockFile, ec);
                break;
            case LockFileChange::Replaced:
                makeLockFile(other);
                fs::rename(other, lockFile, ec);
                break;
            case LockFileChange::MadeReadable:
                ::chmod(lockFile.c_str(), 0644);
                break;
            }
            pollfd wait{stopPipe[0], POLLIN, 0};
            if (::poll(&wait, 1, 2) != 0)
                break;
        }
        return 0;
    });
}

// One round: the user folder emptied, the lock file made, both programs
// started at one signal with a third process beside them when third
// starts one (it gets the lock file and the pipes: the stop pipe closes
// once both programs are done), the time of their adds taken; what they
// report. False (skipped with an error) when there is no pipe.
using ThirdProcess = std::function<std::unique_ptr<CChildProcess>(const fs::path& lockFile, const int stop[2],
                                                                  const int gate[2])>;
bool RunRound(benchmark::State& state, CTwoProgramsFolder& folder, const ThirdProcess& third,
              PROGRAM_REPORT& a, PROGRAM_REPORT& b)
{
    state.PauseTiming();
    folder.ClearUserFolder();
    const fs::path lockFile = folder.UserFolder() / "TireU.lock";
    makeLockFile(lockFile);
    int gate[2];
    int stop[2];
    if (::pipe(gate) != 0 || ::pipe(stop) != 0) {
        state.SkipWithError("no pipe");
        return false;
    }
    const PROGRAM programA = StartProgram('A', gate);
    const PROGRAM programB = StartProgram('B', gate);
    const std::unique_ptr<CChildProcess> other = third ? third(lockFile, stop, gate) : nullptr;
    ::close(gate[0]);
    ::close(stop[0]);
    const auto started = [](const CChildProcess* child) { return child && child->Started(); };
    if (!started(programA.child.get()) || !started(programB.child.get()) ||
        (third && !started(other.get()))) {
        // Those that did start are killed as they go.
        for (const int fd : {gate[1], stop[1], programA.report, programB.report})
            ::close(fd);
        state.SkipWithError("a process could not be started");
        return false;
    }
    state.ResumeTiming();
    ::close(gate[1]); // all start
    a = EndOf(programA);
    b = EndOf(programB);
    state.PauseTiming();
    ::close(stop[1]);
    const std::string otherEnd = other ? other->Wait() : "exit 0";
    for (const std::string& end : {a.end, b.end, otherEnd})
        if (end != "exit 0") {
            state.SkipWithError(("a process ended otherwise than it should: " + end).c_str());
            return false;
        }
    return true;
}

// range(0): 1 when a third process takes the lock now and then.
void BM_TwoProgramsAddingTires(benchmark::State& state)
{
    const ThirdProcess taker = state.range(0) != 0 ? ThirdProcess(StartLockTaker) : ThirdProcess();
    CTwoProgramsFolder folder;
    int records = 0;
    PROGRAM_REPORT a;
    PROGRAM_REPORT b;
    for (auto _ : state) {
        if (!RunRound(state, folder, taker, a, b))
            return;
        const CScopedRecordingSink sink;
        CTireDataFile table;
        records = table.Load() == 0 ? table.GetCount() - 1 : -1; // less the one shipped tire
        state.ResumeTiming();
    }
    state.counters["records"] = records;
    state.counters["failed_adds"] = a.failed + b.failed;
    state.counters["waits"] = a.waits + b.waits;
    state.counters["longest_wait_ms"] = std::max(a.longestMs, b.longestMs);
}
BENCHMARK(BM_TwoProgramsAddingTires)
    ->ArgName("lock_taker")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The models the table holds.
std::set<std::string> modelsOf(const CTireDataFile& table)
{
    std::set<std::string> models;
    for (const auto& tire : table.m_MasterList)
        if (tire)
            models.insert(tire->m_Model);
    return models;
}

// range(0): every 2 ms the lock file is 0 removed, 1 replaced, 2 given the
// bits 0644.
void BM_TwoProgramsAddingTiresWhileTheLockFileGoes(benchmark::State& state)
{
    const auto change = static_cast<LockFileChange>(state.range(0));
    CTwoProgramsFolder folder;
    // Summed over every round, so that a rare loss is not hidden by the
    // last round's figures.
    int rounds = 0;
    int refused = 0;
    int toldOnce = 0;
    int filesReplaced = 0;
    int refusedLoaded = 0;
    int refusedInCache = 0;
    int acknowledgedLost = 0;
    const ThirdProcess breaker = [change](const fs::path& lockFile, const int stop[2], const int gate[2]) {
        return StartLockBreaker(lockFile, change, stop, gate);
    };
    for (auto _ : state) {
        PROGRAM_REPORT a;
        PROGRAM_REPORT b;
        if (!RunRound(state, folder, breaker, a, b))
            return;
        const CScopedRecordingSink sink;
        CTireDataFile next;
        const std::set<std::string> loaded = next.Load() == 0 ? modelsOf(next) : std::set<std::string>{};
        // The next start with the CSV gone reads the cache alone.
        fs::remove(folder.UserFolder() / "TireU.csv");
        CTireDataFile fromCache;
        const std::set<std::string> cached =
            fromCache.Load() == 0 ? modelsOf(fromCache) : std::set<std::string>{};
        ++rounds;
        refused += a.failed + b.failed;
        toldOnce += a.toldOnce + b.toldOnce;
        filesReplaced += a.filesReplaced + b.filesReplaced;
        for (const auto& [name, report] : {std::pair{'A', &a}, std::pair{'B', &b}}) {
            for (int i = 0; i < kTiresEach; ++i) {
                const std::string model = tireModel(name, i);
                const bool wasRefused =
                    std::find(report->refused.begin(), report->refused.end(), i) != report->refused.end();
                if (wasRefused) {
                    refusedLoaded += loaded.count(model) ? 1 : 0;
                    refusedInCache += cached.count(model) ? 1 : 0;
                } else {
                    acknowledgedLost += loaded.count(model) && cached.count(model) ? 0 : 1;
                }
            }
        }
        state.ResumeTiming();
    }
    state.counters["rounds"] = rounds;
    state.counters["refused_adds"] = refused;
    state.counters["refused_told_once"] = toldOnce;
    state.counters["refused_file_replaced"] = filesReplaced;
    state.counters["refused_loaded"] = refusedLoaded;
    state.counters["refused_in_cache"] = refusedInCache;
    state.counters["acknowledged_lost"] = acknowledgedLost;
}
BENCHMARK(BM_TwoProgramsAddingTiresWhileTheLockFileGoes)
    ->ArgName("lock_file")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// range(0): how many of the user's tires the table holds before the add.
void BM_OneSaveOfAnAddedTire(benchmark::State& state)
{
    CTwoProgramsFolder folder;
    const CScopedRecordingSink sink;
    CTireDataFile table;
    if (table.Load() != 0) {
        state.SkipWithError("no tires");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) {
        CTireData tire;
        tire.m_Type = 2;
        tire.m_Model = "U" + std::to_string(i);
        tire.m_Size = 500;
        tire.m_LoadedRadius = 19.5;
        static_cast<void>(table.AddTire(tire, i + 1 == state.range(0)));
    }
    int n = 0;
    for (auto _ : state) {
        CTireData tire;
        tire.m_Type = 3;
        tire.m_Model = "N" + std::to_string(n++);
        tire.m_Size = 500;
        tire.m_LoadedRadius = 19.5;
        if (table.AddTire(tire, true) != 0)
            state.SkipWithError("the save failed");
        state.PauseTiming();
        static_cast<void>(table.DeleteTire(tire, false));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneSaveOfAnAddedTire)->ArgName("user_tires")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
