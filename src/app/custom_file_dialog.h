#pragma once
// The file dialog of the open commands: Qt's own (not the platform's) file
// dialog with a "File Details" panel below its controls, which shows the
// title and subject, the last author and the date of the last save of the
// file selected (see CFileDetails).
#include "app/rules/file_details.h"

#include <QFileDialog>

class QLineEdit;
class QPlainTextEdit;

class CCustomFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // An open dialog for one existing file; initialFolder empty leaves the
    // dialog's own default folder. The first filter is the default one.
    CCustomFileDialog(QWidget* parent, const QString& title, const QString& initialFolder,
                      const QStringList& filters);

    // Fills the panel from the file at path (also what a change of selection does).
    void ShowFileSummary(const QString& path);

    QPlainTextEdit* SummaryEdit() const { return m_Summary; }
    QLineEdit* AuthorEdit() const { return m_Author; }
    QLineEdit* DateEdit() const { return m_Date; }

private:
    CFileDetails m_Details;
    QPlainTextEdit* m_Summary = nullptr;
    QLineEdit* m_Author = nullptr;
    QLineEdit* m_Date = nullptr;
};
