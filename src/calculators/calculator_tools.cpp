/*
 * Registers three tools under their command ids in the seams' toolDialogs map and takes them out
 * again on destruction. Running a tool builds its dialog on the stack and blocks in exec() until
 * it closes, so no dialog state outlives a run.
 */
#include "calculators/calculator_tools.h"

#include "calculators/axle_comparison_dialog.h"
#include "calculators/calculator_units.h"
#include "calculators/idlewise_dialog.h"
#include "calculators/ratio_calculator.h"
#include "datafiles/axle_data_file.h"
#include "dataset/data_file_manager.h"
#include "documents/app_seams.h"
#include "documents/config_doc.h"
#include "uikit/command_ids.h"

CCalculatorTools::CCalculatorTools(CAppSeams& seams, QWidget* mainWindow, const CAxleDataFile* axles)
    : m_Seams(seams), m_MainWindow(mainWindow), m_Axles(axles), m_Ratio(*this, ID_UTILITIES_RATIO_CALCULATOR),
      m_Idle(*this, ID_UTILITIES_IDLE_CALCULATOR), m_Axle(*this, ID_UTILITIES_AXLE_COMPARISON)
{
    // The map receives pointers to members of this object, so the entries must not outlive it; the
    // destructor erases the same three ids.
    for (CTool* tool : {&m_Ratio, &m_Idle, &m_Axle})
        m_Seams.toolDialogs[tool->CommandId()] = tool;
}

CCalculatorTools::~CCalculatorTools()
{
    for (const CTool* tool : {&m_Ratio, &m_Idle, &m_Axle})
        m_Seams.toolDialogs.erase(tool->CommandId());
}

void CCalculatorTools::CTool::Run(CConfigDoc* current)
{
    QWidget* parent = m_Owner.m_MainWindow;
    switch (m_CommandId) {
    case ID_UTILITIES_RATIO_CALCULATOR: {
        CRatioCalculator calculator(current ? &current->GetConfig() : nullptr, parent);
        calculator.exec();
        break;
    }
    case ID_UTILITIES_IDLE_CALCULATOR: {
        CIdlewiseDialog calculator(CalculatorUnits(), parent);
        calculator.exec();
        break;
    }
    case ID_UTILITIES_AXLE_COMPARISON: {
        // The comparison needs a configuration, so without a document nothing opens; the ratio
        // calculator accepts null instead.
        if (!current)
            return;
        const CAxleDataFile* axles = m_Owner.m_Axles;
        const CDataFileManager* data = GetDataFileManager();
        // The table given at construction wins, then the data-file manager's, then an empty one.
        if (!axles && data)
            axles = &data->GetAxleDataFile();
        static const CAxleDataFile none;
        CAxleComparisonDialog comparison(current->GetConfig(), axles ? *axles : none, CalculatorUnits(),
                                         parent);
        comparison.exec();
        break;
    }
    default:
        break;
    }
}
