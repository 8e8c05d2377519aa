#pragma once
// The list of open document windows at the foot of the Window menu, and the
// fuller list behind its last entry. The menu numbers at most nine windows,
// one digit each to press; with more open it ends in an entry that opens a
// dialog listing every window. The active window is always among the nine,
// so that its check mark is there to see: when it lies past the ninth it
// takes the ninth place.
#include <cstddef>
#include <string>
#include <vector>

struct WINDOW_MENU_ENTRY {
    std::size_t window = 0; // the window's position in the list given
    std::string text;       // what the menu shows: "&1 " and the title
    bool active = false;

    bool operator==(const WINDOW_MENU_ENTRY&) const = default;
};

class CWindowList {
public:
    static constexpr std::size_t MENU_ENTRIES = 9;

    // titles: the open windows' titles, in the order the windows opened;
    // active: the position of the active one, none when it is outside the list.
    CWindowList(std::vector<std::string> titles, int active);

    // The menu's entries, in window order.
    std::vector<WINDOW_MENU_ENTRY> MenuEntries() const;
    // Whether some window is left out of the menu: it then ends with the
    // entry that opens the dialog.
    bool HasMoreWindows() const { return m_Titles.size() > MENU_ENTRIES; }

    // The dialog's list: every title, in window order, as the menu shows it.
    const std::vector<std::string>& Titles() const { return m_Titles; }
    // The position of the active window; -1 for none.
    int Active() const { return m_Active; }

    // A menu item's text: "&" and the number, a space, then the title with
    // each "&" doubled so that it shows as itself instead of marking a key.
    static std::string MenuText(std::size_t number, const std::string& title);

private:
    std::vector<std::string> m_Titles;
    int m_Active = -1;
};
