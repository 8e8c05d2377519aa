/*
 * Shows the names held by m_Admin in a list and hands the user's actions on to it. A change of
 * selection goes to m_Admin, whose answers then enable or disable the buttons; a removal or an
 * edit that reports success fills the list again.
 */
#include "people/user_admin_dialog.h"

#include "dataset/data_file_manager.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "people/name_list.h"
#include "people/string_ids.h"
#include "people/user_details_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The data-file manager and the current user must both exist by now, since each is dereferenced at
// once.
CUserAdminDialog::CUserAdminDialog(QWidget* parent)
    : CUserAdminDialog(GetDataFileManager()->GetUserDataFile(), GetDataFileManager()->GetAddressDataFile(),
                       *GetCurrentUser(), parent)
{
}

CUserAdminDialog::CUserAdminDialog(CUserDataFile& users, CAddressDataFile& addresses,
                                   CCurrentUser& currentUser, QWidget* parent)
    : QDialog(parent), m_Users(users), m_Admin(users, addresses, currentUser)
{
    // The widgets come first because showRows() fills them, and Open() comes before it because it
    // reads the names and the selection. build() already asks MayRemoveUsers(), so that answer has
    // to be ready before Open().
    build();
    m_Admin.Open();
    showRows();
}

void CUserAdminDialog::build()
{
    setWindowTitle(tr("User Administration"));
    QLabel* label = nullptr;
    m_List = NewNameList(*this, tr("&Users:"), label);

    auto* close = new QPushButton(tr("Close"), this);
    close->setDefault(true);
    m_Remove = new QPushButton(tr("&Remove User"), this);
    m_ChangeDetails = new QPushButton(tr("Change &Details..."), this);
    m_Remove->setEnabled(false);
    m_ChangeDetails->setEnabled(false);
    // A disabled button shows its tip all the same: why it stays grey.
    if (!m_Admin.MayRemoveUsers())
        m_Remove->setToolTip(QString::fromStdString(LoadStringOrThrow(IDS_REMOVE_USER_NEEDS_FULL_ACCESS)));

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(label);
    listColumn->addWidget(m_List);
    auto* buttonColumn = new QVBoxLayout;
    // Puts Close level with the top of the list instead of its label: the gap is the label's
    // height plus the spacing beneath it.
    buttonColumn->addSpacing(label->sizeHint().height() + listColumn->spacing());
    buttonColumn->addWidget(close);
    buttonColumn->addWidget(m_Remove);
    buttonColumn->addWidget(m_ChangeDetails);
    buttonColumn->addStretch();
    LayOutNameList(*this, listColumn, buttonColumn);

    setTabOrder(m_List, close);
    setTabOrder(close, m_Remove);
    setTabOrder(m_Remove, m_ChangeDetails);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_Remove, &QPushButton::clicked, this, &CUserAdminDialog::onRemoveUser);
    connect(m_ChangeDetails, &QPushButton::clicked, this, &CUserAdminDialog::onChangeDetails);
    connect(m_List, &QListWidget::itemSelectionChanged, this, &CUserAdminDialog::onSelectionChanged);
    m_List->setFocus();
}

void CUserAdminDialog::showRows()
{
    ShowNameListRows(*m_List, m_Admin.Names(), m_Admin.GetSelected());
    // Called directly, so the buttons are right whether or not filling the list reports a change
    // of selection.
    updateButtons();
}

void CUserAdminDialog::updateButtons()
{
    m_ChangeDetails->setEnabled(m_Admin.CanChangeDetails());
    m_Remove->setEnabled(m_Admin.CanRemoveUser());
}

void CUserAdminDialog::onSelectionChanged()
{
    // m_Admin must know the new row before updateButtons() asks it what that row allows.
    m_Admin.Select(SelectedNameRow(*m_List));
    updateButtons();
}

void CUserAdminDialog::onRemoveUser()
{
    if (m_Admin.RemoveUser())
        showRows();
}

void CUserAdminDialog::onChangeDetails()
{
    CDetailsDialogEditor editor(m_Users, this);
    if (m_Admin.ChangeDetails(editor))
        showRows();
}
