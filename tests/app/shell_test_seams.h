#pragma once
// The shell's own seams (the open dialog, file opener, dynamometer report,
// report output and print dialog), set as test_seams.h sets the documents'
// ones, in the application the test made.
#include "app/shell_seams.h"
#include "app/torvane_app.h"
#include "test_seams.h"

template <class T> void SetSeam(T CShellSeams::*seam, std::type_identity_t<T> value)
{
    if (CTorvaneApp* app = GetTorvaneApp())
        app->Seams().*seam = std::move(value);
}
