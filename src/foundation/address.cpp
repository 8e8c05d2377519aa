/*
 * Moves the address lines to and from one named stream; no line numbers are stored, so both loops
 * must visit m_Lines in the same order.
 */
#include "foundation/address.h"

#include "foundation/storage_helper.h"

namespace {
constexpr char ADDRESS_STREAM_NAME[] = "Address";
}

HRESULT CAddress::ReadFromStorage(CStorageHelper& storage)
{
    const auto stream = storage.OpenStream(ADDRESS_STREAM_NAME);
    if (!stream)
        return storage.HasElement(ADDRESS_STREAM_NAME) ? STG_E_READFAULT : S_OK;
    HRESULT hr = S_OK;
    for (std::string& line : m_Lines) {
        std::string value;
        hr = stream->ReadString(value);
        if (Failed(hr))
            break;
        // Taken over only after a successful read, so a failed one cannot spoil the line.
        line = std::move(value);
    }
    stream->CloseStream();
    return hr;
}

HRESULT CAddress::WriteToStorage(CStorageHelper& storage) const
{
    const auto stream = storage.CreateStream(ADDRESS_STREAM_NAME);
    if (!stream)
        return E_FAIL;
    HRESULT hr = S_OK;
    for (const std::string& line : m_Lines) {
        hr = stream->WriteString(line);
        if (Failed(hr))
            break;
    }
    // Reached after a failed write too.
    stream->CloseStream();
    return hr;
}
