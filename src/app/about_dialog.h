#pragma once
// "About Torvane": the program's icon, its version, a notice line and the
// release notes (read when the box opens, from GetReleaseNotesPath) in a
// read-only text under "Release Notes:", and OK.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* VersionLabel() const { return m_Version; }
    QPlainTextEdit* NotesEdit() const { return m_Notes; }

private:
    QLabel* m_Version;
    QPlainTextEdit* m_Notes;
};
