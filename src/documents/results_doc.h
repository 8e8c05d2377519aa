#pragma once
// The results document: one simulation run of one configuration over the
// selected route. It owns the run's data and the progress window that drives
// the run, keeps the trip's idle share and stops, its run state and a link to
// the configuration document that was run, and opens and closes the windows
// of the run's results. It stores nothing in a file: a ".sim" file opens as a
// document without results, and saving one writes nothing.
#include "documents/config_doc.h"
#include "documents/result_window_kinds.h"
#include "documents/run_data_source.h"
#include "documents/sim_results_source.h"
#include "uikit/torvane_doc.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

class CDocTemplate;
class CProgressDialog;
class CSimData;
class CViewFormats;

class CResultsDoc : public CTorvaneDoc, public CRunDataSource, public CSimResultsSource {
    Q_OBJECT
public:
    enum RunState : int {
        RUN_STATE_NONE = 0,    // new, or a run being set up
        RUN_STATE_RESULTS = 1, // a finished (or stalled, or ended early) run
        RUN_STATE_FAILED = 2,
    };

    CResultsDoc();
    ~CResultsDoc() override;

    // --- The run -----------------------------------------------------------------------
    // Runs the current configuration over the route document's route: the
    // trip dialog (index 0 is the first configuration of a Run Simulation
    // command, which answers the round trip for the others), then the run in
    // the progress window. The outcome is the run state. A document runs at
    // most once; without a route document or a current configuration nothing
    // happens.
    void RunSimulation(int index);
    // The progress window's end of a run with its results kept: an error
    // clears them (state 2); otherwise the idle share goes in (state 1) and
    // the configuration that was run is offered to be saved.
    void OnRunComplete(int endCode);
    int GetRunState() const { return m_nRunState; }
    // The end code the run last reported (OnRunComplete); -1 before any.
    int GetEndCode() const { return m_nEndCode; }
    // The title of the configuration document that was run; empty before.
    const std::string& GetRunTitle() const { return m_RunTitle; }

    // The configuration changed after the results were made.
    void MarkOutdated() override { m_nOutdated = 1; }
    bool IsOutdated() const { return m_nOutdated != 0; }
    unsigned GetPercentIdle() const { return m_nPercentIdle; }
    int GetStops() const { return m_nStops; }

    // The configuration document whose configuration was run; set by the Run
    // Simulation command after a run with results. Null when none (or it has
    // gone).
    CConfigDoc* GetConfigDoc() const { return m_ConfigDoc; }
    void SetConfigDoc(CConfigDoc* document) { m_ConfigDoc = document; }

    CSimData& GetSimDataRef() { return *m_SimData; }
    const CSimData& GetSimDataRef() const { return *m_SimData; }
    // CRunDataSource: the run's data.
    CSimData* GetSimData() override { return m_SimData.get(); }
    // CSimResultsSource: the data while the document holds results, else none.
    const CSimData* GetFinishedSimData() const override;

    // --- Life ----------------------------------------------------------------------------
    // A progress window left from before goes; then the base; state 0 when it
    // succeeds, 2 when it does not.
    [[nodiscard]] bool OnNewDocument() override;
    // Reads nothing: keeps the path (no recent-file entry), not modified.
    [[nodiscard]] bool OnOpenDocument(const std::string& path) override;
    // Writes nothing; not modified afterwards.
    [[nodiscard]] bool OnSaveDocument(const std::string& path);
    // Closing the results offers the linked configuration to be saved and
    // takes the run out of the automatic simulation comparison.
    void OnCloseDocument() override;
    // Never asks about the results themselves.
    [[nodiscard]] bool PromptToSave(bool saveAs) override;
    bool HasResults() const override { return m_nRunState == RUN_STATE_RESULTS; }

    // --- Result windows ------------------------------------------------------------------
    // Opens the window of a result when none of the class that formats
    // chooses (chart or table) is open, else closes it. A result whose chosen
    // view does not exist yet does nothing. Closing the document's last window
    // closes the document: it must not be touched afterwards.
    void ToggleResultWindow(SimResultWindow window, const CViewFormats& formats);
    // Whether the window that formats chooses can be made (its view exists).
    static bool CanOpenResultWindow(SimResultWindow window, const CViewFormats& formats);
    // Whether the chart or the table of the result is open.
    bool HasResultWindow(SimResultWindow window) const;
    // The summary window, always from the results template.
    void OnSimulationSummary();

private:
    std::int32_t m_nOutdated = 0;
    // Its parent is the main window, which may delete it first when the
    // program ends; the document deletes it only while it is there.
    QPointer<CProgressDialog> m_pProgressDialog;
    // Set with the progress dialog: a document runs once.
    bool m_bRunStarted = false;
    int m_nRunState = RUN_STATE_NONE;
    std::unique_ptr<CSimData> m_SimData;
    unsigned m_nPercentIdle = 0;
    int m_nStops = 0;
    QPointer<CConfigDoc> m_ConfigDoc;
    // The configuration document being run, for the save question at the end.
    QPointer<CConfigDoc> m_RunConfigDoc;
    int m_nEndCode = -1;
    std::string m_RunTitle;
};
