// The engine's "Engine" document stream and its headline texts.
#include "model/engine.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/engine_tables.h"
#include "model/stream_items.h"
#include "model/string_ids.h"

#include <memory>

namespace {

// Layout changes of the stream by document version (major * 256 + minor).
constexpr std::uint16_t kVersionWithLimitedCurve = 0x0106;
// Tested for equality, not as a minimum: a stream of version 1 * 256 + 5 = 261 holds the base
// density pair ahead of the advanced pair and has no torque-limit items, while versions on either
// side of it are read the other way.
constexpr std::uint16_t kVersionWithFourDensities = 0x0105;

// A rating curve by its counted points: count, y values (hp), x values (r/min).
void writeCurve(CItemWriter& out, const CPowerCurve& curve)
{
    // The count goes first because readCurve needs it to know how many values follow. Points past
    // the count are not stored, and an empty curve is its count alone.
    out.Item(curve.m_Count);
    for (std::size_t i = 0; i < curve.m_Count; ++i)
        out.Item(curve.m_Y[i]);
    for (std::size_t i = 0; i < curve.m_Count; ++i)
        out.Item(curve.m_X[i]);
}

// The curve keeps its capacity; a stored count beyond it is a damaged stream.
void readCurve(CItemReader& in, CPowerCurve& curve)
{
    // Read into a local, so that the curve's own count changes only after the stored one has
    // passed the capacity check.
    std::uint8_t count = curve.m_Count;
    in.Item(count);
    if (!in.Ok())
        return;
    // This has to come before the loops, which index m_Y and m_X up to the count. A count equal to
    // the capacity is still accepted.
    if (count > curve.m_Capacity) {
        in.Fail(STG_E_DOCFILECORRUPT);
        return;
    }
    // Slots from the new count on keep their earlier values, so m_Count alone tells which points
    // belong to the curve.
    curve.m_Count = count;
    for (std::size_t i = 0; i < count; ++i)
        in.Item(curve.m_Y[i]);
    for (std::size_t i = 0; i < count; ++i)
        in.Item(curve.m_X[i]);
}

std::string rpmLabel()
{
    // Returned by value: the callers' c_str() on it holds until the end of the full expression,
    // long enough for FormatC, but must not be kept in a pointer for later use.
    return LoadStringOrEmpty(IDS_RPM_LABEL);
}

} // namespace

HRESULT CEngine::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Engine");
    if (!stream)
        return E_FAIL;
    CItemWriter out(*stream);
    // The items carry no names or tags, so their order is the format. ReadStream must take them in
    // the same order, and an item added, moved or dropped here needs a new document version and a
    // branch there.
    out.Item(m_Rated.Model).Item(m_Rated.FuelMapAdv);
    WriteFuelMap(out, m_AdvMap);
    out.Item(m_Rated.FuelMapBase);
    WriteFuelMap(out, m_BaseMap);
    writeCurve(out, m_Rated.Curve);
    // The cruise and limited curves are written even when not in use, since the reader expects
    // them without looking at a flag.
    writeCurve(out, m_Cruise.Curve);
    writeCurve(out, m_Limited.Curve);
    out.Item(m_CruiseSpeed).Item(m_SpeedLimit).Item(m_Rated.FuelFactor);
    // Advanced pair first, then base pair, as the general branch of ReadStream expects; version
    // 0x0105 has them the other way round.
    out.Item(m_AdvFuelDensity).Item(m_AdvIdleFuelRate).Item(m_BaseFuelDensity).Item(m_BaseIdleFuelRate);
    out.Item(m_TorqueLimit).Item(m_ExemptGears).Flag(m_TorqueLimited);
    out.Item(m_Rated.Inertia).Item(m_Rated.T800Torque);
    out.Flag(m_CruiseControl).Flag(m_Cruise.InUse);
    out.Item(m_Rated.EngineId)
        .Item(m_Rated.EngineNumber)
        .Item(m_Cruise.EngineNumber)
        .Item(m_Rated.RatingType);
    out.Item(m_Droop).Item(m_Rated.RatedRPM).Item(m_Rated.PeakTorqueRPM).Item(m_Rated.PeakTorqueRPM2);
    out.Item(m_Cruise.PeakTorqueRPM).Item(m_Rated.DualHPRPM).Item(m_Rated.RatedHP).Item(m_Cruise.RatedHP);
    out.Item(m_Rated.PeakTorque).Item(m_Cruise.PeakTorque).Item(m_Rated.DualHP).Item(m_Rated.FuelType);
    out.Item(m_Rated.VehType).Item(m_CoachIdleRPM).Item(m_TruckIdleRPM).Item(m_Rated.ModelYear);
    stream->CloseStream();
    return out.Result();
}

HRESULT CEngine::ReadStream(CStorageHelper& storage, std::uint16_t version, const CEngineTables& tables)
{
    std::unique_ptr<CStorageHelper> stream;
    // Without a stream the helper's own result is passed on, and the engine has not been touched.
    const HRESULT opened = OpenComponentStream(storage, "Engine", stream);
    if (!stream)
        return opened;

    // Read into a copy, so that a stream that fails part-way leaves the
    // engine as it was.
    CEngine read(*this);
    CItemReader in(*stream);
    // Items are not checked one by one: the single test of in.Ok() after the last of them decides
    // whether the copy is used.
    in.Item(read.m_Rated.Model).Item(read.m_Rated.FuelMapAdv);
    ReadFuelMap(in, read.m_AdvMap);
    in.Item(read.m_Rated.FuelMapBase);
    ReadFuelMap(in, read.m_BaseMap);
    readCurve(in, read.m_Rated.Curve);
    readCurve(in, read.m_Cruise.Curve);
    // For an older stream the limited curve stays what this engine had before the call, because
    // the copy started from it.
    if (version >= kVersionWithLimitedCurve)
        readCurve(in, read.m_Limited.Curve);
    in.Item(read.m_CruiseSpeed).Item(read.m_SpeedLimit).Item(read.m_Rated.FuelFactor);
    // In this version the torque limit, the exempt gears and the limit flag are not in the stream,
    // so the copy keeps this engine's present values for them.
    if (version == kVersionWithFourDensities) {
        in.Item(read.m_BaseFuelDensity).Item(read.m_BaseIdleFuelRate);
        in.Item(read.m_AdvFuelDensity).Item(read.m_AdvIdleFuelRate);
    } else {
        in.Item(read.m_AdvFuelDensity).Item(read.m_AdvIdleFuelRate);
        in.Item(read.m_BaseFuelDensity).Item(read.m_BaseIdleFuelRate);
        in.Item(read.m_TorqueLimit).Item(read.m_ExemptGears).Flag(read.m_TorqueLimited);
    }
    in.Item(read.m_Rated.Inertia).Item(read.m_Rated.T800Torque);
    in.Flag(read.m_CruiseControl).Flag(read.m_Cruise.InUse);
    in.Item(read.m_Rated.EngineId).Item(read.m_Rated.EngineNumber).Item(read.m_Cruise.EngineNumber);
    in.Item(read.m_Rated.RatingType);
    in.Item(read.m_Droop).Item(read.m_Rated.RatedRPM).Item(read.m_Rated.PeakTorqueRPM);
    in.Item(read.m_Rated.PeakTorqueRPM2).Item(read.m_Cruise.PeakTorqueRPM).Item(read.m_Rated.DualHPRPM);
    in.Item(read.m_Rated.RatedHP).Item(read.m_Cruise.RatedHP).Item(read.m_Rated.PeakTorque);
    in.Item(read.m_Cruise.PeakTorque).Item(read.m_Rated.DualHP).Item(read.m_Rated.FuelType);
    in.Item(read.m_Rated.VehType)
        .Item(read.m_CoachIdleRPM)
        .Item(read.m_TruckIdleRPM)
        .Item(read.m_Rated.ModelYear);
    // This must stand before the assignment to *this, which would otherwise take over a half-read
    // copy.
    if (!in.Ok()) {
        stream->CloseStream();
        return in.Result();
    }
    // Rating types run from 0 to 8: a stored 8 stays, a stored 9 becomes 0.
    if (read.m_Rated.RatingType >= 9)
        read.m_Rated.RatingType = 0;
    // No document this program writes holds the certification: it comes back
    // with the ratings below. A stream that ends here is whole.
    std::int16_t cert = 1;
    // Read from the stream directly and not through the item reader, so a failure here does not
    // fail the load. The range test applies only to a value that was read: 0 to 8 are kept, 9 or
    // -1 become 1.
    if (Succeeded(stream->ReadShort(cert)) && (cert >= 9 || cert < 0))
        cert = 1;
    read.m_Rated.Cert = cert;
    stream->CloseStream();

    *this = read;
    // Taken after the assignment, so it is the document's id. Ids from FIRST_CRUISE_RATING_ID on
    // name a cruise pair, lower ones a single engine, and LoadRatings is told which.
    const std::uint16_t id = m_Rated.EngineId;
    // An engine gone from the tables keeps the ratings the document held.
    static_cast<void>(LoadRatings(id, id >= FIRST_CRUISE_RATING_ID, tables));
    // Documents saved before the base map served engines without an advanced
    // map hold no base map for them.
    if (IsFuelMapAdvNone() && m_BaseMap.IsEmpty())
        // A map gone from the tables leaves the engine without one, as the document held none.
        static_cast<void>(LoadFuelMapBase(tables));
    // The outcome of reading the stream only: a rating or map not found in the tables does not
    // turn a good load into a failed one.
    return in.Result();
}

// --- Texts ---------------------------------------------------------------------

std::string CEngine::FormatRatedPowerShort(const CUnitSettings& units) const
{
    // The short form leaves out the power unit. With a factor of 1, 450 hp at 1800 r/min gives
    // "450@1800" and the speed label; %.0f rounds the converted power to a whole number.
    return FormatC("%.0f@%d %s", m_Rated.RatedHP * units.GetPowerFactor(), m_Rated.RatedRPM,
                   rpmLabel().c_str());
}

std::string CEngine::FormatPeakTorqueShort(const CUnitSettings& units) const
{
    return FormatC("%.0f@%d %s", m_Rated.PeakTorque * units.GetTorqueFactor(), m_Rated.PeakTorqueRPM,
                   rpmLabel().c_str());
}

std::string CEngine::FormatCruisePowerShort(const CUnitSettings& units) const
{
    if (!m_Cruise.InUse)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    // The cruise rating runs at the rated rating's speed.
    return FormatC("%.0f@%d %s", m_Cruise.RatedHP * units.GetPowerFactor(), m_Rated.RatedRPM,
                   rpmLabel().c_str());
}

std::string CEngine::FormatCruiseTorqueShort(const CUnitSettings& units) const
{
    // Unlike the cruise power, the cruise torque has a peak speed of its own, used below.
    if (!m_Cruise.InUse)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    return FormatC("%.0f @ %d %s", m_Cruise.PeakTorque * units.GetTorqueFactor(), m_Cruise.PeakTorqueRPM,
                   rpmLabel().c_str());
}

std::string CEngine::FormatRatedPower(const CUnitSettings& units) const
{
    return FormatC("%.0f %s @ %d %s", m_Rated.RatedHP * units.GetPowerFactor(), units.GetPowerLabel().c_str(),
                   m_Rated.RatedRPM, rpmLabel().c_str());
}

std::string CEngine::FormatPeakTorqueAtRpm(const CUnitSettings& units) const
{
    return FormatC("%.0f %s @ %d %s", m_Rated.PeakTorque * units.GetTorqueFactor(),
                   units.GetTorqueLabel().c_str(), m_Rated.PeakTorqueRPM, rpmLabel().c_str());
}

std::string CEngine::FormatCruisePower(const CUnitSettings& units) const
{
    // Empty here, where the short form and FormatCruiseTorque give the not-applicable text; a
    // caller must cope with an empty string.
    if (!m_Cruise.InUse)
        return {};
    return FormatC("%.0f %s @ %d %s", m_Cruise.RatedHP * units.GetPowerFactor(),
                   units.GetPowerLabel().c_str(), m_Rated.RatedRPM, rpmLabel().c_str());
}

std::string CEngine::FormatCruiseTorque(const CUnitSettings& units) const
{
    if (!m_Cruise.InUse)
        return LoadStringOrEmpty(IDS_NOT_APPLICABLE);
    return FormatC("%.0f %s @ %d %s", m_Cruise.PeakTorque * units.GetTorqueFactor(),
                   units.GetTorqueLabel().c_str(), m_Cruise.PeakTorqueRPM, rpmLabel().c_str());
}

std::string CEngine::FormatDualPower(const CUnitSettings& units) const
{
    // A cruise rating takes precedence over a dual one, as in FormatRating, so the dual power is
    // empty while cruise is in use.
    if (m_Rated.DualHP == 0 || m_Cruise.InUse)
        return {};
    return FormatC("%.0f %s @ %d %s", m_Rated.DualHP * units.GetPowerFactor(), units.GetPowerLabel().c_str(),
                   m_Rated.DualHPRPM, rpmLabel().c_str());
}

std::string CEngine::FormatRating(const CUnitSettings& units) const
{
    const double pf = units.GetPowerFactor();
    const std::string power = units.GetPowerLabel();
    // The order of the tests matters: an engine with both a cruise and a dual rating shows the
    // cruise pair. With a factor of 1, 430 and 470 hp at 1800 r/min give "430/470", the power
    // label and "@ 1800".
    if (m_Cruise.InUse)
        return FormatC("%.0f/%.0f %s @ %d %s", m_Rated.RatedHP * pf, m_Cruise.RatedHP * pf, power.c_str(),
                       m_Rated.RatedRPM, rpmLabel().c_str());
    // A dual rating has two speeds as well: 400 hp at 2100 and 430 hp at 1800 r/min give "400/430"
    // and "@ 2100/1800".
    if (m_Rated.DualHP > 0)
        return FormatC("%.0f/%.0f %s @ %d/%d %s", m_Rated.RatedHP * pf, m_Rated.DualHP * pf, power.c_str(),
                       m_Rated.RatedRPM, m_Rated.DualHPRPM, rpmLabel().c_str());
    return FormatC("%.0f %s @ %d %s", m_Rated.RatedHP * pf, power.c_str(), m_Rated.RatedRPM,
                   rpmLabel().c_str());
}

std::string CEngine::FormatPower(const CUnitSettings& units) const
{
    const double pf = units.GetPowerFactor();
    const std::string power = units.GetPowerLabel();
    // The same precedence as in FormatRating, so that both texts show the same pair of powers.
    if (m_Cruise.InUse)
        return FormatC("%.0f/%.0f %s", m_Rated.RatedHP * pf, m_Cruise.RatedHP * pf, power.c_str());
    if (m_Rated.DualHP > 0)
        return FormatC("%.0f/%.0f %s", m_Rated.RatedHP * pf, m_Rated.DualHP * pf, power.c_str());
    return FormatC("%.0f %s", m_Rated.RatedHP * pf, power.c_str());
}

std::string CEngine::FormatPeakTorque(const CUnitSettings& units) const
{
    const double tf = units.GetTorqueFactor();
    const std::string torque = units.GetTorqueLabel();
    // A dual rating has no case here: it brings a second power but no second torque value, so one
    // figure is shown.
    if (m_Cruise.InUse)
        return FormatC("%.0f/%.0f %s", m_Rated.PeakTorque * tf, m_Cruise.PeakTorque * tf, torque.c_str());
    return FormatC("%.0f %s", m_Rated.PeakTorque * tf, torque.c_str());
}

std::string CEngine::FormatRatedRpm() const
{
    // A cruise pairing shares the rated speed: the same number twice.
    if (m_Cruise.InUse)
        return FormatC("%d/%d %s", m_Rated.RatedRPM, m_Rated.RatedRPM, rpmLabel().c_str());
    // Reached only without cruise; the two speeds stand in the order of the two powers in
    // FormatRating.
    if (m_Rated.DualHP > 0)
        return FormatC("%d/%d %s", m_Rated.RatedRPM, m_Rated.DualHPRPM, rpmLabel().c_str());
    return FormatC("%d %s", m_Rated.RatedRPM, rpmLabel().c_str());
}

std::string CEngine::FormatPeakTorqueRpm() const
{
    if (m_Cruise.InUse || m_Rated.DualHP > 0)
        return FormatC("%d/%d %s", m_Rated.PeakTorqueRPM, m_Rated.PeakTorqueRPM, rpmLabel().c_str());
    return FormatC("%d %s", m_Rated.PeakTorqueRPM, rpmLabel().c_str());
}
