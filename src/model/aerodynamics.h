#pragma once
// The drag-coefficient estimate of a tractor-trailer or truck from its
// aerodynamic options: roof add-on, cab extenders and side skirts pick a column
// of the drag table, the number of trailers its row; the trailer's top, sides
// and load scale it, and a tractor-trailer gap beyond the reference adds to it.
// The application dialogs fill one from the application and the drag rows of
// CVehicleConstants and write the estimate into the application unless the
// user typed a coefficient. No persistence.
#include <array>
#include <cstdint>
#include <string>

constexpr int AERO_COLUMNS = 12;
constexpr int AERO_TRAILER_ROWS = 4;

// The tractor option code of each column: 128 full roof fairing, 64 roof
// deflector, 16 cab extenders, 32 side skirts. The column numbers are the
// application's aero package codes.
inline constexpr int AERO_COLUMN_CODES[AERO_COLUMNS] = {0, 64, 176, 16, 32, 48, 80, 96, 112, 128, 144, 160};

class CAerodynamics {
public:
    virtual ~CAerodynamics() = default;

    // Computes m_DragCoefficient = base x trailer factor + gap term and clears
    // m_Changed. With neither m_UseOptions nor m_FixedMode the estimate is 1.0.
    void CalcDragCoefficient();
    // The estimate as the dialogs show it: recalculated first when a setting
    // changed, then FormatCoefficient.
    std::string FormatDragCoefficient();
    // A coefficient rounded half up to two decimals ("0.13" for 0.125, where
    // printf's rounding of the binary value would give "0.12").
    static std::string FormatCoefficient(double coefficient);

    // The table value of the number of trailers (held within 0..3) and the
    // column of the option code.
    double GetTractorDrag() const;
    // 1.0 plus the top, sides and load terms.
    double GetTrailerFactor() const;
    // 0 without trailers; else (gap - reference gap) x gap factor, negative
    // below the reference.
    double GetGapTerm() const;
    // The column of the current options (0..11).
    int GetOptionColumn() const;

    // The settings the estimate is made of. Each setter marks the estimate
    // out of date, so that the next FormatDragCoefficient calculates it again.
    std::int32_t GetRoof() const { return m_Roof; }
    void SetRoof(std::int32_t roof);
    std::uint8_t GetCabExtenders() const { return m_CabExtenders; }
    void SetCabExtenders(std::uint8_t fitted);
    std::uint8_t GetSideSkirts() const { return m_SideSkirts; }
    void SetSideSkirts(std::uint8_t fitted);
    std::int32_t GetTrailerCount() const { return m_TrailerCount; }
    void SetTrailerCount(std::int32_t count);
    double GetGap() const { return m_Gap; }
    void SetGap(double gap);
    void SetRefGap(double gap);
    void SetGapFactor(double factor);
    std::uint8_t GetFixedMode() const { return m_FixedMode; }
    void SetFixedMode(std::uint8_t fixed);
    std::uint8_t GetUseOptions() const { return m_UseOptions; }
    void SetUseOptions(std::uint8_t use);
    std::int32_t GetTopCode() const { return m_TopCode; }
    void SetTopCode(std::int32_t code);
    std::int32_t GetSidesCode() const { return m_SidesCode; }
    void SetSidesCode(std::int32_t code);
    std::int32_t GetLoadCode() const { return m_LoadCode; }
    void SetLoadCode(std::int32_t code);
    // Row 0..3 (trailers), column 0..11 (options).
    double GetDragTableValue(int row, int column) const
    {
        return m_DragTable.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    void SetDragTableValue(int row, int column, double drag);
    // For the dialogs' picture only: the estimate does not read it.
    std::int32_t GetCabStyle() const { return m_CabStyle; }
    void SetCabStyle(std::int32_t style) { m_CabStyle = style; }

    // The last estimate, and whether a setting changed since.
    double GetDragCoefficient() const { return m_DragCoefficient; }
    bool HasChanged() const { return m_Changed != 0; }

private:
    std::int32_t m_CabStyle = 0; // 0 conventional, 1 cab-over; for the dialogs' picture only
    std::int32_t m_Roof = 0;     // 0 none, 1 full roof fairing, 2 roof deflector
    std::uint8_t m_CabExtenders = 0;
    std::uint8_t m_SideSkirts = 0;
    std::int32_t m_TrailerCount = 0;  // 0..3, the row of m_DragTable
    double m_Gap = 30.0;              // in
    double m_RefGap = 30.0;           // in
    double m_GapFactor = 1.0 / 600.0; // drag per inch of gap beyond the reference
    std::uint8_t m_FixedMode = 0;     // two fixed values (car hauler) instead of the option table
    std::uint8_t m_UseOptions = 1;
    std::int32_t m_TopCode = 0;   // 1 adds 0.02, 2 adds 0.1
    std::int32_t m_SidesCode = 0; // 1 adds 0.04, 2 adds 0.06
    std::int32_t m_LoadCode = 0;  // 1 adds 0.1; in fixed mode 1 selects the first fixed value
    std::uint8_t m_Changed = 1;
    double m_DragCoefficient = 0.72;
    std::array<std::array<double, AERO_COLUMNS>, AERO_TRAILER_ROWS> m_DragTable = filledTable(0.72);

    template <class Value> void setting(Value& member, Value value)
    {
        member = value;
        m_Changed = 1;
    }

    static constexpr std::array<std::array<double, AERO_COLUMNS>, AERO_TRAILER_ROWS> filledTable(double value)
    {
        std::array<std::array<double, AERO_COLUMNS>, AERO_TRAILER_ROWS> table{};
        for (auto& row : table)
            row.fill(value);
        return table;
    }
};
