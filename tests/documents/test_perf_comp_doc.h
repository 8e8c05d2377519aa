#pragma once
// The performance comparison's test class and the program its cases share.
// Its cases are defined over test_perf_comp_doc.cpp (the document and its
// file) and perf_comp_doc_automatic.cpp (the automatic comparison, the
// commands and the windows), so that neither unit of the build is dear; the
// shared helpers are compiled once, in test_perf_comp_doc.cpp.
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/config_comp_doc.h"
#include "model/config.h"
#include "scripted_sink.h"

#include <QMdiArea>
#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace perf_comp_doc {

inline const char* const kManual = "Manual T10-1650.cfg";
inline const char* const kAutomated = "Automated VX9-OA-1450.cfg";
inline const char* const kAutomatic = "Automatic KB-6 Severe.cfg";

std::vector<std::string> descriptions(const CConfigCompDoc& doc);

struct ScriptedSaveDialog {
    ScriptedSaveDialog();
    ~ScriptedSaveDialog();
    std::vector<std::string> offered;
    std::optional<std::string> answer;
};

// The shipped data, an application with its windows in a visible area, a
// scripted sink and Save As dialog.
struct Program {
    Program();

    std::filesystem::path work() const { return folders.Root() / "work"; }
    std::filesystem::path sampleCopy(const char* sample, const std::string& name) const;
    // The configuration of a sample, read without a document.
    static std::unique_ptr<CConfig> sampleConfig(const char* sample);
    CConfigCompDoc* newComparison();
    CConfigCompDoc* comparison() const;
    int comparisonCount();

    CAppTestFolders folders;
    QMdiArea area;
    CTorvaneApp app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A comparison saved at path with three rows of the three samples.
CConfigCompDoc* threeRows(Program& program, const std::filesystem::path& path);

} // namespace perf_comp_doc

class TestPerfCompDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFileOfThreeRowsHoldsItsLayoutAndReopens();
    void filesOfAnotherKindOrAnOldVersionAreRefused();
    void damagedFilesFailCleanly();
    void aFailedSaveKeepsTheOldFileAndTheChanges();
    void addingNamesAndReplacesRows();
    void aFifthRowIsRefused();
    void removingTakesEveryRowOfTheName();
    void powerEntries();
    void yesToTheSaveQuestionOffersSaveAs();
    void theFirstConfigurationOpenedStartsTheAutomaticComparison();
    void thePowerEntryNamesRatedPowerSpeedAndTorque();
    void thePowerEntryKeepsTheCurvesInInternalUnits();
    void closingAConfigurationRemovesItsRowWhenComplete();
    void anIncompleteConfigurationIsRefusedEvenWhileSuppressed();
    void openingAComparisonClosesTheOtherAfterAsking();
    void theViewListsTheRows();
    void theComparisonTablesCommands();
    void plotPerformanceCurves();
};
