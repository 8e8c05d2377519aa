#pragma once
// One user of the User table: the login name (the key, without regard to
// letter case), a title, the user's nine display-unit choices, the id of the
// user's address and whether the welcome screen follows the login. The units
// are copied into the logged-in user's settings at login and written back,
// with the welcome flag, at logout.
#include "datafiles/record_fields.h"
#include "foundation/unit_settings.h"

#include <string>

class CUserData {
public:
    void Reset() { *this = CUserData(); }
    void CopyTo(CUserData& other) const { other = *this; }

    std::string m_Name;  // at most 30 bytes in the cache
    std::string m_Title; // at most 30 bytes in the cache
    // Each choice is one byte in the cache (0 to 255); 0 is the US customary
    // unit.
    CUnitSettings m_Units;
    int m_AddressId = -1; // a record of the Address table
    bool m_EnableWelcome = false;

    template <class V> void Describe(V& v)
    {
        v.Text("Name", m_Name, 31, FIELD_KEY | FIELD_NOCASE);
        v.Text("Title", m_Title, 31);
        v.Int("AreaUnit", m_Units.AreaUnit, CacheInt::U8);
        v.Int("EconomyUnit", m_Units.EconomyUnit, CacheInt::U8);
        v.Int("PowerUnit", m_Units.PowerUnit, CacheInt::U8);
        v.Int("SpeedUnit", m_Units.SpeedUnit, CacheInt::U8);
        v.Int("TorqueUnit", m_Units.TorqueUnit, CacheInt::U8);
        v.Int("VolumeUnit", m_Units.VolumeUnit, CacheInt::U8);
        v.Int("WeightUnit", m_Units.WeightUnit, CacheInt::U8);
        v.Int("PressureUnit", m_Units.PressureUnit, CacheInt::U8);
        v.Int("TemperatureUnit", m_Units.TemperatureUnit, CacheInt::U8);
        v.Int("AddressId", m_AddressId, CacheInt::U16, FIELD_ID);
        v.Bool("EnableWelcome", m_EnableWelcome);
    }
};
