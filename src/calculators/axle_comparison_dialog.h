#pragma once
// "Top Gear Axle Ratio Comparisons": the configuration in top gear on its own
// axle ratio, and beside it one column per other ratio its axle maker offers
// for the same drive type, lined up with the row labels and scrolling
// sideways when there are more than fit. Only reads the configuration.
#include "performance/axle_comparison.h"

#include <QDialog>

#include <array>

class QLabel;
class QTableWidget;

class CAxleComparisonDialog : public QDialog {
    Q_OBJECT
public:
    CAxleComparisonDialog(const CConfig& config, const CAxleDataFile& axles, const CUnitSettings& units,
                          QWidget* parent = nullptr);

    // Rows: ratio, cruise r/min, speed-limit r/min, geared speed.
    static constexpr int ROW_COUNT = 4;
    static std::string FormatCruiseRpm(const CConfig& config, double speed, double ratio, double revs)
    {
        return CAxleComparison::FormatCruiseRpm(config, speed, ratio, revs);
    }
    static std::string FormatSpeedLimitRpm(const CConfig& config, double speed, double ratio, double revs)
    {
        return CAxleComparison::FormatSpeedLimitRpm(config, speed, ratio, revs);
    }
    static std::string FormatGearedSpeed(const CConfig& config, double rpm, double ratio, double revs,
                                         const CUnitSettings& units)
    {
        return CAxleComparison::FormatGearedSpeed(config, rpm, ratio, revs, units);
    }

    QLabel* Current(int row) const { return m_Current[static_cast<std::size_t>(row)]; }
    QLabel* Manufacturer() const { return m_Manufacturer; }
    QLabel* SpeedUnit() const { return m_SpeedUnit; }
    QTableWidget* Alternatives() const { return m_Alternatives; }

private:
    std::array<QLabel*, ROW_COUNT> m_Current{};
    QLabel* m_Manufacturer;
    QLabel* m_SpeedUnit;
    QTableWidget* m_Alternatives;
};
