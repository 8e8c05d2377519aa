#pragma once
// "Select Window": every open document window, behind the last entry of a
// Window menu too long to list them all. The list holds the windows' titles
// in the order the menu gives them, the active one selected; OK or a
// double-click takes the selected window.
#include <QDialog>

class CWindowList;
class QListWidget;

class CMoreWindowsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CMoreWindowsDialog(const CWindowList& windows, QWidget* parent = nullptr);

    // The position (in the window list) of the window chosen by OK; -1
    // before OK, after Cancel or with nothing selected.
    int Chosen() const { return m_Chosen; }
    QListWidget* List() const { return m_List; }

    void accept() override;

private:
    QListWidget* m_List = nullptr;
    int m_Chosen = -1;
};
