#pragma once
// The table views: one result table each, drawn as a framed page and copied
// to the clipboard as text by Edit > Copy.
//
// Seven show a steady-state result of a configuration document. The document
// caches the table and shares it with the result's chart and with printing:
// the view builds it when nobody has yet, and brings it to the user's units
// (and rebuilds its notes) before every drawing, so a change of units shows
// at the next repaint. Five show a table of a simulation run (three of them
// its band tables), read from the results document through CRunDataSource as
// the run left it.
#include "reports/pages/table_view_layout.h"
#include "reports/views/torvane_view.h"

#include <string>

class CClipboardText;
class CConfigDoc;
class CDataTable;
class CSimData;

class CTableView : public CTorvaneView {
    Q_OBJECT
public:
    using CTorvaneView::CTorvaneView;

    // The table, framed, from two lines below the top; the scroll area sized
    // to it; the caption (configuration views).
    void OnDraw(CCanvas& dc) override;
    // Opens as wide as its table: measured before the window shows.
    void OnInitialUpdate() override;
    // The table's text on the clipboard, as it was last prepared for display.
    void OnEditCopy() override;

    // The page at the window's font size (TableViewZoom).
    double PageZoom() const override;

    // The span divisor of the frame (TABLE_SPAN_WIDE and its twins).
    virtual int GetTableSpan() const = 0;
    // The height of a line of the frame.
    virtual TableViewLines GetTableLines() const { return TableViewLines::Step11pt; }

protected:
    // The table ready to draw; none when there is nothing to show.
    virtual CDataTable* PrepareTable() = 0;
    // The table to copy; none when there is nothing to copy.
    virtual const CDataTable* TableToCopy() = 0;
    // Whether drawing shows the wait cursor.
    virtual bool ShowsWaitCursor() const { return true; }
    // After the table was drawn.
    virtual void OnTableDrawn() {}
    // The table's text for the clipboard.
    virtual void CopyTableText(const CDataTable& table, CClipboardText& text) const;
};

// --- Views of a configuration document --------------------------------------------------

// How one result's table window draws and copies, beside the result's row of
// the result windows table: one row for each steady-state result.
struct RESULT_TABLE_KIND {
    int resultType;    // ResultType
    const char* title; // the window's title before translation ("ViewTitle")
    int span;          // TABLE_SPAN_WIDE and its twins
    // The span when the engine's cruise rating adds its columns.
    int cruiseSpan;
    TableViewLines lines;
    // Tables quick to draw go without the wait cursor.
    bool showsWaitCursor;
    // The table's text for the clipboard; null for the table's own text.
    void (*copyText)(const CDataTable& table, CClipboardText& text);
};

// The table window's row of a result (ResultType); throws std::out_of_range
// for a result without a table window.
const RESULT_TABLE_KIND& ResultTableKind(int resultType);

class CResultTableView final : public CTableView {
    Q_OBJECT
public:
    // kind: a row of the table ResultTableKind reads.
    CResultTableView(CTorvaneDoc& document, const RESULT_TABLE_KIND& kind);

    // The row the view was made with.
    const RESULT_TABLE_KIND& GetRow() const { return m_Kind; }
    // The table window of a result (ResultType), for FindView and ToggleView.
    static CViewClass ClassOf(int resultType);

    CConfigDoc* GetConfigDoc() const;
    // The document's configuration; none without a configuration document.
    CConfig* GetConfig() const override;
    std::string GetViewTitle() const override;
    int GetTableSpan() const override;
    TableViewLines GetTableLines() const override { return m_Kind.lines; }

protected:
    // The cached table, built when there is none, then prepared.
    CDataTable* PrepareTable() override;
    // The cached table as last prepared; after the cache was dropped it is
    // built and prepared first.
    const CDataTable* TableToCopy() override;
    bool ShowsWaitCursor() const override { return m_Kind.showsWaitCursor; }
    // "<document title>: <view title>" when the document has a title.
    void OnTableDrawn() override;
    void CopyTableText(const CDataTable& table, CClipboardText& text) const override;

private:
    const RESULT_TABLE_KIND& m_Kind;
};

// --- Views of a simulation run ------------------------------------------------------------

class CRunTableView : public CTableView {
    Q_OBJECT
public:
    using CTableView::CTableView;

    // The run's data; none when the document holds no run.
    CSimData* GetSimData() const;
    int GetTableSpan() const override;

protected:
    // The run's table of this view.
    virtual CDataTable& TableOf(CSimData& run) const = 0;
    CDataTable* PrepareTable() override;
    const CDataTable* TableToCopy() override;
};

// A band table of the run (time or fuel in load bands, time in speed bands),
// set by its title and the run's table it shows.
class CBandTableView : public CRunTableView {
    Q_OBJECT
public:
    // The run's table the view shows.
    using BandTable = CDataTable& (*)(CSimData& run);
    CBandTableView(CTorvaneDoc& document, std::string title, BandTable table);
    std::string GetViewTitle() const override;

protected:
    CDataTable& TableOf(CSimData& run) const override;

private:
    std::string m_Title;
    BandTable m_Table;
};

class CFuelHistTable final : public CBandTableView {
    Q_OBJECT
public:
    explicit CFuelHistTable(CTorvaneDoc& document);
};

class CTimeHistTable final : public CBandTableView {
    Q_OBJECT
public:
    explicit CTimeHistTable(CTorvaneDoc& document);
};

class CSpeedHistTable final : public CBandTableView {
    Q_OBJECT
public:
    explicit CSpeedHistTable(CTorvaneDoc& document);
};

class CGearHistTable final : public CRunTableView {
    Q_OBJECT
public:
    using CRunTableView::CRunTableView;
    std::string GetViewTitle() const override;

protected:
    CDataTable& TableOf(CSimData& run) const override;
};

class CIdleFuelTableView final : public CRunTableView {
    Q_OBJECT
public:
    using CRunTableView::CRunTableView;
    std::string GetViewTitle() const override;

protected:
    CDataTable& TableOf(CSimData& run) const override;
};
