#include "dialogs/values/editor_results.h"

#include "datafiles/data_file_results.h"
#include "dialogs/string_ids.h"
#include "foundation/string_table.h"

#include <cassert>

bool IsBlankName(std::string_view text)
{
    return text.find_first_not_of(" \t,") == std::string_view::npos;
}

EditorRefusal AddRefusal(int result, const std::string& keyTaken)
{
    switch (result) {
    case DF_SUCCESS:
        return std::nullopt;
    case ADD_KEY_EXISTS:
        return keyTaken;
    case ADD_NO_MEMORY:
        return LoadStringOrThrow(IDS_EDITOR_NO_MEMORY);
    case RECORD_DOES_NOT_FIT:
        return LoadStringOrThrow(IDS_EDITOR_DOES_NOT_FIT);
    case ADD_SAVE_FAILED:
        return std::string();
    }
    assert(false && "an add answers with one of the results above");
    return std::string();
}

EditorRefusal ModifyRefusal(int result, const std::string& keyTaken)
{
    switch (result) {
    case DF_SUCCESS:
        return std::nullopt;
    case MODIFY_NOT_FOUND:
        return LoadStringOrThrow(IDS_EDITOR_NOT_FOUND);
    case MODIFY_KEY_TAKEN:
        return keyTaken;
    case RECORD_DOES_NOT_FIT:
        return LoadStringOrThrow(IDS_EDITOR_DOES_NOT_FIT);
    case MODIFY_SAVE_FAILED:
        return std::string();
    }
    assert(false && "a modify answers with one of the results above");
    return std::string();
}

EditorRefusal DeleteRefusal(int result)
{
    switch (result) {
    case DF_SUCCESS:
        return std::nullopt;
    case DELETE_NOT_FOUND:
        return LoadStringOrThrow(IDS_EDITOR_NOT_DELETED) + "\n\n" + LoadStringOrThrow(IDS_EDITOR_NOT_FOUND);
    case DELETE_SAVE_FAILED:
        return std::string();
    }
    assert(false && "a delete answers with one of the results above");
    return std::string();
}
