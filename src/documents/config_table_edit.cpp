#include "documents/config_table_edit.h"

#include "documents/string_ids.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "simulation/row_storages.h"

#include <algorithm>

namespace {

constexpr std::size_t MAX_DELETED_AT_ONCE = 20;

// The byte length of the first count characters of UTF-8 text.
std::size_t utf8Prefix(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

} // namespace

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    return text.substr(0, utf8Prefix(text, count));
}

CConfigTableEdit::CConfigTableEdit(const CConfigStore& store, const CConfig* current)
    : m_Store(std::make_unique<CConfigStore>()), m_pCurrent(current)
{
    m_Store->Copy(&store);
}

std::vector<std::string> CConfigTableEdit::Lines() const
{
    return ComparisonRowLines(*m_Store);
}

void CConfigTableEdit::SetDescription(const std::string& description)
{
    m_Description = FirstCharacters(description, MAX_DESCRIPTION);
}

CConfigTableEdit::AddResult CConfigTableEdit::AddCurrentConfiguration()
{
    if (!m_pCurrent)
        return AddResult::NoConfiguration;
    if (m_bAdded)
        return AddResult::AlreadyAdded;
    if (m_Store->GetCount() >= CConfigStore::MAX_ROWS) {
        ShowMessageBox(IDS_DELETE_BEFORE_ADDING);
        return AddResult::Full;
    }
    if (m_Description.empty()) {
        ShowMessageBox(IDS_TYPE_A_DESCRIPTION);
        return AddResult::NoDescription;
    }
    std::string description = m_Description;
    if (description == "auto") {
        description = FormatText(IDS_CONFIG_N, static_cast<int>(Lines().size() + 1));
        m_Description.clear();
    }
    CConfigTable& row = m_Store->AddRow();
    row.SetConfig(m_pCurrent);
    row.m_Description = description;
    m_bAdded = true;
    return AddResult::Added;
}

void CConfigTableEdit::DeleteLines(std::vector<int> selected)
{
    RemoveRowsAt(m_Store->m_Rows, std::move(selected), MAX_DELETED_AT_ONCE);
    m_bAdded = false;
}
