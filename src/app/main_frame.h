#pragma once
// The main window: one MDI area that holds the document windows.
#include <QMainWindow>

class QMdiArea;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    QMdiArea* MdiArea() const { return m_MdiArea; }

private:
    QMdiArea* m_MdiArea;
};
