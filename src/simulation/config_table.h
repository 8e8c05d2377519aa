#pragma once
// One row of a performance comparison: a private copy of a vehicle
// configuration, the user's short description of it, the configuration's
// subject text and twenty-two key figures computed from the copy (road and
// engine speeds in top gear, gradeability, constant-speed fuel and DEF
// economy, startability, idle speeds, densities). A simulation comparison row
// derives from it, and every simulation run keeps its configuration copy in
// such a row: the run reads all vehicle data through it.
//
// "Top gear" is the last forward step of the transmission. Units are the
// internal ones: mile/h, r/min, percent, lb/US gal, mile/US gal.
//
// A row is written to and read from one sub-storage of a comparison file:
// the configuration's own streams ("Status" and one per set component) and
// the row's "ConfigResults" stream.
#include "foundation/hresult.h"

#include <cstdint>
#include <memory>
#include <string>

class CConfig;
class CStorageHelper;

// The row's texts and figures as plain values (what a row shows without its
// configuration).
struct CConfigFigures {
    std::string m_Subject;     // CConfig::GetSubject of the copy
    std::string m_Description; // the user's short name of the row
    double m_RoadSpeed = 0.0;  // the engine's speed limit, or its cruise speed when higher
    double m_RoadSpeedRpm = 0.0;
    double m_CruiseSpeed = 0.0;
    double m_CruiseSpeedRpm = 0.0;
    double m_GearedSpeed = 0.0;  // at governed r/min in top gear
    double m_GovernedRpm = 0.0;
    // Automatic: the top step's downshift r/min; manual: the peak-torque r/min
    // of the cruise rating when cruise control is on and a pairing is loaded,
    // else of the rated rating.
    double m_DownshiftRpm = 0.0;
    double m_DownshiftRpmSpeed = 0.0;
    double m_TopGearGradeability = 0.0;   // where top gear is entered
    double m_RoadSpeedGradeability = 0.0; // 0 beyond governed r/min plus droop
    double m_RoadSpeedFuelEconomy = 0.0;  // 0 for automatics, without an advanced map, or beyond the droop
    double m_RoadSpeedDefEconomy = 0.0;   // likewise, and 0 without DEF
    double m_ReverseStartability = 0.0;
    double m_FirstStartability = 0.0;
    double m_SecondStartability = 0.0;    // 0 for automatics
    double m_PowerLaunch = 0.0;           // peak-torque startability, automated family only
    double m_IdleRpm = 0.0;
    double m_ReverseIdleSpeed = 0.0;      // 0 for automatics
    double m_FirstIdleSpeed = 0.0;        // 0 for automatics
    double m_TopDownshiftSpeed = 0.0;
    double m_FuelDensity = 0.0;           // lb/US gal, the map the economies use
    double m_DefDensity = 0.0;            // 0 without DEF
};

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
    // step) are 0.
    void ComputeResults();
    // Subject and description of other, then SetConfig with its copy, which
    // recomputes both. A row without a configuration passes its figures on as
    // they are. Null, or the row itself: nothing.
    void Copy(const CConfigTable* other);

    // The configuration's streams (when the row has one), then "ConfigResults":
    // subject, description and 20 figures (not the DEF economy nor the power
    // launch). E_FAIL when "ConfigResults" cannot be created.
    HRESULT Write(CStorageHelper& storage) const;
    // What Write writes, for a file of the version word (major * 256 + minor).
    // Comparison files carry 1.6, whose configurations hold no driveline; a
    // row that holds a "Driveline" stream, or seven status bytes (as this
    // program writes every row), is read as 1.7, so its driveline comes back
    // and a lost driveline stream is a damaged row. The figures are read as stored, not recomputed; without
    // "ConfigResults" they keep their values, and DEF economy and power
    // launch keep theirs. On any failure (no "Status", a stream that is there
    // but cannot be read, one that ends early) the row is left exactly as it
    // was and the first failing code is returned.
    HRESULT Read(CStorageHelper& storage, std::int16_t version);

    // The configuration version a row of a file of that version word is read
    // with: 1.7 for a 1.6 row that holds a driveline stream or a driveline
    // status byte.
    static std::int16_t RowVersion(CStorageHelper& storage, std::int16_t version);

    std::unique_ptr<CConfig> m_Config; // the row's private copy, or null

protected:
    // Read without committing the configuration's fate to the caller: on
    // success the row holds the new copy and figures and previous the copy it
    // had; on failure the row is as it was.
    HRESULT readRow(CStorageHelper& storage, std::int16_t version, std::unique_ptr<CConfig>& previous);
};

inline constexpr const char* CONFIG_RESULTS_STREAM = "ConfigResults";
