/*
 * Carries engine ratings between table records and their form in memory, and derives each rating
 * type from the certification and rating codes. FromEngineData narrows the integers, copies the
 * curve, counts its usable points and then derives the type, which needs Cert and Rating in place.
 * ToEngineData hands the same fields back. Copy construction and assignment both go through Copy.
 * CCruiseRating follows the same path of loading first and deriving last, without a curve.
 */
#include "model/engine_rating.h"

#include "datafiles/cp_engine_data.h"
#include "datafiles/engine_data.h"
#include "foundation/string_table.h"
#include "model/string_ids.h"

namespace {

// The record's 32-bit values keep their low 16 bits.
std::uint16_t low16(int value)
{
    // Wraps modulo 65536: 70000 becomes 4464 and -1 becomes 65535.
    return static_cast<std::uint16_t>(value);
}
std::int16_t signedLow16(int value)
{
    // Bit 15 becomes the sign, so 65535 reads as -1.
    return static_cast<std::int16_t>(value);
}

// String-table texts of the rating types, by type.
constexpr unsigned RATING_TYPE_TEXTS[] = {IDS_RATING_NORTH_AMERICA,
                                          IDS_RATING_AUSTRALIA_ADR30,
                                          IDS_RATING_AUSTRALIA_ADR70,
                                          IDS_RATING_AUSTRALIA_ADR80_02,
                                          IDS_RATING_AUSTRALIA_ADR80_03,
                                          IDS_RATING_EURO_II,
                                          IDS_RATING_UNIQUE,
                                          IDS_RATING_KORA_II_III_UPGRADE,
                                          IDS_RATING_EURO_V};

} // namespace

std::uint16_t GetRatingType(int cert, int rating)
{
    return static_cast<std::uint16_t>(RatingTypeOf(cert, rating));
}

std::string GetRatingTypeText(unsigned ratingType)
{
    // The type is the index, so the table must stay in type order. A negative number passed in
    // turns into a large unsigned one and is refused here too.
    if (ratingType >= std::size(RATING_TYPE_TEXTS))
        return {};
    return LoadStringOrEmpty(RATING_TYPE_TEXTS[ratingType]);
}

CEngineRating::CEngineRating() : Curve(ENGINE_RATING_CURVE_SLOTS) {}

// Runs the default constructor first, so the curve has its slots before Copy fills it.
CEngineRating::CEngineRating(const CEngineRating& other) : CEngineRating()
{
    Copy(other);
}

CEngineRating& CEngineRating::operator=(const CEngineRating& other)
{
    Copy(other);
    return *this;
}

CEngineRating::~CEngineRating() = default;

// Lists the members one by one, so a field added to the class must be added here as well, or
// copies and assignments would silently keep the old value.
void CEngineRating::Copy(const CEngineRating& other)
{
    if (&other == this)
        return;
    Model = other.Model;
    Inertia = other.Inertia;
    T800Torque = other.T800Torque;
    VehType = other.VehType;
    Rating = other.Rating;
    Cert = other.Cert;
    CertificationCode = other.CertificationCode;
    CurveNumber = other.CurveNumber;
    RatingType = other.RatingType;
    RatedHP = other.RatedHP;
    RatedRPM = other.RatedRPM;
    PeakTorque = other.PeakTorque;
    PeakTorqueRPM = other.PeakTorqueRPM;
    PeakTorqueRPM2 = other.PeakTorqueRPM2;
    DualHP = other.DualHP;
    DualHPRPM = other.DualHPRPM;
    ModelYear = other.ModelYear;
    FuelType = other.FuelType;
    FuelFactor = other.FuelFactor;
    FuelMapBase = other.FuelMapBase;
    FuelMapAdv = other.FuelMapAdv;
    DualHPFlag = other.DualHPFlag;
    CruisePowerOnlyFlag = other.CruisePowerOnlyFlag;
    InUse = other.InUse;
    EngineId = other.EngineId;
    EngineNumber = other.EngineNumber;
    Curve.Copy(other.Curve);
}

void CEngineRating::FromEngineData(const CEngineData& record)
{
    EngineId = low16(record.m_EngineId);
    Model = record.m_Model;
    RatedHP = low16(record.m_RatedHP);
    RatedRPM = low16(record.m_RatedRPM);
    PeakTorque = low16(record.m_PeakTorque);
    PeakTorqueRPM = low16(record.m_PeakTorqueRPM);
    DualHP = low16(record.m_DualHP);
    DualHPRPM = low16(record.m_DualHPRPM);
    EngineNumber = low16(record.m_EngineNumber);
    PeakTorqueRPM2 = low16(record.m_PeakTorqueRPM2);
    DualHPFlag = record.m_DualHPFlag ? 1 : 0;
    CruisePowerOnlyFlag = record.m_CruisePowerOnlyFlag ? 1 : 0;
    FuelFactor = record.m_FuelFactor;
    FuelType = signedLow16(record.m_FuelType);
    FuelMapBase = record.m_FuelMapBase;
    FuelMapAdv = record.m_FuelMapAdv;
    T800Torque = record.m_T800Torque;
    Inertia = record.m_Inertia;
    VehType = low16(record.m_VehType);
    Rating = signedLow16(record.m_Rating);
    Cert = signedLow16(record.m_Cert);
    ModelYear = low16(record.m_ModelYear);
    CertificationCode = low16(record.m_CertificationCode);
    CurveNumber = record.m_CurveNumber;

    // The loop below writes 16 slots, so a curve with less room is enlarged first, to the full 17.
    if (Curve.m_Capacity < ENGINE_CURVE_POINTS)
        Curve.SetCapacity(ENGINE_RATING_CURVE_SLOTS);
    // All 16 points are stored, even those behind the end of the curve, so that ToEngineData can
    // give them back.
    for (int i = 0; i < ENGINE_CURVE_POINTS; ++i) {
        Curve.m_X[i] = record.m_RPM[i];
        Curve.m_Y[i] = record.m_HP[i];
    }
    // The curve ends in front of its first zero power; the first point is
    // always taken.
    int count = ENGINE_CURVE_POINTS;
    // Powers of 200, 300, 0, 250 give a count of 2: the 250 stays in its slot but is not part of
    // the curve. Starting at 1 keeps the count from ever being 0.
    for (int i = 1; i < ENGINE_CURVE_POINTS; ++i) {
        if (record.m_HP[i] == 0.0) {
            count = i;
            break;
        }
    }
    Curve.m_Count = static_cast<std::uint8_t>(count);

    // Has to come after Cert and Rating are set, as it reads both.
    UpdateRatingType();
    InUse = 0;
}

void CEngineRating::ToEngineData(CEngineData& record) const
{
    record.m_EngineId = EngineId;
    record.m_Model = Model;
    record.m_RatedHP = RatedHP;
    record.m_RatedRPM = RatedRPM;
    record.m_PeakTorque = PeakTorque;
    record.m_PeakTorqueRPM = PeakTorqueRPM;
    record.m_DualHP = DualHP;
    record.m_DualHPRPM = DualHPRPM;
    record.m_EngineNumber = EngineNumber;
    record.m_PeakTorqueRPM2 = PeakTorqueRPM2;
    record.m_DualHPFlag = DualHPFlag != 0;
    record.m_CruisePowerOnlyFlag = CruisePowerOnlyFlag != 0;
    record.m_FuelFactor = FuelFactor;
    record.m_FuelType = FuelType;
    record.m_FuelMapBase = FuelMapBase;
    record.m_FuelMapAdv = FuelMapAdv;
    record.m_T800Torque = T800Torque;
    record.m_Inertia = Inertia;
    record.m_VehType = VehType;
    record.m_Rating = Rating;
    record.m_Cert = Cert;
    record.m_ModelYear = ModelYear;
    record.m_CertificationCode = CertificationCode;
    record.m_CurveNumber = CurveNumber;
    for (int i = 0; i < ENGINE_CURVE_POINTS; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A curve with fewer slots than the record has points leaves the remaining points 0
        // instead of being read past its end.
        record.m_RPM[i] = slot < Curve.m_X.size() ? Curve.m_X[slot] : 0.0;
        record.m_HP[i] = slot < Curve.m_Y.size() ? Curve.m_Y[slot] : 0.0;
    }
}

// Cert and Rating are public and nothing tracks changes to them, so code that sets either one
// directly must call this to keep RatingType in step.
void CEngineRating::UpdateRatingType()
{
    RatingType = GetRatingType(Cert, Rating);
}

CCruiseRating::CCruiseRating()
{
    // Derives the type from the member defaults, so that a pairing not yet loaded already has a
    // matching one.
    UpdateRatingType();
}

void CCruiseRating::FromCPEngineData(const CCPEngineData& record)
{
    VehType = low16(record.m_VehType);
    Rating = signedLow16(record.m_Rating);
    Cert = signedLow16(record.m_Cert);
    CertificationCode = low16(record.m_CertificationCode);
    CurveNumber = record.m_CurveNumber;
    ModelYear = low16(record.m_ModelYear);
    CruiseRatingID = low16(record.m_CruiseRatingID);
    RatedEngineID = low16(record.m_RatedEngineID);
    CruiseEngineID = low16(record.m_CruiseEngineID);
    RatedEngineNumber = low16(record.m_RatedEngineNumber);
    CruiseEngineNumber = low16(record.m_CruiseEngineNumber);
    // Last, because it works from the Cert and Rating just loaded.
    UpdateRatingType();
}

void CCruiseRating::UpdateRatingType()
{
    RatingType = GetRatingType(Cert, Rating);
}
