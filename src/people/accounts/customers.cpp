/*
 * Keeps a sorted list of customer rows in memory in step with two data files and with a current
 * customer object shared by reference. Open fills the rows from the files, and the later
 * operations edit single rows instead of reading everything again. Adding, changing and removing
 * go to the files first; rows and current customer are touched only after the files report
 * DF_SUCCESS. The selection is an index into the rows, so each insertion or erasure is followed by
 * a Select before the index is used again.
 */
#include "people/accounts/customers.h"

#include "datafiles/address_data_file.h"
#include "datafiles/customer_data_file.h"
#include "foundation/current_customer.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "foundation/string_table.h"
#include "people/accounts/listed_names.h"
#include "people/accounts/stored_details.h"
#include "people/accounts/user_details.h"
#include "people/string_ids.h"

#include <algorithm>
#include <utility>

namespace {
// Compares the whole row text, so customers of the same name are ordered by company.
bool RowBefore(const CCustomers::Row& a, const CCustomers::Row& b)
{
    return ListedBefore(a.Text(), b.Text());
}
} // namespace

std::string CustomerLine(const std::string& name, const std::string& company)
{
    return name + " (" + company + ")";
}

CCustomers::CCustomers(CCustomerDataFile& customers, CAddressDataFile& addresses,
                       CCurrentCustomer& currentCustomer)
    : m_Customers(customers), m_Addresses(addresses), m_CurrentCustomer(currentCustomer)
{
}

void CCustomers::Init()
{
    // One of the two is enough: an empty name with the company "Acme" gives the line " (Acme)".
    const bool chosen = !m_CurrentCustomer.m_Name.empty() || !m_CurrentCustomer.Company().empty();
    m_CurrentLine =
        chosen ? CustomerLine(m_CurrentCustomer.m_Name, m_CurrentCustomer.Company()) : std::string();
}

void CCustomers::Open()
{
    m_Rows.clear();
    CCustomerData customer;
    CAddressData address;
    for (int i = 0; i < m_Customers.GetCount(); ++i) {
        // The address is looked up only after the record was read, because its number comes from
        // that record. Skipped records make row numbers differ from record numbers, so rows are
        // traced back to records by name.
        if (m_Customers.GetRecord(customer, i) != DF_SUCCESS ||
            m_Addresses.GetAddress(address, customer.m_AddressId) != DF_SUCCESS)
            continue;
        m_Rows.push_back({customer.m_Name, address.m_CompanyName});
    }
    // Rows with identical text keep the order of the file.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), RowBefore);
    const auto current = std::find_if(m_Rows.begin(), m_Rows.end(), [this](const Row& row) {
        return SameName(row.name, m_CurrentCustomer.m_Name);
    });
    Select(current != m_Rows.end() ? static_cast<int>(current - m_Rows.begin()) : -1);
}

// With three rows, 0 to 2 are kept and 3 becomes -1. On an empty list even 0 becomes -1, which
// RemoveCustomer relies on after deleting the last row.
void CCustomers::Select(int row)
{
    m_Selected = row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1;
}

void CCustomers::GetSelectedCustomer(std::string& name, std::string& company) const
{
    if (m_Selected < 0) {
        name.clear();
        company.clear();
        return;
    }
    const Row& row = m_Rows[static_cast<std::size_t>(m_Selected)];
    name = row.name;
    company = row.company;
}

void CCustomers::SelectCustomer()
{
    std::string name;
    std::string company;
    GetSelectedCustomer(name, company);
    CCustomerData customer;
    // Having no selection shows up here as an empty name, and the file is then not searched.
    if (name.empty() || m_Customers.GetCustomer(customer, name) != DF_SUCCESS) {
        m_CurrentCustomer.Clear();
        // The line below is built from this record, so it is reset and not used as the failed
        // lookup left it.
        customer.Reset();
    } else {
        takeCurrent(customer.m_Name, customer.m_Title, customer.m_AddressId);
    }
    const bool chosen = !customer.m_Name.empty() || !company.empty();
    m_CurrentLine = chosen ? CustomerLine(customer.m_Name, company) : std::string();
}

bool CCustomers::AddCustomer(CDetailsEditor& editor)
{
    CUserDetails details;
    if (!editor.Edit(details))
        return false;
    CCustomerData customer;
    customer.m_Name = details.m_Name;
    customer.m_Title = details.m_Title;
    // Only name and title were filled in above; the address number read below has to come from
    // this call, which is why customer is passed on and then used again.
    if (m_Customers.AddCustomerWithAddress(customer, details.GetAddress(), m_Addresses, true) != DF_SUCCESS)
        return false;
    CAddressData address;
    // The company is read back from the address file, so the row shows it as stored, not as typed.
    m_Addresses.GetAddress(address, customer.m_AddressId);
    // Selecting comes before the line is set, because the line is taken from the selected row.
    Select(insertSorted({customer.m_Name, address.m_CompanyName}));
    takeCurrent(customer.m_Name, customer.m_Title, customer.m_AddressId);
    m_CurrentLine = m_Rows[static_cast<std::size_t>(m_Selected)].Text();
    return true;
}

bool CCustomers::ChangeDetails(CDetailsEditor& editor)
{
    std::string name;
    std::string company;
    GetSelectedCustomer(name, company);
    CCustomerData before;
    if (name.empty() || m_Customers.GetCustomer(before, name) != DF_SUCCESS)
        return false;
    // The callback gets the old name separately because changed already carries the new one, and
    // the file needs the old name to find the record.
    const std::optional<CCustomerData> stored = ChangeStoredDetails(
        before, m_Addresses, editor,
        [this](const std::string& oldName, CCustomerData& changed, const CAddress& address) {
            return m_Customers.ModifyCustomerWithAddress(oldName, changed, address, m_Addresses, true);
        });
    if (!stored)
        return false;
    const CCustomerData& changed = *stored;

    CAddressData address;
    m_Addresses.GetAddress(address, changed.m_AddressId);
    // The old row goes first, while m_Selected still points at it; inserting first could shift it.
    // With Ann, Bob, Cid and Bob renamed to Dan, row 1 is erased, Dan is inserted at index 2 and
    // row 2 is selected.
    m_Rows.erase(m_Rows.begin() + m_Selected);
    Select(insertSorted({changed.m_Name, address.m_CompanyName}));
    // Compared with the old name, since that is what the current customer still holds after a
    // rename.
    if (SameName(before.m_Name, m_CurrentCustomer.m_Name)) {
        takeCurrent(changed.m_Name, changed.m_Title, changed.m_AddressId);
        m_CurrentLine = m_Rows[static_cast<std::size_t>(m_Selected)].Text();
    }
    return true;
}

bool CCustomers::RemoveCustomer()
{
    std::string name;
    std::string company;
    GetSelectedCustomer(name, company);
    if (name.empty())
        return false;
    if (ShowMessage(FormatText(IDS_REALLY_DELETE, name.c_str()), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (m_Customers.DeleteCustomerWithAddress(name, m_Addresses, true) != DF_SUCCESS)
        return false;
    const int removed = m_Selected;
    m_Rows.erase(m_Rows.begin() + removed);
    // Removing row 2 selects row 1; removing row 0 selects the row that moved up into its place.
    // This comes before SelectCustomer, which works on the new selection.
    Select(std::max(removed - 1, 0));
    if (name == m_CurrentCustomer.m_Name)
        SelectCustomer();
    return true;
}

// Needs rows already sorted by RowBefore. A row equal to existing ones goes after them, as the
// stable sort in Open would place a later record.
int CCustomers::insertSorted(Row row)
{
    // The index before the insertion: the insertion may move the rows, and
    // begin() taken after it in the same expression may be the old one.
    const auto index = std::upper_bound(m_Rows.begin(), m_Rows.end(), row, RowBefore) - m_Rows.begin();
    m_Rows.insert(m_Rows.begin() + index, std::move(row));
    return static_cast<int>(index);
}

void CCustomers::takeCurrent(const std::string& name, const std::string& title, int addressId)
{
    CAddressData address;
    m_CurrentCustomer.m_Name = name;
    m_CurrentCustomer.m_Title = title;
    // Emptied first, so that a failed address read leaves no address instead of the previous
    // customer's.
    m_CurrentCustomer.m_Address = CAddress();
    if (m_Addresses.GetAddress(address, addressId) == DF_SUCCESS)
        m_CurrentCustomer.m_Address.SetFromAddressData(address);
}
