#include "dialogs/field_validator.h"

#include "dialogs/string_ids.h"
#include "dialogs/values/editor_results.h"
#include "dialogs/values/field_checks.h"
#include "foundation/label_text.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

void CFieldValidator::AddNumber(QLineEdit* field, double low, double high, double& value, int digits)
{
    auto checked = std::make_shared<double>(value);
    m_Fields.push_back({field,
                        [field, low, high, checked, digits] {
                            return CheckNumberField(field->text().toStdString(), low, high, *checked, digits);
                        },
                        [&value, checked] { value = *checked; }});
}

void CFieldValidator::AddNumber(QLineEdit* field, double& value)
{
    auto checked = std::make_shared<double>(value);
    m_Fields.push_back({field,
                        [field, checked] { return CheckNumberField(field->text().toStdString(), *checked); },
                        [&value, checked] { value = *checked; }});
}

void CFieldValidator::AddText(QLineEdit* field, std::size_t most, std::string& value)
{
    auto checked = std::make_shared<std::string>(value);
    m_Fields.push_back(
        {field,
         [field, most, checked] { return CheckTextField(field->text().toStdString(), most, *checked); },
         [&value, checked] { value = *checked; }});
}

void CFieldValidator::Add(QWidget* focus, std::function<std::string()> check)
{
    m_Fields.push_back({focus, std::move(check), {}});
}

namespace {

// The name of a field: the accessible name the dialog gave it (a field named
// by the option it belongs to, or whose label alone says too little, as a
// gear's "1:"), else the label whose mnemonic leads to it.
std::string LabelOf(const QWidget* field)
{
    if (!field->accessibleName().isEmpty())
        return field->accessibleName().toStdString();
    // The edit field of a combo box is named by the combo box's label.
    const QWidget* named =
        qobject_cast<const QComboBox*>(field->parentWidget()) ? field->parentWidget() : field;
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == named)
            return label->text().toStdString();
    return {};
}

// A greyed-out field cannot be corrected, so it is neither checked nor taken:
// the value stays what it was before the dialog's fields were taken.
bool IsTaken(const QWidget* focus)
{
    return !focus || focus->isEnabled();
}

} // namespace

bool CFieldValidator::Validate() const
{
    for (const FIELD& field : m_Fields) {
        if (field.store && !IsTaken(field.focus))
            continue;
        const std::string prompt = field.check();
        if (prompt.empty())
            continue;
        ShowFieldPrompt(field.focus, prompt);
        return false;
    }
    for (const FIELD& field : m_Fields)
        if (field.store && IsTaken(field.focus))
            field.store();
    return true;
}

void ShowFieldNumber(QLineEdit* field, double value)
{
    field->setText(QString::fromStdString(FormatFieldNumber(value)));
}

bool IsStandardFieldPrompt(const std::string& prompt)
{
    for (const unsigned whole : {IDS_FIELD_ENTER_NUMBER, IDS_FIELD_ENTER_INTEGER})
        if (prompt == LoadStringOrEmpty(whole))
            return true;
    // The formatted ones by the text before their first value.
    for (const FormatId formatted : {IDS_FIELD_NUMBER_RANGE, IDS_FIELD_TEXT_TOO_LONG}) {
        const std::string format = LoadStringOrEmpty(formatted.id);
        const std::string lead = format.substr(0, format.find('%'));
        if (!lead.empty() && prompt.compare(0, lead.size(), lead) == 0)
            return true;
    }
    return false;
}

void ShowFieldPrompt(QWidget* field, const std::string& prompt)
{
    const bool named = field && IsStandardFieldPrompt(prompt);
    ShowMessage(named ? NamedFieldPrompt(LabelOf(field), prompt) : prompt, MB_OK | MB_ICONWARNING);
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

bool TellRefusal(const EditorRefusal& refusal, QWidget* field)
{
    if (refusal.GetState() == EditorRefusal::State::ToTell)
        ShowFieldPrompt(field, refusal.Text());
    return refusal.Refused();
}
