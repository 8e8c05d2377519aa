#include "dialogs/component_dialog.h"

#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"

#include <exception>

CUnitSettings CurrentDialogUnits()
{
    const CCurrentUser* user = GetCurrentUser();
    return user ? user->m_Units : CUnitSettings();
}

void RunDialogApply(const std::function<void()>& apply)
{
    try {
        apply();
    } catch (const std::exception& error) {
        ShowCaptionedMessage(error.what(), "Error", MB_OK | MB_ICONERROR);
    }
}
