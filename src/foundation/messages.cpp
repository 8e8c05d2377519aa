#include "foundation/messages.h"

#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"

namespace {

constexpr unsigned kCalculationErrorId = 61244;
constexpr unsigned kUnknownFileErrorId = 61308;

struct FileErrorEntry {
    HRESULT code;
    unsigned textId;
};

constexpr FileErrorEntry kFileErrors[] = {
    {STG_E_FILENOTFOUND, 61296},     {STG_E_ACCESSDENIED, 61297},    {STG_E_FILEALREADYEXISTS, 61298},
    {STG_E_TOOMANYOPENFILES, 61299}, {STG_E_INSUFFICIENTMEMORY, 61300}, {STG_E_INVALIDNAME, 61301},
    {STG_E_INVALIDPOINTER, 61302},   {STG_E_INVALIDFLAG, 61303},     {STG_E_INVALIDFUNCTION, 61304},
    {STG_E_OLDDLL, 61305},           {STG_E_OLDFORMAT, 61306},       {TORVANE_E_WRONGVERSION, 61307},
    {STG_S_CONVERTED, 61309},        {STG_E_SHAREREQUIRED, 61326},   {TORVANE_E_NEWERVERSION, 61310},
    // A document whose streams are cut short or hold what no save writes is
    // damaged: the user is told its format is wrong rather than "unknown".
    {STG_E_DOCFILECORRUPT, 61298},   {STG_E_READFAULT, 61298},
};

} // namespace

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
    return kUnknownFileErrorId;
}

void ShowFileError(HRESULT code)
{
    std::string text;
    LoadStringOrThrow(text, FileErrorStringId(code));
    ShowMessage(text, MB_OK | MB_ICONWARNING);
}

std::string CalculationErrorText(unsigned long code)
{
    std::string text;
    LoadStringOrThrow(text, kCalculationErrorId);
    // The code goes in by substitution, not through printf: the text may come
    // from a translation file and must not act as a format of its own.
    static constexpr std::string_view placeholder = "%08lX";
    const auto at = text.find(placeholder);
    if (at != std::string::npos) {
        // The code is shown as the 32-bit value the message was designed for.
        text.replace(at, placeholder.size(), FormatC("%08lX", code & 0xFFFFFFFFul));
    }
    return text;
}

void ShowCalculationError(unsigned long code) { ShowMessage(CalculationErrorText(code), MB_OK); }
