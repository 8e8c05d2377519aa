#pragma once
// The program's settings, kept under key paths such as
// "Software\Varnholt Derovu Corporation\Torvane\Version" with named values.
// One text file holds them all; every change is written back at once, whole.
// File: $TORVANE_CONFIG_HOME/settings.ini, else $XDG_CONFIG_HOME/torvane/...,
// else ~/.config/torvane/... A missing or unreadable file reads as empty.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CSettingsStore {
public:
    explicit CSettingsStore(std::filesystem::path file = DefaultPath());

    static std::filesystem::path DefaultPath();

    // Reads the file again; false when it exists but cannot be read.
    bool Load();

    std::optional<std::string> GetString(const std::string& key, const std::string& name) const;
    std::string GetString(const std::string& key, const std::string& name, const std::string& fallback) const;
    std::optional<long long> GetInt(const std::string& key, const std::string& name) const;
    long long GetInt(const std::string& key, const std::string& name, long long fallback) const;

    // Each change is saved at once; false when the file could not be written
    // (the value is kept in memory all the same).
    bool SetString(const std::string& key, const std::string& name, const std::string& value);
    bool SetInt(const std::string& key, const std::string& name, long long value);
    bool DeleteValue(const std::string& key, const std::string& name);
    // Removes the key and every key below it.
    bool DeleteKey(const std::string& key);

    bool HasKey(const std::string& key) const;
    // Names of the keys directly below key, in order.
    std::vector<std::string> SubKeys(const std::string& key) const;
    std::vector<std::string> ValueNames(const std::string& key) const;

    const std::filesystem::path& File() const { return m_File; }

private:
    bool save() const;

    std::filesystem::path m_File;
    std::map<std::string, std::map<std::string, std::string>> m_Keys;
};
