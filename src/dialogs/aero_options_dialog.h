#pragma once
// "Aerodynamics Options": the tractor's add-ons and the trailer settings of
// the vehicle application, with the drag coefficient they give and a picture
// of the tractor. The caller fills the inputs and the aerodynamics before
// exec() and reads the aerodynamics back after OK only; every choice changes
// the aerodynamics at once.
#include "model/aerodynamics.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class AeroOptionsDialog;
}

class CAeroOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAeroOptionsDlg(QWidget* parent = nullptr);
    ~CAeroOptionsDlg() override;

    // Inputs, set before exec().
    bool m_TractorOptions = false; // the add-ons can be chosen
    bool m_StraightTruck = false;  // no cab extenders, side skirts or full package
    bool m_TopApplies = false;
    bool m_SidesApply = false;
    bool m_LoadApplies = false;
    bool m_TrailersNeeded = true; // top, sides and load need a trailer
    int m_MinTrailers = 0;
    int m_MaxTrailers = 0;
    double m_MinGap = 0.0; // in
    double m_MaxGap = 0.0; // in
    std::string m_GapUnitLabel;
    double m_GapUnitFactor = 1.0; // inches to the gap's display unit
    CAerodynamics m_Aerodynamics;

    int exec() override;

    const Ui::AeroOptionsDialog& Controls() const { return *m_Ui; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialise();
    void onRoof(bool deflector);
    void onAddOn();
    void onFullPackage(bool on);
    void onTrailerCount(int index);
    void onTrailerSetting();
    // The gap field when it loses the focus: true when its text is taken.
    bool checkGap(bool leaving = false);
    void enableTrailerSettings();
    void update();
    void showGap();

    std::unique_ptr<Ui::AeroOptionsDialog> m_Ui;
};
