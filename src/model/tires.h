#pragma once
// The tire component of a configuration: the tire model with its size in
// revolutions per mile, its loaded radius and type, and the two rolling-
// resistance coefficients that follow from the type. The physics take the
// revolutions per mile (road speed from engine speed and back), the loaded
// radius and tire inertia (effective weight) and the coefficients: rolling
// resistance is (m_RollSpeedCoeff x mile/h + m_RollBaseCoeff) lb per 1000 lb,
// times the road surface factor. Stored as the configuration's "Tires" stream.
#include "foundation/hresult.h"

#include <cstdint>
#include <string>

class CStorageHelper;
class CTireData;

// The tire model as the tire data editor also uses it on its own.
struct TIRE_MODEL {
    void Copy(const TIRE_MODEL& other) { *this = other; }

    std::string m_ModelName;
    double m_LoadedRadius = 0.0; // in
    std::int16_t m_TireType = 0; // 0..4
    std::uint16_t m_RevsPerMile = 0;
};

class CTires {
public:
    // "275/80 R22.5", 516 revolutions per mile, 19.5 in, type 2 (low profile
    // radial) with its coefficients.
    CTires();

    void Copy(const CTires& other) { *this = other; }

    // Stores the type and takes both coefficients of the type from the
    // constant tables (a type outside 0..4 has none: 0).
    void SetTireType(int type);
    // Revolutions per mile = value x factor truncated toward zero. A size that
    // gives no whole revolution, or more than 65535, shows calculation error 17
    // and becomes 516. The loaded radius is radiusFeet x 12 in, or when
    // radiusFeet is 0 the rolling radius of one revolution divided by 1.036.
    void SetSize(double value, double factor, double radiusFeet);
    // A record of the tire table as the configuration takes it: the model's
    // name (the caller's: the table names its models), its revolutions per
    // mile (none for a record without a size) and loaded radius. The type,
    // the coefficients and whether the size was typed stay.
    void TakeRecord(const std::string& modelName, const CTireData& record);
    // SetSize with the model's revolutions per mile given again: its loaded
    // radius kept, or worked out from the size when radiusFromSize (a typed
    // size brings its own radius).
    void SetSizeKeepingRadius(double revsPerMile, bool radiusFromSize);
    // Revolutions per display distance unit; a factor at or below
    // 5.376344086021505e-6 means none (revolutions per mile).
    double GetRevsPerDistance(double factor) const;
    // Rotational inertia of one tire, lb ft^2.
    double GetTireInertia() const;
    // Whether the speed and force conversions can run: revolutions per mile,
    // loaded radius and rolling coefficients such as a road vehicle's tire
    // can have (road_vehicle_limits.h), as every tire of the data has them.
    bool IsRunnable() const;
    // "Bias Ply" .. "Fuel Efficient Radial"; empty for another type.
    std::string GetTypeName() const;

    // The "Tires" stream: model text, both coefficients, revolutions per mile
    // and radius in ft as doubles, type and m_SizeEdited as bytes. The
    // coefficients are read as stored, not taken again from the type. Writing:
    // E_FAIL when the stream cannot be created, else the first failing write.
    // Reading: S_OK and no change without the stream (STG_E_READFAULT for one
    // that cannot be opened); else the first failing read (the tires are then
    // not meaningful). A stored size that is no number of revolutions
    // (negative, 65536 or more, not a number) is STG_E_DOCFILECORRUPT. The
    // version is not used.
    [[nodiscard]] HRESULT WriteStream(CStorageHelper& storage) const;
    [[nodiscard]] HRESULT ReadStream(CStorageHelper& storage, std::uint16_t version);

    // The model: name, loaded radius, type and revolutions per mile.
    const TIRE_MODEL& GetModel() const { return m_Model; }
    void SetModelName(const std::string& name) { m_Model.m_ModelName = name; }
    // The size alone, the radius as it was: a size the user typed waits for
    // SetSizeKeepingRadius to bring its radius.
    void SetRevsPerMile(std::uint16_t revs) { m_Model.m_RevsPerMile = revs; }
    // The coefficients of the type (SetTireType), or as a document stored them.
    double GetRollSpeedCoeff() const { return m_RollSpeedCoeff; }
    double GetRollBaseCoeff() const { return m_RollBaseCoeff; }
    // 1 once the user typed the size: the radius then follows the size.
    std::uint8_t GetSizeEdited() const { return m_SizeEdited; }
    void SetSizeEdited(std::uint8_t edited) { m_SizeEdited = edited; }

private:
    double m_RollSpeedCoeff = 0.0; // lb per 1000 lb per mile/h
    double m_RollBaseCoeff = 0.0;  // lb per 1000 lb
    std::uint8_t m_SizeEdited = 0; // the user typed the size: the radius follows it
    TIRE_MODEL m_Model;
};
