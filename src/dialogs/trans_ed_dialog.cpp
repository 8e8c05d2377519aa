/*
 * Lets the user add, change or view one transmission record in a window laid out in code. The
 * texts live twice, in the fields and in m_Values.texts: pull() copies the fields into the values,
 * the values check or rewrite them, and push() shows the result. Leaving a count field or pressing
 * OK runs that whole cycle, while leaving the torque field only pulls and checks. The fields are
 * filled at the first showing, from the owner's selected row and the data tables. A refused prompt
 * is shown with its field and keeps the dialog open.
 */
#include "dialogs/trans_ed_dialog.h"

#include "datafiles/transmission_data_file.h"
#include "dataset/data_file_manager.h"
#include "dialogs/component_dialog.h"
#include "dialogs/field_validator.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/transmission_tables.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

TRANS_ED_SELECTION selectionOf(const CTransDialog& owner)
{
    // Without a selected row the maker, model and gears keep their defaults, but the converter
    // number and eCoast still come from the owner's values.
    TRANS_ED_SELECTION selection;
    if (const TRANS_ROW* row = owner.SelectedRow()) {
        selection.manufacturer = row->manufacturer;
        selection.model = row->model;
        selection.gears = row->gears;
    }
    selection.converterNumber = owner.Values().converterNumber;
    selection.eCoast = owner.Values().eCoast;
    return selection;
}

QLineEdit* ratioField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setMinimumWidth(90);
    field->setMaximumWidth(110);
    return field;
}

} // namespace

// The owner is both the Qt parent and a kept reference, so it must outlive this dialog. Its
// selection is read once, here; selecting another row later has no effect on the values.
CTransEdDialog::CTransEdDialog(TransEdMode mode, CTransDialog& owner)
    : QDialog(&owner), m_Owner(owner), m_Values(mode, CurrentDialogUnits(), selectionOf(owner))
{
    setWindowTitle(tr("Transmission Data Editor"));
    build();
}

CTransEdDialog::~CTransEdDialog() = default;

void CTransEdDialog::build()
{
    auto* top = new QGridLayout;
    m_Manufacturer = new QComboBox(this);
    m_Manufacturer->setEditable(true);
    // Enter in the box must not add the typed name to the items, because accept() passes the items
    // on as the list of makers.
    m_Manufacturer->setInsertPolicy(QComboBox::NoInsert);
    m_Model = new QLineEdit(this);
    m_Torque = new QLineEdit(this);
    m_TorqueUnit = new QLabel(QString::fromStdString(CurrentDialogUnits().GetTorqueLabel()), this);
    // The buddy is what the letter after & in the text moves the focus to. The label starts as a
    // child of the dialog, and a layout it is added to moves it to that layout's own widget.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };
    top->addWidget(label(tr("&Manufacturer:"), m_Manufacturer), 0, 0);
    top->addWidget(m_Manufacturer, 0, 1, 1, 2);
    top->addWidget(label(tr("M&odel:"), m_Model), 1, 0);
    top->addWidget(m_Model, 1, 1, 1, 2);
    top->addWidget(label(tr("&Torque limit:"), m_Torque), 2, 0);
    auto* torque = new QHBoxLayout;
    m_Torque->setMaximumWidth(120);
    torque->addWidget(m_Torque);
    torque->addWidget(m_TorqueUnit);
    torque->addStretch(1);
    top->addLayout(torque, 2, 1, 1, 2);
    top->setColumnStretch(1, 1);

    auto* forwardBox = new QGroupBox(tr("Forward Gears"), this);
    auto* forward = new QGridLayout(forwardBox);
    m_ForwardCount = new QLineEdit(forwardBox);
    m_ForwardCount->setMaximumWidth(50);
    // "Number:" alone would not tell the two counts apart in a message.
    m_ForwardCount->setAccessibleName(tr("Number of forward gears:"));
    forward->addWidget(label(tr("N&umber:"), m_ForwardCount), 0, 0);
    forward->addWidget(m_ForwardCount, 0, 1);
    for (int i = 0; i < MAX_FORWARD_GEARS; ++i) {
        QLineEdit* field = ratioField(forwardBox);
        m_Forward[static_cast<std::size_t>(i)] = field;
        // Nine gears to a column, below the count in row 0: gear 9 (i = 8) goes to row 9, column
        // 0, and gear 10 (i = 9) to row 1, column 2, each with its field one column to the right.
        // Gear 19 would fall on the cell of gear 10, so this layout holds 18 at most.
        const int column = i < 9 ? 0 : 2;
        const int row = 1 + i % 9;
        // Named for the gear, not reached by a letter: Tab goes on from the count.
        auto* gear = new QLabel(QString::number(i + 1) + QLatin1Char(':'), forwardBox);
        gear->setBuddy(field);
        field->setAccessibleName(tr("Forward %1:").arg(i + 1));
        forward->addWidget(gear, row, column, Qt::AlignRight);
        forward->addWidget(field, row, column + 1);
    }

    auto* reverseBox = new QGroupBox(tr("Reverse Gears"), this);
    auto* reverse = new QGridLayout(reverseBox);
    m_ReverseCount = new QLineEdit(reverseBox);
    m_ReverseCount->setMaximumWidth(50);
    m_ReverseCount->setAccessibleName(tr("Number of reverse gears:"));
    reverse->addWidget(label(tr("Num&ber:"), m_ReverseCount), 0, 0);
    reverse->addWidget(m_ReverseCount, 0, 1);
    for (int i = 0; i < MAX_REVERSE_GEARS; ++i) {
        QLineEdit* field = ratioField(reverseBox);
        m_Reverse[static_cast<std::size_t>(i)] = field;
        auto* gear = new QLabel(QString::number(i + 1) + QLatin1Char(':'), reverseBox);
        gear->setBuddy(field);
        field->setAccessibleName(tr("Reverse %1:").arg(i + 1));
        reverse->addWidget(gear, 1 + i, 0, Qt::AlignRight);
        reverse->addWidget(field, 1 + i, 1);
    }
    // The empty row below the last ratio takes the spare height, so the reverse fields stay at the
    // top beside the taller forward group.
    reverse->setRowStretch(MAX_REVERSE_GEARS + 1, 1);

    auto* gears = new QHBoxLayout;
    gears->addWidget(forwardBox, 2);
    gears->addWidget(reverseBox, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    // Goes to this class's accept(), which closes the dialog only when the values take the record.
    connect(buttons, &QDialogButtonBox::accepted, this, &CTransEdDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(gears);
    layout->addWidget(buttons);

    // The keyboard goes down each column of ratios, forward then reverse.
    QWidget* previous = m_Manufacturer;
    // Each setTabOrder call links one pair, so previous must move on after every call or the chain
    // breaks. The list needs a common pointer type, hence the casts.
    for (QWidget* next : {static_cast<QWidget*>(m_Model), static_cast<QWidget*>(m_Torque),
                          static_cast<QWidget*>(m_ForwardCount)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QLineEdit* field : m_Forward) {
        setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, m_ReverseCount);
    previous = m_ReverseCount;
    for (QLineEdit* field : m_Reverse) {
        setTabOrder(previous, field);
        previous = field;
    }

    // editingFinished comes from Enter or from losing the focus, not from setText, so push() can
    // rewrite these fields without starting the handlers again.
    connect(m_ForwardCount, &QLineEdit::editingFinished, this, &CTransEdDialog::leaveForwardCount);
    connect(m_ReverseCount, &QLineEdit::editingFinished, this, &CTransEdDialog::leaveReverseCount);
    connect(m_Torque, &QLineEdit::editingFinished, this, &CTransEdDialog::leaveTorque);
}

void CTransEdDialog::showEvent(QShowEvent* event)
{
    // A show event can come more than once for the same dialog; filling it again would add the
    // makers twice and overwrite what was typed.
    if (!m_Initialised) {
        m_Initialised = true;
        initialise();
    }
    QDialog::showEvent(event);
}

void CTransEdDialog::initialise()
{
    const TransEdMode mode = m_Values.Mode();
    if (mode != TransEdMode::View) {
        // Only Add and Modify fill the maker list. In View the box has no items and merely shows
        // the record's maker as its edit text.
        std::vector<std::string> makers;
        m_Owner.GetManufacturerList(makers);
        for (const std::string& maker : makers)
            if (maker != "All")
                m_Manufacturer->addItem(QString::fromStdString(maker));
        // Sorted before the first item is used below, so Add starts with the first maker by name
        // and not the first one listed by the owner.
        m_Manufacturer->model()->sort(0);
    }
    const CDataFileManager* data = GetDataFileManager();
    // Stays empty without a data file manager, and Open then gets null. The object is local to
    // this call, so its address must not be kept beyond it.
    std::optional<CTransmissionTables> tables;
    if (data)
        tables.emplace(CTransmissionTables{data->GetTransmissionDataFile(), data->GetAutomaticGearDataFile(),
                                           data->GetConverterLossDataFile(),
                                           data->GetTorqueConverterDataFile()});
    const std::string refused = m_Values.Open(tables ? &*tables : nullptr);
    // Written to the texts rather than the box because push() follows and overwrites the box from
    // the texts.
    if (mode == TransEdMode::Add && m_Manufacturer->count() > 0)
        m_Values.texts.manufacturer = m_Manufacturer->itemText(0).toStdString();
    // The fields are filled before a refusal is shown, so the message appears over the state Open
    // left. The dialog stays open after it.
    push();
    if (!refused.empty())
        ShowMessage(refused, MB_OK | MB_ICONWARNING);
    // View disables every input and returns early; going on would enable the ratio fields up to
    // the gear counts again.
    if (mode == TransEdMode::View) {
        for (QWidget* input : {static_cast<QWidget*>(m_Manufacturer), static_cast<QWidget*>(m_Model),
                               static_cast<QWidget*>(m_Torque), static_cast<QWidget*>(m_ForwardCount),
                               static_cast<QWidget*>(m_ReverseCount)})
            input->setEnabled(false);
        for (QLineEdit* field : m_Forward)
            field->setEnabled(false);
        for (QLineEdit* field : m_Reverse)
            field->setEnabled(false);
        return;
    }
    // When modifying, the maker and model stay those of the opened record; the torque limit and
    // the gears remain to be changed.
    if (mode == TransEdMode::Modify) {
        m_Manufacturer->setEnabled(false);
        m_Model->setEnabled(false);
    }
    m_Torque->setEnabled(!m_Values.TorqueNotApplicable());
    enableRatioFields();
}

void CTransEdDialog::pull()
{
    // Every field is read, the disabled ones too, so the texts also carry ratios beyond the
    // current gear count.
    TRANS_ED_TEXTS& texts = m_Values.texts;
    texts.manufacturer = m_Manufacturer->currentText().toStdString();
    texts.model = m_Model->text().toStdString();
    texts.torque = m_Torque->text().toStdString();
    texts.forwardCount = m_ForwardCount->text().toStdString();
    texts.reverseCount = m_ReverseCount->text().toStdString();
    for (std::size_t i = 0; i < m_Forward.size(); ++i)
        texts.forward[i] = m_Forward[i]->text().toStdString();
    for (std::size_t i = 0; i < m_Reverse.size(); ++i)
        texts.reverse[i] = m_Reverse[i]->text().toStdString();
}

void CTransEdDialog::push()
{
    const TRANS_ED_TEXTS& texts = m_Values.texts;
    // A field whose text is unchanged is left alone, which keeps its cursor and undo history, as
    // push() runs after each count check. A changed one gets its cursor at the start, because
    // setText leaves it at the end and a long text would show its tail.
    const auto show = [](QLineEdit* field, const std::string& text) {
        const QString shown = QString::fromStdString(text);
        if (field->text() != shown) {
            field->setText(shown);
            field->setCursorPosition(0);
        }
    };
    m_Manufacturer->setEditText(QString::fromStdString(texts.manufacturer));
    show(m_Model, texts.model);
    show(m_Torque, texts.torque);
    show(m_ForwardCount, texts.forwardCount);
    show(m_ReverseCount, texts.reverseCount);
    for (std::size_t i = 0; i < m_Forward.size(); ++i)
        show(m_Forward[i], texts.forward[i]);
    for (std::size_t i = 0; i < m_Reverse.size(); ++i)
        show(m_Reverse[i], texts.reverse[i]);
}

void CTransEdDialog::enableRatioFields()
{
    // A count of 5 enables indexes 0 to 4, the first five gears; a count of 0 disables the whole
    // group. The counts come from the values, so they must have taken in the text first.
    for (int i = 0; i < MAX_FORWARD_GEARS; ++i)
        m_Forward[static_cast<std::size_t>(i)]->setEnabled(i < m_Values.ForwardCount());
    for (int i = 0; i < MAX_REVERSE_GEARS; ++i)
        m_Reverse[static_cast<std::size_t>(i)]->setEnabled(i < m_Values.ReverseCount());
}

void CTransEdDialog::leaveForwardCount()
{
    // Closing the dialog also takes the focus from the field, and a hidden dialog must not raise a
    // prompt.
    if (!isVisible())
        return;
    pull();
    // The values may rewrite the texts here, so push() follows whether or not there is a prompt.
    // With a prompt the ratio fields keep their present enabled state.
    const std::string prompt = m_Values.LeaveForwardCount();
    push();
    if (!prompt.empty()) {
        ShowFieldPrompt(m_ForwardCount, prompt);
        return;
    }
    enableRatioFields();
}

void CTransEdDialog::leaveReverseCount()
{
    // Same order as for the forward count, and the same guard against a field left by closing the
    // dialog.
    if (!isVisible())
        return;
    pull();
    const std::string prompt = m_Values.LeaveReverseCount();
    push();
    if (!prompt.empty()) {
        ShowFieldPrompt(m_ReverseCount, prompt);
        return;
    }
    // Must come before the focus moves: focusNextChild passes over disabled fields, so with a
    // count of 0 it skips the reverse ratios. The focus is still in the count when Enter ended the
    // edit; after Tab it has already gone.
    enableRatioFields();
    // With no reverse gears there is nothing more to type in this group.
    if (m_Values.ReverseCount() == 0 && m_ReverseCount->hasFocus())
        focusNextChild();
}

void CTransEdDialog::leaveTorque()
{
    // m_Refusing is set while refuse() shows its message and moves the focus, which can itself
    // make the torque field lose the focus and end up here.
    if (!isVisible() || m_Refusing)
        return;
    pull();
    // Check is not limited to the torque, so the refused field can be another one; refuse() finds
    // it through fieldOf.
    const TRANS_ED_PROMPT prompt = m_Values.Check();
    if (prompt.Refused())
        refuse(prompt);
}

QLineEdit* CTransEdDialog::fieldOf(const TRANS_ED_PROMPT& prompt) const
{
    // There is no default case, so a compiler can warn when a new TransEdField value is not
    // handled. None ends at the null below.
    switch (prompt.field) {
    case TransEdField::Manufacturer:
        // The box is editable and so has a line edit; that, not the box, is the field type the
        // prompt needs.
        return m_Manufacturer->lineEdit();
    case TransEdField::Model:
        return m_Model;
    case TransEdField::Torque:
        return m_Torque;
    case TransEdField::ForwardCount:
        return m_ForwardCount;
    case TransEdField::ReverseCount:
        return m_ReverseCount;
    case TransEdField::Forward:
        return Forward(prompt.index);
    case TransEdField::Reverse:
        return Reverse(prompt.index);
    case TransEdField::None:
        break;
    }
    return nullptr;
}

void CTransEdDialog::refuse(const TRANS_ED_PROMPT& prompt)
{
    // The focus leaving the torque field for the refused one must not check
    // everything again and tell the same twice.
    m_Refusing = true;
    // Called for a refused prompt only.
    (void)TellRefusal(prompt.text, fieldOf(prompt));
    // Cleared once the message has been told, so that the next time the torque field is left it is
    // checked again.
    m_Refusing = false;
}

void CTransEdDialog::accept()
{
    // OK can be pressed with the cursor still in a field, so all texts are taken over before the
    // check.
    pull();
    CDataFileManager* data = GetDataFileManager();
    if (!data)
        return;
    // Holds the items only: a new name typed into the box is in the texts but not in this list.
    std::vector<std::string> makers;
    for (int i = 0; i < m_Manufacturer->count(); ++i)
        makers.push_back(m_Manufacturer->itemText(i).toStdString());
    const TRANS_ED_PROMPT prompt =
        m_Values.Accept(data->GetTransmissionDataFile(), makers, GetCurrentAccessLevel());
    // Shown before a refusal, so the user sees the texts as Accept left them.
    push();
    if (prompt.Refused()) {
        refuse(prompt);
        return;
    }
    // Reached only when nothing was refused; it closes the dialog and makes exec() return
    // Accepted.
    QDialog::accept();
}

bool CTransEdEditor::Edit(Mode mode, CTransDialog& owner, bool& keyChanged)
{
    // The interface and the dialog have separate mode enumerations, matched here by name; anything
    // other than Add or Modify opens as View.
    const TransEdMode shown = mode == Mode::Add      ? TransEdMode::Add
                              : mode == Mode::Modify ? TransEdMode::Modify
                                                     : TransEdMode::View;
    CTransEdDialog dialog(shown, owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Written on Cancel too, as false, so the caller never reads a stale value. It is asked for
    // while the dialog, which holds the answer, still exists.
    keyChanged = accepted && dialog.KeyChanged();
    return accepted;
}
