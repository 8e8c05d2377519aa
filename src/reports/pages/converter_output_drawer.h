#pragma once
// The last pages of a customer report: how the engine works with the torque
// converter, what comes out of the transmission in every gear, and the
// advisory notes with their tips.
#include "reports/pages/report_source.h"

#include <memory>
#include <string>
#include <vector>

class CCanvas;
class CConverterLockupTable;
class CDataTable;
class CEngineConverterTable;
class CEngineeringSummaryDrawer;
class CLineDrawer;
class CReportJob;

class CConverterOutputDrawer {
public:
    // The pages quote the engineering summary's data sections.
    CConverterOutputDrawer(CLineDrawer& lines, const IReportSource& source,
                           CEngineeringSummaryDrawer& sections);
    ~CConverterOutputDrawer();
    CConverterOutputDrawer(const CConverterOutputDrawer&) = delete;
    CConverterOutputDrawer& operator=(const CConverterOutputDrawer&) = delete;

    void DrawConverterMatchPage(CReportJob& job, CCanvas& dc, int page);
    void DrawTransmissionOutputPage(CReportJob& job, CCanvas& dc, int page);
    void DrawAdvisoryNotesPage(CReportJob& job, CCanvas& dc, int page);

    // A new transmission output table of the source's configuration in place
    // of the one held (none without a configuration); a print job takes it
    // over.
    CDataTable* BuildTransOutputTable();
    // The advisory notes of the source from the current position in the
    // text area; page (1..) says which of the notes' pages: a note and its
    // tip are never split between pages, and no page reaches into its
    // footer. Nothing without a configuration.
    void DrawAdvisoryNotes(CCanvas& dc, int page = 1);
    // Pages the advisory notes take (1 without notes or without a
    // configuration).
    int GetAdvisoryNotesPageCount() const;

    // The converter match page's tables while a job that prints it runs.
    CEngineConverterTable* m_pEngineConverterTable = nullptr;
    CConverterLockupTable* m_pConverterLockupTable = nullptr;
    // The transmission output table last built, until a print job takes it.
    std::unique_ptr<CDataTable> m_pTransOutputTable;

private:
    // The first note of every notes page for these texts at the current line
    // steps. Every page of a job lays the notes out again to find its own,
    // so the last layout is kept for the pages that follow.
    const std::vector<int>& notePages(const std::string& introduction,
                                      const std::vector<ADVISORY_NOTE_TEXT>& notes) const;

    struct NOTE_PLAN {
        std::string introduction;
        std::vector<ADVISORY_NOTE_TEXT> notes;
        int lineStep11 = 0;
        int stepSmall = 0;
        std::vector<int> starts;
    };
    mutable NOTE_PLAN m_NotePlan;

    CLineDrawer& m_Lines;
    const IReportSource& m_Source;
    CEngineeringSummaryDrawer& m_Sections;
};
