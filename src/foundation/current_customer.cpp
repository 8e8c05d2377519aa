/*
 * Saves and loads the customer as one sub-storage, where both directions go through name, title
 * and address in the same order and skip the remaining steps after the first failure.
 */
#include "foundation/current_customer.h"

#include "foundation/storage_helper.h"

namespace {
constexpr char CUSTOMER_STORAGE_NAME[] = "Customer";
constexpr char NAME_STREAM_NAME[] = "Name";
} // namespace

HRESULT CCurrentCustomer::WriteToStorage(CStorageHelper& storage) const
{
    const auto customer = storage.CreateSubStorage(CUSTOMER_STORAGE_NAME);
    if (!customer)
        return E_FAIL;
    HRESULT hr = E_FAIL;
    if (const auto stream = customer->CreateStream(NAME_STREAM_NAME)) {
        hr = stream->WriteString(m_Name);
        if (Succeeded(hr))
            hr = stream->WriteString(m_Title);
        stream->CloseStream();
    }
    // The address follows only once the name stream is closed, and the commit comes last, so a
    // failed write leaves the sub-storage uncommitted.
    if (Succeeded(hr))
        hr = m_Address.WriteToStorage(*customer);
    if (Succeeded(hr))
        hr = customer->Commit();
    // Reached after a failure as well, so a sub-storage that was opened is also closed.
    customer->CloseStorage();
    return hr;
}

HRESULT CCurrentCustomer::ReadFromStorage(CStorageHelper& storage, int /*fileVersion*/)
{
    const auto customer = storage.OpenSubStorage(CUSTOMER_STORAGE_NAME);
    if (!customer)
        return E_FAIL;
    HRESULT hr = E_FAIL;
    if (const auto stream = customer->OpenStream(NAME_STREAM_NAME)) {
        hr = stream->ReadString(m_Name);
        if (Succeeded(hr))
            hr = stream->ReadString(m_Title);
        stream->CloseStream();
    }
    if (Succeeded(hr))
        hr = m_Address.ReadFromStorage(*customer);
    customer->CloseStorage();
    return hr;
}
