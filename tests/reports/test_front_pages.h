#pragma once
// The front pages' test class and the helpers its cases share. Its cases
// are defined over test_front_pages.cpp (the cover, and what the
// configuration view hands a report) and front_page_letters.cpp (the
// summary letter, and the pages printed to PDF), so that neither half is a
// unit much dearer than the others of the build; each source includes only
// the program's headers its own cases use.
#include "foundation/recording_canvas.h"
#include "report_drawing_fixture.h"
#include "reports/pages/report_job.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAppTestFolders;
class CConfigDoc;
class CConfigView;
class CReportsTestHost;
class CTestMainWindow;
class CTorvaneView;
class QImage;
class QTemporaryDir;

namespace front_pages {

inline constexpr int PAGE_WIDTH = 800;
// The text area's left edge on that page: the 780-unit layout centred.
inline constexpr int LEFT = (PAGE_WIDTH - 780) / 2;

// A printing view of a configuration (or none) with the tables it is given.
class CFrontPageDrawing : public CDrawingFixture {
public:
    std::string GetViewTitle() const override { return "Front pages"; }
    CConfig* GetConfig() const override { return config; }
    CDataTable* GetReportTable(int pageType) override { return pageType == tableType ? table : nullptr; }
    CConfig* config = nullptr;
    CDataTable* table = nullptr;
    int tableType = PAGE_SUMMARY_LETTER;
};

// Page one of pageType printed on the recording canvas, at the given width.
std::unique_ptr<CRecordingCanvas> printPage(CFrontPageDrawing& drawing, int pageType, int width = PAGE_WIDTH);

// The texts drawn at x (left-aligned) from the top down.
std::vector<const CRecordingCanvas::Text*> textsAt(const CRecordingCanvas& canvas, int x);

bool anyTextContains(const CRecordingCanvas& canvas, const std::string& part);

} // namespace front_pages

class TestFrontPages : public QObject {
    Q_OBJECT
public:
    // Out of line: the members' types are complete only in the sources, not
    // in the meta-object code made from this header.
    TestFrontPages();
    ~TestFrontPages() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void coverCustomerBlock_data();
    void coverCustomerBlock();
    void coverRowsByEngine_data();
    void coverRowsByEngine();
    void coverComponentNotSet();
    void coverOnWidePaper();
    void coverWithoutConfiguration();

    void letterNameLines_data();
    void letterNameLines();
    void letterAddresses();
    void letterEndings_data();
    void letterEndings();
    void letterBreakRowsMakeTheFrameTaller_data();
    void letterBreakRowsMakeTheFrameTaller();
    void letterOfTheLargestSampleStaysAboveTheFooter();
    void letterCutsATableTooLong();

    void reportSources();
    void summaryRebuiltForNewUnits();

    void coverAndLetterToPdf();
    void simulationLetterToPdf();

private:
    std::unique_ptr<CConfig> largestSample() const;
    QString printPdf(CTorvaneView& view, std::uint8_t kind, const std::vector<int>& types,
                     const QString& name, QTemporaryDir& folder, std::vector<QImage>& rasters);

    std::unique_ptr<CAppTestFolders> m_Folders;
    std::unique_ptr<CReportsTestHost> m_App;
    std::unique_ptr<CTestMainWindow> m_Frame;
    QPointer<CConfigDoc> m_Config;
    CConfigView* m_ConfigView = nullptr;
};
