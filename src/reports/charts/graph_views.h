#pragma once
// The graph windows of the results: each a graph view with its title and
// its result's chart, opened by the result's command when Chart is chosen.
#include "reports/charts/report_view.h"

#include <memory>
#include <string>

// Vehicle speed and distance against time, from standstill.
class CAcceleration : public CReportView {
    Q_OBJECT
public:
    explicit CAcceleration(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// The grade held in each gear step at its low and high engine speed (the
// calculation itself is the model's CGradeability).
class CGradeabilityView : public CReportView {
    Q_OBJECT
public:
    explicit CGradeabilityView(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// The road speeds over which each forward gear step is used.
class COperatingRange : public CReportView {
    Q_OBJECT
public:
    explicit COperatingRange(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// Fuel economy against vehicle speed in the two highest gears.
class CFuelEcon : public CReportView {
    Q_OBJECT
public:
    explicit CFuelEcon(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// One engine-speed line of the engine's base and advanced fuel maps, the
// quantities the Fuel Map dialog chose against each other.
class CFuelMap : public CReportView {
    Q_OBJECT
public:
    explicit CFuelMap(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// The engines of a performance comparison: power or torque against engine
// speed.
class CEngPerfComparison : public CReportView {
    Q_OBJECT
public:
    explicit CEngPerfComparison(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// Engine speed against vehicle speed as the transmission shifts up (and
// down).
class CShiftSchedule : public CReportView {
    Q_OBJECT
public:
    explicit CShiftSchedule(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// The grade the loaded vehicle starts on in each starting gear, beside the
// guide of what each application needs.
class CStartability : public CReportView {
    Q_OBJECT
public:
    explicit CStartability(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// The power at the wheels in every gear over the road load of twelve
// grades.
class CVehiclePower : public CReportView {
    Q_OBJECT
public:
    explicit CVehiclePower(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// The route document's route: altitude and speed limit along its distance.
class CRouteView : public CReportView {
    Q_OBJECT
public:
    explicit CRouteView(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// A finished run: the altitude it passed and the speed it drove along the
// route's distance.
class CSimView : public CReportView {
    Q_OBJECT
public:
    explicit CSimView(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

class CSimHistGraph;

// A band histogram of a finished run as three-dimensional bars, set by its
// title and its chart.
class CSimHist : public CReportView {
    Q_OBJECT
public:
    CSimHist(CTorvaneDoc& document, std::unique_ptr<CSimHistGraph> graph, std::string title,
             QWidget* parent = nullptr);
    std::string GetViewTitle() const override;

private:
    std::string m_Title;
};

// Time in engine load and engine-speed bands.
class CTimeHist final : public CSimHist {
    Q_OBJECT
public:
    explicit CTimeHist(CTorvaneDoc& document, QWidget* parent = nullptr);
};

// Time in vehicle-speed and engine-speed bands.
class CSpeedHist final : public CSimHist {
    Q_OBJECT
public:
    explicit CSpeedHist(CTorvaneDoc& document, QWidget* parent = nullptr);
};

// Fuel in engine load and engine-speed bands.
class CFuelHist final : public CSimHist {
    Q_OBJECT
public:
    explicit CFuelHist(CTorvaneDoc& document, QWidget* parent = nullptr);
};

// How a finished run used its gears: time and distance shares per gear step.
class CGearView : public CReportView {
    Q_OBJECT
public:
    explicit CGearView(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};

// A finished run's fuel economy over the share of trip time spent idling.
class CIdleFuelView : public CReportView {
    Q_OBJECT
public:
    explicit CIdleFuelView(CTorvaneDoc& document, QWidget* parent = nullptr);
    std::string GetViewTitle() const override;
};
