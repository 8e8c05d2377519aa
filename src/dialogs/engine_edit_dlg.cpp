/*
 * Starts the curve values in the current dialog units.
 */
#include "dialogs/engine_edit_dlg.h"

#include "dialogs/component_dialog.h"

CEngineEditDlg::CEngineEditDlg(QWidget* parent) : QDialog(parent), m_Values(CurrentDialogUnits()) {}

CEngineEditDlg::~CEngineEditDlg() = default;
