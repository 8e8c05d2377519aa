#pragma once
// The main window of a test below the shell: a window whose centre is the
// area the documents open their windows in, as the program's main window
// is, without its menus, toolbar and status bar. Hand both to the test
// host: host.SetMainWindow(&window, window.MdiArea()).
#include <QMainWindow>
#include <QMdiArea>

class CTestMainWindow : public QMainWindow {
public:
    CTestMainWindow() : m_Area(new QMdiArea(this)) { setCentralWidget(m_Area); }

    QMdiArea* MdiArea() const { return m_Area; }

private:
    QMdiArea* m_Area;
};
