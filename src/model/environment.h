#pragma once
// The ambient correction of engine power: for each point of the standard
// atmosphere (CVehicleConstants, 0 to 16000 ft) a power factor from that
// point's pressure and temperature against the reference conditions of the
// Environmental Conditions dialog, and an aerodynamic factor (always 1.0).
// The power balance multiplies the available engine power by the power factor
// at the current altitude. The program has one object (GetEnvironment()); its
// reference conditions live in memory only and start at 77 deg F and 29.31 inHg.
#include <vector>

class CVehicleConstants;

class CEnvironment {
public:
    // Both factor tables zero until Recompute.
    CEnvironment();

    // Recomputes both tables from the standard atmosphere of the program's
    // constant tables and the two reference values.
    void Recompute();
    void Recompute(const CVehicleConstants& constants);

    // The factor at an altitude in ft: below 0 ft the first segment extended,
    // linear between the points, above 16000 ft the last segment extended.
    double GetPowerFactor(double altitudeFt) const;
    double GetAeroFactor(double altitudeFt) const;

    std::vector<double> m_AeroFactor;
    std::vector<double> m_PowerFactor;
    double m_RefTemperature = 77.0; // deg F
    double m_RefPressure = 29.31;   // inHg

private:
    double factorAt(const std::vector<double>& factors, double altitudeFt) const;

    std::vector<double> m_Altitudes; // ft, of the last Recompute
};
