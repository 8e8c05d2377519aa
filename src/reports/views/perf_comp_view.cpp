#include "reports/views/perf_comp_view.h"

#include "documents/config_comp_doc.h"
#include "reports/pages/page_drawer.h"

#include <QCoreApplication>

#include <vector>

namespace {

// As wide as the other comparison windows' page.
constexpr int COMPARISON_SCREEN_WIDTH = 1024;

} // namespace

CPerfCompView::CPerfCompView(CTorvaneDoc& document, QWidget* parent) : CTorvaneView(document, parent)
{
    m_Lines.m_nScreenWidth = COMPARISON_SCREEN_WIDTH;
}

std::string CPerfCompView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Engine Performance Comparison Table").toStdString();
}

void CPerfCompView::OnDraw(CCanvas& dc)
{
    const auto* comparison = qobject_cast<const CConfigCompDoc*>(GetDocument());
    if (!comparison)
        return;
    std::vector<ENGINE_COMPARISON_ENTRY> entries;
    if (comparison->m_PerfStore) {
        for (const auto& entry : comparison->m_PerfStore->m_Entries) {
            if (entry)
                entries.push_back(
                    {entry->m_Name, entry->m_Description, entry->m_Comment, entry->m_Table.get()});
        }
    }
    m_Lines.NextLine(dc);
    // The table is laid out on the screen's page, which is wider than the
    // printed one; printing keeps its own width.
    const int printedWidth = m_Lines.m_nPageWidth;
    m_Lines.m_nPageWidth = m_Lines.m_nScreenWidth;
    m_Pages->EngineComparison().DrawEngineComparisonPage(dc, &entries);
    m_Lines.m_nPageWidth = printedWidth;
}

void CPerfCompView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    MeasurePage();
}
