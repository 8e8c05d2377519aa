#include "simulation/config_table.h"

#include "foundation/storage_helper.h"
#include "model/component_streams.h"
#include "model/config.h"
#include "model/stream_items.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr std::int16_t VERSION_16 = 0x0106;
constexpr std::int16_t VERSION_17 = 0x0107;
constexpr const char* DRIVELINE_STREAM = "Driveline";
constexpr const char* STATUS_STREAM = "Status";
constexpr std::uint64_t STATUS_BYTES_17 = 7;

// The "ConfigResults" items in stream order, listed once for both directions.
template <class Io, class Figures> void transferFigures(Io& io, Figures& f)
{
    io.Item(f.m_Subject).Item(f.m_Description);
    io.Item(f.m_RoadSpeed)
        .Item(f.m_CruiseSpeed)
        .Item(f.m_GovernedRpm)
        .Item(f.m_DownshiftRpm)
        .Item(f.m_IdleRpm);
    io.Item(f.m_RoadSpeedRpm).Item(f.m_CruiseSpeedRpm).Item(f.m_GearedSpeed).Item(f.m_DownshiftRpmSpeed);
    io.Item(f.m_TopGearGradeability).Item(f.m_RoadSpeedGradeability);
    io.Item(f.m_FuelDensity).Item(f.m_DefDensity).Item(f.m_RoadSpeedFuelEconomy);
    io.Item(f.m_ReverseStartability).Item(f.m_FirstStartability).Item(f.m_SecondStartability);
    io.Item(f.m_ReverseIdleSpeed).Item(f.m_FirstIdleSpeed).Item(f.m_TopDownshiftSpeed);
}

// The two figures "ConfigResults" has no field for, from computed, the
// figures of config. A configuration that lacks a component cannot give them:
// a row of the 1.6 format has no driveline, whose torque limit bounds the
// power launch. They are then unknown, which a comparison shows as such
// rather than as 0.
void takeUnstoredFigures(CConfigFigures& figures, const CConfigFigures& computed, const CConfig& config)
{
    const bool known = config.IsComplete();
    figures.m_RoadSpeedDefEconomy = known ? computed.m_RoadSpeedDefEconomy : std::nullopt;
    figures.m_PowerLaunch = known ? computed.m_PowerLaunch : std::nullopt;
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
    // The description is the user's, not the configuration's.
    std::string description = std::move(m_Description);
    const CConfigFigures computed = ComputeConfigFigures(*m_Config);
    static_cast<CConfigFigures&>(*this) = computed;
    takeUnstoredFigures(*this, computed, *m_Config);
    m_Description = std::move(description);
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

HRESULT CConfigTable::readRow(CStorageHelper& storage, std::int16_t version,
                              std::unique_ptr<CConfig>& previous)
{
    const std::int16_t rowVersion = RowVersion(storage, version);
    const int major = (rowVersion >> 8) & 0xFF;
    const int minor = rowVersion & 0xFF;
    auto config = std::make_unique<CConfig>();
    HRESULT hr = config->ReadStream(storage, major, minor);
    if (Failed(hr))
        return hr;
    // A row is made only from a complete configuration, so every component
    // is promised (the driveline from 1.7 on): a status that lost one, with
    // its stream, is a damaged row, which would otherwise show its figures
    // for a vehicle without tires or transmission.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component) {
        const bool promised = component != COMPONENT_DRIVELINE || IsVersionAbove16(major, minor);
        if (promised && config->GetStatus(component) == STATUS_NOT_SET)
            return STG_E_DOCFILECORRUPT;
    }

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
    // As adding the row computed them, so that the row shows what it showed
    // before it was saved.
    takeUnstoredFigures(figures, config->IsComplete() ? ComputeConfigFigures(*config) : CConfigFigures(),
                        *config);

    previous = std::exchange(m_Config, std::move(config));
    static_cast<CConfigFigures&>(*this) = std::move(figures);
    return hr;
}
