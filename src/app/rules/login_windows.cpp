/*
 * Asks the Utilities menu's rule about each template's command and gathers the templates it
 * refuses.
 */
#include "app/rules/login_windows.h"

#include "app/rules/utilities_menu.h"
#include "uikit/command_ids.h"

int CommandOfWindow(DocTemplateId window)
{
    switch (window) {
    case DocTemplateId::FuelMap:
        return ID_UTILITIES_FUEL_MAP_PLOT;
    default:
        return 0;
    }
}

std::vector<DocTemplateId> WindowsClosedAtLevel(AccessLevel accessLevel)
{
    std::vector<DocTemplateId> closed;
    // Count must stay the last enumerator, since a template placed after it would not be asked
    // about and its windows would stay open.
    for (int i = 0; i < static_cast<int>(DocTemplateId::Count); ++i) {
        const auto window = static_cast<DocTemplateId>(i);
        const int command = CommandOfWindow(window);
        if (command != 0 && !CUtilitiesMenu::MayRun(command, accessLevel))
            closed.push_back(window);
    }
    return closed;
}
