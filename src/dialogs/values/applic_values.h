#pragma once
// What the vehicle application dialog holds and decides, without any window:
// the application chosen from the catalogue with the defaults it brings, the
// dimensions in the user's display units, the drag coefficient estimated from
// the aerodynamic options or typed in, and the picture of the vehicle.
// CApplicDialog binds its controls to one of these.
#include "foundation/unit_settings.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CAerodynamics;
class CApplication;
struct APPLICATION_ENTRY;

// Accepted drag coefficients, both ends taken.
constexpr double DRAG_COEFFICIENT_LOW = 0.01;
constexpr double DRAG_COEFFICIENT_HIGH = 2.0;

class CApplicValues {
public:
    // Display units from units; nothing selected.
    explicit CApplicValues(const CUnitSettings& units = {});

    // Takes the application's values into display units, and the number of
    // axles the configuration has.
    void Set(const CApplication& application, int axleCount);
    // Writes the values back in internal units; the axles are the caller's.
    void Get(CApplication& application) const;

    // The names of the applications of a vehicle kind (0 trucks, 1 buses, any
    // other none) in alphabetical order, each with its code.
    static std::vector<std::pair<std::string, int>> ApplicationList(int kind);

    // The selection handling: code -1 for none. A code other than the held
    // one takes its catalogue defaults and a new estimate; true then.
    bool Select(int code);
    // Opening on an application that the list of its vehicle kind leaves
    // out: it stays, with what its catalogue entry tells taken as for a
    // selection (no defaults), until the user picks one; unlisted then.
    void KeepUnlisted();
    // "Current: Tow Tractor (not in this list)" while so kept; else empty.
    std::string UnlistedNote() const;
    // The tractor radios: the held vehicle type follows the tractor type.
    void SetTractorType(int tractorType);
    // The drag coefficient typed: the prompt when it is refused (the held
    // value stays), empty when taken or unchanged.
    std::string EnterDragCoefficient(const std::string& text);

    // A new estimate from the application and its options; held, and its
    // text form returned. The held value stays unrounded.
    std::string EstimateDragCoefficient();
    void FillAerodynamics(CAerodynamics& aero) const;
    // What the aerodynamics options dialog's OK gives back: the options, the
    // trailers and the gap; the estimate held and no longer user-entered; the
    // height of the chosen application with or without a roof add-on.
    void TakeAeroOptions(CAerodynamics& aero);

    const APPLICATION_ENTRY* Entry() const;
    bool TractorRadiosActive() const { return m_TractorRadiosActive; }
    bool OptionsEnabled() const;
    // Whether the application's trailers rule out cab extenders, side skirts
    // and the full package (straight trucks), and need trailers for the
    // trailer settings.
    bool StraightTruckLimit() const;
    bool TrailersNeeded() const;
    double MaxGap() const;
    // The vehicle picture's resource id; 0 for none.
    int PictureId() const;

    CUnitSettings units;
    int vehicleKind = -1;
    int code = -1;
    int category = -1;
    int vehicleType = -1;
    int trailerType = -1;
    int userDrag = 0;
    double dragCoefficient = 0.0;
    int surface = -1;
    int tractorType = -1;
    double height = 0.0; // display units
    double width = 0.0;
    double grossWeight = 0.0;
    int axleCount = 0;
    int trailers = 0;
    int minTrailers = 0;
    int maxTrailers = 0;
    double trailerGap = 30.0; // in
    int aeroPackage = 0;
    int top = 0;
    bool topApplies = false;
    int sides = 0;
    bool sidesApply = false;
    int load = 0;
    bool loadApplies = false;
    bool optionsFlag = false;
    bool tractorOptions = false;
    bool unlisted = false;

private:
    bool m_TractorRadiosActive = false;
};
