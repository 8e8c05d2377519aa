#pragma once
// "Advisory Notes": the modeless window that lists a configuration's notes,
// one word-wrapped row each, and shows the hint of the selected note. The
// model keeps the one CConfigWarnDlg and refills it after every recomputation
// of notes; the window keeps a copy of what it shows.
#include "dialogs/values/config_warn_values.h"
#include "model/advisory_notes_window.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QListWidget;
class QPushButton;
class CNotesRowDelegate;

class CConfigWarnWindow : public QDialog {
    Q_OBJECT
public:
    explicit CConfigWarnWindow(QWidget* owner = nullptr);

    void SetWarnings(const CConfigWarnValues& notes);
    // The hint of the selected note in a box captioned "Hint"; nothing
    // without a selection.
    void ShowHint();

    QListWidget* List() const { return m_List; }
    QPushButton* HintButton() const { return m_Hint; }
    QPushButton* CloseButton() const { return m_Close; }
    int Margin() const { return m_Margin; }
    // The width the rows wrap to.
    int WrapWidth() const;

    // Enter asks for the hint; the window stays open.
    void accept() override;
    // Close, Esc and the close box end the window and its object.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refill();

    CConfigWarnValues m_Notes;
    QListWidget* m_List = nullptr;
    QPushButton* m_Hint = nullptr;
    QPushButton* m_Close = nullptr;
    CNotesRowDelegate* m_Rows = nullptr;
    int m_Margin = 0;
    bool m_FirstSize = true;
};

// The model's window object over the window: destroying it closes the window.
class CConfigWarnDlg : public CAdvisoryNotesWindow {
public:
    explicit CConfigWarnDlg(QWidget* owner = nullptr) : m_Owner(owner) {}
    ~CConfigWarnDlg() override;

    void Create(const CConfigWarnings& notes) override;
    bool IsCreated() const override { return !m_Window.isNull(); }
    void SetWarnings(const CConfigWarnings& notes) override;

    CConfigWarnWindow* Window() const { return m_Window.data(); }

private:
    QPointer<QWidget> m_Owner;
    QPointer<CConfigWarnWindow> m_Window;
};

// Makes the notes window over the main window.
class CConfigWarnDlgFactory : public CAdvisoryNotesWindowFactory {
public:
    explicit CConfigWarnDlgFactory(QWidget* owner = nullptr) : m_Owner(owner) {}
    std::unique_ptr<CAdvisoryNotesWindow> MakeAdvisoryNotesWindow() override;

private:
    QPointer<QWidget> m_Owner;
};
