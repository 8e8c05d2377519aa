#pragma once
// Two small choices before a plot:
// - "Fuel Map": the X and Y quantities and the engine-speed line of the fuel
//   map plot of the current configuration's engine (Utilities > Fuel Map
//   Plot); OK shows or refreshes the plot.
// - "Performance Curve": power or torque in the performance comparison.
#include "documents/component_editors.h"
#include "documents/config_doc.h"
#include "documents/tool_dialogs.h"

#include <QDialog>

#include <memory>

class CEngine;

namespace Ui {
class FuelMapDialog;
class PerformanceDialog;
} // namespace Ui

class CFuelMapDialog : public QDialog {
    Q_OBJECT
public:
    explicit CFuelMapDialog(const CEngine& engine, QWidget* parent = nullptr);
    ~CFuelMapDialog() override;

    // The positions chosen at OK; 0 before.
    const FUEL_MAP_CHOICES& Choices() const { return m_Choices; }
    const Ui::FuelMapDialog& Controls() const { return *m_Ui; }
    void accept() override;

private:
    std::unique_ptr<Ui::FuelMapDialog> m_Ui;
    FUEL_MAP_CHOICES m_Choices;
};

// The Fuel Map Plot command's dialog over the current configuration.
class CFuelMapTool : public CToolDialog {
public:
    explicit CFuelMapTool(QWidget* parent = nullptr) : m_Parent(parent) {}
    void Run(CConfigDoc* current) override;

private:
    QWidget* m_Parent;
};

class CPerformanceDialog : public QDialog, public CPerformanceCurveChooser {
    Q_OBJECT
public:
    explicit CPerformanceDialog(QWidget* parent = nullptr);
    ~CPerformanceDialog() override;

    bool Run() override { return exec() == QDialog::Accepted; }
    // 0 power, 1 torque; 0 before OK.
    int GetCurve() const override { return m_Plot; }
    const Ui::PerformanceDialog& Controls() const { return *m_Ui; }
    void accept() override;

private:
    std::unique_ptr<Ui::PerformanceDialog> m_Ui;
    int m_Plot = 0;
};
