#pragma once
// "Remove Unwanted Gears": the combinations of a transmission's gears and
// its auxiliary ratios, largest combined ratio first, of which the user
// removes those the vehicle will not use. The rows and the mask are
// CGearsValues'; this binds them to the list. CGearsChooser runs it when the
// model asks for the removed combinations.
#include "dialogs/values/gears_values.h"
#include "model/removed_gears_chooser.h"

#include <QDialog>

#include <memory>

class QWidget;

namespace Ui {
class GearsDialog;
}

class CGearsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CGearsDialog(QWidget* parent = nullptr);
    ~CGearsDialog() override;

    // The transmission's combinations, those of mask shown removed.
    void SetTransmission(const CTransmission& transmission, const RemovedGearMask& mask);
    // The whole mask the rows give.
    void GetRemovedGears(RemovedGearMask& mask) const;

    const CGearsValues& Values() const { return m_Values; }
    const Ui::GearsDialog& Controls() const { return *m_Ui; }
    void accept() override;

private:
    void mark(bool removed);
    void onSelection();

    std::unique_ptr<Ui::GearsDialog> m_Ui;
    CGearsValues m_Values;
};

// The model's question which combinations to remove, asked with the dialog over parent.
class CGearsChooser : public CRemovedGearsChooser {
public:
    explicit CGearsChooser(QWidget* parent = nullptr) : m_Parent(parent) {}
    bool ChooseRemovedGears(const CTransmission& transmission, RemovedGearMask& removed) override;

private:
    QWidget* m_Parent;
};
