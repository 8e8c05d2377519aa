#pragma once
// The seams of the application object: those the documents and views ask
// for (CAppSeams), and the shell's own, the open commands' file dialog, the
// desktop's file opener, the dynamometer report, the report output and the
// print dialog. Empty fields mean the real ones.
#include "app/open_commands.h"
#include "documents/app_seams.h"

class CDynoReportOpener;
class CFileOpener;
class CReportOutput;
class QPrinter;
class QWidget;

class CShellSeams : public CAppSeams {
public:
    // The file dialog of the open commands.
    OpenFileDialog openFileDialog;
    // Opens a file with the desktop's program for it (not owned).
    CFileOpener* fileOpener = nullptr;
    // The dynamometer report (not owned); without one the Dynamometer
    // command ends after the run.
    CDynoReportOpener* dynoReportOpener = nullptr;
    // Where the printing commands send a report (not owned): the printer or
    // the preview when none.
    CReportOutput* reportOutput = nullptr;
    // The print dialog before printing, with the report's pages as its
    // range: true to print.
    bool (*printDialogRunner)(QPrinter& printer, int pages, QWidget* parent) = nullptr;
};
