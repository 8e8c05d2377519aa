#pragma once
// The checks of a component dialog's fields at Apply and OK, shared by every
// component dialog so that they refuse input alike:
// - the fields are checked in the order they were added;
// - a disabled number or text field is skipped and its value left as it was;
// - the first refused one shows its prompt (dialogs/values/field_checks.h) through
//   the message sink, after the field's label for a number or a text field,
//   takes the focus with its text selected, and Validate returns false
//   without storing anything, so nothing is applied;
// - when every field passes, each value is stored and Validate returns true.
//
//     CFieldValidator checks;
//     checks.AddNumber(m_Height, 6 * factor, 20 * factor, m_Values.height);
//     checks.Add(m_List, [this] { return m_Code < 0 ? LoadStringOrThrow(IDS_SELECT_APPLICATION) : ""; });
//     if (!checks.Validate()) return;
//
// ShowFieldNumber writes a number into a field the way the checks read it.
#include "dialogs/values/field_checks.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class EditorRefusal;
class QLineEdit;
class QWidget;

class CFieldValidator {
public:
    // A number within low..high (both taken), stored in value; the range
    // prompt tells the limits with digits significant digits.
    void AddNumber(QLineEdit* field, double low, double high, double& value,
                   int digits = DOUBLE_FIELD_DIGITS);
    // Any number, stored in value.
    void AddNumber(QLineEdit* field, double& value);
    // A text of at most most characters, stored in value.
    void AddText(QLineEdit* field, std::size_t most, std::string& value);
    // A check of the dialog's own: the prompt, or empty when it passes; the
    // focus goes to focus when it fails.
    void Add(QWidget* focus, std::function<std::string()> check);

    [[nodiscard]] bool Validate() const;

private:
    struct FIELD {
        QWidget* focus;
        // Checks and keeps the value aside; the prompt when refused.
        std::function<std::string()> check;
        std::function<void()> store;
    };
    std::vector<FIELD> m_Fields;
};

void ShowFieldNumber(QLineEdit* field, double value);

// Whether prompt is one of the standard prompts of dialogs/values/field_checks.h
// (a number, a whole number, a range, a length), which say nothing of the
// field they are about.
bool IsStandardFieldPrompt(const std::string& prompt);

// Tells a field's refusal: a standard prompt after the field's label (or,
// for a field without one, its accessible name), a text of the dialog's own
// as it is; a warning; then the field takes the focus with its text selected.
void ShowFieldPrompt(QWidget* field, const std::string& prompt);

// Tells what became of a data editor's change (dialogs/values/editor_results.h):
// a refusal's text as ShowFieldPrompt does, on field or, for none, in a
// warning of its own; nothing for a refusal the table has told already.
// Whether the change was refused: the editor then stays as it was.
[[nodiscard]] bool TellRefusal(const EditorRefusal& refusal, QWidget* field = nullptr);
