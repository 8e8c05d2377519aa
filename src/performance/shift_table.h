#pragma once
// The shift schedule result (type 6): for every forward gear step its ratios,
// the step to the next gear, and the engine r/min and speed at which the
// transmission shifts down into the step and up out of it; the top step's
// "up shift" is the maximum road speed. Beside the cells it keeps the
// saw-tooth diagram of the shift chart (engine r/min over mile/h, two points
// per step and line) and the top step's speed at the peak-torque r/min. Notes
// give the r/min at the speed limit and, for transmissions without a torque
// converter, the clutch-engagement speeds; a Progressive schedule adds its
// r/min per gear group after the table.
//
// Columns: transmission ratio 0, auxiliary or rear-axle ratio 1, total
// reduction 2, step 3 (%), downshift r/min 4 and speed 5 / 6 (internal /
// display twin), upshift r/min 7 and speed 8 / 9. "N/A" marks the cells that
// do not apply (step 0 downshift, top step).
#include "performance/result_frame.h"

#include <vector>

class CConfig;

class CShiftTable : public CResultTable {
public:
    // Throws std::runtime_error "No transmission data", "No engin data" or
    // "No axle data" for a configuration without that component (a
    // transmission without forward gear steps counts as none), tested in that
    // order before anything is computed; a missing text throws as
    // LoadStringOrThrow does.
    explicit CShiftTable(const CConfig& config);

    // Rebuilds the notes (and the Progressive block after the table) in the
    // current user's units; run after each unit pass.
    void AddSpeedNotes(const CConfig& config);
    void AddProgressiveNotes(const CConfig& config);
    // Fills the display twins in the current user's units; repeatable.
    void ConvertUnits();

    // The unit pass, then the notes.
    void PrepareForDisplay(const CConfig& config) override;

    void BuildShiftLines(const CConfig& config);

    std::vector<double> m_UpshiftLineRpm;
    std::vector<double> m_UpshiftLineSpeed; // mile/h
    std::vector<double> m_DownshiftLineRpm;
    std::vector<double> m_DownshiftLineSpeed; // mile/h
    double m_PeakTorqueSpeed = 0.0;           // mile/h, top forward step
};
