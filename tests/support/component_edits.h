#pragma once
// The engine and the transmission take their records whole (a rating, a fuel
// map, a gear, a step list, the converter, a loss curve), so that nothing but
// their own setters changes what they keep in step. A test that wants one
// field of a record changed takes a copy, changes it and gives it back: these
// do that in one line. Tires of a given model, size and radius are taken as
// the tire table gives them.
#include "datafiles/tire_data.h"
#include "model/engine.h"
#include "model/tires.h"
#include "model/transmission.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class Edit> void EditRating(CEngine& engine, Edit edit)
{
    CEngineRating rating = engine.GetRating();
    edit(rating);
    engine.SetRating(rating);
}

template <class Edit> void EditCruiseRating(CEngine& engine, Edit edit)
{
    CEngineRating rating = engine.GetCruiseRating();
    edit(rating);
    engine.SetCruiseRating(rating);
}

template <class Edit> void EditBaseMap(CEngine& engine, Edit edit)
{
    ENGINE_FUEL_MAP map = engine.GetBaseMap();
    edit(map);
    engine.SetBaseMap(map);
}

template <class Edit> void EditAdvMap(CEngine& engine, Edit edit)
{
    ENGINE_FUEL_MAP map = engine.GetAdvMap();
    edit(map);
    engine.SetAdvMap(map);
}

template <class Edit>
void EditGear(CTransmission& transmission, Direction direction, std::uint8_t gear, Edit edit)
{
    TRANS_GEAR data = direction == Direction::Forward ? transmission.GetForwardGears().at(gear)
                                                      : transmission.GetReverseGears().at(gear);
    edit(data);
    transmission.SetGearData(direction, gear, data);
}

template <class Edit> void EditSteps(CTransmission& transmission, Direction direction, Edit edit)
{
    std::vector<GEAR_ENTRY> steps =
        direction == Direction::Forward ? transmission.GetForwardSteps() : transmission.GetReverseSteps();
    edit(steps);
    transmission.SetSteps(direction, std::move(steps));
}

template <class Edit>
void EditStep(CTransmission& transmission, Direction direction, std::size_t step, Edit edit)
{
    EditSteps(transmission, direction, [&](std::vector<GEAR_ENTRY>& steps) { edit(steps.at(step)); });
}

template <class Edit> void EditConverter(CTransmission& transmission, Edit edit)
{
    CTorqueConverter converter = transmission.GetConverter();
    edit(converter);
    transmission.SetConverter(converter);
}

template <class Edit> void EditConvInLoss(CTransmission& transmission, Edit edit)
{
    CPowerCurve curve = transmission.GetConvInLoss();
    edit(curve);
    transmission.SetConvInLoss(curve);
}

template <class Edit> void EditLockInLoss(CTransmission& transmission, Edit edit)
{
    CPowerCurve curve = transmission.GetLockInLoss();
    edit(curve);
    transmission.SetLockInLoss(curve);
}

template <class Edit> void EditRemovedGearMask(CTransmission& transmission, Edit edit)
{
    RemovedGearMask removed = transmission.GetRemovedGears();
    edit(removed);
    transmission.SetRemovedGears(removed);
}

template <class Edit> void EditOutputLoss(CTransmission& transmission, std::size_t index, Edit edit)
{
    CPowerCurve curve = transmission.GetOutputLossPowerCurves().at(index);
    edit(curve);
    transmission.SetOutputLossPowerCurve(index, curve);
}

// A torque limit in force whose limited curve was built on another rated
// curve: as when the rating is loaded again under a limit set before, since
// the limited rating follows the rated one only at SetTorqueLimit.
inline void SetLimitBuiltOn(CEngine& engine, const CPowerCurve& otherRated, std::uint16_t limit)
{
    const CEngineRating rated = engine.GetRating();
    CEngineRating other = rated;
    other.Curve = otherRated;
    engine.SetRating(other);
    if (!engine.SetTorqueLimit(limit, 1.0))
        throw std::logic_error("a torque limit of 0 sets no limit to build on");
    engine.SetRating(rated);
}

inline void TakeTire(CTires& tires, const std::string& model, int revsPerMile, double loadedRadius)
{
    CTireData record;
    record.m_Model = model;
    record.m_Size = revsPerMile;
    record.m_LoadedRadius = loadedRadius;
    tires.TakeRecord(model, record);
}
