/*
 * Saves and opens a configuration document as one unit and fills in the regeneration defaults of
 * its engine. Writing runs a chain of steps in file order, each skipped once one has failed, and
 * commits at the end. Reading checks the header first, because its version decides how the
 * customer and configuration are read, and works on a local document that is moved to the caller
 * last. The regeneration part goes from an engine rating and application key to a details row,
 * then through that row's three ids to the values stored in the settings.
 */
#include "model/config_document_file.h"

#include "datafiles/regen_data_file.h"
#include "datafiles/regen_details_data_file.h"
#include "dataset/data_file_manager.h"
#include "foundation/storage_helper.h"
#include "model/config.h"

#include <array>

// These members are defined here because the header only forward-declares CConfig, and unique_ptr
// needs the complete type to destroy it. A moved-from document has a null config.
CONFIG_DOCUMENT::CONFIG_DOCUMENT() : config(std::make_unique<CConfig>()) {}
CONFIG_DOCUMENT::~CONFIG_DOCUMENT() = default;
CONFIG_DOCUMENT::CONFIG_DOCUMENT(CONFIG_DOCUMENT&&) noexcept = default;
CONFIG_DOCUMENT& CONFIG_DOCUMENT::operator=(CONFIG_DOCUMENT&&) noexcept = default;

void UpdateConfigSummary(CSummary& summary, const CConfig& config)
{
    summary.PrepareForSave();
    // The names cross over: the short subject goes into the title field and the full sentence of
    // GetTitle into the comments.
    summary.m_Title = config.GetSubject();
    summary.m_Comments = config.GetTitle();
}

HRESULT WriteConfigDocument(const std::filesystem::path& path, const CConfig& config,
                            const CCurrentCustomer& customer, const CSummary& summary)
{
    CStorageHelper root;
    HRESULT hr = root.CreateDocument(path);
    if (Succeeded(hr))
        hr = root.WriteHeader(CONFIG_DOCUMENT_KIND);
    if (Succeeded(hr))
        hr = summary.Write(root);
    if (Succeeded(hr))
        hr = customer.WriteToStorage(root);
    if (Succeeded(hr))
        hr = config.WriteStream(root);
    // Only a whole document reaches the disk; closing without the commit
    // drops it and leaves the old file be.
    if (Succeeded(hr))
        hr = root.Commit();
    // Reached on success and failure alike, while hr keeps the first failure because the later
    // steps were skipped.
    root.CloseStorage();
    return hr;
}

HRESULT ReadConfigDocument(const std::filesystem::path& path, CONFIG_DOCUMENT& document,
                           const CConfigTables* tables)
{
    CStorageHelper root;
    HRESULT hr = root.OpenDocument(path);
    if (Failed(hr))
        return hr;

    // Set so that a header that cannot be read fails the test below.
    std::int16_t version = static_cast<std::int16_t>(0xFFFF);
    int kind = 0;
    // The result is dropped because the starting values decide: 0xFFFF as a signed 16-bit number
    // is -1, which is below 8, and kind 0 is not a configuration.
    static_cast<void>(root.ReadHeader(version, kind));
    if (version < OLDEST_CONFIG_DOCUMENT_VERSION || kind != CONFIG_DOCUMENT_KIND)
        return E_OLDFILEVERSION;
    // Widened without a sign before it is split: 0x0107 is 263 and gives major 1, minor 7.
    const int word = static_cast<std::uint16_t>(version);

    CONFIG_DOCUMENT read;
    read.major = MajorOfVersion(word);
    read.minor = MinorOfVersion(word);
    // A summary that cannot be read leaves it empty; the document still opens.
    static_cast<void>(read.summary.Read(root));
    hr = read.customer.ReadFromStorage(root, word);
    if (Succeeded(hr))
        hr = tables ? read.config->ReadStream(root, read.major, read.minor, *tables)
                    : read.config->ReadStream(root, read.major, read.minor);
    root.CloseStorage();
    if (Failed(hr))
        return hr;
    // The caller's document changes only here, after every required part was read.
    document = std::move(read);
    return S_OK;
}

std::optional<std::string> RegenApplicationKey(int category)
{
    static constexpr std::array<const char*, 8> keys = {
        "LINE_HAUL_APP",  "SHORT_HAUL_APP", "HIGHWAY_APP",       "COACH_APP",
        "SCHOOL_BUS_APP", "EMERGENCY_APP",  "TRANSIT_MIXER_APP", "REFUSE_HAULER_APP"};
    // Checked before the cast to an unsigned index, where a negative category would turn into a
    // huge one. Category 3 gives "COACH_APP", 8 gives none.
    if (category < 0 || category >= static_cast<int>(keys.size()))
        return std::nullopt;
    return keys[static_cast<std::size_t>(category)];
}

// The three records are looked up independently, so an incomplete result can still have changed
// regen. If only the accumulator is missing, the triggers and dosage are overwritten, both ratios
// stay as they were, and complete is false.
REGEN_LOOKUP LookUpRegenerationDefaults(CRegenSettings& regen, const CEngineRating& rating,
                                        const std::string& applicationKey, const CDataFileManager& tables)
{
    REGEN_LOOKUP found;
    found.details = tables.GetRegenDetailsDataFile().FindRegenDetails(applicationKey, rating.ModelYear,
                                                                      rating.Model, rating.RatedHP);
    if (!found.details)
        return found;
    const CRegenTriggerData* trigger =
        tables.GetRegenTriggerDataFile().FindTrigger(found.details->m_TriggerID);
    if (trigger) {
        regen.m_TriggerHours = regen.m_EditTriggerHours = trigger->m_TriggerHours;
        regen.m_TriggerMiles = regen.m_EditTriggerMiles = trigger->m_TriggerMiles;
        regen.m_TriggerKg = regen.m_EditTriggerKg = trigger->m_TriggerFuel;
    }
    const CRegenAccumulatorData* accumulator =
        tables.GetRegenAccumulatorDataFile().FindAccumulator(found.details->m_AccumulatorID);
    if (accumulator) {
        regen.m_HwyRatio =
            regen.m_EditHwyRatio = {accumulator->m_Time, accumulator->m_Mile, accumulator->m_Fuel};
        regen.m_UrbanRatio = regen.m_EditUrbanRatio = {accumulator->m_UrbanTime, accumulator->m_UrbanMile,
                                                       accumulator->m_UrbanFuel};
    }
    const CRegenDosageData* dosage = tables.GetRegenDosageDataFile().FindDosage(found.details->m_DosageID);
    if (dosage) {
        regen.m_HwyRegen = regen.m_EditHwyRegen = {dosage->m_TimeInRegen, dosage->m_FuelDosage};
        regen.m_UrbanRegen = regen.m_EditUrbanRegen = {dosage->m_UrbanTimeInRegen, dosage->m_UrbanFuelDosage};
    }
    found.complete = trigger && accumulator && dosage;
    return found;
}

void LoadRegenerationDefaults(CConfig& config, const std::string& applicationKey,
                              const CDataFileManager& tables, bool resetFirst)
{
    CRegenSettings& regen = config.GetRegenSettings();
    // Clears only the default triggers and the flag; the edited triggers, ratios and dosages keep
    // their values.
    if (resetFirst) {
        regen.m_TriggerHours = 0.0;
        regen.m_TriggerMiles = 0.0;
        regen.m_TriggerKg = 0.0;
        regen.m_RegenDataLoaded = 0;
    }
    const CEngineRating& rating = config.GetEngine().GetRating();
    // Returns before the flag is written, so for an older engine it stays 0 after a reset and
    // otherwise keeps its earlier value.
    if (rating.ModelYear < 2007)
        return;
    regen.m_RegenDataLoaded =
        LookUpRegenerationDefaults(regen, rating, applicationKey, tables).complete ? 1 : 0;
}
