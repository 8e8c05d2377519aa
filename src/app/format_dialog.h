#pragma once
// "Customize Views": chart or table for each result view. The dialog edits a
// copy of the main window's choices; the caller stores them back only when
// the dialog ends with OK, so Apply followed by Cancel changes nothing.
#include "app/rules/format_choices.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

class CFormatDialog : public QDialog {
    Q_OBJECT
public:
    explicit CFormatDialog(QWidget* parent = nullptr);

    // Takes the eleven choices from the main window's and selects them.
    void LoadChoices(const CViewFormats& formats);
    // Puts the eleven choices into the main window's.
    void StoreChoices(CViewFormats& formats) const;

    const CFormatChoices& Choices() const { return m_Choices; }
    // The combo of a choice, in the order of CFormatChoices::Views().
    QComboBox* Combo(std::size_t slot) const { return m_Combos.at(slot); }
    QComboBox* AllChartsCombo() const { return m_AllCharts; }
    QPushButton* ApplyButton() const { return m_Apply; }

private:
    void onAllCharts(int index);
    void onApply();

    CFormatChoices m_Choices;
    std::array<QComboBox*, CFormatChoices::COUNT> m_Combos{};
    QComboBox* m_AllCharts = nullptr;
    QPushButton* m_Apply = nullptr;
};
