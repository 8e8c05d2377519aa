#pragma once
// The typed list of a table's records, in file order. The list owns its
// records; an entry may be empty (a record that could not be allocated), which
// the readers of a table report with their empty-entry result. Each entry also
// says which part of a two-part table its record belongs to (RecordPart), so
// that telling a user record from a base record costs no search.
//
// A table is read at start-up as hundreds of records at once, so records made
// by AddNew live in blocks of slots that the list allocates a few at a time,
// not one allocation each. A record handed over with AddTail was allocated on
// its own and is deleted on its own. Either way a record stays at its address
// until it is removed or the list is emptied; a removed record's slot is given
// back with the rest of its block when the list is emptied.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Which part of a table a record belongs to, and so where it is saved and
// what deleting it must leave behind.
enum class RecordPart : unsigned char {
    Base,         // shipped with the program
    User,         // the user's own
    UserOverBase, // the user's change of a shipped record, standing in for it
};

template <class TRecord> class CRecordList {
public:
    // One listed record: owns it, and ends it the way it was made (a slot's
    // record is destroyed in place, a record of its own is deleted).
    class Entry {
    public:
        Entry(TRecord* record, bool inSlot, RecordPart part) noexcept
            : m_Record(record), m_InSlot(inSlot), m_Part(part)
        {
        }
        Entry(Entry&& other) noexcept
            : m_Record(std::exchange(other.m_Record, nullptr)), m_InSlot(other.m_InSlot), m_Part(other.m_Part)
        {
        }
        Entry& operator=(Entry&& other) noexcept
        {
            if (&other != this) {
                dispose();
                m_Record = std::exchange(other.m_Record, nullptr);
                m_InSlot = other.m_InSlot;
                m_Part = other.m_Part;
            }
            return *this;
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { dispose(); }

        TRecord* get() const { return m_Record; }
        TRecord* operator->() const { return m_Record; }
        TRecord& operator*() const { return *m_Record; }
        explicit operator bool() const { return m_Record != nullptr; }
        bool InSlot() const { return m_InSlot; }
        bool IsUserPart() const { return m_Part != RecordPart::Base; }
        RecordPart Part() const { return m_Part; }
        void SetPart(RecordPart part) { m_Part = part; }

    private:
        void dispose()
        {
            if (!m_Record)
                return;
            if (m_InSlot)
                m_Record->~TRecord();
            else
                delete m_Record;
            m_Record = nullptr;
        }

        TRecord* m_Record;
        bool m_InSlot;
        RecordPart m_Part;
    };

    CRecordList() = default;
    CRecordList(CRecordList&&) noexcept = default;
    CRecordList& operator=(CRecordList&& other) noexcept
    {
        if (&other == this)
            return *this;
        RemoveAll();
        m_Blocks = std::move(other.m_Blocks);
        m_Items = std::move(other.m_Items);
        return *this;
    }
    ~CRecordList() { RemoveAll(); }

    int GetCount() const { return static_cast<int>(m_Items.size()); }
    bool IsEmpty() const { return m_Items.empty(); }

    // Takes ownership of a record allocated with new; a null record is kept as
    // an empty entry.
    void AddTail(TRecord* record, RecordPart part = RecordPart::Base)
    {
        m_Items.emplace_back(record, false, part);
    }
    void AddTail(std::unique_ptr<TRecord> record, RecordPart part = RecordPart::Base)
    {
        AddTail(record.release(), part);
    }

    // Room for count more records made by AddNew, in as few blocks as their
    // size allows, when the number to come is known.
    void Reserve(std::size_t count)
    {
        const std::size_t free = m_Blocks.empty() ? 0 : m_Blocks.back().capacity - m_Blocks.back().used;
        if (count > free)
            addBlock(count - free);
        m_Items.reserve(m_Items.size() + count);
    }

    // A default record added at the end, in a slot of the list's blocks.
    TRecord* AddNew()
    {
        if (m_Blocks.empty() || m_Blocks.back().used == m_Blocks.back().capacity)
            addBlock(0);
        if (m_Items.size() == m_Items.capacity())
            m_Items.reserve(std::max<std::size_t>(16, 2 * m_Items.size()));
        // The entry has its room before the record is made, and the slot is
        // counted once the record is made: nothing is left without an owner.
        Block& block = m_Blocks.back();
        TRecord* record = ::new (&block.cells[block.used].record) TRecord();
        ++block.used;
        m_Items.emplace_back(record, true, RecordPart::Base);
        return record;
    }

    // Removes the last entry; a record just made by AddNew gives its slot
    // straight back, so that records read and then left out leave no holes.
    void RemoveLast()
    {
        if (m_Items.empty())
            return;
        const bool lastSlot = m_Items.back().InSlot() && !m_Blocks.empty() && m_Blocks.back().used > 0 &&
                              m_Items.back().get() == m_Blocks.back().slotAt(m_Blocks.back().used - 1);
        m_Items.pop_back();
        if (lastSlot)
            --m_Blocks.back().used;
    }

    // Moves every entry of other to the end of this list, with the blocks that
    // hold them; the records keep their addresses and other is left empty.
    void AddTail(CRecordList&& other)
    {
        if (&other == this)
            return;
        if (m_Items.empty() && m_Blocks.empty()) {
            m_Blocks = std::move(other.m_Blocks);
            m_Items = std::move(other.m_Items);
        } else {
            m_Blocks.reserve(m_Blocks.size() + other.m_Blocks.size());
            m_Items.reserve(m_Items.size() + other.m_Items.size());
            std::move(other.m_Blocks.begin(), other.m_Blocks.end(), std::back_inserter(m_Blocks));
            std::move(other.m_Items.begin(), other.m_Items.end(), std::back_inserter(m_Items));
        }
        other.m_Items.clear();
        other.m_Blocks.clear();
    }

    // The record at a zero-based index; null for an empty entry or an index
    // outside the list.
    TRecord* GetAt(int index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return m_Items[static_cast<std::size_t>(index)].get();
    }

    // Whether the entry at index belongs to the user part; false outside the list.
    bool IsUserPartAt(int index) const
    {
        return index >= 0 && index < GetCount() && m_Items[static_cast<std::size_t>(index)].IsUserPart();
    }
    // The part of the entry at index; Base outside the list.
    RecordPart PartAt(int index) const
    {
        return index >= 0 && index < GetCount() ? m_Items[static_cast<std::size_t>(index)].Part()
                                                : RecordPart::Base;
    }
    void SetPartAt(int index, RecordPart part)
    {
        if (index >= 0 && index < GetCount())
            m_Items[static_cast<std::size_t>(index)].SetPart(part);
    }
    // Marks every entry as belonging to that part.
    void SetPart(RecordPart part)
    {
        for (auto& entry : m_Items)
            entry.SetPart(part);
    }

    // Index of the entry holding record, or -1.
    int IndexOf(const TRecord* record) const
    {
        for (std::size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i].get() == record)
                return static_cast<int>(i);
        return -1;
    }

    // Takes ownership of a record allocated with new and puts it before the
    // entry at index; at the end when index is the count or beyond it.
    void InsertAt(int index, TRecord* record, RecordPart part = RecordPart::Base)
    {
        const auto at = index >= 0 && index < GetCount() ? m_Items.begin() + index : m_Items.end();
        m_Items.emplace(at, record, false, part);
    }

    // Deletes the entry at index (and its record).
    void RemoveAt(int index)
    {
        if (index >= 0 && index < GetCount())
            m_Items.erase(m_Items.begin() + index);
    }

    // Keeps the entries at the indexes of order, in that order, each in the
    // part given with it; deletes the others (their slots are given back
    // with the rest of their blocks). Every index at most once.
    void Rearrange(const std::vector<std::pair<int, RecordPart>>& order)
    {
        std::vector<Entry> kept;
        kept.reserve(std::max(order.size(), m_Items.capacity()));
        for (const auto& [index, part] : order) {
            assert(index >= 0 && index < GetCount() && "an entry of the list");
            kept.push_back(std::move(m_Items[static_cast<std::size_t>(index)]));
            kept.back().SetPart(part);
        }
        m_Items = std::move(kept);
    }

    // Deletes every record and gives back every block.
    void RemoveAll()
    {
        m_Items.clear();
        m_Blocks.clear();
    }

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    // Room for one record, constructed only when AddNew uses it.
    union Slot {
        Slot() {}
        ~Slot() {}
        TRecord record;
    };
    struct Block {
        std::unique_ptr<Slot[]> cells; // not "slots": Qt makes that word a keyword macro
        std::size_t capacity = 0;
        std::size_t used = 0;
        TRecord* slotAt(std::size_t i) const { return &cells[i].record; }
    };

    // Blocks grow from 16 KB to 64 KB, or take the records reserved up to
    // 64 KB: a small table takes little, a large one few allocations, and none
    // is so large that the allocator maps it from the system on its own. The
    // entries grow with the blocks, so that filling a block moves no entry.
    static constexpr std::size_t FIRST_BLOCK_BYTES = 16384;
    static constexpr std::size_t LARGEST_BLOCK_BYTES = 65536;

    void addBlock(std::size_t wanted)
    {
        const std::size_t growing =
            m_Blocks.empty() ? FIRST_BLOCK_BYTES
                             : std::min(m_Blocks.back().capacity * sizeof(Slot) * 2, LARGEST_BLOCK_BYTES);
        const std::size_t bytes = wanted > 0 ? std::min(wanted * sizeof(Slot), LARGEST_BLOCK_BYTES) : growing;
        Block block;
        block.capacity = std::max<std::size_t>(1, bytes / sizeof(Slot));
        block.cells = std::make_unique<Slot[]>(block.capacity);
        m_Items.reserve(m_Items.size() + block.capacity);
        m_Blocks.push_back(std::move(block));
    }

    // Declared before the entries so that the records end before their blocks.
    std::vector<Block> m_Blocks;
    std::vector<Entry> m_Items;
};
