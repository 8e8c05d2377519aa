#pragma once
// What the engine rating editor holds and decides, without any window: one
// engine rating of the Engine table with its power curve, the texts its
// fields show in the user's units, and the checks of OK in their order with
// their prompts. CEngRatingEdDlg binds its controls to one of these.
#include "foundation/unit_settings.h"
#include "model/engine_rating.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CEngineDataFile;

enum class RatingEditMode { View = 0, Add = 1, Modify = 2 };

// What the table made of an edited rating handed to it.
enum class RatingStore {
    Stored,
    IdTaken, // refused: another engine or a cruise pair has its VELTA Id
    Refused, // refused for another reason, already told
};

// The controls of the editor, in the order OK checks them.
enum class RatingField {
    EngineId,
    CurveNumber,
    FuelMap,
    Model,
    Year,
    Rating,
    FuelType,
    Cert,
    CertCode,
    Inertia,
    RatedPower,
    PeakTorque,
    T800Torque,
    RatedRpm,
    MinPeakRpm,
    MaxPeakRpm,
    DualPowerFlag,
    DualPower,
    DualRpm,
    CruiseOnly,
    VehicleTypes,
};

// What the controls show, and what the user left in them.
struct RATING_FIELDS {
    std::string engineId;
    std::string curveNumber;
    std::string fuelMap;
    std::string model;
    std::string year;
    std::string certCode;
    std::string inertia;
    std::string ratedPower;
    std::string peakTorque;
    std::string t800Torque;
    std::string ratedRpm;
    std::string minPeakRpm;
    std::string maxPeakRpm;
    std::string dualPower;
    std::string dualRpm;
    int rating = -1; // index into RatingItems(); -1 no selection
    int fuelType = -1;
    int cert = -1;
    bool dualPowerFlag = false;
    bool cruiseOnly = false;
    bool truck = false;
    bool transit = false;
    bool coach = false;
    bool fireTruck = false;
};

class CEngineRatingValues {
public:
    static constexpr std::size_t MODEL_LENGTH = 10;
    static constexpr std::size_t CURVE_NUMBER_LENGTH = 15;
    static constexpr std::size_t FUEL_MAP_LENGTH = 8;
    // Record ids of the user's own ratings start above this.
    static constexpr int FIRST_USER_ENGINE_ID = 20000;

    explicit CEngineRatingValues(const CUnitSettings& units = {});

    // The rating with that id from the table. The id the next added rating
    // gets is the larger of 20000 and the largest id in use, plus 1; Add
    // starts from the copy with that id. When the table has no such rating,
    // or no id is given (a cruise pair is selected, whose id names no engine
    // record), View and Add say so ("Cannot retrieve engine data.") and start
    // from an empty rating (Add still with the new id). False when not found.
    [[nodiscard]] bool LoadRating(const CEngineDataFile& engines, std::optional<std::uint16_t> engineId,
                                  RatingEditMode mode);
    // The id Add proposes for a new rating of that table.
    static int ProposedEngineId(const CEngineDataFile& engines);

    // The drop-down lists' items: text and stored code.
    static const std::vector<std::pair<std::string, int>>& RatingItems();
    static const std::vector<std::pair<std::string, int>>& CertItems();
    static const std::vector<std::pair<std::string, int>>& FuelTypeItems();

    // The texts and choices the controls start with: scaled values in the
    // user's units; a drop-down list without the stored code shows no
    // selection, except in an editor that opened empty, which starts on each
    // list's first item.
    RATING_FIELDS Show() const;

    struct REFUSAL {
        RatingField field;
        std::string prompt;
    };
    // The fields checked in order; the first refused one gives its prompt and
    // nothing is taken. Otherwise the rating takes them: a scaled field whose
    // text is as it was shown keeps the stored value, and a drop-down list
    // without a selection keeps the stored code.
    [[nodiscard]] std::optional<REFUSAL> Take(const RATING_FIELDS& fields);

    // The unit labels: power, torque, inertia ("lb-ft/sec²"). The table holds
    // the inertia in lb-in-s²; the editor shows and takes it per foot, as the
    // printed Engineering Vehicle Summary does, so both read the same figure.
    std::string PowerLabel() const { return m_Units.GetPowerLabel(); }
    std::string TorqueLabel() const { return m_Units.GetTorqueLabel(); }
    std::string InertiaLabel() const { return m_Units.GetTorqueLabel() + "/sec\u00b2"; }

    CEngineRating& Rating() { return m_Rating; }
    const CEngineRating& Rating() const { return m_Rating; }
    bool OpenedEmpty() const { return m_Empty; }
    int NextEngineId() const { return m_NextId; }

private:
    CUnitSettings m_Units;
    CEngineRating m_Rating;
    RATING_FIELDS m_Shown;
    int m_NextId = FIRST_USER_ENGINE_ID + 1;
    bool m_Empty = true;
};
