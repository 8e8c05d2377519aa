#pragma once
// How a record describes its fields to the data-file framework. Each record
// class has one member template
//
//     template <class V> void Describe(V& v) { v.Int("EngineId", m_EngineId, CacheInt::U16, FIELD_KEY); ... }
//
// that names its fields in CSV column order, which is also their order in the
// cache record (packed without gaps). From that one list the framework builds
// the CSV header, parses and formats CSV lines, packs and unpacks cache records,
// computes the record size, replaces commas in texts, checks that a record fits
// its cache and compares keys. A visitor V offers:
//
//   Int(column, int&, CacheInt, flags)   an integer in 1, 2 or 4 bytes
//   Double(column, double&, flags)       a double kept as a 4-byte float
//   Double8(column, double&)             a double kept whole in 8 bytes
//   Bool(column, bool&)                  one byte, 0 or 1
//   Text(column, std::string&, width, flags)
//                                        a NUL-terminated text in width bytes,
//                                        so at most width - 1 bytes of UTF-8
//   Doubles(prefix, double*, count)      count 4-byte floats in columns
//                                        prefix1 .. prefixN
//   DoubleAsInt(column, double&, CacheInt)
//                                        a double in the CSV kept as a whole
//                                        number in the cache: the fraction is
//                                        dropped (toward zero) and a value
//                                        outside the field's range is held at
//                                        its nearest end
//
// The CSV columns and the cache fields come in one order, except where a
// record moves a field: it then names that field twice, once for each order,
// and InCsvOrder<V> tells which one a visitor walks:
//
//     if constexpr (!InCsvOrder<V>) v.Bool("eCoast", m_eCoast, ...);   // cache place
//     ...
//     if constexpr (InCsvOrder<V>) v.Bool("eCoast", m_eCoast, ...);    // CSV place
//
// Visitors that only read a record call Describe through a const_cast: a record
// has a single description, whatever is done with it.

// Width of an integer in the cache, and how it is read back.
enum class CacheInt {
    U8,  // low 8 bits, read back unsigned (-1 comes back as 255)
    U16, // low 16 bits, read back unsigned (-1 comes back as 65535)
    S16, // low 16 bits, read back signed (-1 survives)
    S32, // all 32 bits
    U32, // all 32 bits, read back unsigned (only for DoubleAsInt)
};

// Whether a visitor walks the fields in CSV column order (the CSV header,
// parser and formatter) rather than in cache order (everything else).
template <class V> constexpr bool CsvOrderOf()
{
    if constexpr (requires { V::kCsvOrder; })
        return V::kCsvOrder;
    else
        return false;
}
template <class V> constexpr bool InCsvOrder = CsvOrderOf<V>();

enum FieldFlags : unsigned {
    FIELD_PLAIN = 0,
    // Part of the record's key. An integer key is also an id (below).
    FIELD_KEY = 1,
    // An identifier: a value outside what its cache field holds is refused, not
    // wrapped into another identifier.
    FIELD_ID = 2,
    // A text compared without regard to letter case (ASCII).
    FIELD_NOCASE = 4,
};
