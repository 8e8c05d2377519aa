#pragma once
// One row of the GearingRecommendation table: for a recommendation type and a
// performance level (0, 1, 2), a cruise speed, a weight band and an engine-speed
// band, and whether the user is told to contact the maker.
#include "datafiles/record_fields.h"

class CGearingRecommendationData {
public:
    void Reset() { *this = CGearingRecommendationData(); }
    void CopyTo(CGearingRecommendationData& other) const { other = *this; }

    int m_GearingRecommendationId = -1;   // the key
    int m_GearingRecommendationType = -1; // the type engine ratings refer to
    int m_Performance = -1;               // 0, 1 or 2
    int m_CruiseSpeed = -1;               // mile/h
    int m_WeightLow = -1;                 // lb
    int m_WeightHigh = -1;                // lb
    int m_RpmLow = -1;                    // r/min
    int m_RpmHigh = -1;                   // r/min
    bool m_ContactQVR = false;

    template <class V> void Describe(V& v)
    {
        v.Int("GearingRecommendationId", m_GearingRecommendationId, CacheInt::U16, FIELD_KEY);
        v.Int("GearingRecommendationType", m_GearingRecommendationType, CacheInt::S16, FIELD_ID);
        v.Int("Performance", m_Performance, CacheInt::U8);
        v.Int("CruiseSpeed", m_CruiseSpeed, CacheInt::S16);
        v.Int("WeightLow", m_WeightLow, CacheInt::S32);
        v.Int("WeightHigh", m_WeightHigh, CacheInt::S32);
        v.Int("RpmLow", m_RpmLow, CacheInt::S16);
        v.Int("RpmHigh", m_RpmHigh, CacheInt::S16);
        v.Bool("ContactQVR", m_ContactQVR);
    }
};
