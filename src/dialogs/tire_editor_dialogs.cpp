/*
 * Lets the user browse the tire table by type and model, and add, change or delete its records.
 * Choosing a type reads the table again into m_Records and refills the models; choosing a model
 * shows its size and decides whether Modify and Delete are enabled. The editor dialog gathers its
 * fields into its own values and has them accepted against the tire data file. After an accepted
 * edit or a deletion the browser runs onType again, so that its copy of the records matches the
 * table.
 */
#include "dialogs/tire_editor_dialogs.h"

#include "datafiles/tire_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "dialogs/values/tires_values.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "uikit/window_helpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Without a data file manager the result is an empty list, so callers need no check of their own.
std::vector<CTireData> tireRecords()
{
    const CDataFileManager* data = GetDataFileManager();
    return data ? TableRecords<CTireData>(data->GetTireDataFile()) : std::vector<CTireData>();
}

// The five types, the one of type chosen (else the first).
void fillTypes(QListWidget* list, int type)
{
    // Keeps a slot connected to the list from running on a half-filled one.
    const QSignalBlocker block(list);
    int chosen = 0;
    for (const auto& [name, code] : CTiresValues::Types()) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), list);
        item->setData(Qt::UserRole, code);
        // An item built with the list as parent is already its last row, so a match on the third
        // type gives a count of 3 and row 2.
        if (code == type)
            chosen = list->count() - 1;
    }
    list->setCurrentRow(chosen);
    // Sized for five rows: a row hint of 16 and a frame of 1 give 80 + 2 + 4 = 86 pixels.
    list->setMaximumHeight(list->sizeHintForRow(0) * 5 + 2 * list->frameWidth() + 4);
}

// With nothing selected the type counts as 0.
int typeOf(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

} // namespace

// The controls take their first contents from m_Values, which is built before the body runs.
// Afterwards only the type is copied back as it changes; model and size are read when OK is
// pressed.
CTiresEdDialog::CTiresEdDialog(CTiresEdValues::Mode mode, int type, const CTireData* chosen, QWidget* parent)
    : QDialog(parent), m_Values(mode, CurrentDialogUnits(), type, chosen)
{
    setWindowTitle(tr("Tires Data Editor"));
    m_Types = new QListWidget(this);
    fillTypes(m_Types, m_Values.type);
    m_Model = new QLineEdit(QString::fromStdString(m_Values.model), this);
    m_Model->setMaxLength(static_cast<int>(TIRE_ED_MODEL_LENGTH));
    m_Size = new QLineEdit(QString::fromStdString(m_Values.sizeText), this);
    m_Unit = new QLabel(QString::fromStdString("revs/" + CurrentDialogUnits().GetDistanceLabel()), this);

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(tr("&Type:"), m_Types, this), 0, 0, Qt::AlignTop);
    grid->addWidget(m_Types, 0, 1, 1, 2);
    grid->addWidget(BuddyLabel(tr("&Model:"), m_Model, this), 1, 0);
    grid->addWidget(m_Model, 1, 1, 1, 2);
    grid->addWidget(BuddyLabel(tr("&Size:"), m_Size, this), 2, 0);
    grid->addWidget(m_Size, 2, 1);
    grid->addWidget(m_Unit, 2, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CTiresEdDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    connect(m_Types, &QListWidget::itemSelectionChanged, this, [this] { m_Values.type = typeOf(m_Types); });
}

CTiresEdDialog::~CTiresEdDialog() = default;

// Copies the controls into m_Values and lets its Accept decide. A refusal is told to the user and
// leaves the dialog open for correction; without a data file manager, OK does nothing.
void CTiresEdDialog::accept()
{
    CDataFileManager* data = GetDataFileManager();
    if (!data)
        return;
    m_Values.type = typeOf(m_Types);
    m_Values.model = m_Model->text().toStdString();
    m_Values.sizeText = m_Size->text().toStdString();
    int field = -1;
    // Accept names the field before the refusal is told on it.
    const EditorRefusal refused = m_Values.Accept(data->GetTireDataFile(), field);
    // Field 0 stands for the model and 1 for the size; any other value, such as the initial -1,
    // ties the message to no control.
    if (TellRefusal(refused, field == 0 ? m_Model : field == 1 ? m_Size : nullptr))
        return;
    QDialog::accept();
}

CTiresSelDialog::CTiresSelDialog(QWidget* parent) : QDialog(parent), m_Values(CurrentDialogUnits())
{
    setWindowTitle(tr("Tires Data Selection"));
    m_Types = new QListWidget(this);
    m_Models = new QComboBox(this);
    m_Size = new QLabel(this);
    m_Size->setMinimumWidth(60);
    m_Unit = new QLabel(QString::fromStdString(m_Values.SizeLabel()), this);
    m_Add = new QPushButton(tr("&Add..."), this);
    m_Modify = new QPushButton(tr("M&odify..."), this);
    m_Delete = new QPushButton(tr("&Delete"), this);
    // A focused auto-default button would take the Enter key from Close.
    for (QPushButton* button : {m_Add, m_Modify, m_Delete})
        button->setAutoDefault(false);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(tr("&Type:"), m_Types, this), 0, 0, Qt::AlignTop);
    grid->addWidget(m_Types, 0, 1, 1, 3);
    grid->addWidget(BuddyLabel(tr("&Model:"), m_Models, this), 1, 0);
    grid->addWidget(m_Models, 1, 1);
    grid->addWidget(m_Size, 1, 2, Qt::AlignRight);
    grid->addWidget(m_Unit, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Add);
    buttons->addWidget(m_Modify);
    buttons->addWidget(m_Delete);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The list is filled before its signal is connected, so the explicit onType at the end does
    // the first load, once the other controls and connections exist.
    fillTypes(m_Types, m_Values.type);
    connect(m_Types, &QListWidget::itemSelectionChanged, this, &CTiresSelDialog::onType);
    connect(m_Models, &QComboBox::currentIndexChanged, this, &CTiresSelDialog::onModel);
    connect(m_Add, &QPushButton::clicked, this, [this] { onEdit(CTiresEdValues::Mode::Add); });
    connect(m_Modify, &QPushButton::clicked, this, [this] { onEdit(CTiresEdValues::Mode::Modify); });
    connect(m_Delete, &QPushButton::clicked, this, &CTiresSelDialog::onDelete);
    onType();
}

CTiresSelDialog::~CTiresSelDialog() = default;

// Reads the table each time instead of reusing m_Records, which is how added, changed and deleted
// records reach the browser.
void CTiresSelDialog::onType()
{
    m_Records = tireRecords();
    m_Values.SelectType(m_Records, typeOf(m_Types));
    {
        // Clearing and refilling the box would send index changes and run onModel on a partial
        // list. It is called once by hand below instead, which also covers an index that did not
        // change.
        const QSignalBlocker block(m_Models);
        m_Models->clear();
        for (const auto& [model, position] : m_Values.models)
            m_Models->addItem(QString::fromStdString(model), position);
        m_Models->setCurrentIndex(m_Values.modelIndex);
    }
    onModel(m_Values.modelIndex);
}

// A negative modelIndex means that no record is chosen, and then there is nothing to modify or
// delete.
void CTiresSelDialog::onModel(int index)
{
    m_Values.SelectModel(m_Records, index);
    m_Size->setText(QString::fromStdString(m_Values.sizeText));
    const bool chosen = m_Values.modelIndex >= 0;
    m_Modify->setEnabled(chosen);
    m_Delete->setEnabled(chosen);
}

void CTiresSelDialog::onEdit(CTiresEdValues::Mode mode)
{
    // The chosen record is looked up in m_Records, so that list is replaced by onType only after
    // the editor has finished.
    CTiresEdDialog editor(mode, m_Values.type, m_Values.Chosen(m_Records), this);
    if (editor.exec() == QDialog::Accepted)
        onType();
}

void CTiresSelDialog::onDelete()
{
    CDataFileManager* data = GetDataFileManager();
    if (!data || m_Values.modelIndex < 0)
        return;
    // The second button, No, is the default, so pressing Enter straight away deletes nothing.
    if (ShowMessage(m_Values.DeleteQuestion(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    if (TellRefusal(m_Values.Delete(data->GetTireDataFile())))
        return;
    onType();
}

// The configuration is ignored, since the tire table belongs to the data file manager and not to a
// document.
void CTireDataTool::Run(CConfigDoc*)
{
    CTiresSelDialog dialog(m_Parent);
    dialog.exec();
}
