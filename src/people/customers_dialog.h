#pragma once
// The "Customers" dialog: the current customer's line and the list of
// customers, in which the user chooses the current customer and adds,
// changes and removes customers. The values and operations are CCustomers's
// (customers.h).
#include "people/accounts/customers.h"

#include <QDialog>

#include <string>

class CAddressDataFile;
class CCurrentCustomer;
class CCustomerDataFile;
class CUserDataFile;
class QLineEdit;
class QListWidget;
class QPushButton;

class CCustomersDialog : public QDialog {
    Q_OBJECT
public:
    // Over the data-file manager's tables and the current customer.
    explicit CCustomersDialog(QWidget* parent = nullptr);
    // users: the names a customer may not take.
    CCustomersDialog(CCustomerDataFile& customers, CAddressDataFile& addresses, const CUserDataFile& users,
                     CCurrentCustomer& currentCustomer, QWidget* parent = nullptr);

    // Fills the current-customer line from the current customer again.
    void Init();
    // Name and company of the selected row; both empty when none is selected.
    void GetSelectedCustomer(std::string& name, std::string& company) const
    {
        m_Customers.GetSelectedCustomer(name, company);
    }

    QLineEdit* GetCurrentCustomerEdit() const { return m_Current; }
    QListWidget* GetList() const { return m_List; }
    QPushButton* GetSelectButton() const { return m_Select; }
    QPushButton* GetAddButton() const { return m_Add; }
    QPushButton* GetRemoveButton() const { return m_Remove; }
    QPushButton* GetChangeDetailsButton() const { return m_ChangeDetails; }

private:
    void build();
    // Shows the rows, the selection and the current-customer line, and
    // enables the buttons.
    void showRows();
    void onSelectionChanged();
    void onSelectCustomer();
    void onAddCustomer();
    void onRemoveCustomer();
    void onChangeDetails();

    const CUserDataFile& m_Users;
    CCustomers m_Customers;
    QLineEdit* m_Current = nullptr;
    QListWidget* m_List = nullptr;
    QPushButton* m_Select = nullptr;
    QPushButton* m_Add = nullptr;
    QPushButton* m_Remove = nullptr;
    QPushButton* m_ChangeDetails = nullptr;
};
