#pragma once
// The scrolling, page-like view from which every table, summary and
// comparison view derives: it paints through its line drawer onto a page
// inside a scroll area, scaled by the screen's logical resolution, and sizes
// the scroll area to what was drawn. Its page drawer prints the report pages;
// a view draws its own page families with the drawers it needs.
//
// A double-click on a summary line edits that line's component as the Edit
// menu would; the arrow and page keys scroll; Edit > Copy repaints in copy
// mode (summary and comparison views) or copies the view's table (table
// views). An error raised while drawing is shown in place of the body and
// told once; it never leaves the paint.
#include "reports/pages/line_drawer.h"
#include "reports/pages/report_job.h"
#include "reports/pages/report_source.h"
#include "uikit/document_view.h"

#include <QString>

#include <memory>
#include <set>
#include <string>

class CPageDrawer;
class QScrollArea;
class CTorvaneGraph;
class CTorvaneViewPage;

class CTorvaneView : public CDocumentView, public IReportSource, protected ILineDrawerHost {
    Q_OBJECT
public:
    explicit CTorvaneView(CTorvaneDoc& document, QWidget* parent = nullptr);
    ~CTorvaneView() override;

    // The view's body, from the canvas's origin at the top-left corner of the
    // text area's page: the screen paint and the copy pass call it after
    // PrepareForScreen.
    virtual void OnDraw(CCanvas& dc) = 0;
    // One screen pass of the view as a paint makes it: preparation, the body,
    // an error shown in its place.
    void DrawView(CCanvas& dc);

    std::string GetDocumentTitle() const override;

    // The caption of the sub-window: the document's path and the title for
    // the views that name their file, else the title.
    void OnInitialUpdate() override;
    void OnUpdate(CDocumentView* sender, long hint, QObject* hintObject) override;
    bool TakesDocumentTitle() const override { return false; }
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    // Edit > Copy of a summary or comparison view: a pass in copy mode, whose
    // drawer hands the grid to the clipboard.
    virtual void OnEditCopy();

    // The sub-window's caption.
    void SetFrameCaption(const std::string& caption);
    QString GetFrameCaption() const;

    // As wide as the page with a vertical scroll bar beside it, and tall
    // enough for a good part of a table.
    QSize sizeHint() const override;

    // The chart pair of a chart page type: the chart filled from the
    // document and the copy whose picture goes on the page. False (no
    // charts) by default.
    virtual bool CreateReportGraphs(int pageType, std::unique_ptr<CTorvaneGraph>& chart,
                                    std::unique_ptr<CTorvaneGraph>& copy);
    // The picture of CreateReportGraphs' pair, made at the line drawer's
    // m_rcChart size.
    std::shared_ptr<CCanvasPicture> CreatePageGraphPicture(int pageType) override;

    // The comparisons open in the program: the first of each kind.
    const CConfigStore* GetPerfComparisonStore() const override;
    const CSimStore* GetSimComparisonStore() const override;
    std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> GetEngineComparisonEntries() const override;

    // How much larger than its own size the page is shown: 1 but for the
    // table views, which follow the window's font.
    virtual double PageZoom() const { return 1.0; }

    // The page widget inside the scroll area.
    QWidget* Page() const;
    QScrollArea* ScrollArea() const { return m_Scroll; }
    // The component command a double-click at a point of the page runs
    // (0..6), or none (7).
    std::uint8_t SectionKindAtPixel(const QPoint& point) const;

    CLineDrawer& Lines() { return m_Lines; }
    const CLineDrawer& Lines() const { return m_Lines; }
    // The printing pass over the report's pages.
    CPageDrawer& Pages() { return *m_Pages; }

protected:
    CLineDrawer m_Lines;
    std::unique_ptr<CPageDrawer> m_Pages;

    void PutOnClipboard(const CClipboardText& text) override;
    void OnScrollSizeChanged() override;
    // Shows only the part of the page from left, width wide (page units),
    // for a view whose page is mostly blank around what it draws (a table
    // view). A width of 0 shows the whole page, as every view does at first.
    void ShowPagePart(int left, int width);
    // Shows the part of the page around a table's outline: the page's left
    // margin of blank on either side of it (TableViewShownPart).
    void ShowTableOnly(const CanvasRect& outline);
    // A pass that only measures, at the first update: the page takes the
    // size of what the view draws, so that the window opens at that size
    // (sizeHint) rather than at the page's before its first paint.
    void MeasurePage();
    void keyPressEvent(QKeyEvent* event) override;
    // A new font may show the page at another size (PageZoom).
    void changeEvent(QEvent* event) override;

private:
    friend class CTorvaneViewPage;
    void pageDoubleClicked(const QPoint& point);
    void pageMouseMoved(const QPoint& point);

    QScrollArea* m_Scroll = nullptr;
    CTorvaneViewPage* m_Page = nullptr;
    // Errors already told, so that a repaint does not tell them again.
    std::set<std::string> m_ToldErrors;
    std::string m_DrawError;
    int m_nShownLeft = 0;
    int m_nShownWidth = 0; // 0: the whole page
};

// The caption a view of a document gets at its first update: path + ": " +
// title when the path names a .cfg file (any letter case) and the view is one
// of the four that name their file; the title otherwise.
std::string ViewCaption(const std::string& pathName, const std::string& viewTitle);
