#pragma once
// The graph windows of the results: each a graph view with its title and
// its result's chart, opened by the result's command when Chart is chosen.
#include "reports/charts/report_view.h"

// Vehicle speed and distance against time, from standstill.
class CAcceleration : public CReportView {
    Q_OBJECT
public:
    explicit CAcceleration(CTorvaneDoc& document, QWidget* parent = nullptr);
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
