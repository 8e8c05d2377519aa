#pragma once
// The vehicle application: what the vehicle is and does. The vocation (one of
// 30 applications such as "Line Haul Tractor"), truck or bus, the vehicle type
// that decides aerodynamics, idle speed and engine eligibility, road surface and
// terrain, dimensions and gross combination weight, trailer and tractor
// aerodynamic options and the drag coefficient. A configuration owns one and
// stores it as its "Application" stream; the physics read weight, dimensions,
// drag and surface factor; the application dialog fills it from the catalogue.
//
// Internal units: height ft, width in, weight lb. Getters multiply by a display
// unit factor and setters divide by it; a factor of exactly 0 means none.
#include "foundation/hresult.h"

#include <cstdint>
#include <string>

class CStorageHelper;

// One row of the application catalogue. 255 in trailerType means no trailer,
// in aeroPackage no package, in the sides, top and load defaults that the
// setting does not apply.
struct APPLICATION_ENTRY {
    std::uint8_t code;
    std::uint8_t category; // 0..7; 3 and 4 are bus categories
    std::uint8_t vehicleType;
    std::uint8_t trailerType;
    double height;               // ft
    double heightFullPackage;    // ft, used instead with aero package 2 when above 0
    double width;                // in
    double grossWeight;          // lb
    std::uint8_t tractorOptions; // flag: tractor aerodynamic options offered
    std::uint8_t trailersMin;
    std::uint8_t trailersMax;
    std::uint8_t trailersDefault;
    std::uint8_t aeroPackage;
    std::uint8_t sides;
    std::uint8_t top;
    std::uint8_t load;
    std::uint8_t axles;
};

constexpr int APPLICATION_COUNT = 30;
constexpr std::uint8_t APPLICATION_CATALOGUE_END = 255;

// The 30 rows in code order, then a row whose code is APPLICATION_CATALOGUE_END.
const APPLICATION_ENTRY* GetApplicationCatalogue();

// The class bit engine ratings are tested against for a vehicle type: 3 -> 4
// (transit bus), 4..7 -> 2 (coach), 8..10 -> 8 (fire and emergency), any other
// -> 1 (truck).
std::uint16_t GetApplicationClassBit(std::uint8_t vehicleType);

class CApplication {
public:
    // A line-haul tractor: 13.5 ft, 102 in, 80000 lb, worn concrete, full
    // aerodynamic package, one van trailer; the applicability flags 0.
    CApplication();

    double GetHeight(double factor) const { return m_Height * factor; }
    double GetWidth(double factor) const { return m_Width * factor; }
    double GetGrossWeight(double factor) const { return m_GrossWeight * factor; }
    void SetHeight(double value, double factor);
    void SetWidth(double value, double factor);
    void SetGrossWeight(double value, double factor);

    std::uint8_t GetCategory() const { return m_Category; }
    // The vocation code of the application (the VeltaID of the converter
    // compatibility data); 0xFFFF for a code outside the catalogue.
    std::uint16_t GetVocationCode() const;

    // Names in the program's language; a code no table has gives an empty text.
    std::string GetApplicationName() const;
    std::string GetSurfaceName() const;
    std::string GetTerrainName() const;
    std::string GetTrailerTypeName() const;
    std::string GetVehicleTypeName() const;
    std::string GetAeroPackageName() const;
    std::string GetTrailerTopName() const;
    std::string GetTrailerSidesName() const;
    std::string GetLoadName() const;
    std::string GetTrailerCountText() const;

    // The "Application" stream, 66 bytes. Writing: E_FAIL when the stream
    // cannot be created, else the first failing write. Reading: S_OK and no
    // change when there is no such stream (STG_E_READFAULT when there is one
    // that cannot be opened); otherwise straight into the members up to the
    // first failing read, whose code is returned. version is the document's
    // major * 256 + minor; documents of 1.2 and older lack m_Reserved.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, std::uint16_t version);
    // Whether the figures the calculations divide by or multiply into every
    // result (weight, height and width of the frontal area, drag coefficient,
    // surface factor, trailer gap) are what a road vehicle can have
    // (road_vehicle_limits.h).
    bool IsRunnable() const;

    double m_Height = 13.5;         // ft
    double m_Width = 102.0;         // in
    double m_GrossWeight = 80000.0; // lb
    double m_SurfaceRollFactor = 1.0;
    double m_DragCoefficient = 0.8;
    double m_TrailerGap = 30.0;     // in
    std::uint8_t m_VehicleKind = 0; // 0 truck, 1 bus, 2 other
    std::uint8_t m_Surface = 1;     // 0..7
    std::uint8_t m_Terrain = 0;     // 0..2
    std::uint8_t m_Reserved = 0;    // stored, read by nothing else
    std::uint8_t m_AppCode = 9;     // 0..29, "Line Haul Tractor"
    std::uint8_t m_UserDrag = 0;    // the drag coefficient was typed by the user
    std::uint8_t m_Category = 0;    // 0..7; 3 has the coach axle layout
    std::uint8_t m_VehicleType = 0; // 0..14
    std::uint8_t m_TrailerType = 1; // 0..4, 255 none
    std::uint8_t m_Load = 0;        // 1 full, else empty
    std::uint8_t m_TrailerCount = 1;
    std::uint8_t m_TrailersApply = 0;
    std::uint8_t m_Top = 0;   // 1 open, 2 canvas, else closed
    std::uint8_t m_Sides = 0; // 1 ribbed, 2 soft, else smooth
    std::uint8_t m_LoadApplies = 0;
    std::uint8_t m_SidesApply = 0;
    std::uint8_t m_TopApplies = 0;
    std::uint8_t m_AeroPackage = 2; // option column 0..11 (Full package), 255 none
};
