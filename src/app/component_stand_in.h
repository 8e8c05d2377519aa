#pragma once
// What the interim component dialog offers until each component has a
// dialog of its own: the records of the component's table, one line each, of
// which the user picks one. The application and the accessories have no
// table: their dialog lists nothing and keeps their values.
#include "datafiles/axle_data.h"
#include "datafiles/driveline_data.h"
#include "datafiles/tire_data.h"
#include "datafiles/transmission_data.h"
#include "model/display_units.h"

#include <cstdint>
#include <string>
#include <vector>

class CAxles;
class CDataFileManager;
class CTires;
class CTransmission;

class CComponentStandIn {
public:
    // The records of component 0..6 in the tables of data (none without),
    // their figures in units.
    CComponentStandIn(int component, const CDataFileManager* data,
                      const CUnitSettings& units = CurrentUnitSettings());

    // The dialog's caption: "Vehicle Application", "Engine Configuration", ...
    const std::string& GetCaption() const { return m_Caption; }
    // One line per record; empty for the application and the accessories.
    const std::vector<std::string>& GetRows() const { return m_Rows; }
    // The chosen row; -1 for none.
    int GetSelection() const { return m_Selection; }
    void SetSelection(int row);

    // The chosen engine rating; keep when no row is chosen.
    std::uint16_t GetRatingId(std::uint16_t keep) const;
    std::string GetEngineModel(const std::string& keep) const;
    // The chosen record into the component; nothing without a choice.
    void ToTransmission(CTransmission& transmission) const;
    CDrivelineData GetDriveline(const CDrivelineData& keep) const;
    void ToTires(CTires& tires) const;
    void ToAxles(CAxles& axles) const;

    // Selects the row of the engine rating, transmission model, driveline,
    // tire or axle now in the configuration, when it is listed.
    void SelectRatingId(std::uint16_t ratingId);
    void SelectTransmission(const CTransmission& transmission);
    void SelectDriveline(const CDrivelineData& driveline);
    void SelectTires(const CTires& tires);
    void SelectAxles(const CAxles& axles);

private:
    struct ENGINE_ROW {
        std::uint16_t id;
        std::string model;
    };
    int m_Component;
    std::string m_Caption;
    std::vector<std::string> m_Rows;
    int m_Selection = -1;
    std::vector<ENGINE_ROW> m_Engines;
    std::vector<CTransmissionData> m_Transmissions;
    std::vector<CDrivelineData> m_Drivelines;
    std::vector<CTireData> m_Tires;
    std::vector<CAxleData> m_Axles;
};
