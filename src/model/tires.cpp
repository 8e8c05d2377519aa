/*
 * Keeps a tire's size, loaded radius, type and rolling coefficients consistent, and moves them to
 * and from the document. SetSize turns a size into whole revolutions and can derive the radius
 * from it, while SetTireType refreshes the coefficients. Table records and reading bypass both, so
 * they bring their own values, and IsRunnable judges the result.
 */
#include "model/tires.h"

#include "model/road_vehicle_limits.h"

#include "datafiles/tire_data.h"
#include "foundation/constants.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "foundation/units.h"
#include "model/stream_items.h"
#include "model/string_ids.h"
#include "model/vehicle_constants.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr std::uint16_t kDefaultRevsPerMile = 516;
constexpr unsigned long kZeroSizeCode = 17;
// Indexed by tire type, so the order must follow the type numbers 0..4.
constexpr unsigned kTypeNames[] = {IDS_TIRE_BIAS_PLY, IDS_TIRE_CONVENTIONAL_RADIAL,
                                   IDS_TIRE_LOW_PROFILE_RADIAL, IDS_TIRE_WIDE_BASE_SINGLES,
                                   IDS_TIRE_FUEL_EFFICIENT_RADIAL};

// Whole revolutions per mile that fit the 16-bit size; false for anything else
// (a NaN included).
bool toRevolutions(double value, std::uint16_t& revs)
{
    // Truncating first lets 65535.9 pass as 65535 and -0.5 as 0. The negated test also refuses
    // NaN, for which both comparisons are false; converting such a value to 16 bits would be
    // undefined.
    const double whole = std::trunc(value);
    if (!(whole >= 0.0 && whole <= 65535.0))
        return false;
    revs = static_cast<std::uint16_t>(whole);
    return true;
}

} // namespace

CTires::CTires()
{
    m_Model.m_ModelName = DEFAULT_TIRE_SIZE;
    SetSize(kDefaultRevsPerMile, 1.0, 0.0);
    m_RollSpeedCoeff = 0.0495;
    m_RollBaseCoeff = 3.5;
    // Set after SetSize, which has just derived a radius from the size; this makes it 19.5 in.
    m_Model.m_LoadedRadius = 1.625 * INCHES_PER_FOOT;
    m_SizeEdited = 0;
    SetTireType(2);
}

void CTires::SetTireType(int type)
{
    m_Model.m_TireType = static_cast<std::int16_t>(type);
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    const auto tableType = static_cast<std::uint8_t>(type);
    m_RollBaseCoeff = constants.GetTireBaseCoefficient(tableType);
    m_RollSpeedCoeff = constants.GetTireSpeedCoefficient(tableType);
}

void CTires::SetSize(double value, double factor, double radiusFeet)
{
    std::uint16_t revs = 0;
    // 320 with a factor of 1.609 is 514.88 and becomes 514; 0.9 truncates to 0 and takes the error
    // path.
    if (!toRevolutions(value * factor, revs) || revs == 0) {
        ShowCalculationError(kZeroSizeCode);
        revs = kDefaultRevsPerMile;
    }
    m_Model.m_RevsPerMile = revs;
    // Exactly 0 asks for a derived radius: 516 revolutions per mile give about 18.86 in.
    if (radiusFeet != 0.0)
        m_Model.m_LoadedRadius = radiusFeet * INCHES_PER_FOOT;
    else
        m_Model.m_LoadedRadius = FEET_PER_MILE / revs / 2.0 / std::numbers::pi / 1.036 * INCHES_PER_FOOT;
}

void CTires::TakeRecord(const std::string& modelName, const CTireData& record)
{
    m_Model.m_ModelName = modelName;
    // A negative size is stored as 0 without an error message; IsRunnable then refuses the tire.
    m_Model.m_RevsPerMile = static_cast<std::uint16_t>(record.m_Size < 0 ? 0 : record.m_Size);
    m_Model.m_LoadedRadius = record.m_LoadedRadius;
}

void CTires::SetSizeKeepingRadius(double revsPerMile, bool radiusFromSize)
{
    // Converted to feet because SetSize multiplies by 12 again.
    SetSize(revsPerMile, 1.0, radiusFromSize ? 0.0 : m_Model.m_LoadedRadius / INCHES_PER_FOOT);
}

double CTires::GetRevsPerDistance(double factor) const
{
    // Keeps a zero or tiny factor out of the division below.
    if (factor <= 5.376344086021505e-6)
        return m_Model.m_RevsPerMile;
    return m_Model.m_RevsPerMile / factor;
}

double CTires::GetTireInertia() const
{
    // Falls as revolutions rise, that is, for smaller tires: 516 gives about 6.05 lb ft^2.
    return 416.0 * std::exp(-0.0082 * m_Model.m_RevsPerMile);
}

std::string CTires::GetTypeName() const
{
    const int type = m_Model.m_TireType;
    if (type < 0 || type >= static_cast<int>(std::size(kTypeNames)))
        return {};
    return LoadStringOrEmpty(kTypeNames[type]);
}

HRESULT CTires::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Tires");
    if (!stream)
        return E_FAIL;
    CItemWriter out(*stream);
    out.Item(m_Model.m_ModelName).Item(m_RollSpeedCoeff).Item(m_RollBaseCoeff);
    // Item order and types must match ReadStream: the size goes out as a double and the radius in
    // feet.
    out.Item(static_cast<double>(m_Model.m_RevsPerMile)).Item(m_Model.m_LoadedRadius / INCHES_PER_FOOT);
    out.Item(static_cast<std::uint8_t>(m_Model.m_TireType)).Item(m_SizeEdited);
    stream->CloseStream();
    return out.Result();
}

bool CTires::IsRunnable() const
{
    using namespace road_vehicle;
    // A NaN in any of the four fails its range test.
    return IsWithin(m_Model.m_RevsPerMile, LEAST_TIRE_REVS, MOST_TIRE_REVS) &&
           IsWithin(m_Model.m_LoadedRadius, LEAST_LOADED_RADIUS, MOST_LOADED_RADIUS) &&
           IsWithin(m_RollSpeedCoeff, 0.0, MOST_ROLL_COEFFICIENT) &&
           IsWithin(m_RollBaseCoeff, 0.0, MOST_ROLL_COEFFICIENT);
}

HRESULT CTires::ReadStream(CStorageHelper& storage, std::uint16_t /*version*/)
{
    std::unique_ptr<CStorageHelper> stream;
    const HRESULT opened = OpenComponentStream(storage, "Tires", stream);
    // opened tells an absent stream (S_OK) from an unreadable one.
    if (!stream)
        return opened;
    CItemReader in(*stream);
    double revs = m_Model.m_RevsPerMile;
    double radiusFeet = m_Model.m_LoadedRadius / INCHES_PER_FOOT;
    std::uint8_t type = static_cast<std::uint8_t>(m_Model.m_TireType);
    in.Item(m_Model.m_ModelName).Item(m_RollSpeedCoeff).Item(m_RollBaseCoeff).Item(revs);
    // Checked before narrowing to 16 bits: a stored 70000 marks the stream corrupt, and the items
    // after it are then skipped.
    if (in.Ok() && !toRevolutions(revs, m_Model.m_RevsPerMile))
        in.Fail(STG_E_DOCFILECORRUPT);
    in.Item(radiusFeet);
    if (in.Ok())
        m_Model.m_LoadedRadius = radiusFeet * INCHES_PER_FOOT;
    in.Item(type);
    if (in.Ok())
        m_Model.m_TireType = type;
    in.Item(m_SizeEdited);
    stream->CloseStream();
    return in.Result();
}
