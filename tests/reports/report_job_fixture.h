#pragma once
// A printing view for the report job's tests: a configuration, tables for
// some page types and chart pictures on request, a job run page by page onto
// recording canvases, and what the checks look for on a page.
#include "foundation/data_table.h"
#include "foundation/recording_canvas.h"
#include "model/config.h"
#include "report_drawing_fixture.h"
#include "reports/pages/report_job.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A chart picture that counts how many of its kind are alive.
class CFakeChartPicture : public CCanvasPicture {
public:
    CFakeChartPicture() { ++live; }
    ~CFakeChartPicture() override { --live; }
    static inline int live = 0;
};

// A table of rows "Row 1" ... "Row n" under headingLines heading lines, one
// line a row.
inline std::unique_ptr<CDataTable> makeTable(int rows, int headingLines = 4)
{
    auto table = std::make_unique<CDataTable>(rows, 2);
    table->SetColumn(0, TABLE_COLUMN{{"Speed", "", "", "mile/h"}, 1, 8, 1, TA_RIGHT});
    table->SetColumn(1, TABLE_COLUMN{{"Time", "", "", "s"}, 1, 8, 1, TA_RIGHT});
    table->SetColumn(2, TABLE_COLUMN{{"", "", "", ""}, 0, 10, 1, TA_LEFT});
    table->m_nHeadingLines = headingLines;
    for (int row = 0; row < rows; ++row) {
        table->SetRowHeading(row, "Row " + std::to_string(row + 1));
        table->SetDouble(row * 5.0, row, 0);
        table->SetDouble(row * 1.5, row, 1);
    }
    return table;
}

// A printing view: a configuration, tables for some page types and chart
// pictures on request.
class CJobDrawing : public CDrawingFixture {
public:
    std::string GetViewTitle() const override { return "Configuration Summary"; }
    CConfig* GetConfig() const override { return config; }
    CDataTable* GetReportTable(int pageType) override
    {
        const auto found = tables.find(pageType);
        return found == tables.end() ? nullptr : found->second.get();
    }
    std::shared_ptr<CCanvasPicture> CreatePageGraphPicture(int pageType) override
    {
        picturesMade.push_back(pageType);
        return std::make_shared<CFakeChartPicture>();
    }

    CConfig* config = nullptr;
    std::map<int, std::unique_ptr<CDataTable>> tables;
    std::vector<int> picturesMade;
};

// A page that fails at its first text, as a missing string would.
class CFailingCanvas : public CRecordingCanvas {
protected:
    void OnText(CanvasPoint, std::string_view, unsigned, FontRole) override
    {
        throw std::runtime_error("Failed to load string with resource ID 65000");
    }
};

// A letter page on a 600 dpi printer: 8 inches of printable width, the
// layout's logical size of it.
inline constexpr int PAGE_WIDTH = 800;
inline constexpr int PAGE_BOTTOM = -1050;
inline const PRINT_DEVICE kPrinter{600, 600, 5100};

inline const std::string kLogo = ReportPictureResource(LOGO_PICTURE_ID);

inline std::unique_ptr<CRecordingCanvas> newPageCanvas()
{
    auto canvas = std::make_unique<CRecordingCanvas>();
    canvas->SetImageSize(kLogo, {400, 100});
    canvas->SetImageSize(ReportPictureResource(266), {400, 100});
    return canvas;
}

// Runs a whole job and keeps every page's drawing.
inline std::vector<std::unique_ptr<CRecordingCanvas>> printJob(CJobDrawing& drawing, CReportJob& job,
                                                               int pageWidth = PAGE_WIDTH)
{
    drawing.Pages().PreparePrinting(job);
    drawing.Pages().BeginPrinting(job);
    std::vector<std::unique_ptr<CRecordingCanvas>> pages;
    for (int page = 1; page <= job.TotalPages(); ++page) {
        drawing.Pages().PreparePrintPage(job, page, kPrinter, nullptr);
        pages.push_back(newPageCanvas());
        drawing.Pages().PrintPage(job, *pages.back(), pageWidth, PAGE_BOTTOM, false);
    }
    drawing.Pages().EndPrinting(job);
    return pages;
}

inline CPageSelection selectionOf(const std::vector<int>& types)
{
    CPageSelection selection;
    selection.Choose(REPORT_PERFORMANCE | REPORT_SIMULATION, types);
    return selection;
}

inline bool hasText(const CRecordingCanvas& canvas, const std::string& text)
{
    return canvas.FindText(text) != nullptr;
}

inline bool hasImage(const CRecordingCanvas& canvas, const std::string& image)
{
    for (const auto& drawn : canvas.Images()) {
        if (drawn.image == image)
            return true;
    }
    return false;
}

// A line-haul tractor, COE truck with two trailers.
inline void makeLineHaul(CConfig& config)
{
    CApplication& application = config.GetApplication();
    application.m_AppCode = 9;
    application.m_VehicleType = 1;
    application.m_TrailerCount = 2;
    application.m_Load = 1;
}
