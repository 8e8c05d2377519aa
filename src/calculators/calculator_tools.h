#pragma once
// The Utilities menu's three calculators as the tool dialogs of their
// commands: installed in the application's seams for the life of this
// object, each opening a new dialog (from the defaults again) centred over
// the main window.
#include "documents/tool_dialogs.h"

#include <QPointer>
#include <QWidget>

class CAppSeams;

class CAxleDataFile;

class CCalculatorTools {
public:
    // axles: the table the comparison reads; null for the data-file manager's.
    CCalculatorTools(CAppSeams& seams, QWidget* mainWindow, const CAxleDataFile* axles = nullptr);
    ~CCalculatorTools();
    CCalculatorTools(const CCalculatorTools&) = delete;
    CCalculatorTools& operator=(const CCalculatorTools&) = delete;

private:
    class CTool : public CToolDialog {
    public:
        CTool(CCalculatorTools& owner, int commandId) : m_Owner(owner), m_CommandId(commandId) {}
        void Run(CConfigDoc* current) override;
        int CommandId() const { return m_CommandId; }

    private:
        CCalculatorTools& m_Owner;
        int m_CommandId;
    };

    CAppSeams& m_Seams;
    QPointer<QWidget> m_MainWindow;
    const CAxleDataFile* m_Axles;
    CTool m_Ratio;
    CTool m_Idle;
    CTool m_Axle;
};
