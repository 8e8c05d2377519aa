#pragma once
// One row of a performance comparison: a private copy of a vehicle
// configuration, the user's short description of it, the configuration's
// subject text and twenty-two key figures computed from the copy
// (CConfigFigures). A simulation comparison row derives from it, and every
// simulation run keeps its configuration copy in such a row: the run reads
// all vehicle data through it.
//
// A row is written to and read from one sub-storage of a comparison file:
// the configuration's own streams ("Status" and one per set component) and
// the row's "ConfigResults" stream.
#include "foundation/hresult.h"
#include "performance/config_figures.h"

#include <cstdint>
#include <memory>
#include <string>

class CConfig;
class CStorageHelper;

class CConfigTable : public CConfigFigures {
public:
    CConfigTable();
    virtual ~CConfigTable();
    CConfigTable(const CConfigTable&) = delete;
    CConfigTable& operator=(const CConfigTable&) = delete;
    CConfigTable(CConfigTable&&) noexcept;
    CConfigTable& operator=(CConfigTable&&) noexcept;

    // A deep copy of config becomes the row's copy (the earlier one goes),
    // then ComputeResults. Null drops the copy and keeps the figures.
    void SetConfig(const CConfig* config);
    // Subject and every figure from the copy; nothing without one. The
    // figures of a step the transmission lacks (no reverse, a single forward
    // step) are 0; DEF economy and power launch are none when the copy is
    // not complete.
    void ComputeResults();
    // Subject and description of other, then SetConfig with its copy, which
    // recomputes both. A row without a configuration passes its figures on as
    // they are. Null, or the row itself: nothing.
    void Copy(const CConfigTable* other);

    // The configuration's streams (when the row has one), then "ConfigResults":
    // subject, description and 20 figures (not the DEF economy nor the power
    // launch). E_FAIL when "ConfigResults" cannot be created.
    [[nodiscard]] HRESULT Write(CStorageHelper& storage) const;
    // What Write writes, for a file of the version word (major * 256 + minor).
    // Comparison files carry 1.6, whose configurations hold no driveline; a
    // row that holds a "Driveline" stream, or seven status bytes (as this
    // program writes every row), is read as 1.7, so its driveline comes back
    // and a lost driveline stream is a damaged row. The stored figures are
    // read as stored, not recomputed; without "ConfigResults" they keep their
    // values. DEF economy and power launch, which are not stored, are
    // computed from the configuration read, as ComputeResults gives them
    // (none for a 1.6 row without its driveline). On any failure (no
    // "Status", a stream that is there but cannot be read, one that ends
    // early) the row is left exactly as it was and the first failing code is
    // returned.
    [[nodiscard]] HRESULT Read(CStorageHelper& storage, std::int16_t version);

    // The configuration version a row of a file of that version word is read
    // with: 1.7 for a 1.6 row that holds a driveline stream or a driveline
    // status byte.
    static std::int16_t RowVersion(CStorageHelper& storage, std::int16_t version);

    std::unique_ptr<CConfig> m_Config; // the row's private copy, or null

protected:
    // Read without committing the configuration's fate to the caller: on
    // success the row holds the new copy and figures and previous the copy it
    // had; on failure the row is as it was.
    [[nodiscard]] HRESULT readRow(CStorageHelper& storage, std::int16_t version,
                                  std::unique_ptr<CConfig>& previous);
};

inline constexpr const char* CONFIG_RESULTS_STREAM = "ConfigResults";
