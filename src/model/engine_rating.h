#pragma once
// One engine rating as the configuration's engine and the engine selection hold
// it: identity, headline values and the power curve, copied from a record of
// the Engine table and, for user-entered engines, written back into one. And
// CCruiseRating, the pairing of a rated engine with a cruise-power engine from
// the CPEngine table. Both derive a rating type, the market or certification
// group by which the engine selection groups ratings.
//
// Internal units: hp, r/min, lb-ft. The record's 32-bit integers are kept in
// their low 16 bits here (as the engine's document stream stores them).
#include "model/power_curve.h"

#include <cstdint>
#include <string>

class CEngineData;
class CCPEngineData;

// Slots of a rating's power curve: the 16 points of the engine data and one more
// for the 800 r/min point that the engine puts in front.
constexpr int ENGINE_RATING_CURVE_SLOTS = 17;

// The rating type 0..8 of a certification code (Cert) and rating code (Rating),
// by the rule of the Engine table (RatingTypeOf).
std::uint16_t GetRatingType(int cert, int rating);

// The name of a rating type as the engine selection lists it ("North America",
// "Australia ADR30", ... "Euro V"); empty for a type above 8.
std::string GetRatingTypeText(unsigned ratingType);

class CEngineRating {
public:
    // Texts empty, numbers and flags 0, a curve of 17 zero slots (which reports
    // 17 points until filled).
    CEngineRating();
    CEngineRating(const CEngineRating& other);
    CEngineRating& operator=(const CEngineRating& other);
    ~CEngineRating();

    // Every member, the curve with all its slots and spline coefficients, so a
    // copied curve can be evaluated without a new spline set-up.
    void Copy(const CEngineRating& other);

    // Fills the rating from an engine record: the fields of the same names, and
    // the curve's slots 0..15 from RPM1..RPM16 and HP1..HP16 (slot 16 keeps what
    // it held). The curve counts the points in front of the first zero power
    // among HP2..HP16 (HP1 is not tested), 16 when there is none. Then the rating
    // type is derived and InUse cleared.
    void FromEngineData(const CEngineData& record);
    // Writes the rating back into a record: unsigned values zero-extended,
    // Rating, Cert and FuelType sign-extended, curve slots 0..15 whatever the
    // count. The record's GearingRecommendationType is left as it was.
    void ToEngineData(CEngineData& record) const;

    void UpdateRatingType();

    std::string Model;
    double Inertia = 0.0;      // lb-in-s²; shown per foot (÷ 12) as lb-ft/sec²
    double T800Torque = 0.0;   // torque at 800 r/min, lb-ft
    std::uint16_t VehType = 0; // vehicle-type class bits served; 15 = all
    std::int16_t Rating = 0;   // 1..4
    std::int16_t Cert = 0;     // 1..8
    std::uint16_t CertificationCode = 0;
    std::string CurveNumber;
    std::uint16_t RatingType = 0; // derived, 0..8
    std::uint16_t RatedHP = 0;
    std::uint16_t RatedRPM = 0;
    std::uint16_t PeakTorque = 0; // lb-ft
    std::uint16_t PeakTorqueRPM = 0;
    std::uint16_t PeakTorqueRPM2 = 0; // second peak-torque speed (torque-limited: end of the limit)
    std::uint16_t DualHP = 0;         // 0 = none
    std::uint16_t DualHPRPM = 0;
    std::uint16_t ModelYear = 0;
    std::int16_t FuelType = 0; // 1 or 2
    double FuelFactor = 0.0;
    std::string FuelMapBase; // a FuelMap header's name
    std::string FuelMapAdv;  // empty or "NONE" = none
    std::int32_t DualHPFlag = 0;
    std::int32_t CruisePowerOnlyFlag = 0;
    std::int32_t InUse = 0; // on the engine's cruise rating: a pairing is loaded
    std::uint16_t EngineId = 0;
    std::uint16_t EngineNumber = 0;
    CPowerCurve Curve; // x r/min, y hp
};

class CCruiseRating {
public:
    // VehType 15, Rating 1, Cert 1, so rating type 0; everything else 0 or empty.
    CCruiseRating();

    // The fields of the same names, each kept in its low 16 bits; then the
    // rating type is derived.
    void FromCPEngineData(const CCPEngineData& record);
    void UpdateRatingType();

    std::uint16_t VehType = 15;
    std::int16_t Rating = 1;
    std::int16_t Cert = 1;
    std::uint16_t CertificationCode = 0;
    std::string CurveNumber;
    std::uint16_t RatingType = 0;
    std::uint16_t ModelYear = 0;
    std::uint16_t CruiseRatingID = 0;
    std::uint16_t RatedEngineID = 0;
    std::uint16_t CruiseEngineID = 0;
    std::uint16_t RatedEngineNumber = 0;
    std::uint16_t CruiseEngineNumber = 0;
};
