#pragma once
// Fields that a record repeats once per gear or curve point, each in a column
// of its own: "OutputLossRPM1" .. "OutputLossRPM5", or with the number inside
// the name, "F1Ratio" .. "F18Ratio". The names are made at compile time and
// live as long as the program, because the visitors keep the column pointer
// for the problem texts they give later. (Doubles named prefix1 .. prefixN
// need none of this: the visitors' Doubles covers them.)
#include "datafiles/record_fields.h"

#include <array>
#include <cstddef>

// Count names of at most Width - 1 characters each.
template <std::size_t Count, std::size_t Width>
using ColumnNames = std::array<std::array<char, Width>, Count>;

// prefix, the number 1 .. Count, suffix: NumberedColumns<18>("F", "Ratio").
template <std::size_t Count, std::size_t P, std::size_t S>
consteval ColumnNames<Count, P + S + 1> NumberedColumns(const char (&prefix)[P], const char (&suffix)[S])
{
    static_assert(Count >= 1 && Count <= 99, "numbers of one or two digits");
    ColumnNames<Count, P + S + 1> names{};
    for (std::size_t i = 0; i < Count; ++i) {
        auto& name = names[i];
        std::size_t at = 0;
        for (std::size_t k = 0; k + 1 < P; ++k)
            name[at++] = prefix[k];
        const std::size_t number = i + 1;
        if (number >= 10)
            name[at++] = static_cast<char>('0' + number / 10);
        name[at++] = static_cast<char>('0' + number % 10);
        for (std::size_t k = 0; k + 1 < S; ++k)
            name[at++] = suffix[k];
    }
    return names;
}

template <std::size_t Count, std::size_t P>
consteval ColumnNames<Count, P + 2> NumberedColumns(const char (&prefix)[P])
{
    return NumberedColumns<Count>(prefix, "");
}

// Each element of values as an integer field of its own, in columns names.
template <class V, std::size_t Count, std::size_t Width>
void DescribeInts(V& v, const ColumnNames<Count, Width>& names, int (&values)[Count], CacheInt storage,
                  unsigned flags = FIELD_PLAIN)
{
    for (std::size_t i = 0; i < Count; ++i)
        v.Int(names[i].data(), values[i], storage, flags);
}

// Each element of values as a double field of its own (a 4-byte float in the
// cache), in columns names.
template <class V, std::size_t Count, std::size_t Width>
void DescribeDoubles(V& v, const ColumnNames<Count, Width>& names, double (&values)[Count])
{
    for (std::size_t i = 0; i < Count; ++i)
        v.Double(names[i].data(), values[i]);
}
