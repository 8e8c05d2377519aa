#include "documents/tool_dialogs.h"

#include <map>

namespace {

CEnvironmentChooser* g_EnvironmentChooser = nullptr;

std::map<int, CToolDialog*>& installed()
{
    static std::map<int, CToolDialog*> dialogs;
    return dialogs;
}

} // namespace

void SetToolDialog(int commandId, CToolDialog* dialog)
{
    if (dialog)
        installed()[commandId] = dialog;
    else
        installed().erase(commandId);
}

CToolDialog* GetToolDialog(int commandId)
{
    const auto it = installed().find(commandId);
    return it == installed().end() ? nullptr : it->second;
}

void SetEnvironmentChooser(CEnvironmentChooser* chooser) { g_EnvironmentChooser = chooser; }

CEnvironmentChooser* GetEnvironmentChooser() { return g_EnvironmentChooser; }
