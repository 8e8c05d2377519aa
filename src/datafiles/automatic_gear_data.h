#pragma once
// One gear of an automatic transmission in the AutomaticGear table: how it runs
// and its output-loss curve. A transmission's rows are those with its
// TransmissionNumber, in table order: its forward gears first, then its
// reverse gears; the Gear column plays no part in that order. Internal units:
// r/min, hp.
//
// Type, as the transmission turns it into its gear flags: 1 through the
// converter and locked up, 2 converter only, 3 locked up only, 4 as 1 with the
// converter step marked, 5 as 2, marked. The table stores any value.
#include "datafiles/numbered_columns.h"
#include "datafiles/record_fields.h"

constexpr int AUTOMATIC_GEAR_LOSS_POINTS = 5;

class CAutomaticGearData {
public:
    void Reset() { *this = CAutomaticGearData(); }
    void CopyTo(CAutomaticGearData& other) const { other = *this; }

    int m_TransmissionNumber = -1; // the transmission's, 0 to 65535
    int m_Gear = -1;               // with TransmissionNumber, the row's key for the data verification
    int m_Type = -1;               // 1 to 5, above
    int m_OutputLossRPM[AUTOMATIC_GEAR_LOSS_POINTS] = {-1, -1, -1, -1, -1}; // r/min
    double m_OutputLossHP[AUTOMATIC_GEAR_LOSS_POINTS] = {};                 // hp at those speeds

    template <class V> void Describe(V& v)
    {
        v.Int("TransmissionNumber", m_TransmissionNumber, CacheInt::U16, FIELD_ID);
        v.Int("Gear", m_Gear, CacheInt::U8);
        v.Int("Type", m_Type, CacheInt::U8);
        DescribeInts(v, kOutputLossRPMColumns, m_OutputLossRPM, CacheInt::U16);
        v.Doubles("OutputLossHP", m_OutputLossHP, AUTOMATIC_GEAR_LOSS_POINTS);
    }

private:
    static constexpr auto kOutputLossRPMColumns =
        NumberedColumns<AUTOMATIC_GEAR_LOSS_POINTS>("OutputLossRPM");
};
