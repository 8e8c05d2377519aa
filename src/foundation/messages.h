#pragma once
// Message boxes with texts from the string table.
#include "foundation/hresult.h"

#include <string>

// Shows text id with an OK button and the id as help context; returns the answer.
int ShowMessageBox(unsigned id);

// Shows the message of a storage error code with a warning icon; codes outside
// the known table show "Unknown file error".
void ShowFileError(HRESULT code);

// Shows, with a warning icon, what a save of the file at path that failed
// with code says: ShowFileError's message, then the file's path, so that the
// user knows which file was not saved, whether they chose it or not.
void ShowSaveError(HRESULT code, const std::string& path);

// The code to report for a document whose read failed with code: a cause
// the file system or the version check names stays; any other failure (a
// stream or storage missing or cut short, a figure no save writes, E_FAIL)
// means the document is damaged, STG_E_DOCFILECORRUPT, which ShowFileError
// shows as "The file exists but is of an incorrect format.".
[[nodiscard]] HRESULT DocumentReadError(HRESULT code);

// The string-table id of the message ShowFileError shows for a code.
unsigned FileErrorStringId(HRESULT code);

// Tells the user that a calculation met a numeric fault; the calculation goes on
// with its substitute value. The code names the site, shown as 8 hex digits.
void ShowCalculationError(unsigned long code);

// The text ShowCalculationError shows for a code.
std::string CalculationErrorText(unsigned long code);
