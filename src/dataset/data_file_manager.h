#pragma once
// The owner of every component table: the one place where the 25 tables are
// loaded at start-up and exported to CSV. The application holds the one
// manager; everything else reaches it through GetDataFileManager() and uses
// the table it needs directly, through its accessor.
//
// It lives in the data-set layer, with the verification that checks the
// tables together, above the fuel data because one of its tables, the
// FuelData table, is defined there.
#include <memory>
#include <string>
#include <vector>

class CAddressDataFile;
class CAutomaticGearDataFile;
class CAxleDataFile;
class CCPEngineDataFile;
class CConverterCompatibilityDataFile;
class CConverterLossDataFile;
class CCustomerDataFile;
class CDrivelineDataFile;
class CEngineDataFile;
class CFuelDataDataFile;
class CFuelMapDataFile;
class CGearingRecommendationDataFile;
class CLegDataFile;
class CPathDataFile;
class CRegenAccumulatorDataFile;
class CRegenDetailsDataFile;
class CRegenDosageDataFile;
class CRegenTriggerDataFile;
class CRouteCategoryDataFile;
class CRouteDataFile;
class CRouteNodeDataFile;
class CTireDataFile;
class CTorqueConverterDataFile;
class CTransmissionDataFile;
class CUserDataFile;
class CSegmentDataFile;

class CDataFileManager {
public:
    // The bit of each table in LoadAll's failure mask; the tables load in
    // this order. The segment step that follows them never fails, so no bit
    // stands for it.
    enum LOAD_BIT : int {
        LOAD_BIT_ADDRESS = 0,
        LOAD_BIT_AUTOMATIC_GEAR = 1,
        LOAD_BIT_AXLE = 2,
        LOAD_BIT_CONVERTER_COMPATIBILITY = 3,
        LOAD_BIT_CONVERTER_LOSS = 4,
        LOAD_BIT_CP_ENGINE = 5,
        LOAD_BIT_CUSTOMER = 6,
        LOAD_BIT_ENGINE = 7,
        LOAD_BIT_FUEL_DATA = 8,
        LOAD_BIT_FUEL_MAP = 9,
        LOAD_BIT_TIRE = 10,
        LOAD_BIT_TORQUE_CONVERTER = 11,
        LOAD_BIT_TRANSMISSION = 12,
        LOAD_BIT_DRIVELINE = 13,
        LOAD_BIT_USER = 14,
        LOAD_BIT_GEARING_RECOMMENDATION = 15,
        LOAD_BIT_ROUTE = 16,
        LOAD_BIT_LEG = 17,
        LOAD_BIT_PATH = 18,
        LOAD_BIT_ROUTE_NODE = 19,
        LOAD_BIT_ROUTE_CATEGORY = 20,
        LOAD_BIT_REGEN = 21,
        LOAD_BIT_REGEN_TRIGGER = 22,
        LOAD_BIT_REGEN_ACCUMULATOR = 23,
        LOAD_BIT_REGEN_DOSING = 24,
    };
    static constexpr int TABLE_COUNT = 25;

    // What to do about a user folder that does not exist. The application
    // creates it (and its "Route Files"), so that the first user record saved
    // has somewhere to go; without it, the user-only tables load empty.
    enum class UserFolder { AsFound, CreateWhenMissing };

    // The 25 tables, each finding the data and user folders itself (or taking
    // those set with CDataFile::SetDefaultFolders), empty until LoadAll.
    explicit CDataFileManager(UserFolder userFolder = UserFolder::AsFound);
    virtual ~CDataFileManager();
    CDataFileManager(const CDataFileManager&) = delete;
    CDataFileManager& operator=(const CDataFileManager&) = delete;

    // Loads every table in load-bit order, a failure stopping none of the
    // others, then sets aside the user's legs of no route (when the routes
    // and the paths loaded: CRouteDataFile::SetAsideLegsOfNoRoute), then the
    // segment step. The failure mask: the bit of every table whose Load
    // failed; 0 when all loaded. Shows nothing but what the tables tell the
    // user; each table keeps its problems (CDataFile::GetProblems). First removes the temporary
    // files that saves killed part-way left beside the tables' files
    // (RemoveStaleTempFiles); the segment step does the same for the legs'.
    [[nodiscard]] int LoadAll();

    // Brings the cache of every leg that has a segment CSV in line with it:
    // a leg whose cache was written from its CSV after the CSV last changed
    // is left as it is, any other is loaded from its CSV (which rewrites the
    // cache). Legs without a CSV, or whose name cannot name a segment file,
    // are skipped. The temporary files that saves killed part-way left beside
    // a leg's CSV or cache are removed. A leg that does not load is refused,
    // with its problem, when a run loads it: the step itself reports nothing.
    void LoadSegmentFiles();

    // Writes the CSV of every table but the FuelData table (both parts of a
    // two-part table, each with the records the table holds of it: a shipped
    // record the user changed is in the user part, one deleted in neither;
    // the user part of a user-only one), then the segment CSV
    // of every leg whose cache exists. Every file is written beside its
    // target and replaces it only when whole, so a table that cannot be
    // written keeps its previous CSV; the export goes on with the next.
    // What went wrong with the files that were not written, one problem a
    // line as the tables note them; empty when every file was written.
    [[nodiscard]] std::vector<std::string> ExportToCsv();

    // The tables, in the order they are built (not the load order). The
    // manager holds them out of sight, so that a file that includes this
    // header compiles none of them: a caller includes the header of the
    // table it uses.
    CAddressDataFile& GetAddressDataFile();
    const CAddressDataFile& GetAddressDataFile() const;
    CAxleDataFile& GetAxleDataFile();
    const CAxleDataFile& GetAxleDataFile() const;
    CAutomaticGearDataFile& GetAutomaticGearDataFile();
    const CAutomaticGearDataFile& GetAutomaticGearDataFile() const;
    CConverterCompatibilityDataFile& GetConverterCompatibilityDataFile();
    const CConverterCompatibilityDataFile& GetConverterCompatibilityDataFile() const;
    CConverterLossDataFile& GetConverterLossDataFile();
    const CConverterLossDataFile& GetConverterLossDataFile() const;
    CCPEngineDataFile& GetCPEngineDataFile();
    const CCPEngineDataFile& GetCPEngineDataFile() const;
    CCustomerDataFile& GetCustomerDataFile();
    const CCustomerDataFile& GetCustomerDataFile() const;
    CEngineDataFile& GetEngineDataFile();
    const CEngineDataFile& GetEngineDataFile() const;
    CFuelDataDataFile& GetFuelDataDataFile();
    const CFuelDataDataFile& GetFuelDataDataFile() const;
    CFuelMapDataFile& GetFuelMapDataFile();
    const CFuelMapDataFile& GetFuelMapDataFile() const;
    CTireDataFile& GetTireDataFile();
    const CTireDataFile& GetTireDataFile() const;
    CTorqueConverterDataFile& GetTorqueConverterDataFile();
    const CTorqueConverterDataFile& GetTorqueConverterDataFile() const;
    CTransmissionDataFile& GetTransmissionDataFile();
    const CTransmissionDataFile& GetTransmissionDataFile() const;
    CDrivelineDataFile& GetDrivelineDataFile();
    const CDrivelineDataFile& GetDrivelineDataFile() const;
    CUserDataFile& GetUserDataFile();
    const CUserDataFile& GetUserDataFile() const;
    CGearingRecommendationDataFile& GetGearingRecommendationDataFile();
    const CGearingRecommendationDataFile& GetGearingRecommendationDataFile() const;
    CRouteDataFile& GetRouteDataFile();
    const CRouteDataFile& GetRouteDataFile() const;
    CLegDataFile& GetLegDataFile();
    const CLegDataFile& GetLegDataFile() const;
    CPathDataFile& GetPathDataFile();
    const CPathDataFile& GetPathDataFile() const;
    CRouteNodeDataFile& GetRouteNodeDataFile();
    const CRouteNodeDataFile& GetRouteNodeDataFile() const;
    CRouteCategoryDataFile& GetRouteCategoryDataFile();
    const CRouteCategoryDataFile& GetRouteCategoryDataFile() const;
    CRegenDetailsDataFile& GetRegenDetailsDataFile();
    const CRegenDetailsDataFile& GetRegenDetailsDataFile() const;
    CRegenTriggerDataFile& GetRegenTriggerDataFile();
    const CRegenTriggerDataFile& GetRegenTriggerDataFile() const;
    CRegenAccumulatorDataFile& GetRegenAccumulatorDataFile();
    const CRegenAccumulatorDataFile& GetRegenAccumulatorDataFile() const;
    CRegenDosageDataFile& GetRegenDosageDataFile();
    const CRegenDosageDataFile& GetRegenDosageDataFile() const;

private:
    struct Tables;

    // A segment-file object that looks for the legs' files where the Leg
    // table finds its own.
    void prepareSegmentFile(CSegmentDataFile& segment) const;

    std::unique_ptr<Tables> m_Tables;
};

// The start-up load of the data files: the failure mask of LoadAll and, when
// it is not 0, the text the application shows before it ends ("Error
// 0x%08x (failed to load data files.)  Application will shut down now.",
// after why the data folder that the tables' search found was refused, when
// it was); empty otherwise.
struct DATA_FILES_LOAD {
    int mask = 0;
    std::string message;
};
DATA_FILES_LOAD LoadDataFilesAtStartUp(CDataFileManager& manager);
