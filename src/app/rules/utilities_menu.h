#pragma once
// The "&Utilities" menu as far as the logged-in user's access level opens it.
// The whole menu has three groups: tools for everyone, then, after a
// separator, the data editors, then, after another separator, the
// administration tools; CCurrentUser says which levels open the second and
// the third. Each time the menu bar opens the menu is trimmed to the groups
// the level opens. A group that a later login at a higher level brings back
// comes back under its commands' short names.
#include "foundation/access_level.h"
#include "uikit/command_ids.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

struct UTILITY_ITEM {
    int id = 0;       // the command; 0 for a separator
    std::string text; // what the menu shows

    bool operator==(const UTILITY_ITEM&) const = default;
};

class CUtilitiesMenu {
public:
    static constexpr std::array FIRST_GROUP = {
        ID_UTILITIES_SELECT_CONFIGURATION, ID_UTILITIES_RATIO_CALCULATOR,
        ID_UTILITIES_AXLE_COMPARISON,      ID_UTILITIES_IDLE_CALCULATOR,
        ID_UTILITIES_SHIFT_SCHEDULE,       ID_UTILITIES_PLOT_PERFORMANCE_CURVES,
    };
    static constexpr std::array DATA_EDITOR_GROUP = {
        ID_UTILITIES_ENGINE_DATA_EDITOR, ID_UTILITIES_AXLE_DATA_EDITOR, ID_UTILITIES_TIRE_DATA_EDITOR,
        ID_UTILITIES_FUEL_MAP_EDITOR,    ID_UTILITIES_FUEL_MAP_PLOT,    ID_UTILITIES_ENVIRONMENT,
        ID_UTILITIES_DYNAMOMETER,
    };
    static constexpr std::array ADMINISTRATION_GROUP = {
        ID_UTILITIES_REGENERATION_EDITOR,
        ID_UTILITIES_TESTS,
        ID_UTILITIES_EXPORT_CSV,
        ID_UTILITIES_DATA_VERIFICATION,
    };

    // Positions of the separators in front of the data editors and in front
    // of the administration tools, in every state the menu can reach.
    static constexpr std::size_t DATA_EDITOR_SEPARATOR = FIRST_GROUP.size();
    static constexpr std::size_t ADMINISTRATION_SEPARATOR =
        DATA_EDITOR_SEPARATOR + 1 + DATA_EDITOR_GROUP.size();

    // The whole menu, every group under the menu's own texts.
    CUtilitiesMenu();

    // Drops the groups the access level does not open, last first, and
    // brings back those it does, in menu order. A level CCurrentUser does
    // not name opens what the lowest opens.
    void Trim(AccessLevel accessLevel);

    const std::vector<UTILITY_ITEM>& Items() const { return m_Items; }
    // The item of a command, or null when the menu does not hold it now.
    const UTILITY_ITEM* Find(int id) const;

    // Whether the whole menu holds the command, at any level.
    static bool Holds(int id);
    // Whether a user at the access level may run the command: the level
    // opens the command's group, and the fuel map plot, shown with the data
    // editors, asks full access besides. A command of no group is everyone's.
    // The command's handler asks it as well as the menu, since a key or a
    // stale menu reaches a handler all the same.
    static bool MayRun(int id, AccessLevel accessLevel);

private:
    void removeGroup(std::size_t separatorPosition, std::span<const int> group);
    void appendGroup(std::span<const int> group);

    std::vector<UTILITY_ITEM> m_Items;
};
