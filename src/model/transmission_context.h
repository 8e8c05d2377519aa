#pragma once
// What a transmission's gear steps, shift points and converter match need of
// the configuration they are part of: its axles and tires, its engine's
// governed and peak-torque speeds and K-factor search, and (as for the
// engine's K-factor curve) the net power at the transmission input. The
// configuration implements it over its own components; tests script it.
#include "model/transmission_input.h"

class CAxles;

class CTransmissionContext : public CTransmissionInput {
public:
    // The drive axles: speed count, ratio and efficiency of each axle speed.
    virtual const CAxles& GetAxles() const = 0;
    // Tire revolutions per mile.
    virtual double GetRevsPerMile() const = 0;
    // The engine's governed r/min (the last point of its rated curve).
    virtual int GetGovernedRpm() const = 0;
    // The rated rating's peak-torque r/min.
    virtual double GetPeakTorqueRpm() const = 0;
    // The engine r/min at which the engine's K-factor equals kFactor, from its
    // K-factor curve; negative when kFactor lies below that curve.
    virtual double FindKFactorRpm(double kFactor) const = 0;
};
