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
#include <vector>

class CClipboardText;
class CConfig;
class CConfigStore;
class CConfigTable;
class CDataTable;
class CEngFuelTable;
class CEngGearTable;
class CEngineConverterTable;
class CConverterLockupTable;
class CEnginePowerTable;
class CSettingsStore;
class CSimStore;
class CSimTable;

// The component a line of the configuration summary belongs to, which a
// double-click on it edits: 0 application ... 6 accessories (the component
// indexes), 7 none.
constexpr std::uint8_t SECTION_NONE = 7;
constexpr int SECTION_LINES = 50;

// The texts of one compared entry, one per slot of the comparison table.
constexpr std::size_t COMPARISON_SLOTS = 63;
using COMPARISON_TEXTS = std::array<std::string, COMPARISON_SLOTS>;

// One engine of the engine performance comparison as the open comparison
// holds it: its texts and its engine power table (none allowed).
struct ENGINE_COMPARISON_ENTRY {
    std::string name;
    std::string description;
    std::string comment;
    const CDataTable* table = nullptr;
};

// One advisory note as the notes page prints it: the warning, then its tip.
struct ADVISORY_NOTE_TEXT {
    std::string warning;
    std::string tip;
};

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

    // === The vehicle summary (vehicle_summary.cpp) =======================================
    // Ten lines of two label/value pairs that name the vehicle of
    // GetConfig(), from the current position with the caller's font and line
    // step, then one blank line; the left pair of a line stays on it, the
    // right pair moves down (line 10's left pair moves down itself when the
    // vehicle has no auxiliary box). Values are in a copy of the current
    // user's units. Nothing without a configuration.
    void DrawVehicleSummary(CCanvas& dc);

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
    // The last step of EndPrinting: a view frees the tables it built for the
    // job's pages (and takes them off those pages).
    virtual void ReleaseJobTables(CReportJob&) {}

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

    // === The Engineering Vehicle Summary (engineering_summary.cpp) =========================
    // The page bodies: nothing without a configuration.
    void DrawEngSummaryVehiclePage(CCanvas& dc);
    void DrawEngSummaryFuelPage(CCanvas& dc);
    void DrawEngSummaryDrivetrainPage(CCanvas& dc);
    // The component data sections, each a heading in the heading font and
    // label/value lines in the selected font from the current position down,
    // in a copy of the current user's units; a component that is not set
    // leaves its values empty. The engine, fuel and transmission sections end
    // with their table of the job when there is one (engine and transmission
    // only withTable).
    void DrawEnvironmentData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawVehicleConfigData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawEngineData(CCanvas& dc, const CConfig& config, FontRole heading, bool withTable);
    void DrawFuelData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawTransmissionData(CCanvas& dc, const CConfig& config, FontRole heading, bool withTable);
    // Nothing at all, the position unmoved, for a set transmission that is
    // not automatic.
    void DrawConverterData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawRearAxleData(CCanvas& dc, const CConfig& config, FontRole heading);
    void DrawTireData(CCanvas& dc, const CConfig& config, FontRole heading);

    // === Converter match, transmission output, advisory notes (converter_output_pages.cpp) ===
    // A new transmission output table of GetConfig() in place of the one held
    // (none without a configuration); a print job takes it over.
    CDataTable* BuildTransOutputTable();
    // The advisory notes of GetConfig() from the current position in the
    // text area; page (1..) says which of the notes' pages: a note and its
    // tip are never split between pages, and no page reaches into its
    // footer. Nothing without a configuration.
    void DrawAdvisoryNotes(CCanvas& dc, int page = 1);
    // The notes the page prints: those GetConfig() keeps.
    virtual std::vector<ADVISORY_NOTE_TEXT> GetAdvisoryNoteTexts() const;
    // Pages the advisory notes of GetConfig() take (1 without notes or
    // without a configuration).
    int GetAdvisoryNotesPageCount() const;
    // text word-wrapped in column of a columns-way split of the text area
    // from the current position, in font when given; with moveBelow the
    // position goes to the text area's left edge below it. Nothing goes to
    // the clipboard.
    void DrawWrappedText(CCanvas& dc, const std::string& text, unsigned align, int columns, int column,
                         bool moveBelow, std::optional<FontRole> font = {});
    // === Comparison tables (comparison_drawing.cpp) ====================================
    // Up to four entries side by side: a label column, then one column per
    // entry in a five-column split of the text area. The first entry that
    // holds a configuration is the baseline; a cell of another entry whose
    // text differs from the baseline's is underlined.

    // The comparisons open in the program, which the comparison pages print:
    // none by default.
    virtual const CConfigStore* GetPerfComparisonStore() const { return nullptr; }
    virtual const CSimStore* GetSimComparisonStore() const { return nullptr; }
    // The engines of the open performance comparison; none without one.
    virtual std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> GetEngineComparisonEntries() const { return {}; }

    // Whether one of the first four rows uses the progressive shift schedule.
    static bool HasProgressiveShift(const std::vector<const CConfigTable*>& rows);
    // "Baseline"; else the rise of value over base in percent ("+5.00%")
    // when base is above 1e-10; else "-".
    static void FormatPercentDifference(std::string& out, bool baseline, double base, double value);
    // The texts of one entry; sim is the same row in a simulation comparison,
    // else null. The baseline economies are in display units: the VSL fuel
    // economy (performance), or the fuel and DEF economies (simulation).
    // Every slot empty without a row or without its configuration.
    static void FormatComparisonColumn(COMPARISON_TEXTS& texts, const CConfigTable* row, const CSimTable* sim,
                                       bool percentMode, double baseFuelEconomy, double baseDefEconomy,
                                       bool baseline);
    // The label column from the current position, the note below it.
    void DrawComparisonLabels(CCanvas& dc, bool progressive, bool simulation, bool percentMode, bool returnWeight);
    // The column (1..4) of one entry from the current position; blank
    // without a row or its configuration. The baseline's own column (the
    // first one that holds a configuration) is never underlined.
    void DrawComparisonColumn(CCanvas& dc, bool progressive, int column, const CConfigTable* row,
                              const CSimTable* sim, const COMPARISON_TEXTS& baselineTexts, bool percentMode,
                              double baseFuelEconomy, double baseDefEconomy, int baselineColumn = 1);
    void DrawColumnTextRes(CCanvas& dc, unsigned labelId, const std::string& value, int columns, int column,
                           bool newLine, std::optional<FontRole> font = {});

    // The whole performance comparison from the current position; ends copy
    // mode when there is a store.
    void DrawPerfComparison(CCanvas& dc, const CConfigStore* store);
    // Page type 9 of store.
    void DrawPerfComparisonPage(CCanvas& dc, const CConfigStore* store);
    // The route name and the whole simulation comparison from the current
    // position; ends copy mode.
    void DrawSimComparisonPage(CCanvas& dc, const CSimStore* store);
    // Page type 17 of store.
    void PrintSimComparisonPage(CCanvas& dc, const CSimStore* store);

    // === Engine performance comparison (engine_comparison_drawing.cpp) ====================
    // The table under page 25's chart: the engines' speed, power and torque
    // between 1/8 and 7/8 of the layout width, from the current position.
    // Without entries nothing is drawn. Sets the scroll size to what was
    // drawn.
    void DrawEngPerfCompTable(CCanvas& dc, const std::vector<ENGINE_COMPARISON_ENTRY>* entries);
    void DrawEngineComparisonPage(CCanvas& dc, const std::vector<ENGINE_COMPARISON_ENTRY>* entries);
    // The table of page type 25, built again from the open comparison on
    // every call and kept until the next; none without a comparison.
    CDataTable* BuildEngPerfCompReportTable();

private:
    // A section's table framed between left and right from two lines below
    // the current position; extraLines of room beyond its headings and rows;
    // frameBelow: the frame reaches 3 units below the table.
    void drawSectionTable(CCanvas& dc, CDataTable& table, int extraLines, int left, int right, bool frameBelow);
    // What the letter draws below its table, from the current position down.
    void drawLetterTail(CCanvas& dc, int pageType);
    // A frame of rows label/value rows from the current position down.
    void drawSummaryFrame(CCanvas& dc, int rows);
    // One label/value row of the summary: drawn, one line down, its kind
    // recorded for the line it was drawn on; returns the next line.
    int drawSummaryRow(CCanvas& dc, unsigned labelId, const std::string& value, std::uint8_t kind, int line);
    // A closer line step when lines from the current position would reach
    // the page's footer.
    void fitComparisonToPage(CCanvas& dc, int lines);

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
    // The Engineering Vehicle Summary's tables while a job that prints it
    // runs; the job owns them. No fuel table for an engine without a map.
    CEnginePowerTable* m_pEnginePowerTable = nullptr;
    CEngFuelTable* m_pEngFuelTable = nullptr;
    CEngGearTable* m_pEngGearTable = nullptr;
    // The converter match page's tables while a job that prints it runs.
    CEngineConverterTable* m_pEngineConverterTable = nullptr;
    CConverterLockupTable* m_pConverterLockupTable = nullptr;
    // The transmission output table last built, until a print job takes it.
    std::unique_ptr<CDataTable> m_pTransOutputTable;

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
    std::unique_ptr<CDataTable> m_pEngPerfCompTable;
};
