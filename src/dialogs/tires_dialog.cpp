/*
 * Connects the controls for tire type, model and size to CTiresValues, which holds the state and
 * the rules. SetTires supplies the document and its tires; initialise then opens the values, fills
 * the controls and connects the type and model signals last, so that filling does not count as a
 * choice. A new type refills the models and the size, while a new model changes only the size and
 * the note about unlisted tires.
 */
#include "dialogs/tires_dialog.h"

#include "datafiles/tire_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "dialogs/values/field_checks.h"
#include "documents/config_doc.h"
#include "foundation/services.h"
#include "ui_tires_dialog.h"

#include <QPushButton>

#include <cmath>

namespace {

std::vector<CTireData> tireTable()
{
    const CDataFileManager* data = GetDataFileManager();
    return data ? TableRecords<CTireData>(data->GetTireDataFile()) : std::vector<CTireData>();
}

} // namespace

CTiresDialog::CTiresDialog(QWidget* parent)
    : CComponentDialog(parent), m_Ui(std::make_unique<Ui::TiresDialog>()),
      m_Values(CurrentDialogUnits(), tireTable())
{
    m_Ui->setupUi(this);
    connectButtons(*m_Ui->buttons);
    // Only the user's typing: the dialog's own setText does not count.
    connect(m_Ui->size, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_Values.TypeSize(ParseLeadingNumber(text.toStdString())); });
    for (const auto& [name, code] : CTiresValues::Types()) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), m_Ui->types);
        item->setData(Qt::UserRole, code);
    }
}

CTiresDialog::~CTiresDialog() = default;

void CTiresDialog::SetTires(CConfigDoc& document, const CTires& tires)
{
    m_Document = &document;
    m_Values.Set(tires);
}

void CTiresDialog::initialise()
{
    m_Ui->sizeUnit->setText(QString::fromStdString(m_Values.SizeLabel()));
    const int type = m_Values.Open();
    {
        const QSignalBlocker block(m_Ui->types);
        // Open's result is used as a row number, whereas onType reads the type code from the
        // item's data.
        m_Ui->types->setCurrentRow(type);
    }
    fillModels();
    showSize();
    connect(m_Ui->types, &QListWidget::currentRowChanged, this, &CTiresDialog::onType);
    connect(m_Ui->model, &QComboBox::currentIndexChanged, this, &CTiresDialog::onModel);
}

void CTiresDialog::fillModels()
{
    // Unblocked, clearing and adding would run onModel and overwrite the model index that is
    // restored at the end.
    const QSignalBlocker block(m_Ui->model);
    m_Ui->model->clear();
    for (const auto& [model, position] : m_Values.Models())
        m_Ui->model->addItem(QString::fromStdString(model), position);
    m_Ui->model->setCurrentIndex(m_Values.ModelIndex());
}

void CTiresDialog::showSize()
{
    m_Ui->size->setText(QString::number(m_Values.shownSize));
    ShowUnlistedNote(*m_Ui->unlisted, m_Values.UnlistedNote());
}

void CTiresDialog::onType()
{
    const QListWidgetItem* item = m_Ui->types->currentItem();
    // No current row counts as type 0.
    m_Values.SelectType(item ? item->data(Qt::UserRole).toInt() : 0);
    fillModels();
    showSize();
}

void CTiresDialog::onModel()
{
    m_Values.SelectModel(m_Ui->model->currentIndex());
    showSize();
}

// The size must lie between SizeLow and SizeHigh; on a failure shownSize keeps its old value.
bool CTiresDialog::takeFields()
{
    double size = 0.0;
    CFieldValidator checks;
    checks.AddNumber(m_Ui->size, m_Values.SizeLow(), m_Values.SizeHigh(), size);
    if (!checks.Validate())
        return false;
    // The size is kept as a whole number, with halves rounded away from zero: 512.5 becomes 513.
    m_Values.shownSize = std::lround(size);
    return true;
}

void CTiresDialog::applyTo(CConfigDoc& document)
{
    // The dialog passes itself as the tires' editor, so the document can read the values through
    // GetTires.
    document.GetEditing().ApplyTires(this);
}

std::unique_ptr<CTiresEditor> MakeTiresDialog(QWidget* parent)
{
    return std::make_unique<CTiresDialog>(parent);
}
