// Edit > Copy of the main window reaching the active page-like view: the
// command disabled while no view is open, and the view's lines on the
// clipboard in columns once it is the active window.
#include "app/main_frame.h"
#include "foundation/canvas.h"
#include "foundation/clipboard_text.h"
#include "reports/views/torvane_view.h"
#include "test_classes.h"
#include "uikit/command_ids.h"
#include "uikit/torvane_doc.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>
#include <string>

namespace {

class CFixtureDoc : public CTorvaneDoc {};

// A view whose body the test gives.
class CFixtureView : public CTorvaneView {
public:
    using CTorvaneView::CTorvaneView;
    std::string GetViewTitle() const override { return "Fixture View"; }
    void OnDraw(CCanvas& dc) override
    {
        m_Lines.ResetSectionKinds();
        if (body)
            body(*this, dc);
        m_Lines.SizeScrollArea(0, dc.GetCurrentPosition().y);
    }

    std::function<void(CFixtureView&, CCanvas&)> body;
};

} // namespace

class TestCopyCommand : public QObject {
    Q_OBJECT
private slots:
    void editCopyReachesTheActiveView();
};

void TestCopyCommand::editCopyReachesTheActiveView()
{
    CMainFrame frame;
    CFixtureDoc doc;
    CClipboardText grid;
    auto* view = new CFixtureView(doc);
    view->Lines().SetClipboardText(&grid);
    view->body = [](CFixtureView& drawer, CCanvas& dc) {
        drawer.Lines().DrawColumnText(dc, "a", "b", 1, 0, true);
        drawer.Lines().DrawColumnText(dc, "c", "d", 1, 0, true);
        drawer.Lines().EndCopy();
    };
    QAction* copy = frame.Command(ID_EDIT_COPY);
    QVERIFY(copy);
    frame.Refresh();
    QVERIFY(!copy->isEnabled());
    QMdiSubWindow* window = frame.MdiArea()->addSubWindow(view);
    frame.show();
    window->show();
    frame.MdiArea()->setActiveSubWindow(window);
    frame.Refresh();
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("a\tb\r\nc\td"));
    QVERIFY(!view->Lines().IsCopyMode());
}

TORVANE_TEST_CLASS(TestCopyCommand)
#include "test_copy_command.moc"
