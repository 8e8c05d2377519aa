#pragma once
// The base of every graph window: a view that owns one chart and shows it
// filling the view. It writes the window's caption (the current
// configuration's path, ":- " and the view's title), makes the chart's
// window at the first update, fills the chart on every update while the
// document holds what it shows (else clears it), keeps it the view's size,
// redraws it once shortly after opening, passes clicks on the chart to the
// chart and copies it to the clipboard on Edit > Copy.
//
// A graph view derives from it, makes its chart in its constructor
// (SetGraph) and names its title.
#include "reports/charts/graph.h"
#include "uikit/document_view.h"

#include <QString>

#include <memory>
#include <string>

class CTorvaneGraph;

class CReportView : public CDocumentView, public CGraphHotSpotTarget {
    Q_OBJECT
public:
    static constexpr int REFRESH_TIMER_ID = 1224;
    static constexpr int REFRESH_PERIOD = 50; // ms

    explicit CReportView(CTorvaneDoc& document, QWidget* parent = nullptr);
    // The chart's window goes first, then the chart.
    ~CReportView() override;

    CTorvaneGraph* GetGraph() const { return m_pGraph.get(); }
    // A chart window opens at a size where its axes and titles read well.
    QSize sizeHint() const override { return {720, 420}; }

    // The one delayed redraw after opening; returns the timer's identifier.
    virtual int StartRefreshTimer();
    // Lays the chart out again at the view's size.
    virtual void RefreshGraph();
    virtual std::string GetViewTitle() const { return {}; }

    // Caption, chart window, the first fill, the refresh timer.
    void OnInitialUpdate() override;
    // Fills the chart and draws it while the document holds what it shows;
    // else clears it. A fill that fails clears it too and tells its text
    // once.
    void OnUpdate(CDocumentView* sender, long hint, QObject* hintObject) override;
    bool TakesDocumentTitle() const override { return false; }
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;
    // A click on the chart, passed to the chart; its answer.
    long OnGraphMessage(long hit) override;
    void OnEditCopy();
    void OnTimer(int id);

    // Whether the refresh timer is still to fire.
    bool IsRefreshPending() const { return m_bRefreshPending; }
    QString GetFrameCaption() const;

    // Whether a document holds what a chart shows: a configuration that is
    // complete, a route document with a route, the results of a finished
    // run. Comparison documents join here when they exist (a non-empty
    // comparison).
    static bool HasChartData(const CTorvaneDoc* document);

protected:
    void SetGraph(std::unique_ptr<CTorvaneGraph> graph);
    void resizeEvent(QResizeEvent* event) override;

    int m_nTimerID = 0;
    int m_nTimerPeriod = REFRESH_PERIOD;

private:
    void setFrameCaption(const QString& caption);

    std::unique_ptr<CTorvaneGraph> m_pGraph;
    bool m_bRefreshPending = false;
    std::string m_FillError; // the text of the last failed fill, told once
};
