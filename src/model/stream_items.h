#pragma once
// The items of a component's document stream, written or read in order, each
// only while every earlier item succeeded; the first failing code is kept.
// A component lists its items once, in a template over the direction:
//
//     template <class Io, class Tires>
//     void transferItems(Io& io, Tires& tires) { io.Item(tires.m_Model).Item(tires.m_Coeff); }
//
// and runs it with a CItemWriter (over a const component) or a CItemReader.
// Sizes: bytes 1, 16-bit values 2 (little-endian), doubles 8, texts counted
// (CStorageHelper::WriteString); a flag is stored as the low byte of its value.
#include "foundation/hresult.h"
#include "foundation/storage_helper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CItemWriter {
public:
    explicit CItemWriter(CStorageHelper& out) : m_Out(out) {}

    CItemWriter& Item(std::uint8_t value)
    {
        return step([&] { return m_Out.WriteByte(value); });
    }
    CItemWriter& Item(std::uint16_t value)
    {
        return step([&] { return m_Out.WriteShort(static_cast<std::int16_t>(value)); });
    }
    CItemWriter& Item(std::int16_t value)
    {
        return step([&] { return m_Out.WriteShort(value); });
    }
    CItemWriter& Item(double value)
    {
        return step([&] { return m_Out.WriteDouble(value); });
    }
    CItemWriter& Item(const std::string& value)
    {
        return step([&] { return m_Out.WriteString(value); });
    }
    CItemWriter& Flag(std::int32_t value)
    {
        return step([&] { return m_Out.WriteByte(static_cast<std::uint8_t>(value)); });
    }
    CItemWriter& Bytes(const void* data, std::size_t count)
    {
        return step([&] { return m_Out.WriteBytes(data, count); });
    }
    // A fragment that writes itself (a curve): write(stream) -> HRESULT.
    template <class Write> CItemWriter& With(Write write)
    {
        return step([&] { return write(m_Out); });
    }

    bool Ok() const { return Succeeded(m_Result); }
    HRESULT Result() const { return m_Result; }

private:
    template <class Write> CItemWriter& step(Write write)
    {
        if (Ok())
            m_Result = write();
        return *this;
    }

    CStorageHelper& m_Out;
    HRESULT m_Result = S_OK;
};

class CItemReader {
public:
    explicit CItemReader(CStorageHelper& in) : m_In(in) {}

    CItemReader& Item(std::uint8_t& value)
    {
        return step([&] { return m_In.ReadByte(value); });
    }
    CItemReader& Item(std::uint16_t& value)
    {
        return step([&] {
            std::int16_t raw = static_cast<std::int16_t>(value);
            const HRESULT hr = m_In.ReadShort(raw);
            value = static_cast<std::uint16_t>(raw);
            return hr;
        });
    }
    CItemReader& Item(std::int16_t& value)
    {
        return step([&] { return m_In.ReadShort(value); });
    }
    CItemReader& Item(double& value)
    {
        return step([&] { return m_In.ReadDouble(value); });
    }
    CItemReader& Item(std::string& value)
    {
        return step([&] { return m_In.ReadString(value); });
    }
    CItemReader& Flag(std::int32_t& value)
    {
        return step([&] {
            std::uint8_t raw = 0;
            const HRESULT hr = m_In.ReadByte(raw);
            if (Succeeded(hr))
                value = raw;
            return hr;
        });
    }
    CItemReader& Bytes(void* data, std::size_t count)
    {
        return step([&] { return m_In.ReadBytes(data, count); });
    }
    // A fragment that reads itself (a curve): read(stream) -> HRESULT.
    template <class Read> CItemReader& With(Read read)
    {
        return step([&] { return read(m_In); });
    }

    // Marks the stream as damaged (a value no document holds) unless an
    // earlier item failed already.
    void Fail(HRESULT code)
    {
        if (Ok())
            m_Result = code;
    }

    bool Ok() const { return Succeeded(m_Result); }
    HRESULT Result() const { return m_Result; }

private:
    template <class Read> CItemReader& step(Read read)
    {
        if (Ok())
            m_Result = read();
        return *this;
    }

    CStorageHelper& m_In;
    HRESULT m_Result = S_OK;
};

// Opens a component's stream of the storage for reading. A storage without it
// is no error: S_OK and no stream (the component keeps its values). An element
// of that name that cannot be read as a stream (damaged in the file, or a
// storage) is STG_E_READFAULT, so that a document losing a component's values
// does not pass for one that never had them.
[[nodiscard]] inline HRESULT OpenComponentStream(CStorageHelper& storage, std::string_view name,
                                                 std::unique_ptr<CStorageHelper>& stream)
{
    stream = storage.OpenStream(name);
    if (stream || !storage.HasElement(name))
        return S_OK;
    return STG_E_READFAULT;
}
