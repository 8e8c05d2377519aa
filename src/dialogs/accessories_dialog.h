#pragma once
// "Accessories": the fan type, air conditioning and the losses the user
// enters, in the user's power unit. The values are CAccessoriesValues'; this
// binds them to the controls. The document runs it as the accessories'
// editor; Apply and OK hand it back to the document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/accessories_values.h"
#include "documents/component_editors.h"

#include <memory>

namespace Ui {
class AccessoriesDialog;
}

class CAccessoriesDialog : public CComponentDialog, public CAccessoriesEditor {
    Q_OBJECT
public:
    explicit CAccessoriesDialog(QWidget* parent = nullptr);
    ~CAccessoriesDialog() override;

    void SetAccessories(CConfigDoc& document, const CAccessories& accessories) override;
    void GetAccessories(CAccessories& accessories) const override { m_Values.Get(accessories); }
    bool Run() override { return runModal(); }

    const CAccessoriesValues& Values() const { return m_Values; }
    const Ui::AccessoriesDialog& Controls() const { return *m_Ui; }

protected:
    void initialise() override;
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    void showEnabling();

    std::unique_ptr<Ui::AccessoriesDialog> m_Ui;
    CAccessoriesValues m_Values;
};

std::unique_ptr<CAccessoriesEditor> MakeAccessoriesDialog(QWidget* parent);
