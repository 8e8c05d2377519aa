/*
 * Keeps the drive axle's ratios, flags and drive type, and derives its two efficiencies from the
 * constant tables. Drive type and speed count pick the table entries, while manufacturer and the
 * ALM bit decide the bonus on top. m_Flags holds speed count and ALM bit together, so each setter
 * masks out the half it must not touch. SetDriveType and SetSpeedCount recompute the efficiencies
 * and SetAlm does not, so a caller changing ALM has to follow it with one of the other two.
 * WriteStream and ReadStream must keep the same item order.
 */
#include "model/axles.h"

#include "model/road_vehicle_limits.h"

#include "foundation/constants.h"
#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/stream_items.h"
#include "model/string_ids.h"
#include "model/vehicle_constants.h"

#include <memory>

namespace {

constexpr double kHouseBonus = 0.005;
constexpr double kAlmBonus = 0.01;
constexpr unsigned kDriveTypeNames[] = {IDS_DRIVE_SINGLE, IDS_DRIVE_TANDEM, IDS_DRIVE_TRIDEM, IDS_DRIVE_QUAD};

} // namespace

bool IsHouseAxleMaker(std::string manufacturer)
{
    return IsHouseAxleManufacturer(manufacturer);
}

CAxles::CAxles()
{
    // The fields are assigned before UpdateEfficiencies because it reads drive type, flags and
    // manufacturer.
    m_AxleCount = 5;
    m_DriveType = 2;
    m_Flags = 1;
    m_Ratio = {3.42, 3.0};
    m_Manufacturer = DEFAULT_AXLE_MANUFACTURER;
    SetAlm(0);
    UpdateEfficiencies();
}

void CAxles::SetAlm(int flag)
{
    // Only the low byte counts: 1 sets the bit, but 256 clears it.
    if (flag & 0xFF)
        m_Flags |= AXLE_ALM_BIT;
    else
        m_Flags &= static_cast<std::uint8_t>(~AXLE_ALM_BIT);
}

void CAxles::SetDriveType(int driveType)
{
    m_DriveType = static_cast<std::uint8_t>(driveType);
    UpdateEfficiencies();
}

void CAxles::SetSpeedCount(std::uint8_t flags)
{
    // With m_Flags 0x81, passing 2 gives 0x82: two speeds, ALM kept.
    m_Flags = static_cast<std::uint8_t>((flags & ~AXLE_ALM_BIT) | (m_Flags & AXLE_ALM_BIT));
    UpdateEfficiencies();
}

void CAxles::UpdateEfficiencies()
{
    const CVehicleConstants& constants = GetVehicleConstantsOrBuiltIn();
    const std::uint8_t speedCount = GetSpeedCount();
    // Both entries are overwritten before the bonus is added, so repeated calls do not pile it up.
    m_Efficiency[0] = constants.GetAxleEfficiency(m_DriveType, speedCount, 0);
    m_Efficiency[1] = constants.GetAxleEfficiency(m_DriveType, speedCount, 1);
    if (!IsHouseAxleMaker(m_Manufacturer))
        return;
    double bonus = kHouseBonus;
    if (m_Flags & AXLE_ALM_BIT)
        bonus += kAlmBonus;
    // A table value of 0.950 becomes 0.955, or 0.965 with ALM. The second entry is raised even for
    // a one-speed axle, where IsRunnable does not look at it.
    m_Efficiency[0] += bonus;
    m_Efficiency[1] += bonus;
}

bool CAxles::IsRunnable() const
{
    // A step without an axle speed runs on the first, so it is always in use.
    const auto usable = [this](std::size_t speed) {
        return IsWithin(m_Ratio[speed], road_vehicle::LEAST_RATIO, road_vehicle::MOST_RATIO) &&
               IsWithin(m_Efficiency[speed], road_vehicle::LEAST_EFFICIENCY, road_vehicle::MOST_EFFICIENCY);
    };
    // A count of 0 still needs a usable first speed; from 2 up both are tested.
    return usable(0) && (GetSpeedCount() < 2 || usable(1));
}

std::string CAxles::GetDescription() const
{
    std::string text;
    if (m_DriveType >= 1 && m_DriveType <= 4)
        text = LoadStringOrEmpty(kDriveTypeNames[m_DriveType - 1]);
    // With no drive type name the text starts at this blank, as in " (3.42)".
    text += " (";
    // A count beyond the two speeds an axle has (a damaged document) shows both.
    const int speeds = GetSpeedCount() < 2 ? GetSpeedCount() : 2;
    for (int i = 0; i < speeds; ++i) {
        if (i > 0)
            text += "/";
        text += FormatC("%.2f", m_Ratio[static_cast<std::size_t>(i)]);
    }
    if (m_Flags & AXLE_ALM_BIT)
        text += " w/ALM";
    text += ")";
    return text;
}

HRESULT CAxles::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Axles");
    if (!stream)
        return E_FAIL;
    CItemWriter out(*stream);
    out.Item(m_Manufacturer).Item(m_Efficiency[0]).Item(m_Efficiency[1]).Item(m_Ratio[0]).Item(m_Ratio[1]);
    out.Item(m_Flags).Item(m_AxleCount).Item(m_DriveType);
    stream->CloseStream();
    return out.Result();
}

HRESULT CAxles::ReadStream(CStorageHelper& storage, std::uint16_t /*version*/)
{
    std::unique_ptr<CStorageHelper> stream;
    const HRESULT opened = OpenComponentStream(storage, "Axles", stream);
    // The stream decides, not the result: when it is absent, every member keeps its value.
    if (!stream)
        return opened;
    CItemReader in(*stream);
    in.Item(m_Manufacturer).Item(m_Efficiency[0]).Item(m_Efficiency[1]).Item(m_Ratio[0]).Item(m_Ratio[1]);
    in.Item(m_Flags).Item(m_AxleCount).Item(m_DriveType);
    stream->CloseStream();
    // The maker's own axles always carry the current table's efficiencies.
    if (IsHouseAxleMaker(m_Manufacturer))
        SetSpeedCount(m_Flags);
    return in.Result();
}
