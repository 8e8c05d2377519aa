/*
 * Moves a person's details between line edits, one per entry of CUserDetails::FIELDS, and
 * m_Details. A validator limits the length of every box, and an event filter also screens the keys
 * typed into the zip code and phone boxes. On OK, accept() copies the boxes into m_Details and
 * closes the dialog if Validate() finds no failing field. CDetailsDialogEditor wraps the whole
 * exchange for callers that hold a CUserDetails.
 */
#include "people/user_details_dialog.h"

#include "uikit/window_helpers.h"

#include "dataset/data_file_manager.h"
#include "foundation/services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <cstddef>

namespace {

using Field = CUserDetails::Field;

// Refuses a text longer than a number of characters. QLineEdit's own limit
// counts UTF-16 units, which would take a character outside the Basic
// Multilingual Plane for two.
class CCharacterLimit : public QValidator {
public:
    CCharacterLimit(int limit, QObject* parent) : QValidator(parent), m_Limit(limit) {}
    State validate(QString& input, int& /*pos*/) const override
    {
        // Invalid makes QLineEdit refuse the edit outright, where Intermediate would let the
        // longer text stand. An empty text is acceptable, so this check makes no field compulsory.
        return input.toUcs4().size() <= m_Limit ? Acceptable : Invalid;
    }

private:
    qsizetype m_Limit;
};

// Returns the untranslated text: QT_TRANSLATE_NOOP only marks it for extraction, and build()
// passes it to tr(). The context must stay the dialog's class name, or tr() finds no translation.
// The letters after the ampersands must differ from each other, which is why City uses its i:
// Company Name has the C.
const char* LabelOf(Field field)
{
    switch (field) {
    case Field::Name:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "&Name:");
    case Field::Title:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "&Title:");
    case Field::Company:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "&Company Name:");
    case Field::Address1:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "Address &1:");
    case Field::Address2:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "Address &2:");
    case Field::City:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "C&ity:");
    case Field::State:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "&State:");
    case Field::Zip:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "&Zip Code:");
    case Field::Phone:
        return QT_TRANSLATE_NOOP("CUserDetailsDialog", "&Phone Number:");
    case Field::None:
        break;
    }
    return "";
}

// The position in FIELDS is also the index into m_Edits. A field not listed there gives 0, the
// first box, so accept() rules out Field::None before it asks for a box.
std::size_t IndexOf(Field field)
{
    for (std::size_t i = 0; i < std::size(CUserDetails::FIELDS); ++i)
        if (CUserDetails::FIELDS[i] == field)
            return i;
    return 0;
}

const CUserDataFile* ManagerUsers()
{
    CDataFileManager* manager = GetDataFileManager();
    return manager ? &manager->GetUserDataFile() : nullptr;
}

// Characters that are not typed text: editing keys, Tab, Enter, Escape and
// control shortcuts. They pass every box.
bool IsControl(char32_t c)
{
    // Backspace, for example, arrives as U+0008 and Delete as U+007F.
    return c < U' ' || c == U'\x7f';
}

} // namespace

CUserDetailsDialog::CUserDetailsDialog(QWidget* parent) : QDialog(parent), m_Users(ManagerUsers())
{
    build();
}

CUserDetailsDialog::CUserDetailsDialog(const CUserDataFile& users, QWidget* parent)
    : QDialog(parent), m_Users(&users)
{
    build();
}

void CUserDetailsDialog::build()
{
    setWindowTitle(tr("Details"));
    auto* form = new QFormLayout;
    QWidget* previous = nullptr;
    for (Field field : CUserDetails::FIELDS) {
        auto* edit = new QLineEdit(this);
        // The box is the validator's parent and so deletes it.
        edit->setValidator(new CCharacterLimit(CUserDetails::MaxLength(field), edit));
        // Room for a whole company name or address line.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() *
                              CUserDetails::MaxLength(Field::Company));
        form->addRow(tr(LabelOf(field)), edit);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
        m_Edits[IndexOf(field)] = edit;
    }
    // GetEdit() works only from here on, once the loop has filled m_Edits.
    GetEdit(Field::Zip)->installEventFilter(this);
    GetEdit(Field::Phone)->installEventFilter(this);

    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    setTabOrder(previous, buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    GetEdit(Field::Name)->setFocus();
}

void CUserDetailsDialog::SetDetails(const std::string& name, const std::string& title,
                                    const CAddress& address)
{
    m_Details.SetDetails(name, title, address);
    m_Name = name;
    m_Title = title;
    // Presets do not pass through the key filter, which sees key presses alone.
    for (Field field : CUserDetails::FIELDS)
        GetEdit(field)->setText(QString::fromStdString(m_Details.Text(field)));
}

QLineEdit* CUserDetailsDialog::GetEdit(Field field) const
{
    return m_Edits[IndexOf(field)];
}

void CUserDetailsDialog::accept()
{
    // Every box is copied before the check, so after a failure m_Details, and with it
    // GetAddress(), holds the refused text, while m_Name and m_Title keep their earlier values
    // until a check succeeds.
    for (Field field : CUserDetails::FIELDS)
        m_Details.Text(field) = GetEdit(field)->text().toStdString();
    if (const Field failed = m_Details.Validate(m_Users); failed != Field::None) {
        GetEdit(failed)->setFocus();
        GetEdit(failed)->selectAll();
        return;
    }
    m_Name = m_Details.m_Name;
    m_Title = m_Details.m_Title;
    QDialog::accept();
}

bool CUserDetailsDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool zip = watched == GetEdit(Field::Zip);
    if (event->type() != QEvent::KeyPress || (!zip && watched != GetEdit(Field::Phone)))
        return QDialog::eventFilter(watched, event);
    const std::string textNow = GetEdit(Field::Zip)->text().toStdString();
    // One key press can carry several characters. Each is tested against the text as it was before
    // the key, and a single refused one drops them all. Pasted text does not come this way: it
    // meets the length validator and, on OK, Validate().
    for (const char32_t typed : static_cast<QKeyEvent*>(event)->text().toUcs4()) {
        if (IsControl(typed))
            continue;
        if (zip ? !CUserDetails::ZipCodeTakes(textNow, typed) : !CUserDetails::PhoneNumberTakes(typed))
            return true; // swallowed
    }
    return QDialog::eventFilter(watched, event);
}

bool CDetailsDialogEditor::Edit(CUserDetails& details)
{
    // The dialog works on its own CUserDetails, so after Cancel the caller's details are
    // unchanged.
    CUserDetailsDialog dialog(m_Users, m_Parent);
    dialog.SetDetails(details.m_Name, details.m_Title, details.GetAddress());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    details.m_Name = dialog.m_Name;
    details.m_Title = dialog.m_Title;
    details.m_Address = dialog.GetAddress();
    return true;
}
