/*
 * Draws the comparison held by a CConfigCompDoc on a page whose width the constructor sets, and
 * sizes the scroll area from the same m_Lines that the drawing uses.
 */
#include "reports/views/config_comp_view.h"

#include "documents/config_comp_doc.h"
#include "reports/pages/comparison_drawer.h"

#include <QCoreApplication>

namespace {

// Five columns need a page wider than the summaries' (620).
constexpr int COMPARISON_SCREEN_WIDTH = 1024;

} // namespace

CConfigCompView::CConfigCompView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent)
{
    // Set in the constructor, so that it is in place when OnInitialUpdate measures the page.
    m_Lines.m_nScreenWidth = COMPARISON_SCREEN_WIDTH;
}

std::string CConfigCompView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Performance Comparison Table").toStdString();
}

void CConfigCompView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    MeasurePage();
}

void CConfigCompView::OnDraw(CCanvas& dc)
{
    m_Lines.NextLine(dc);
    const auto* comparison = qobject_cast<const CConfigCompDoc*>(GetDocument());
    // Null for no document or one of another type; the view then stays empty.
    if (!comparison)
        return;
    CComparisonDrawer(m_Lines).DrawPerfComparison(dc, comparison->m_ConfigStore.get());
    // Every column is within reach, the last one too.
    m_Lines.SizeScrollArea(m_Lines.m_rcText.right, dc.GetCurrentPosition().y);
}
