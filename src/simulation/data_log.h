#pragma once
// The one record of the simulation trace: the values of the latest step that the
// trace writer prints as a line. A new record holds zeros and the text "START".
#include <array>
#include <cstdint>
#include <string>

class CDataLog {
public:
    std::array<double, 36> m_Values{};
    std::array<std::int32_t, 6> m_Counts{};
    std::string m_FuelMap = "START";
    std::string m_OperMode;
};

// The trace record of the whole program.
extern CDataLog g_DataLog;
