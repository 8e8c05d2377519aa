#pragma once
// The start-up probe: with TORVANE_STARTUP_PROBE naming a file, the program
// appends one line per milestone of its start-up ("<name> <ns>", the time on
// the monotonic clock that every process of the machine shares) and ends at
// the login instead of showing it. The start-up benchmark launches the program
// that way and reads how long each stretch took; CI starts the installed
// program that way and reads that it reached the login with its data,
// pictures and access codes found. Without the variable the probe does
// nothing.
#include <string>

class CStartupProbe {
public:
    // The probe of this process, set up from the environment on first use.
    static CStartupProbe& Get();

    bool IsActive() const { return !m_File.empty(); }
    // Appends the milestone with the time now; nothing when not active.
    void Milestone(const char* name) const;

private:
    CStartupProbe();
    std::string m_File;
};
