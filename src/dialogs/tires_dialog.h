#pragma once
// "Tires": the tire type, a model of the type from the tire table, and the
// size in revolutions per the user's distance unit, which the user may type.
// The values are CTiresValues'; this binds them to the controls. The document
// runs it as the tires' editor; Apply and OK hand it back to the document.
#include "documents/component_editors.h"
#include "dialogs/tires_values.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TiresDialog;
}

class CTiresDialog : public QDialog, public CTiresEditor {
    Q_OBJECT
public:
    explicit CTiresDialog(QWidget* parent = nullptr);
    ~CTiresDialog() override;

    void SetTires(CConfigDoc& document, const CTires& tires) override;
    void GetTires(CTires& tires) const override { m_Values.Get(tires); }
    bool Run() override;

    const CTiresValues& Values() const { return m_Values; }
    const Ui::TiresDialog& Controls() const { return *m_Ui; }
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void onType();
    void onModel();
    void fillModels();
    void showSize();
    bool takeFields();
    void onApply();

    std::unique_ptr<Ui::TiresDialog> m_Ui;
    CTiresValues m_Values;
    CConfigDoc* m_Document = nullptr;
    bool m_Initialised = false;
};

std::unique_ptr<CTiresEditor> MakeTiresDialog(QWidget* parent);
