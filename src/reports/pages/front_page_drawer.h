#pragma once
// The two pages a customer report opens with: the front cover and the
// summary letter.
#include "foundation/canvas.h"

class CDataTable;
class CLineDrawer;
class CReportJob;
class IReportSource;

class CFrontPageDrawer {
public:
    CFrontPageDrawer(CLineDrawer& lines, IReportSource& source) : m_Lines(lines), m_Source(source) {}

    // The front cover: the cover picture over the whole text area, the
    // customer's company, place and the date, and a short configuration
    // block (left out without a configuration); no header or footer.
    void DrawFrontCover(CReportJob& job, CCanvas& dc);
    // The summary letter of a performance (type 1) or simulation (type 10)
    // report: addresses, the page's summary table, the compact configuration
    // summary and the disclaimer, and for type 1 the closing and signature.
    // The table is cut short (ending in a line "…") where the rest would not
    // fit above the footer.
    void DrawSummaryLetter(CReportJob& job, CCanvas& dc, int pageType);

private:
    static void drawCoverPicture(CCanvas& dc, const CanvasRect& area);
    void drawCoverCustomer(CCanvas& dc, const CanvasRect& area);
    void drawCoverConfiguration(CCanvas& dc, const CanvasRect& area);
    void drawLetterHead(CCanvas& dc);
    int measureLetterTail(int pageType);
    void drawLetterTable(CCanvas& dc, CDataTable& table, int footerTop, int tailHeight);
    // What the letter draws below its table, from the current position down.
    void drawLetterTail(CCanvas& dc, int pageType);

    CLineDrawer& m_Lines;
    IReportSource& m_Source;
};
