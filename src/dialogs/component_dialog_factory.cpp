/*
 * Every Make method builds a dialog over the one parent window and returns it as the editor
 * interface the document works with. The caller owns the result; the factory keeps no pointer to
 * it.
 */
#include "dialogs/component_dialog_factory.h"

#include "dialogs/accessories_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/shift_edit_dialog.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"

std::unique_ptr<CApplicationEditor> CComponentDialogFactory::MakeApplicationEditor()
{
    return MakeApplicDialog(m_Parent);
}

// The engine is needed at construction here, while the other editors are made from the parent
// alone.
std::unique_ptr<CEngineEditor> CComponentDialogFactory::MakeEngineEditor(const CEngine& engine)
{
    return MakeEngineDialog(engine, m_Parent);
}

std::unique_ptr<CTransmissionEditor> CComponentDialogFactory::MakeTransmissionEditor()
{
    return MakeTransDialog(m_Parent);
}

// The driveline arrives later through SetDriveline, which has to come before Run, since the first
// show fills the controls from it.
std::unique_ptr<CDrivelineEditor> CComponentDialogFactory::MakeDrivelineEditor()
{
    return MakeDrivelineDialog(m_Parent);
}

std::unique_ptr<CTiresEditor> CComponentDialogFactory::MakeTiresEditor()
{
    return MakeTiresDialog(m_Parent);
}

std::unique_ptr<CAxlesEditor> CComponentDialogFactory::MakeAxlesEditor()
{
    return MakeAxlesDialog(m_Parent);
}

std::unique_ptr<CAccessoriesEditor> CComponentDialogFactory::MakeAccessoriesEditor()
{
    return MakeAccessoriesDialog(m_Parent);
}

std::unique_ptr<CRegenerationEditor> CComponentDialogFactory::MakeRegenerationEditor()
{
    return std::make_unique<CRegenTriggerDialog>(m_Parent);
}

// GetCurve gives 0 after Cancel as well as for power, so the result of Run has to be checked
// first.
std::unique_ptr<CPerformanceCurveChooser> CComponentDialogFactory::MakePerformanceCurveChooser()
{
    return std::make_unique<CPerformanceDialog>(m_Parent);
}

std::unique_ptr<CShiftScheduleEditor> CComponentDialogFactory::MakeShiftScheduleEditor()
{
    return std::make_unique<CShiftEditDlg>(m_Parent);
}
