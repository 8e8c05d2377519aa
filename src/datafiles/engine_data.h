#pragma once
// One engine rating of the Engine table: identity, rated, peak-torque and dual
// power points, fuel maps, certification and a 16-point power curve. Internal
// units: hp, r/min, lb-ft. A plain value: callers work on copies.
#include "datafiles/record_fields.h"

#include <string>

// Points of an engine's power curve in the table; the curve ends at the first
// power of 0.
constexpr int ENGINE_CURVE_POINTS = 16;

// The rating type 0..8 of a certification code (Cert) and rating code (Rating),
// the market or certification group by which engines are chosen: by Cert first,
// 3 -> 1, 4 -> 5, 5 -> 2, 6 -> 3, 7 -> 4, 8 -> 8; any other Cert by Rating,
// 4 -> 7, 2 -> 6, else 0.
int RatingTypeOf(int cert, int rating);

class CEngineData {
public:
    CEngineData() = default;

    // Back to the reset values below.
    void Reset() { *this = CEngineData(); }
    void CopyTo(CEngineData& other) const { other = *this; }

    int m_EngineId = -1;      // the key; the rating's identifier
    std::string m_Model;      // engine model name
    int m_RatedHP = -1;       // hp
    int m_RatedRPM = -1;      // r/min
    int m_PeakTorque = -1;    // lb-ft
    int m_PeakTorqueRPM = -1; // lowest speed of peak torque, r/min
    int m_DualHP = -1;        // power of the dual rating, hp
    int m_DualHPRPM = -1;     // r/min
    int m_EngineNumber = -1;
    int m_PeakTorqueRPM2 = -1; // highest speed of peak torque, r/min
    bool m_DualHPFlag = false;
    bool m_CruisePowerOnlyFlag = false; // only the cruise half of a cruise-power pair
    double m_FuelFactor = 0.0;
    int m_FuelType = -1;       // 1 "Derovu #1", 2 "Derovu #2"
    std::string m_FuelMapBase; // name in the fuel-map table
    std::string m_FuelMapAdv;  // name in the fuel-map table
    double m_T800Torque = 0.0; // torque at 800 r/min, lb-ft
    double m_Inertia = 0.0;
    int m_VehType = -1; // bits: 1 truck, 2 coach, 4 transit, 8 fire truck
    int m_Rating = -1;  // 1 Standard, 2 Unique, 3 Premium, 4 KORA II to III Upgrade
    int m_Cert = -1;    // 1 50 State, 2 49 State, 3 ADR30, 4 Euro II, 5 ADR70,
                        // 6 ADR80.2, 7 ADR80.03, 8 Euro V
    int m_ModelYear = -1;
    int m_GearingRecommendationType = -1; // type in the gearing-recommendation table; -1 none
    int m_CertificationCode = -1;
    std::string m_CurveNumber;
    double m_RPM[ENGINE_CURVE_POINTS] = {}; // r/min
    double m_HP[ENGINE_CURVE_POINTS] = {};  // hp at those speeds

    template <class V> void Describe(V& v)
    {
        v.Int("EngineId", m_EngineId, CacheInt::U16, FIELD_KEY);
        v.Text("Model", m_Model, 13);
        v.Int("RatedHP", m_RatedHP, CacheInt::U16);
        v.Int("RatedRPM", m_RatedRPM, CacheInt::U16);
        v.Int("PeakTorque", m_PeakTorque, CacheInt::U16);
        v.Int("PeakTorqueRPM", m_PeakTorqueRPM, CacheInt::U16);
        v.Int("DualHP", m_DualHP, CacheInt::U16);
        v.Int("DualHPRPM", m_DualHPRPM, CacheInt::U16);
        v.Int("EngineNumber", m_EngineNumber, CacheInt::S32);
        v.Int("PeakTorqueRPM2", m_PeakTorqueRPM2, CacheInt::U16);
        v.Bool("DualHPFlag", m_DualHPFlag);
        v.Bool("CruisePowerOnlyFlag", m_CruisePowerOnlyFlag);
        v.Double("FuelFactor", m_FuelFactor);
        v.Int("FuelType", m_FuelType, CacheInt::U8);
        v.Text("FuelMapBase", m_FuelMapBase, 9);
        v.Text("FuelMapAdv", m_FuelMapAdv, 9);
        v.Double("T800Torque", m_T800Torque);
        v.Double("Inertia", m_Inertia);
        v.Int("VehType", m_VehType, CacheInt::U8);
        v.Int("Rating", m_Rating, CacheInt::U8);
        v.Int("Cert", m_Cert, CacheInt::U8);
        v.Int("ModelYear", m_ModelYear, CacheInt::U16);
        v.Int("GearingRecommendationType", m_GearingRecommendationType, CacheInt::S16, FIELD_ID);
        v.Int("CertificationCode", m_CertificationCode, CacheInt::U16);
        v.Text("CurveNumber", m_CurveNumber, 16);
        v.Doubles("RPM", m_RPM, ENGINE_CURVE_POINTS);
        v.Doubles("HP", m_HP, ENGINE_CURVE_POINTS);
    }
};
