#pragma once
// One cruise-power pair of the CPEngine table: a standard rating and a cruise
// rating of the Engine table offered together under a rating id of their own.
#include "datafiles/record_fields.h"

#include <string>

class CCPEngineData {
public:
    void Reset() { *this = CCPEngineData(); }
    void CopyTo(CCPEngineData& other) const { other = *this; }

    int m_CruiseRatingID = -1; // the key
    int m_RatedEngineID = -1;  // EngineId of the standard rating
    int m_CruiseEngineID = -1; // EngineId of the cruise rating
    int m_RatedEngineNumber = -1;
    int m_CruiseEngineNumber = -1;
    int m_VehType = -1; // bits as in the Engine table
    int m_Rating = -1;
    int m_Cert = -1;
    int m_ModelYear = -1;
    int m_CertificationCode = -1;
    std::string m_CurveNumber;

    template <class V> void Describe(V& v)
    {
        v.Int("CruiseRatingID", m_CruiseRatingID, CacheInt::U16, FIELD_KEY);
        v.Int("RatedEngineID", m_RatedEngineID, CacheInt::U16, FIELD_ID);
        v.Int("CruiseEngineID", m_CruiseEngineID, CacheInt::U16, FIELD_ID);
        v.Int("RatedEngineNumber", m_RatedEngineNumber, CacheInt::S16);
        v.Int("CruiseEngineNumber", m_CruiseEngineNumber, CacheInt::S16);
        v.Int("VehType", m_VehType, CacheInt::U8);
        v.Int("Rating", m_Rating, CacheInt::U8);
        v.Int("Cert", m_Cert, CacheInt::U8);
        v.Int("ModelYear", m_ModelYear, CacheInt::U16);
        v.Int("CertificationCode", m_CertificationCode, CacheInt::U16);
        v.Text("CurveNumber", m_CurveNumber, 16);
    }
};
