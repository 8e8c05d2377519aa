#pragma once
// The engines of a performance comparison against each other: one line per
// compared engine, gross engine power or engine torque (the comparison's
// curve choice) against engine speed, in the current user's units, with a
// legend box in the plot's lower right corner naming each engine.
//
// The comparison keeps its engines' curves in hp and lb-ft; the chart
// converts them once, to the units its titles name. The number of lines and
// their colours follow the comparison at every fill, so an engine added to
// an open comparison shows at the next update.
#include "reports/charts/torvane_graph.h"

#include <QPointer>

#include <string>
#include <vector>

class CConfigCompDoc;
struct CPerfTable;

// Whether the entry's curve is drawn from its torque-limited columns: its
// engine power table was built while a torque limit was in force.
bool IsTorqueLimitedEntry(const CPerfTable& entry);

// The colours of the lines of count engines: 9, 12, 10 and 4 in that order.
std::vector<int> EngineLineColours(int count);

class CEngPerfCompGraph : public CTorvaneGraph {
public:
    static constexpr int POWER_CURVE = 0;
    static constexpr int TORQUE_CURVE = 1;

    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // From the performance comparison document's engine entries; without an
    // entry store the user hears so and the chart keeps what it showed.
    void FillData(CTorvaneDoc* document) override;
    // The legend's document goes with the copy.
    [[nodiscard]] int CopyTo(CGraph& target, short drawStyle, const QRect* rect = nullptr) override;

    // The legend's texts, lowest first: per entry its description (power
    // curves) or its comment (torque curves), empty for an entry without a
    // power table. None without a document.
    std::vector<std::string> GetLegendTexts() const;

protected:
    void OnGraphPaint(CGraphKit& kit) override;

private:
    QPointer<CConfigCompDoc> m_pDocument;
};
