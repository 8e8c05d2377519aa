#pragma once
// The rows of a comparison file, one sub-storage each ("Config_0",
// "SimTable_1", ...), written and read the same way by both comparison
// stores, and the lines their edit dialogs and stand-in windows list.
#include "foundation/hresult.h"
#include "foundation/storage_helper.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Writes each row into the sub-storage storageName(i); the first failure (or
// hr, when it failed already) is returned, and a missing row fails at once.
template <class TRow, class TName>
[[nodiscard]] HRESULT WriteRowStorages(CStorageHelper& storage,
                                       const std::vector<std::unique_ptr<TRow>>& rows, TName storageName,
                                       HRESULT hr)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i])
            return E_FAIL;
        std::unique_ptr<CStorageHelper> rowStorage = storage.CreateSubStorage(storageName(i));
        if (!rowStorage) {
            hr = E_FAIL;
            continue;
        }
        if (Succeeded(hr))
            hr = rows[i]->Write(*rowStorage);
        rowStorage->CloseStorage();
    }
    return hr;
}

// Reads count rows into addRow() from the sub-storages storageName(0) to
// storageName(count - 1), after hr. A damaged count ends at the first row
// storage that is not there; a row storage past the count means the count
// was damaged (the writer stores no other), and its rows would be dropped
// unseen: both fail.
template <class TAddRow, class TName>
[[nodiscard]] HRESULT ReadRowStorages(CStorageHelper& storage, std::int32_t count, std::int16_t version,
                                      TName storageName, TAddRow addRow, HRESULT hr)
{
    if (Succeeded(hr) && count < 0)
        hr = STG_E_DOCFILECORRUPT;
    for (std::int32_t i = 0; i < count && Succeeded(hr); ++i) {
        std::unique_ptr<CStorageHelper> rowStorage =
            storage.OpenSubStorage(storageName(static_cast<std::size_t>(i)));
        if (!rowStorage) {
            hr = E_FAIL;
            break;
        }
        hr = addRow().Read(*rowStorage, version);
        rowStorage->CloseStorage();
    }
    if (Succeeded(hr) && storage.HasElement(storageName(static_cast<std::size_t>(count))))
        hr = STG_E_DOCFILECORRUPT;
    return hr;
}

// "description<TAB>subject" of each of the first maxRows rows.
template <class TRow>
std::vector<std::string> RowLines(const std::vector<std::unique_ptr<TRow>>& rows, std::size_t maxRows)
{
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        if (lines.size() == maxRows)
            break;
        if (row)
            lines.push_back(row->m_Description + '\t' + row->m_Subject);
    }
    return lines;
}

// Removes the rows at the list positions selected (as an edit dialog's list
// shows them), each once and at most most of them, the lowest first.
template <class TRow>
void RemoveRowsAt(std::vector<std::unique_ptr<TRow>>& rows, std::vector<int> selected, std::size_t most)
{
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    if (selected.size() > most)
        selected.resize(most);
    // Each removal moves the rows behind it up one position.
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const long position = static_cast<long>(selected[k]) - static_cast<long>(k);
        if (position >= 0 && position < static_cast<long>(rows.size()))
            rows.erase(rows.begin() + position);
    }
}
