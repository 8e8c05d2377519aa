#pragma once
// A driveline: its maker, its model and MDT, the largest torque it takes
// (lb-ft). One record of the Driveline table, and also the driveline of a
// configuration, which keeps it in its documents as the "Driveline" stream.
//
// The cache holds MDT as a whole number of lb-ft (the fraction dropped, a
// negative value held at 0); the CSV and the document stream keep it whole.
#include "datafiles/record_fields.h"
#include "foundation/hresult.h"

#include <string>

class CStorageHelper;

class CDrivelineData {
public:
    void Reset() { *this = CDrivelineData(); }
    void CopyTo(CDrivelineData& other) const { other = *this; }

    // Creates the "Driveline" stream in storage (replacing one of that name)
    // and writes Manufacturer, Model and MDT: E_FAIL when the stream cannot be
    // created, else the result of the last write made.
    [[nodiscard]] HRESULT WriteToStorage(CStorageHelper& storage) const;
    // Reads the "Driveline" stream of storage. A storage without one is no
    // error: S_OK and the record left as it was. Otherwise the result of the
    // last read made; the fields read before a failure keep their new values.
    [[nodiscard]] HRESULT ReadFromStorage(CStorageHelper& storage);

    std::string m_Manufacturer; // at most 32 bytes in the cache
    std::string m_Model;        // at most 48 bytes in the cache
    double m_MDT = 0.0;         // lb-ft

    template <class V> void Describe(V& v)
    {
        v.Text("Manufacturer", m_Manufacturer, 33);
        v.Text("Model", m_Model, 49);
        v.DoubleAsInt("MDT", m_MDT, CacheInt::U32);
    }
};
