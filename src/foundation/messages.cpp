/*
 * Turns error codes and string ids into message boxes. File errors go through one table from code
 * to text id, which the open and save messages share; the finished text then goes to ShowMessage,
 * so an open CMessageHold can delay these boxes. DocumentReadError shows nothing: it only narrows
 * a code.
 */
#include "foundation/messages.h"

#include "foundation/message_sink.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"

namespace {

struct FileErrorEntry {
    HRESULT code;
    unsigned textId;
};

// Searched from the top, so the first entry for a code wins. Several codes may share one text.
constexpr FileErrorEntry kFileErrors[] = {
    {STG_E_FILENOTFOUND, IDS_FILE_NOT_FOUND},
    {STG_E_ACCESSDENIED, IDS_FILE_ACCESS_DENIED},
    {STG_E_FILEALREADYEXISTS, IDS_FILE_WRONG_FORMAT},
    {STG_E_TOOMANYOPENFILES, IDS_TOO_MANY_OPEN_FILES},
    {STG_E_INSUFFICIENTMEMORY, IDS_OUT_OF_MEMORY},
    {STG_E_INVALIDNAME, IDS_FILE_NAME_INVALID},
    {STG_E_INVALIDPOINTER, IDS_FILE_POINTER_ERROR},
    {STG_E_INVALIDFLAG, IDS_FILE_ACCESS_MODE_INVALID},
    {STG_E_INVALIDFUNCTION, IDS_FILE_ACCESS_MODE_INAPPROPRIATE},
    {STG_E_OLDDLL, IDS_FILE_OLD_DLL},
    {STG_E_OLDFORMAT, IDS_FILE_OLD_FORMAT},
    {TORVANE_E_WRONGVERSION, IDS_FILE_VERSION_OUT_OF_DATE},
    {STG_S_CONVERTED, IDS_FILE_CONVERTED},
    {STG_E_SHAREREQUIRED, IDS_FILE_SHARE_REQUIRED},
    {TORVANE_E_NEWERVERSION, IDS_FILE_FROM_NEWER_VERSION},
    // A document whose streams are cut short or hold what no save writes is
    // damaged: the user is told its format is wrong rather than "unknown".
    {STG_E_DOCFILECORRUPT, IDS_FILE_WRONG_FORMAT},
    {STG_E_READFAULT, IDS_FILE_WRONG_FORMAT},
    {STG_E_INVALIDHEADER, IDS_FILE_WRONG_FORMAT},
    // What the file system says of a save or open, rather than "unknown".
    {STG_E_MEDIUMFULL, IDS_FILE_DISK_FULL},
    {STG_E_PATHNOTFOUND, IDS_FILE_PATH_NOT_FOUND},
    {STG_E_WRITEFAULT, IDS_FILE_WRITE_FAULT},
    {TORVANE_E_READONLYFILE, IDS_FILE_READ_ONLY},
};

} // namespace

// The string id doubles as the help id of the box. IDOK may come back before the user has seen it,
// when a hold keeps the box.
int ShowMessageBox(unsigned id)
{
    std::string text;
    LoadStringOrThrow(text, id);
    return ShowMessage(text, MB_OK, id);
}

unsigned FileErrorStringId(HRESULT code)
{
    for (const auto& entry : kFileErrors) {
        if (entry.code == code)
            return entry.textId;
    }
    return IDS_UNKNOWN_FILE_ERROR;
}

// Codes about reaching the file or about its version pass unchanged, as they tell the user
// something more exact than damage. Any other failure becomes STG_E_DOCFILECORRUPT:
// STG_E_READFAULT, for example, ends up there. Codes that are no failure are returned as they are.
HRESULT DocumentReadError(HRESULT code)
{
    switch (code) {
    case STG_E_FILENOTFOUND:
    case STG_E_PATHNOTFOUND:
    case STG_E_ACCESSDENIED:
    case STG_E_TOOMANYOPENFILES:
    case STG_E_INSUFFICIENTMEMORY:
    case STG_E_INVALIDNAME:
    case STG_E_SHAREREQUIRED:
    case TORVANE_E_WRONGVERSION:
    case TORVANE_E_NEWERVERSION:
        return code;
    default:
        return Failed(code) ? STG_E_DOCFILECORRUPT : code;
    }
}

void ShowFileError(HRESULT code)
{
    std::string text;
    LoadStringOrThrow(text, FileErrorStringId(code));
    ShowMessage(text, MB_OK | MB_ICONWARNING);
}

// The cause is the same text ShowFileError would show, set into a message that also names the
// file.
void ShowSaveError(HRESULT code, const std::string& path)
{
    const std::string cause = LoadStringOrThrow(FileErrorStringId(code));
    ShowMessage(FormatText(IDS_SAVE_FAILED_FILE, cause.c_str(), path.c_str()), MB_OK | MB_ICONWARNING);
}

// Where unsigned long has 64 bits, the mask drops the upper half: 0x100000005 is shown as 5.
std::string CalculationErrorText(unsigned long code)
{
    // The code is shown as the 32-bit value the message was designed for.
    return FormatText(IDS_CALCULATION_ERROR, code & 0xFFFFFFFFul);
}

void ShowCalculationError(unsigned long code)
{
    ShowMessage(CalculationErrorText(code), MB_OK);
}
