#pragma once
// The check a compiled Qt translation (a .qm file, the language module) passes
// before Qt's translator may read it. The translator believes every length
// and offset of the file as it looks a text up, so a damaged file would have
// it read far outside the file and take the program down; this check reads
// the whole file as the translator could and refuses anything that would
// lead it out of bounds, and any other inconsistency on the way.
//
// The file: a 16-byte signature, then blocks of a one-byte kind, a 32-bit
// big-endian length and that many bytes, which tile the rest of the file, no
// kind twice:
// - messages: records of tagged fields, each record ended by its end tag;
//   the translation (UTF-16, an even length, or none), source text, context
//   and comment fields carry a 32-bit length, an obsolete field four bytes;
// - hashes: 8-byte entries (hash, offset of a record in the messages), in
//   ascending order of hash;
// - contexts: a table of 16-bit bucket offsets into a pool of length-prefixed
//   context names;
// - plural rules: a sequence of comparisons joined by and, or and new-rule
//   operators;
// - language: the language's name.
// A file that names other translation files to load with it (dependencies)
// is refused: Qt would open them by name, wherever it stands.
#include <string>
#include <string_view>

struct COMPILED_TRANSLATION {
    std::string problem; // empty when the file may be handed to Qt; else why not, starting with "it"
    // What to hand to Qt's translator: the file without its table of
    // contexts. That table only speeds a miss up, and the chains of names
    // that lrelease itself writes into it may run to the table's end without
    // an end mark, where a lookup would read on into whatever follows.
    std::string bytes;
};

COMPILED_TRANSLATION CheckCompiledTranslation(std::string_view file);
