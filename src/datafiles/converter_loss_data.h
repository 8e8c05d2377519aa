#pragma once
// One row of the ConverterLoss table: for an automatic transmission, the ratio
// and efficiency between the engine and the transmission's input shaft, and
// two input-loss curves of eight points, through the converter and locked up.
// The losses are looked up at the shaft speed (engine speed / InRatio). They
// are powers in hp, except for a transmission whose InputLossCode is 2 or 5,
// for which they are torques in lb-ft that the transmission turns into powers.
#include "datafiles/numbered_columns.h"
#include "datafiles/record_fields.h"

constexpr int CONVERTER_LOSS_POINTS = 8;

class CConverterLossData {
public:
    void Reset() { *this = CConverterLossData(); }
    void CopyTo(CConverterLossData& other) const { other = *this; }

    int m_TransmissionNumber = -1; // the key: the transmission's, 0 to 65535
    double m_InRatio = 0.0;        // engine speed / input shaft speed
    double m_InEfficiency = 0.0;   // fraction of the power handed to the transmission
    int m_ConvInLossRPM[CONVERTER_LOSS_POINTS] = {-1, -1, -1, -1, -1, -1, -1, -1}; // r/min
    double m_ConvInLossHP[CONVERTER_LOSS_POINTS] = {};
    int m_LockInLossRPM[CONVERTER_LOSS_POINTS] = {-1, -1, -1, -1, -1, -1, -1, -1}; // r/min
    double m_LockInLossHP[CONVERTER_LOSS_POINTS] = {};

    template <class V> void Describe(V& v)
    {
        v.Int("TransmissionNumber", m_TransmissionNumber, CacheInt::U16, FIELD_KEY);
        v.Double("InRatio", m_InRatio);
        v.Double("InEfficiency", m_InEfficiency);
        DescribeInts(v, kConvInLossRPMColumns, m_ConvInLossRPM, CacheInt::U16);
        v.Doubles("ConvInLossHP", m_ConvInLossHP, CONVERTER_LOSS_POINTS);
        DescribeInts(v, kLockInLossRPMColumns, m_LockInLossRPM, CacheInt::U16);
        v.Doubles("LockInLossHP", m_LockInLossHP, CONVERTER_LOSS_POINTS);
    }

private:
    static constexpr auto kConvInLossRPMColumns = NumberedColumns<CONVERTER_LOSS_POINTS>("ConvInLossRPM");
    static constexpr auto kLockInLossRPMColumns = NumberedColumns<CONVERTER_LOSS_POINTS>("LockInLossRPM");
};
