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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The owner and the part of a getter, and the setter that takes the part back.
template <class Getter> struct PartAccess;
template <class Owner, class Part> struct PartAccess<const Part& (Owner::*)() const> {
    using OwnerType = Owner;
    using Setter = void (Owner::*)(const Part&);
};

// Copies the part that Get gives, lets the edit change the copy and hands it
// to Set.
template <auto Get, typename PartAccess<decltype(Get)>::Setter Set> struct PartEdit {
    template <class Edit>
    void operator()(typename PartAccess<decltype(Get)>::OwnerType& owner, Edit edit) const
    {
        auto part = (owner.*Get)();
        edit(part);
        (owner.*Set)(part);
    }
};

inline constexpr PartEdit<&CEngine::GetRating, &CEngine::SetRating> EditRating{};
inline constexpr PartEdit<&CEngine::GetCruiseRating, &CEngine::SetCruiseRating> EditCruiseRating{};
inline constexpr PartEdit<&CEngine::GetBaseMap, &CEngine::SetBaseMap> EditBaseMap{};
inline constexpr PartEdit<&CEngine::GetAdvMap, &CEngine::SetAdvMap> EditAdvMap{};
inline constexpr PartEdit<&CTransmission::GetConverter, &CTransmission::SetConverter> EditConverter{};
inline constexpr PartEdit<&CTransmission::GetConvInLoss, &CTransmission::SetConvInLoss> EditConvInLoss{};
inline constexpr PartEdit<&CTransmission::GetLockInLoss, &CTransmission::SetLockInLoss> EditLockInLoss{};
inline constexpr PartEdit<&CTransmission::GetRemovedGears, &CTransmission::SetRemovedGears>
    EditRemovedGearMask{};
inline constexpr PartEdit<&CTransmission::GetAuxRatios, &CTransmission::SetAuxRatios> EditAuxRatios{};

// gears forward gears of ratios 14, 13, ... and the auxiliary ratios.
inline CTransmission GearsAndAuxRatios(int gears, const std::vector<double>& auxRatios)
{
    CTransmission transmission;
    transmission.SetForwardGearCount(static_cast<std::uint8_t>(gears));
    for (int gear = 0; gear < gears; ++gear)
        transmission.SetGearDataRatio(Direction::Forward, static_cast<std::uint8_t>(gear), 14.0 - gear);
    transmission.SetAuxRatioCount(static_cast<std::uint8_t>(auxRatios.size()));
    EditAuxRatios(transmission,
                  [&](auto& ratios) { std::copy(auxRatios.begin(), auxRatios.end(), ratios.begin()); });
    return transmission;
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
