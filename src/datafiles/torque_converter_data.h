#pragma once
// One torque converter of the TorqueConverter table: at 18 speed ratios
// (turbine / pump speed, ascending), the torque ratio and the pump and turbine
// K-factors (r/min divided by the square root of the torque in lb-ft), and the
// speed ratios at which the efficiency reaches 0.70 and 0.80, which fall
// between two of the 18. A torque ratio above 20 is an efficiency in percent;
// the transmission converts it, the table keeps it as it is.
#include "datafiles/record_fields.h"

#include <string>

constexpr int TORQUE_CONVERTER_POINTS = 18;

class CTorqueConverterData {
public:
    void Reset() { *this = CTorqueConverterData(); }
    void CopyTo(CTorqueConverterData& other) const { other = *this; }

    int m_ConverterNumber = -1; // the key, 0 to 65535
    std::string m_Model;        // at most 7 bytes in the cache
    double m_SpeedRatio70 = 0.0;
    double m_SpeedRatio80 = 0.0;
    double m_SpeedRatio[TORQUE_CONVERTER_POINTS] = {};
    double m_TorqueRatio[TORQUE_CONVERTER_POINTS] = {};
    double m_PumpKFactor[TORQUE_CONVERTER_POINTS] = {};
    double m_TurbineKFactor[TORQUE_CONVERTER_POINTS] = {};

    template <class V> void Describe(V& v)
    {
        v.Int("ConverterNumber", m_ConverterNumber, CacheInt::U16, FIELD_KEY);
        v.Text("Model", m_Model, 8);
        v.Double("SpeedRatio70", m_SpeedRatio70);
        v.Double("SpeedRatio80", m_SpeedRatio80);
        v.Doubles("SpeedRatio", m_SpeedRatio, TORQUE_CONVERTER_POINTS);
        v.Doubles("TorqueRatio", m_TorqueRatio, TORQUE_CONVERTER_POINTS);
        v.Doubles("PumpKFactor", m_PumpKFactor, TORQUE_CONVERTER_POINTS);
        v.Doubles("TurbineKFactor", m_TurbineKFactor, TORQUE_CONVERTER_POINTS);
    }
};
