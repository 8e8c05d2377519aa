#pragma once
// The automatic comparisons: a configuration read or edited joins the open
// performance comparison (or a new "AutoComp.pct"), a finished run joins the
// open simulation comparison (or a new "AutoComp.sct"), and each leaves it
// again when its document closes. One comparison of each kind is open at a
// time.
#include <string>

class CConfigDoc;
class CSimCompDoc;
class CTorvaneApp;
class CTorvaneDoc;

class CAutoComparisons {
public:
    explicit CAutoComparisons(CTorvaneApp& app) : m_App(app) {}

    // --- Performance comparison -------------------------------------------------
    // A complete configuration joins the automatic performance comparison
    // (the open performance comparison, or a new one at the user data
    // folder's "AutoComp.pct") under the document's title, or under name
    // when it has none, with its engine power entry; an incomplete one is
    // refused with a message. Nothing is added while adding is suppressed,
    // but the refusal still speaks.
    void AddToAutoPerfComparison(CConfigDoc& document, const std::string& name);
    // The rows and engine power entry of that name leave the performance
    // comparison, when one is open.
    void RemoveFromAutoPerfComparison(const std::string& name);
    // Set except around the explicit additions of a configuration read or
    // edited, and around the runs of Run Simulation.
    void SetSuppressAutoComparison(bool suppress) { m_bSuppressAutoComparison = suppress; }
    bool IsAutoComparisonSuppressed() const { return m_bSuppressAutoComparison; }
    // Closes the open performance comparison other than keep after asking to
    // save its changes: true when there was none or it closed, false when
    // the user cancelled (it stays open).
    [[nodiscard]] bool CloseOtherPerfCompDoc(const CTorvaneDoc* keep);

    // --- Simulation comparison ---------------------------------------------------
    // The last run, when it has results, joins the open simulation comparison
    // (or a new automatic one at the user data folder's "AutoComp.sct") under
    // the current configuration's title, or under name when it has none; a
    // run without results is refused with a message. The comparison itself
    // refuses a run on another route, of the other transmission kind, under a
    // name already there or as a fifth row.
    void AddToAutoSimComparison(const std::string& name);
    // The rows of that name leave the simulation comparison, when one is open.
    void RemoveFromAutoSimComparison(const std::string& name);
    // Closes the open simulation comparison other than keep after asking to
    // save its changes: true when there was none or it closed, false when
    // the user cancelled (it stays open).
    [[nodiscard]] bool CloseOtherSimCompDoc(const CTorvaneDoc* keep);
    // A new simulation comparison made the automatic one: its path (and
    // title) "AutoComp.sct" in the user data folder and its comment; none
    // when it cannot be made.
    CSimCompDoc* NewAutoSimComparison();

private:
    CTorvaneApp& m_App;
    bool m_bSuppressAutoComparison = true;
};
