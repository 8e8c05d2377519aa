/*
 * SetDriveline stores the document and a copy of its driveline, and the first show then fills the
 * makers and the models of the current one. Selecting a model copies its record into m_Values,
 * from where GetDriveline hands it back. SetDriveline therefore has to precede Run.
 */
#include "dialogs/driveline_dialog.h"

#include "datafiles/driveline_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/string_ids.h"
#include "documents/config_doc.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "ui_driveline_dialog.h"

#include <QHeaderView>
#include <QPushButton>

// The display units are read once, here; a later change of the user's units does not reach an open
// dialog.
CDrivelineDlg::CDrivelineDlg(QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::DrivelineDialog>()), m_Values(CurrentDialogUnits())
{
    m_Ui->setupUi(this);
    connectButtons(*m_Ui->buttons);
    QHeaderView* header = m_Ui->models->header();
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

CDrivelineDlg::~CDrivelineDlg() = default;

void CDrivelineDlg::SetDriveline(CConfigDoc& document, const CDrivelineData& driveline)
{
    // The document is only borrowed and has to outlive the dialog, because Apply goes back to it.
    m_Document = &document;
    m_Values.driveline = driveline;
    if (document.IsPreDrivelineFile())
        ShowCaptionedMessage(LoadStringOrThrow(IDS_NO_DRIVELINE), tr("Warning").toStdString(),
                             MB_OK | MB_ICONINFORMATION);
}

void CDrivelineDlg::initialise()
{
    QTreeWidgetItem* heading = m_Ui->models->headerItem();
    heading->setText(0, QString::fromStdString(LoadStringOrThrow(IDS_DRIVELINE_MODEL)));
    heading->setText(1, QString::fromStdString(m_Values.TorqueHeading()));
    heading->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (const CDataFileManager* data = GetDataFileManager())
        m_Values.Build(data->GetDrivelineDataFile().GetDrivelines());
    {
        const QSignalBlocker block(m_Ui->maker);
        m_Ui->maker->clear();
        for (const std::string& maker : m_Values.Makers())
            m_Ui->maker->addItem(QString::fromStdString(maker));
        m_Ui->maker->setCurrentIndex(m_Values.OpeningMaker());
    }
    // Connected after the box is filled, so that filling it cannot start fillModels(false) and
    // lose the opening case.
    connect(m_Ui->maker, &QComboBox::currentIndexChanged, this, [this] { fillModels(false); });
    connect(m_Ui->models, &QTreeWidget::itemSelectionChanged, this, &CDrivelineDlg::onSelection);
    // The selection signal is already connected, so the opening row, if there is one, passes
    // through onSelection like a row the user picks.
    fillModels(true);
}

void CDrivelineDlg::fillModels(bool opening)
{
    const std::string maker =
        m_Ui->maker->currentIndex() < 0 ? std::string() : m_Ui->maker->currentText().toStdString();
    {
        // Signals stay blocked while the tree and m_Rows are rebuilt, so onSelection never sees
        // one without the other. They must end up in the same order, as the row number is the only
        // link between them.
        const QSignalBlocker block(m_Ui->models);
        m_Ui->models->clear();
        m_Rows = m_Values.Rows(maker);
        for (const DRIVELINE_ROW& row : m_Rows) {
            auto* item = new QTreeWidgetItem(m_Ui->models);
            item->setText(0, QString::fromStdString(row.model));
            item->setText(1, QString::fromStdString(row.torque));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Another maker chosen by the user brings its own proposal.
    m_Values.unlisted = false;
    // The search follows the reset of unlisted and the note follows the search, so the note shows
    // the state the search leaves. A negative row selects nothing, and onSelection does not run.
    const int row = opening ? m_Values.OpeningRow(m_Rows) : m_Values.FindRow(m_Rows);
    ShowUnlistedNote(*m_Ui->unlisted, m_Values.UnlistedNote());
    if (row >= 0)
        m_Ui->models->setCurrentItem(m_Ui->models->topLevelItem(row));
}

void CDrivelineDlg::onSelection()
{
    const QList<QTreeWidgetItem*> selected = m_Ui->models->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_Ui->models->indexOfTopLevelItem(selected.front());
    if (row >= 0 && row < static_cast<int>(m_Rows.size())) {
        // The third item in the tree has index 2 and takes m_Rows[2].record. A listed row also
        // ends the keeping of an unlisted driveline, so KeepsDriveline turns false and the note is
        // hidden.
        m_Values.driveline = m_Rows[static_cast<std::size_t>(row)].record;
        m_Values.unlisted = false;
        ShowUnlistedNote(*m_Ui->unlisted, {});
    }
}

bool CDrivelineDlg::takeFields()
{
    // An empty prompt means the values are accepted. Otherwise false stops both OK and Apply in
    // the base class, and the dialog stays open.
    const std::string prompt = m_Values.Validate();
    if (prompt.empty())
        return true;
    ShowMessage(prompt, MB_OK | MB_ICONWARNING);
    m_Ui->models->setFocus(Qt::OtherFocusReason);
    return false;
}

void CDrivelineDlg::applyTo(CConfigDoc& document)
{
    // Only Apply comes through here, and the base class shows an exception as a message. OK just
    // closes the dialog and makes Run return true.
    document.GetEditing().ApplyDriveline(this);
}

std::unique_ptr<CDrivelineEditor> MakeDrivelineDialog(QWidget* parent)
{
    return std::make_unique<CDrivelineDlg>(parent);
}
