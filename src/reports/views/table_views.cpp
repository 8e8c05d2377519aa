#include "reports/views/table_views.h"

#include "documents/config_doc.h"
#include "documents/app_host.h"
#include "uikit/wait_cursor.h"
#include "foundation/clipboard_text.h"
#include "foundation/message_sink.h"
#include "uikit/clipboard.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/result_tables.h"
#include "performance/start_table.h"
#include "reports/string_ids.h"
#include "documents/run_data_source.h"
#include "reports/pages/table_view_layout.h"
#include "simulation/sim_data.h"

#include <QCoreApplication>
#include <QFontInfo>

#include <exception>
#include <utility>
#include <optional>

// --- Every table view --------------------------------------------------------------------

void CTableView::OnDraw(CCanvas& dc)
{
    std::optional<CWaitCursor> wait;
    if (ShowsWaitCursor())
        wait.emplace();
    if (CDataTable* table = PrepareTable()) {
        const CanvasRect outline =
            TableViewOutline(DrawTableViewBody(m_Lines, dc, *table, GetTableSpan(), GetTableLines()));
        // The page's layout leaves a wide blank left of the table: the window
        // shows the table with a margin's blank on either side, no more.
        ShowTableOnly(outline);
    }
    OnTableDrawn();
}

void CTableView::OnInitialUpdate()
{
    CTorvaneView::OnInitialUpdate();
    MeasurePage();
}

double CTableView::PageZoom() const
{
    const double bodyPoints = FontRoleEmHeight(FontRole::Body) * 72.0 / 100.0;
    return TableViewZoom(QFontInfo(font()).pointSizeF(), bodyPoints);
}

void CTableView::OnEditCopy()
{
    CAppHost* app = GetAppHost();
    if (!app)
        return;
    try {
        const CDataTable* table = TableToCopy();
        if (!table)
            return;
        CClipboardText& text = app->ClipboardText();
        CopyTableText(*table, text);
        // A spreadsheet takes it as one heading row over plain values.
        table->TidyForSpreadsheet(text);
        // The windows always run with a clipboard: the copy is never refused.
        static_cast<void>(CopyToClipboard(text));
    } catch (const std::exception& error) {
        // A table that cannot be built or copied is told; the clipboard keeps
        // what it had.
        ShowMessage(error.what(), MB_OK | MB_ICONERROR);
    }
}

void CTableView::CopyTableText(const CDataTable& table, CClipboardText& text) const
{
    table.CopyToClipboardText(text);
}

// --- Views of a configuration document -----------------------------------------------------

CResultTableView::CResultTableView(CTorvaneDoc& document, int resultType, ResultSlot slot)
    : CTableView(document), m_nResultType(resultType), m_Slot(slot)
{
}

CConfigDoc* CResultTableView::GetConfigDoc() const
{
    return qobject_cast<CConfigDoc*>(GetDocument());
}

CConfig* CResultTableView::GetConfig() const
{
    CConfigDoc* document = GetConfigDoc();
    return document ? &document->GetConfig() : nullptr;
}

CDataTable* CResultTableView::PrepareTable()
{
    CConfigDoc* document = GetConfigDoc();
    if (!document)
        return nullptr;
    CResultTable* table = document->GetResults().GetResultTable(m_nResultType);
    if (table)
        PrepareResultTable(*table, document->GetConfig());
    return table;
}

const CDataTable* CResultTableView::TableToCopy()
{
    const CConfigDoc* document = GetConfigDoc();
    if (!document)
        return nullptr;
    if (const CDataTable* cached = document->GetResults().PeekResult(m_Slot))
        return cached;
    // Dropped by a change since the last repaint: copy what the repaint will show.
    return PrepareTable();
}

void CResultTableView::OnTableDrawn()
{
    const std::string title = GetDocumentTitle();
    if (!title.empty())
        SetFrameCaption(title + ": " + GetViewTitle());
}

CAccelTableView::CAccelTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_ACCELERATION, ResultSlot::Acceleration)
{
}

std::string CAccelTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Acceleration Table").toStdString();
}

int CAccelTableView::GetTableSpan() const
{
    return TABLE_SPAN_WIDE;
}

CFuelTableView::CFuelTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_FUEL_ECONOMY, ResultSlot::FuelEconomy)
{
}

std::string CFuelTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Fuel Economy Table").toStdString();
}

int CFuelTableView::GetTableSpan() const
{
    return TABLE_SPAN_NARROW;
}

CGradeTableView::CGradeTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_GRADEABILITY, ResultSlot::Gradeability)
{
}

std::string CGradeTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Gradeability Table").toStdString();
}

int CGradeTableView::GetTableSpan() const
{
    return TABLE_SPAN_MEDIUM;
}

CRangeTableView::CRangeTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_OPERATING_RANGE, ResultSlot::OperatingRange)
{
}

std::string CRangeTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Operating Range Table").toStdString();
}

int CRangeTableView::GetTableSpan() const
{
    return TABLE_SPAN_MEDIUM;
}

CShiftTableView::CShiftTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_SHIFT_SCHEDULE, ResultSlot::ShiftSchedule)
{
}

std::string CShiftTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Shift Schedule Table").toStdString();
}

int CShiftTableView::GetTableSpan() const
{
    return TABLE_SPAN_MEDIUM;
}

CStartTableView::CStartTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_STARTABILITY, ResultSlot::Startability)
{
}

std::string CStartTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Startability table").toStdString();
}

int CStartTableView::GetTableSpan() const
{
    return TABLE_SPAN_WIDE;
}

void CStartTableView::CopyTableText(const CDataTable& table, CClipboardText& text) const
{
    if (const auto* start = dynamic_cast<const CStartTable*>(&table))
        CopyStartTableToClipboardText(*start, text);
    else
        table.CopyToClipboardText(text);
}

CPowerTableView::CPowerTableView(CTorvaneDoc& document)
    : CResultTableView(document, RESULT_VEHICLE_POWER, ResultSlot::VehiclePower)
{
}

std::string CPowerTableView::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Vehicle Power Table").toStdString();
}

int CPowerTableView::GetTableSpan() const
{
    const CConfig* config = GetConfig();
    return config && HasCruiseRating(config->GetEngine()) ? TABLE_SPAN_WIDE : TABLE_SPAN_MEDIUM;
}

// --- Views of a simulation run -------------------------------------------------------------

CSimData* CRunTableView::GetSimData() const
{
    auto* source = dynamic_cast<CRunDataSource*>(GetDocument());
    return source ? source->GetSimData() : nullptr;
}

int CRunTableView::GetTableSpan() const
{
    return TABLE_SPAN_WIDE;
}

CDataTable* CRunTableView::PrepareTable()
{
    CSimData* run = GetSimData();
    return run ? &TableOf(*run) : nullptr;
}

const CDataTable* CRunTableView::TableToCopy()
{
    return PrepareTable();
}

CBandTableView::CBandTableView(CTorvaneDoc& document, std::string title, BandTable table)
    : CRunTableView(document), m_Title(std::move(title)), m_Table(table)
{
}

std::string CBandTableView::GetViewTitle() const
{
    return m_Title;
}

CDataTable& CBandTableView::TableOf(CSimData& run) const
{
    return m_Table(run);
}

CFuelHistTable::CFuelHistTable(CTorvaneDoc& document)
    : CBandTableView(document, QCoreApplication::translate("ViewTitle", "Fuel In Load Table").toStdString(),
                     [](CSimData& run) -> CDataTable& { return run.m_FuelData; })
{
}

CTimeHistTable::CTimeHistTable(CTorvaneDoc& document)
    : CBandTableView(document, QCoreApplication::translate("ViewTitle", "Time In Load Table").toStdString(),
                     [](CSimData& run) -> CDataTable& { return run.m_TimeData; })
{
}

CSpeedHistTable::CSpeedHistTable(CTorvaneDoc& document)
    : CBandTableView(document,
                     QCoreApplication::translate("ViewTitle", "Time In Speed/RPM Bands Table").toStdString(),
                     [](CSimData& run) -> CDataTable& { return run.m_SpeedData; })
{
}

std::string CGearHistTable::GetViewTitle() const
{
    return QCoreApplication::translate("ViewTitle", "Gear Shift Summary Table").toStdString();
}

CDataTable& CGearHistTable::TableOf(CSimData& run) const
{
    return run.m_GearSummary;
}

std::string CIdleFuelTableView::GetViewTitle() const
{
    return LoadStringOrEmpty(IDS_IDLE_FUEL_TABLE_TITLE);
}

CDataTable& CIdleFuelTableView::TableOf(CSimData& run) const
{
    return run.m_IdleData;
}
