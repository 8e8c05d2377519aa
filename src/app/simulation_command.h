#pragma once
// The commands of the Simulation menu: Select Route, Run Simulation over
// every open, complete configuration, and the Configuration/Route Tests of a
// batch script; and the state of a run under way (its round trip, and that
// the selected configuration stays put until it ends).
#include <string>

class CTorvaneApp;

class CSimulationCommand {
public:
    explicit CSimulationCommand(CTorvaneApp& app) : m_App(app) {}

    // Select Route: the open route document, or a new one, asks the user for
    // its route (and closes again when none is chosen).
    void OnSimulationSelectRoute();
    // Run Simulation: every open, complete configuration, oldest first, run
    // over the route document's route into a results document of its own
    // (the user chooses a route first when there is no route document). A
    // run with results links its configuration and results documents; one
    // without results closes its results document. The selected
    // configuration is the last one run afterwards.
    void OnSimulationRun();
    // Configuration/Route Tests with the script at path: every configuration
    // it names opened as File > Open would, each run quietly over every route
    // it names, one line each in "results.txt" beside the script.
    void RunBatchTests(const std::string& script);

    // The round trip of the Run Simulation command under way: the first
    // configuration's answer, preset and locked for the others; false
    // outside the command.
    bool GetRunRoundTrip() const { return m_bRunRoundTrip; }
    void SetRunRoundTrip(bool roundTrip) { m_bRunRoundTrip = roundTrip; }
    // While a run is in progress the selected configuration does not change.
    bool IsRunInProgress() const;
    void SetRunInProgress(bool inProgress);

private:
    // Closes the summary windows of the selected configuration's earlier
    // results after asking: false when the user cancelled.
    bool closeEarlierSummaries();
    // Runs every open, complete configuration, oldest first.
    void runOpenConfigurations();

    CTorvaneApp& m_App;
    bool m_bRunRoundTrip = false;
};
