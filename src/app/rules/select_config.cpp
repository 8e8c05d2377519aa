#include "app/rules/select_config.h"

#include "foundation/string_table.h"
#include "foundation/utf8.h"
#include "uikit/string_ids.h"

#include <cstdint>

namespace {

// Byte offsets of the characters of text, with text.size() at the end.
std::vector<std::size_t> characterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    std::uint32_t codePoint = 0;
    while (i < text.size()) {
        starts.push_back(i);
        NextUtf8(text, i, codePoint);
    }
    starts.push_back(text.size());
    return starts;
}

} // namespace

std::string CSelectConfig::EntryText(const std::string& pathName)
{
    if (pathName.empty())
        return LoadStringOrThrow(IDS_UNTITLED);
    // A path is shortened by the characters a person sees, so that a name in
    // another script is not cut inside a character or shortened too soon.
    const std::vector<std::size_t> starts = characterStarts(pathName);
    const std::size_t characters = starts.size() - 1;
    if (characters <= MAX_SHOWN)
        return pathName;
    return pathName.substr(0, starts[SHOWN_HEAD]) + " ... " +
           pathName.substr(starts[characters - SHOWN_TAIL]);
}

void CSelectConfig::Fill(const std::vector<std::string>& pathNames, int current)
{
    m_Entries.clear();
    for (const std::string& path : pathNames)
        m_Entries.push_back(EntryText(path));
    SetSelection(current);
    m_nChoice = -1;
}

void CSelectConfig::SetSelection(int index)
{
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < m_Entries.size();
    m_nSelection = inList ? index : -1;
}
