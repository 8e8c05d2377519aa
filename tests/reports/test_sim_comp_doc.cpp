// The simulation comparison's window: its title, the route, the rows and
// their figures, and a removed row gone from it. The document and its file
// are tested in tests/documents.
#include "foundation/recording_canvas.h"
#include "reports/views/sim_comp_view.h"
#include "reports_test_host.h"
#include "sim_comp_program.h"
#include "test_classes.h"

#include <QObject>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace sim_comp_doc;

namespace {

using Program = sim_comp_doc::TestProgram<CReportsTestHost>;

} // namespace

// Takes one document through two drawings: the view found on it draws both rows onto a recording
// canvas, a row is removed through the document, and the same view draws again onto a second
// canvas.
class TestSimCompDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theViewDrawsTheRouteAndTheRows();
};

void TestSimCompDoc::theViewDrawsTheRouteAndTheRows()
{
    Program program;
    CSimCompDoc* doc = twoRows(program, program.work() / "shown.sct");
    QVERIFY(doc);
    // The test opens no window itself, so the view must already exist once twoRows returns.
    auto* view = doc->FindView<CSimCompView>();
    QVERIFY(view);
    QCOMPARE(view->GetViewTitle(), std::string("Simulation Comparison Table"));
    CRecordingCanvas canvas;
    view->DrawView(canvas);
    std::vector<std::string> texts;
    for (const CRecordingCanvas::Text& text : canvas.Texts())
        texts.push_back(text.text);
    // Each expected string must equal a whole drawn text, not part of one; order and repeats do
    // not matter.
    for (const std::string& expected :
         {std::string(kRoute), std::string("Manual"), std::string("Automated"), std::string("OUTPUT DATA")})
        QVERIFY2(std::find(texts.begin(), texts.end(), expected) != texts.end(), expected.c_str());

    // The first canvas already holds "Manual", so the drawing after the removal needs its own.
    QVERIFY(doc->RemoveResults("Manual"));
    CRecordingCanvas after;
    view->DrawView(after);
    for (const CRecordingCanvas::Text& text : after.Texts())
        QVERIFY(text.text != "Manual");
}

TORVANE_TEST_CLASS(TestSimCompDoc)
#include "test_sim_comp_doc.moc"
