/*
 * Works out the drag estimate when it is asked for, not when a setting changes. The setters here
 * go through setting(), which raises m_Changed, and FormatDragCoefficient recalculates only while
 * that flag is up. GetDragCoefficient returns the stored result as it is, so after a change
 * CalcDragCoefficient or FormatDragCoefficient has to run first.
 */
#include "model/aerodynamics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

void CAerodynamics::CalcDragCoefficient()
{
    double base = 0.0;
    double trailerFactor = 1.0;
    double gapTerm = 1.0;
    if (m_UseOptions) {
        base = GetTractorDrag();
        trailerFactor = GetTrailerFactor();
        gapTerm = GetGapTerm();
    }
    // Runs after the option branch and replaces only its base and gap term: with both flags set,
    // the trailer factor from above still multiplies the fixed value. Load code 1 takes row 0, any
    // other row 1.
    if (m_FixedMode) {
        base = m_DragTable[m_LoadCode == 1 ? 0 : 1][0];
        gapTerm = GetGapTerm();
    }
    m_DragCoefficient = base * trailerFactor + gapTerm;
    m_Changed = 0;
}

int CAerodynamics::GetOptionColumn() const
{
    // Each option adds its own bit: a roof deflector with extenders and skirts gives 64 + 16 + 32
    // = 112, which is column 8.
    int code = 0;
    if (m_Roof == 1)
        code += 128;
    if (m_Roof == 2)
        code += 64;
    if (m_CabExtenders)
        code += 16;
    if (m_SideSkirts)
        code += 32;
    // Every combination of the roof states and the two flags has a column.
    const auto* found = std::find(std::begin(AERO_COLUMN_CODES), std::end(AERO_COLUMN_CODES), code);
    return static_cast<int>(found - std::begin(AERO_COLUMN_CODES));
}

double CAerodynamics::GetTractorDrag() const
{
    // More trailers than the table has rows are estimated as its last row.
    const int row = std::clamp(m_TrailerCount, 0, AERO_TRAILER_ROWS - 1);
    return m_DragTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(GetOptionColumn())];
}

double CAerodynamics::GetTrailerFactor() const
{
    double factor = 1.0;
    if (m_TopCode == 1)
        factor += 0.02;
    else if (m_TopCode == 2)
        factor += 0.1;
    if (m_SidesCode == 1)
        factor += 0.04;
    else if (m_SidesCode == 2)
        factor += 0.06;
    if (m_LoadCode == 1)
        factor += 0.1;
    return factor;
}

double CAerodynamics::GetGapTerm() const
{
    if (m_TrailerCount <= 0)
        return 0.0;
    // A gap of 42 in against 30 in at 1/600 per inch adds 12 / 600 = 0.02.
    return (m_Gap - m_RefGap) * m_GapFactor;
}

std::string CAerodynamics::FormatDragCoefficient()
{
    if (m_Changed)
        CalcDragCoefficient();
    return FormatCoefficient(m_DragCoefficient);
}

std::string CAerodynamics::FormatCoefficient(double coefficient)
{
    // trunc cuts toward zero after the half is added: 0.125 becomes 13.0 and then 0.13, while
    // -0.125 becomes -12.0 and then -0.12.
    const double rounded = std::trunc(coefficient * 100.0 + 0.5) / 100.0;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

void CAerodynamics::SetRoof(std::int32_t roof)
{
    setting(m_Roof, roof);
}

void CAerodynamics::SetCabExtenders(std::uint8_t fitted)
{
    setting(m_CabExtenders, fitted);
}

void CAerodynamics::SetSideSkirts(std::uint8_t fitted)
{
    setting(m_SideSkirts, fitted);
}

void CAerodynamics::SetTrailerCount(std::int32_t count)
{
    setting(m_TrailerCount, count);
}

void CAerodynamics::SetGap(double gap)
{
    setting(m_Gap, gap);
}

void CAerodynamics::SetRefGap(double gap)
{
    setting(m_RefGap, gap);
}

void CAerodynamics::SetGapFactor(double factor)
{
    setting(m_GapFactor, factor);
}

void CAerodynamics::SetFixedMode(std::uint8_t fixed)
{
    setting(m_FixedMode, fixed);
}

void CAerodynamics::SetUseOptions(std::uint8_t use)
{
    setting(m_UseOptions, use);
}

void CAerodynamics::SetTopCode(std::int32_t code)
{
    setting(m_TopCode, code);
}

void CAerodynamics::SetSidesCode(std::int32_t code)
{
    setting(m_SidesCode, code);
}

void CAerodynamics::SetLoadCode(std::int32_t code)
{
    setting(m_LoadCode, code);
}

void CAerodynamics::SetDragTableValue(int row, int column, double drag)
{
    // at() throws std::out_of_range for a bad row or column before anything is stored; a negative
    // index turns into a huge size_t and throws as well.
    setting(m_DragTable.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)), drag);
}
