/*
 * Looks up installed dialogs in the application's seams; a command without an entry, or missing
 * seams, gives null.
 */
#include "documents/tool_dialogs.h"

#include "documents/app_seams.h"

CToolDialog* GetToolDialog(int commandId)
{
    const CAppSeams* seams = GetAppSeams();
    if (!seams)
        return nullptr;
    const auto it = seams->toolDialogs.find(commandId);
    return it == seams->toolDialogs.end() ? nullptr : it->second;
}

CEnvironmentChooser* GetEnvironmentChooser()
{
    return AppSeam(&CAppSeams::environmentChooser);
}
