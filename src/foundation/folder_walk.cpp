/*
 * Walks a folder by error codes rather than exceptions; two variables shared by all walks can make
 * one fail on purpose.
 */
#include "foundation/folder_walk.h"

namespace {

// At 0 no fault fires, since the count is already 1 when first compared.
int g_FaultAfter = 0;
std::errc g_FaultError = std::errc::io_error;

} // namespace

std::error_code WalkFolder(const std::filesystem::path& folder,
                           const std::function<bool(const std::filesystem::directory_entry&)>& visit)
{
    std::error_code ec;
    int visited = 0;
    // The increment that reports its error: the one a range-for calls throws.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // ec is still clear here, so an early stop returns success.
        if (!visit(*it))
            break;
        if (++visited == g_FaultAfter)
            return std::make_error_code(g_FaultError);
    }
    return ec;
}

void SetFolderWalkFaultForTests(int afterEntries, std::errc error)
{
    g_FaultAfter = afterEntries;
    g_FaultError = error;
}
