#pragma once
// The values and operations of the "Customers" dialog: the sorted list of the
// customers, each row reading "name (company)", the line that names the
// current customer, and choosing, adding, changing and removing customers.
// The dialog (customers_dialog.h) only shows this.
//
// Adding, changing and removing touch the customer and the address table
// together: they are checked whole, taken back from both tables when a save
// fails, and a failure is told through the message sink; the list and the
// current customer then stay as they were.
#include <string>
#include <vector>

class CAddressDataFile;
class CCurrentCustomer;
class CCustomerDataFile;
class CDetailsEditor;

// "name (company)", the form of a list row and of the current-customer line.
std::string CustomerLine(const std::string& name, const std::string& company);

class CCustomers {
public:
    // One row of the list, with the values it was made from: the customer's
    // name as its record spells it and the company line of its address.
    struct Row {
        std::string name;
        std::string company;
        std::string Text() const { return CustomerLine(name, company); }
    };

    CCustomers(CCustomerDataFile& customers, CAddressDataFile& addresses, CCurrentCustomer& currentCustomer);

    // The current-customer line from the current customer: "name (company)"
    // when it has a name or a company, else empty.
    void Init();
    // Lists every customer whose address record is there, sorted, and
    // selects the current customer's row (any letter case), or none.
    void Open();

    const std::vector<Row>& Rows() const { return m_Rows; }
    const std::string& GetCurrentCustomerLine() const { return m_CurrentLine; }
    // The selected row; -1 when none.
    int GetSelected() const { return m_Selected; }
    // Selects a row; any other number selects none.
    void Select(int row);
    // Name and company of the selected row; both empty when none is selected.
    void GetSelectedCustomer(std::string& name, std::string& company) const;
    // Select, Remove and Change Details have something to work on.
    bool HasCustomers() const { return !m_Rows.empty(); }

    // The selected customer becomes the current one, with the title and
    // address of its records; with none selected (or its record gone) the
    // current customer is cleared.
    void SelectCustomer();
    // Asks for a new customer in the Details dialog and adds it with its
    // address; the new row is selected and the customer becomes the current
    // one. True when added.
    [[nodiscard]] bool AddCustomer(CDetailsEditor& editor);
    // Shows the selected customer in the Details dialog and stores the
    // changes in both tables; "This name has already been used." when the
    // new name is another customer's. The row is replaced and selected; when
    // it was the current customer, the current customer takes the new values.
    // True when changed.
    [[nodiscard]] bool ChangeDetails(CDetailsEditor& editor);
    // Asks "Do you really want to delete <name>?"; on Yes removes the
    // selected customer and its address and selects the row before it (the
    // new first row when it was the first). When it was the current customer,
    // the newly selected one becomes current, or none when the list is empty.
    // True when removed.
    [[nodiscard]] bool RemoveCustomer();

private:
    // Puts row in its sorted place and returns its index.
    int insertSorted(Row row);
    void takeCurrent(const std::string& name, const std::string& title, int addressId);

    CCustomerDataFile& m_Customers;
    CAddressDataFile& m_Addresses;
    CCurrentCustomer& m_CurrentCustomer;
    std::vector<Row> m_Rows;
    int m_Selected = -1;
    std::string m_CurrentLine;
};
