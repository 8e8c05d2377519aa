#pragma once
// "Vehicle Application": what vehicle the configuration is (truck or bus, the
// application, the tractor's cab, the road surface, height, width and gross
// combination weight) and its drag coefficient, estimated from the
// application and its aerodynamic options or typed in. The values and their
// rules are CApplicValues'; this binds them to the controls. The document
// runs it as the application's editor; its Apply and OK hand it back to the
// document.
#include "dialogs/component_dialog.h"
#include "dialogs/values/applic_values.h"
#include "documents/component_editors.h"

#include <memory>

class QWidget;

namespace Ui {
class ApplicDialog;
}

class CApplicDialog : public CComponentDialog, public CApplicationEditor {
    Q_OBJECT
public:
    explicit CApplicDialog(QWidget* parent = nullptr);
    ~CApplicDialog() override;

    void SetApplication(CConfigDoc& document, const CApplication& application) override;
    // Also sets the configuration's axles from the application while the
    // user has not set them.
    void GetApplication(CApplication& application) const override;
    bool Run() override { return runModal(); }

    const CApplicValues& Values() const { return m_Values; }
    const Ui::ApplicDialog& Controls() const { return *m_Ui; }
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initialise() override;
    [[nodiscard]] bool takeFields() override;
    void applyTo(CConfigDoc& document) override;

private:
    void fillList(int kind, bool selectFirst);
    void onKind(int kind);
    void onSelection();
    void onTractorType();
    void onOptions();
    // The drag coefficient typed, when the field is left or at Apply and OK:
    // true when taken.
    bool checkDrag(bool leaving = false);
    void showFields();
    void showTractorRadios();
    void showPicture();
    // What the fields hold that reads as numbers, without prompts.
    void takeFieldsQuietly();

    std::unique_ptr<Ui::ApplicDialog> m_Ui;
    CApplicValues m_Values;
};

// The application's editor for the document's Application command.
std::unique_ptr<CApplicationEditor> MakeApplicDialog(QWidget* parent);
