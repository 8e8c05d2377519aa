#pragma once
// The band histograms of a finished run as three-dimensional bars: one row of
// bars per engine-speed band (front to back, labelled with each band's upper
// limit), one column per 10-unit band of engine load or vehicle speed, each
// bar the share of the run's time or fuel spent in that pair of bands. The
// three charts differ only in their titles, the band table they show and the
// wording of a bar's tip.
#include "reports/charts/torvane_graph.h"

#include <string>

class CBandTable;
class CSimData;

// How a bar's tip names its value.
enum class HistTipKind : int {
    Fuel = 0,
    Time = 1,
    Speed = 2, // the time wording, with a vehicle-speed band in place of the load band
};

class CSimHistGraph : public CTorvaneGraph {
public:
    static constexpr int BAND_COUNT = 10;

    // Hot spots on, the three-dimensional view, the titles.
    void CreateGraph(QWidget* parent, const QRect& rect) override;
    // The band percentages of the document's finished run; nothing changes
    // without one.
    void FillData(CTorvaneDoc* document) override;
    // Shows the tip of the clicked bar; answers 0.
    int OnHotSpot(CTorvaneDoc* document, long hit) override;

    // The charted part of a band table and its labels: NumSets and NumPoints
    // 10, bar (s, p) the table's row s, column p + 3; the depth labels the
    // run's engine-speed limits.
    void FillFrom(const CSimData& run, const CBandTable& table);
    // The tip of bar (set, point) of a filled chart of run.
    std::string GetTipText(const CSimData& run, int set, int point) const;

    virtual std::string GetValueAxisTitle() const = 0;
    // The title of the band axis; table, when given, is the band table the
    // chart shows (whose units the title may name).
    virtual std::string GetBandAxisTitle(const CBandTable* table) const = 0;
    virtual HistTipKind GetTipKind() const = 0;
    virtual const CBandTable& GetHistData(const CSimData& run) const = 0;
};

// Time in engine load and engine-speed bands.
class CTimeHistGraph : public CSimHistGraph {
public:
    std::string GetValueAxisTitle() const override;
    std::string GetBandAxisTitle(const CBandTable* table) const override;
    HistTipKind GetTipKind() const override { return HistTipKind::Time; }
    const CBandTable& GetHistData(const CSimData& run) const override;
};

// Fuel in engine load and engine-speed bands.
class CFuelHistGraph : public CSimHistGraph {
public:
    std::string GetValueAxisTitle() const override;
    std::string GetBandAxisTitle(const CBandTable* table) const override;
    HistTipKind GetTipKind() const override { return HistTipKind::Fuel; }
    const CBandTable& GetHistData(const CSimData& run) const override;
};

// Time in vehicle-speed and engine-speed bands. The bands are counted in the
// speed unit of the run's table, which the title and the tip name, whatever
// the user has chosen since; before a table is known, the user's unit.
class CSpeedHistGraph : public CSimHistGraph {
public:
    std::string GetValueAxisTitle() const override;
    std::string GetBandAxisTitle(const CBandTable* table) const override;
    HistTipKind GetTipKind() const override { return HistTipKind::Speed; }
    const CBandTable& GetHistData(const CSimData& run) const override;
};
