#pragma once
// A component's document stream as bytes, and a component read back from bytes.
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"

#include <cstdint>
#include <cstring>
#include <string>

template <class Component>
Bytes WrittenStream(const Component& component, const std::string& name, HRESULT* result = nullptr)
{
    CStorageHelper storage(CStorageElement::NewStorage());
    const HRESULT hr = component.WriteStream(storage);
    if (result)
        *result = hr;
    return NamedStreamBytes(storage, name);
}

template <class Component>
HRESULT ReadStreamBytes(Component& component, const Bytes& bytes, const std::string& name,
                        std::uint16_t version = 0x0107)
{
    StreamWithBytes file(bytes, name);
    return component.ReadStream(file.root, version);
}

// A storage that refuses every new stream.
struct ReadOnlyStorage {
    ReadOnlyStorage() { storage.SetInterface(CStorageElement::NewStorage(), false); }
    CStorageHelper storage;
};

inline double DoubleAt(const Bytes& bytes, std::size_t offset)
{
    double value = 0.0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
