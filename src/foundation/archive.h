#pragma once
// A binary archive in memory: little-endian values with no padding, written or
// read in order. Reading past the end, or writing to an archive opened for
// reading, throws CArchiveException. Objects stored with their class carry a
// class record (tag 0xFFFF, schema, name) so that a reader can create them by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CArchive;

// An object that can write itself to and read itself from an archive.
class CSerializable {
public:
    virtual ~CSerializable() = default;
    virtual const char* ClassName() const = 0;
    virtual std::uint16_t Schema() const { return 0; }
    virtual void Serialize(CArchive& ar) = 0;
};

// The classes an archive can create by name.
class CClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<CSerializable>()>;
    static void Register(const std::string& name, std::uint16_t schema, Factory factory);
    // Null when the class is not registered or its schema differs.
    static std::unique_ptr<CSerializable> Create(const std::string& name, std::uint16_t schema);
};

class CArchive {
public:
    enum Mode { store, load };

    // An archive that stores into an empty buffer.
    CArchive();
    // An archive that loads from bytes (copied).
    explicit CArchive(std::vector<std::uint8_t> bytes);

    bool IsStoring() const { return m_Mode == store; }
    bool IsLoading() const { return m_Mode == load; }

    void WriteUInt16(std::uint16_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteInt32(std::int32_t v);
    void WriteDouble(double v);
    void WriteBytes(const void* data, std::size_t size);

    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::int32_t ReadInt32();
    double ReadDouble();
    void ReadBytes(void* data, std::size_t size);

    // The object with its class record first.
    void WriteObject(const CSerializable& object);
    // Creates the class named by the record and reads the object; throws when
    // the class is unknown.
    std::unique_ptr<CSerializable> ReadObject();

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    std::size_t Remaining() const { return m_Bytes.size() - m_Position; }

private:
    void requireStoring() const;
    void requireLoading(std::size_t size) const;

    Mode m_Mode;
    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Position = 0;
};
