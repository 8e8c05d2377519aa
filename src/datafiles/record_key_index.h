#pragma once
// A table's index from key text (record_codec::CKeyBuilder) to the first
// record of its all list with that key. The map itself does not depend on the
// record type, so it is compiled once (record_key_index.cpp) for every table;
// CRecordKeyIndex<TRecord> only gives it back its pointer type.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

class CKeyIndexCore {
public:
    // The record indexed under key, or null.
    void* Find(const std::string& key) const;
    // Indexes record under key unless a record is already indexed there: the
    // first of twins wins.
    void Add(std::string key, void* record);
    void Remove(const std::string& key);
    void Clear();
    void Reserve(std::size_t count);

private:
    std::unordered_map<std::string, void*> m_Records;
};

template <class TRecord> class CRecordKeyIndex {
public:
    TRecord* Find(const std::string& key) const { return static_cast<TRecord*>(m_Core.Find(key)); }
    void Add(std::string key, TRecord* record) { m_Core.Add(std::move(key), record); }
    void Remove(const std::string& key) { m_Core.Remove(key); }
    void Clear() { m_Core.Clear(); }
    void Reserve(std::size_t count) { m_Core.Reserve(count); }

private:
    CKeyIndexCore m_Core;
};
