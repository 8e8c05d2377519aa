#pragma once
// What the power-curve editor holds and decides, without any window: the
// working copy of a rating's power curve (engine speed in r/min, power in hp)
// as a table of up to 15 rows of r/min, power and torque in the user's units,
// the texts of its cells, the values typed into them, the rows inserted and
// deleted, and whether the curve can be stored. CEngineEditDlg binds its
// grid to one of these.
#include "foundation/unit_settings.h"
#include "model/power_curve.h"

#include <string>

class CEngineCurveValues {
public:
    static constexpr int ROWS = 15;
    static constexpr int COLUMNS = 3; // r/min, power, torque

    // Limits of a point in the internal units (r/min from CLUTCH_ENGAGE_RPM);
    // power and torque are shown and compared in the user's units.
    static constexpr double RPM_HIGH = 6000.0;
    static constexpr double POWER_HIGH = 2000.0;   // hp
    static constexpr double TORQUE_HIGH = 10000.0; // lb-ft

    explicit CEngineCurveValues(const CUnitSettings& units = {});

    // The caller's curve becomes the working copy, slots and all; Curve()
    // is what OK hands back.
    void SetCurve(const CPowerCurve& curve);
    const CPowerCurve& Curve() const { return m_Curve; }
    int Count() const { return m_Curve.m_Count; }

    // "%7.2f" of the point's value in the column's unit; empty for a row
    // without a point.
    std::string CellText(int row, int column) const;
    // "( r/min )", "( kW )", "( Nm )".
    std::string UnitLine(int column) const;

    enum class Commit {
        Unchanged, // the text is the cell's own: nothing to do
        Dropped,   // a row below the first empty one: nothing is kept
        Stored,    // the value is taken (a point appended for the first empty row)
        Refused,   // outside the column's limits, or not a number
    };
    struct COMMIT_RESULT {
        Commit result = Commit::Unchanged;
        std::string message;      // "Value must be in range ..." when refused
        std::string previousText; // when refused: the cell's text as it was, as the closed cell shows it
    };
    // The text typed into a cell, taken or refused. A value typed into the
    // first empty row appends a point there (the r/min of the row above, or
    // 800 for the first row, and power 0) and then applies the value; a
    // refused one appends nothing. A torque changes the point's power.
    COMMIT_RESULT CommitCell(int row, int column, const std::string& text);

    // row: the current row (0 when none). A copy of the point in front of
    // it; nothing at 15 points or past the last point. True when it changed.
    [[nodiscard]] bool InsertRow(int row);
    // The point of the row goes; nothing past the last point.
    [[nodiscard]] bool DeleteRow(int row);

    // Why OK cannot store the curve: the message and the row to go to; an
    // empty message when it can. A curve's engine speeds must rise (the
    // engine's spline needs at least 2 such points), it must start above
    // the clutch-engage speed (the table drops a curve that does not) and
    // no power may be 0 (the table ends a curve at its first power of 0).
    struct CURVE_PROBLEM {
        std::string message;
        int row = -1;
        int column = 0;
    };
    CURVE_PROBLEM CheckCurve() const;

private:
    double shownLimit(double limit) const;
    void zeroSlot(int index);

    CUnitSettings m_Units;
    CPowerCurve m_Curve;
};
