/*
 * Shows the axle table filtered by maker and drive type, and edits one record at a time in a
 * second dialog. In the browser a click on a maker or drive type takes one path: readControls
 * copies the controls into m_Values, fill filters the table anew, and the lists are rebuilt with
 * their signals blocked. The editor collects its controls with pull, checks them and writes to the
 * data file itself, so the browser only has to fill again once it closes with OK. Radio ids serve
 * as drive indexes in both dialogs.
 */
#include "dialogs/axle_editor_dialogs.h"

#include "datafiles/axle_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Reads the table anew at each call, so a fill after an edit sees the changed records. Without a
// data file manager the result is empty and the dialogs open with nothing listed.
std::vector<CAxleData> axleRecords()
{
    const CDataFileManager* data = GetDataFileManager();
    return data ? TableRecords<CAxleData>(data->GetAxleDataFile()) : std::vector<CAxleData>();
}

// Builds the radio box that both dialogs share and hands the radios and their group back through
// the references. The widgets belong to parent, directly or through the box, so the caller does
// not delete them.
QGroupBox* driveTypeGroup(QWidget* parent, std::array<QRadioButton*, 3>& radios, QButtonGroup*& group)
{
    auto* box = new QGroupBox(QCoreApplication::translate("CAxleEdDialog", "Drive Axle Type"), parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(parent);
    // Not T&ridem: Alt+R is the ratio's, and typing after it would go here.
    const char* const texts[] = {QT_TRANSLATE_NOOP("CAxleEdDialog", "&Single"),
                                 QT_TRANSLATE_NOOP("CAxleEdDialog", "&Tandem"),
                                 QT_TRANSLATE_NOOP("CAxleEdDialog", "Tr&idem")};
    // The id equals the position in the array: 0 single, 1 tandem, 2 tridem. This is one less than
    // the ids in the axles dialog, which start at 1.
    for (int i = 0; i < 3; ++i) {
        radios[static_cast<std::size_t>(i)] =
            new QRadioButton(QCoreApplication::translate("CAxleEdDialog", texts[i]), box);

        group->addButton(radios[static_cast<std::size_t>(i)], i);
        layout->addWidget(radios[static_cast<std::size_t>(i)]);
    }
    return box;
}

// Any index outside 0 to 2 clears all three, which an exclusive group would not allow. setChecked
// does not emit idClicked, so the click handlers do not run when the radios are set from here.
void checkRadio(const std::array<QRadioButton*, 3>& radios, QButtonGroup* group, int index)
{
    // A quad axle has no radio: none is checked.
    group->setExclusive(false);
    for (std::size_t i = 0; i < radios.size(); ++i)
        radios[i]->setChecked(static_cast<int>(i) == index);
    group->setExclusive(true);
}

} // namespace

CAxleEdDialog::CAxleEdDialog(CAxleEdValues::Mode mode, const std::string& maker, int driveIndex, double ratio,
                             QWidget* parent)
    : QDialog(parent), m_Values(mode, maker, driveIndex, ratio)
{
    setWindowTitle(tr("Axles Data Editor"));
    setMinimumWidth(280);
    m_Manufacturer = new QComboBox(this);
    m_Manufacturer->setEditable(true);
    // A maker typed by hand stays in the edit line; pressing Enter does not add it to the list.
    m_Manufacturer->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& name : CAxleSelValues::Makers(axleRecords()))
        m_Manufacturer->addItem(QString::fromStdString(name));
    m_Manufacturer->lineEdit()->setMaxLength(AXLE_ED_MAKER_LENGTH);
    // Set after the loop, because the first item added to an empty box becomes current and puts
    // its own name into the edit line.
    m_Manufacturer->setEditText(QString::fromStdString(maker));
    m_Ratio = new QLineEdit(QString::fromStdString(m_Values.ratioText), this);

    auto* form = new QFormLayout;
    auto* makerLabel = new QLabel(tr("&Manufacturer:"), this);
    makerLabel->setBuddy(m_Manufacturer);
    form->addRow(makerLabel, m_Manufacturer);
    QGroupBox* types = driveTypeGroup(this, m_Types, m_TypeGroup);
    checkRadio(m_Types, m_TypeGroup, driveIndex);
    auto* ratioLabel = new QLabel(tr("&Ratio:"), this);
    ratioLabel->setBuddy(m_Ratio);
    auto* ratioForm = new QFormLayout;
    ratioForm->addRow(ratioLabel, m_Ratio);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CAxleEdDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(types);
    layout->addLayout(ratioForm);
    layout->addWidget(buttons);

    // A drive type chosen reads the controls, ratio check included.
    connect(m_TypeGroup, &QButtonGroup::idClicked, this, [this] {
        // Only the ratio is checked at this point; the maker may still be unfinished and waits for
        // accept().
        pull();
        const std::string prompt = m_Values.CheckRatio();
        if (!prompt.empty())
            refuseRatio(prompt);
    });
}

CAxleEdDialog::~CAxleEdDialog() = default;

// Copies the controls into m_Values without judging them. With no radio checked, checkedId() is -1
// and the earlier drive index is kept, so a record whose type has no radio does not change type
// unnoticed.
void CAxleEdDialog::pull()
{
    m_Values.maker = m_Manufacturer->currentText().toStdString();
    m_Values.driveIndex = m_TypeGroup->checkedId() >= 0 ? m_TypeGroup->checkedId() : m_Values.driveIndex;
    m_Values.ratioText = m_Ratio->text().toStdString();
}

void CAxleEdDialog::refuseRatio(const std::string& prompt)
{
    ShowFieldPrompt(m_Ratio, prompt);
}

// Writes the record and closes only when the maker, the ratio and the table have all raised no
// objection. After a refusal the dialog stays open with the input in place.
void CAxleEdDialog::accept()
{
    pull();
    CDataFileManager* data = GetDataFileManager();
    if (!data)
        return;
    // In the order of the fields.
    if (const std::string makerPrompt = m_Values.CheckMaker(); !makerPrompt.empty()) {
        ShowMessage(makerPrompt, MB_OK | MB_ICONWARNING);
        // The box takes the focus, but the text to select belongs to its line edit.
        m_Manufacturer->setFocus(Qt::OtherFocusReason);
        m_Manufacturer->lineEdit()->selectAll();
        return;
    }
    const std::string ratioPrompt = m_Values.CheckRatio();
    if (!ratioPrompt.empty()) {
        refuseRatio(ratioPrompt);
        return;
    }
    // The table can still refuse a record whose fields are valid; TellRefusal reports that, and
    // true means stay open.
    if (TellRefusal(m_Values.Accept(data->GetAxleDataFile())))
        return;
    QDialog::accept();
}

CAxleSelDialog::CAxleSelDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Axles Data Selection"));
    m_Makers = new QListWidget(this);
    m_Ratios = new QComboBox(this);
    m_Add = new QPushButton(tr("&Add..."), this);
    m_Modify = new QPushButton(tr("M&odify..."), this);
    m_Delete = new QPushButton(tr("&Delete"), this);
    // Push buttons in a dialog are auto-default, so the one with the focus would answer Enter.
    // Switched off for these three, Enter goes to Close and cannot start a deletion.
    m_Add->setAutoDefault(false);
    m_Modify->setAutoDefault(false);
    m_Delete->setAutoDefault(false);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setDefault(true);
    // Close accepts because there is nothing to cancel: additions, changes and deletions are
    // already made by then.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* makerLabel = new QLabel(tr("&Manufacturer:"), this);
    makerLabel->setBuddy(m_Makers);
    auto* ratioLabel = new QLabel(tr("&Ratio:"), this);
    ratioLabel->setBuddy(m_Ratios);
    QGroupBox* types = driveTypeGroup(this, m_Types, m_TypeGroup);

    auto* left = new QVBoxLayout;
    left->addWidget(makerLabel);
    left->addWidget(m_Makers);
    auto* right = new QVBoxLayout;
    right->addWidget(types);
    right->addWidget(ratioLabel);
    right->addWidget(m_Ratios);
    right->addStretch(1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Add);
    buttons->addWidget(m_Modify);
    buttons->addWidget(m_Delete);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // An empty maker and -1 express no preference; CAxleSelValues::Fill settles what is shown
    // first.
    fill({}, -1);
    connect(m_TypeGroup, &QButtonGroup::idClicked, this, [this] {
        readControls();
        fill(m_Values.maker, m_Values.driveIndex);
    });
    connect(m_Makers, &QListWidget::itemSelectionChanged, this, [this] {
        readControls();
        fill(m_Values.maker, m_Values.driveIndex);
    });
    // Another ratio changes neither list, so it is just noted, without a refill.
    connect(m_Ratios, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_Values.SelectRatio(index); });
    connect(m_Add, &QPushButton::clicked, this, &CAxleSelDialog::onAdd);
    connect(m_Modify, &QPushButton::clicked, this, &CAxleSelDialog::onModify);
    connect(m_Delete, &QPushButton::clicked, this, &CAxleSelDialog::onDelete);
}

CAxleSelDialog::~CAxleSelDialog() = default;

// Refilters the table and redraws everything from the result. The maker and drive type shown
// afterwards are the ones m_Values settled on, which need not be the ones asked for.
void CAxleSelDialog::fill(const std::string& maker, int driveIndex)
{
    m_Values.Fill(axleRecords(), maker, driveIndex);
    {
        // Clearing the list and setting its row change the selection, and that signal's handler
        // calls fill: without the block it would call itself.
        const QSignalBlocker block(m_Makers);
        m_Makers->clear();
        for (const std::string& name : m_Values.makers)
            m_Makers->addItem(QString::fromStdString(name));
        if (m_Values.makerIndex >= 0)
            m_Makers->setCurrentRow(m_Values.makerIndex);
    }
    // With no makers and no ratios there is no type to show, so -1 clears the radios.
    checkRadio(m_Types, m_TypeGroup,
               m_Values.ratios.empty() && m_Values.makers.empty() ? -1 : m_Values.driveIndex);
    showRatios();
}

// Modify and Delete need a ratio to work on and are disabled without one. Add stays available,
// since it is the way to fill an empty table.
void CAxleSelDialog::showRatios()
{
    {
        const QSignalBlocker block(m_Ratios);
        m_Ratios->clear();
        for (const double ratio : m_Values.ratios)
            m_Ratios->addItem(QString::fromStdString(CAxleSelValues::RatioText(ratio)));
        m_Ratios->setCurrentIndex(m_Values.ratioIndex);
    }
    m_Modify->setEnabled(m_Values.HasRatios());
    m_Delete->setEnabled(m_Values.HasRatios());
}

// Brings m_Values up to date before anything acts on it. No selected maker gives an empty name,
// while no checked radio leaves the drive index as it was.
void CAxleSelDialog::readControls()
{
    const QList<QListWidgetItem*> selected = m_Makers->selectedItems();
    m_Values.maker = selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
    if (m_TypeGroup->checkedId() >= 0)
        m_Values.driveIndex = m_TypeGroup->checkedId();
    m_Values.SelectRatio(m_Ratios->currentIndex());
}

void CAxleSelDialog::onAdd()
{
    readControls();
    CAxleEdDialog editor(CAxleEdValues::Mode::Add, m_Values.maker, m_Values.driveIndex, m_Values.Ratio(),
                         this);
    // The new record may belong to another maker or type than those on show, so the browser starts
    // afresh.
    if (editor.exec() == QDialog::Accepted)
        fill({}, -1);
}

void CAxleSelDialog::onModify()
{
    readControls();
    // Remembers the place before the editor opens, so the browser asks for the same maker and type
    // afterwards, whatever the editor changed.
    const std::string maker = m_Values.maker;
    const int driveIndex = m_Values.driveIndex;
    CAxleEdDialog editor(CAxleEdValues::Mode::Modify, maker, driveIndex, m_Values.Ratio(), this);
    if (editor.exec() == QDialog::Accepted)
        fill(maker, driveIndex);
}

void CAxleSelDialog::onDelete()
{
    readControls();
    CDataFileManager* data = GetDataFileManager();
    if (!data || !m_Values.HasRatios())
        return;
    // The second button, No, is the default, so a hasty Enter keeps the record.
    if (ShowMessage(m_Values.DeleteQuestion(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    if (TellRefusal(m_Values.Delete(data->GetAxleDataFile())))
        return;
    // When the last ratio of this maker and type is gone, the filter has nothing left to show and
    // the browser starts afresh. Otherwise the maker and type stay, and redrawing the ratios is
    // enough.
    if (!m_Values.HasRatios())
        fill({}, -1);
    else
        showRatios();
}

// The table does not belong to a configuration, so the document is not used. The dialog's result
// is ignored because its changes are already made.
void CAxleDataTool::Run(CConfigDoc*)
{
    CAxleSelDialog dialog(m_Parent);
    dialog.exec();
}
