/*
 * Works out, from a snapshot of the open documents, which report pages can be offered for one kind
 * of report, and keeps the user's pick among them. Changing the kind rebuilds the offer and
 * empties the pick, so a selection has to be set after the kind. GetFirstReport and GetNextReport
 * then walk the pick through one shared read position.
 */
#include "app/print_reports.h"

#include "foundation/current_user.h"
#include "reports/pages/report_pages.h"

#include <algorithm>

CPrintReportsChoice::CPrintReportsChoice(const PRINT_REPORTS_STATE& state)
    : m_State(state),
      m_nKind(state.hasResults || state.simComparison ? REPORT_SIMULATION : REPORT_PERFORMANCE)
{
    fillReportList();
}

bool CPrintReportsChoice::CanChoose(std::uint8_t kind) const
{
    if (kind == REPORT_PERFORMANCE)
        return m_State.configComplete || m_State.perfComparison;
    if (kind == REPORT_SIMULATION)
        return m_State.hasResults || m_State.simComparison;
    return false;
}

void CPrintReportsChoice::SetKind(std::uint8_t kind)
{
    m_nKind = kind;
    fillReportList();
}

void CPrintReportsChoice::fillReportList()
{
    const bool simulation = m_nKind == REPORT_SIMULATION;
    // A simulation report is judged by the configuration its run used, which can differ from the
    // one now open.
    const bool automatic = simulation ? m_State.runAutomatic : m_State.configAutomatic;
    const bool noAdvancedMap = simulation ? m_State.runNoAdvancedMap : m_State.configNoAdvancedMap;
    const bool documentReady = simulation ? m_State.hasResults : m_State.configComplete;
    const bool mayRestricted = CCurrentUser::OpensDataEditors(m_State.accessLevel);

    m_Offered.clear();
    m_Selection.clear();
    m_nRead = 0;
    for (int type = 0; type < REPORT_PAGE_COUNT; ++type) {
        const REPORT_PAGE& page = g_reportPages[static_cast<std::size_t>(type)];
        if (page.restricted != 0 && !mayRestricted)
            continue;
        // The kind is tested as bits, so a page that carries both bits is offered for both kinds.
        if ((page.kind & m_nKind) == 0)
            continue;
        if (automatic && (type == PAGE_FUEL_ECONOMY || type == PAGE_IDLE_FUEL_ANALYSIS))
            continue;
        if (noAdvancedMap &&
            (type == PAGE_FUEL_ECONOMY || type == PAGE_PERCENT_OF_FUEL || type == PAGE_IDLE_FUEL_ANALYSIS))
            continue;
        if (!automatic && (type == PAGE_ENGINE_CONVERTER_MATCH || type == PAGE_TRANSMISSION_OUTPUT))
            continue;
        // A comparison page needs its comparison document, any other page the kind's own document.
        // With a comparison open but no complete configuration or results, only comparison pages
        // can remain.
        const bool ready = type == PAGE_PERFORMANCE_COMPARISON  ? m_State.perfComparison
                           : type == PAGE_SIMULATION_COMPARISON ? m_State.simComparison
                                                                : documentReady;
        if (ready)
            m_Offered.push_back(type);
    }
}

void CPrintReportsChoice::SetSelection(const std::vector<int>& pageTypes)
{
    m_Selection.clear();
    for (int type : pageTypes) {
        // A type that is not offered is dropped silently; the caller's order is kept.
        if (std::find(m_Offered.begin(), m_Offered.end(), type) != m_Offered.end() &&
            m_Selection.size() < static_cast<std::size_t>(REPORT_PAGE_COUNT))
            m_Selection.push_back(type);
    }
    m_nRead = 0;
}

int CPrintReportsChoice::GetFirstReport()
{
    m_nRead = 0;
    return GetNextReport();
}

int CPrintReportsChoice::GetNextReport()
{
    // The position stops at the end, so further calls keep answering NO_MORE_REPORTS until
    // GetFirstReport or a new selection resets it.
    if (m_nRead >= m_Selection.size())
        return NO_MORE_REPORTS;
    return m_Selection[m_nRead++];
}
