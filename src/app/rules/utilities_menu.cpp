#include "app/rules/utilities_menu.h"

#include "foundation/current_user.h"
#include "uikit/command_ids.h"
#include "app/rules/command_table.h"

#include <algorithm>

namespace {

// Above this many items the menu holds the administration tools; at or below
// the lower one it holds the first group alone.
constexpr std::size_t WITH_ADMINISTRATION = 16;
constexpr std::size_t FIRST_GROUP_ONLY = 8;

void appendMenuTexts(std::vector<UTILITY_ITEM>& items, const std::vector<int>& group)
{
    for (int id : group) {
        const COMMAND_ENTRY* entry = FindCommand(id);
        items.push_back({id, entry ? entry->menuText : ""});
    }
}

} // namespace

const std::vector<int>& CUtilitiesMenu::FirstGroup()
{
    static const std::vector<int> group = {
        ID_UTILITIES_SELECT_CONFIGURATION, ID_UTILITIES_RATIO_CALCULATOR, ID_UTILITIES_AXLE_COMPARISON,
        ID_UTILITIES_IDLE_CALCULATOR,      ID_UTILITIES_SHIFT_SCHEDULE,   ID_UTILITIES_PLOT_PERFORMANCE_CURVES,
    };
    return group;
}

const std::vector<int>& CUtilitiesMenu::DataEditorGroup()
{
    static const std::vector<int> group = {
        ID_UTILITIES_ENGINE_DATA_EDITOR, ID_UTILITIES_AXLE_DATA_EDITOR, ID_UTILITIES_TIRE_DATA_EDITOR,
        ID_UTILITIES_FUEL_MAP_EDITOR,    ID_UTILITIES_FUEL_MAP_PLOT,    ID_UTILITIES_ENVIRONMENT,
        ID_UTILITIES_DYNAMOMETER,
    };
    return group;
}

const std::vector<int>& CUtilitiesMenu::AdministrationGroup()
{
    static const std::vector<int> group = {
        ID_UTILITIES_REGENERATION_EDITOR,
        ID_UTILITIES_TESTS,
        ID_UTILITIES_EXPORT_CSV,
        ID_UTILITIES_DATA_VERIFICATION,
    };
    return group;
}

CUtilitiesMenu::CUtilitiesMenu()
{
    appendMenuTexts(m_Items, FirstGroup());
    m_Items.push_back({});
    appendMenuTexts(m_Items, DataEditorGroup());
    m_Items.push_back({});
    appendMenuTexts(m_Items, AdministrationGroup());
}

void CUtilitiesMenu::Trim(int accessLevel)
{
    switch (accessLevel) {
    case CCurrentUser::ENGINEERING_LEVEL:
        if (m_Items.size() > WITH_ADMINISTRATION)
            removeGroup(ADMINISTRATION_SEPARATOR, AdministrationGroup());
        if (m_Items.size() <= FIRST_GROUP_ONLY)
            appendGroup(DataEditorGroup());
        break;
    case CCurrentUser::ADMINISTRATOR_LEVEL:
        if (m_Items.size() <= FIRST_GROUP_ONLY)
            appendGroup(DataEditorGroup());
        if (m_Items.size() <= WITH_ADMINISTRATION)
            appendGroup(AdministrationGroup());
        break;
    default:
        if (m_Items.size() > WITH_ADMINISTRATION)
            removeGroup(ADMINISTRATION_SEPARATOR, AdministrationGroup());
        if (m_Items.size() > FIRST_GROUP_ONLY)
            removeGroup(DATA_EDITOR_SEPARATOR, DataEditorGroup());
        break;
    }
}

int CUtilitiesMenu::RequiredAccessLevel(int id)
{
    const auto holds = [id](const std::vector<int>& group) {
        return std::find(group.begin(), group.end(), id) != group.end();
    };
    if (holds(AdministrationGroup()))
        return 3;
    if (holds(DataEditorGroup()))
        return 1;
    return 0;
}

bool CUtilitiesMenu::MayRun(int id, int accessLevel)
{
    const int level = CCurrentUser::OpensDataEditors(accessLevel) ? accessLevel : CCurrentUser::SALES_LEVEL;
    return level >= RequiredAccessLevel(id);
}

const UTILITY_ITEM* CUtilitiesMenu::Find(int id) const
{
    const auto it = std::find_if(m_Items.begin(), m_Items.end(), [id](const UTILITY_ITEM& i) { return i.id == id; });
    return it == m_Items.end() ? nullptr : &*it;
}

void CUtilitiesMenu::removeGroup(std::size_t separatorPosition, const std::vector<int>& group)
{
    if (separatorPosition < m_Items.size() && m_Items[separatorPosition].id == 0)
        m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(separatorPosition));
    std::erase_if(m_Items, [&group](const UTILITY_ITEM& item) {
        return std::find(group.begin(), group.end(), item.id) != group.end();
    });
}

void CUtilitiesMenu::appendGroup(const std::vector<int>& group)
{
    m_Items.push_back({});
    // A command whose text has no short name is not brought back.
    for (int id : group) {
        std::string text = CommandShortText(id);
        if (!text.empty())
            m_Items.push_back({id, std::move(text)});
    }
}
