#pragma once
// "Accessories": the fan type, air conditioning and the losses the user
// enters, in the user's power unit. The values are CAccessoriesValues'; this
// binds them to the controls. The document runs it as the accessories'
// editor; Apply and OK hand it back to the document.
#include "documents/component_editors.h"
#include "dialogs/accessories_values.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AccessoriesDialog;
}

class CAccessoriesDialog : public QDialog, public CAccessoriesEditor {
    Q_OBJECT
public:
    explicit CAccessoriesDialog(QWidget* parent = nullptr);
    ~CAccessoriesDialog() override;

    void SetAccessories(CConfigDoc& document, const CAccessories& accessories) override;
    void GetAccessories(CAccessories& accessories) const override { m_Values.Get(accessories); }
    bool Run() override;

    const CAccessoriesValues& Values() const { return m_Values; }
    const Ui::AccessoriesDialog& Controls() const { return *m_Ui; }
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void showEnabling();
    // The controls into the values, checked; false (with the prompt shown)
    // when a field is refused.
    bool takeFields();
    void onApply();

    std::unique_ptr<Ui::AccessoriesDialog> m_Ui;
    CAccessoriesValues m_Values;
    CConfigDoc* m_Document = nullptr;
    bool m_Initialised = false;
};

std::unique_ptr<CAccessoriesEditor> MakeAccessoriesDialog(QWidget* parent);
