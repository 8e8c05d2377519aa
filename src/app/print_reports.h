#pragma once
// What the Print Reports dialog holds: the kind of report (performance or
// simulation), the page types offered for it, in catalogue order, and the
// pages the user selected. Which pages are offered depends on the user's
// access level, on the configuration a kind would print (an automatic
// transmission, an engine without an advanced fuel map) and on the
// documents that are open.
#include "foundation/access_level.h"

#include <cstdint>
#include <vector>

// The documents the dialog looks at when it opens.
struct PRINT_REPORTS_STATE {
    // The current configuration document and whether its configuration is
    // complete; its transmission and engine.
    bool configComplete = false;
    bool configAutomatic = false;
    bool configNoAdvancedMap = false;
    // The current results document holds finished results; the transmission
    // and engine of the configuration of its run.
    bool hasResults = false;
    bool runAutomatic = false;
    bool runNoAdvancedMap = false;
    // A performance or simulation comparison document is open.
    bool perfComparison = false;
    bool simComparison = false;
    AccessLevel accessLevel = AccessLevel::Sales;
};

// What GetFirstReport and GetNextReport answer past the last selected page.
constexpr int NO_MORE_REPORTS = 26;

class CPrintReportsChoice {
public:
    // The kind starts as simulation when finished results or a simulation
    // comparison exist, else as performance.
    explicit CPrintReportsChoice(const PRINT_REPORTS_STATE& state);

    // Whether the kind's radio button is enabled: something can print it.
    bool CanChoose(std::uint8_t kind) const;
    std::uint8_t GetKind() const { return m_nKind; }
    // Another kind: its pages are offered, none selected.
    void SetKind(std::uint8_t kind);

    // The page types offered for the kind, in catalogue order.
    const std::vector<int>& GetOffered() const { return m_Offered; }
    // The selected page types, in list order (every one must be offered).
    void SetSelection(const std::vector<int>& pageTypes);
    const std::vector<int>& GetSelection() const { return m_Selection; }
    // The first selected page type (the read position starts again), then
    // the next ones; NO_MORE_REPORTS after the last.
    int GetFirstReport();
    int GetNextReport();

private:
    void fillReportList();

    PRINT_REPORTS_STATE m_State;
    std::uint8_t m_nKind;
    std::vector<int> m_Offered;
    std::vector<int> m_Selection;
    std::size_t m_nRead = 0;
};
