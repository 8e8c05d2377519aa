#include "dialogs/values/tires_values.h"

#include "foundation/string_table.h"
#include "model/string_ids.h"

#include <cmath>

namespace {

long roundedWhole(double value) { return std::lround(value); }

} // namespace

std::vector<std::pair<std::string, int>> CTiresValues::Types()
{
    return {{LoadStringOrThrow(IDS_TIRE_LOW_PROFILE_RADIAL), 2},
            {LoadStringOrThrow(IDS_TIRE_CONVENTIONAL_RADIAL), 1},
            {LoadStringOrThrow(IDS_TIRE_FUEL_EFFICIENT_RADIAL), 4},
            {LoadStringOrThrow(IDS_TIRE_WIDE_BASE_SINGLES), 3},
            {LoadStringOrThrow(IDS_TIRE_BIAS_PLY), 0}};
}

void CTiresValues::Set(const CTires& given)
{
    tires = given;
    shownSize = roundedWhole(given.m_Model.m_RevsPerMile / units.GetDistanceFactor());
}

int CTiresValues::Open()
{
    const std::uint8_t typed = tires.m_SizeEdited;
    const std::uint16_t revsPerMile = tires.m_Model.m_RevsPerMile;
    const long shown = shownSize;
    const auto types = Types();
    int index = 0;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].second == tires.m_Model.m_TireType)
            index = static_cast<int>(i);
    SelectType(types[static_cast<std::size_t>(index)].second);
    if (typed) {
        tires.m_SizeEdited = 1;
        tires.m_Model.m_RevsPerMile = revsPerMile;
        shownSize = shown;
    }
    return index;
}

void CTiresValues::Get(CTires& target) const
{
    target = tires;
    const double revsPerMile =
        m_TypedHere ? static_cast<double>(roundedWhole(static_cast<double>(shownSize) * units.GetDistanceFactor()))
                    : static_cast<double>(tires.m_Model.m_RevsPerMile);
    target.SetSizeKeepingRadius(revsPerMile, tires.m_SizeEdited != 0);
}

void CTiresValues::SelectType(int type)
{
    tires.SetTireType(type);
    m_Models.clear();
    for (std::size_t i = 0; i < m_Records.size(); ++i)
        if (m_Records[i].m_Type == type)
            m_Models.emplace_back(m_Records[i].m_Model, static_cast<int>(i));
    int index = m_Models.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_Models.size(); ++i)
        if (m_Models[i].first == tires.m_Model.m_ModelName) {
            index = static_cast<int>(i);
            break;
        }
    SelectModel(index);
}

void CTiresValues::SelectModel(int index)
{
    m_ModelIndex = index;
    if (index < 0 || index >= static_cast<int>(m_Models.size())) {
        m_ModelIndex = -1;
        tires.m_Model.m_ModelName.clear();
        tires.m_Model.m_RevsPerMile = 0;
        shownSize = 0;
    } else {
        const auto& [model, position] = m_Models[static_cast<std::size_t>(index)];
        const CTireData& record = m_Records[static_cast<std::size_t>(position)];
        tires.TakeRecord(model, record);
        shownSize = roundedWhole(tires.m_Model.m_RevsPerMile / units.GetDistanceFactor());
    }
    tires.m_SizeEdited = 0;
    m_TypedHere = false;
}

void CTiresValues::TypeSize(double shown)
{
    shownSize = roundedWhole(shown);
    tires.m_SizeEdited = 1;
    m_TypedHere = true;
}

double CTiresValues::SizeLow() const { return std::round(TIRE_SIZE_LOW / units.GetDistanceFactor() * 100.0) / 100.0; }

double CTiresValues::SizeHigh() const
{
    return std::round(TIRE_SIZE_HIGH / units.GetDistanceFactor() * 100.0) / 100.0;
}

std::string CTiresValues::SizeLabel() const { return "revs/" + units.GetDistanceLabel(); }
