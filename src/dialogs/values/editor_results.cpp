/*
 * Translates the result codes of the data tables into what an editor tells its user. Each of the
 * three functions serves one table operation and gives an empty refusal for success, a text for
 * the editor to show, or the mark that the table has already told the user. A code that none of
 * the cases names ends in the general "not saved" text.
 */
#include "dialogs/values/editor_results.h"

#include "datafiles/data_file_results.h"
#include "dialogs/string_ids.h"
#include "foundation/string_table.h"

#include <cassert>
#include <utility>

bool IsBlankName(std::string_view text)
{
    // Commas count as blank too: "" and " ,\t" are blank, "A, B" is not.
    return text.find_first_not_of(" \t,") == std::string_view::npos;
}

EditorRefusal::EditorRefusal(std::string text) : m_State(State::ToTell), m_Text(std::move(text))
{
    assert(!m_Text.empty() && "a refusal the editor tells has a text; ToldByTheTable when it tells none");
}

EditorRefusal EditorRefusal::ToldByTheTable()
{
    // Starts from the default object because the constructor taking a text asserts that it is not
    // empty, and this state has none.
    EditorRefusal told;
    told.m_State = State::ToldByTheTable;
    return told;
}

namespace {

// A result a table gave that its editor does not know: a table refuses with
// a result other than DF_SUCCESS, and the user must hear of it in every build.
EditorRefusal unknownResult()
{
    return LoadStringOrThrow(IDS_EDITOR_NOT_SAVED);
}

} // namespace

EditorRefusal AddRefusal(int result, const std::string& keyTaken)
{
    switch (result) {
    case DF_SUCCESS:
        return {};
    // The caller words this text beforehand, since it knows the record's fields; it is used for
    // this result alone.
    case ADD_KEY_EXISTS:
        return keyTaken;
    case ADD_NO_MEMORY:
        return LoadStringOrThrow(IDS_EDITOR_NO_MEMORY);
    case RECORD_DOES_NOT_FIT:
        return LoadStringOrThrow(IDS_EDITOR_DOES_NOT_FIT);
    case ADD_SAVE_FAILED:
        return EditorRefusal::ToldByTheTable();
    }
    return unknownResult();
}

EditorRefusal ModifyRefusal(int result, const std::string& keyTaken)
{
    switch (result) {
    case DF_SUCCESS:
        return {};
    case MODIFY_NOT_FOUND:
        return LoadStringOrThrow(IDS_EDITOR_NOT_FOUND);
    // The changed record would take the key of another one, so the caller's text applies as it
    // does when adding.
    case MODIFY_KEY_TAKEN:
        return keyTaken;
    case RECORD_DOES_NOT_FIT:
        return LoadStringOrThrow(IDS_EDITOR_DOES_NOT_FIT);
    case MODIFY_SAVE_FAILED:
        return EditorRefusal::ToldByTheTable();
    }
    return unknownResult();
}

EditorRefusal DeleteRefusal(int result)
{
    switch (result) {
    case DF_SUCCESS:
        return {};
    case DELETE_NOT_FOUND:
        // Two texts with a blank line between them: first that nothing was deleted, then why.
        return LoadStringOrThrow(IDS_EDITOR_NOT_DELETED) + "\n\n" + LoadStringOrThrow(IDS_EDITOR_NOT_FOUND);
    case DELETE_SAVE_FAILED:
        return EditorRefusal::ToldByTheTable();
    }
    return unknownResult();
}
