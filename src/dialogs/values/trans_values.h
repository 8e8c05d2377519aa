#pragma once
// What the transmission dialog holds and decides, without any window: the
// transmission chosen from the table through the maker, gear-count and model
// lists, whether each listed record suits the engine and the vehicle, the
// auxiliary box, the shift-schedule kinds offered and chosen, the converter
// and the checks at Apply and OK. CTransDialog binds its controls to one of
// these; the tables are read through the interfaces passed in, so tests can
// hand it records of their own.
#include "dialogs/values/editor_results.h"
#include "foundation/access_level.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CApplication;
class CConverterCompatibilityDataFile;
class CEngine;
class CTransmission;
class CTransmissionData;
class CTransmissionDataFile;

// One listed record: its whole key, what the row shows and whether it meets
// the engine and vehicle it would be fitted to.
struct TRANS_ROW {
    std::string manufacturer;
    int gears = 0;
    std::string model;
    bool sales = false;
    bool automatic = false;
    bool approved = true;
    std::string text; // "<mark><model>\t<maker>\t<gears>\t<top ratio>"
};

// The engine and vehicle a transmission is approved against.
struct TRANS_CONTEXT {
    int peakTorque = 0; // lb-ft
    int modelYear = 0;
    std::string engineModel;
    int ratedEngineId = 0;
    int cruiseEngineId = 0;
    bool cruise = false;      // the engine has a valid cruise rating
    double grossWeight = 0.0; // lb
    int vocationCode = 0;
    int applicationCode = 0;
};

class CTransValues {
public:
    // The engine and application of a configuration.
    static TRANS_CONTEXT ContextOf(const CEngine& engine, const CApplication& application);
    // Flatbed, gravel hauler, logging truck and lowboy carry an auxiliary box.
    static bool IsAuxTransmissionAllowed(int applicationCode);
    // Whether a record meets the engine's torque and the automated family's
    // engine, model year and weight limits.
    static bool IsApproved(const CTransmissionData& record, const TRANS_CONTEXT& context);
    // The text of a shift-schedule kind.
    static std::string KindText(int kind);

    void Set(const CTransmission& transmission, const TRANS_CONTEXT& context);
    // key: the table the chosen record's flags are read from (none keeps the held ones).
    void Get(CTransmission& transmission, const CTransmissionDataFile* table) const;

    // Opening: the compatible automatics fetched, the auxiliary box dropped
    // where the application allows none, the kinds offered.
    void Open(const CConverterCompatibilityDataFile* compatibility);

    // Every maker once (whole names, letter case ignored) in table order, and
    // every forward-gear count once, ascending; neither with "All".
    std::vector<std::string> Makers(const CTransmissionDataFile& table) const;
    std::vector<int> GearCounts(const CTransmissionDataFile& table) const;
    // The rows the filters list, in table order. maker: "All", a maker (letter
    // case ignored) or empty for no selection; gears: 0 for all, -1 for no
    // selection.
    std::vector<TRANS_ROW> Rows(const CTransmissionDataFile& table, const std::string& maker,
                                int gears) const;
    // The maker ("All" for every one) and gear count (0 for every one) the
    // lists are set to when they are filled: the held transmission's, when
    // they list something; else its maker with every gear count, when that
    // lists something; else everything. So the model list is empty only for
    // an empty table.
    struct FILTERS {
        std::string maker;
        int gears = 0;
    };
    FILTERS FiltersToSelect(const CTransmissionDataFile& table) const;
    // Of rows, the one to select: the held record's, else its model's (the
    // last of several), else the first; -1 for none. The configuration's
    // own transmission, while no row has been read since Set, is not given
    // up for the first row unless the user changed a filter: with no row of
    // it, none is selected and it is kept as unlisted.
    int SelectRow(const std::vector<TRANS_ROW>& rows, bool filterChanged);
    // "Current: KB-6 Severe (not in this list)" while the configuration's
    // transmission is kept unlisted; else empty.
    std::string UnlistedNote() const;

    // The kinds offered after listing rows (and selecting one): "VX9 Sched"
    // follows the rows, or the model of a kept unlisted transmission.
    void OfferVX9Schedule(const std::vector<TRANS_ROW>& rows);
    // The selected row (none for null) read: its flags, number and, for a new
    // model, the first compatible converter; an automatic gets the first
    // kind and no auxiliary box. No row leaves an unlisted transmission as
    // it is.
    void ReadRow(const TRANS_ROW* row, const CTransmissionDataFile& table,
                 const CConverterCompatibilityDataFile* compatibility);
    // A user-entered kind given up for the first kind: true when it was one
    // (and the user is to be told).
    [[nodiscard]] bool ResetUserSchedule();
    // The box ticked or cleared: the ratio count 2 when it was 0, or 0.
    void SetAuxFitted(bool fitted);
    void SelectKind(int index);

    // Who may change or delete a record: an engineer or administrator any,
    // others the records marked as added by users.
    static bool CanModify(const TRANS_ROW& row, AccessLevel accessLevel);
    static bool CanDelete(const TRANS_ROW& row, AccessLevel accessLevel);
    // Deletes the row's record and saves: nothing, or the refusal
    // (editor_results.h).
    static EditorRefusal Delete(CTransmissionDataFile& table, const TRANS_ROW& row);
    static std::string DeleteQuestion(const TRANS_ROW& row);

    // The checks of Apply and OK: the prompt of the first that fails (0 the
    // selection, 1 the auxiliary ratios), or empty.
    std::string Validate(int& failing) const;

    TRANS_CONTEXT context;
    std::string manufacturer;
    std::string model;
    int gears = 0;
    std::string converterModel;
    std::array<double, 4> auxRatios{1.0, 1.0, 1.0, 1.0};
    std::array<double, 3> carried{}; // kept as the transmission had them
    int kind = 0;
    std::array<std::uint16_t, 3> progressiveRpm{};
    int transmissionNumber = 0;
    int converterNumber = 0;
    int auxCount = 0;
    bool automatic = false;
    bool sales = false;
    bool eCoast = false;
    std::vector<std::uint16_t> compatible;
    // A row has been read since Set: the held transmission is the user's
    // choice, no longer the configuration's.
    bool picked = false;
    // The configuration's transmission is not among the rows listed and
    // stays until a row is read.
    bool unlisted = false;
    // The shift-schedule kinds offered, in order, and the index chosen.
    std::vector<int> kinds;
    int kindIndex = -1;
};

// Ratios falling strictly over the first count of them: -1, or the index of
// the first that does not.
int FirstRatioNotFalling(const std::array<double, 4>& ratios, int count);
