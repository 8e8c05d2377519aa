#pragma once
// Which version of the program last ran for this user, so that start-up can
// tell when a newer one has been installed and offer its release notes once.
// The stored version is the unnamed value of the settings key
// "Software\Varnholt Derovu Corporation\Torvane\Version" (text 61456), as
// "a.b.c.d". Failures are only reported by the result codes, never shown.
#include <cstddef>
#include <string>

class CSettingsStore;

// ReadStored and WriteStored results.
inline constexpr int VERSION_KEY_MISSING = -1;  // no key to read; a write without a key path
inline constexpr int VERSION_VALUE_FAILED = -2; // the value is missing, too long, or cannot be written

// The version of this program, the one place it is written: the version
// record starts from it and the about box shows it.
inline constexpr int RUNNING_VERSION[4] = {7, 1, 0, 0};

class CVersion {
public:
    static constexpr int PARTS = 4;
    // The longest stored text that is read; a longer one fails to read.
    static constexpr std::size_t MAX_STORED_TEXT = 15;

    // Current RUNNING_VERSION (7.1.0.0), stored 0.0.0.0, no key path yet.
    explicit CVersion(CSettingsStore& settings);
    virtual ~CVersion();
    CVersion(const CVersion&) = delete;
    CVersion& operator=(const CVersion&) = delete;

    // Loads the key path and reads the stored version: 0. When it cannot be
    // read, the stored version becomes 0.0.0.0 and is written (so the running
    // version compares newer): WriteStored's result.
    [[nodiscard]] int Init();
    // 0; VERSION_KEY_MISSING; VERSION_VALUE_FAILED (missing, or longer than
    // MAX_STORED_TEXT). Up to four dot-separated fields, each read as atoi
    // reads (leading digits, else 0); fields the text lacks are 0.
    [[nodiscard]] int ReadStored();
    // The stored version as "%d.%d.%d.%d": 0; VERSION_KEY_MISSING before Init;
    // VERSION_VALUE_FAILED when the settings could not be written.
    [[nodiscard]] int WriteStored();
    // Stored version = current version, then WriteStored.
    [[nodiscard]] int StoreCurrent();

    int m_Current[PARTS] = {RUNNING_VERSION[0], RUNNING_VERSION[1], RUNNING_VERSION[2], RUNNING_VERSION[3]};
    int m_Stored[PARTS] = {0, 0, 0, 0};
    std::string m_KeyPath;

private:
    CSettingsStore& m_Settings;
};

// The first count parts joined by dots ("7", "7.1", "7.1.0", "7.1.0.0");
// empty for a count outside 1 to 4.
std::string FormatVersion(const int* parts, int count);

// Version a.b.c.d against e.f.g.h, part by part from the first: 1 when the
// first is newer, -1 when older, 0 when equal. Every int is a valid part, so
// 7.100.0.0 is newer than 7.99.0.0 and older than 8.0.0.0.
int CompareVersions(int a, int b, int c, int d, int e, int f, int g, int h);
