/*
 * Holds a snapshot of the window titles and picks from it the entries for the menu. Positions
 * count from 0 in the list given, while the numbers shown count from 1.
 */
#include "app/rules/window_list.h"

#include <utility>

CWindowList::CWindowList(std::vector<std::string> titles, int active) : m_Titles(std::move(titles))
{
    if (active >= 0 && static_cast<std::size_t>(active) < m_Titles.size())
        m_Active = active;
}

std::vector<WINDOW_MENU_ENTRY> CWindowList::MenuEntries() const
{
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < m_Titles.size() && i < MENU_ENTRIES; ++i)
        shown.push_back(i);
    // An active position of 9 or more means nine places are filled, so back() exists. With twelve
    // windows and position 10 active, the menu shows positions 0 to 7 and then 10, numbered 9.
    if (m_Active >= 0 && static_cast<std::size_t>(m_Active) >= MENU_ENTRIES)
        shown.back() = static_cast<std::size_t>(m_Active);

    std::vector<WINDOW_MENU_ENTRY> entries;
    for (std::size_t place = 0; place < shown.size(); ++place) {
        const std::size_t window = shown[place];
        entries.push_back(
            {window, MenuText(place + 1, m_Titles[window]), static_cast<int>(window) == m_Active});
    }
    return entries;
}

std::string CWindowList::MenuText(std::size_t number, const std::string& title)
{
    std::string text = "&" + std::to_string(number) + " ";
    for (char c : title) {
        if (c == '&')
            text += '&';
        text += c;
    }
    return text;
}
