// The program's own start-up, launched as a user launches it: from the moment
// the process is started to the splash on screen, and to the moment it is
// ready for the login (data loaded, services and document templates made).
// The program reports each milestone through its start-up probe
// (TORVANE_STARTUP_PROBE) and ends at the login; the splash's minimum time on
// screen is a display rule and is not part of it.
//
// The program runs from a scratch copy beside a copy of the shipped data, so
// that "cold" can mean what a first start after installing means: no binary
// caches yet, every table read from its CSV and its cache written. "Warm" is
// every later start, from the caches.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class ScratchInstall {
public:
    ScratchInstall()
    {
        m_Root = fs::temp_directory_path() / ("torvane-bench-startup-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "config");
        fs::create_directories(m_Root / "user");
        fs::create_directories(m_Root / "cache");
        fs::copy_file(TORVANE_PROGRAM, m_Root / "torvane");
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "data", DataFolder(), fs::copy_options::recursive);
        DropCaches();
    }
    ~ScratchInstall()
    {
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }

    fs::path DataFolder() const { return m_Root / "DataFiles (Torvane)"; }

    // Removes every cache the program writes beside the data.
    void DropCaches() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".dat" || extension == ".leg"))
                fs::remove(entry.path());
        }
    }

    // Launches the program and waits for it to end at the login: the seconds
    // from the launch to each milestone it reported.
    std::map<std::string, double> Launch() const
    {
        const fs::path probe = m_Root / "probe.txt";
        fs::remove(probe);
        std::vector<std::string> variables = {"TORVANE_STARTUP_PROBE=" + probe.string(),
                                              "TORVANE_CONFIG_HOME=" + (m_Root / "config").string(),
                                              "TORVANE_USER_DIR=" + (m_Root / "user").string(),
                                              "XDG_CACHE_HOME=" + (m_Root / "cache").string(),
                                              "QT_QPA_PLATFORM=offscreen",
                                              "HOME=" + m_Root.string()};
        for (const char* name : {"PATH", "LANG", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name))
                variables.push_back(std::string(name) + "=" + value);
        std::vector<char*> environment;
        for (std::string& variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string program = (m_Root / "torvane").string();
        char* arguments[] = {program.data(), nullptr};

        const auto launched = std::chrono::steady_clock::now().time_since_epoch();
        pid_t child = 0;
        if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0)
            throw std::runtime_error("cannot start " + program);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the program did not end at the login");

        std::map<std::string, double> seconds;
        std::ifstream in(probe);
        std::string name;
        long long nanoseconds = 0;
        while (in >> name >> nanoseconds)
            seconds[name] =
                std::chrono::duration<double>(std::chrono::nanoseconds(nanoseconds) - launched).count();
        if (!seconds.count("splash") || !seconds.count("ready-for-login"))
            throw std::runtime_error("the program reported no start-up milestones");
        return seconds;
    }

private:
    fs::path m_Root;
};

void StartUp(benchmark::State& state, bool cold)
{
    ScratchInstall install;
    install.Launch(); // the caches made, and the program's pages in memory
    double splash = 0.0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            install.DropCaches();
            state.ResumeTiming();
        }
        const auto seconds = install.Launch();
        state.SetIterationTime(seconds.at("ready-for-login"));
        splash += seconds.at("splash");
    }
    state.counters["to_splash_ms"] =
        benchmark::Counter(splash * 1000.0 / static_cast<double>(state.iterations()));
}

void BM_LaunchToLoginWarm(benchmark::State& state)
{
    StartUp(state, false);
}
void BM_LaunchToLoginCold(benchmark::State& state)
{
    StartUp(state, true);
}

} // namespace

BENCHMARK(BM_LaunchToLoginWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaunchToLoginCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
