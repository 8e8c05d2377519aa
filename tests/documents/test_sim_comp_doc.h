#pragma once
// The simulation comparison's test class and the program its cases share.
// Its cases are defined over test_sim_comp_doc.cpp (the document, its file
// and the rules of adding runs) and sim_comp_doc_commands.cpp (saving,
// removing, opening, the automatic addition, the commands and the window),
// so that neither unit of the build is dear; the shared helpers are compiled
// once, in test_sim_comp_doc.cpp.
#include "app/torvane_app.h"
#include "app_test_folders.h"
#include "documents/results_doc.h"
#include "documents/sim_comp_doc.h"
#include "model/config.h"
#include "scripted_sink.h"

#include <QMdiArea>
#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim_comp_doc {

inline const char* const kManual = "Manual T10-1650.cfg";
inline const char* const kAutomated = "Automated VX9-OA-1450.cfg";
inline const char* const kRoute = "Tavrin port arterial";

std::vector<std::string> descriptions(const CSimCompDoc& doc);

std::unique_ptr<CConfig> sampleConfig(const char* sample);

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
    ~Program() { app.CloseAllDocuments(); }

    std::filesystem::path work() const { return folders.Root() / "work"; }
    CSimCompDoc* newComparison();
    CSimCompDoc* comparison() const;
    int comparisonCount();

    // A results document holding a finished run of the sample over route, as
    // the run leaves it: the configuration copy, the route and the totals.
    CResultsDoc* run(const char* sample, const std::string& route = kRoute, double miles = 25.0,
                     double fuel = 4.0);

    CAppTestFolders folders;
    QMdiArea area;
    CTorvaneApp app;
    CScriptedSink sink;
    ScriptedSaveDialog dialog;
};

// A comparison saved at path with a run of the manual and of the automated
// sample (both without a torque converter).
CSimCompDoc* twoRows(Program& program, const std::filesystem::path& path);

} // namespace sim_comp_doc

class TestSimCompDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFileOfTwoRowsHoldsItsLayoutAndReopens();
    void filesOfAnotherKindOrAnOldVersionAreRefused();
    void damagedFilesFailCleanly();
    void aFailedSaveKeepsTheOldFileAndTheChanges();
    void addingRefusesOtherRoutesKindsNamesAndAFifthRow();
    void theFirstRowFixesRouteAndKind();
    void savingWithAndWithoutADialog();
    void removingTakesEveryRowOfTheName();
    void openingAComparisonOverAModifiedOneAsksFirst();
    void theAutomaticAdditionWantsARunWithResults();
    void theComparisonTablesCommands();
    void theViewDrawsTheRouteAndTheRows();
};
