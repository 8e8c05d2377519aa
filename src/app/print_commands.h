#pragma once
// The printing commands of the File menu: Print Reports (the pages of a
// performance or simulation report, printed or previewed), the print that
// Print Reports runs, Printer Setup and Print Worksheet.
//
// A performance report prints through the current configuration's summary
// (opened first when it is not open), or without a configuration through
// the performance comparison's first report view; a simulation report
// through the current results' summary (opened first), or without results
// through the simulation comparison's first report view.
#include "reports/pages/report_pages.h"

#include <QObject>
#include <QPointer>

#include <filesystem>

class CMainFrame;
class CTorvaneApp;
class CTorvaneView;

// Opens a file with the program the desktop has for it. Tests put their own
// in its place.
class CFileOpener {
public:
    virtual ~CFileOpener() = default;
    // False when no program opened it.
    [[nodiscard]] virtual bool Open(const std::filesystem::path& file);
};

// The application's opener (CShellSeams::fileOpener), else the desktop's.
CFileOpener& GetFileOpener();

// Opens the blank worksheet file; a missing file and a file that nothing
// opens are told under "Error opening worksheet template".
void OpenWorksheet(const std::filesystem::path& file);

class CPrintCommands : public QObject {
public:
    // Lives as long as frame (its child).
    CPrintCommands(CMainFrame& frame, CTorvaneApp& app);

    // The outdated-results question, the Print Reports dialog, the page
    // marks and then the print or the preview.
    void OnFilePrintReports();
    // Prints the marked pages of the kinds Print Reports chose, then forgets
    // the kinds.
    void OnFilePrint();
    // The printer and paper for every later print of the session.
    void OnFilePrintSetup();
    // The worksheet beside the program (or in its installation's data).
    void OnFilePrintWorksheet();

    // What the last Print Reports chose.
    bool PrintsConfigPages() const { return m_bPrintConfigPages; }
    bool PrintsSimPages() const { return m_bPrintSimPages; }
    const CPageSelection& Selection() const { return m_Selection; }

private:
    // The report views of the kinds whose flag is set (none when none can
    // be found or opened).
    CTorvaneView* performanceView();
    CTorvaneView* simulationView();
    void preview(CTorvaneView* view);

    CMainFrame& m_Frame;
    CTorvaneApp& m_App;
    bool m_bPrintConfigPages = false;
    bool m_bPrintSimPages = false;
    CPageSelection m_Selection;
};

// Connects the four commands to frame's menu; the command rules enable them.
CPrintCommands* ConnectPrintCommands(CMainFrame& frame, CTorvaneApp& app);
