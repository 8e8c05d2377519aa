#pragma once
// "Tires": the tire type, a model of the type from the tire table, and the
// size in revolutions per the user's distance unit, which the user may type.
// The values are CTiresValues'; this binds them to the controls. The document
// runs it as the tires' editor; Apply and OK hand it back to the document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/tires_values.h"
#include "documents/component_editors.h"

#include <memory>

namespace Ui {
class TiresDialog;
}

class CTiresDialog : public CComponentDialog, public CTiresEditor {
    Q_OBJECT
public:
    explicit CTiresDialog(QWidget* parent = nullptr);
    ~CTiresDialog() override;

    void SetTires(CConfigDoc& document, const CTires& tires) override;
    void GetTires(CTires& tires) const override { m_Values.Get(tires); }
    bool KeepsTires() const override { return m_Values.IsUnlisted(); }
    bool Run() override { return runModal(); }

    const CTiresValues& Values() const { return m_Values; }
    const Ui::TiresDialog& Controls() const { return *m_Ui; }

protected:
    void initialise() override;
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    void onType();
    void onModel();
    void fillModels();
    void showSize();

    std::unique_ptr<Ui::TiresDialog> m_Ui;
    CTiresValues m_Values;
};

std::unique_ptr<CTiresEditor> MakeTiresDialog(QWidget* parent);
