#pragma once
// The recent-file list of the File menu: the full paths of the last documents
// opened or saved, newest first, kept in the settings as the values "File1",
// "File2", ... of one key. Only configuration documents enter it.
#include <string>
#include <vector>

class CSettingsStore;

class CRecentFileList {
public:
    // size is the number of entries kept (at least 1); Load reads them.
    CRecentFileList(CSettingsStore& settings, std::string key, int size);

    // Reads the entries from the settings; empty and missing values are skipped.
    void Load();
    // Puts path first. The same path further down moves up instead of standing
    // twice; beyond the size the oldest drops off. An empty path changes
    // nothing. Written back at once: false when the settings could not be
    // written (the list in memory has changed all the same).
    [[nodiscard]] bool Add(const std::string& path);

    const std::vector<std::string>& GetEntries() const { return m_Entries; }
    int GetSize() const { return m_Size; }
    const std::string& GetKey() const { return m_Key; }

private:
    [[nodiscard]] bool save();

    CSettingsStore& m_Settings;
    std::string m_Key;
    int m_Size;
    std::vector<std::string> m_Entries;
};
