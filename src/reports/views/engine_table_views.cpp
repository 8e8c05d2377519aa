/*
 * Shows an engine table of a configuration document in a window of its own. CEngineTableView does
 * the work: it fetches the table from the document's results by slot, works out its rectangle,
 * frames and draws it, and sizes the scroll area to the frame. The two derived views supply only a
 * slot and a title, and RuntimeViewFactory creates them from their class names. The vertical
 * coordinate falls going down the page, so heights are subtracted and the lower of two edges is
 * the smaller.
 */
#include "reports/views/engine_table_views.h"

#include "documents/config_doc.h"
#include "foundation/data_table.h"
#include "model/config.h"
#include "reports/pages/table_view_layout.h"
#include "reports/tables/engine_power_table.h"
#include "uikit/command_ids.h"

#include <QCoreApplication>

#include <algorithm>

CEngineTableView::CEngineTableView(CTorvaneDoc& document, ResultSlot slot)
    : CTorvaneView(document), m_Slot(slot)
{
}

CConfigDoc* CEngineTableView::GetConfigDoc() const
{
    return qobject_cast<CConfigDoc*>(GetDocument());
}

CConfig* CEngineTableView::GetConfig() const
{
    CConfigDoc* document = GetConfigDoc();
    return document ? &document->GetConfig() : nullptr;
}

// Together with the empty OnCommand this turns off whatever commands the base view would offer.
bool CEngineTableView::IsCommandEnabled(int) const
{
    return false;
}

void CEngineTableView::OnCommand(int) {}

void CEngineTableView::OnDraw(CCanvas& dc)
{
    CConfigDoc* document = GetConfigDoc();
    if (!document)
        return;
    CDataTable* table = document->GetResults().GetCachedTable(
        m_Slot, [](const CConfig& config) { return std::make_unique<CEnginePowerTable>(&config); });
    if (!table)
        return;

    m_Lines.NextLine(dc, 2);
    const CanvasRect rect = EngineTableViewRect(m_Lines, dc.GetCurrentPosition().y, *table);
    CanvasRect outline = TableViewOutline(rect);
    // The rows step by the body font's height, which on the screen is taller
    // than the 8 pt line step the rectangle allows: the outline goes down to
    // the last row rather than cut through it.
    const int headingLines = std::clamp(table->m_nHeadingLines, 0, 4);
    // Selected only to measure a row, then put back, so that the canvas keeps the caller's font.
    const FontRole previous = dc.SelectFont(FontRole::Body);
    const int rowHeight = dc.GetTextExtent("M").cy;
    dc.SelectFont(previous);
    // With top -100, line step 10, 2 heading lines, 20 rows and a row height of 14, the rows end
    // at -100 - 30 - 280 = -410, while the rectangle ends at -330. The minimum then takes the
    // outline to -413 at least.
    const int rowsBottom =
        rect.top - (headingLines + 1) * m_Lines.m_nLineStep8pt - table->GetRowCount() * rowHeight;
    outline.bottom = std::min(outline.bottom, rowsBottom - 3);
    m_Lines.DrawTableFrame(dc, outline.left, outline.top, outline.right, outline.bottom);

    // Both page lengths cover the whole table, so page 0 holds every row and scrolling replaces
    // paging. The sum must match the one in EngineTableViewRect.
    const int lines = headingLines + table->GetRowCount() + 1;
    TABLE_PAGING paging;
    paging.nFirstPageLines = lines;
    paging.nPageLines = lines;
    table->DrawPage(&dc, 0, paging, rect, m_Lines.m_nLineStep8pt, FontRole::Body, FontRole::Heading);
    dc.MoveTo(m_Lines.m_nLeftMargin, rect.bottom);
    // Sized to what was drawn, so that a table longer than the window can be
    // scrolled to its end.
    m_Lines.SizeScrollArea(outline.right, outline.bottom);
    ShowTableOnly(outline);
}

void CEngineTableView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    MeasurePage();
}

CanvasRect EngineTableViewRect(const CLineDrawer& drawing, int top, const CDataTable& table)
{
    // Cuts one part in ENGINE_TABLE_SPAN off each side, then the margins. Were the span 4, a width
    // of 800 with margins of 50 would give 250 to 550.
    const int width = drawing.m_nPageWidth;
    const int lines = std::clamp(table.m_nHeadingLines, 0, 4) + table.GetRowCount() + 1;
    return {width / ENGINE_TABLE_SPAN + drawing.m_nLeftMargin, top,
            (ENGINE_TABLE_SPAN - 1) * width / ENGINE_TABLE_SPAN - drawing.m_nRightMargin,
            top - lines * drawing.m_nLineStep8pt};
}

CEngPowerTableView::CEngPowerTableView(CTorvaneDoc& document)
    : CEngineTableView(document, ResultSlot::EnginePower)
{
}

std::string CEngPowerTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Engine Power Table").toStdString();
}

CEngTorqueTableView::CEngTorqueTableView(CTorvaneDoc& document)
    : CEngineTableView(document, ResultSlot::EngineTorque)
{
}

std::string CEngTorqueTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Engine Torque Table").toStdString();
}

// Names must match exactly, case included; any other gives an empty factory, to be tested before
// it is called. The view comes from a plain new, so its ownership passes to the caller.
CDocTemplate::ViewFactory RuntimeViewFactory(std::string_view className)
{
    if (className == "CEngPowerTableView")
        return [](CTorvaneDoc& document) -> CDocumentView* { return new CEngPowerTableView(document); };
    if (className == "CEngTorqueTableView")
        return [](CTorvaneDoc& document) -> CDocumentView* { return new CEngTorqueTableView(document); };
    return {};
}
