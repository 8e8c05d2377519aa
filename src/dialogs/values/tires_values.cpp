/*
 * Keeps a working copy of a configuration's tires in step with the type, model and size the user
 * picks. Set loads the copy and Open then fills the model list. SelectType ends in SelectModel
 * unless the held model is kept as unlisted, and SelectModel takes the size from the table and
 * drops a typed one. The tires hold revs/mile, shownSize the rounded display figure, and Get
 * converts that figure back only after TypeSize.
 */
#include "dialogs/values/tires_values.h"

#include "dialogs/values/unlisted_note.h"
#include "foundation/string_table.h"
#include "model/string_ids.h"

#include <cmath>

namespace {

long roundedWhole(double value)
{
    return std::lround(value);
}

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
    shownSize = roundedWhole(given.GetModel().m_RevsPerMile / units.GetDistanceFactor());
}

int CTiresValues::Open()
{
    // SelectType can load the table's size over the held one, so a size typed earlier is saved
    // here and put back afterwards.
    const std::uint8_t typed = tires.GetSizeEdited();
    const std::uint16_t revsPerMile = tires.GetModel().m_RevsPerMile;
    const long shown = shownSize;
    const auto types = Types();
    int index = 0;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].second == tires.GetModel().m_TireType)
            index = static_cast<int>(i);
    SelectType(types[static_cast<std::size_t>(index)].second, true);
    if (typed) {
        tires.SetSizeEdited(1);
        tires.SetRevsPerMile(revsPerMile);
        shownSize = shown;
    }
    return index;
}

void CTiresValues::Get(CTires& target) const
{
    target = tires;
    // A typed 124 revs/km is 199.56 revs/mile and goes out as 200.
    const double revsPerMile =
        m_TypedHere
            ? static_cast<double>(roundedWhole(static_cast<double>(shownSize) * units.GetDistanceFactor()))
            : static_cast<double>(tires.GetModel().m_RevsPerMile);
    target.SetSizeKeepingRadius(revsPerMile, tires.GetSizeEdited() != 0);
}

void CTiresValues::SelectType(int type, bool keepUnlisted)
{
    tires.SetTireType(type);
    m_Models.clear();
    for (std::size_t i = 0; i < m_Records.size(); ++i)
        if (m_Records[i].m_Type == type)
            m_Models.emplace_back(m_Records[i].m_Model, static_cast<int>(i));
    int index = -1;
    for (std::size_t i = 0; i < m_Models.size(); ++i)
        if (m_Models[i].first == tires.GetModel().m_ModelName) {
            index = static_cast<int>(i);
            break;
        }
    // Opening must not put the first model, and its size, in the configuration.
    if (index < 0 && keepUnlisted && !tires.GetModel().m_ModelName.empty() && !m_Models.empty()) {
        // Returning before SelectModel leaves the held name, its size and the shown figure as they
        // were.
        m_ModelIndex = -1;
        m_Unlisted = true;
        return;
    }
    // Without a match the first model is chosen; with no models the index is -1 and SelectModel
    // clears name and size.
    SelectModel(index < 0 && !m_Models.empty() ? 0 : index);
}

std::string CTiresValues::UnlistedNote() const
{
    return m_Unlisted ? ::UnlistedNote(tires.GetModel().m_ModelName) : std::string();
}

void CTiresValues::SelectModel(int index)
{
    m_Unlisted = false;
    m_ModelIndex = index;
    if (index < 0 || index >= static_cast<int>(m_Models.size())) {
        m_ModelIndex = -1;
        tires.SetModelName({});
        tires.SetRevsPerMile(0);
        shownSize = 0;
    } else {
        const auto& [model, position] = m_Models[static_cast<std::size_t>(index)];
        const CTireData& record = m_Records[static_cast<std::size_t>(position)];
        tires.TakeRecord(model, record);
        shownSize = roundedWhole(tires.GetModel().m_RevsPerMile / units.GetDistanceFactor());
    }
    // The size now comes from the model, so TypeSize has to follow the model choice, not precede
    // it.
    tires.SetSizeEdited(0);
    m_TypedHere = false;
}

void CTiresValues::TypeSize(double shown)
{
    // The working copy keeps its earlier revs/mile; Get puts the converted figure into its target
    // only.
    shownSize = roundedWhole(shown);
    tires.SetSizeEdited(1);
    m_TypedHere = true;
}

double CTiresValues::SizeLow() const
{
    return std::round(TIRE_SIZE_LOW / units.GetDistanceFactor() * 100.0) / 100.0;
}

double CTiresValues::SizeHigh() const
{
    return std::round(TIRE_SIZE_HIGH / units.GetDistanceFactor() * 100.0) / 100.0;
}

std::string CTiresValues::SizeLabel() const
{
    return "revs/" + units.GetDistanceLabel();
}
