/*
 * Lists gear combinations and lets the user mark each as removed or restored. The removed flag is
 * held twice, in m_Values.rows and in the list item's user data, and list row and vector index
 * must stay equal. SetTransmission fills both, mark changes both, and GetRemovedGears reads only
 * m_Values.
 */
#include "dialogs/gears_dialog.h"

#include "dialogs/tab_columns_delegate.h"
#include "foundation/message_sink.h"
#include "ui_gears_dialog.h"

#include <QPushButton>

CGearsDialog::CGearsDialog(QWidget* parent) : QDialog(parent), m_Ui(std::make_unique<Ui::GearsDialog>())
{
    m_Ui->setupUi(this);
    // The rows' data is whether the combination is removed: removed rows (1) are grey.
    m_Ui->gears->setItemDelegate(new CTabColumnsDelegate({28, 67}, 1, m_Ui->gears));
    m_Ui->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_Ui->buttons, &QDialogButtonBox::accepted, this, &CGearsDialog::accept);
    connect(m_Ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_Ui->removeGear, &QPushButton::clicked, this, [this] { mark(true); });
    connect(m_Ui->restoreGear, &QPushButton::clicked, this, [this] { mark(false); });
    connect(m_Ui->gears, &QListWidget::itemSelectionChanged, this, &CGearsDialog::onSelection);
}

CGearsDialog::~CGearsDialog() = default;

void CGearsDialog::SetTransmission(const CTransmission& transmission, const RemovedGearMask& mask)
{
    m_Values.Set(transmission, mask);
    // Clearing the list could otherwise call onSelection through itemSelectionChanged while the
    // rows are being rebuilt.
    const QSignalBlocker block(m_Ui->gears);
    m_Ui->gears->clear();
    for (int row = 0; row < static_cast<int>(m_Values.rows.size()); ++row) {
        auto* item = new QListWidgetItem(QString::fromStdString(m_Values.RowText(row)), m_Ui->gears);
        item->setData(Qt::UserRole, m_Values.rows[static_cast<std::size_t>(row)].removed ? 1 : 0);
    }
}

void CGearsDialog::GetRemovedGears(RemovedGearMask& mask) const
{
    mask = m_Values.GetMask();
}

void CGearsDialog::mark(bool removed)
{
    const int row = m_Ui->gears->currentRow();
    // A list can have a current row that is not selected, so both are tested. Without a selected
    // row the buttons do nothing.
    if (row < 0 || row >= static_cast<int>(m_Values.rows.size()) || !m_Ui->gears->currentItem()->isSelected())
        return;
    m_Values.rows[static_cast<std::size_t>(row)].removed = removed;
    m_Ui->gears->item(row)->setData(Qt::UserRole, removed ? 1 : 0);
    // The selection itself has not changed, so no signal comes, and the two buttons have to be
    // switched by hand.
    onSelection();
}

void CGearsDialog::onSelection()
{
    const int row = m_Ui->gears->currentRow();
    // With no valid current row the buttons keep their last state.
    if (row < 0 || row >= static_cast<int>(m_Values.rows.size()))
        return;
    const bool removed = m_Values.rows[static_cast<std::size_t>(row)].removed;
    m_Ui->removeGear->setEnabled(!removed);
    m_Ui->restoreGear->setEnabled(removed);
}

void CGearsDialog::accept()
{
    // A text from Check is the reason for refusal, and the dialog then stays open with its marks
    // kept.
    const std::string refused = m_Values.Check();
    if (!refused.empty()) {
        ShowMessage(refused, MB_OK | MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

bool CGearsChooser::ChooseRemovedGears(const CTransmission& transmission, RemovedGearMask& removed)
{
    CGearsDialog dialog(m_Parent);
    dialog.SetTransmission(transmission, removed);
    // The caller's mask is written only after OK, so Cancel leaves it untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.GetRemovedGears(removed);
    return true;
}
