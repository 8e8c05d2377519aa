#pragma once
// The "&Utilities" menu as far as the logged-in user's access level opens it.
// The whole menu has three groups: six tools for everyone, then, after a
// separator, seven data editors (access level 1 and up), then, after another
// separator, four administration tools (level 3). Each time the menu bar opens
// the menu is trimmed for the level: level 0 keeps the first group, level 1
// the first two, level 3 all three. A group that a later login at a higher
// level brings back comes back under its commands' short names.
#include <string>
#include <vector>

struct UTILITY_ITEM {
    int id = 0;       // the command; 0 for a separator
    std::string text; // what the menu shows

    bool operator==(const UTILITY_ITEM&) const = default;
};

class CUtilitiesMenu {
public:
    // Positions of the separators in front of the data editors and in front
    // of the administration tools, in every state the menu can reach.
    static constexpr std::size_t DATA_EDITOR_SEPARATOR = 6;
    static constexpr std::size_t ADMINISTRATION_SEPARATOR = 14;

    // The whole menu, 19 items, under the menu's own texts.
    CUtilitiesMenu();

    // Drops or brings back the groups for the access level (0, 1 or 3; any
    // other level counts as 0).
    void Trim(int accessLevel);

    const std::vector<UTILITY_ITEM>& Items() const { return m_Items; }
    // The item of a command, or null when the menu does not hold it now.
    const UTILITY_ITEM* Find(int id) const;

    // The least access level at which the command may run: 1 for the data
    // editors, 3 for the administration tools, 0 for every other command.
    // The command's handler asks it as well as the menu, since a key or a
    // test reaches a handler without the menu.
    static int RequiredAccessLevel(int id);
    // Whether a user at accessLevel may run the command (any level but 1
    // and 3 counts as 0, as Trim counts it).
    static bool MayRun(int id, int accessLevel);

    static const std::vector<int>& FirstGroup();
    static const std::vector<int>& DataEditorGroup();
    static const std::vector<int>& AdministrationGroup();

private:
    void removeGroup(std::size_t separatorPosition, const std::vector<int>& group);
    void appendGroup(const std::vector<int>& group);

    std::vector<UTILITY_ITEM> m_Items;
};
