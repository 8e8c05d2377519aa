/*
 * Carries a chart from opening to closing inside its view. OnInitialUpdate writes the caption, has
 * the chart make its window and starts a one-shot timer; OnUpdate then asks HasChartData whether
 * to fill and draw the chart or to clear it. The timer ends in RefreshGraph, which forces a fresh
 * layout, and resizeEvent keeps the size in step afterwards. Clicks and Edit > Copy are handed on
 * to the chart. A view without a chart is allowed, so the methods test m_pGraph before they use
 * it.
 */
#include "reports/charts/report_view.h"

#include "documents/app_host.h"
#include "documents/config_comp_doc.h"
#include "documents/config_doc.h"
#include "documents/journey_doc.h"
#include "documents/sim_results_source.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "reports/charts/torvane_graph.h"
#include "uikit/command_ids.h"

#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTimer>

#include <exception>

CReportView::CReportView(CTorvaneDoc& document, QWidget* parent) : CDocumentView(document, parent) {}

CReportView::~CReportView()
{
    // The chart's window is taken down while the view, its parent, is still whole; left to the
    // base destructor, it would outlive the chart object.
    if (m_pGraph)
        m_pGraph->DestroyWindow();
    m_pGraph.reset();
}

void CReportView::SetGraph(std::unique_ptr<CTorvaneGraph> graph)
{
    m_pGraph = std::move(graph);
}

bool CReportView::HasChartData(const CTorvaneDoc* document)
{
    // Each kind answers for itself: asked of another kind, these questions
    // would be passed on to the application's current document.
    if (const auto* config = qobject_cast<const CConfigDoc*>(document))
        return config->IsConfigComplete();
    if (const auto* comparison = qobject_cast<const CConfigCompDoc*>(document))
        return comparison->HasPerfTables();
    if (const auto* journey = qobject_cast<const CJourneyDoc*>(document))
        return journey->HasRoute();
    // The cast asks for the results interface, not for a document class, so it comes after the
    // concrete kinds. A null document fails all four casts and gives false.
    if (const auto* results = dynamic_cast<const CSimResultsSource*>(document))
        return results->GetFinishedSimData() != nullptr;
    return false;
}

void CReportView::OnInitialUpdate()
{
    std::string path;
    if (const CAppHost* app = GetAppHost()) {
        if (const CConfigDoc* config = app->GetCurrentConfigDoc())
            path = config->GetPathName();
    }
    setFrameCaption(QString::fromStdString(path + ":- " + GetViewTitle()));
    // The chart's window must exist before the base call below, which brings the first fill
    // through OnUpdate.
    if (m_pGraph)
        m_pGraph->CreateGraph(this, rect());
    CDocumentView::OnInitialUpdate();
    StartRefreshTimer();
}

void CReportView::OnUpdate(CDocumentView*, long, QObject*)
{
    if (!m_pGraph)
        return;
    CTorvaneDoc* document = GetDocument();
    if (HasChartData(document)) {
        try {
            m_pGraph->SDKPaint = 1;
            m_pGraph->FillData(document);
            m_FillError.clear();
            // The chart has its window here, so drawing is never refused.
            static_cast<void>(m_pGraph->SetDrawMode(DRAW_MODE_DRAW));
            return;
        } catch (const std::exception& error) {
            // Told once, not at every update while the document stays as it is.
            m_pGraph->SDKPaint = 0;
            // As above.
            static_cast<void>(m_pGraph->SetDrawMode(DRAW_MODE_CLEAR));
            // The text is compared with the last one told, and a successful fill empties it. "No
            // engine data" at three updates in a row shows one box; after a good fill in between
            // it would be shown again.
            if (m_FillError != error.what()) {
                m_FillError = error.what();
                ShowMessage(m_FillError, MB_OK | MB_ICONERROR);
            }
            return;
        }
    } else {
        m_pGraph->SDKPaint = 0;
        // As above.
        static_cast<void>(m_pGraph->SetDrawMode(DRAW_MODE_CLEAR));
    }
}

int CReportView::StartRefreshTimer()
{
    m_bRefreshPending = true;
    // With the view as context object, Qt drops the call if the view is destroyed before the
    // period ends.
    QTimer::singleShot(m_nTimerPeriod, this, [this] { OnTimer(REFRESH_TIMER_ID); });
    m_nTimerID = REFRESH_TIMER_ID;
    return m_nTimerID;
}

void CReportView::OnTimer(int)
{
    m_bRefreshPending = false;
    RefreshGraph();
}

void CReportView::RefreshGraph()
{
    QWidget* window = m_pGraph ? m_pGraph->GetWindow() : nullptr;
    if (!window)
        return;
    // Shrunk and restored, so that the chart lays itself out at the final size.
    window->setGeometry(0, 0, std::max(0, width() - 1), std::max(0, height() - 1));
    // Qt sends no resize for an unchanged size, hence the detour: a 720 x 420 view goes to 719 x
    // 419 and back.
    window->setGeometry(rect());
    window->raise();
    window->show();
}

void CReportView::resizeEvent(QResizeEvent* event)
{
    CDocumentView::resizeEvent(event);
    // A resize can arrive before OnInitialUpdate has made the chart's window.
    if (QWidget* window = m_pGraph ? m_pGraph->GetWindow() : nullptr)
        window->setGeometry(0, 0, event->size().width(), event->size().height());
}

long CReportView::OnGraphMessage(long hit)
{
    return m_pGraph ? m_pGraph->OnHotSpot(GetDocument(), hit) : 0;
}

bool CReportView::IsCommandEnabled(int id) const
{
    return id == ID_EDIT_COPY;
}

void CReportView::OnCommand(int id)
{
    if (id == ID_EDIT_COPY)
        OnEditCopy();
}

void CReportView::OnEditCopy()
{
    // Nothing is told when the copy fails.
    if (m_pGraph)
        static_cast<void>(m_pGraph->CopyToClipboard());
}

void CReportView::setFrameCaption(const QString& caption)
{
    if (QMdiSubWindow* frame = GetParentFrame())
        frame->setWindowTitle(caption);
    setWindowTitle(caption);
}

QString CReportView::GetFrameCaption() const
{
    const QMdiSubWindow* frame = GetParentFrame();
    return frame ? frame->windowTitle() : windowTitle();
}
