/*
 * Keeps the list in memory and mirrors it to numbered settings values. Load replaces the memory
 * copy; Add changes it and writes all of it back, so Load should come first, or the first Add
 * overwrites the stored entries.
 */
#include "app/rules/recent_file_list.h"

#include "foundation/settings_store.h"

#include <algorithm>
#include <utility>

namespace {

std::string valueName(int index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(CSettingsStore& settings, std::string key, int size)
    : m_Settings(settings), m_Key(std::move(key)), m_Size(std::max(size, 1))
{
}

void CRecentFileList::Load()
{
    m_Entries.clear();
    for (int i = 0; i < m_Size; ++i) {
        std::string path = m_Settings.GetString(m_Key, valueName(i), "");
        // Skipping closes gaps: with File1 and File3 stored, the next save writes them as File1
        // and File2.
        if (!path.empty())
            m_Entries.push_back(std::move(path));
    }
}

bool CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return true;
    // Compared byte for byte, so two spellings of one path stand as two entries.
    std::erase(m_Entries, path);
    m_Entries.insert(m_Entries.begin(), path);
    if (m_Entries.size() > static_cast<std::size_t>(m_Size))
        m_Entries.resize(static_cast<std::size_t>(m_Size));
    return save();
}

bool CRecentFileList::save()
{
    // Inside Change the setters answer true; the one write is Change's.
    return m_Settings.Change([this] {
        // Runs over every place, not just the filled ones, so that a leftover value does not come
        // back at the next Load.
        for (int i = 0; i < m_Size; ++i) {
            if (static_cast<std::size_t>(i) < m_Entries.size())
                static_cast<void>(
                    m_Settings.SetString(m_Key, valueName(i), m_Entries[static_cast<std::size_t>(i)]));
            else
                static_cast<void>(m_Settings.DeleteValue(m_Key, valueName(i)));
        }
    });
}
