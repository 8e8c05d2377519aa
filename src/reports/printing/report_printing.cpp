// Report printing: placeholder bodies while the job engine is being built.
#include "reports/views/report_drawing.h"

#include "foundation/data_table.h"

PRINT_CHART_RECT ComputePrintChartRect(const PRINT_DEVICE&, const CSettingsStore*, const std::string&) { return {}; }
int ChooseVehiclePicture(int, bool, int, int) { return 0; }
// The path is a Qt resource name with the id in plain decimal, without padding: 7 gives
// ":/pictures/report/7.svg". The id is not checked against the resources, so 0 yields a path too.
std::string ReportPictureResource(int pictureId)
{
    return ":/pictures/report/" + std::to_string(pictureId) + ".svg";
}
std::pair<int, int> FindPrintedPage(const CPageSelection&, int) { return {-1, 0}; }

// Each job takes its pages from a NewJobPages call of its own and keeps the access level it was
// started with.
CReportJob::CReportJob(const CPageSelection& selection, int accessLevel)
    : m_Selection(selection), m_Pages(NewJobPages()), m_nAccessLevel(accessLevel)
{
}
CReportJob::~CReportJob() = default;

CDataTable* CReportDrawing::GetReportTable(int) { return nullptr; }
std::shared_ptr<CCanvasPicture> CReportDrawing::CreatePageGraphPicture(int) { return nullptr; }
// RunJob takes a total of 0 or less as nothing to print: it ends the job and returns zero pages
// before its painter is begun.
int CReportDrawing::PreparePrinting(CReportJob&) { return 0; }
void CReportDrawing::PreparePrintTable(CReportJob&, int) {}
// The level is matched exactly, not as a minimum: 3 gives three pages, while 2 and 4 both give
// two.
int CReportDrawing::GetEngineeringPageCount(const CReportJob& job) const { return job.AccessLevel() == 3 ? 3 : 2; }
void CReportDrawing::BeginPrinting(CReportJob&) {}
void CReportDrawing::PreparePrintPage(CReportJob&, int, const PRINT_DEVICE&, const CSettingsStore*, const std::string&) {}
void CReportDrawing::PrintPage(CReportJob&, CCanvas&, int, int, bool) {}
// RunJob ends a job also when its total was 0 or an exception cut it short, and CountReportPages
// ends one it has only counted, so a job may arrive here without BeginPrinting.
void CReportDrawing::EndPrinting(CReportJob&) {}
void CReportDrawing::DrawPageFrame(CCanvas&, const std::string&, int, int) {}
int CReportDrawing::DrawGraphPage(CReportJob&, int, CCanvas&, int, bool) { return 0; }
void CReportDrawing::DrawScaledPicture(CReportJob&, CCanvas&, int, bool) {}
void CReportDrawing::LoadVehiclePicture() {}
void CReportDrawing::DrawPicture(CCanvas&) {}
void CReportDrawing::DrawFrontCover(CReportJob&, CCanvas&) {}
void CReportDrawing::DrawSummaryLetter(CReportJob&, CCanvas&, int) {}
void CReportDrawing::DrawPerfComparisonPage(CReportJob&, CCanvas&) {}
void CReportDrawing::PrintSimComparisonPage(CReportJob&, CCanvas&) {}
void CReportDrawing::DrawEngineeringSummaryPage(CReportJob&, CCanvas&, int) {}
void CReportDrawing::DrawConverterMatchPage(CReportJob&, CCanvas&, int) {}
void CReportDrawing::DrawTransmissionOutputPage(CReportJob&, CCanvas&, int) {}
void CReportDrawing::DrawAdvisoryNotesPage(CReportJob&, CCanvas&, int) {}
void CReportDrawing::DrawWorksheetPage(CReportJob&, CCanvas&, int) {}
void CReportDrawing::DrawEngPerfCompPage(CReportJob&, CCanvas&, int, bool) {}
void CReportDrawing::DrawRouteInformation(CCanvas&) {}
