#pragma once
// The file handling both comparison documents share: a compound file of a
// "Header" of the document's kind, the summary property set and the rows,
// written through the storage's temporary file so that a failed save leaves
// the old file as it was; how the saves that adding a row makes tell their
// failures; and the path Save As proposes and takes.
#include "foundation/hresult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CStorageHelper;
class CSummary;

// Writes the file at path: the header of kind, summary as updateSummary
// leaves it, then writeBody. On failure summary is put back as it was and
// the failure returned; nothing is shown.
[[nodiscard]] HRESULT WriteComparisonFile(const std::string& path, int kind, CSummary& summary,
                                          const std::function<void()>& updateSummary,
                                          const std::function<HRESULT(CStorageHelper&)>& writeBody);

// What a document tells of the saves that adding a row makes without being
// asked. The user did not choose the file, so a failure names it; and a
// cause that stays (a full disk) is told at the first failure only, not at
// every configuration opened or run after it.
class CAdditionSaves {
public:
    // The result of a save of the document at path, added row or not: a
    // failure of another cause or file than the last one told is shown with
    // the file's path; a save that went through makes the next failure news.
    void Report(const std::string& path, HRESULT result);

private:
    HRESULT m_Told = S_OK;
    std::string m_ToldPath;
};

// Reads the file at path: a header of kind and a version word of at least
// oldest ("The file version is out of date." otherwise), the summary when it
// can be read, then readBody with the version. On failure the error is shown
// and false returned.
[[nodiscard]] bool OpenComparisonFile(const std::string& path, int kind, std::int16_t oldest,
                                      CSummary& summary,
                                      const std::function<HRESULT(CStorageHelper&, std::int16_t)>& readBody);

using ComparisonSaveDialog = std::function<std::optional<std::string>(const std::string& proposed)>;

// Asks dialog for the file to save to: proposed is the path, else the title
// in the last save folder, with extension added when it has none; the chosen
// path gets it too. None when the user cancels.
[[nodiscard]] std::optional<std::string> ChooseComparisonPath(const std::string& path,
                                                              const std::string& title, const char* extension,
                                                              const ComparisonSaveDialog& dialog);

// Qt's Save As dialog over filter.
[[nodiscard]] std::optional<std::string> ShowComparisonSaveDialog(const std::string& proposed,
                                                                  const char* filter);
