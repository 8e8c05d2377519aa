// A configuration's part of a configuration document: the "Status" stream
// and the order of the component streams.
#include "model/component_streams.h"

#include "datafiles/driveline_constants.h"
#include "foundation/storage_helper.h"
#include "model/config.h"
#include "model/config_tables.h"

#include <exception>
#include <memory>
#include <string_view>

namespace {

// The status bytes in stream order; the driveline's only above version 1.6.
constexpr int kStatusOrder[] = {COMPONENT_APPLICATION, COMPONENT_TRANSMISSION, COMPONENT_ENGINE,
                                COMPONENT_TIRES,       COMPONENT_AXLES,        COMPONENT_ACCESSORIES,
                                COMPONENT_DRIVELINE};
constexpr std::size_t kStatusBytesUpTo16 = 6;
// The engine's limited curve is stored from 1.6 on.
constexpr std::uint16_t kVersionWithLimitedCurve = 0x0106;

// The stream a component is stored in, by component index.
std::string_view componentStreamName(int index)
{
    constexpr const char* kNames[CONFIG_COMPONENT_COUNT] = {"Application", "Engine", "Transmission", "",
                                                            "Tires",       "Axles",  "Accessories"};
    if (index == COMPONENT_DRIVELINE)
        return DRIVELINE_STREAM_NAME;
    return kNames[static_cast<std::size_t>(index)];
}

// Keeps the status observer away for a scope: a document being read does
// not drive the marks (the document shows them once it is open).
class CDetachedObserver {
public:
    explicit CDetachedObserver(CConfig& config) : m_Config(config), m_Saved(config.GetStatusObserver())
    {
        config.SetStatusObserver(nullptr);
    }
    ~CDetachedObserver() { m_Config.SetStatusObserver(m_Saved); }
    CDetachedObserver(const CDetachedObserver&) = delete;
    CDetachedObserver& operator=(const CDetachedObserver&) = delete;

private:
    CConfig& m_Config;
    CConfigStatusObserver* m_Saved;
};

} // namespace

bool IsVersionAbove16(int major, int minor)
{
    return major > 1 || (major == 1 && minor > 6);
}

HRESULT WriteConfigStreams(const CConfig& config, CStorageHelper& storage)
{
    std::unique_ptr<CStorageHelper> status = storage.CreateStream("Status");
    if (!status)
        return E_FAIL;
    HRESULT hr = S_OK;
    for (const int index : kStatusOrder) {
        if (Succeeded(hr))
            hr = status->WriteByte(static_cast<std::uint8_t>(config.GetStatus(index)));
    }
    status->CloseStream();

    const auto write = [&](int index, auto&& writeComponent) {
        if (Succeeded(hr) && config.GetStatus(index) != STATUS_NOT_SET)
            hr = writeComponent();
    };
    write(COMPONENT_APPLICATION, [&] { return config.GetApplication().WriteStream(storage); });
    write(COMPONENT_AXLES, [&] { return config.GetAxles().WriteStream(storage); });
    write(COMPONENT_ACCESSORIES, [&] { return config.GetAccessories().WriteStream(storage); });
    write(COMPONENT_ENGINE, [&] { return config.GetEngine().WriteStream(storage); });
    write(COMPONENT_TIRES, [&] { return config.GetTires().WriteStream(storage); });
    write(COMPONENT_TRANSMISSION, [&] { return config.GetTransmission().WriteStream(storage); });
    write(COMPONENT_DRIVELINE, [&] { return config.GetDriveline().WriteToStorage(storage); });
    return hr;
}

HRESULT ReadConfigStreams(CConfig& config, CStorageHelper& storage, int major, int minor,
                          const CConfigTables& tables)
{
    // A layout newer than any this program knows would be misread as 1.7.
    if (IsNewerDocumentVersion(major, minor))
        return TORVANE_E_NEWERVERSION;
    const CDetachedObserver detached(config);
    std::unique_ptr<CStorageHelper> status = storage.OpenStream("Status");
    if (!status)
        return E_FAIL;
    const std::size_t statusBytes =
        IsVersionAbove16(major, minor) ? std::size(kStatusOrder) : kStatusBytesUpTo16;
    HRESULT hr = S_OK;
    std::uint8_t value = 0;
    for (std::size_t i = 0; i < statusBytes; ++i) {
        // After a failed read the rest of the sequence takes the last value read.
        if (Succeeded(hr))
            hr = status->ReadByte(value);
        config.SetStatus(kStatusOrder[i], value);
    }
    status->CloseStream();

    const bool engineWasSet = config.GetStatus(COMPONENT_ENGINE) == STATUS_SET;
    const bool transmissionWasSet = config.GetStatus(COMPONENT_TRANSMISSION) == STATUS_SET;
    const auto version = static_cast<std::uint16_t>(major * 256 + minor);
    // Every component whose status is not 0 was written with its stream, so
    // a stream that is not there has been lost (a damaged directory entry);
    // reading on would leave that component at its defaults under a status
    // that says it was set. Documents of 1.6 and older predate the driveline
    // stream, whose status they do not carry either.
    const bool drivelineStored = IsVersionAbove16(major, minor);
    const auto read = [&](int index, auto&& readComponent) {
        if (Failed(hr) || config.GetStatus(index) == STATUS_NOT_SET)
            return;
        const bool mayLack = index == COMPONENT_DRIVELINE && !drivelineStored;
        if (!mayLack && !storage.HasElement(componentStreamName(index)))
            hr = STG_E_DOCFILECORRUPT;
        else
            hr = readComponent();
    };
    // Stored values that the engine cannot run on (a curve whose speeds are
    // out of order or too few to look up) throw from its readers, its set-up
    // or its first use: the document is damaged.
    try {
        read(COMPONENT_APPLICATION, [&] { return config.GetApplication().ReadStream(storage, version); });
        read(COMPONENT_AXLES, [&] { return config.GetAxles().ReadStream(storage, version); });
        read(COMPONENT_ACCESSORIES, [&] { return config.GetAccessories().ReadStream(storage, version); });
        read(COMPONENT_ENGINE,
             [&] { return config.GetEngine().ReadStream(storage, version, tables.engine); });
        read(COMPONENT_TIRES, [&] { return config.GetTires().ReadStream(storage, version); });
        read(COMPONENT_TRANSMISSION, [&] { return config.GetTransmission().ReadStream(storage, version); });
        read(COMPONENT_DRIVELINE, [&] { return config.GetDriveline().ReadFromStorage(storage); });
        if (Failed(hr))
            return hr;
        // What the calculations divide by or look up must be there for every
        // set component: a document whose curves or ratios were zeroed would
        // otherwise read and then throw or give NaN figures at first use. A
        // flagged component is not computed with and may hold what a failed
        // look-up left (a new transmission's zero ratios). Checked before the
        // splines and the schedule are built from the stored values, and
        // again after, since values far out of range overflow there.
        const auto isSet = [&](int index) { return config.GetStatus(index) == STATUS_SET; };
        const bool limitedStored = version >= kVersionWithLimitedCurve;
        const auto runnable = [&] {
            return (!isSet(COMPONENT_APPLICATION) || config.GetApplication().IsRunnable()) &&
                   (!isSet(COMPONENT_ENGINE) || config.GetEngine().IsRunnable(limitedStored)) &&
                   (!isSet(COMPONENT_TRANSMISSION) || config.GetTransmission().IsRunnable()) &&
                   (!isSet(COMPONENT_AXLES) || config.GetAxles().IsRunnable()) &&
                   (!isSet(COMPONENT_ACCESSORIES) || config.GetAccessories().IsRunnable()) &&
                   (!isSet(COMPONENT_TIRES) || config.GetTires().IsRunnable());
        };
        if (!runnable())
            return STG_E_DOCFILECORRUPT;
        if (engineWasSet && !config.GetEngine().SetupSplines())
            config.SetStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
        if (transmissionWasSet)
            config.CheckEngineTransmission(true, ScheduleRebuild::Refresh);
        if (!runnable())
            return STG_E_DOCFILECORRUPT;
    } catch (const std::exception&) {
        return STG_E_DOCFILECORRUPT;
    }
    return hr;
}
