#pragma once
// What the edit dialogs of both comparisons share: the rows (description and
// subject, four lines at most), the description under which the current
// configuration or run is added, Add and Delete, and the comparison's
// comment. Each dialog names its own texts and works on its own copy of the
// rows; it fills the list and answers Add, Delete and OK.
#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class CComparisonTableDialog : public QDialog {
    Q_OBJECT
public:
    QTreeWidget* List() const { return m_List; }
    QLineEdit* Description() const { return m_Description; }
    QPlainTextEdit* Comment() const { return m_Comment; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* DeleteButton() const { return m_Delete; }

protected:
    // English, marked for translation under this class's context, which
    // translates them when it shows them.
    struct TEXTS {
        const char* caption;

        const char* list;        // the list's label
        const char* description; // the description's label
        const char* add;
        const char* remove;
    };

    // The widgets; the description and Add are enabled when canAdd.
    CComparisonTableDialog(const TEXTS& texts, std::size_t maxDescription, bool canAdd,
                           const std::string& comment, QWidget* parent);

    // Shows lines ("description<TAB>subject"), none selected.
    void fillList(const std::vector<std::string>& lines);
    // The list lines selected, by position.
    std::vector<int> selectedLines() const;

    virtual void onAdd() = 0;
    virtual void onDelete() = 0;

    QTreeWidget* m_List = nullptr;
    QLineEdit* m_Description = nullptr;
    QPlainTextEdit* m_Comment = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Delete = nullptr;
};
