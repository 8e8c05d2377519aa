/*
 * Keeps the rows of a performance comparison, stores and reloads them, and builds the short texts
 * that label rows and engine power entries. Write and Read mirror each other: the count stream
 * comes first, holding the row count and then the comment, and the rows follow under names from
 * RowStorageName. Both carry one result code from the count stream into the row helper, so a
 * failure there is not lost.
 */
#include "simulation/config_store.h"

#include "foundation/storage_helper.h"
#include "simulation/row_storages.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr const char* ROW_STORAGE_PREFIX = "Config_";
constexpr const char* AUTO_NAME = "auto";
constexpr const char* AUTO_DESCRIPTION_PREFIX = "Configuration ";
constexpr const char* CONFIG_EXTENSION = ".cfg";
constexpr std::size_t POWER_TEXT_LIMIT = 19;

void appendWhole(std::string& text, double value)
{
    // Fixed notation writes out every digit, so a value needing more than 64 characters makes the
    // conversion fail and nothing is appended.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    if (ec == std::errc())
        text.append(buffer, end);
}

} // namespace

std::string CConfigStore::RowStorageName(std::size_t index)
{
    return ROW_STORAGE_PREFIX + std::to_string(index);
}

CConfigTable& CConfigStore::AddRow()
{
    // Rows are held by pointer, so the reference returned stays valid while further rows are
    // added, until its own row is removed.
    m_Rows.push_back(std::make_unique<CConfigTable>());
    return *m_Rows.back();
}

std::size_t CConfigStore::RemoveDescription(const std::string& description)
{
    return std::erase_if(m_Rows, [&](const std::unique_ptr<CConfigTable>& row) {
        return row && row->m_Description == description;
    });
}

void CConfigStore::Copy(const CConfigStore* other)
{
    if (!other || other == this)
        return;
    RemoveAll();
    m_Comment = other->m_Comment;
    // A null row in other still yields an empty row here, because CConfigTable::Copy ignores null;
    // positions therefore stay aligned.
    for (const std::unique_ptr<CConfigTable>& row : other->m_Rows)
        AddRow().Copy(row.get());
}

HRESULT CConfigStore::Write(CStorageHelper& storage) const
{
    HRESULT hr = S_OK;
    std::unique_ptr<CStorageHelper> count = storage.CreateStream(CONFIG_STORE_COUNT_STREAM);
    if (!count) {
        hr = E_FAIL;
    } else {
        hr = count->WriteLong(static_cast<std::int32_t>(m_Rows.size()));
        if (Succeeded(hr))
            hr = count->WriteString(m_Comment);
        count->CloseStream();
    }

    return WriteRowStorages(storage, m_Rows, RowStorageName, hr);
}

HRESULT CConfigStore::Read(CStorageHelper& storage, std::int16_t version)
{
    RemoveAll();
    // The high byte is the major version and the low byte the minor: 0x0106 is 1.6. The rows are
    // already gone when a newer file is refused.
    if (IsNewerDocumentVersion((version >> 8) & 0xFF, version & 0xFF))
        return TORVANE_E_NEWERVERSION;

    HRESULT hr = S_OK;
    std::int32_t count = 0;
    std::unique_ptr<CStorageHelper> countStream = storage.OpenStream(CONFIG_STORE_COUNT_STREAM);
    if (!countStream) {
        hr = E_FAIL;
    } else {
        hr = countStream->ReadLong(count);
        // Read into a local first, so a failed read leaves m_Comment as it was.
        std::string comment;
        if (Succeeded(hr))
            hr = countStream->ReadString(comment);
        if (Succeeded(hr))
            m_Comment = comment;
        countStream->CloseStream();
    }
    hr = ReadRowStorages(
        storage, count, version, RowStorageName, [this]() -> CConfigTable& { return AddRow(); }, hr);
    if (Failed(hr))
        RemoveAll();
    return hr;
}

std::vector<std::string> ComparisonRowLines(const CConfigStore& store)
{
    return RowLines(store.m_Rows, CConfigStore::MAX_ROWS);
}

std::string AutoRowDescription(const std::string& name, std::size_t rowCount)
{
    // A numbered description names no file: it takes no extension.
    if (name == AUTO_NAME)
        return AUTO_DESCRIPTION_PREFIX + std::to_string(rowCount + 1);
    // A dot anywhere counts: "truck" becomes "truck.cfg", but "truck1.2" stays as it is.
    if (name.find('.') == std::string::npos)
        return name + CONFIG_EXTENSION;
    return name;
}

std::size_t CPerfStore::RemoveName(const std::string& name)
{
    return std::erase_if(
        m_Entries, [&](const std::unique_ptr<CPerfTable>& entry) { return entry && entry->m_Name == name; });
}

std::string EnginePowerText(double ratedPower, int ratedRpm, double peakTorque)
{
    std::string text;
    appendWhole(text, ratedPower);
    text += '@';
    text += std::to_string(ratedRpm);
    text += '/';
    appendWhole(text, peakTorque);
    // "505@1800/1850" takes 13 characters; a text beyond 19 is cut at its end, where the torque
    // stands.
    if (text.size() > POWER_TEXT_LIMIT)
        text.resize(POWER_TEXT_LIMIT);
    return text;
}
