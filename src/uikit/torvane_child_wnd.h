#pragma once
// The window of one view of a document: a sub-window of the main window's MDI
// area. Closing the last window of a document asks to save its changes first;
// Cancel keeps the window open.
#include <QMdiSubWindow>

class CDocumentView;

class CTorvaneChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CTorvaneChildWnd(QWidget* parent = nullptr);

    // The view the window holds; null when it holds none.
    CDocumentView* GetView() const;

protected:
    void closeEvent(QCloseEvent* event) override;
};
