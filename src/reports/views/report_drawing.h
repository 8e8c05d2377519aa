#pragma once
// The drawing state and the line-by-line drawing operations that every table
// view, summary view and printed page shares. A drawer moves a line cursor
// (the canvas's current position) down the page in logical units of 0.01 inch
// with y pointing up, so lower lines have smaller y; the text area, column
// gap and line step say where texts go. In copy mode every text drawn also
// goes into the clipboard grid, one grid row per drawn line, which EndCopy
// hands to the clipboard.
//
// Plain C++: the views' widget (CTorvaneView) supplies the document and the
// system clipboard, tests a recording canvas.
#include "foundation/canvas.h"
#include "reports/printing/report_job.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CClipboardText;
class CConfig;
class CDataTable;
class CSettingsStore;

// The component a line of the configuration summary belongs to, which a
// double-click on it edits: 0 application ... 6 accessories (the component
// indexes), 7 none.
constexpr std::uint8_t SECTION_NONE = 7;
constexpr int SECTION_LINES = 50;

class CReportDrawing {
public:
    CReportDrawing();
    virtual ~CReportDrawing();
    CReportDrawing(const CReportDrawing&) = delete;
    CReportDrawing& operator=(const CReportDrawing&) = delete;

    // --- What a concrete view supplies ------------------------------------------------
    virtual std::string GetViewTitle() const = 0;
    // The configuration the view reports on; none by default.
    virtual CConfig* GetConfig() const { return nullptr; }
    // The title of the view's document ("" without one).
    virtual std::string GetDocumentTitle() const { return {}; }

    // --- Preparation ----------------------------------------------------------------
    // Before every paint on the screen: margins, the text area (20, -20,
    // screen width - right margin, 1), the 11 pt line step and the column gap.
    void PrepareForScreen();

    // --- Drawing operations -----------------------------------------------------------
    // To the left edge of the text area, n line steps lower; the copy row
    // moves on by one whatever n is.
    void NextLine(CCanvas& dc, int n = 1);
    // text centred in the text area at the current y, in font when given;
    // with newLine one line down. Copy: column 0 of the copy row, which moves
    // on by one.
    void DrawCenteredText(CCanvas& dc, const std::string& text, bool newLine, std::optional<FontRole> font = {});
    // The same with a string-table text; a missing text throws.
    void DrawCenteredString(CCanvas& dc, unsigned id, bool newLine, std::optional<FontRole> font = {});
    // The text area split into columns spans of (width + gap) / columns; the
    // label left-aligned at the start of span column, the value right-aligned
    // a gap before its end. Copy: a value goes with its label into cells
    // 2 column and 2 column + 1 (the row moves on only with newLine); a
    // label without a value into cell column (the row always moves on).
    void DrawColumnText(CCanvas& dc, const std::string& label, const std::string& value, int columns, int column,
                        bool newLine, std::optional<FontRole> font = {});
    // label at the left edge, value at the start of the right half; one
    // clipboard row [label, value].
    void DrawLabelValue(CCanvas& dc, const std::string& label, const std::string& value, bool newLine,
                        std::optional<FontRole> font = {});
    void DrawLabelValueRes(CCanvas& dc, unsigned labelId, const std::string& value, bool newLine,
                           std::optional<FontRole> font = {});
    // Light grey bands behind the columns of even index (widths[i] wide, one
    // after the other from left), then the outline. No columns: the outline.
    void DrawTableFrame(CCanvas& dc, int left, int top, int right, int bottom, int columns = 0,
                        const int* widths = nullptr);

    // --- Copy mode --------------------------------------------------------------------
    // 0 and copy mode on, with the clipboard grid emptied; -1 (copy mode off)
    // without a grid.
    int BeginCopy();
    // The grid to the clipboard when there is one; copy mode off. Returns 0.
    int EndCopy();
    bool IsCopyMode() const { return m_bCopyMode; }
    void SetClipboardText(CClipboardText* text) { m_pClipboardText = text; }

    // --- Section kinds ----------------------------------------------------------------
    // The kind of the line at logical y (0 at the top, negative below it);
    // SECTION_NONE below line 50 and before anything set a line step.
    std::uint8_t SectionKindAt(int y) const;
    void ResetSectionKinds() { m_sectionKinds.fill(SECTION_NONE); }

    // --- Scroll area ----------------------------------------------------------------
    // What was drawn reaches right to drawnRight and down to lowestY: the
    // scroll area covers the wider of it and the text area, plus the right
    // margin, and down to lowestY less the bottom margin.
    void SizeScrollArea(int drawnRight, int lowestY);
    CanvasSize GetScrollSize() const { return m_ScrollSize; }

    // === The configuration summary (config_summary.cpp) ==================================
    // The label/value block of GetConfig(): VEHICLE CONFIGURATION, DRIVE
    // TRAIN, ENVIRONMENT and CUSTOMER, from the top of the text area down, in
    // the text font with headings in the heading font. It records the section
    // kind of every line it draws. Values are in a copy of the current user's
    // units; a component that is not set leaves its values empty (its
    // optional rows out). Without a configuration nothing is drawn.
    //
    // Full variant: the four sections one below the other; the previous font
    // is selected back and copy mode ends (the grid goes to the clipboard).
    // compact == 1: VEHICLE CONFIGURATION in 1/11..5/11 of the width and
    // DRIVE TRAIN in 6/11..10/11, both from the heading line (15 units below
    // the top); the text area is put back, the text font stays selected, copy
    // mode goes on, and the current position is where DRIVE TRAIN ended.
    // frames: a grey-banded frame around the rows of every section.
    void DrawConfigSummary(CCanvas& dc, bool frames, FontRole text, FontRole heading, int compact);
    // The sections at the current position; line is the number of the summary
    // line about to be drawn (0 = the first heading), the result the next one.
    // The text font is the caller's, already selected.
    int DrawDriveTrainSection(CCanvas& dc, bool frames, FontRole text, FontRole heading, int line);
    void DrawEnvironmentSection(CCanvas& dc, bool frames, FontRole text, FontRole heading, int line);
    // Nothing without a current customer's name; no section kinds.
    void DrawCustomerSection(CCanvas& dc, bool frames, FontRole text, FontRole heading);

    // === Report printing (report_printing.cpp) =========================================
    // A print job's pass over the view, in the order the printer asks for
    // it: PreparePrinting, BeginPrinting, then per page PreparePrintPage and
    // PrintPage, finally EndPrinting (also after an error).

    // The table printed on a page type: none by default; the summary views
    // give their document's tables.
    virtual CDataTable* GetReportTable(int pageType);
    // The chart picture of a chart page type, made at m_rcChart's size: none
    // by default; the window of the view makes it from its chart pair.
    virtual std::shared_ptr<CCanvasPicture> CreatePageGraphPicture(int pageType);

    // Counts the pages of every selected type and returns their sum (the
    // job's TotalPages).
    int PreparePrinting(CReportJob& job);
    // The page count, table and line budgets of one page type.
    void PreparePrintTable(CReportJob& job, int pageType);
    // Pages of the Engineering Vehicle Summary: 3 at access level 3, else 2.
    int GetEngineeringPageCount(const CReportJob& job) const;
    // The job's own tables and the chart pictures.
    void BeginPrinting(CReportJob& job);
    // Before page (1..) is drawn: the page number and the chart rectangle.
    void PreparePrintPage(CReportJob& job, int page, const PRINT_DEVICE& device, const CSettingsStore* settings,
                          const std::string& profileKey = {});
    // Lays out the page whose printable area reaches right to pageWidth and
    // down to pageBottom (logical units, negative), finds its type and page
    // within the type and draws it.
    void PrintPage(CReportJob& job, CCanvas& dc, int pageWidth, int pageBottom, bool preview);
    // Frees the job's tables and pictures.
    void EndPrinting(CReportJob& job);

    // Header and footer of a printed page; the body starts five 11 pt lines
    // below the top of the text area.
    void DrawPageFrame(CCanvas& dc, const std::string& title, int page, int pageCount);
    // The page of every chart type and of the table-only types.
    int DrawGraphPage(CReportJob& job, int pageType, CCanvas& dc, int page, bool preview);
    void DrawScaledPicture(CReportJob& job, CCanvas& dc, int pageType, bool preview);
    // The vehicle picture of GetConfig(); none leaves the previous one.
    void LoadVehiclePicture();
    void DrawPicture(CCanvas& dc);
    int GetVehiclePictureId() const { return m_nVehiclePicture; }

    // The front cover: the cover picture over the whole text area, the
    // customer's company, place and the date, and a short configuration
    // block (left out without a configuration); no header or footer.
    virtual void DrawFrontCover(CReportJob& job, CCanvas& dc);
    // The summary letter of a performance (type 1) or simulation (type 10)
    // report: addresses, the page's summary table, the compact configuration
    // summary and the disclaimer, and for type 1 the closing and signature.
    // The table is cut short (ending in a line "…") where the rest would not
    // fit above the footer.
    virtual void DrawSummaryLetter(CReportJob& job, CCanvas& dc, int pageType);
    // The drawers of the other page types. Until each is built it prints
    // its page frame with the type's heading.
    virtual void DrawPerfComparisonPage(CReportJob& job, CCanvas& dc);
    virtual void PrintSimComparisonPage(CReportJob& job, CCanvas& dc);
    virtual void DrawEngineeringSummaryPage(CReportJob& job, CCanvas& dc, int page);
    virtual void DrawConverterMatchPage(CReportJob& job, CCanvas& dc, int page);
    virtual void DrawTransmissionOutputPage(CReportJob& job, CCanvas& dc, int page);
    virtual void DrawAdvisoryNotesPage(CReportJob& job, CCanvas& dc, int page);
    virtual void DrawWorksheetPage(CReportJob& job, CCanvas& dc, int page);
    virtual void DrawEngPerfCompPage(CReportJob& job, CCanvas& dc, int page, bool preview);
    // A route statistics page's route block at the left.
    virtual void DrawRouteInformation(CCanvas& dc);

private:
    // What the letter draws below its table, from the current position down.
    void drawLetterTail(CCanvas& dc, int pageType);
    // A frame of rows label/value rows from the current position down.
    void drawSummaryFrame(CCanvas& dc, int rows);
    // One label/value row of the summary: drawn, one line down, its kind
    // recorded for the line it was drawn on; returns the next line.
    int drawSummaryRow(CCanvas& dc, unsigned labelId, const std::string& value, std::uint8_t kind, int line);

public:
    // --- Members ----------------------------------------------------------------------
    int m_nPrintPage = 0;
    int m_nScreenWidth = 620;
    int m_nPageWidth = 800;
    int m_nPageBottom = 0;
    int m_nLeftMargin = 20;
    int m_nRightMargin = 40;
    int m_nTopMargin = 20;
    int m_nBottomMargin = 10;
    int m_nColumnGap = 40;
    int m_nLineStep = 0;
    int m_nLineStep11pt = 17;
    int m_nLineStep8pt = 12;
    int m_nLineStepSmall = 10;
    // Where charts for printing are made: (0, 0, "GraphWidth", "GraphHeight").
    CanvasRect m_rcChart{0, 0, 800, 400};
    CanvasRect m_rcText;
    int m_nCopyRow = 0;
    std::array<std::uint8_t, SECTION_LINES> m_sectionKinds{};

protected:
    // Hands the finished grid to the system clipboard; nothing here.
    virtual void PutOnClipboard(const CClipboardText& text);
    // The scroll size changed.
    virtual void OnScrollSizeChanged() {}

private:
    void copyCell(int column, const std::string& text);

    bool m_bCopyMode = false;
    CClipboardText* m_pClipboardText = nullptr;
    CanvasSize m_ScrollSize{600, 400};
    int m_nVehiclePicture = 0;
};
