#pragma once
// The reason a data editor tells when the table refuses its change: the
// tables answer with numbers (datafiles/data_file_results.h), the user is
// told in words, and the editor stays open with what was typed.
#include <string>

// Empty for success; else the text for the result of an add.
std::string AddRefusal(int result);
// The same for a modify.
std::string ModifyRefusal(int result);
// The same for a delete, headed by "The record could not be deleted."
std::string DeleteRefusal(int result);
