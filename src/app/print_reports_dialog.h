#pragma once
// "Print Reports": the kind of report (performance or simulation) and the
// pages to print, selected in the list; Print (the default button), Preview
// or Cancel. It only binds its controls to the choice it is given
// (print_reports.h): each list row carries its page type.
#include <QDialog>

#include <string>

class CPrintReportsChoice;
class QListWidget;
class QPushButton;
class QRadioButton;

class CPrintReportsDialog : public QDialog {
    Q_OBJECT
public:
    // What exec returns besides Accepted (Print) and Rejected (Cancel).
    static constexpr int PREVIEW = 1175;

    // configTitle, when not empty, is appended to the caption.
    CPrintReportsDialog(CPrintReportsChoice& choice, const std::string& configTitle,
                        QWidget* parent = nullptr);

    QRadioButton* PerformanceButton() const { return m_Performance; }
    QRadioButton* SimulationButton() const { return m_Simulation; }
    QListWidget* ReportList() const { return m_List; }
    QPushButton* SelectAllButton() const { return m_SelectAll; }
    QPushButton* PrintButton() const { return m_Print; }
    QPushButton* PreviewButton() const { return m_Preview; }
    QPushButton* CancelButton() const { return m_Cancel; }

private:
    void fillList();
    void chooseKind(std::uint8_t kind);
    // The selection into the choice and the dialog ended with result, or
    // the message and the dialog left open when nothing is selected.
    void finish(int result);

    CPrintReportsChoice& m_Choice;
    QRadioButton* m_Performance = nullptr;
    QRadioButton* m_Simulation = nullptr;
    QListWidget* m_List = nullptr;
    QPushButton* m_SelectAll = nullptr;
    QPushButton* m_Print = nullptr;
    QPushButton* m_Preview = nullptr;
    QPushButton* m_Cancel = nullptr;
};
