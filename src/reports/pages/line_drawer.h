#pragma once
// The page a report is drawn on and the line-by-line drawing on it, which
// every text view, summary and printed page shares. The drawer moves a line
// cursor (the canvas's current position) down the page in logical units of
// 0.01 inch with y pointing up, so lower lines have smaller y; the text area,
// column gap and line step say where texts go. In copy mode every text drawn
// also goes into the clipboard grid, one grid row per drawn line, which
// EndCopy hands to the host's clipboard.
//
// Plain C++: a view is the host (system clipboard, scroll area), tests a
// recording canvas and a grid of their own.
#include "foundation/canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CClipboardText;

// The component a line of the configuration summary belongs to, which a
// double-click on it edits: 0 application ... 6 accessories (the component
// indexes), 7 none.
constexpr std::uint8_t SECTION_NONE = 7;
constexpr int SECTION_LINES = 50;

// What a line drawer tells the window it draws for.
class ILineDrawerHost {
public:
    virtual ~ILineDrawerHost() = default;
    // Hands the finished copy grid to the system clipboard.
    virtual void PutOnClipboard(const CClipboardText& text) = 0;
    // The scroll size changed.
    virtual void OnScrollSizeChanged() = 0;
};

class CLineDrawer {
public:
    CLineDrawer();
    CLineDrawer(const CLineDrawer&) = delete;
    CLineDrawer& operator=(const CLineDrawer&) = delete;

    // None by default: the grid stays with the drawer and sizes change silently.
    void SetHost(ILineDrawerHost* host) { m_pHost = host; }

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
    void DrawCenteredText(CCanvas& dc, const std::string& text, bool newLine,
                          std::optional<FontRole> font = {});
    // The same with a string-table text; a missing text throws.
    void DrawCenteredString(CCanvas& dc, unsigned id, bool newLine, std::optional<FontRole> font = {});
    // The text area split into columns spans of (width + gap) / columns; the
    // label left-aligned at the start of span column, the value right-aligned
    // a gap before its end. Copy: a value goes with its label into cells
    // 2 column and 2 column + 1 (the row moves on only with newLine); a
    // label without a value into cell column (the row always moves on).
    void DrawColumnText(CCanvas& dc, const std::string& label, const std::string& value, int columns,
                        int column, bool newLine, std::optional<FontRole> font = {});
    void DrawColumnTextRes(CCanvas& dc, unsigned labelId, const std::string& value, int columns, int column,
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
    // text word-wrapped in column of a columns-way split of the text area
    // from the current position, in font when given; with moveBelow the
    // position goes to the text area's left edge below it. Nothing goes to
    // the clipboard.
    void DrawWrappedText(CCanvas& dc, const std::string& text, unsigned align, int columns, int column,
                         bool moveBelow, std::optional<FontRole> font = {});
    // Header and footer of a printed page; the body starts five 11 pt lines
    // below the top of the text area.
    void DrawPageFrame(CCanvas& dc, const std::string& title, int page, int pageCount);

    // --- Copy mode --------------------------------------------------------------------
    // 0 and copy mode on, with the clipboard grid emptied; -1 (copy mode off)
    // without a grid.
    [[nodiscard]] int BeginCopy();
    // The grid to the host's clipboard when there is one; copy mode off.
    void EndCopy();
    bool IsCopyMode() const { return m_bCopyMode; }
    // In copy mode text goes into cell column of the copy row, which stays
    // where it is: for a text drawn by other means than the operations above.
    void CopyCell(int column, const std::string& text) { copyCell(column, text); }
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

    // --- The page ---------------------------------------------------------------------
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

private:
    void copyCell(int column, const std::string& text);

    ILineDrawerHost* m_pHost = nullptr;
    bool m_bCopyMode = false;
    CClipboardText* m_pClipboardText = nullptr;
    CanvasSize m_ScrollSize{600, 400};
};
