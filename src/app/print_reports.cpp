#include "app/print_reports.h"

#include "reports/printing/report_pages.h"

#include <algorithm>
#include <iterator>

CPrintReportsChoice::CPrintReportsChoice(bool canPrintPerformance, bool canPrintSimulation, int accessLevel)
    : m_bPerformance(canPrintPerformance), m_bSimulation(canPrintSimulation), m_nAccessLevel(accessLevel),
      m_nKind(canPrintSimulation ? REPORT_SIMULATION : REPORT_PERFORMANCE)
{
    offer();
}

bool CPrintReportsChoice::CanChoose(std::uint8_t kind) const
{
    return (kind == REPORT_PERFORMANCE && m_bPerformance) || (kind == REPORT_SIMULATION && m_bSimulation);
}

bool CPrintReportsChoice::SetKind(std::uint8_t kind)
{
    if (!CanChoose(kind))
        return false;
    m_nKind = kind;
    offer();
    return true;
}

void CPrintReportsChoice::offer()
{
    m_Offered = CanChoose(m_nKind) ? OfferedPageTypes(m_nKind, m_nAccessLevel) : std::vector<int>{};
    m_Chosen.assign(m_Offered.size(), false);
}

void CPrintReportsChoice::SetChosen(int pageType, bool chosen)
{
    const auto it = std::find(m_Offered.begin(), m_Offered.end(), pageType);
    if (it != m_Offered.end())
        m_Chosen[static_cast<std::size_t>(std::distance(m_Offered.begin(), it))] = chosen;
}

bool CPrintReportsChoice::IsChosen(int pageType) const
{
    const auto it = std::find(m_Offered.begin(), m_Offered.end(), pageType);
    return it != m_Offered.end() && m_Chosen[static_cast<std::size_t>(std::distance(m_Offered.begin(), it))];
}

void CPrintReportsChoice::ChooseAll() { m_Chosen.assign(m_Offered.size(), true); }

std::vector<int> CPrintReportsChoice::GetChosen() const
{
    std::vector<int> chosen;
    for (std::size_t i = 0; i < m_Offered.size(); ++i) {
        if (m_Chosen[i])
            chosen.push_back(m_Offered[i]);
    }
    return chosen;
}
