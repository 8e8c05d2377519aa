#include "dialogs/values/editor_results.h"

#include "datafiles/data_file_results.h"
#include "dialogs/string_ids.h"
#include "foundation/string_table.h"

bool IsBlankName(std::string_view text)
{
    return text.find_first_not_of(" \t,") == std::string_view::npos;
}

std::string AddRefusal(int result, const std::string& keyTaken)
{
    switch (result) {
    case DF_SUCCESS:
        return {};
    case ADD_KEY_EXISTS:
        return keyTaken;
    case ADD_NO_MEMORY:
        return LoadStringOrThrow(IDS_EDITOR_NO_MEMORY);
    case RECORD_DOES_NOT_FIT:
        return LoadStringOrThrow(IDS_EDITOR_DOES_NOT_FIT);
    default:
        return LoadStringOrThrow(IDS_EDITOR_NOT_SAVED);
    }
}

std::string ModifyRefusal(int result, const std::string& keyTaken)
{
    switch (result) {
    case DF_SUCCESS:
        return {};
    case MODIFY_NOT_FOUND:
        return LoadStringOrThrow(IDS_EDITOR_NOT_FOUND);
    case MODIFY_KEY_TAKEN:
        return keyTaken;
    case RECORD_DOES_NOT_FIT:
        return LoadStringOrThrow(IDS_EDITOR_DOES_NOT_FIT);
    default:
        return LoadStringOrThrow(IDS_EDITOR_NOT_SAVED);
    }
}

std::string DeleteRefusal(int result)
{
    if (result == DF_SUCCESS)
        return {};
    return LoadStringOrThrow(IDS_EDITOR_NOT_DELETED) + "\n\n" +
           LoadStringOrThrow(result == DELETE_NOT_FOUND ? IDS_EDITOR_NOT_FOUND : IDS_EDITOR_NOT_SAVED);
}
