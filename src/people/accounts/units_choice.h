#pragma once
// The nine unit choices behind the Units dialog: one code per quantity, as in
// CUnitSettings, with the items each list offers and the English and metric
// sets. The dialog shows the quantities in the order of Quantities(), which
// is not the order of CUnitSettings (temperature comes before pressure).
#include "foundation/unit_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One item of a quantity's list: the unit code and the id of its text.
struct UNIT_ITEM {
    std::int32_t code;
    unsigned textId;
};

// One quantity: its label and control id in the dialog, its code in
// CUnitSettings and its items in list order.
struct UNIT_QUANTITY {
    const char* label;
    int controlId;
    std::int32_t CUnitSettings::*code;
    std::string (CUnitSettings::*unitLabel)() const;
    std::vector<UNIT_ITEM> items;
};

class CUnitsChoice {
public:
    static constexpr int QUANTITY_COUNT = 9;

    // Top to bottom as the dialog shows them.
    static const std::array<UNIT_QUANTITY, QUANTITY_COUNT>& Quantities();
    // The texts of a quantity's items, in list order.
    static std::vector<std::string> ItemTexts(int quantity);

    void SetUnits(const CUnitSettings& units) { m_Units = units; }
    const CUnitSettings& GetUnits() const { return m_Units; }

    // The item whose code is the quantity's code; -1 when none has it (a
    // code this program does not know), and the list then shows nothing.
    int ItemOfCode(int quantity) const;
    // The first item whose text begins, without regard to case, with the
    // unit label the codes give for the quantity; -1 when there is no label.
    int ItemOfLabel(int quantity) const;

    // The person chose item of quantity's list: the code becomes the item's.
    // Nothing for an index outside the list.
    void Choose(int quantity, int item);
    // All nine codes 0.
    void SetEnglish();
    // m², km/L, kW, km/h, Nm, L, kg, kPa, °C: 1, 2, 1, 1, 1, 2, 1, 1, 1 in the
    // order of CUnitSettings.
    void SetMetric();

private:
    CUnitSettings m_Units;
};
