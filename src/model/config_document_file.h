#pragma once
// The configuration file (.cfg): a compound file holding, in this order, the
// "Header" stream (kind 1, version 1.7), the summary information, the
// customer's "Customer" storage and the configuration's "Status" and
// component streams. The document reads and writes it whole through these
// two calls, so that neither a failed open nor a failed save leaves anything
// half done: a read fills the caller's CONFIG_DOCUMENT only when the whole
// file was read, and a write replaces the file only when every element was
// written (CStorageHelper's temporary file and rename).
#include "foundation/current_customer.h"
#include "foundation/hresult.h"
#include "foundation/summary.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CConfig;
class CDataFileManager;
class CEngineRating;
class CRegenDetailsData;
struct CConfigTables;
struct CRegenSettings;

// The document kind a configuration file's header names.
inline constexpr int CONFIG_DOCUMENT_KIND = 1;
// The oldest version word a configuration file may carry (major * 256 + minor).
inline constexpr int OLDEST_CONFIG_DOCUMENT_VERSION = 8;

// The two halves of a header's version word.
constexpr int MajorOfVersion(int versionWord)
{
    return (versionWord & 0xFF00) >> 8;
}
constexpr int MinorOfVersion(int versionWord)
{
    return versionWord & 0xFF;
}

// Everything a configuration file holds.
struct CONFIG_DOCUMENT {
    CONFIG_DOCUMENT();
    ~CONFIG_DOCUMENT();
    CONFIG_DOCUMENT(CONFIG_DOCUMENT&&) noexcept;
    CONFIG_DOCUMENT& operator=(CONFIG_DOCUMENT&&) noexcept;

    std::unique_ptr<CConfig> config;
    CCurrentCustomer customer;
    CSummary summary;
    int major = 1;
    int minor = 7;
};

// The summary as a save leaves it: CSummary::PrepareForSave, then the
// configuration's subject as the title and its title as the comments.
void UpdateConfigSummary(CSummary& summary, const CConfig& config);

// Writes header, summary, customer and configuration to path, each only while
// the ones before succeeded, and replaces the file only when all did. S_OK,
// or the first failure (the file at path is then as it was).
[[nodiscard]] HRESULT WriteConfigDocument(const std::filesystem::path& path, const CConfig& config,
                                          const CCurrentCustomer& customer, const CSummary& summary);

// Reads the file at path. A header that cannot be read (a file without
// "Header" included), of a version word below 8 or of another kind than 1 is
// E_OLDFILEVERSION; a version above 1.7 TORVANE_E_NEWERVERSION; a summary
// that cannot be read is no failure. On S_OK document holds what the file
// holds; on any failure it is unchanged. The configuration is read through
// tables, or the program's tables when none are given.
[[nodiscard]] HRESULT ReadConfigDocument(const std::filesystem::path& path, CONFIG_DOCUMENT& document,
                                         const CConfigTables* tables = nullptr);

// The regeneration tables' key of an application category ("LINE_HAUL_APP"
// for 0 ... "REFUSE_HAULER_APP" for 7); none for any other category.
[[nodiscard]] std::optional<std::string> RegenApplicationKey(int category);

// What LookUpRegenerationDefaults found: the details row (null when the
// tables have none for the engine and application; its power threshold is
// shown by the editor) and whether it and all three records it names were
// there.
struct REGEN_LOOKUP {
    const CRegenDetailsData* details = nullptr;
    bool complete = false;
};

// The one look-up of regeneration defaults: the details row of the rating's
// model year, model and rated power (whole hp) in an application of that key,
// then the trigger, accumulator and dosage records it names. Each record
// found becomes its group's default and edited values in regen (triggers;
// highway and urban ratios; highway and urban time and fuel per
// regeneration); a missing one leaves its group as it was. No flag of regen
// is touched: an open loads what it finds, the editor refuses anything short
// of complete.
REGEN_LOOKUP LookUpRegenerationDefaults(CRegenSettings& regen, const CEngineRating& rating,
                                        const std::string& applicationKey, const CDataFileManager& tables);

// The regeneration defaults of the configuration's engine in an application
// of that key, from the regeneration tables: the triggers, accumulator
// ratios and per-regeneration values, defaults and edited values alike
// (which of them apply stays as the configuration's flags say). Engines of
// model year 2006 and older have none. The defaults-loaded flag is set only
// when the details and all three of their records were found. resetFirst
// (after an open) clears the default triggers and the flag before.
void LoadRegenerationDefaults(CConfig& config, const std::string& applicationKey,
                              const CDataFileManager& tables, bool resetFirst);
