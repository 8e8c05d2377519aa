#pragma once
// What the Print Reports dialog holds: the kind of report (performance or
// simulation, each choosable only when something can print it), the page
// types the catalogue offers for that kind to the user's access level, in
// catalogue order, and which of them are ticked.
#include <cstdint>
#include <vector>

class CPrintReportsChoice {
public:
    // The kinds that something can print, and the user's access level. The
    // kind starts as simulation when a simulation report can be printed,
    // else performance.
    CPrintReportsChoice(bool canPrintPerformance, bool canPrintSimulation, int accessLevel);

    // REPORT_PERFORMANCE or REPORT_SIMULATION.
    bool CanChoose(std::uint8_t kind) const;
    std::uint8_t GetKind() const { return m_nKind; }
    // Another kind: its pages are offered, none ticked. A kind that cannot
    // be printed is refused (false) and nothing changes.
    bool SetKind(std::uint8_t kind);

    // The page types offered for the kind; none while it cannot be printed.
    const std::vector<int>& GetOffered() const { return m_Offered; }
    // Ticks or clears an offered page type; any other is ignored.
    void SetChosen(int pageType, bool chosen);
    bool IsChosen(int pageType) const;
    void ChooseAll();
    // The ticked page types in the order they are offered.
    std::vector<int> GetChosen() const;

private:
    void offer();

    bool m_bPerformance;
    bool m_bSimulation;
    int m_nAccessLevel;
    std::uint8_t m_nKind;
    std::vector<int> m_Offered;
    std::vector<bool> m_Chosen; // one per offered type
};
