#pragma once
// The Dynamometer command of the Utilities menu: a new run set up in
// "Dynamometer Setup", run, and shown in the dynamometer report. The run and
// its report last until the next Dynamometer command, which closes the report
// before it frees the run the report reads. Until a report is registered the
// command ends after the run, whose log files are then its output.
#include "reports/dyno/dyno_report_opener.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CDynamometer;
class CMainFrame;
class CTorvaneApp;
class QWidget;

// The report is the one the application's seams name (dynoReportOpener).

class CDynamometerCommand : public QObject {
    Q_OBJECT
public:
    // Lives as long as frame (its child).
    CDynamometerCommand(CMainFrame& frame, CTorvaneApp& app);
    ~CDynamometerCommand() override;

    // Closes the earlier report, frees the earlier run, and sets up and runs
    // a new one. Cancelled, or with a profile that fails, no run is kept.
    void Run();

    const CDynamometer* GetDynamometer() const { return m_Dyno.get(); }
    QWidget* GetReport() const { return m_Report.data(); }

private:
    void closeReport();

    CMainFrame& m_Frame;
    CTorvaneApp& m_App;
    std::unique_ptr<CDynamometer> m_Dyno;
    QPointer<QWidget> m_Report;
};

// Connects the command to the frame's Dynamometer item, always enabled.
CDynamometerCommand* ConnectDynamometerCommand(CMainFrame& frame, CTorvaneApp& app);
