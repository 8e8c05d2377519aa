#pragma once
// What the data editors tell the user about the names and keys of their
// records: a name missing, and the reason when the table refuses a change.
// The tables answer with numbers (datafiles/data_file_results.h), the user
// is told in words, and the editor stays open with what was typed.
#include <string>
#include <string_view>

// Whether a name or key field holds nothing a list could show: empty, or
// only blanks and commas (the tables store a comma as a blank). A record
// stored so is listed as a blank entry, or under no entry at all, and could
// not be chosen again.
bool IsBlankName(std::string_view text);

// What became of a change the editor asked of its table, and so what the
// user is told: TellRefusal (dialogs/field_validator.h) tells it, the same
// way in every editor.
class EditorRefusal {
public:
    enum class State {
        // The change was made.
        Done,
        // Refused, and the table has told the user already, naming the file
        // and why: a second box would only repeat it less well.
        ToldByTheTable,
        // Refused, with the text the editor shows.
        ToTell,
    };

    EditorRefusal() = default; // done
    // Refused with a text, never empty: a check's prompt, or the table's
    // answer in words.
    EditorRefusal(std::string text);
    EditorRefusal(const char* text) : EditorRefusal(std::string(text)) {}
    static EditorRefusal ToldByTheTable();

    State GetState() const { return m_State; }
    bool Refused() const { return m_State != State::Done; }
    // Empty unless ToTell.
    const std::string& Text() const { return m_Text; }

    friend bool operator==(const EditorRefusal&, const EditorRefusal&) = default;

private:
    State m_State = State::Done;
    std::string m_Text;
};

// The refusal of an add's result. keyTaken is what the user is told when a
// record with the same key is there already, naming it ("A tire named 'X'
// is already in the list."). A result the editor does not know is a refusal
// all the same, and is told as the change not saved: never a silent one.
EditorRefusal AddRefusal(int result, const std::string& keyTaken);
// The same for a modify; keyTaken when the new key is another record's.
EditorRefusal ModifyRefusal(int result, const std::string& keyTaken);
// The same for a delete, headed by "The record could not be deleted."
EditorRefusal DeleteRefusal(int result);
