#pragma once
// The typed list of a table's records, in file order. The list owns its
// records; an entry may be empty (a record that could not be allocated), which
// the readers of a table report with their empty-entry result.
#include <memory>
#include <vector>

template <class TRecord>
class CRecordList {
public:
    int GetCount() const { return static_cast<int>(m_Items.size()); }
    bool IsEmpty() const { return m_Items.empty(); }

    // Takes ownership; a null record is kept as an empty entry.
    void AddTail(TRecord* record) { m_Items.emplace_back(record); }
    void AddTail(std::unique_ptr<TRecord> record) { m_Items.push_back(std::move(record)); }

    // The record at a zero-based index; null for an empty entry or an index
    // outside the list.
    TRecord* GetAt(int index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return m_Items[static_cast<std::size_t>(index)].get();
    }

    // Index of the entry holding record, or -1.
    int IndexOf(const TRecord* record) const
    {
        for (std::size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i].get() == record)
                return static_cast<int>(i);
        return -1;
    }

    // Deletes the entry at index (and its record).
    void RemoveAt(int index)
    {
        if (index >= 0 && index < GetCount())
            m_Items.erase(m_Items.begin() + index);
    }

    // Deletes every record.
    void RemoveAll() { m_Items.clear(); }

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<std::unique_ptr<TRecord>> m_Items;
};
