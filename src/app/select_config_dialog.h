#pragma once
// "Select Configuration": which of the open configurations the configuration
// commands act on. The list holds the application's configurations in the
// order they opened, the current one selected; OK takes the configuration at
// the selected position.
#include "app/rules/select_config.h"
#include "documents/config_doc.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class CTorvaneApp;
class QComboBox;

class CSelectConfigDialog : public QDialog {
    Q_OBJECT
public:
    // Lists the configurations open in app now.
    explicit CSelectConfigDialog(CTorvaneApp& app, QWidget* parent = nullptr);

    // The configuration chosen by OK; null before OK, after Cancel, with
    // nothing selected, or once the configuration has closed.
    CConfigDoc* GetChosenDoc() const { return m_pChosen; }

    const CSelectConfig& Choice() const { return m_Choice; }
    QComboBox* List() const { return m_List; }

    void accept() override;

private:
    CSelectConfig m_Choice;
    std::vector<QPointer<CConfigDoc>> m_Documents;
    QPointer<CConfigDoc> m_pChosen;
    QComboBox* m_List = nullptr;
};

// The Select Configuration command: the dialog over parent; OK makes the
// chosen configuration the selected one. Whatever the answer, the current
// configuration's first window is brought forward. True on OK.
bool SelectConfiguration(CTorvaneApp& app, QWidget* parent);
