#include "foundation/property_set.h"

#include "foundation/utf8.h"

#include "foundation/storage_helper.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <sys/utsname.h>

// A bounded view of the set's bytes. Every read is checked against the current
// limit (the end of the stream, or of the section being read), and the bytes
// taken into memory are charged against twice the size of the stream: the parts
// of a valid set never overlap, so a set that charges more is made of offsets
// naming the same bytes again and again, and is refused before it can make the
// reader allocate many times the stream's size. The slack lets a single damaged
// count that reaches into the next value still be read, as other damaged values are.
class CPropertyReader {
public:
    CPropertyReader(const std::uint8_t* data, std::size_t size)
        : m_Data(data ? data : &m_Empty), m_Size(size), m_Limit(size), m_Budget(2 * std::uint64_t{size})
    {
    }

    std::size_t Position() const { return m_Position; }
    std::size_t Limit() const { return m_Limit; }
    void SetLimit(std::size_t limit) { m_Limit = std::min(limit, m_Size); }
    std::size_t Remaining() const { return m_Position < m_Limit ? m_Limit - m_Position : 0; }
    const std::uint8_t* Current() const { return m_Data + std::min(m_Position, m_Size); }

    [[nodiscard]] bool SeekTo(std::uint64_t position)
    {
        if (position > m_Limit)
            return false;
        m_Position = static_cast<std::size_t>(position);
        return true;
    }

    [[nodiscard]] bool ReadBytes(void* out, std::size_t count)
    {
        if (count > Remaining())
            return false;
        if (count > 0)
            std::memcpy(out, m_Data + m_Position, count);
        m_Position += count;
        return true;
    }

    [[nodiscard]] bool ReadU32(std::uint32_t& value)
    {
        std::uint8_t bytes[4];
        if (!ReadBytes(bytes, sizeof bytes))
            return false;
        value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        return true;
    }

    [[nodiscard]] bool Charge(std::uint64_t count)
    {
        if (count > m_Budget) {
            m_Budget = 0;
            m_Spent = true;
            return false;
        }
        m_Budget -= count;
        return true;
    }
    bool Spent() const { return m_Spent; }

private:
    static constexpr std::uint8_t m_Empty = 0;
    const std::uint8_t* m_Data;
    std::size_t m_Size;
    std::size_t m_Limit;
    std::size_t m_Position = 0;
    std::uint64_t m_Budget;
    bool m_Spent = false;
};

// A growing byte buffer with a position that can go back to patch sizes and
// tables; the set is written to its stream in one piece when complete.
class CPropertyWriter {
public:
    std::size_t Position() const { return m_Position; }
    std::size_t Size() const { return m_Bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    void SeekTo(std::size_t position) { m_Position = position; }

    bool Write(const void* data, std::size_t count)
    {
        // Offsets in the set are 32-bit, and a stream holds less than 2 GiB.
        constexpr std::size_t kMaxSize = 0x7FFFFFFF;
        if (m_Position > kMaxSize || count > kMaxSize - m_Position)
            return false;
        if (m_Position + count > m_Bytes.size())
            m_Bytes.resize(m_Position + count, 0);
        if (count > 0)
            std::memcpy(m_Bytes.data() + m_Position, data, count);
        m_Position += count;
        return true;
    }

    [[nodiscard]] bool WriteU16(std::uint16_t value)
    {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value),
                                       static_cast<std::uint8_t>(value >> 8)};
        return Write(bytes, sizeof bytes);
    }

    [[nodiscard]] bool WriteU32(std::uint32_t value)
    {
        const std::uint8_t bytes[4] = {
            static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        return Write(bytes, sizeof bytes);
    }

    [[nodiscard]] bool WriteZeros(std::size_t count)
    {
        static constexpr std::uint8_t zeros[16] = {};
        while (count > 0) {
            const std::size_t n = std::min(count, sizeof zeros);
            if (!Write(zeros, n))
                return false;
            count -= n;
        }
        return true;
    }

private:
    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
};

namespace {

constexpr std::uint32_t kDictionaryId = 0;
constexpr std::size_t kSetHeaderSize = 28;
constexpr std::size_t kSectionEntrySize = 20;
// The longest dictionary name the reader takes, in bytes with its NUL.
constexpr std::uint32_t kMaxStoredNameLength = 256;
// The longest name the writer stores, without its NUL.
constexpr std::size_t kMaxWrittenNameLength = 254;
// Ticks of 100 ns from 1601-01-01 to 1970-01-01.
constexpr std::uint64_t kUnixEpochTicks = 116444736000000000ull;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

std::uint32_t readU32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// How the value of a base type is stored.
enum class ValueForm {
    Fixed,   // fixed number of bytes
    Counted, // 4-byte count n, then n bytes; handed out after the count
    Blob,    // 4-byte count n, then n bytes; handed out from the count on
    Wide,    // 4-byte count n of 16-bit units, then 2n bytes
    Unhandled,
};

ValueForm formOf(std::uint32_t baseType, std::size_t& fixedSize)
{
    fixedSize = 0;
    switch (baseType) {
    case VT_EMPTY:
        return ValueForm::Fixed;
    case VT_I2:
    case VT_BOOL:
        fixedSize = 2;
        return ValueForm::Fixed;
    case VT_I4:
    case VT_R4:
        fixedSize = 4;
        return ValueForm::Fixed;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_FILETIME:
        fixedSize = 8;
        return ValueForm::Fixed;
    case VT_CLSID:
        fixedSize = 16;
        return ValueForm::Fixed;
    case VT_BSTR:
    case VT_LPSTR:
    case VT_STREAM:
    case VT_STORAGE:
    case VT_STREAMED_OBJECT:
    case VT_STORED_OBJECT:
    case VT_CF:
    case 73:
    case 74:
        return ValueForm::Counted;
    case VT_BLOB:
    case VT_BLOB_OBJECT:
    case 75:
        return ValueForm::Blob;
    case VT_LPWSTR:
        return ValueForm::Wide;
    default:
        return ValueForm::Unhandled;
    }
}

bool isNarrowStringType(std::uint32_t type)
{
    return type == VT_LPSTR || type == VT_BSTR || type == VT_STREAM || type == VT_STORAGE ||
           type == VT_STREAMED_OBJECT || type == VT_STORED_OBJECT;
}

bool measureScalar(ValueForm form, std::size_t fixedSize, const std::uint8_t* bytes, std::size_t available,
                   std::size_t& length)
{
    if (form == ValueForm::Fixed) {
        if (fixedSize > available)
            return false;
        length = fixedSize;
        return true;
    }
    if (available < 4)
        return false;
    const std::uint64_t count = readU32(bytes);
    const std::uint64_t dataBytes = form == ValueForm::Wide ? 2 * count : count;
    if (dataBytes > available - 4)
        return false;
    length = 4 + static_cast<std::size_t>(dataBytes);
    return true;
}

// The length of the stored value of type at bytes, of which available bytes may
// be looked at. False for an unhandled type or a value that runs past them.
bool measureValue(std::uint32_t type, const std::uint8_t* bytes, std::size_t available, std::size_t& length)
{
    const bool vector = (type & VT_VECTOR) != 0;
    std::size_t fixedSize = 0;
    const ValueForm form = formOf(type & ~VT_VECTOR, fixedSize);
    if (form == ValueForm::Unhandled)
        return false;
    if (!vector)
        return measureScalar(form, fixedSize, bytes, available, length);

    if (available < 4)
        return false;
    const std::uint32_t count = readU32(bytes);
    std::size_t used = 4;
    if (form == ValueForm::Fixed) {
        const std::uint64_t total = std::uint64_t{count} * fixedSize;
        if (total > available - used)
            return false;
        length = used + static_cast<std::size_t>(total);
        return true;
    }
    // Each counted element takes at least its 4-byte count, so this loop ends
    // within available / 4 turns.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t element = 0;
        if (!measureScalar(form, 0, bytes + used, available - used, element))
            return false;
        used += element;
    }
    length = used;
    return true;
}

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::uint32_t runningSystemVersion()
{
    // The low word holds the major version in its low byte and the minor version
    // in its high byte; here that is the kernel's release, such as 6.1.
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    utsname info{};
    if (uname(&info) == 0) {
        const char* p = info.release;
        const char* end = p + std::strlen(p);
        auto parsed = std::from_chars(p, end, major);
        if (parsed.ec == std::errc() && parsed.ptr < end && *parsed.ptr == '.')
            std::from_chars(parsed.ptr + 1, end, minor);
    }
    return (std::uint32_t{2} << 16) | (std::min(minor, 255u) << 8) | std::min(major, 255u);
}

// ---- Windows-1252 ----

// Characters of the bytes 0x80 to 0x9F. The five bytes the code page leaves
// unassigned map to the C1 controls of the same value, as Windows maps them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char windows1252Byte(std::uint32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t k = 0; k < std::size(kWindows1252High); ++k) {
        if (kWindows1252High[k] == codePoint)
            return static_cast<char>(0x80 + k);
    }
    return '?';
}

} // namespace

// ---- times ----

std::uint64_t FileTimeToTicks(const FILETIME& time)
{
    return static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

FILETIME FileTimeFromTicks(std::uint64_t ticks)
{
    return FILETIME{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
}

FILETIME FileTimeFromSystemClock(std::chrono::system_clock::time_point time)
{
    const std::int64_t sinceUnixEpoch = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
    if (sinceUnixEpoch < -static_cast<std::int64_t>(kUnixEpochTicks))
        return FILETIME{};
    return FileTimeFromTicks(
        static_cast<std::uint64_t>(sinceUnixEpoch + static_cast<std::int64_t>(kUnixEpochTicks)));
}

std::chrono::system_clock::time_point SystemClockFromFileTime(const FILETIME& time)
{
    using Clock = std::chrono::system_clock;
    const std::int64_t latest = std::chrono::floor<Ticks>(Clock::duration::max()).count();
    const std::int64_t earliest = std::chrono::ceil<Ticks>(Clock::duration::min()).count();
    const std::uint64_t ticks = FileTimeToTicks(time);
    if (ticks >= kUnixEpochTicks) {
        const std::uint64_t after = ticks - kUnixEpochTicks;
        if (after > static_cast<std::uint64_t>(latest))
            return Clock::time_point::max();
        return Clock::time_point(
            std::chrono::duration_cast<Clock::duration>(Ticks(static_cast<std::int64_t>(after))));
    }
    const std::int64_t before = -static_cast<std::int64_t>(kUnixEpochTicks - ticks);
    if (before < earliest)
        return Clock::time_point::min();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(before)));
}

FILETIME GetCurrentFileTime()
{
    return FileTimeFromSystemClock(std::chrono::system_clock::now());
}

// ---- code pages ----

std::string Utf8ToCodePage(std::string_view text, int codePage)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t codePoint = 0;
        if (!NextUtf8(text, i, codePoint)) {
            out += '?';
            continue;
        }
        if (codePage == CP_UTF8)
            AppendUtf8(out, codePoint);
        else
            out += windows1252Byte(codePoint);
    }
    return out;
}

std::string CodePageToUtf8(std::string_view bytes, int codePage)
{
    if (codePage == CP_UTF8)
        return Utf8ToCodePage(bytes, CP_UTF8); // drops what is not UTF-8
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            AppendUtf8(out, kWindows1252High[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

// ---- free functions ----

std::vector<std::uint8_t> MakeCountedString(const char* text)
{
    const std::size_t length = std::strlen(text) + 1;
    std::vector<std::uint8_t> block(4 + length);
    const auto count = static_cast<std::uint32_t>(length);
    for (int i = 0; i < 4; ++i)
        block[i] = static_cast<std::uint8_t>(count >> (8 * i));
    std::memcpy(block.data() + 4, text, length);
    return block;
}

std::vector<std::uint8_t> MakeCountedWideString(const char16_t* text)
{
    std::size_t length = 0;
    while (text[length] != 0)
        ++length;
    ++length;
    std::vector<std::uint8_t> block(4 + 2 * length);
    const auto count = static_cast<std::uint32_t>(length);
    for (int i = 0; i < 4; ++i)
        block[i] = static_cast<std::uint8_t>(count >> (8 * i));
    for (std::size_t k = 0; k < length; ++k) {
        block[4 + 2 * k] = static_cast<std::uint8_t>(text[k]);
        block[5 + 2 * k] = static_cast<std::uint8_t>(text[k] >> 8);
    }
    return block;
}

bool WriteDictionaryEntry(CPropertyWriter& writer, std::uint32_t id, std::string_view name)
{
    const std::size_t characters = std::min(name.size(), kMaxWrittenNameLength);
    std::vector<std::uint8_t> entry(8 + characters + 1, 0);
    const auto length = static_cast<std::uint32_t>(characters + 1);
    for (int i = 0; i < 4; ++i) {
        entry[i] = static_cast<std::uint8_t>(id >> (8 * i));
        entry[4 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    }
    if (characters > 0)
        std::memcpy(entry.data() + 8, name.data(), characters);
    return writer.Write(entry.data(), entry.size());
}

// ---- CProperty ----

// A type that is not handled leaves the property without a value, which its
// Write then refuses.
CProperty::CProperty(std::uint32_t id, const void* value, std::uint32_t type)
{
    static_cast<void>(Set(id, value, type));
}

bool CProperty::Set(std::uint32_t id, const void* value, std::uint32_t type)
{
    m_Id = id;
    m_Type = type;
    return SetData(value);
}

bool CProperty::SetData(const void* value)
{
    FreeData();
    if (!value || m_Type == VT_EMPTY)
        return true;
    const bool vector = (m_Type & VT_VECTOR) != 0;
    if (!vector && isNarrowStringType(m_Type)) {
        const auto counted = MakeCountedString(static_cast<const char*>(value));
        std::memcpy(AllocData(counted.size()), counted.data(), counted.size());
        return true;
    }
    if (!vector && m_Type == VT_LPWSTR) {
        const auto counted = MakeCountedWideString(static_cast<const char16_t*>(value));
        std::memcpy(AllocData(counted.size()), counted.data(), counted.size());
        return true;
    }
    // The caller's value is in its stored form already; its own counts say how
    // long it is.
    std::size_t length = 0;
    if (!measureValue(m_Type, static_cast<const std::uint8_t*>(value),
                      std::numeric_limits<std::size_t>::max(), length))
        return false;
    std::uint8_t* data = AllocData(length);
    if (length > 0)
        std::memcpy(data, value, length);
    return true;
}

const std::uint8_t* CProperty::GetValue(std::uint32_t* size) const
{
    if (!m_Data || (m_Type & VT_VECTOR) != 0)
        return nullptr;
    std::size_t fixedSize = 0;
    const ValueForm form = formOf(m_Type, fixedSize);
    const std::uint8_t* value = nullptr;
    std::uint64_t valueSize = 0;
    switch (form) {
    case ValueForm::Unhandled:
        return nullptr;
    case ValueForm::Fixed:
        if (m_DataSize < fixedSize)
            return nullptr;
        value = m_Data.get();
        valueSize = fixedSize;
        break;
    case ValueForm::Counted:
    case ValueForm::Blob:
    case ValueForm::Wide: {
        if (m_DataSize < 4)
            return nullptr;
        const std::uint64_t count = readU32(m_Data.get());
        valueSize = form == ValueForm::Wide ? 2 * count : count;
        if (valueSize > m_DataSize - 4)
            return nullptr; // a buffer filled through AllocData that contradicts its count
        value = form == ValueForm::Blob ? m_Data.get() : m_Data.get() + 4;
        break;
    }
    }
    if (size)
        *size = static_cast<std::uint32_t>(valueSize);
    return value;
}

std::uint8_t* CProperty::AllocData(std::size_t size)
{
    FreeData();
    // Never a null buffer, even for a value of no bytes: "a value of size 0" and
    // "no value" differ.
    m_Data = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(size, 1));
    m_DataSize = size;
    return m_Data.get();
}

void CProperty::FreeData()
{
    m_Data.reset();
    m_DataSize = 0;
}

bool CProperty::Read(CPropertyReader& reader)
{
    FreeData();
    std::uint32_t type = 0;
    if (!reader.ReadU32(type) || !reader.Charge(4))
        return false;
    m_Type = type;
    std::size_t length = 0;
    if (!measureValue(type, reader.Current(), reader.Remaining(), length))
        return false;
    if (!reader.Charge(length))
        return false;
    std::uint8_t* data = AllocData(length);
    if (!reader.ReadBytes(data, length)) {
        FreeData();
        return false;
    }
    return true;
}

bool CProperty::Write(CPropertyWriter& writer) const
{
    if (!m_Data) {
        if (m_Type != VT_EMPTY)
            return false;
        return writer.WriteU32(VT_EMPTY);
    }
    std::size_t length = 0;
    if (!measureValue(m_Type, m_Data.get(), m_DataSize, length))
        return false;
    const std::size_t padding = (4 - length % 4) % 4;
    return writer.WriteU32(m_Type) && writer.Write(m_Data.get(), length) && writer.WriteZeros(padding);
}

// ---- CPropertySection ----

CPropertySection::CPropertySection(const FMTID& formatId) : m_FormatId(formatId) {}

void CPropertySection::SetFormatId(const FMTID& formatId)
{
    m_FormatId = formatId;
}

CProperty* CPropertySection::FindProperty(std::uint32_t id) const
{
    for (const auto& property : m_Properties) {
        if (property->m_Id == id)
            return property.get();
    }
    return nullptr;
}

const std::uint8_t* CPropertySection::GetValue(std::uint32_t id, std::uint32_t* size) const
{
    const CProperty* property = FindProperty(id);
    return property ? property->GetValue(size) : nullptr;
}

bool CPropertySection::SetValue(std::uint32_t id, const void* value, std::uint32_t type)
{
    if (CProperty* existing = FindProperty(id)) {
        // As for a new property: a type that is not handled is refused when written.
        static_cast<void>(existing->Set(id, value, type));
        return true;
    }
    // A value of an unhandled type still takes its place in the list; writing
    // the set then fails.
    AddProperty(std::make_unique<CProperty>(id, value, type));
    return true;
}

void CPropertySection::AddProperty(std::unique_ptr<CProperty> property)
{
    m_Properties.push_back(std::move(property));
    ++m_PropertyCount;
}

void CPropertySection::RemoveAll()
{
    m_Properties.clear();
    m_PropertyCount = 0;
}

bool CPropertySection::AddName(std::uint32_t id, std::string_view name)
{
    return m_Names.emplace(lowerAscii(name), id).second;
}

bool CPropertySection::Read(CPropertyReader& reader)
{
    RemoveAll();
    const std::size_t start = reader.Position();
    std::uint32_t size = 0;
    std::uint32_t count = 0;
    if (!reader.ReadU32(size) || !reader.ReadU32(count))
        return false;
    m_Size = size;
    m_PropertyCount = count;
    // The section's size, its property table and every offset in the table must
    // lie within the bytes that are there.
    if (size < 8 || size > reader.Limit() - start)
        return false;
    if (count > (size - 8) / 8)
        return false;
    if (!reader.Charge(8 + std::uint64_t{count} * 8))
        return false;

    const std::size_t outerLimit = reader.Limit();
    reader.SetLimit(start + size);
    bool ok = true;
    for (std::uint32_t i = 0; i < count && ok; ++i) {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
        if (!reader.SeekTo(start + 8 + std::uint64_t{i} * 8) || !reader.ReadU32(id) ||
            !reader.ReadU32(offset) || offset > size - 4 || !reader.SeekTo(start + offset)) {
            ok = false;
            break;
        }
        if (id == kDictionaryId) {
            // A dictionary that cannot be read costs the names only; the section still reads.
            static_cast<void>(ReadDictionary(reader));
        } else {
            auto property = std::make_unique<CProperty>();
            property->m_Id = id;
            static_cast<void>(property->Read(reader));
            // Kept whether its value could be read or not; the count keeps the
            // value read from the file.
            m_Properties.push_back(std::move(property));
        }
        if (reader.Spent())
            ok = false;
    }
    reader.SetLimit(outerLimit);
    return ok;
}

bool CPropertySection::ReadDictionary(CPropertyReader& reader)
{
    std::uint32_t entries = 0;
    if (!reader.ReadU32(entries) || !reader.Charge(4))
        return false;
    // Each entry takes at least 8 bytes, so a huge count ends at the section's end.
    for (std::uint32_t i = 0; i < entries; ++i) {
        std::uint32_t id = 0;
        std::uint32_t length = 0;
        if (!reader.ReadU32(id) || !reader.ReadU32(length))
            return false;
        if (length > kMaxStoredNameLength || !reader.Charge(8 + std::uint64_t{length}))
            return false;
        char name[kMaxStoredNameLength] = {};
        if (!reader.ReadBytes(name, length))
            return false;
        const std::string text(name, strnlen(name, length));
        if (i == 0 && id == kDictionaryId)
            m_SectionName = text;
        else
            // A name given twice keeps its first id.
            static_cast<void>(AddName(id, text));
    }
    return true;
}

bool CPropertySection::Write(CPropertyWriter& writer)
{
    // A property without a value is always taken.
    static_cast<void>(SetValue(kDictionaryId, nullptr, VT_EMPTY));
    m_PropertyCount = static_cast<std::uint32_t>(m_Properties.size());

    const std::size_t start = writer.Position();
    const std::size_t tableAt = start + 8;
    if (!writer.WriteU32(0) || !writer.WriteU32(m_PropertyCount) ||
        !writer.WriteZeros(8 * m_Properties.size()))
        return false;

    std::size_t valueAt = writer.Position();
    for (std::size_t i = 0; i < m_Properties.size(); ++i) {
        const CProperty& property = *m_Properties[i];
        writer.SeekTo(valueAt);
        const bool written =
            property.m_Id == kDictionaryId ? WriteDictionary(writer) : property.Write(writer);
        if (!written)
            return false;
        const std::size_t valueEnd = writer.Position();
        writer.SeekTo(tableAt + 8 * i);
        if (!writer.WriteU32(property.m_Id) || !writer.WriteU32(static_cast<std::uint32_t>(valueAt - start)))
            return false;
        valueAt = valueEnd;
    }

    m_Size = static_cast<std::uint32_t>(valueAt - start);
    writer.SeekTo(start);
    if (!writer.WriteU32(m_Size) || !writer.WriteU32(m_PropertyCount))
        return false;
    writer.SeekTo(valueAt);
    return true;
}

bool CPropertySection::WriteDictionary(CPropertyWriter& writer) const
{
    if (!writer.WriteU32(static_cast<std::uint32_t>(m_Names.size() + 1)))
        return false;
    if (!WriteDictionaryEntry(writer, kDictionaryId, m_SectionName))
        return false;
    for (const auto& [name, id] : m_Names) {
        if (!WriteDictionaryEntry(writer, id, name))
            return false;
    }
    return true;
}

// ---- CPropertySet ----

CPropertySet::CPropertySet() : m_OSVersion(runningSystemVersion()) {}

bool CPropertySet::Read(CStorageHelper& stream)
{
    RemoveAll();
    std::uint64_t start = 0;
    std::uint64_t size = 0;
    if (Failed(stream.Seek(0, STREAM_SEEK_CUR, &start)) || Failed(stream.GetSize(size)))
        return false;
    std::vector<std::uint8_t> bytes(start < size ? static_cast<std::size_t>(size - start) : 0);
    if (!bytes.empty() && Failed(stream.ReadBytes(bytes.data(), bytes.size())))
        return false;

    CPropertyReader reader(bytes.data(), bytes.size());
    std::uint8_t header[kSetHeaderSize];
    if (!reader.ReadBytes(header, sizeof header) || !reader.Charge(sizeof header))
        return false;
    m_ByteOrder = static_cast<std::uint16_t>(header[0] | header[1] << 8);
    m_Format = static_cast<std::uint16_t>(header[2] | header[3] << 8);
    m_OSVersion = readU32(header + 4);
    std::copy(header + 8, header + 24, m_ClassId.begin());
    const std::uint32_t count = readU32(header + 24);

    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t entry[kSectionEntrySize];
        bool ok = reader.SeekTo(kSetHeaderSize + std::uint64_t{i} * kSectionEntrySize) &&
                  reader.ReadBytes(entry, sizeof entry) && reader.Charge(sizeof entry) &&
                  reader.SeekTo(readU32(entry + 16));
        auto section = std::make_unique<CPropertySection>();
        if (ok) {
            FMTID formatId;
            std::copy(entry, entry + 16, formatId.begin());
            section->SetFormatId(formatId);
            ok = section->Read(reader);
        }
        if (!ok) {
            RemoveAll();
            return false;
        }
        m_Sections.push_back(std::move(section));
    }
    // The count keeps the value read, as the sections were appended without it.
    m_SectionCount = count;
    return true;
}

bool CPropertySet::Write(CStorageHelper& stream)
{
    m_SectionCount = static_cast<std::uint32_t>(m_Sections.size());
    CPropertyWriter writer;
    bool ok = writer.WriteU16(m_ByteOrder) && writer.WriteU16(m_Format) && writer.WriteU32(m_OSVersion) &&
              writer.Write(m_ClassId.data(), m_ClassId.size()) && writer.WriteU32(m_SectionCount) &&
              writer.WriteZeros(kSectionEntrySize * m_Sections.size());
    for (std::size_t i = 0; i < m_Sections.size() && ok; ++i) {
        const std::size_t sectionAt = writer.Size();
        writer.SeekTo(sectionAt);
        ok = m_Sections[i]->Write(writer);
        if (ok) {
            writer.SeekTo(kSetHeaderSize + kSectionEntrySize * i);
            const FMTID& formatId = m_Sections[i]->GetFormatId();
            ok = writer.Write(formatId.data(), formatId.size()) &&
                 writer.WriteU32(static_cast<std::uint32_t>(sectionAt));
        }
    }
    if (!ok)
        return false;
    return Succeeded(stream.WriteBytes(writer.Bytes().data(), writer.Bytes().size()));
}

CPropertySection* CPropertySet::FindSection(const FMTID& formatId) const
{
    for (const auto& section : m_Sections) {
        if (section->GetFormatId() == formatId)
            return section.get();
    }
    return nullptr;
}

bool CPropertySet::SetValue(const FMTID& formatId, std::uint32_t id, const void* value, std::uint32_t type)
{
    CPropertySection* section = FindSection(formatId);
    if (!section) {
        AddSection(std::make_unique<CPropertySection>(formatId));
        section = m_Sections.back().get();
    }
    return section->SetValue(id, value, type);
}

void CPropertySet::AddSection(std::unique_ptr<CPropertySection> section)
{
    m_Sections.push_back(std::move(section));
    ++m_SectionCount;
}

void CPropertySet::RemoveAll()
{
    m_Sections.clear();
    m_SectionCount = 0;
}
