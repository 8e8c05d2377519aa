/*
 * Turns one component's data table into a list of text rows and copies the row picked into the
 * vehicle configuration. The constructor reads the table once and keeps records and rows side by
 * side, so that m_Selection indexes both. A Select call with a component finds the row for what
 * the configuration holds now, SetSelection takes the user's pick, and a getter or To call then
 * hands the record over. Each of these handovers first checks that a row is chosen and that the
 * component is its own; otherwise the caller's values stay as they were.
 */
#include "app/component_stand_in.h"

#include "datafiles/axle_data_file.h"
#include "datafiles/driveline_data_file.h"
#include "datafiles/engine_data.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/format.h"
#include "model/axles.h"
#include "model/config.h"
#include "model/tires.h"
#include "model/transmission.h"

#include <array>

namespace {

// Indexed by component number, so the order must follow the COMPONENT_ constants. When
// CONFIG_COMPONENT_COUNT grows, a caption is due here too: an entry left out would be a null
// pointer, which m_Caption cannot be assigned from.
constexpr std::array<const char*, CONFIG_COMPONENT_COUNT> CAPTIONS = {
    "Vehicle Application", "Engine Configuration", "Transmission", "Driveline", "Tires", "Axles", "Accessories"};

// Every record of a table, in its order.
template <class TRecord, class TFile> std::vector<TRecord> allRecords(const TFile& file)
{
    std::vector<TRecord> records;
    TRecord record;
    // The table's length is not asked for: reading runs from index 0 until GetRecord first returns
    // something other than 0. The one record is filled anew each time and copied into the list.
    for (int i = 0; file.GetRecord(record, i) == 0; ++i)
        records.push_back(record);
    return records;
}

} // namespace

CComponentStandIn::CComponentStandIn(int component, const CDataFileManager* data, const CUnitSettings& units)
    : m_Component(component)
{
    // A number out of range leaves the caption empty and, through the default case below, the rows
    // too.
    if (component >= 0 && component < CONFIG_COMPONENT_COUNT)
        m_Caption = CAPTIONS[static_cast<std::size_t>(component)];
    // Without tables the caption still stands, but there are no rows and so nothing that can be
    // selected.
    if (!data)
        return;
    switch (component) {
    case COMPONENT_ENGINE:
        for (const CEngineData& engine : allRecords<CEngineData>(data->GetEngineDataFile())) {
            // The cruise half of a pairing is chosen with its pairing, not alone.
            if (engine.m_CruisePowerOnlyFlag)
                continue;
            // Pushed together with its row, after the skip above, so that both lists keep the same
            // index. With records A, B, C of which B is cruise only, row 1 is C, and so is
            // m_Engines[1].
            m_Engines.push_back({static_cast<std::uint16_t>(engine.m_EngineId), engine.m_Model});
            m_Rows.push_back(FormatC("%-6d %-10s %4.0f %s @ %4d r/min  %5.0f %s  model year %d", engine.m_EngineId,
                                     engine.m_Model.c_str(), engine.m_RatedHP * units.GetPowerFactor(),
                                     units.GetPowerLabel().c_str(), engine.m_RatedRPM,
                                     engine.m_PeakTorque * units.GetTorqueFactor(), units.GetTorqueLabel().c_str(),
                                     engine.m_ModelYear));
        }
        break;
    case COMPONENT_TRANSMISSION:
        m_Transmissions = allRecords<CTransmissionData>(data->GetTransmissionDataFile());
        // The units are applied to the row text only, here and in the other cases; the records
        // keep the table's own figures, which the To methods copy.
        for (const CTransmissionData& transmission : m_Transmissions)
            m_Rows.push_back(FormatC("%-10s %-22s %2d forward gears%s", transmission.m_Manufacturer.c_str(),
                                     transmission.m_Model.c_str(), transmission.m_NForwardGears,
                                     transmission.m_Automatic ? "  automatic" : ""));
        break;
    case COMPONENT_DRIVELINE:
        m_Drivelines = allRecords<CDrivelineData>(data->GetDrivelineDataFile());
        for (const CDrivelineData& driveline : m_Drivelines)
            m_Rows.push_back(FormatC("%-12s %-20s %6.0f %s", driveline.m_Manufacturer.c_str(),
                                     driveline.m_Model.c_str(), driveline.m_MDT * units.GetTorqueFactor(),
                                     units.GetTorqueLabel().c_str()));
        break;
    case COMPONENT_TIRES:
        m_Tires = allRecords<CTireData>(data->GetTireDataFile());
        // The distance stands below the line in revolutions per distance, so its factor divides
        // where the others multiply: with a factor of 1.6, 480 rev becomes 300.
        for (const CTireData& tire : m_Tires)
            m_Rows.push_back(FormatC("%-16s %4.0f rev/%s  loaded radius %4.1f %s", tire.m_Model.c_str(),
                                     tire.m_Size / units.GetDistanceFactor(), units.GetDistanceLabel().c_str(),
                                     tire.m_LoadedRadius * units.GetInchFactor(), units.GetInchLabel().c_str()));
        break;
    case COMPONENT_AXLES:
        m_Axles = allRecords<CAxleData>(data->GetAxleDataFile());
        // A drive axle count other than 1 or 2 is listed as tridem.
        for (const CAxleData& axle : m_Axles)
            m_Rows.push_back(FormatC("%-10s %-7s ratio %5.2f", axle.m_Manufacturer.c_str(),
                                     axle.m_NDriveAxles == 1   ? "single"
                                     : axle.m_NDriveAxles == 2 ? "tandem"
                                                               : "tridem",
                                     axle.m_Ratio));
        break;
    default:
        break;
    }
}

void CComponentStandIn::SetSelection(int row)
{
    // An index outside the rows becomes -1, no choice. The handover methods rely on this when they
    // index their records with no further range check.
    m_Selection = row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1;
}

std::uint16_t CComponentStandIn::GetRatingId(std::uint16_t keep) const
{
    return m_Selection >= 0 && m_Component == COMPONENT_ENGINE ? m_Engines[static_cast<std::size_t>(m_Selection)].id
                                                                : keep;
}

std::string CComponentStandIn::GetEngineModel(const std::string& keep) const
{
    return m_Selection >= 0 && m_Component == COMPONENT_ENGINE
               ? m_Engines[static_cast<std::size_t>(m_Selection)].model
               : keep;
}

// The shift schedule is the one setting here that is not simply copied: an automatic record, or a
// user schedule made for the transmission before, puts it back to standard. Another schedule
// survives the change of model.
void CComponentStandIn::ToTransmission(CTransmission& transmission) const
{
    if (m_Selection < 0 || m_Component != COMPONENT_TRANSMISSION)
        return;
    const CTransmissionData& record = m_Transmissions[static_cast<std::size_t>(m_Selection)];
    transmission.m_Manufacturer = record.m_Manufacturer;
    transmission.m_NForwardGears = static_cast<std::uint8_t>(record.m_NForwardGears);
    transmission.SetModel(record.m_Model);
    // The schedule kinds a dialog offers for every transmission.
    if (record.m_Automatic || transmission.m_ShiftSchedule == SHIFT_USER)
        transmission.m_ShiftSchedule = SHIFT_STANDARD;
}

CDrivelineData CComponentStandIn::GetDriveline(const CDrivelineData& keep) const
{
    if (m_Selection < 0 || m_Component != COMPONENT_DRIVELINE)
        return keep;
    // The whole record is returned, while the other components take over single fields.
    return m_Drivelines[static_cast<std::size_t>(m_Selection)];
}

void CComponentStandIn::ToTires(CTires& tires) const
{
    if (m_Selection < 0 || m_Component != COMPONENT_TIRES)
        return;
    const CTireData& record = m_Tires[static_cast<std::size_t>(m_Selection)];
    tires.m_Model.m_ModelName = record.m_Model;
    tires.SetTireType(record.m_Type);
    // The table holds the loaded radius in inches and SetSize is given it divided by 12, in feet:
    // 18 becomes 1.5.
    tires.SetSize(record.m_Size, 1.0, record.m_LoadedRadius / 12.0);
}

void CComponentStandIn::ToAxles(CAxles& axles) const
{
    if (m_Selection < 0 || m_Component != COMPONENT_AXLES)
        return;
    const CAxleData& record = m_Axles[static_cast<std::size_t>(m_Selection)];
    axles.m_Manufacturer = record.m_Manufacturer;
    // A record has one ratio, so it goes into the first place and the speed count is set to 1 to
    // match. The number of drive axles serves directly as the drive type, which SelectAxles relies
    // on when it compares the two.
    axles.m_Ratio[0] = record.m_Ratio;
    axles.SetSpeedCount(1);
    axles.SetDriveType(static_cast<std::uint8_t>(record.m_NDriveAxles));
}

// Like the other Select methods, it runs through the whole list, so the last of several matches
// wins. Without a match the selection stays as it was, -1 on a new object.
void CComponentStandIn::SelectRatingId(std::uint16_t ratingId)
{
    for (std::size_t i = 0; i < m_Engines.size(); ++i) {
        if (m_Engines[i].id == ratingId)
            m_Selection = static_cast<int>(i);
    }
}

void CComponentStandIn::SelectTransmission(const CTransmission& transmission)
{
    // Manufacturer, model and gear count must all agree, since a model name alone need not be
    // unique in the table.
    for (std::size_t i = 0; i < m_Transmissions.size(); ++i) {
        if (m_Transmissions[i].m_Manufacturer == transmission.m_Manufacturer &&
            m_Transmissions[i].m_Model == transmission.GetModel() &&
            m_Transmissions[i].m_NForwardGears == transmission.m_NForwardGears)
            m_Selection = static_cast<int>(i);
    }
}

void CComponentStandIn::SelectDriveline(const CDrivelineData& driveline)
{
    // The torque figure is not compared: a driveline with a changed limit still finds its row.
    for (std::size_t i = 0; i < m_Drivelines.size(); ++i) {
        if (m_Drivelines[i].m_Manufacturer == driveline.m_Manufacturer && m_Drivelines[i].m_Model == driveline.m_Model)
            m_Selection = static_cast<int>(i);
    }
}

void CComponentStandIn::SelectTires(const CTires& tires)
{
    // Size and loaded radius are left out, so a tire whose figures were altered still finds its
    // row by name and type.
    for (std::size_t i = 0; i < m_Tires.size(); ++i) {
        if (m_Tires[i].m_Model == tires.m_Model.m_ModelName && m_Tires[i].m_Type == tires.m_Model.m_TireType)
            m_Selection = static_cast<int>(i);
    }
}

void CComponentStandIn::SelectAxles(const CAxles& axles)
{
    // The ratio is compared exactly, with no tolerance, and only the first one counts.
    for (std::size_t i = 0; i < m_Axles.size(); ++i) {
        if (m_Axles[i].m_Manufacturer == axles.m_Manufacturer && m_Axles[i].m_Ratio == axles.m_Ratio[0] &&
            m_Axles[i].m_NDriveAxles == axles.m_DriveType)
            m_Selection = static_cast<int>(i);
    }
}
