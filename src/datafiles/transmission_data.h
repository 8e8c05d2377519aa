#pragma once
// One transmission of the Transmission table: maker, model and gear counts, the
// ratio, efficiency and shift time of every gear, the torque limit, the flags
// and the codes of the loss data. Internal units: lb-ft, seconds; efficiencies
// are fractions (0.98). Only the first NForwardGears forward entries and the
// first NReverseGears reverse entries are used; the others are carried as
// they are.
//
// The key is Manufacturer and Model without regard to case, and NForwardGears.
// TransmissionNumber is the key of an automatic's rows in the automatic-gear,
// converter-loss and converter-compatibility tables: a number its 16-bit
// cache field cannot hold is refused, so that it never names another
// transmission's rows (0 is the number of a transmission without any).
#include "datafiles/numbered_columns.h"
#include "datafiles/record_fields.h"

#include <string>

constexpr int TRANSMISSION_FORWARD_ENTRIES = 18;
constexpr int TRANSMISSION_REVERSE_ENTRIES = 4;

class CTransmissionData {
public:
    void Reset() { *this = CTransmissionData(); }
    void CopyTo(CTransmissionData& other) const { other = *this; }

    std::string m_Manufacturer; // at most 8 bytes in the cache
    int m_NForwardGears = -1;   // 1 to 18
    std::string m_Model;        // at most 30 bytes in the cache
    bool m_Automatic = false;   // automatic with torque converter
    bool m_eCoast = false;
    bool m_Sales = false; // added by a user without data-editing rights
    int m_TransmissionNumber = -1;
    int m_NReverseGears = -1; // 0 to 4
    int m_TorqueLimit = -1;   // largest input torque, lb-ft
    double m_RRatio[TRANSMISSION_REVERSE_ENTRIES] = {};
    double m_REfficiency[TRANSMISSION_REVERSE_ENTRIES] = {};
    double m_FRatio[TRANSMISSION_FORWARD_ENTRIES] = {}; // first gear first
    double m_FEfficiency[TRANSMISSION_FORWARD_ENTRIES] = {};
    double m_FShiftTime[TRANSMISSION_FORWARD_ENTRIES] = {}; // s
    int m_InputLossCode = -1;                               // 2 and 5: the converter losses are torques
    int m_OutputLossCode = -1;
    double m_ElectronicThreshold = 0.0;
    bool m_Electronic = false;
    double m_T800Torque = 0.0; // lb-ft

    // eCoast follows Automatic in the cache but comes after Electronic in the CSV.
    template <class V> void Describe(V& v)
    {
        v.Text("Manufacturer", m_Manufacturer, 9, FIELD_KEY | FIELD_NOCASE);
        v.Int("NForwardGears", m_NForwardGears, CacheInt::U8, FIELD_KEY);
        v.Text("Model", m_Model, 31, FIELD_KEY | FIELD_NOCASE);
        v.Bool("Automatic", m_Automatic);
        if constexpr (!InCsvOrder<V>)
            v.Bool("eCoast", m_eCoast);
        v.Bool("Sales", m_Sales);
        v.Int("TransmissionNumber", m_TransmissionNumber, CacheInt::U16, FIELD_ID);
        v.Int("NReverseGears", m_NReverseGears, CacheInt::U8);
        v.Int("TorqueLimit", m_TorqueLimit, CacheInt::U16);
        DescribeDoubles(v, kReverseRatioColumns, m_RRatio);
        DescribeDoubles(v, kReverseEfficiencyColumns, m_REfficiency);
        DescribeDoubles(v, kForwardRatioColumns, m_FRatio);
        DescribeDoubles(v, kForwardEfficiencyColumns, m_FEfficiency);
        DescribeDoubles(v, kShiftTimeColumns, m_FShiftTime);
        v.Int("InputLossCode", m_InputLossCode, CacheInt::U8);
        v.Int("OutputLossCode", m_OutputLossCode, CacheInt::U8);
        v.Double("ElectronicThreshold", m_ElectronicThreshold);
        v.Bool("Electronic", m_Electronic);
        if constexpr (InCsvOrder<V>)
            v.Bool("eCoast", m_eCoast);
        v.Double("T800Torque", m_T800Torque);
    }

private:
    static constexpr auto kReverseRatioColumns = NumberedColumns<TRANSMISSION_REVERSE_ENTRIES>("R", "Ratio");
    static constexpr auto kReverseEfficiencyColumns =
        NumberedColumns<TRANSMISSION_REVERSE_ENTRIES>("R", "Efficiency");
    static constexpr auto kForwardRatioColumns = NumberedColumns<TRANSMISSION_FORWARD_ENTRIES>("F", "Ratio");
    static constexpr auto kForwardEfficiencyColumns =
        NumberedColumns<TRANSMISSION_FORWARD_ENTRIES>("F", "Efficiency");
    static constexpr auto kShiftTimeColumns = NumberedColumns<TRANSMISSION_FORWARD_ENTRIES>("F", "ShiftTime");
};
