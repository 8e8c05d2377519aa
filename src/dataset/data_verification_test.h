#pragma once
// The data verification test: scans the component tables that the data-file
// manager loaded for keys that repeat, references that lead nowhere, codes
// outside their values and a route network that does not hang together, and
// writes a line per finding, or per record that passed, to the report
// "Data verification results.txt".
//
// The report goes in the data folder (GetDataFolder); when that folder cannot
// be written, which the tables show by keeping their base caches elsewhere, it
// goes in the user folder (GetUserDataFolder). It is written beside its place
// and put there only when the whole run was written, so a run that cannot
// write leaves the previous report as it was. The report is 8-bit text with
// CR LF line ends: a header line, then one block per check (or per pass of a
// check with several references), each block handed to WriteResult whole.
//
// Every check reads its tables through GetDataFileManager(), record by record
// from the start of each list, stopping at the first position that gives no
// record, and returns the number of errors it found. Which pairs it compares
// and in what order it reports them is fixed; how it finds them is not, so the
// checks sort and index instead of comparing every pair. A record whose key
// more than eleven later records share lists the first ten of them and sums
// up the rest in one line, so that a key copied thousands of times gives a
// report that grows with its records, not with their pairs. Nothing in memory
// changes, but loading a leg's segment file for rules F, G and H rewrites the
// leg's cache from its CSV when the CSV is there.
//
// Texts from the data (keys, descriptions, file names) are only ever printed
// as arguments of the line formats.
#include <memory>
#include <string>

class CDataVerificationTest {
public:
    static constexpr const char* REPORT_FILE_NAME = "Data verification results.txt";

    CDataVerificationTest();
    virtual ~CDataVerificationTest();
    CDataVerificationTest(const CDataVerificationTest&) = delete;
    CDataVerificationTest& operator=(const CDataVerificationTest&) = delete;

    // Writes the report and shows the closing message, "Data verification
    // completed with %d errors found..." naming the report's path, through the
    // message sink; returns the total error count. When the report cannot be
    // opened, or cannot be written to the end, shows "Data verification
    // failed!..." with the path and returns -2; no check runs when it cannot
    // be opened, and the previous report stays.
    [[nodiscard]] int Run();

    // The checks of one group, in the report's order; each returns the sum of
    // its checks' error counts.
    int RunPrimaryKeyChecks();
    int RunForeignKeyChecks();
    int RunEnumerationChecks();
    int RunRouteRuleChecks();

    // Writes text to the report while a run has it open; otherwise nothing.
    void WriteResult(std::string text);

    // No two records of a table share a key.
    int CheckAutomaticGearPrimaryKeys();
    int CheckAxlePrimaryKeys();
    int CheckCPEnginePrimaryKeys();
    int CheckEnginePrimaryKeys();
    int CheckFuelDataPrimaryKeys();
    int CheckFuelMapPrimaryKeys();
    int CheckRegenDetailsPrimaryKeys();
    int CheckRegenAccumulatorPrimaryKeys();
    int CheckRegenDosingPrimaryKeys();
    int CheckRegenTriggerPrimaryKeys();
    int CheckTirePrimaryKeys();
    int CheckTorqueConverterPrimaryKeys();
    int CheckTransmissionPrimaryKeys();
    int CheckLegPrimaryKeys();
    int CheckPathPrimaryKeys();
    int CheckRoutePrimaryKeys();
    int CheckRouteCategoryPrimaryKeys();
    int CheckRouteNodePrimaryKeys();
    int CheckGearingRecommendationPrimaryKeys();

    // Every reference finds its record in the table it refers to.
    int CheckAutomaticGearForeignKeys();
    int CheckConverterLossForeignKeys();
    int CheckCPEngineForeignKeys();
    int CheckEngineForeignKeys();
    int CheckFuelMapForeignKeys();
    int CheckRegenForeignKeys();
    int CheckLegForeignKeys();
    int CheckPathForeignKeys();
    int CheckRouteForeignKeys();
    int CheckGearingRecommendationForeignKeys();
    // Every gearing-recommendation type has records of Performance 0, 1 and 2.
    int CheckGearingRecommendationPerformance();

    // Codes within their allowed values.
    int CheckCPEngineEnumerations();
    int CheckEngineEnumerations();
    int CheckTireEnumerations();

    // The route network: A every leg has a route with its ends; B every leg's
    // segment cache exists; C every route node ends a leg; D every route has a
    // path; E no two routes between the same nodes use the same legs; F every
    // leg's segment file loads and starts at distance 0; G its first and last
    // rows lie at its end nodes' altitudes; H no two of its rows share a
    // distance.
    int CheckRuleA();
    int CheckRuleB();
    int CheckRuleC();
    int CheckRuleD();
    int CheckRuleE();
    int CheckRuleF();
    int CheckRuleG();
    int CheckRuleH();

private:
    class CReportFile;
    class CLegFiles;

    std::unique_ptr<CReportFile> m_Report; // open only during Run
    // The legs' segment files as rules F, G and H loaded them, while
    // RunRouteRuleChecks runs; a rule run on its own loads its own.
    CLegFiles* m_LegFiles = nullptr;
};
