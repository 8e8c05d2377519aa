#pragma once
// "Simulation Details": the trip a configuration is run on, asked before each
// configuration of a run command.
#include "foundation/access_level.h"
#include "simulation/trip_setup.h"

#include <QDialog>

#include <string>

class CConfig;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window over CTripSetup (trip_setup.h), in the current user's units.
// Before exec the caller may preset and lock the round trip, lock the whole
// trip for a route that prescribes its own, and name the configuration. After
// OK, Setup() holds the choices with the weights in pounds; after Cancel it
// holds what the dialog opened with.
class CPrepareSim : public QDialog {
    Q_OBJECT
public:
    // Both weights start at weightLb (the configuration's gross combination weight).
    explicit CPrepareSim(double weightLb, QWidget* parent = nullptr);

    // The round trip as the first configuration of the command chose it, and
    // whether this configuration must keep it.
    void SetRoundTrip(bool roundTrip, bool locked) { m_Setup.SetRoundTrip(roundTrip, locked); }
    // The configuration's last trip instead of the defaults (CTripSetup::OfferLastTrip).
    void OfferLastTrip(const TRIP_CHOICES& last, double grossWeightLb)
    {
        m_Setup.OfferLastTrip(last, grossWeightLb);
    }
    // The route prescribes its own trip: one way, no trip choices.
    void SetTripLocked(bool locked) { m_Setup.SetTripLocked(locked); }
    // The configuration to run (its regeneration data and engine model year)
    // and its document title for the caption; null: no regeneration.
    void SetConfig(const CConfig* config, const std::string& title);

    const CTripSetup& Setup() const { return m_Setup; }

    QCheckBox* ExceedSpeedLimitBox() const { return m_Exceed; }
    QCheckBox* RoundTripBox() const { return m_RoundTrip; }
    QLineEdit* OutboundWeightEdit() const { return m_Outbound; }
    QLineEdit* ReturnWeightEdit() const { return m_Return; }
    QLineEdit* PercentIdleEdit() const { return m_PercentIdle; }
    QLineEdit* StopsEdit() const { return m_Stops; }
    QCheckBox* RegenBox() const { return m_Regen; }
    QLabel* OutboundUnitLabel() const { return m_OutboundUnit; }
    QLabel* ReturnUnitLabel() const { return m_ReturnUnit; }
    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initControls();
    void onRoundTrip();

    CTripSetup m_Setup;
    AccessLevel m_AccessLevel = AccessLevel::Sales;
    std::string m_Title;
    bool m_Initialised = false;
    QCheckBox* m_Exceed = nullptr;
    QCheckBox* m_RoundTrip = nullptr;
    QLineEdit* m_Outbound = nullptr;
    QLabel* m_OutboundUnit = nullptr;
    QLineEdit* m_Return = nullptr;
    QLabel* m_ReturnUnit = nullptr;
    QLineEdit* m_PercentIdle = nullptr;
    QLineEdit* m_Stops = nullptr;
    QCheckBox* m_Regen = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Cancel = nullptr;
};
