#include "reports/views/config_view.h"

#include "app/config_doc.h"
#include "foundation/string_table.h"
#include "reports/string_ids.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <vector>

CConfigView::CConfigView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent) {}

CConfigView::~CConfigView()
{
    // The configuration's other windows go with its summary. Each one that
    // goes leaves the document's list, so the frames are gathered first.
    CTorvaneDoc* document = GetDocument();
    if (!document)
        return;
    std::vector<QPointer<QMdiSubWindow>> others;
    for (CDocumentView* view : document->GetViews()) {
        if (view == this)
            continue;
        if (QMdiSubWindow* frame = view->GetParentFrame())
            others.emplace_back(frame);
    }
    for (const QPointer<QMdiSubWindow>& frame : others)
        delete frame.data();
}

CConfigDoc* CConfigView::configDoc() const
{
    return qobject_cast<CConfigDoc*>(GetDocument());
}

void CConfigView::OnDraw(CCanvas& dc)
{
    DrawConfigSummary(dc, false, FontRole::Text, FontRole::TextBold, 0);
    SizeScrollArea(m_rcText.right, dc.GetCurrentPosition().y);
    const CTorvaneDoc* document = GetDocument();
    if (document && !document->GetPathName().empty())
        SetFrameCaption(document->GetPathName() + ": " + GetViewTitle());
}

std::string CConfigView::GetViewTitle() const
{
    return LoadStringOrThrow(IDS_CONFIGURATION_SUMMARY);
}

CConfig* CConfigView::GetConfig() const
{
    CConfigDoc* document = configDoc();
    return document ? &document->GetConfig() : nullptr;
}

// Wide enough for the page beside a vertical scroll bar, which the summary
// usually needs; as high as a main window of a usual size holds.
QSize CConfigView::sizeHint() const
{
    constexpr int USUAL_HEIGHT = 600;
    const int pageWidth = static_cast<int>(std::lround(m_nScreenWidth * Page()->logicalDpiX() / 100.0));
    const int scrollBar = ScrollArea()->verticalScrollBar()->sizeHint().width();
    return {pageWidth + scrollBar + 2, USUAL_HEIGHT};
}
