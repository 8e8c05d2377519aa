#pragma once
// The choice behind "Select Configuration": one entry for each open
// configuration, in the order the configurations opened, shown by its path
// (shortened when long) or as "Untitled" when it has none, with the current
// configuration selected. Entries are chosen by position, so two configurations
// that show the same text (two never saved) stay apart.
#include <string>
#include <vector>

class CSelectConfig {
public:
    // Paths this long or shorter are shown whole; longer ones keep their
    // first and last characters around " ... ".
    static constexpr std::size_t MAX_SHOWN = 78;
    static constexpr std::size_t SHOWN_HEAD = 50;
    static constexpr std::size_t SHOWN_TAIL = 30;

    // The text shown for a path name (UTF-8), counted in characters: an empty
    // path is "Untitled"; one of more than MAX_SHOWN characters becomes its
    // first SHOWN_HEAD characters, " ... " and its last SHOWN_TAIL.
    static std::string EntryText(const std::string& pathName);

    // The entries for the configurations' path names, in their order; current
    // is the position of the current configuration (none selected when it is
    // outside the list).
    void Fill(const std::vector<std::string>& pathNames, int current);

    const std::vector<std::string>& Entries() const { return m_Entries; }
    // The selected position; -1 for none.
    int GetSelection() const { return m_nSelection; }
    // A position outside the list selects none.
    void SetSelection(int index);

    // OK: the selected position becomes the choice (-1 with none selected).
    void TakeChoice() { m_nChoice = m_nSelection; }
    // -1 until OK took a selected entry.
    int GetChoice() const { return m_nChoice; }

private:
    std::vector<std::string> m_Entries;
    int m_nSelection = -1;
    int m_nChoice = -1;
};
