#pragma once
// Reader and writer of the published OLE property-set stream, in which documents
// carry their summary information and which file managers read. A CPropertySet
// holds the sections of one stream, each CPropertySection the properties of one
// format id with its dictionary of names, each CProperty one typed value.
//
// Stream layout (little-endian): a 28-byte header (byte order FE FF, format 0,
// OS version, 16-byte class id, section count), 20 bytes per section (format id,
// offset from the start of the set), then the sections. A section: its size,
// its property count, 8 bytes per property (id, offset from the section's
// start), then the values: a 4-byte type, the value bytes and zeros up to a
// multiple of 4. Property 0 is the dictionary: no type, no padding, a count and
// per entry the id, the name's length with its NUL, and the name.
//
// Reading never trusts a count or an offset: every one is checked against the
// bytes that are there before anything is allocated, and a set cannot make the
// reader hold more value bytes than its stream has.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CStorageHelper;
class CPropertyReader;
class CPropertyWriter;

// A format id (a GUID) in the byte order it has in the stream.
using FMTID = std::array<std::uint8_t, 16>;

// Variant type codes of the values the set handles; VT_VECTOR marks a vector of
// the base type in the low bits.
inline constexpr std::uint32_t VT_EMPTY = 0;
inline constexpr std::uint32_t VT_NULL = 1;
inline constexpr std::uint32_t VT_I2 = 2;
inline constexpr std::uint32_t VT_I4 = 3;
inline constexpr std::uint32_t VT_R4 = 4;
inline constexpr std::uint32_t VT_R8 = 5;
inline constexpr std::uint32_t VT_CY = 6;
inline constexpr std::uint32_t VT_DATE = 7;
inline constexpr std::uint32_t VT_BSTR = 8;
inline constexpr std::uint32_t VT_ERROR = 10;
inline constexpr std::uint32_t VT_BOOL = 11;
inline constexpr std::uint32_t VT_I8 = 20;
inline constexpr std::uint32_t VT_LPSTR = 30;
inline constexpr std::uint32_t VT_LPWSTR = 31;
inline constexpr std::uint32_t VT_FILETIME = 64;
inline constexpr std::uint32_t VT_BLOB = 65;
inline constexpr std::uint32_t VT_STREAM = 66;
inline constexpr std::uint32_t VT_STORAGE = 67;
inline constexpr std::uint32_t VT_STREAMED_OBJECT = 68;
inline constexpr std::uint32_t VT_STORED_OBJECT = 69;
inline constexpr std::uint32_t VT_BLOB_OBJECT = 70;
inline constexpr std::uint32_t VT_CF = 71;
inline constexpr std::uint32_t VT_CLSID = 72;
inline constexpr std::uint32_t VT_VECTOR = 0x1000;

// A Windows FILETIME: 100-nanosecond intervals since 1 January 1601 UTC, low
// word first. Zero means "not set" in the summary information.
struct FILETIME {
    std::uint32_t dwLowDateTime = 0;
    std::uint32_t dwHighDateTime = 0;
};

std::uint64_t FileTimeToTicks(const FILETIME& time);
FILETIME FileTimeFromTicks(std::uint64_t ticks);
// Times before 1601 become zero.
FILETIME FileTimeFromSystemClock(std::chrono::system_clock::time_point time);
// A time outside the range of the system clock (zero among them) is clamped to
// the nearest end of that range.
std::chrono::system_clock::time_point SystemClockFromFileTime(const FILETIME& time);
FILETIME GetCurrentFileTime();

// Code pages of narrow texts in a property set. A set without a code-page
// property (id 1) holds Windows-1252 text, which is what this system writes.
inline constexpr int CP_WINDOWS_1252 = 1252;
inline constexpr int CP_UTF8 = 65001;
// UTF-8 to the code page; characters it cannot hold become '?', as do bytes
// that are not UTF-8.
std::string Utf8ToCodePage(std::string_view text, int codePage = CP_WINDOWS_1252);
// Code-page bytes to UTF-8 (every code page but UTF-8 is read as Windows-1252).
std::string CodePageToUtf8(std::string_view bytes, int codePage = CP_WINDOWS_1252);

// The counted forms of a narrow and of a 16-bit string: a 32-bit count of the
// characters and the NUL, then the characters and the NUL.
std::vector<std::uint8_t> MakeCountedString(const char* text);
std::vector<std::uint8_t> MakeCountedWideString(const char16_t* text);
// Writes one dictionary entry: id, length (the name's bytes and a NUL, at most
// 255) and that many bytes; a longer name is cut to 254 bytes.
[[nodiscard]] bool WriteDictionaryEntry(CPropertyWriter& writer, std::uint32_t id, std::string_view name);

class CProperty {
public:
    CProperty() = default;
    CProperty(std::uint32_t id, const void* value, std::uint32_t type);
    CProperty(const CProperty&) = delete;
    CProperty& operator=(const CProperty&) = delete;

    // Stores id and type, then SetData.
    [[nodiscard]] bool Set(std::uint32_t id, const void* value, std::uint32_t type);
    // Replaces the value with a copy of value in the stored form of the type.
    // A narrow string for VT_LPSTR, VT_BSTR, VT_STREAM, VT_STORAGE,
    // VT_STREAMED_OBJECT and VT_STORED_OBJECT, a NUL-terminated char16_t string
    // for VT_LPWSTR, the counted form for the other counted types and for
    // vectors, the raw bytes for the fixed-size types. A null value or type 0
    // leaves no value (true); an unhandled type gives false and no value.
    [[nodiscard]] bool SetData(const void* value);
    // The value as the types table hands it out (for a string, the bytes after
    // the count, its NUL included; for a blob, its count and data with the count
    // as size), or null without a value or for a vector or unhandled type. size
    // is set only when a pointer is returned.
    const std::uint8_t* GetValue(std::uint32_t* size = nullptr) const;
    std::uint8_t* AllocData(std::size_t size);
    void FreeData();

    // At the type field of a value; false when the type is not handled or the
    // value does not lie whole within the section, and the property then has
    // no value.
    [[nodiscard]] bool Read(CPropertyReader& reader);
    // Type, value and padding; false for an unhandled type or a property
    // without a value (other than type 0).
    [[nodiscard]] bool Write(CPropertyWriter& writer) const;

    std::uint32_t GetId() const { return m_Id; }
    std::uint32_t GetType() const { return m_Type; }
    bool HasData() const { return m_Data != nullptr; }
    std::size_t GetDataSize() const { return m_DataSize; }

private:
    friend class CPropertySection;

    std::uint32_t m_Id = 0;
    std::uint32_t m_Type = VT_EMPTY;
    std::unique_ptr<std::uint8_t[]> m_Data;
    std::size_t m_DataSize = 0;
};

class CPropertySection {
public:
    CPropertySection() = default;
    explicit CPropertySection(const FMTID& formatId);
    CPropertySection(const CPropertySection&) = delete;
    CPropertySection& operator=(const CPropertySection&) = delete;

    void SetFormatId(const FMTID& formatId);
    const FMTID& GetFormatId() const { return m_FormatId; }

    // First property of that id in list order, or null.
    CProperty* FindProperty(std::uint32_t id) const;
    const std::uint8_t* GetValue(std::uint32_t id, std::uint32_t* size = nullptr) const;
    // An existing property takes the new type and value and keeps its place;
    // otherwise a new one is appended.
    [[nodiscard]] bool SetValue(std::uint32_t id, const void* value, std::uint32_t type);
    void AddProperty(std::unique_ptr<CProperty> property);
    // Deletes the properties; the names and the section name remain.
    void RemoveAll();
    // False when the lower-cased (ASCII) name is already there.
    [[nodiscard]] bool AddName(std::uint32_t id, std::string_view name);

    // At the section's start. False when the section's size, its property
    // table or an offset in it lies outside the stream or outside the section,
    // and when the set's bytes are spent; a value that cannot be read leaves
    // its property without a value and the section still reads.
    [[nodiscard]] bool Read(CPropertyReader& reader);
    [[nodiscard]] bool ReadDictionary(CPropertyReader& reader);
    // Appends property 0 (the dictionary) when missing, then writes the section
    // at the writer's position.
    [[nodiscard]] bool Write(CPropertyWriter& writer);
    [[nodiscard]] bool WriteDictionary(CPropertyWriter& writer) const;

    std::uint32_t GetSize() const { return m_Size; }
    std::uint32_t GetPropertyCount() const { return m_PropertyCount; }
    const std::vector<std::unique_ptr<CProperty>>& GetProperties() const { return m_Properties; }
    const std::map<std::string, std::uint32_t>& GetNames() const { return m_Names; }
    const std::string& GetSectionName() const { return m_SectionName; }

private:
    FMTID m_FormatId{};
    std::uint32_t m_Size = 0;
    std::uint32_t m_PropertyCount = 0;
    std::vector<std::unique_ptr<CProperty>> m_Properties;
    std::map<std::string, std::uint32_t> m_Names;
    std::string m_SectionName;
};

class CPropertySet {
public:
    // Byte order 0xFFFE, format 0, the running system's version, a zero class
    // id and no sections.
    CPropertySet();
    CPropertySet(const CPropertySet&) = delete;
    CPropertySet& operator=(const CPropertySet&) = delete;

    // Replaces the contents with the set stored from the stream's position to
    // its end. False, with the set left empty, when the header or the section
    // table is short, or a section is damaged (see CPropertySection::Read).
    [[nodiscard]] bool Read(CStorageHelper& stream);
    // Writes the set at the stream's position, which is expected to be the
    // start of a new stream. False when a property cannot be written or the
    // stream refuses the bytes.
    [[nodiscard]] bool Write(CStorageHelper& stream);

    CPropertySection* FindSection(const FMTID& formatId) const;
    // Sets the property in the section of that format id, which is appended
    // first when the set has none.
    [[nodiscard]] bool SetValue(const FMTID& formatId, std::uint32_t id, const void* value,
                                std::uint32_t type);
    void AddSection(std::unique_ptr<CPropertySection> section);
    void RemoveAll();

    std::uint16_t GetByteOrder() const { return m_ByteOrder; }
    std::uint16_t GetFormat() const { return m_Format; }
    std::uint32_t GetOSVersion() const { return m_OSVersion; }
    const std::array<std::uint8_t, 16>& GetClassId() const { return m_ClassId; }
    std::uint32_t GetSectionCount() const { return m_SectionCount; }
    const std::vector<std::unique_ptr<CPropertySection>>& GetSections() const { return m_Sections; }

private:
    std::uint16_t m_ByteOrder = 0xFFFE;
    std::uint16_t m_Format = 0;
    std::uint32_t m_OSVersion = 0;
    std::array<std::uint8_t, 16> m_ClassId{};
    std::uint32_t m_SectionCount = 0;
    std::vector<std::unique_ptr<CPropertySection>> m_Sections;
};
