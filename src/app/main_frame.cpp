#include "app/main_frame.h"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_MdiArea(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("Torvane"));
    setCentralWidget(m_MdiArea);
    m_MdiArea->setViewMode(QMdiArea::SubWindowView);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    resize(1024, 768);
}
