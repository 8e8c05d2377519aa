#include "dialogs/field_validator.h"

#include "dialogs/field_checks.h"
#include "foundation/message_sink.h"

#include <QLineEdit>

#include <memory>

void CFieldValidator::AddNumber(QLineEdit* field, double low, double high, double& value)
{
    auto checked = std::make_shared<double>(value);
    m_Fields.push_back({field, [field, low, high, checked] {
                            return CheckNumberField(field->text().toStdString(), low, high, *checked);
                        },
                        [&value, checked] { value = *checked; }});
}

void CFieldValidator::AddNumber(QLineEdit* field, double& value)
{
    auto checked = std::make_shared<double>(value);
    m_Fields.push_back({field, [field, checked] { return CheckNumberField(field->text().toStdString(), *checked); },
                        [&value, checked] { value = *checked; }});
}

void CFieldValidator::AddText(QLineEdit* field, std::size_t most, std::string& value)
{
    auto checked = std::make_shared<std::string>(value);
    m_Fields.push_back({field, [field, most, checked] {
                            return CheckTextField(field->text().toStdString(), most, *checked);
                        },
                        [&value, checked] { value = *checked; }});
}

void CFieldValidator::Add(QWidget* focus, std::function<std::string()> check)
{
    m_Fields.push_back({focus, std::move(check), {}});
}

bool CFieldValidator::Validate() const
{
    for (const FIELD& field : m_Fields) {
        const std::string prompt = field.check();
        if (prompt.empty())
            continue;
        ShowMessage(prompt, MB_OK | MB_ICONWARNING);
        if (field.focus) {
            field.focus->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(field.focus))
                edit->selectAll();
        }
        return false;
    }
    for (const FIELD& field : m_Fields)
        if (field.store)
            field.store();
    return true;
}

void ShowFieldNumber(QLineEdit* field, double value) { field->setText(QString::fromStdString(FormatFieldNumber(value))); }
