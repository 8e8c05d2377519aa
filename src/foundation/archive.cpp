/*
 * Turns plain values and registered objects into a little-endian byte vector and back. The
 * constructor chosen sets the direction, and a call for the other direction throws. Plain values
 * carry no type marks, so reads must repeat the order and widths of the writes as m_Position
 * advances. Objects carry a header with schema and class name, from which ReadObject creates the
 * object through CClassRegistry; a class must therefore be registered before it is loaded.
 */
#include "foundation/archive.h"

#include <bit>
#include <cstring>
#include <map>

namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;

struct RegisteredClass {
    std::uint16_t schema;
    CClassRegistry::Factory factory;
};

std::map<std::string, RegisteredClass>& registry()
{
    // Built on first use, so classes can register from static initializers of other source files
    // whatever their order.
    static std::map<std::string, RegisteredClass> classes;
    return classes;
}

template <typename T> void putLittleEndian(std::vector<std::uint8_t>& out, T value)
{
    // Lowest byte first whatever the machine's own order: the 16-bit value 0x1234 is stored as 34
    // 12.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

template <typename T> T getLittleEndian(const std::uint8_t* p)
{
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<T>(p[i]) << (8 * i));
    return value;
}

} // namespace

void CClassRegistry::Register(const std::string& name, std::uint16_t schema, Factory factory)
{
    // Registering a name again replaces its earlier schema and factory.
    registry()[name] = {schema, std::move(factory)};
}

std::unique_ptr<CSerializable> CClassRegistry::Create(const std::string& name, std::uint16_t schema)
{
    const auto it = registry().find(name);
    // The schema must match exactly; a known class with another schema is refused like an unknown
    // one.
    if (it == registry().end() || it->second.schema != schema)
        return nullptr;
    return it->second.factory();
}

CArchive::CArchive() : m_Mode(store) {}

CArchive::CArchive(std::vector<std::uint8_t> bytes) : m_Mode(load), m_Bytes(std::move(bytes)) {}

void CArchive::requireStoring() const
{
    if (m_Mode != store)
        throw CArchiveException("archive is open for reading");
}

void CArchive::requireLoading(std::size_t size) const
{
    if (m_Mode != load)
        throw CArchiveException("archive is open for writing");
    // Compared with what remains instead of adding size to the position, which could overflow for
    // a huge size.
    if (size > Remaining())
        throw CArchiveException("read past the end of the archive");
}

void CArchive::WriteUInt16(std::uint16_t v)
{
    requireStoring();
    putLittleEndian(m_Bytes, v);
}

void CArchive::WriteUInt32(std::uint32_t v)
{
    requireStoring();
    putLittleEndian(m_Bytes, v);
}

void CArchive::WriteInt32(std::int32_t v)
{
    WriteUInt32(static_cast<std::uint32_t>(v));
}

void CArchive::WriteDouble(double v)
{
    requireStoring();
    // The bit pattern is stored, so a double comes back exactly, without rounding.
    putLittleEndian(m_Bytes, std::bit_cast<std::uint64_t>(v));
}

void CArchive::WriteBytes(const void* data, std::size_t size)
{
    requireStoring();
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_Bytes.insert(m_Bytes.end(), p, p + size);
}

std::uint16_t CArchive::ReadUInt16()
{
    requireLoading(2);
    const auto v = getLittleEndian<std::uint16_t>(m_Bytes.data() + m_Position);
    m_Position += 2;
    return v;
}

std::uint32_t CArchive::ReadUInt32()
{
    requireLoading(4);
    const auto v = getLittleEndian<std::uint32_t>(m_Bytes.data() + m_Position);
    m_Position += 4;
    return v;
}

std::int32_t CArchive::ReadInt32()
{
    return static_cast<std::int32_t>(ReadUInt32());
}

double CArchive::ReadDouble()
{
    requireLoading(8);
    const auto v = getLittleEndian<std::uint64_t>(m_Bytes.data() + m_Position);
    m_Position += 8;
    return std::bit_cast<double>(v);
}

void CArchive::ReadBytes(void* data, std::size_t size)
{
    requireLoading(size);
    // An empty archive's data pointer may be null, which memcpy must not be given even for zero
    // bytes.
    if (size > 0)
        std::memcpy(data, m_Bytes.data() + m_Position, size);
    m_Position += size;
}

// The header is tag, schema, name length and name, then the object's own data: a five-letter class
// name puts 2 + 2 + 2 + 5 = 11 bytes ahead of the data.
void CArchive::WriteObject(const CSerializable& object)
{
    const std::string name = object.ClassName();
    WriteUInt16(kNewClassTag);
    WriteUInt16(object.Schema());
    WriteUInt16(static_cast<std::uint16_t>(name.size()));
    WriteBytes(name.data(), name.size());
    // Serialize is not const because the same call reads; storing leaves the object as it was.
    const_cast<CSerializable&>(object).Serialize(*this);
}

std::unique_ptr<CSerializable> CArchive::ReadObject()
{
    if (ReadUInt16() != kNewClassTag)
        throw CArchiveException("archive holds no class record here");
    const std::uint16_t schema = ReadUInt16();
    const std::uint16_t length = ReadUInt16();
    std::string name(length, '\0');
    // Bounds are checked here, so a length running past the end throws before the name is used.
    ReadBytes(name.data(), length);
    auto object = CClassRegistry::Create(name, schema);
    if (!object)
        throw CArchiveException("archive holds an unknown class: " + name);
    // The object must read exactly what it stored, since no data size is kept that could realign
    // the next read.
    object->Serialize(*this);
    return object;
}
