#pragma once
// The customer the current work is for: name, title and address. The
// application owns the one instance; a configuration file keeps it as its
// "Customer" storage (a "Name" stream with name and title, an "Address"
// stream with the eight lines) and replaces it when it is opened.
#include "foundation/address.h"
#include "foundation/hresult.h"

#include <string>

class CStorageHelper;

class CCurrentCustomer {
public:
    const std::string& Company() const { return m_Address.Company(); }
    // Empties name, title and address: no customer chosen.
    void Clear() { *this = CCurrentCustomer(); }

    // Creates the "Customer" storage in storage (replacing one of that name)
    // with its two streams. E_FAIL when the storage or a stream cannot be
    // created, else the result of the first failing write or of the commit.
    [[nodiscard]] HRESULT WriteToStorage(CStorageHelper& storage) const;
    // Reads the "Customer" storage of storage into this customer. E_FAIL when
    // the storage or its "Name" stream is missing (this customer then keeps
    // what was read before the failure). A storage without "Address" is no
    // error: the address lines stay as they were. fileVersion is the
    // document's and changes nothing here.
    [[nodiscard]] HRESULT ReadFromStorage(CStorageHelper& storage, int fileVersion);

    bool operator==(const CCurrentCustomer&) const = default;

    CAddress m_Address;
    std::string m_Name; // empty when no customer is chosen
    std::string m_Title;
};
