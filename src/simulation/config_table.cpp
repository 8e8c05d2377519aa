#include "simulation/config_table.h"

#include "foundation/storage_helper.h"
#include "model/config.h"
#include "model/stream_items.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace {

constexpr int FORWARD = 1;
constexpr int REVERSE = 0;
// Engines of these model years take their fuel density from the base map.
constexpr std::int16_t BASE_MAP_DENSITY_YEAR = 2007;

constexpr std::int16_t VERSION_16 = 0x0106;
constexpr std::int16_t VERSION_17 = 0x0107;
constexpr const char* DRIVELINE_STREAM = "Driveline";
constexpr const char* STATUS_STREAM = "Status";
constexpr std::uint64_t STATUS_BYTES_17 = 7;

// The "ConfigResults" items in stream order, listed once for both directions.
template <class Io, class Figures> void transferFigures(Io& io, Figures& f)
{
    io.Item(f.m_Subject).Item(f.m_Description);
    io.Item(f.m_RoadSpeed).Item(f.m_CruiseSpeed).Item(f.m_GovernedRpm).Item(f.m_DownshiftRpm).Item(f.m_IdleRpm);
    io.Item(f.m_RoadSpeedRpm).Item(f.m_CruiseSpeedRpm).Item(f.m_GearedSpeed).Item(f.m_DownshiftRpmSpeed);
    io.Item(f.m_TopGearGradeability).Item(f.m_RoadSpeedGradeability);
    io.Item(f.m_FuelDensity).Item(f.m_DefDensity).Item(f.m_RoadSpeedFuelEconomy);
    io.Item(f.m_ReverseStartability).Item(f.m_FirstStartability).Item(f.m_SecondStartability);
    io.Item(f.m_ReverseIdleSpeed).Item(f.m_FirstIdleSpeed).Item(f.m_TopDownshiftSpeed);
}

// The figures of one configuration; gears the transmission lacks give 0.
CConfigFigures computeFigures(const CConfig& config, const CConfigFigures& before)
{
    CConfigFigures f;
    f.m_Description = before.m_Description;
    const CEngine& engine = config.m_Engine;
    const CTransmission& transmission = config.m_Transmission;
    const int forwardSteps = transmission.GetStepCount(FORWARD);
    const int reverseSteps = transmission.GetStepCount(REVERSE);
    const bool hasTop = forwardSteps > 0;
    const auto top = static_cast<std::uint8_t>(hasTop ? forwardSteps - 1 : 0);
    const int cruise = engine.m_CruiseControl;
    const bool automatic = transmission.m_Automatic != 0;

    f.m_Subject = config.GetSubject();
    f.m_RoadSpeed = engine.GetSpeedLimit(1.0);
    f.m_CruiseSpeed = engine.GetCruiseSpeed(1.0);
    const auto governed = static_cast<std::uint16_t>(engine.GetGovernedRpm());
    f.m_GovernedRpm = governed;
    f.m_IdleRpm = config.GetIdleRpm();
    if (f.m_CruiseSpeed > f.m_RoadSpeed)
        f.m_RoadSpeed = f.m_CruiseSpeed;

    if (automatic)
        f.m_DownshiftRpm = hasTop ? transmission.GetDownshiftRpm(FORWARD, top) : 0.0;
    else if (engine.m_CruiseControl && engine.m_Cruise.InUse)
        f.m_DownshiftRpm = engine.m_Cruise.PeakTorqueRPM;
    else
        f.m_DownshiftRpm = engine.m_Rated.PeakTorqueRPM;

    const int rpmLimit = int{engine.m_Droop} + int{governed};
    const double weight = config.m_Application.GetGrossWeight(1.0);
    const auto modelYear = static_cast<std::int16_t>(engine.m_Rated.ModelYear);
    f.m_FuelDensity = engine.GetFuelDensity(modelYear >= BASE_MAP_DENSITY_YEAR ? 0 : 1);
    f.m_DefDensity = engine.GetDefDensity();

    if (hasTop) {
        f.m_RoadSpeedRpm = config.GetEngineRpmAtSpeed(f.m_RoadSpeed, FORWARD, top);
        f.m_CruiseSpeedRpm = config.GetEngineRpmAtSpeed(f.m_CruiseSpeed, FORWARD, top);
        f.m_GearedSpeed = config.GetSpeedAtEngineRpm(f.m_GovernedRpm, FORWARD, top);
        f.m_DownshiftRpmSpeed = config.GetSpeedAtEngineRpm(f.m_DownshiftRpm, FORWARD, top);
        f.m_TopGearGradeability = config.GetGearStartGradeability(FORWARD, top, cruise);
        if (rpmLimit >= f.m_RoadSpeedRpm)
            f.m_RoadSpeedGradeability = config.GetGradeability(f.m_RoadSpeed, f.m_RoadSpeedRpm, FORWARD, top, cruise);
        f.m_FirstStartability = config.GetStartability(weight, FORWARD, 0);
        if (transmission.m_IsVX9)
            f.m_PowerLaunch = config.GetPeakStartability(weight, FORWARD, 0);
        f.m_TopDownshiftSpeed = transmission.GetDownshiftSpeed(FORWARD, top);
    }
    if (reverseSteps > 0)
        f.m_ReverseStartability = config.GetStartability(weight, REVERSE, 0);
    if (automatic)
        return f;

    if (forwardSteps > 1)
        f.m_SecondStartability = config.GetStartability(weight, FORWARD, 1);
    if (reverseSteps > 0)
        f.m_ReverseIdleSpeed = config.GetSpeedAtEngineRpm(f.m_IdleRpm, REVERSE, 0);
    if (hasTop)
        f.m_FirstIdleSpeed = config.GetSpeedAtEngineRpm(f.m_IdleRpm, FORWARD, 0);
    if (!hasTop || engine.IsFuelMapAdvNone() || rpmLimit < f.m_RoadSpeedRpm)
        return f;
    f.m_RoadSpeedFuelEconomy =
        config.GetFuelEconomy(f.m_RoadSpeedRpm, f.m_RoadSpeed, f.m_FuelDensity, FORWARD, top, cruise);
    if (engine.UsesDef())
        f.m_RoadSpeedDefEconomy =
            config.GetDefEconomy(f.m_RoadSpeedRpm, f.m_RoadSpeed, f.m_DefDensity, FORWARD, top, cruise);
    return f;
}

} // namespace

CConfigTable::CConfigTable() = default;
CConfigTable::~CConfigTable() = default;
CConfigTable::CConfigTable(CConfigTable&&) noexcept = default;
CConfigTable& CConfigTable::operator=(CConfigTable&&) noexcept = default;

void CConfigTable::SetConfig(const CConfig* config)
{
    if (!config) {
        m_Config.reset();
        return;
    }
    // Copied before the old copy goes: config may be that copy.
    m_Config = std::make_unique<CConfig>(*config);
    ComputeResults();
}

void CConfigTable::ComputeResults()
{
    if (!m_Config)
        return;
    static_cast<CConfigFigures&>(*this) = computeFigures(*m_Config, *this);
}

void CConfigTable::Copy(const CConfigTable* other)
{
    if (!other || other == this)
        return;
    if (!other->m_Config) {
        static_cast<CConfigFigures&>(*this) = *other;
        m_Config.reset();
        return;
    }
    // The subject comes with the figures of the copied configuration.
    m_Description = other->m_Description;
    SetConfig(other->m_Config.get());
}

HRESULT CConfigTable::Write(CStorageHelper& storage) const
{
    HRESULT hr = S_OK;
    if (m_Config)
        hr = m_Config->WriteStream(storage);
    std::unique_ptr<CStorageHelper> stream = storage.CreateStream(CONFIG_RESULTS_STREAM);
    if (!stream)
        return Failed(hr) ? hr : E_FAIL;
    if (Failed(hr)) {
        stream->CloseStream();
        return hr;
    }
    CItemWriter out(*stream);
    transferFigures(out, static_cast<const CConfigFigures&>(*this));
    stream->CloseStream();
    return out.Result();
}

std::int16_t CConfigTable::RowVersion(CStorageHelper& storage, std::int16_t version)
{
    if (version != VERSION_16)
        return version;
    if (storage.HasElement(DRIVELINE_STREAM))
        return VERSION_17;
    // This program writes every row with seven status bytes, the driveline's
    // among them; a row of six predates the driveline. Read as 1.7, a
    // driveline status whose stream was lost is seen, not dropped.
    std::uint64_t statusBytes = 0;
    const std::unique_ptr<CStorageHelper> status = storage.OpenStream(STATUS_STREAM);
    if (status && Succeeded(status->GetSize(statusBytes)) && statusBytes >= STATUS_BYTES_17)
        return VERSION_17;
    return version;
}

HRESULT CConfigTable::Read(CStorageHelper& storage, std::int16_t version)
{
    std::unique_ptr<CConfig> previous;
    return readRow(storage, version, previous);
}

HRESULT CConfigTable::readRow(CStorageHelper& storage, std::int16_t version, std::unique_ptr<CConfig>& previous)
{
    const std::int16_t rowVersion = RowVersion(storage, version);
    const int major = (rowVersion >> 8) & 0xFF;
    const int minor = rowVersion & 0xFF;
    auto config = std::make_unique<CConfig>();
    HRESULT hr = config->ReadStream(storage, major, minor);
    if (Failed(hr))
        return hr;

    CConfigFigures figures = *this;
    std::unique_ptr<CStorageHelper> stream = storage.OpenStream(CONFIG_RESULTS_STREAM);
    if (stream) {
        CItemReader in(*stream);
        transferFigures(in, figures);
        stream->CloseStream();
        if (Failed(in.Result()))
            return in.Result();
    } else if (storage.HasElement(CONFIG_RESULTS_STREAM)) {
        // There, but not readable as a stream: the row's figures are lost,
        // which a row that never had them is not.
        return STG_E_READFAULT;
    }

    previous = std::exchange(m_Config, std::move(config));
    static_cast<CConfigFigures&>(*this) = std::move(figures);
    return hr;
}
