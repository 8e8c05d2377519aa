#pragma once
// The performance summary of one configuration: for its two top gears the
// operating points that tell a customer how the vehicle drives (peak torque,
// shift points, cruise speed, vehicle speed limit, top speed on a level road)
// with engine and vehicle speed, engine and accessory power, air and rolling
// resistance, gradeability and fuel economy. The configuration document keeps
// it as its summary table; the summary letter quotes it.
//
// Every row is computed and converted to the units it is given when the table
// is built; the table remembers those units, so that its owner can tell when
// the user's have changed and build it again.
#include "foundation/data_table.h"
#include "foundation/unit_settings.h"
#include "model/display_units.h"

#include <array>
#include <cstdint>

class CConfig;

class CSummaryTable : public CDataTable {
public:
    static constexpr int COLUMNS = 11;
    enum Column : int {
        GEAR = 0,
        RPM = 1,
        SPEED = 2,
        NOTE = 3,
        ENGINE_POWER = 4,
        ACCESSORY_POWER = 5,
        AIR_POWER = 6,
        ROLLING_POWER = 7,
        GRADEABILITY = 8,
        FUEL_ECONOMY = 9,
        DEF_ECONOMY = 10,
    };
    // What a row stands for; kinds 1 to 3 carry a marker and a note.
    enum NoteKind : int { NOTE_NONE = 0, NOTE_SHIFT_IN = 1, NOTE_CRUISE_SPEED = 2, NOTE_SPEED_LIMIT = 3 };

    explicit CSummaryTable(const CConfig& config, const CUnitSettings& units = CurrentUnitSettings());
    ~CSummaryTable() override;

    // The rows of a rating (0 rated, 1 cruise) for the two top gears, placed
    // in order from firstRow on.
    void AddGearRows(const CConfig& config, int rating, const CUnitSettings& units, int firstRow);
    // One row of gear at speed (mile/h) and rpm, placed by gear and then r/min
    // among the rows from firstRow on.
    void AddSummaryRow(const CConfig& config, int gear, double speed, double rpm, double fuelDensity,
                       int rating, int noteKind, const CUnitSettings& units, int firstRow);

    const CUnitSettings& GetUnits() const { return m_Units; }
    bool HasNote(int kind) const { return m_NoteFlags.at(static_cast<std::size_t>(kind)); }
    bool HasAuxiliaryRatios() const { return m_bAuxiliary; }
    bool HasTwoSpeedAxle() const { return m_bTwoSpeedAxle; }

    // The marker of a note kind ("" for kind 0 and any other).
    static const char* NoteMarker(int kind);

private:
    void setColumns();

    CUnitSettings m_Units;
    std::array<bool, 4> m_NoteFlags{};
    bool m_bAuxiliary = false;
    bool m_bTwoSpeedAxle = false;
};
