/*
 * Works out toolbar picture sizes, the window title, component marks and the help file's place
 * from the arguments, the string table and the disk, keeping no state between calls.
 */
#include "app/rules/main_frame_rules.h"

#include "app/string_ids.h"
#include "foundation/string_ids.h"
#include "foundation/string_table.h"

int ToolbarImageSize(int screenWidth)
{
    if (screenWidth < 800)
        return 16;
    // Reached from 800 upwards, so 800 gives 32 and 1600 falls through to 64.
    if (screenWidth < 1600)
        return 32;
    return 64;
}

std::string MainFrameTitle(const std::string& documentTitle)
{
    const std::string title = documentTitle.empty() ? LoadStringOrThrow(IDS_UNTITLED_CAPTION) : documentTitle;
    return LoadStringOrThrow(IDS_APPLICATION_TITLE) + " - " + title;
}

std::string ComponentMarkText(std::int32_t status)
{
    switch (status) {
    case 1:
        return "\u2714";
    case 2:
        return "\u2718";
    default:
        return " ";
    }
}

std::optional<std::filesystem::path> FindHelpFile(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& dataFolder,
                                                  const std::string& name)
{
    // The order decides: a help file beside the program wins over one of the same name in the data
    // folder.
    for (const std::filesystem::path& folder : {programFolder, dataFolder}) {
        if (folder.empty() || !folder.is_absolute())
            continue;
        const std::filesystem::path candidate = folder / "help" / name;
        std::error_code ec;
        // With the error code a folder that cannot be read counts as not holding the file, where
        // the other overload would throw.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}
