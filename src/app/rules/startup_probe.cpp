/*
 * Reads the environment once, on the first Get, and appends timed lines to the file named there.
 */
#include "app/rules/startup_probe.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

CStartupProbe::CStartupProbe()
{
    if (const char* file = std::getenv("TORVANE_STARTUP_PROBE"))
        m_File = file;
}

CStartupProbe& CStartupProbe::Get()
{
    static CStartupProbe probe;
    return probe;
}

void CStartupProbe::Milestone(const char* name) const
{
    if (m_File.empty())
        return;
    // Taken before the file is opened, so that opening it does not delay this milestone's time.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream out(m_File, std::ios::app);
    out << name << ' ' << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
}
