#pragma once
// The shipped samples opened as copies, so that a test may change and save
// them; for the tests of any layer that opens configurations.
#include "documents/config_doc.h"

#include <filesystem>
#include <string>

// A copy of a shipped sample under folder, opened as the user opens it, by
// the application or a test host.
template <class Host>
CConfigDoc* OpenSampleCopy(Host& app, const std::filesystem::path& folder, const std::string& sample,
                           const std::string& copyName)
{
    const std::filesystem::path path = folder / copyName;
    std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / sample, path,
                               std::filesystem::copy_options::overwrite_existing);
    return qobject_cast<CConfigDoc*>(app.OpenDocumentFile(path.string()));
}
