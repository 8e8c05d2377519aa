// The transmission's "Transmission" document stream.
#include "model/transmission.h"

#include "model/stream_items.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Documents before 1.4 numbered the schedule kinds above 0 one higher.
constexpr std::uint16_t kVersionKindsRenumbered = 0x0104;
// The electronic items follow the removed-gear mask from 1.1 on.
constexpr std::uint16_t kVersionWithElectronic = 0x0101;

// One field list serves both the writer and the reader, so the order in the stream cannot differ
// between them. Changing the order or adding a field here makes existing documents unreadable,
// since nothing in the stream marks where a gear ends.
template <class Io, class Gear> void transferGear(Io& io, Gear& gear)
{
    io.Item(gear.Ratio).Item(gear.Efficiency).Item(gear.ShiftTime).Item(gear.Flags).Item(gear.Spare);
}

template <class Io, class Step> void transferStep(Io& io, Step& step)
{
    io.Item(step.Ratio).Item(step.Efficiency).Item(step.ShiftTime).Item(step.Flags).Item(step.Spare1);
    io.Item(step.GearIndex).Item(step.AuxIndex).Item(step.AxleIndex).Item(step.Spare2);
    io.Item(step.UpshiftRpm).Item(step.DownshiftRpm).Item(step.UpshiftSpeed).Item(step.DownshiftSpeed);
}

// No element count goes into the stream, so the length of each array is itself part of the
// document format. Resizing one of them would shift everything stored after it.
template <class Io, class Array> void transferDoubles(Io& io, Array& values)
{
    for (auto& value : values)
        io.Item(value);
}

// A step names a gear of its own list, one of the four auxiliary ratios and
// one of the two axle speeds, or none.
bool stepFits(const GEAR_ENTRY& step, std::uint8_t gearCount)
{
    // The gear index has no "none" value, unlike the other two. With 10 gears index 9 is the last
    // that passes, and with no gears at all even a single step is refused.
    return step.GearIndex < gearCount && (step.AuxIndex < MAX_AUX_RATIOS || step.AuxIndex == NO_STEP_INDEX) &&
           (step.AxleIndex < 2 || step.AxleIndex == NO_STEP_INDEX);
}

// Seeking by 0 from the current position only reports where the stream stands. A stream that
// cannot tell its size or position counts as ended, so no optional item is attempted on it.
bool atEnd(CStorageHelper& stream)
{
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    if (Failed(stream.GetSize(size)) || Failed(stream.Seek(0, STREAM_SEEK_CUR, &position)))
        return true;
    return position >= size;
}

} // namespace

HRESULT CTransmission::WriteStream(CStorageHelper& storage) const
{
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream("Transmission");
    if (!stream)
        return E_FAIL;
    // The loops below index the gear arrays by these limited counts, which keeps them inside the
    // arrays whatever the members hold.
    const std::size_t forwardGears = std::min<std::size_t>(m_NForwardGears, MAX_FORWARD_GEARS);
    const std::size_t reverseGears = std::min<std::size_t>(m_NReverseGears, MAX_REVERSE_GEARS);

    CItemWriter out(*stream);
    out.Item(m_Manufacturer).Item(m_Model).Item(m_ConverterModel).Item(m_NForwardGears);
    out.Item(m_Converter.m_SpeedRatio70).Item(m_Converter.m_SpeedRatio80);
    out.Item(m_TransmissionNumber).Item(m_ConverterNumber).Item(m_TorqueLimit);
    out.Item(m_ShiftSchedule).Item(m_Automatic).Item(m_NReverseGears).Item(m_NAuxRatios);
    // The step counts go out well ahead of the steps, with the efficiencies, progressive-shift
    // values and gears in between. ReadStream holds them in locals until it can size its lists.
    out.Item(GetStepCount(Direction::Forward)).Item(GetStepCount(Direction::Reverse));
    out.Item(m_AuxEfficiency)
        .Item(m_InRatio)
        .Item(m_InEfficiency)
        .Item(m_InputLossCode)
        .Item(m_OutputLossCode);
    for (const std::uint16_t rpm : m_ProgressiveRpm)
        out.Item(rpm);
    transferDoubles(out, m_ProgressiveSpeed);
    transferDoubles(out, m_AuxRatio);
    for (std::size_t g = 0; g < forwardGears; ++g)
        transferGear(out, m_ForwardGears[g]);
    for (std::size_t g = 0; g < reverseGears; ++g)
        transferGear(out, m_ReverseGears[g]);
    for (const GEAR_ENTRY& step : m_ForwardSteps)
        transferStep(out, step);
    for (const GEAR_ENTRY& step : m_ReverseSteps)
        transferStep(out, step);
    out.With([&](CStorageHelper& s) { return m_ConvInLoss.WriteStream(s); });
    out.With([&](CStorageHelper& s) { return m_LockInLoss.WriteStream(s); });
    // One curve for each gear written above, taken from the front of the array: 5 forward gears
    // and 1 reverse gear give curves 0 to 5. The torque curves are not stored, because ReadStream
    // derives them again.
    for (std::size_t j = 0; j < forwardGears + reverseGears; ++j)
        out.With([&](CStorageHelper& s) { return m_OutputLossPower[j].WriteStream(s); });
    transferDoubles(out, m_Converter.m_SpeedRatio);
    transferDoubles(out, m_Converter.m_TorqueRatio);
    transferDoubles(out, m_Converter.m_PumpK);
    transferDoubles(out, m_Converter.m_TurbineK);
    out.Bytes(m_RemovedGears.data(), m_RemovedGears.size());
    // These two pairs must stay last, because ReadStream tells whether they are present by
    // checking whether any bytes remain.
    out.Item(m_Electronic).Item(m_ElectronicThreshold).Item(m_ECoast).Item(m_ECoastOn);
    stream->CloseStream();
    return out.Result();
}

HRESULT CTransmission::ReadStream(CStorageHelper& storage, std::uint16_t version)
{
    std::unique_ptr<CStorageHelper> stream;
    // With no stream to read, the result is passed on as it stands, so OpenComponentStream decides
    // whether that counts as an error.
    const HRESULT opened = OpenComponentStream(storage, "Transmission", stream);
    if (!stream)
        return opened;
    // Both returns after the stream is open go through here, so it is closed on failure as well as
    // on success.
    const auto finish = [&](const CItemReader& in) {
        stream->CloseStream();
        return in.Result();
    };

    // Read into a copy, so that a stream that fails part-way leaves the
    // transmission as it was.
    CTransmission read(*this);
    CItemReader in(*stream);
    in.Item(read.m_Manufacturer).Item(read.m_Model).Item(read.m_ConverterModel).Item(read.m_NForwardGears);
    // Called before the remaining items are read, so a stored value that follows has the last word
    // over anything set here.
    read.SetModel(read.m_Model);
    in.Item(read.m_Converter.m_SpeedRatio70).Item(read.m_Converter.m_SpeedRatio80);
    in.Item(read.m_TransmissionNumber).Item(read.m_ConverterNumber).Item(read.m_TorqueLimit);
    in.Item(read.m_ShiftSchedule);
    // A stored 3 becomes 2, while 0 stays 0; without the test for 0 the unsigned value would wrap
    // round to its maximum.
    if (in.Ok() && version < kVersionKindsRenumbered && read.m_ShiftSchedule > 0)
        --read.m_ShiftSchedule;
    in.Item(read.m_Automatic).Item(read.m_NReverseGears).Item(read.m_NAuxRatios);
    // Any byte but 0 is an automatic; held as 1, so that the flag has one
    // meaning wherever it is kept or written again.
    read.m_Automatic = read.IsAutomatic() ? 1 : 0;
    std::uint8_t forwardSteps = 0;
    std::uint8_t reverseSteps = 0;
    in.Item(forwardSteps).Item(reverseSteps);
    // The gear counts drive loops over fixed arrays, so they must be checked before the first gear
    // is read. The step counts need no such limit: each is a byte, and its list is sized to match.
    if (read.m_NForwardGears > MAX_FORWARD_GEARS || read.m_NReverseGears > MAX_REVERSE_GEARS ||
        read.m_NAuxRatios > MAX_AUX_RATIOS)
        in.Fail(STG_E_DOCFILECORRUPT);
    if (!in.Ok())
        return finish(in);

    in.Item(read.m_AuxEfficiency).Item(read.m_InRatio).Item(read.m_InEfficiency);
    in.Item(read.m_InputLossCode).Item(read.m_OutputLossCode);
    for (std::uint16_t& rpm : read.m_ProgressiveRpm)
        in.Item(rpm);
    transferDoubles(in, read.m_ProgressiveSpeed);
    transferDoubles(in, read.m_AuxRatio);
    for (std::size_t g = 0; g < read.m_NForwardGears; ++g)
        transferGear(in, read.m_ForwardGears[g]);
    for (std::size_t g = 0; g < read.m_NReverseGears; ++g)
        transferGear(in, read.m_ReverseGears[g]);
    // Assigning drops the steps that came with the copy, so each list holds exactly as many
    // entries as the stream announces.
    read.m_ForwardSteps.assign(forwardSteps, GEAR_ENTRY{});
    read.m_ReverseSteps.assign(reverseSteps, GEAR_ENTRY{});
    for (GEAR_ENTRY& step : read.m_ForwardSteps)
        transferStep(in, step);
    for (GEAR_ENTRY& step : read.m_ReverseSteps)
        transferStep(in, step);
    // Each list is checked against its own gear count, so a reverse step cannot pass by naming a
    // gear that only the forward set has.
    const bool stepsFit =
        std::all_of(read.m_ForwardSteps.begin(), read.m_ForwardSteps.end(),
                    [&](const GEAR_ENTRY& step) { return stepFits(step, read.m_NForwardGears); }) &&
        std::all_of(read.m_ReverseSteps.begin(), read.m_ReverseSteps.end(),
                    [&](const GEAR_ENTRY& step) { return stepFits(step, read.m_NReverseGears); });
    if (!stepsFit)
        in.Fail(STG_E_DOCFILECORRUPT);

    in.With([&](CStorageHelper& s) { return read.m_ConvInLoss.ReadStream(s); });
    in.With([&](CStorageHelper& s) { return read.m_LockInLoss.ReadStream(s); });
    for (std::size_t j = 0; j < std::size_t{read.m_NForwardGears} + read.m_NReverseGears; ++j)
        in.With([&](CStorageHelper& s) { return read.m_OutputLossPower[j].ReadStream(s); });
    // Has to follow the power curves it derives the torques from, and come before the check that
    // those torques are finite.
    read.rebuildOutputLossTorque();
    // Stored losses so far beyond any transmission's that their torques
    // overflow (a damaged exponent) would carry an infinity into the figures.
    const auto finiteTorques = [](const CPowerCurve& curve) {
        return std::all_of(curve.m_Y.begin(), curve.m_Y.end(), [](double y) { return std::isfinite(y); });
    };
    if (!std::all_of(read.m_OutputLossTorque.begin(), read.m_OutputLossTorque.end(), finiteTorques))
        in.Fail(STG_E_DOCFILECORRUPT);
    transferDoubles(in, read.m_Converter.m_SpeedRatio);
    transferDoubles(in, read.m_Converter.m_TorqueRatio);
    transferDoubles(in, read.m_Converter.m_PumpK);
    transferDoubles(in, read.m_Converter.m_TurbineK);
    in.Bytes(read.m_RemovedGears.data(), read.m_RemovedGears.size());

    // Documents written before the electronic and eCoast items end in front
    // of them; those members keep their values. The items came in pairs, so
    // no writer ended a stream inside one: a stream that does was cut short.
    const auto more = [&] { return in.Ok() && !atEnd(*stream); };
    const auto pairCut = [&] {
        if (in.Ok() && atEnd(*stream))
            in.Fail(STG_E_DOCFILECORRUPT);
    };
    // The version alone is not enough, because a 1.1 document may still end after the mask. In an
    // older document any bytes left over are read as the eCoast pair instead.
    if (version >= kVersionWithElectronic && more()) {
        in.Item(read.m_Electronic);
        pairCut();
        in.Item(read.m_ElectronicThreshold);
    }
    if (more()) {
        in.Item(read.m_ECoast);
        pairCut();
        in.Item(read.m_ECoastOn);
    }
    // This object is first changed here, after the last item has been read and checked.
    if (in.Ok())
        *this = std::move(read);
    return finish(in);
}
