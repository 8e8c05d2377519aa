// Qt's own worker threads (image conversion and scaling run on a pool) are
// told to stop when the application object goes, but each is still leaving
// the kernel when main returns. The leak checker stops every thread at exit
// and reads its stack; a thread that vanishes under it crashes the checker
// ("Tracer caught signal 11"), which fails a test whose own checks all
// passed. So before the checker runs, exit waits until the process's
// threads have stopped changing: a short settle, bounded, and none at all
// when there are no other threads.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

int threadCount()
{
    std::error_code ec;
    int count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end;
         it.increment(ec))
        ++count;
    return count;
}

void settleThreads()
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    int last = threadCount();
    int steady = 0;
    while (last > 1 && steady < 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        const int now = threadCount();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
}

// Registered after the sanitizer's own exit handler, so it runs before it.
[[maybe_unused]] const int registered = std::atexit(settleThreads);

} // namespace
