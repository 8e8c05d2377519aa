/*
 * Carries out one dynamometer run at a time: set up in a dialog, run under a wait cursor, then
 * handed to a report window. The command owns the run, and the report only reads it, so every path
 * closes the report before the run is freed.
 */
#include "app/dynamometer_command.h"

#include "app/app_services.h"
#include "app/main_frame.h"
#include "app/shell_seams.h"
#include "app/torvane_app.h"
#include "foundation/feature_tracker.h"
#include "run_dialogs/dynamometer_dialogs.h"
#include "simulation/dynamometer.h"
#include "uikit/command_ids.h"
#include "uikit/wait_cursor.h"
#include "uikit/window_helpers.h"

#include <QWidget>

CDynamometerCommand::CDynamometerCommand(CMainFrame& frame, CTorvaneApp& app)
    : QObject(&frame), m_Frame(frame), m_App(app)
{
}

CDynamometerCommand::~CDynamometerCommand()
{
    // The members go after this body, so the report is gone before m_Dyno frees the run.
    closeReport();
}

void CDynamometerCommand::Run()
{
    m_App.Services().Features().UseFeature(FEATURE_DYNAMOMETER);
    // The report reads the run: it goes first.
    closeReport();
    m_Dyno.reset();
    m_Dyno = std::make_unique<CDynamometer>();

    {
        CDynamometerSetupDlg setup(*m_Dyno, &m_Frame);
        setup.SetBrowseFolder(FileDialogFolder(".lpf"));
        if (setup.exec() != QDialog::Accepted) {
            m_Dyno.reset();
            return;
        }
    }
    // Done before the run, so a profile whose run then fails is remembered too.
    if (m_Dyno->m_LoadProfile)
        m_App.Services().RememberOpenedFile(m_Dyno->m_LoadProfile->m_FileName);
    // Zero is success; any other result drops the run and opens no report.
    int ran = 0;
    {
        const CWaitCursor wait;
        ran = m_Dyno->Run();
    }
    // A profile that failed has shown its message.
    if (ran != 0) {
        m_Dyno.reset();
        return;
    }
    if (CDynoReportOpener* opener = m_App.Seams().dynoReportOpener)
        m_Report = opener->OpenReport(*m_Dyno, m_Frame);
}

void CDynamometerCommand::closeReport()
{
    if (!m_Report)
        return;
    QWidget* report = m_Report.data();
    // Cleared before close(), so a call that comes back here while the window closes finds nothing
    // to do.
    m_Report = nullptr;
    report->close();
    // Closed or not, it must not outlive the run it reads.
    delete report;
}

CDynamometerCommand* ConnectDynamometerCommand(CMainFrame& frame, CTorvaneApp& app)
{
    auto* command = new CDynamometerCommand(frame, app);
    frame.SetCommandHandler(ID_UTILITIES_DYNAMOMETER, [command] { command->Run(); });
    return command;
}
