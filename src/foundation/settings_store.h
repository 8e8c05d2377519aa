#pragma once
// The program's settings, kept under key paths such as
// "Software\Varnholt Derovu Corporation\Torvane\Version" with named values.
// One text file holds them all; every change is written back at once, whole.
// File: $TORVANE_CONFIG_HOME/settings.ini, else $XDG_CONFIG_HOME/torvane/...,
// else ~/.config/torvane/... A missing file reads as empty.
//
// A file that exists but cannot be read or parsed is never overwritten: it is
// moved aside as "<file>.bad" (replacing an older one) and the store starts
// empty. When it cannot be moved either, the store starts empty and writes
// nothing for the rest of its life, so the user can still recover the file.
// Parsed means that every line is one the store writes (blank, a comment
// starting with ';', "[key]" or "name=value" below a key) and that no key,
// and no name within a key, comes twice.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CSettingsStore {
public:
    explicit CSettingsStore(std::filesystem::path file = DefaultPath());

    static std::filesystem::path DefaultPath();

    // Reads the file again; false when it exists but cannot be read or parsed
    // (it is then moved aside, see above).
    [[nodiscard]] bool Load();
    // Whether the last Load found the file damaged.
    bool FoundDamage() const { return m_Damaged; }

    [[nodiscard]] std::optional<std::string> GetString(const std::string& key, const std::string& name) const;
    std::string GetString(const std::string& key, const std::string& name, const std::string& fallback) const;
    [[nodiscard]] std::optional<long long> GetInt(const std::string& key, const std::string& name) const;
    long long GetInt(const std::string& key, const std::string& name, long long fallback) const;

    // Each change is saved at once; false when the file could not be written
    // (the value is kept in memory all the same). Setting a value it already
    // has writes nothing.
    [[nodiscard]] bool SetString(const std::string& key, const std::string& name, const std::string& value);
    [[nodiscard]] bool SetInt(const std::string& key, const std::string& name, long long value);
    [[nodiscard]] bool DeleteValue(const std::string& key, const std::string& name);
    // Removes the key and every key below it.
    [[nodiscard]] bool DeleteKey(const std::string& key);

    // Makes the key, without values, when it does not exist yet.
    [[nodiscard]] bool CreateKey(const std::string& key);

    // Runs change, holding back the writes of the changes it makes, then writes
    // the file once if anything changed: the result of that write (the changes
    // stay in memory all the same). Inside change the setters return true.
    [[nodiscard]] bool Change(const std::function<void()>& change);

    bool HasKey(const std::string& key) const;
    // Names of the keys directly below key, in order.
    std::vector<std::string> SubKeys(const std::string& key) const;
    std::vector<std::string> ValueNames(const std::string& key) const;

    const std::filesystem::path& File() const { return m_File; }
    // Where a file that could not be read or parsed is kept.
    std::filesystem::path BadFile() const;

private:
    [[nodiscard]] bool parse(std::istream& in);
    // Writes the file now, or marks it for the end of Change.
    bool changed();
    [[nodiscard]] bool save() const;

    std::filesystem::path m_File;
    bool m_Writable = true; // false when a file we could not read could not be moved aside
    bool m_Damaged = false;
    int m_ChangeDepth = 0;
    bool m_Pending = false;
    std::map<std::string, std::map<std::string, std::string>> m_Keys;
};
