#pragma once
// The built-in texts of every subsystem as the build gathers them from each
// src/<subsystem>/strings*.inc into one generated table; the lookup in
// string_table.cpp is their only reader.
#include <cstddef>
#include <iterator>

struct StringEntry {
    unsigned id;
    const char* text; // UTF-8
    bool format;      // declared FORMAT: the program fills it in as a printf format
};

// In the order of the files; an identifier may appear twice (a fault that
// BuiltInStringsHaveDuplicates reports).
extern const StringEntry g_BuiltInStrings[];
extern const std::size_t g_BuiltInStringCount;
