/*
 * Keeps the rows of a comparison and moves them between memory and a storage. Write puts down the
 * route settings, then a header stream with row count, comment and kind, then one storage per row,
 * and Read takes them back in that order. The result code of each stage is handed to the next, so
 * a failure in the settings or header also reaches the row helpers.
 */
#include "simulation/sim_store.h"

#include "foundation/storage_helper.h"
#include "simulation/row_storages.h"

#include <string>
#include <vector>

namespace {

constexpr const char* ROW_STORAGE_PREFIX = "SimTable_";

} // namespace

std::string CSimStore::RowStorageName(std::size_t index)
{
    return ROW_STORAGE_PREFIX + std::to_string(index);
}

CSimTable& CSimStore::AddRow()
{
    // Rows are held by pointer, so the returned reference stays valid while more rows are added,
    // until its own row is removed.
    m_Rows.push_back(std::make_unique<CSimTable>());
    return *m_Rows.back();
}

std::size_t CSimStore::RemoveDescription(const std::string& description)
{
    return std::erase_if(m_Rows, [&](const std::unique_ptr<CSimTable>& row) {
        return row && row->m_Description == description;
    });
}

void CSimStore::Copy(const CSimStore* other)
{
    // Without the self check, RemoveAll would destroy the very rows about to be copied.
    if (!other || other == this)
        return;
    RemoveAll();
    CRouteDataSettings::Copy(other);
    m_Comment = other->m_Comment;
    m_Automatic = other->m_Automatic;
    for (const std::unique_ptr<CSimTable>& row : other->m_Rows)
        AddRow().Copy(row.get());
}

HRESULT CSimStore::Write(CStorageHelper& storage) const
{
    HRESULT hr = CRouteDataSettings::Write(storage);
    std::unique_ptr<CStorageHelper> header = storage.CreateStream(SIM_STORE_HEADER_STREAM);
    if (!header) {
        hr = E_FAIL;
    } else {
        if (Succeeded(hr))
            hr = header->WriteLong(static_cast<std::int32_t>(m_Rows.size()));
        if (Succeeded(hr))
            hr = header->WriteString(m_Comment);
        if (Succeeded(hr))
            hr = header->WriteLong(m_Automatic);
        header->CloseStream();
    }

    return WriteRowStorages(storage, m_Rows, RowStorageName, hr);
}

HRESULT CSimStore::Read(CStorageHelper& storage, std::int16_t version)
{
    RemoveAll();
    // High byte, then low byte: 0x0203 gives 2 and 3. The mask drops the sign bits a negative word
    // brings along when shifted.
    if (IsNewerDocumentVersion((version >> 8) & 0xFF, version & 0xFF))
        return TORVANE_E_NEWERVERSION;
    HRESULT hr = CRouteDataSettings::Read(storage, version);

    std::int32_t count = 0;
    std::unique_ptr<CStorageHelper> header = storage.OpenStream(SIM_STORE_HEADER_STREAM);
    if (!header) {
        hr = E_FAIL;
    } else {
        if (Succeeded(hr))
            hr = header->ReadLong(count);
        if (Succeeded(hr))
            hr = header->ReadString(m_Comment);
        std::int32_t automatic = 0;
        if (Succeeded(hr))
            hr = header->ReadLong(automatic);
        m_Automatic = Succeeded(hr) ? automatic : 0;
        header->CloseStream();
    }
    hr = ReadRowStorages(
        storage, count, version, RowStorageName, [this]() -> CSimTable& { return AddRow(); }, hr);
    // AddRow appends to the store during reading, so rows read before the failure are still in it.
    if (Failed(hr))
        RemoveAll();
    return hr;
}

std::vector<std::string> ComparisonRowLines(const CSimStore& store)
{
    return RowLines(store.m_Rows, CSimStore::MAX_ROWS);
}
