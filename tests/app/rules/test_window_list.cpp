// The Window menu's list of open windows: at most nine numbered entries, the
// active window always among them, the entry for the rest once there are
// more, and titles that show their "&" as written.
#include "app/rules/window_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Each case builds the titles "Window 1" to "Window n", hands them to a CWindowList with an active
// position, and compares the menu entries, the flag for further windows and the full title list
// with a table written out by hand. Positions count from 0 while titles and menu digits count from
// 1, so position 9 is "Window 10". The second test checks the text of single entries, for which it
// needs no list.
std::vector<std::string> windowTitles(std::size_t count)
{
    std::vector<std::string> titles;
    for (std::size_t i = 1; i <= count; ++i)
        titles.push_back("Window " + std::to_string(i));
    return titles;
}

} // namespace

TEST(WindowList, MenuListsAtMostNineWithTheActiveAmongThem)
{
    // With eleven windows and position 9 active, the ninth place goes to position 9: its text is
    // "&9 Window 10", and position 8 drops out of the menu.
    const struct {
        const char* name;
        std::size_t windows;
        int active;
        std::vector<std::size_t> listed; // positions of the windows listed, in menu order
        bool more;
    } cases[] = {
        {"none open", 0, -1, {}, false},
        {"one, active", 1, 0, {0}, false},
        {"nine, the last active", 9, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
        {"ten, none active", 10, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"eleven, the fifth active", 11, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"eleven, the tenth active takes the ninth place", 11, 9, {0, 1, 2, 3, 4, 5, 6, 7, 9}, true},
        {"eleven, the last active", 11, 10, {0, 1, 2, 3, 4, 5, 6, 7, 10}, true},
        {"an active position past the list is none", 3, 3, {0, 1, 2}, false},
    };
    for (const auto& c : cases) {
        const CWindowList list(windowTitles(c.windows), c.active);
        const std::vector<WINDOW_MENU_ENTRY> entries = list.MenuEntries();
        // Ends the test on a wrong size, because the loop below indexes c.listed by the number of
        // entries.
        ASSERT_EQ(entries.size(), c.listed.size()) << c.name;
        int checked = 0;
        for (std::size_t place = 0; place < entries.size(); ++place) {
            const WINDOW_MENU_ENTRY& entry = entries[place];
            EXPECT_EQ(entry.window, c.listed[place]) << c.name << ", place " << place;
            EXPECT_EQ(entry.text,
                      "&" + std::to_string(place + 1) + " Window " + std::to_string(entry.window + 1))
                << c.name;
            EXPECT_EQ(entry.active, static_cast<int>(entry.window) == c.active) << c.name;
            checked += entry.active ? 1 : 0;
        }
        // Position 3 of three windows fails this range check, so no entry may be checked and
        // Active() must give -1.
        const bool activeListed = c.active >= 0 && static_cast<std::size_t>(c.active) < c.windows;
        EXPECT_EQ(checked, activeListed ? 1 : 0) << c.name;
        EXPECT_EQ(list.HasMoreWindows(), c.more) << c.name;
        // The dialog behind the last entry lists every window, in order.
        EXPECT_EQ(list.Titles(), windowTitles(c.windows)) << c.name;
        EXPECT_EQ(list.Active(), activeListed ? c.active : -1) << c.name;
    }
}

// Menu text takes a single "&" as the mark of a shortcut key. The one before the number stays
// single, and those of the title are doubled, so the title "&&" becomes four.
TEST(WindowList, MenuTextShowsTheTitleAsWritten)
{
    const struct {
        std::size_t number;
        std::string title;
        std::string text;
    } cases[] = {
        {1, "Manual T10-1650.cfg", "&1 Manual T10-1650.cfg"},
        {9, "Fleet 12: Shift Schedule", "&9 Fleet 12: Shift Schedule"},
        {2, "R&D truck.cfg", "&2 R&&D truck.cfg"},
        {3, "&&", "&3 &&&&"},
        {4, "", "&4 "},
        {5, "Camión ñ&ü.cfg", "&5 Camión ñ&&ü.cfg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWindowList::MenuText(c.number, c.title), c.text) << c.title;
}

} // namespace TORVANE_UNITY_ID
} // namespace
