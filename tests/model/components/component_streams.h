#pragma once
// A component's document stream as bytes, a component read back from bytes,
// and components holding what only a document gives them.
#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"
#include "model/axles.h"
#include "model/tires.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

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

// Where the item after the counted text at offset at begins.
inline std::size_t AfterCountedText(const Bytes& bytes, std::size_t at)
{
    return at + 2 + (bytes.at(at) | (bytes.at(at + 1) << 8));
}

// The component as a document holding value at offset of its stream reads.
// What a component works out from its other values (an axle's efficiencies,
// a tire's rolling coefficients) differs from them only so.
template <class Component>
Component WithStoredDouble(const Component& component, const std::string& name, std::size_t offset,
                           double value)
{
    Bytes bytes = WrittenStream(component, name);
    EXPECT_LE(offset + sizeof value, bytes.size());
    std::memcpy(bytes.data() + offset, &value, sizeof value); // the host is little-endian, as the stream
    Component read = component;
    EXPECT_EQ(ReadStreamBytes(read, bytes, name), S_OK);
    return read;
}

// Efficiencies of the two axle speeds other than the table's (a maker's own
// axles take the table's again on reading).
inline CAxles WithStoredEfficiencies(const CAxles& axles, double first, double second)
{
    const std::size_t at = AfterCountedText(WrittenStream(axles, "Axles"), 0);
    return WithStoredDouble(WithStoredDouble(axles, "Axles", at, first), "Axles", at + 8, second);
}

// Rolling coefficients other than the tire type's.
inline CTires WithStoredCoefficients(const CTires& tires, double speedCoeff, double baseCoeff)
{
    const std::size_t at = AfterCountedText(WrittenStream(tires, "Tires"), 0);
    return WithStoredDouble(WithStoredDouble(tires, "Tires", at, speedCoeff), "Tires", at + 8, baseCoeff);
}
