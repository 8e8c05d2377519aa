#pragma once
// One row of a leg's road profile: a point of the leg at Distance from its
// start. The rows of a file come in increasing Distance, the first at the
// leg's start and the last at its end (its Distance is the leg's length); the
// file enforces none of that, the data verification checks it.
#include "datafiles/record_fields.h"

class CSegmentData {
public:
    // The IdleTime of a stop without idling; 0 is no stop.
    static constexpr double STOP_WITHOUT_IDLING = 0.000001;

    void Reset() { *this = CSegmentData(); }
    void CopyTo(CSegmentData& other) const { other = *this; }

    double m_Distance = 0.0;      // mile from the leg's start
    double m_Altitude = 0.0;      // ft
    double m_SurfaceFactor = 0.0; // road-surface factor
    double m_SpeedLimit = 0.0;    // mile/h
    double m_IdleTime = 0.0;      // s of a stop at the point (see STOP_WITHOUT_IDLING)

    template <class V> void Describe(V& v)
    {
        v.Double("Distance", m_Distance);
        v.Double("Altitude", m_Altitude);
        v.Double("SurfaceFactor", m_SurfaceFactor);
        v.Double("SpeedLimit", m_SpeedLimit);
        v.Double("IdleTime", m_IdleTime);
    }
};
