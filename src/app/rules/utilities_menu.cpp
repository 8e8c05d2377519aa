#include "app/rules/utilities_menu.h"

#include "app/rules/command_table.h"
#include "foundation/current_user.h"

#include <algorithm>
#include <span>

namespace {

// A group that a level may drop: its commands, the levels that open it and
// where the separator in front of it stands.
struct TRIMMED_GROUP {
    std::span<const int> commands;
    bool (*opens)(AccessLevel accessLevel);
    std::size_t separator;
};

// In menu order; a level that opens the second opens the first.
constexpr std::array<TRIMMED_GROUP, 2> TRIMMED_GROUPS = {{
    {CUtilitiesMenu::DATA_EDITOR_GROUP, CCurrentUser::OpensDataEditors,
     CUtilitiesMenu::DATA_EDITOR_SEPARATOR},
    {CUtilitiesMenu::ADMINISTRATION_GROUP, CCurrentUser::HasFullAccess,
     CUtilitiesMenu::ADMINISTRATION_SEPARATOR},
}};

// Shown with the data editors, but run at full access only.
constexpr std::array FULL_ACCESS_COMMANDS = {ID_UTILITIES_FUEL_MAP_PLOT};

bool contains(std::span<const int> commands, int id)
{
    return std::find(commands.begin(), commands.end(), id) != commands.end();
}

void appendMenuTexts(std::vector<UTILITY_ITEM>& items, std::span<const int> group)
{
    for (int id : group) {
        const COMMAND_ENTRY* entry = FindCommand(id);
        items.push_back({id, entry ? entry->menuText : ""});
    }
}

} // namespace

CUtilitiesMenu::CUtilitiesMenu()
{
    appendMenuTexts(m_Items, FIRST_GROUP);
    for (const TRIMMED_GROUP& group : TRIMMED_GROUPS) {
        m_Items.push_back({});
        appendMenuTexts(m_Items, group.commands);
    }
}

void CUtilitiesMenu::Trim(AccessLevel accessLevel)
{
    // A group is held while the menu reaches past the separator in front of
    // it: the groups come and go in menu order, so no later one is there
    // without it.
    const auto holds = [this](const TRIMMED_GROUP& group) { return m_Items.size() > group.separator; };
    for (auto group = TRIMMED_GROUPS.rbegin(); group != TRIMMED_GROUPS.rend(); ++group) {
        if (holds(*group) && !group->opens(accessLevel))
            removeGroup(group->separator, group->commands);
    }
    for (const TRIMMED_GROUP& group : TRIMMED_GROUPS) {
        if (!holds(group) && group.opens(accessLevel))
            appendGroup(group.commands);
    }
}

bool CUtilitiesMenu::Holds(int id)
{
    return contains(FIRST_GROUP, id) ||
           std::any_of(TRIMMED_GROUPS.begin(), TRIMMED_GROUPS.end(),
                       [id](const TRIMMED_GROUP& group) { return contains(group.commands, id); });
}

bool CUtilitiesMenu::MayRun(int id, AccessLevel accessLevel)
{
    if (contains(FULL_ACCESS_COMMANDS, id) && !CCurrentUser::HasFullAccess(accessLevel))
        return false;
    for (const TRIMMED_GROUP& group : TRIMMED_GROUPS) {
        if (contains(group.commands, id))
            return group.opens(accessLevel);
    }
    return true;
}

const UTILITY_ITEM* CUtilitiesMenu::Find(int id) const
{
    const auto it =
        std::find_if(m_Items.begin(), m_Items.end(), [id](const UTILITY_ITEM& i) { return i.id == id; });
    return it == m_Items.end() ? nullptr : &*it;
}

void CUtilitiesMenu::removeGroup(std::size_t separatorPosition, std::span<const int> group)
{
    if (separatorPosition < m_Items.size() && m_Items[separatorPosition].id == 0)
        m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(separatorPosition));
    std::erase_if(m_Items, [group](const UTILITY_ITEM& item) { return contains(group, item.id); });
}

void CUtilitiesMenu::appendGroup(std::span<const int> group)
{
    m_Items.push_back({});
    // A command whose text has no short name is not brought back.
    for (int id : group) {
        std::string text = CommandShortText(id);
        if (!text.empty())
            m_Items.push_back({id, std::move(text)});
    }
}
