#include "simulation/config_store.h"

#include "foundation/storage_helper.h"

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

    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        if (!m_Rows[i])
            return E_FAIL;
        std::unique_ptr<CStorageHelper> rowStorage = storage.CreateSubStorage(RowStorageName(i));
        if (!rowStorage) {
            hr = E_FAIL;
            continue;
        }
        if (Succeeded(hr))
            hr = m_Rows[i]->Write(*rowStorage);
        rowStorage->CloseStorage();
    }
    return hr;
}

HRESULT CConfigStore::Read(CStorageHelper& storage, std::int16_t version)
{
    RemoveAll();
    if (IsNewerDocumentVersion((version >> 8) & 0xFF, version & 0xFF))
        return TORVANE_E_NEWERVERSION;

    HRESULT hr = S_OK;
    std::int32_t count = 0;
    std::unique_ptr<CStorageHelper> countStream = storage.OpenStream(CONFIG_STORE_COUNT_STREAM);
    if (!countStream) {
        hr = E_FAIL;
    } else {
        hr = countStream->ReadLong(count);
        std::string comment;
        if (Succeeded(hr))
            hr = countStream->ReadString(comment);
        if (Succeeded(hr))
            m_Comment = comment;
        countStream->CloseStream();
    }
    if (Succeeded(hr) && count < 0)
        hr = STG_E_DOCFILECORRUPT;

    // A damaged count ends at the first row storage that is not there.
    for (std::int32_t i = 0; i < count && Succeeded(hr); ++i) {
        std::unique_ptr<CStorageHelper> rowStorage =
            storage.OpenSubStorage(RowStorageName(static_cast<std::size_t>(i)));
        if (!rowStorage) {
            hr = E_FAIL;
            break;
        }
        hr = AddRow().Read(*rowStorage, version);
        rowStorage->CloseStorage();
    }
    // The writer stores the rows 0 to count - 1 and no other: a row storage
    // past the count means the count was damaged, and the rows past it would
    // be dropped unseen.
    if (Succeeded(hr) && storage.HasElement(RowStorageName(static_cast<std::size_t>(count))))
        hr = STG_E_DOCFILECORRUPT;
    if (Failed(hr))
        RemoveAll();
    return hr;
}

std::vector<std::string> ComparisonRowLines(const CConfigStore& store)
{
    std::vector<std::string> lines;
    for (const auto& row : store.m_Rows) {
        if (lines.size() == CConfigStore::MAX_ROWS)
            break;
        if (row)
            lines.push_back(row->m_Description + '\t' + row->m_Subject);
    }
    return lines;
}

std::string AutoRowDescription(const std::string& name, std::size_t rowCount)
{
    // A numbered description names no file: it takes no extension.
    if (name == AUTO_NAME)
        return AUTO_DESCRIPTION_PREFIX + std::to_string(rowCount + 1);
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
    if (text.size() > POWER_TEXT_LIMIT)
        text.resize(POWER_TEXT_LIMIT);
    return text;
}
