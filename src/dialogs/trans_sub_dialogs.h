#pragma once
// The three small dialogs of the transmission dialog's buttons: the
// auxiliary box's ratios, the progressive shift schedule's engine r/min
// limits and the torque converter. Each is given its values before it runs
// and gives them back after OK; after Cancel the caller keeps its own.
#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class AuxTransDialog;
class ConverterDialog;
class ProgShiftDialog;
} // namespace Ui

// Accepted auxiliary ratios and progressive limits, both ends taken.
constexpr double AUX_RATIO_LOW = 0.5;
constexpr double AUX_RATIO_HIGH = 4.0;
constexpr int PROGRESSIVE_RPM_LOW = 1200;
constexpr int PROGRESSIVE_RPM_HIGH = 3000;

class CAuxTransDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAuxTransDialog(QWidget* parent = nullptr);
    ~CAuxTransDialog() override;

    // count: 2, 3 or 4.
    void SetRatios(std::uint8_t count, const std::array<double, 4>& ratios);
    void GetRatios(std::uint8_t& count, std::array<double, 4>& ratios) const;

    const Ui::AuxTransDialog& Controls() const { return *m_Ui; }
    void accept() override;

private:
    void showCount();

    std::unique_ptr<Ui::AuxTransDialog> m_Ui;
    int m_Count = 0;
    std::array<double, 4> m_Ratios{};
};

class CProgShiftDialog : public QDialog {
    Q_OBJECT
public:
    explicit CProgShiftDialog(QWidget* parent = nullptr);
    ~CProgShiftDialog() override;

    // The limits of gears 1-5, 6-9 and 10-18.
    void SetMaxRpms(std::uint16_t low, std::uint16_t mid, std::uint16_t high);
    void GetMaxRpms(std::uint16_t& low, std::uint16_t& mid, std::uint16_t& high) const;

    const Ui::ProgShiftDialog& Controls() const { return *m_Ui; }
    void accept() override;

private:
    std::unique_ptr<Ui::ProgShiftDialog> m_Ui;
    std::array<std::uint16_t, 3> m_Rpm{};
};

class CConverterDialog : public QDialog {
    Q_OBJECT
public:
    explicit CConverterDialog(QWidget* parent = nullptr);
    ~CConverterDialog() override;

    // What the converters compatible with the application, the engine's
    // ratings and the transmission are looked up by, and the current one.
    void SetQuery(int vocationCode, bool cruise, int engineId1, int engineId2, int transmissionNumber,
                  int converterNumber, const std::string& converterModel);
    void GetConverter(std::string& converterModel, int& converterNumber) const;

    const Ui::ConverterDialog& Controls() const { return *m_Ui; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void onSelection();

    std::unique_ptr<Ui::ConverterDialog> m_Ui;
    bool m_Filled = false;
    int m_Vocation = 0;
    bool m_Cruise = false;
    int m_EngineId1 = 0;
    int m_EngineId2 = 0;
    int m_TransmissionNumber = 0;
    int m_ConverterNumber = 0;
    std::string m_ConverterModel;
};
