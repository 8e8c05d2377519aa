/*
 * Keeps a four-part version record as dotted text in the settings store, next to the parts of the
 * running version. Init has to come first, because it loads the key path that ReadStored and
 * WriteStored go through; until then both return VERSION_KEY_MISSING. StoreCurrent later replaces
 * the record, while CompareVersions takes loose numbers and touches neither array.
 */
#include "foundation/version.h"

#include "foundation/format.h"
#include "foundation/settings_store.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"

CVersion::CVersion(CSettingsStore& settings) : m_Settings(settings) {}

CVersion::~CVersion() = default;

int CVersion::Init()
{
    m_KeyPath = LoadStringOrThrow(IDS_VERSION_KEY);
    if (ReadStored() == 0)
        return 0;
    // A failed read returns before it changes any part, so whatever m_Stored held is cleared here
    // before it is written out.
    for (int& part : m_Stored)
        part = 0;
    return WriteStored();
}

int CVersion::ReadStored()
{
    if (m_KeyPath.empty() || !m_Settings.HasKey(m_KeyPath))
        return VERSION_KEY_MISSING;
    const auto text = m_Settings.GetString(m_KeyPath, "");
    if (!text || text->size() > MAX_STORED_TEXT)
        return VERSION_VALUE_FAILED;
    std::size_t start = 0;
    for (int& part : m_Stored) {
        // "7.1" gives 7, then 1 with start set to 4, one past the size of 3, so the last two parts
        // become 0. Without this test substr would throw on such a start.
        if (start > text->size()) {
            part = 0;
            continue;
        }
        const std::size_t dot = text->find('.', start);
        const std::size_t end = dot == std::string::npos ? text->size() : dot;
        part = ParseLeadingInt(std::string_view(*text).substr(start, end - start));
        start = dot == std::string::npos ? text->size() + 1 : dot + 1;
    }
    return 0;
}

int CVersion::WriteStored()
{
    if (m_KeyPath.empty())
        return VERSION_KEY_MISSING;
    return m_Settings.SetString(m_KeyPath, "", FormatVersion(m_Stored, PARTS)) ? 0 : VERSION_VALUE_FAILED;
}

int CVersion::StoreCurrent()
{
    for (int i = 0; i < PARTS; ++i)
        m_Stored[i] = m_Current[i];
    return WriteStored();
}

std::string FormatVersion(const int* parts, int count)
{
    if (!parts || count < 1 || count > CVersion::PARTS)
        return {};
    std::string text = std::to_string(parts[0]);
    for (int i = 1; i < count; ++i)
        text += '.' + std::to_string(parts[i]);
    return text;
}

int CompareVersions(int a, int b, int c, int d, int e, int f, int g, int h)
{
    const int first[] = {a, b, c, d};
    const int second[] = {e, f, g, h};
    for (int i = 0; i < CVersion::PARTS; ++i) {
        if (first[i] != second[i])
            return first[i] > second[i] ? 1 : -1;
    }
    return 0;
}
