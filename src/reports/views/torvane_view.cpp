/*
 * Carries what the report windows share: drawing, scrolling, captions, copying, section clicks and
 * chart pictures for printing. The inner page widget scales its painter and calls DrawView, which
 * prepares m_Lines and runs the derived view's OnDraw. Measuring and the default copy send the
 * same DrawView to a canvas that shows nothing, so all three passes share the layout state in
 * m_Lines. Layout is in units of 0.01 inch, and OnScrollSizeChanged turns the resulting size into
 * the pixels of the page widget.
 */
#include "reports/views/torvane_view.h"

#include "documents/app_host.h"
#include "documents/config_comp_doc.h"
#include "documents/sim_comp_doc.h"
#include "foundation/message_sink.h"
#include "foundation/recording_canvas.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "reports/string_ids.h"
#include "uikit/command_ids.h"
#include "uikit/command_source.h"
#include "uikit/torvane_doc.h"

#include "reports/charts/torvane_graph.h"
#include "reports/pages/page_drawer.h"
#include "reports/pages/table_view_layout.h"
#include "uikit/clipboard.h"
#include "uikit/command_ids.h"
#include "uikit/painter_canvas.h"
#include "uikit/torvane_doc.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

// The page the view draws on: white, as large as the scroll size says.
class CTorvaneViewPage : public QWidget {
public:
    explicit CTorvaneViewPage(CTorvaneView& view) : m_View(view)
    {
        // The white set below is painted only because the widget fills its own background; fixed
        // colours keep the page black on white under any desktop theme.
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        setPalette(colours);
        // Without tracking, Qt sends move events only while a button is held, and the cursor would
        // not follow the sections.
        setMouseTracking(true);
    }

    // Pixels per logical unit of 0.01 inch, as the page is shown.
    double ScaleX() const { return logicalDpiX() / 100.0 * m_View.PageZoom(); }
    double ScaleY() const { return logicalDpiY() / 100.0 * m_View.PageZoom(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double zoom = m_View.PageZoom();
        painter.scale(zoom, zoom);
        // The shift comes after the scaling, so it is given in pixels before zoom. With 100 units
        // hidden at 96 dpi it is 96, which a zoom of 1.5 makes 144 pixels on screen.
        painter.translate(-m_View.m_nShownLeft * logicalDpiX() / 100.0, 0.0);
        const CAppHost* app = GetAppHost();
        CPainterCanvas canvas(painter,
                              QString::fromStdString(app ? app->GetPrintFontFace() : std::string("Arial")));
        m_View.DrawView(canvas);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        m_View.pageDoubleClicked(event->position().toPoint());
        QWidget::mouseDoubleClickEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_View.pageMouseMoved(event->position().toPoint());
        QWidget::mouseMoveEvent(event);
    }

private:
    CTorvaneView& m_View;
};

namespace {

// The Edit menu's component commands in the order of the section kinds.
constexpr std::array<int, 7> EDIT_COMMANDS = {ID_EDIT_APPLICATION, ID_EDIT_ENGINE, ID_EDIT_TRANSMISSION,
                                              ID_EDIT_DRIVELINE,   ID_EDIT_TIRES,  ID_EDIT_AXLES,
                                              ID_EDIT_ACCESSORIES};

std::string lowerCase(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for letters outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string ViewCaption(const std::string& pathName, const std::string& viewTitle)
{
    // Compared in the language shown, as the views give their titles.
    const std::array<std::string, 4> namingFile = {
        LoadStringOrThrow(IDS_CONFIGURATION_SUMMARY),
        QCoreApplication::translate("ViewTitle", "Engine Power Table").toStdString(),
        QCoreApplication::translate("ViewTitle", "Engine Torque Table").toStdString(),
        LoadStringOrThrow(IDS_SIMULATION_SUMMARY)};
    // Two conditions put the path in front: one of the four titles above, and "cfg" anywhere in
    // the path in any case. "fleet.CFG" with the engine power title gives "fleet.CFG: Engine Power
    // Table"; any other view title stands alone.
    const bool namesFile = std::find(namingFile.begin(), namingFile.end(), viewTitle) != namingFile.end();
    if (namesFile && !pathName.empty() && lowerCase(pathName).find("cfg") != std::string::npos)
        return pathName + ": " + viewTitle;
    return viewTitle;
}

CTorvaneView::CTorvaneView(CTorvaneDoc& document, QWidget* parent)
    : CDocumentView(document, parent), m_Pages(std::make_unique<CPageDrawer>(m_Lines, *this))
{
    m_Lines.SetHost(this);
    // Without a host the layout keeps its own line heights.
    if (const CAppHost* app = GetAppHost()) {
        m_Lines.m_nLineStep11pt = app->GetLineHeight11pt();
        m_Lines.m_nLineStep8pt = app->GetLineHeight8pt();
        m_Lines.m_nLineStepSmall = app->GetLineHeightSmall();
    }
    if (CAppHost* app = GetAppHost())
        m_Lines.SetClipboardText(&app->ClipboardText());
    m_Page = new CTorvaneViewPage(*this);
    m_Scroll = new QScrollArea(this);
    // The scroll area takes ownership of the page here and is itself a child of the view, so
    // neither needs deleting.
    m_Scroll->setWidget(m_Page);
    // The page keeps the fixed size set by OnScrollSizeChanged; a resizable widget would be
    // stretched to the window instead of scrolled.
    m_Scroll->setWidgetResizable(false);
    m_Scroll->setFrameShape(QFrame::NoFrame);
    m_Scroll->setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Scroll);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(nullptr);
    // Resizes m_Page, so it can run only after the page has been made.
    OnScrollSizeChanged();
}

CTorvaneView::~CTorvaneView() = default;

QWidget* CTorvaneView::Page() const
{
    return m_Page;
}

QSize CTorvaneView::sizeHint() const
{
    // Room for the vertical scroll bar is added so that the bar does not take width from the page
    // and force a horizontal one.
    const int scrollBar = m_Scroll->verticalScrollBar()->sizeHint().width();
    return {m_Page->width() + scrollBar, 560};
}

void CTorvaneView::DrawView(CCanvas& dc)
{
    m_Lines.PrepareForScreen();
    dc.MoveTo(0, 0);
    try {
        OnDraw(dc);
        // Reached only when the body drew to its end, so an empty m_DrawError means the last pass
        // succeeded.
        m_DrawError.clear();
    } catch (const std::exception& error) {
        // What went wrong shows where the body would be, and is told once.
        m_Lines.EndCopy();
        m_DrawError = error.what();
        dc.MoveTo(m_Lines.m_rcText.left, m_Lines.m_rcText.top);
        dc.DrawText(m_Lines.m_rcText.left, m_Lines.m_rcText.top, m_DrawError);
        // The insertion succeeds only for a text not yet in the set. A repaint failing with the
        // same text draws it again without another message box, while a different text is told
        // anew.
        if (m_ToldErrors.insert(m_DrawError).second)
            ShowMessage(m_DrawError, MB_OK | MB_ICONERROR);
    }
}

std::string CTorvaneView::GetDocumentTitle() const
{
    const CTorvaneDoc* document = GetDocument();
    return document ? document->GetTitle() : std::string();
}

void CTorvaneView::OnInitialUpdate()
{
    const CTorvaneDoc* document = GetDocument();
    const std::string title = GetViewTitle();
    if (document)
        SetFrameCaption(ViewCaption(document->GetPathName(), title));
    else if (!title.empty())
        SetFrameCaption(title);
    CDocumentView::OnInitialUpdate();
}

void CTorvaneView::OnUpdate(CDocumentView*, long, QObject*)
{
    // The hint is ignored and the whole page repainted. The call only schedules the paint, so
    // several updates in a row end in one drawing.
    m_Page->update();
}

bool CTorvaneView::IsCommandEnabled(int id) const
{
    return id == ID_EDIT_COPY;
}

void CTorvaneView::OnCommand(int id)
{
    if (id == ID_EDIT_COPY)
        OnEditCopy();
}

void CTorvaneView::OnEditCopy()
{
    // A result other than 0 means no copy was begun, so no pass is made.
    if (m_Lines.BeginCopy() != 0)
        return;
    // The same pass as a paint, on a canvas that only measures: the drawer
    // ends the copy when it has drawn everything.
    CNullCanvas pass;
    DrawView(pass);
    // Ends the copy also for a view whose body did not do so.
    m_Lines.EndCopy();
    m_Page->update();
}

void CTorvaneView::SetFrameCaption(const std::string& caption)
{
    // Views set their caption from OnDraw, so this runs at every repaint; comparing first spares
    // the frame a needless title change. The view's own title is set too, as GetFrameCaption reads
    // it when there is no frame.
    const QString text = QString::fromStdString(caption);
    if (QMdiSubWindow* frame = GetParentFrame()) {
        if (frame->windowTitle() != text)
            frame->setWindowTitle(text);
    }
    setWindowTitle(text);
}

QString CTorvaneView::GetFrameCaption() const
{
    const QMdiSubWindow* frame = GetParentFrame();
    return frame ? frame->windowTitle() : windowTitle();
}

std::uint8_t CTorvaneView::SectionKindAtPixel(const QPoint& point) const
{
    // Only the height on the page decides the section. Layout positions run negative downwards, so
    // pixel 192 at 96 dpi and zoom 1 becomes 200 units and is looked up as -200.
    const double scale = m_Page->ScaleY();
    return m_Lines.SectionKindAt(-static_cast<int>(point.y() / scale));
}

// The windows always run with a clipboard: the copy is never refused.
void CTorvaneView::PutOnClipboard(const CClipboardText& text)
{
    static_cast<void>(CopyToClipboard(text));
}

void CTorvaneView::OnScrollSizeChanged()
{
    const CanvasSize size = m_Lines.GetScrollSize();
    // A width set by ShowPagePart wins over the layout's; 0 means the full page.
    const int width = m_nShownWidth > 0 ? m_nShownWidth : size.cx;
    // At 96 dpi and zoom 1 a page 620 units wide comes to 595.2, set as 595 pixels.
    m_Page->setFixedSize(static_cast<int>(std::lround(width * m_Page->ScaleX())),
                         static_cast<int>(std::lround(size.cy * m_Page->ScaleY())));
}

void CTorvaneView::MeasurePage()
{
    // The pass is made for its side effects: OnDraw sets the scroll size, and with it the page
    // widget's size, before anything is painted. A body that fails is reported here already.
    CNullCanvas pass;
    DrawView(pass);
}

void CTorvaneView::ShowTableOnly(const CanvasRect& outline)
{
    const PAGE_PART part = TableViewShownPart(outline, m_Lines.m_nLeftMargin);
    ShowPagePart(part.left, part.width);
}

void CTorvaneView::ShowPagePart(int left, int width)
{
    // Table views come here from within a paint. Without this return each paint would request the
    // next one, and the page would repaint without end.
    if (left == m_nShownLeft && width == m_nShownWidth)
        return;
    m_nShownLeft = left;
    m_nShownWidth = width;
    OnScrollSizeChanged();
    m_Page->update();
}

void CTorvaneView::changeEvent(QEvent* event)
{
    CDocumentView::changeEvent(event);
    // The zoom may depend on the window's font, as it does for table views, so the page's pixel
    // size is worked out again before the repaint.
    if (event->type() == QEvent::FontChange) {
        OnScrollSizeChanged();
        m_Page->update();
    }
}

void CTorvaneView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* vertical = m_Scroll->verticalScrollBar();
    QScrollBar* horizontal = m_Scroll->horizontalScrollBar();
    // The line step is in page units: 25 units at 96 dpi and zoom 1 scroll by 24 pixels. The
    // scroll bars limit every value to their range, so the cases below need no bounds checks.
    const int line = static_cast<int>(std::lround(m_Lines.m_nLineStep * m_Page->ScaleY()));
    switch (event->key()) {
    case Qt::Key_PageUp:
        vertical->setValue(vertical->value() - vertical->pageStep());
        break;
    case Qt::Key_PageDown:
        vertical->setValue(vertical->value() + vertical->pageStep());
        break;
    case Qt::Key_End:
        vertical->setValue(vertical->maximum());
        break;
    case Qt::Key_Home:
        vertical->setValue(0);
        break;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->pageStep());
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->pageStep());
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - line);
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + line);
        break;
    default:
        // Other keys go to the base class, and the return skips accept() so that its decision
        // about the event stands.
        CDocumentView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CTorvaneView::pageDoubleClicked(const QPoint& point)
{
    const std::uint8_t kind = SectionKindAtPixel(point);
    // The kind is used as an index into EDIT_COMMANDS, for example 2 for ID_EDIT_TRANSMISSION, so
    // anything past the seven entries must leave here.
    if (kind >= EDIT_COMMANDS.size())
        return;
    // As the menu would: through the main window's command.
    if (const auto* frame = dynamic_cast<const CCommandSource*>(window())) {
        if (QAction* command = frame->Command(EDIT_COMMANDS[kind]))
            command->trigger();
    }
}

void CTorvaneView::pageMouseMoved(const QPoint& point)
{
    const std::uint8_t kind = SectionKindAtPixel(point);
    // The cross is shown outside the sections and over kind 3, the ID_EDIT_DRIVELINE entry; the
    // other sections show the arrow.
    m_Page->setCursor(kind == 3 || kind == SECTION_NONE ? Qt::CrossCursor : Qt::ArrowCursor);
}

// --- Printing ---------------------------------------------------------------------

bool CTorvaneView::CreateReportGraphs(int, std::unique_ptr<CTorvaneGraph>&, std::unique_ptr<CTorvaneGraph>&)
{
    // A view without report charts leaves both pointers empty, and CreatePageGraphPicture then
    // returns no picture.
    return false;
}

std::shared_ptr<CCanvasPicture> CTorvaneView::CreatePageGraphPicture(int pageType)
{
    std::unique_ptr<CTorvaneGraph> chart;
    std::unique_ptr<CTorvaneGraph> copy;
    if (!CreateReportGraphs(pageType, chart, copy) || !chart || !copy)
        return nullptr;
    chart->SDKPaint = 1;
    // The rectangle's top may be the larger number, so the lower value and the absolute difference
    // are taken: top -100 and bottom -500 give y -500 and height 400.
    const QRect area(m_Lines.m_rcChart.left, std::min(m_Lines.m_rcChart.top, m_Lines.m_rcChart.bottom),
                     m_Lines.m_rcChart.right - m_Lines.m_rcChart.left,
                     std::abs(m_Lines.m_rcChart.bottom - m_Lines.m_rcChart.top));
    chart->CreateGraph(this, area);
    // The chart is only drawn to be copied: the user never sees its window.
    if (QWidget* window = chart->GetWindow())
        window->hide();
    // Stored, not drawn: the chart has no data yet.
    chart->StoreDrawMode(DRAW_MODE_PRINT);
    CTorvaneDoc* source = GetDocument();
    // The engine comparison page draws from the open performance comparison, not from the document
    // of the view that prints it.
    if (pageType == PAGE_ENGINE_PERFORMANCE_COMPARISON) {
        const CAppHost* app = GetAppHost();
        source = app ? app->FindPerfCompDoc() : nullptr;
    }
    chart->FillData(source);
    chart->DrawStyle = DRAW_STYLE_COLOUR;
    // CopyTo gives the copy its window first, so its drawing is never refused.
    static_cast<void>(chart->CopyTo(*copy, chart->DrawStyle));
    copy->StoreDrawMode(DRAW_MODE_PRINT);
    // Taken after the print mode is stored in the copy. The picture is owned apart from the chart,
    // which is why both charts can be released before it is returned.
    std::unique_ptr<CCanvasPicture> picture = copy->GetPicture();
    // Both windows go with the charts before the picture is handed on.
    chart.reset();
    copy.reset();
    return std::shared_ptr<CCanvasPicture>(std::move(picture));
}

// --- The open comparisons -------------------------------------------------------------

namespace {

const CConfigCompDoc* openPerfComparison()
{
    const CAppHost* app = GetAppHost();
    // qobject_cast passes null through, so no open comparison and a document of another class both
    // end as null.
    return app ? qobject_cast<const CConfigCompDoc*>(app->FindPerfCompDoc()) : nullptr;
}

} // namespace

const CConfigStore* CTorvaneView::GetPerfComparisonStore() const
{
    // The store stays owned by the comparison document, so the pointer must not be kept after that
    // document closes. The simulation counterpart below follows the same rule.
    const CConfigCompDoc* comparison = openPerfComparison();
    return comparison ? comparison->m_ConfigStore.get() : nullptr;
}

const CSimStore* CTorvaneView::GetSimComparisonStore() const
{
    const CAppHost* app = GetAppHost();
    const auto* comparison = app ? qobject_cast<const CSimCompDoc*>(app->FindSimCompDoc()) : nullptr;
    return comparison ? comparison->m_SimStore.get() : nullptr;
}

std::optional<std::vector<ENGINE_COMPARISON_ENTRY>> CTorvaneView::GetEngineComparisonEntries() const
{
    const CConfigCompDoc* comparison = openPerfComparison();
    // No open comparison gives nullopt, while an open one without a store or entries gives an
    // empty list, so callers can tell the two apart.
    if (!comparison)
        return std::nullopt;
    std::vector<ENGINE_COMPARISON_ENTRY> entries;
    if (comparison->m_PerfStore) {
        for (const auto& entry : comparison->m_PerfStore->m_Entries) {
            // Empty slots are skipped, so positions in the result can differ from those in the
            // store. Names and texts come from the entry, but the table is a borrowed pointer that
            // the entry still owns.
            if (entry)
                entries.push_back(
                    {entry->m_Name, entry->m_Description, entry->m_Comment, entry->m_Table.get()});
        }
    }
    return entries;
}
