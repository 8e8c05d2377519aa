#pragma once
// What "Edit Performance Comparison Table" edits: a copy of a comparison's
// rows and comment, the description of the row to add and which list lines
// are shown. The current configuration may be added under a description of
// at most 12 characters, once until the list is filled again (Delete fills
// it again); the copy is what OK hands back.
#include "simulation/config_store.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CConfig;

// The first count characters (not bytes) of UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count);

class CConfigTableEdit {
public:
    // The most characters of a description.
    static constexpr std::size_t MAX_DESCRIPTION = 12;

    // A copy of store; current is the configuration Add adds, null when there
    // is no current configuration or it is not complete (Add is then off).
    CConfigTableEdit(const CConfigStore& store, const CConfig* current);

    bool CanAdd() const { return m_pCurrent != nullptr; }

    // One line per row, at most four: the description, a tab, the subject.
    std::vector<std::string> Lines() const;
    // Whether the current configuration was added since the list was filled.
    bool IsAdded() const { return m_bAdded; }

    const std::string& GetDescription() const { return m_Description; }
    // Keeps the first MAX_DESCRIPTION characters (not bytes) of the UTF-8 text.
    void SetDescription(const std::string& description);
    const std::string& GetComment() const { return m_Store->m_Comment; }
    void SetComment(const std::string& comment) { m_Store->m_Comment = comment; }

    enum class AddResult { Added, AlreadyAdded, Full, NoDescription, NoConfiguration };
    // Adds the current configuration under the description as a new row at
    // the end. Refused: once added already (silently), four rows (told),
    // an empty description (told; the description box takes the focus). The
    // description "auto" becomes "Config <lines + 1>" and the box is emptied.
    AddResult AddCurrentConfiguration();
    // Removes the rows at the selected line positions (in any order, at most
    // the first 20 taken) and fills the list again.
    void DeleteLines(std::vector<int> selected);

    const CConfigStore& Store() const { return *m_Store; }
    // The edited copy, for OK.
    std::unique_ptr<CConfigStore> TakeStore() { return std::move(m_Store); }

private:
    std::unique_ptr<CConfigStore> m_Store;
    const CConfig* m_pCurrent;
    std::string m_Description;
    bool m_bAdded = false;
};
