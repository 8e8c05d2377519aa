#pragma once
// A record's fields as a stream of a compound document: the same field
// description (record_fields.h) that gives the record's CSV line and cache
// record gives its document stream, so a record that travels in documents
// (an address block, a driveline) lists its fields once.
//
// In a stream each field takes the storage helper's own form, whatever its
// cache width: a text is a counted string, a double an 8-byte double, an
// integer a 4-byte signed value, a bool one byte; a double kept as a whole
// number in the cache is a whole double here. Each value is written or
// read only while every one before it succeeded; the first failure is the
// result.
#include "datafiles/record_fields.h"
#include "foundation/storage_helper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace record_codec {

class CStreamWriter {
public:
    explicit CStreamWriter(CStorageHelper& stream) : m_Stream(stream) {}

    void Int(const char*, int& value, CacheInt, unsigned = FIELD_PLAIN)
    {
        put([&] { return m_Stream.WriteLong(static_cast<std::int32_t>(value)); });
    }
    void Double(const char*, double& value, unsigned = FIELD_PLAIN)
    {
        put([&] { return m_Stream.WriteDouble(value); });
    }
    void Double8(const char*, double& value)
    {
        put([&] { return m_Stream.WriteDouble(value); });
    }
    void Bool(const char*, bool& value)
    {
        put([&] { return m_Stream.WriteByte(value ? 1 : 0); });
    }
    void Text(const char*, std::string& value, int, unsigned = FIELD_PLAIN)
    {
        put([&] { return m_Stream.WriteString(value); });
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count; ++i)
            Double(prefix, values[i]);
    }
    void DoubleAsInt(const char* column, double& value, CacheInt) { Double(column, value); }

    HRESULT result = S_OK;

private:
    template <class Write> void put(Write write)
    {
        if (Succeeded(result))
            result = write();
    }
    CStorageHelper& m_Stream;
};

// Reads the fields back in the same order; a value that cannot be read is
// left as it was, and so is every one after it.
class CStreamReader {
public:
    explicit CStreamReader(CStorageHelper& stream) : m_Stream(stream) {}

    void Int(const char*, int& value, CacheInt, unsigned = FIELD_PLAIN)
    {
        std::int32_t read = 0;
        if (take([&] { return m_Stream.ReadLong(read); }))
            value = read;
    }
    void Double(const char*, double& value, unsigned = FIELD_PLAIN)
    {
        // Read in place; a failure stays in result.
        static_cast<void>(take([&] { return m_Stream.ReadDouble(value); }));
    }
    void Double8(const char*, double& value)
    {
        // Read in place; a failure stays in result.
        static_cast<void>(take([&] { return m_Stream.ReadDouble(value); }));
    }
    void Bool(const char*, bool& value)
    {
        std::uint8_t read = 0;
        if (take([&] { return m_Stream.ReadByte(read); }))
            value = read != 0;
    }
    void Text(const char*, std::string& value, int, unsigned = FIELD_PLAIN)
    {
        // Read in place; a failure stays in result.
        static_cast<void>(take([&] { return m_Stream.ReadString(value); }));
    }
    void Doubles(const char* prefix, double* values, int count)
    {
        for (int i = 0; i < count; ++i)
            Double(prefix, values[i]);
    }
    void DoubleAsInt(const char* column, double& value, CacheInt) { Double(column, value); }

    HRESULT result = S_OK;

private:
    template <class Read> [[nodiscard]] bool take(Read read)
    {
        if (Failed(result))
            return false;
        result = read();
        return Succeeded(result);
    }
    CStorageHelper& m_Stream;
};

} // namespace record_codec

// Creates the stream name in storage (replacing one of that name) and writes
// the record's fields into it: E_FAIL when the stream cannot be created, else
// the result of the last write made.
template <class TRecord>
[[nodiscard]] HRESULT WriteRecordStream(CStorageHelper& storage, std::string_view name, const TRecord& record)
{
    const auto stream = storage.CreateStream(name);
    if (!stream)
        return E_FAIL;
    record_codec::CStreamWriter writer(*stream);
    const_cast<TRecord&>(record).Describe(writer);
    stream->CloseStream();
    return writer.result;
}

// Reads the record's fields from the stream name of storage. A storage
// without that stream is no error: S_OK, and the record is left as it was; a
// stream that is there but cannot be opened (damaged, or a storage of that
// name) is STG_E_READFAULT. Otherwise the result of the last read made; the
// fields read before a failure keep their new values.
template <class TRecord>
[[nodiscard]] HRESULT ReadRecordStream(CStorageHelper& storage, std::string_view name, TRecord& record)
{
    const auto stream = storage.OpenStream(name);
    if (!stream)
        return storage.HasElement(name) ? STG_E_READFAULT : S_OK;
    record_codec::CStreamReader reader(*stream);
    record.Describe(reader);
    stream->CloseStream();
    return reader.result;
}
