/*
 * Shows the customers and hands each click to m_Customers, which holds the rows, the selection and
 * the current customer. When an add, a removal or a change of details reports success, showRows
 * fills the list again from there. In the other direction, a selection made in the list reaches
 * m_Customers through onSelectionChanged, so the buttons act on the highlighted row.
 */
#include "people/customers_dialog.h"

#include "dataset/data_file_manager.h"
#include "foundation/services.h"
#include "people/name_list.h"
#include "people/user_details_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Delegates to the constructor below. GetCurrentCustomer is dereferenced here, so there must be a
// current-customer object before the dialog is made.
CCustomersDialog::CCustomersDialog(QWidget* parent)
    : CCustomersDialog(GetDataFileManager()->GetCustomerDataFile(),
                       GetDataFileManager()->GetAddressDataFile(), GetDataFileManager()->GetUserDataFile(),
                       *GetCurrentCustomer(), parent)
{
}

// The user table is kept by reference and read at each later add or change, so it must outlive the
// dialog.
CCustomersDialog::CCustomersDialog(CCustomerDataFile& customers, CAddressDataFile& addresses,
                                   const CUserDataFile& users, CCurrentCustomer& currentCustomer,
                                   QWidget* parent)
    : QDialog(parent), m_Users(users), m_Customers(customers, addresses, currentCustomer)
{
    // The widgets come first because showRows writes to them, and it runs last so that it shows
    // the rows as Init and Open leave them.
    build();
    m_Customers.Init();
    m_Customers.Open();
    showRows();
}

void CCustomersDialog::Init()
{
    // Only the line above the list is refreshed; the rows and the highlighted one stay as they are
    // on screen.
    m_Customers.Init();
    m_Current->setText(QString::fromStdString(m_Customers.GetCurrentCustomerLine()));
}

void CCustomersDialog::build()
{
    setWindowTitle(tr("Customers"));
    m_Current = new QLineEdit(this);
    m_Current->setReadOnly(true);
    auto* currentLabel = new QLabel(tr("C&urrent Customer:"), this);
    currentLabel->setBuddy(m_Current);
    // Filled in by NewNameList through its reference parameter; needed further down to place the
    // label above the list.
    QLabel* listLabel = nullptr;
    m_List = NewNameList(*this, tr("&Customers:"), listLabel);
    // Room for a whole row: a name of 30 and a company of 40 characters.
    m_List->setMinimumWidth(m_List->fontMetrics().averageCharWidth() * 50);

    auto* close = new QPushButton(tr("Close"), this);
    // Enter pressed in the list closes the dialog; a push button that has the focus takes Enter
    // itself.
    close->setDefault(true);
    m_Select = new QPushButton(tr("&Select Customer"), this);
    m_Add = new QPushButton(tr("&Add Customer..."), this);
    m_Remove = new QPushButton(tr("&Remove Customer"), this);
    m_ChangeDetails = new QPushButton(tr("Change &Details..."), this);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(currentLabel);
    listColumn->addWidget(m_Current);
    listColumn->addSpacing(listColumn->spacing());
    listColumn->addWidget(listLabel);
    listColumn->addWidget(m_List);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(close);
    buttonColumn->addSpacing(buttonColumn->spacing() * 2);
    buttonColumn->addWidget(m_Select);
    buttonColumn->addWidget(m_Add);
    buttonColumn->addWidget(m_Remove);
    buttonColumn->addWidget(m_ChangeDetails);
    buttonColumn->addStretch();
    LayOutNameList(*this, listColumn, buttonColumn);

    // Each call puts its second widget right after its first, so the pairs must run in sequence
    // from top to bottom.
    setTabOrder(m_Current, m_List);
    setTabOrder(m_List, close);
    setTabOrder(close, m_Select);
    setTabOrder(m_Select, m_Add);
    setTabOrder(m_Add, m_Remove);
    setTabOrder(m_Remove, m_ChangeDetails);
    // Close has nothing to save or undo: each handler has already passed its change to
    // m_Customers.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_Select, &QPushButton::clicked, this, &CCustomersDialog::onSelectCustomer);
    connect(m_Add, &QPushButton::clicked, this, &CCustomersDialog::onAddCustomer);
    connect(m_Remove, &QPushButton::clicked, this, &CCustomersDialog::onRemoveCustomer);
    connect(m_ChangeDetails, &QPushButton::clicked, this, &CCustomersDialog::onChangeDetails);
    // The first click of a double click has already selected the row, so the handler needs no item
    // and Qt drops the signal's argument.
    connect(m_List, &QListWidget::itemDoubleClicked, this, &CCustomersDialog::onSelectCustomer);
    connect(m_List, &QListWidget::itemSelectionChanged, this, &CCustomersDialog::onSelectionChanged);
    m_List->setFocus();
}

void CCustomersDialog::showRows()
{
    std::vector<std::string> rows;
    for (const CCustomers::Row& row : m_Customers.Rows())
        rows.push_back(row.Text());
    // The selection is taken from m_Customers, since refilling the list discards its own.
    ShowNameListRows(*m_List, rows, m_Customers.GetSelected());
    m_Current->setText(QString::fromStdString(m_Customers.GetCurrentCustomerLine()));
    // Add is left out, so that a first customer can be added to an empty list.
    const bool any = m_Customers.HasCustomers();
    m_Select->setEnabled(any);
    m_Remove->setEnabled(any);
    m_ChangeDetails->setEnabled(any);
}

void CCustomersDialog::onSelectionChanged()
{
    // Passes -1 when the selection was cleared. It does not run while showRows refills the list,
    // as the list's signals are blocked then.
    m_Customers.Select(SelectedNameRow(*m_List));
}

void CCustomersDialog::onSelectCustomer()
{
    m_Customers.SelectCustomer();
    // The rows do not depend on this choice here, so the list is not refilled and keeps its scroll
    // position.
    m_Current->setText(QString::fromStdString(m_Customers.GetCurrentCustomerLine()));
}

void CCustomersDialog::onAddCustomer()
{
    // Lives for this one call. When AddCustomer returns false, the list is left untouched.
    CDetailsDialogEditor editor(m_Users, this);
    if (m_Customers.AddCustomer(editor))
        showRows();
}

void CCustomersDialog::onRemoveCustomer()
{
    if (m_Customers.RemoveCustomer())
        showRows();
}

void CCustomersDialog::onChangeDetails()
{
    CDetailsDialogEditor editor(m_Users, this);
    if (m_Customers.ChangeDetails(editor))
        showRows();
}
