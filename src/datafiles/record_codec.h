#pragma once
// The visitors that turn a record's field description (record_fields.h) into
// its CSV line, its cache record and its key. Each walks the fields once, in
// order; a table never writes these loops itself.
#include "datafiles/data_file.h"
#include "datafiles/data_file_messages.h"
#include "datafiles/float_digits.h"
#include "datafiles/record_fields.h"
#include "foundation/utf8.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace record_codec {

// Bytes of an integer field in the cache.
constexpr int CacheWidth(CacheInt storage)
{
    switch (storage) {
    case CacheInt::U8:
        return 1;
    case CacheInt::U16:
    case CacheInt::S16:
        return 2;
    case CacheInt::S32:
    case CacheInt::U32:
        return 4;
    }
    return 0;
}

// The values an integer field's cache bytes give back.
constexpr long long CacheMin(CacheInt storage)
{
    switch (storage) {
    case CacheInt::U8:
    case CacheInt::U16:
    case CacheInt::U32:
        return 0;
    case CacheInt::S16:
        return -32768;
    case CacheInt::S32:
        return INT32_MIN;
    }
    return 0;
}

constexpr long long CacheMax(CacheInt storage)
{
    switch (storage) {
    case CacheInt::U8:
        return 255;
    case CacheInt::U16:
        return 65535;
    case CacheInt::S16:
        return 32767;
    case CacheInt::S32:
        return INT32_MAX;
    case CacheInt::U32:
        return UINT32_MAX;
    }
    return 0;
}

// Texts equal without regard to ASCII letter case.
inline bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

inline bool IsChecked(unsigned flags)
{
    return (flags & (FIELD_KEY | FIELD_ID)) != 0;
}

inline std::string IndexedColumn(const char* prefix, int index)
{
    return prefix + std::to_string(index + 1);
}

// Every comma of a text becomes a blank, so that a CSV needs no quoting; line
// ends too, which would split the record's line. The one rule for what the
// record operations keep (CCommaReplacer) and what a file gives (FieldText).
inline void ReplaceCommas(std::string& text)
{
    for (char& c : text)
        if (c == ',' || c == '\n' || c == '\r')
            c = ' ';
}

// A text field as a table keeps it: valid UTF-8 without control characters
// other than TAB (CleanText), and without a comma (ReplaceCommas): one that
// a damaged cache gave would be saved as a field more, and the user's CSV
// then read as damaged at every start. A text that fitted its field of width
// bytes still fits when its damaged bytes have become the longer U+FFFD: it
// is cut on a character boundary; one that did not fit is left for the fit
// check to refuse.
inline std::string FieldText(std::string_view raw, int width)
{
    std::string text = CleanText(raw);
    ReplaceCommas(text);
    const auto room = static_cast<std::size_t>(width - 1);
    if (raw.size() <= room && text.size() > room)
        text.resize(Utf8PrefixLength(text, room));
    return text;
}

// The record size, the CSV header text and the number of columns.
class CLayout {
public:
    static constexpr bool kCsvOrder = true;

    void Int(const char* column, int&, CacheInt storage, unsigned = FIELD_PLAIN)
    {
        add(column, CacheWidth(storage));
    }
    void Double(const char* column, double&, unsigned = FIELD_PLAIN) { add(column, 4); }
    void Double8(const char* column, double&) { add(column, 8); }
    void Bool(const char* column, bool&) { add(column, 1); }
    void Text(const char* column, std::string&, int width, unsigned = FIELD_PLAIN) { add(column, width); }
    void Doubles(const char* prefix, double*, int count)
    {
        for (int i = 0; i < count; ++i)
            add(IndexedColumn(prefix, i), 4);
    }
    void DoubleAsInt(const char* column, double&, CacheInt storage) { add(column, CacheWidth(storage)); }

    int size = 0;
    int columns = 0;
    std::string header;

private:
    void add(const std::string& column, int width)
    {
        if (columns > 0)
            header += ',';
        header += column;
        ++columns;
        size += width;
    }
};

// Reads the fields of the line in the read buffer. The conversions are the
// lenient ones of the CSV format (a short line leaves zeros, "12ab" is 12 as
// a decimal of a shipped file, an empty number is 0); refused here are an
// integer or yes/no field that is anything but a whole number of an int's
// size ("infinity", "12ab"), in the user's own files (Decimals::Whole) a
// decimal that is not wholly a number ("3.7361x", "3.73\"61") and a number
// field left empty, and a decimal that is not finite ("nan", "inf",
// "1e999"), which no figure of a table can be. Texts come out as FieldText
// makes them. position is null after the last field when the line was too
// long.
class CParser {
public:
    static constexpr bool kCsvOrder = true;

    explicit CParser(CDataFile::Decimals decimals = CDataFile::Decimals::Leading)
        : position(CDataFile::ReadBuffer()), m_Decimals(decimals)
    {
    }

    void Double(const char* column, double& value, unsigned = FIELD_PLAIN) { readDouble(column, value); }
    void Double8(const char* column, double& value) { readDouble(column, value); }
    void Int(const char* column, int& value, CacheInt, unsigned = FIELD_PLAIN) { readInt(column, value); }
    void Bool(const char* column, bool& value)
    {
        int number = 0;
        readInt(column, number);
        value = number != 0;
    }
    void Text(const char*, std::string& value, int width, unsigned = FIELD_PLAIN)
    {
        const char* text = nullptr;
        position = CDataFile::ReadField(position, text);
        if (text)
            value = FieldText(text, width);
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count; ++i) {
            const char* text = nullptr;
            position = CDataFile::ReadField(position, text);
            if (text)
                values[i] = parseDouble(IndexedColumn(prefix, i).c_str(), text);
        }
    }
    void DoubleAsInt(const char* column, double& value, CacheInt) { readDouble(column, value); }

    char* position;
    std::string problem;

private:
    void readInt(const char* column, int& value)
    {
        const char* text = nullptr;
        position = CDataFile::ReadField(position, text);
        bool ok = true;
        value = text ? CDataFile::ParseCsvInt(text, &ok) : 0;
        if ((!ok || (text && missing(text))) && problem.empty())
            problem = NotAWholeNumberText(column, text);
    }
    void readDouble(const char* column, double& value)
    {
        const char* text = nullptr;
        position = CDataFile::ReadField(position, text);
        if (text)
            value = parseDouble(column, text);
    }
    double parseDouble(const char* column, const char* text)
    {
        bool whole = true;
        const double value =
            CDataFile::ParseCsvDouble(text, m_Decimals == CDataFile::Decimals::Whole ? &whole : nullptr);
        if ((!whole || missing(text)) && problem.empty())
            problem = NotANumberText(column, text);
        else if (!std::isfinite(value) && problem.empty())
            problem = NotFiniteText(column, text);
        return value;
    }

    // A number field of the user's own files that holds no number: the
    // program writes one in each, and an empty one read as 0 (a loaded
    // radius of 0) would be taken unseen.
    bool missing(const char* text) const
    {
        if (m_Decimals != CDataFile::Decimals::Whole)
            return false;
        while (*text == ' ' || *text == '\t')
            ++text;
        return *text == '\0';
    }

    CDataFile::Decimals m_Decimals;
};

// Appends the fields to the line buffer, a comma between them; position is
// null when the line does not fit.
class CFormatter {
public:
    static constexpr bool kCsvOrder = true;

    CFormatter() : position(CDataFile::LineBuffer()) {}

    void Int(const char*, int& value, CacheInt, unsigned = FIELD_PLAIN)
    {
        position = CDataFile::AppendInt(separate(), count, value);
    }
    void Double(const char*, double& value, unsigned = FIELD_PLAIN)
    {
        position = CDataFile::AppendDouble(separate(), count, value);
    }
    void Double8(const char*, double& value) { position = CDataFile::AppendDouble(separate(), count, value); }
    void Bool(const char*, bool& value) { position = CDataFile::AppendBool(separate(), count, value); }
    void Text(const char*, std::string& value, int, unsigned = FIELD_PLAIN)
    {
        position = CDataFile::AppendString(separate(), count, value);
    }
    void Doubles(const char*, double* values, int n)
    {
        for (int i = 0; i < n; ++i)
            position = CDataFile::AppendDouble(separate(), count, values[i]);
    }
    void DoubleAsInt(const char*, double& value, CacheInt)
    {
        position = CDataFile::AppendDouble(separate(), count, value);
    }

    char* position;
    int count = 0;

private:
    char* separate()
    {
        if (m_First) {
            m_First = false;
            return position;
        }
        return CDataFile::AppendComma(position, count);
    }
    bool m_First = true;
};

// Packs the fields into a zero-filled cache record, little-endian.
class CPacker {
public:
    explicit CPacker(unsigned char* record) : m_Out(record) {}

    void Int(const char*, int& value, CacheInt storage, unsigned = FIELD_PLAIN)
    {
        putBytes(static_cast<std::uint32_t>(value), CacheWidth(storage));
    }
    void Double(const char*, double& value, unsigned = FIELD_PLAIN)
    {
        putBytes(std::bit_cast<std::uint32_t>(toFloat(value)), 4);
    }
    void Double8(const char*, double& value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        putBytes(static_cast<std::uint32_t>(bits), 4);
        putBytes(static_cast<std::uint32_t>(bits >> 32), 4);
    }
    void Bool(const char*, bool& value) { putBytes(value ? 1u : 0u, 1); }
    void Text(const char*, std::string& value, int width, unsigned = FIELD_PLAIN)
    {
        // The record was checked to fit; the cut only guards the buffer.
        const std::size_t length = std::min(value.size(), static_cast<std::size_t>(width - 1));
        std::memcpy(m_Out + m_Offset, value.data(), length);
        m_Offset += width;
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count; ++i)
            Double(prefix, values[i]);
    }
    void DoubleAsInt(const char*, double& value, CacheInt storage)
    {
        // Converting a double outside the integer's range has no defined
        // result: the value is held at the nearest end first (NaN as 0).
        const double low = static_cast<double>(CacheMin(storage));
        const double high = static_cast<double>(CacheMax(storage));
        const double held = std::isnan(value) ? 0.0 : std::clamp(std::trunc(value), low, high);
        putBytes(static_cast<std::uint32_t>(static_cast<long long>(held)), CacheWidth(storage));
    }

private:
    static float toFloat(double value)
    {
        // Out of a float's range the conversion has no defined result.
        if (value > FLT_MAX)
            return HUGE_VALF;
        if (value < -FLT_MAX)
            return -HUGE_VALF;
        return static_cast<float>(value);
    }
    void putBytes(std::uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            m_Out[m_Offset + i] = static_cast<unsigned char>(value >> (8 * i));
        m_Offset += width;
    }

    unsigned char* m_Out;
    int m_Offset = 0;
};

// Unpacks a cache record. A text without its terminating NUL inside its field,
// or a number that is not finite, marks the record as damaged (Problem names
// the field); texts come out as FieldText makes them. Every cached record
// of every table comes through here at start-up: the unpacker keeps no more
// than a read position and the first damaged field, so that it can live in
// registers while a record is unpacked.
class CUnpacker {
public:
    explicit CUnpacker(const unsigned char* record) : m_In(record) {}

    void Int(const char*, int& value, CacheInt storage, unsigned = FIELD_PLAIN)
    {
        switch (storage) {
        case CacheInt::U8:
            value = static_cast<int>(take<1>());
            break;
        case CacheInt::U16:
            value = static_cast<int>(take<2>());
            break;
        case CacheInt::S16:
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>(take<2>()));
            break;
        case CacheInt::S32:
        case CacheInt::U32: // not an int field's width; read as S32 would be
            value = static_cast<std::int32_t>(take<4>());
            break;
        }
    }
    void Double(const char* column, double& value, unsigned = FIELD_PLAIN) { readFloat(column, -1, value); }
    void Double8(const char* column, double& value)
    {
        const std::uint64_t low = take<4>();
        const std::uint64_t high = take<4>();
        value = std::bit_cast<double>(low | (high << 32));
        if (!std::isfinite(value))
            damaged(column, -1, 0, value);
    }
    void Bool(const char*, bool& value) { value = take<1>() != 0; }
    void Text(const char* column, std::string& value, int width, unsigned = FIELD_PLAIN)
    {
        const char* text = reinterpret_cast<const char*>(m_In);
        int length = 0;
        while (length < width && text[length] != '\0')
            ++length;
        if (length == width) {
            damaged(column, -1, width, 0.0);
            --length;
        }
        value = FieldText(std::string_view(text, static_cast<std::size_t>(length)), width);
        m_In += width;
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count; ++i)
            readFloat(prefix, i, values[i]);
    }
    void DoubleAsInt(const char*, double& value, CacheInt storage)
    {
        switch (storage) {
        case CacheInt::U8:
            value = static_cast<double>(take<1>());
            break;
        case CacheInt::U16:
            value = static_cast<double>(take<2>());
            break;
        case CacheInt::S16:
            value = static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(take<2>())));
            break;
        case CacheInt::S32:
            value = static_cast<double>(static_cast<std::int32_t>(take<4>()));
            break;
        case CacheInt::U32:
            value = static_cast<double>(take<4>());
            break;
        }
    }

    bool Damaged() const { return m_DamagedColumn != nullptr; }
    // What is wrong with the record; empty when it is whole.
    std::string Problem() const
    {
        if (!m_DamagedColumn)
            return std::string();
        if (m_DamagedWidth > 0)
            return UnterminatedTextText(m_DamagedColumn, m_DamagedWidth);
        // A number that is not finite.
        const std::string column = m_DamagedIndex >= 0 ? IndexedColumn(m_DamagedColumn, m_DamagedIndex)
                                                       : std::string(m_DamagedColumn);
        return CacheNotFiniteText(column.c_str(), m_DamagedValue);
    }

private:
    // A 4-byte float; index within Doubles, else -1.
    void readFloat(const char* column, int index, double& value)
    {
        const float stored = std::bit_cast<float>(take<4>());
        if (float_digits::SevenDigitsFast(stored, value))
            return;
        value = CDataFile::FloatToDouble(stored);
        if (!std::isfinite(value))
            damaged(column, index, 0, value);
    }
    // Keeps the first damaged field: a text without its NUL (width > 0) or a
    // number that is not finite (width 0).
    void damaged(const char* column, int index, int width, double value)
    {
        if (m_DamagedColumn)
            return;
        m_DamagedColumn = column;
        m_DamagedIndex = index;
        m_DamagedWidth = width;
        m_DamagedValue = value;
    }

    // The next width bytes as a little-endian number.
    template <int width> std::uint32_t take()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= static_cast<std::uint32_t>(m_In[i]) << (8 * i);
        m_In += width;
        return value;
    }

    const unsigned char* m_In;
    const char* m_DamagedColumn = nullptr;
    int m_DamagedWidth = 0;
    int m_DamagedIndex = -1; // within Doubles
    double m_DamagedValue = 0.0;
};

// Finds what keeps a record from its cache record: a text longer than its
// field, an identifier outside what its field holds, or a number that its
// field would give back as another (not finite, or beyond a float's range in
// a 4-byte field). The first such field is described in problem.
class CFitCheck {
public:
    void Int(const char* column, int& value, CacheInt storage, unsigned flags = FIELD_PLAIN)
    {
        if (!IsChecked(flags) || !problem.empty())
            return;
        if (value < CacheMin(storage) || value > CacheMax(storage))
            problem = IdOutOfRangeText(column, value, CacheMin(storage), CacheMax(storage));
    }
    // A 4-byte float holds at most FLT_MAX in size; a value beyond would come
    // back as infinite.
    void Double(const char* column, double& value, unsigned = FIELD_PLAIN)
    {
        checkRange(column, value, FLT_MAX);
    }
    void Double8(const char* column, double& value) { checkRange(column, value, DBL_MAX); }
    void Bool(const char*, bool&) {}
    void Text(const char* column, std::string& value, int width, unsigned = FIELD_PLAIN)
    {
        if (problem.empty() && value.size() > static_cast<std::size_t>(width - 1))
            problem = TextTooLongText(column, value.size(), width - 1);
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count && problem.empty(); ++i)
            if (!(std::fabs(values[i]) <= FLT_MAX))
                checkRange(IndexedColumn(prefix, i).c_str(), values[i], FLT_MAX);
    }
    void DoubleAsInt(const char*, double&, CacheInt) {} // held at the nearest end of its field

    std::string problem;

private:
    void checkRange(const char* column, double value, double largest)
    {
        if (problem.empty() && !(std::fabs(value) <= largest))
            problem = NumberOutOfRangeText(column, value, -largest, largest);
    }
};

// ReplaceCommas over every text of a record.
class CCommaReplacer {
public:
    void Int(const char*, int&, CacheInt, unsigned = FIELD_PLAIN) {}
    void Double(const char*, double&, unsigned = FIELD_PLAIN) {}
    void Double8(const char*, double&) {}
    void Bool(const char*, bool&) {}
    void Text(const char*, std::string& value, int, unsigned = FIELD_PLAIN) { ReplaceCommas(value); }
    void Doubles(const char*, double*, int) {}
    void DoubleAsInt(const char*, double&, CacheInt) {}
};

// The key fields as one text: two records have equal keys when their key texts
// are equal (texts flagged FIELD_NOCASE in lower case, doubles by exact value).
class CKeyBuilder {
public:
    void Int(const char*, int& value, CacheInt, unsigned flags = FIELD_PLAIN)
    {
        if (flags & FIELD_KEY)
            key += std::to_string(value) + '\x1f';
    }
    // A double key compares by exact value (0 and -0 alike).
    void Double(const char*, double& value, unsigned flags = FIELD_PLAIN)
    {
        if (!(flags & FIELD_KEY))
            return;
        const double normal = value == 0.0 ? 0.0 : value;
        key += std::to_string(std::bit_cast<std::uint64_t>(normal)) + '\x1f';
    }
    void Double8(const char*, double&) {}
    void Bool(const char*, bool&) {}
    void Text(const char*, std::string& value, int, unsigned flags = FIELD_PLAIN)
    {
        if (!(flags & FIELD_KEY))
            return;
        for (char c : value)
            key += (flags & FIELD_NOCASE) && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        key += '\x1f';
    }
    void Doubles(const char*, double*, int) {}
    void DoubleAsInt(const char*, double&, CacheInt) {}

    std::string key;
};

// The key fields as the user reads them in a message: "Type 1, Model 24.5".
class CKeyText {
public:
    void Int(const char* column, int& value, CacheInt, unsigned flags = FIELD_PLAIN)
    {
        if (flags & FIELD_KEY)
            add(column, std::to_string(value));
    }
    void Double(const char* column, double& value, unsigned flags = FIELD_PLAIN)
    {
        if (flags & FIELD_KEY)
            add(column, CDataFile::FormatCsvDouble(value));
    }
    void Double8(const char*, double&) {}
    void Bool(const char*, bool&) {}
    void Text(const char* column, std::string& value, int, unsigned flags = FIELD_PLAIN)
    {
        if (flags & FIELD_KEY)
            add(column, value);
    }
    void Doubles(const char*, double*, int) {}
    void DoubleAsInt(const char*, double&, CacheInt) {}

    std::string text;

private:
    void add(const char* column, const std::string& value)
    {
        text += (text.empty() ? "" : ", ") + std::string(column) + ' ' + value;
    }
};

} // namespace record_codec
