/*
 * Keeps key texts and bare record pointers in one hash map; dropping an entry never frees its
 * record.
 */
#include "datafiles/record_key_index.h"

#include <utility>

void* CKeyIndexCore::Find(const std::string& key) const
{
    const auto found = m_Records.find(key);
    return found == m_Records.end() ? nullptr : found->second;
}

void CKeyIndexCore::Add(std::string key, void* record)
{
    m_Records.emplace(std::move(key), record);
}

void CKeyIndexCore::Remove(const std::string& key)
{
    // An absent key is no error; a twin that Add passed over does not take the freed place by
    // itself.
    m_Records.erase(key);
}

void CKeyIndexCore::Clear()
{
    m_Records.clear();
}

void CKeyIndexCore::Reserve(std::size_t count)
{
    m_Records.reserve(count);
}
