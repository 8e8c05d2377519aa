#pragma once
// An editor's refusal as a failed check prints it: its state, and its text.
#include "dialogs/values/editor_results.h"

#include <ostream>

inline void PrintTo(const EditorRefusal& refusal, std::ostream* out)
{
    switch (refusal.GetState()) {
    case EditorRefusal::State::Done:
        *out << "done";
        return;
    case EditorRefusal::State::ToldByTheTable:
        *out << "refused, told by the table";
        return;
    case EditorRefusal::State::ToTell:
        *out << "refused: \"" << refusal.Text() << '"';
        return;
    }
}
