// The performance comparison's window: the rows' descriptions head its
// columns, the first is the baseline, and a removed row goes from it. The
// document and its file are tested in tests/documents.
#include "foundation/recording_canvas.h"
#include "perf_comp_program.h"
#include "reports/views/config_comp_view.h"
#include "reports_test_host.h"
#include "shots.h"
#include "test_classes.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace perf_comp_doc;

namespace {

using Program = perf_comp_doc::TestProgram<CReportsTestHost>;

} // namespace

class TestPerfCompDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theViewListsTheRows();
};

void TestPerfCompDoc::theViewListsTheRows()
{
    Program program;
    CConfigCompDoc* doc = threeRows(program, program.work() / "shown.pct");
    QVERIFY(doc);
    auto* view = doc->FindView<CConfigCompView>();
    QVERIFY(view);
    doc->UpdateAllViews(nullptr);
    // The rows' descriptions head their columns, the first is the baseline.
    auto drawnTexts = [view] {
        CRecordingCanvas canvas;
        view->DrawView(canvas);
        return canvas.TextStrings();
    };
    auto count = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    };
    std::vector<std::string> texts = drawnTexts();
    QCOMPARE(count(texts, "Manual T10-1650.cfg"), 1);
    QVERIFY(count(texts, "Baseline") >= 1);
    QVERIFY(doc->RemoveConfig("Manual T10-1650.cfg"));
    texts = drawnTexts();
    QCOMPARE(count(texts, "Manual T10-1650.cfg"), 0);
    QMdiSubWindow* frame = view->GetParentFrame();
    QVERIFY(frame);
    program.area.setActiveSubWindow(frame);
    frame->showMaximized();
    QCoreApplication::processEvents();
    SaveShot(&program.area, QStringLiteral("perf_comp_view"));
}

TORVANE_TEST_CLASS(TestPerfCompDoc)
#include "test_perf_comp_doc.moc"
