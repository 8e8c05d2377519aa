#pragma once
// What the two comparison-table edits share: a copy of a comparison's rows
// and comment, the description of the row to add (at most 12 characters),
// whether a row was added since the list was filled, and the deletion that
// fills it again. Each edit adds its own kind of row.
#include "simulation/row_storages.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The first count characters (not bytes) of UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count);

// The description "auto" gives the row added as line number line.
std::string AutomaticDescription(std::size_t line);

// TStore: CConfigStore or CSimStore.
template <class TStore> class CComparisonTableEdit {
public:
    // The most characters of a description.
    static constexpr std::size_t MAX_DESCRIPTION = 12;
    // The most rows one Delete removes.
    static constexpr std::size_t MAX_DELETED_AT_ONCE = 20;

    // One line per row, at most four: the description, a tab, the subject.
    std::vector<std::string> Lines() const { return ComparisonRowLines(*m_Store); }
    // Whether a row was added since the list was filled.
    bool IsAdded() const { return m_bAdded; }

    const std::string& GetDescription() const { return m_Description; }
    // Keeps the first MAX_DESCRIPTION characters (not bytes) of the UTF-8 text.
    void SetDescription(const std::string& description)
    {
        m_Description = FirstCharacters(description, MAX_DESCRIPTION);
    }
    const std::string& GetComment() const { return m_Store->m_Comment; }
    void SetComment(const std::string& comment) { m_Store->m_Comment = comment; }

    // Removes the rows at the selected line positions (in any order, at most
    // the first 20 taken) and fills the list again.
    void DeleteLines(std::vector<int> selected)
    {
        RemoveRowsAt(m_Store->m_Rows, std::move(selected), MAX_DELETED_AT_ONCE);
        m_bAdded = false;
    }

    const TStore& Store() const { return *m_Store; }
    // The edited copy, for OK.
    std::unique_ptr<TStore> TakeStore() { return std::move(m_Store); }

protected:
    // A copy of store.
    explicit CComparisonTableEdit(const TStore& store) : m_Store(std::make_unique<TStore>())
    {
        m_Store->Copy(&store);
    }

    // The description of the row about to be added: "auto" becomes
    // "Config <lines + 1>" and empties the box.
    std::string TakeDescription()
    {
        if (m_Description != "auto")
            return m_Description;
        m_Description.clear();
        return AutomaticDescription(Lines().size() + 1);
    }

    std::unique_ptr<TStore> m_Store;
    std::string m_Description;
    bool m_bAdded = false;
};
