/*
 * Maps between unit codes and positions in the lists a user picks from. One fixed table ties each
 * quantity to its code field and label method in CUnitSettings through member pointers, so the
 * same few methods serve all quantities without a switch. Lookups read the held settings afresh on
 * each call, and Choose writes a single code back into them.
 */
#include "people/accounts/units_choice.h"

#include "foundation/string_ids.h"
#include "foundation/string_table.h"
#include "foundation/translatable.h"

#include <cstddef>

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True for an empty start. For example, "HP max" begins with "hp", while "h" does not, being
// shorter than the start.
bool beginsWithNoCase(const std::string& text, const std::string& start)
{
    if (start.size() > text.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (lowerAscii(text[i]) != lowerAscii(start[i]))
            return false;
    return true;
}

bool isQuantity(int quantity)
{
    return quantity >= 0 && quantity < CUnitsChoice::QUANTITY_COUNT;
}

// Does no range check of its own: callers must have passed isQuantity first.
const UNIT_QUANTITY& quantityAt(int quantity)
{
    return CUnitsChoice::Quantities()[static_cast<std::size_t>(quantity)];
}

} // namespace

// Built once, on the first call, and returned by reference. The position in this array is the
// quantity number the other methods take, so moving an entry changes what a number means to
// callers.
const std::array<UNIT_QUANTITY, CUnitsChoice::QUANTITY_COUNT>& CUnitsChoice::Quantities()
{
    using S = CUnitSettings;
    // clang-format off
    static const std::array<UNIT_QUANTITY, QUANTITY_COUNT> quantities = {{
        {TRANSLATABLE("CUnitsDialog", "&Area:"), 1091, &S::AreaUnit, &S::GetAreaLabel,
         {{0, IDS_UNIT_SQUARE_FT}, {1, IDS_UNIT_SQUARE_M}}},
        {TRANSLATABLE("CUnitsDialog", "&Fuel Economy:"), 1093, &S::EconomyUnit, &S::GetEconomyLabel,
         {{0, IDS_UNIT_MILE_PER_GAL}, {1, IDS_UNIT_MILE_PER_IGAL}, {2, IDS_UNIT_KM_PER_L}, {3, IDS_UNIT_L_PER_100KM}}},
        {TRANSLATABLE("CUnitsDialog", "&Power:"), 1092, &S::PowerUnit, &S::GetPowerLabel,
         {{0, IDS_UNIT_HP}, {1, IDS_UNIT_KW}}},
        {TRANSLATABLE("CUnitsDialog", "&Speed:"), 1094, &S::SpeedUnit, &S::GetSpeedLabel,
         {{0, IDS_UNIT_MILE_PER_H}, {1, IDS_UNIT_KM_PER_H}}},
        {TRANSLATABLE("CUnitsDialog", "&Torque:"), 1095, &S::TorqueUnit, &S::GetTorqueLabel,
         {{0, IDS_UNIT_LB_FT}, {1, IDS_UNIT_NM}}},
        {TRANSLATABLE("CUnitsDialog", "&Volume:"), 1096, &S::VolumeUnit, &S::GetVolumeLabel,
         {{0, IDS_UNIT_GAL}, {1, IDS_UNIT_IGAL}, {2, IDS_UNIT_L}}},
        {TRANSLATABLE("CUnitsDialog", "&Weight:"), 1097, &S::WeightUnit, &S::GetWeightLabel,
         {{0, IDS_UNIT_LB}, {1, IDS_UNIT_KG}}},
        {TRANSLATABLE("CUnitsDialog", "Temperat&ure:"), 1098, &S::TemperatureUnit, &S::GetTemperatureLabel,
         {{0, IDS_UNIT_DEG_F}, {1, IDS_UNIT_DEG_C}, {2, IDS_UNIT_DEG_K}}},
        {TRANSLATABLE("CUnitsDialog", "P&ressure:"), 1099, &S::PressureUnit, &S::GetPressureLabel,
         {{0, IDS_UNIT_IN_HG}, {1, IDS_UNIT_KPA}}},
    }};
    // clang-format on
    return quantities;
}

std::vector<std::string> CUnitsChoice::ItemTexts(int quantity)
{
    std::vector<std::string> texts;
    if (!isQuantity(quantity))
        return texts;
    // Texts are loaded in table order, so an index into the result is also an index into items.
    for (const UNIT_ITEM& item : quantityAt(quantity).items)
        texts.push_back(LoadStringOrThrow(item.textId));
    return texts;
}

int CUnitsChoice::ItemOfCode(int quantity) const
{
    if (!isQuantity(quantity))
        return -1;
    const UNIT_QUANTITY& q = quantityAt(quantity);
    // Matches by code, not position, so items may be reordered freely. For fuel economy, code 2
    // finds item 2, IDS_UNIT_KM_PER_L, and code 7 finds nothing and gives -1.
    for (std::size_t i = 0; i < q.items.size(); ++i)
        if (q.items[i].code == m_Units.*q.code)
            return static_cast<int>(i);
    return -1;
}

int CUnitsChoice::ItemOfLabel(int quantity) const
{
    if (!isQuantity(quantity))
        return -1;
    // Calls the label method of this quantity on the held settings, so the result follows the
    // current code.
    const std::string label = (m_Units.*quantityAt(quantity).unitLabel)();
    // An unknown code has no label, and every text begins with an empty one.
    if (label.empty())
        return -1;
    const std::vector<std::string> texts = ItemTexts(quantity);
    // The first match wins, so when a label begins several texts, the earlier item in the list is
    // returned.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (beginsWithNoCase(texts[i], label))
            return static_cast<int>(i);
    return -1;
}

void CUnitsChoice::Choose(int quantity, int item)
{
    if (!isQuantity(quantity))
        return;
    const UNIT_QUANTITY& q = quantityAt(quantity);
    // The negative test comes first, so only numbers from 0 up are converted to the unsigned type.
    if (item < 0 || static_cast<std::size_t>(item) >= q.items.size())
        return;
    m_Units.*q.code = q.items[static_cast<std::size_t>(item)].code;
}

// Changes only the settings; a list on display must ask ItemOfCode again to find the item to show.
void CUnitsChoice::SetEnglish()
{
    m_Units.SetPreset(0);
}

void CUnitsChoice::SetMetric()
{
    m_Units.SetPreset(1);
}
