/*
 * Checks serialised property sets by building them in memory, writing them to a storage stream and
 * comparing the bytes or reading them back into a second set. A small hand-laid stream of 97 bytes
 * is the common reference: the write test must reproduce it, and the damage tests overwrite single
 * 32-bit fields in it and read the result. Offsets in the tests count from the start of the set,
 * where the first section of a one-section set begins at byte 48, or from that section's start,
 * called S. The last tests cover conversions of file times and code pages, which need no stream.
 */
#include "foundation/property_set.h"

#include "foundation/storage/storage_test_util.h"
#include "foundation/storage_helper.h"
#include "foundation/summary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

// Stores the value lowest byte first whatever the host's byte order, so 0x80000002 becomes 02 00
// 00 80. The four bytes must already exist: the function overwrites and never grows the buffer.
void putU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getU32(const Bytes& bytes, std::size_t at)
{
    // Bytes are promoted to int before a shift, so the top one is cast to unsigned first; a byte
    // of 0x80 or more shifted by 24 does not fit a positive int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The 97 bytes of a set with one summary section holding property 2 = "abc".
Bytes workedExample(std::uint32_t osVersion)
{
    Bytes bytes =
        {
            0xFE, 0xFF, 0x00, 0x00, 0,    0,    0,    0, // byte order, format, OS version (patched below)
            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
            0,    0,    0,          // class id
            0x01, 0x00, 0x00, 0x00, // one section
            0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10, 0xAB, 0x91, 0x08, 0x00, 0x2B,
            0x27, 0xB3, 0xD9, 0x30, 0x00, 0x00, 0x00,       // the section at 48
            0x31, 0x00, 0x00, 0x00,                         // size 49
            0x02, 0x00, 0x00, 0x00,                         // two properties
            0x02, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, // property 2 at S + 24
            0x00, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, // the dictionary at S + 36
            0x1E, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63, 0x00,       // VT_LPSTR "abc"
            0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, // dictionary
        };
    // The OS version is the one field left to the caller. The byte-for-byte test passes what the
    // set itself reports, while tests that only read the example pass 0.
    putU32(bytes, 4, osVersion);
    return bytes;
}

// Takes the set by non-const reference because writing changes it: a section gains its dictionary
// as property 0. The check inside is an EXPECT since ASSERT cannot be used in a function that
// returns a value, so after a failed write the bytes are still returned.
Bytes writeSet(CPropertySet& set)
{
    CStorageHelper root(CStorageElement::NewStorage());
    auto stream = root.CreateStream("Set");
    EXPECT_TRUE(set.Write(*stream));
    return StreamBytes(*stream);
}

// Hands back the result of Read without checking it, because the damage tests expect false as
// often as the round trips expect true.
bool readSet(CPropertySet& set, const Bytes& bytes)
{
    StreamWithBytes file(bytes);
    return set.Read(*file.stream);
}

std::string valueText(const CPropertySection& section, std::uint32_t id)
{
    std::uint32_t size = 0;
    const std::uint8_t* value = section.GetValue(id, &size);
    return value ? std::string(reinterpret_cast<const char*>(value), size) : std::string("<none>");
}

// A second format id, different from the summary one, for tests that need a section which is not
// the summary section.
constexpr FMTID kOtherFormat = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

} // namespace

// ---- the stream layout ----

TEST(PropertySet, WorkedExampleToTheByte)
{
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, 2, "abc", VT_LPSTR));
    const Bytes written = writeSet(set);
    // The expected bytes are built after the write with the version the set holds, so the
    // comparison does not depend on the system the test runs on.
    EXPECT_EQ(written, workedExample(set.GetOSVersion()));
    EXPECT_EQ(set.GetOSVersion() >> 16, 2u);
    // 49 is 8 bytes of size and count, 16 for two table entries, 12 for the string value with its
    // type and count, and 13 for the dictionary. The dictionary comes last and is not padded.
    EXPECT_EQ(set.GetSections().front()->GetSize(), 49u);

    CPropertySet back;
    ASSERT_TRUE(readSet(back, written));
    EXPECT_EQ(back.GetByteOrder(), 0xFFFE);
    EXPECT_EQ(back.GetFormat(), 0);
    EXPECT_EQ(back.GetSectionCount(), 1u);
    ASSERT_EQ(back.GetSections().size(), 1u);
    const CPropertySection* section = back.FindSection(FMTID_SummaryInformation);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetPropertyCount(), 2u); // the dictionary included
    // The count read from the stream is 2, yet only one property is listed: the dictionary is
    // turned into the section name and the names instead of being kept as a property.
    ASSERT_EQ(section->GetProperties().size(), 1u);
    std::uint32_t size = 0;
    const std::uint8_t* value = section->GetValue(2, &size);
    ASSERT_TRUE(value);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(value, "abc", 4), 0);
    // The dictionary's single entry has id 0, which stands for the section name, and a length of
    // 1, which is just the NUL. That gives an empty name and adds nothing to the names.
    EXPECT_TRUE(section->GetSectionName().empty());
    EXPECT_TRUE(section->GetNames().empty());
}

TEST(PropertySet, EmptySetIsItsHeader)
{
    CPropertySet set;
    const Bytes written = writeSet(set);
    // 28 is 2 bytes of byte order, 2 of format, 4 of OS version, 16 of class id and 4 of section
    // count. With no sections there is no table after it.
    ASSERT_EQ(written.size(), 28u);
    EXPECT_EQ(getU32(written, 24), 0u);
    CPropertySet back;
    EXPECT_TRUE(readSet(back, written));
    EXPECT_TRUE(back.GetSections().empty());
}

TEST(PropertySet, SectionWrittenTwiceKeepsOneDictionaryInItsPlace)
{
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, 2, "abc", VT_LPSTR));
    // This first write is needed for its side effect: it appends the dictionary to the section, so
    // property 5 set below lands behind it.
    writeSet(set);
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, 5, "xy", VT_LPSTR));
    const Bytes written = writeSet(set);

    const CPropertySection& section = *set.GetSections().front();
    // Two writes and two values give three properties, not four. The second write must reuse the
    // dictionary it finds, and leave it between 2 and 5 rather than move it to the end.
    ASSERT_EQ(section.GetProperties().size(), 3u);
    EXPECT_EQ(section.GetProperties()[0]->GetId(), 2u);
    EXPECT_EQ(section.GetProperties()[1]->GetId(), 0u);
    EXPECT_EQ(section.GetProperties()[2]->GetId(), 5u);
    EXPECT_EQ(getU32(written, 48 + 4), 3u); // property count

    CPropertySet back;
    ASSERT_TRUE(readSet(back, written));
    const CPropertySection* read = back.FindSection(FMTID_SummaryInformation);
    ASSERT_TRUE(read);
    EXPECT_EQ(valueText(*read, 2), std::string("abc", 4));
    EXPECT_EQ(valueText(*read, 5), std::string("xy", 3));
}

TEST(PropertySet, SetValueReplacesInPlace)
{
    CPropertySection section(FMTID_SummaryInformation);
    ASSERT_TRUE(section.SetValue(2, "first", VT_LPSTR));
    ASSERT_TRUE(section.SetValue(3, "second", VT_LPSTR));
    const std::int32_t number = 7;
    // The new value has another type than the old one, so the replacement has to change type, size
    // and bytes together while the property stays first in the list.
    EXPECT_TRUE(section.SetValue(2, &number, VT_I4));
    ASSERT_EQ(section.GetProperties().size(), 2u);
    EXPECT_EQ(section.GetProperties()[0]->GetId(), 2u);
    EXPECT_EQ(section.GetProperties()[0]->GetType(), VT_I4);
    std::uint32_t size = 0;
    const std::uint8_t* value = section.GetValue(2, &size);
    ASSERT_TRUE(value);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(value[0], 7);
    // This section was never written, so no dictionary has been added and the count equals the
    // number of properties set.
    EXPECT_EQ(section.GetPropertyCount(), 2u);
}

TEST(PropertySet, FindSectionComparesEveryByte)
{
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, 2, "abc", VT_LPSTR));
    EXPECT_TRUE(set.FindSection(FMTID_SummaryInformation));
    for (std::size_t i = 0; i < 16; ++i) {
        // A fresh copy in each round keeps the difference to one bit of one byte. A comparison
        // that left out some part of the id would find the section for that value of i.
        FMTID changed = FMTID_SummaryInformation;
        changed[i] ^= 0x01;
        EXPECT_FALSE(set.FindSection(changed)) << i;
    }
}

// ---- typed values ----

struct ValueCase {
    // Also serves as the name of the test once blanks are replaced, so it must be unique in the
    // table and hold only letters, digits and blanks.
    const char* what;
    std::uint32_t type;
    Bytes given;        // the value handed to SetValue
    Bytes stored;       // the value bytes in the stream after the type, padding included
    // For counted forms this is not always the length of what follows the pointer: a blob of 3
    // bytes reports 3 although the pointer stands on its 4-byte count.
    std::uint32_t size; // GetValue's size
    // 4 where the pointer is past the count, as for strings, and 0 where it is at the first stored
    // byte.
    std::size_t skip;   // where GetValue points into the stored form
    bool handedOut;     // false: GetValue gives null (vectors)
};

class TypedValues : public ::testing::TestWithParam<ValueCase> {};

// Follows one value through both directions: the bytes given to SetValue must appear padded in the
// stream, and what GetValue returns after reading is compared with that same stored form.
TEST_P(TypedValues, StoredFormAndGetValue)
{
    const ValueCase& c = GetParam();
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(kOtherFormat, 7, c.given.data(), c.type));
    const Bytes written = writeSet(set);
    // The only property's value starts at S + 8 + 2 * 8, right after the table.
    const std::size_t valueAt = 48 + 24;
    EXPECT_EQ(getU32(written, valueAt), c.type);
    const Bytes stored(written.begin() + valueAt + 4, written.begin() + valueAt + 4 + c.stored.size());
    EXPECT_EQ(stored, c.stored);
    // This is the offset in the second table entry, at byte 68. For "abcd" it is 24 + 4 + 12 = 40:
    // the string takes 4 bytes of count, 5 of text and 3 of padding, so a value without padding
    // would shift the dictionary and fail here.
    EXPECT_EQ(getU32(written, 48 + 8 + 12), 24 + 4 + c.stored.size()); // the dictionary follows

    CPropertySet back;
    ASSERT_TRUE(readSet(back, written));
    const CPropertySection* section = back.FindSection(kOtherFormat);
    ASSERT_TRUE(section);
    // An arbitrary start value, which shows below that GetValue leaves the size alone when it
    // returns null.
    std::uint32_t size = 12345;
    const std::uint8_t* value = section->GetValue(7, &size);
    if (!c.handedOut) {
        EXPECT_FALSE(value);
        EXPECT_EQ(size, 12345u);
        // A vector is read and kept though it is not handed out. HasData tells this apart from a
        // value that could not be read, for which GetValue is null as well.
        EXPECT_TRUE(section->FindProperty(7)->HasData());
        return;
    }
    ASSERT_TRUE(value);
    EXPECT_EQ(size, c.size);
    // For the blob the size is 3 and skip is 0, so the bytes compared are 3, 0, 0: the beginning
    // of the count, not the contents.
    EXPECT_EQ(std::memcmp(value, c.stored.data() + c.skip, c.size), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachForm, TypedValues,
    ::testing::Values(
        ValueCase{"lpstr",
                  VT_LPSTR,
                  {'a', 'b', 'c', 'd', 0},
                  {5, 0, 0, 0, 'a', 'b', 'c', 'd', 0, 0, 0, 0},
                  5,
                  4,
                  true},
        ValueCase{"empty lpstr", VT_LPSTR, {0}, {1, 0, 0, 0, 0, 0, 0, 0}, 1, 4, true},
        ValueCase{"filetime", VT_FILETIME, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, 8, 0, true},
        ValueCase{"i2", VT_I2, {0xFE, 0xFF}, {0xFE, 0xFF, 0, 0}, 2, 0, true},
        ValueCase{"bool", VT_BOOL, {0xFF, 0xFF}, {0xFF, 0xFF, 0, 0}, 2, 0, true},
        ValueCase{"r8", VT_R8, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, 8, 0, true},
        ValueCase{"clsid", VT_CLSID, Bytes(16, 0xAB), Bytes(16, 0xAB), 16, 0, true},
        ValueCase{"lpwstr",
                  VT_LPWSTR,
                  {'h', 0, 'i', 0, 0, 0},
                  {3, 0, 0, 0, 'h', 0, 'i', 0, 0, 0, 0, 0},
                  6,
                  4,
                  true},
        // A blob is handed out from its count on, with the count as its size.
        ValueCase{"blob", VT_BLOB, {3, 0, 0, 0, 9, 8, 7}, {3, 0, 0, 0, 9, 8, 7, 0}, 3, 0, true},
        ValueCase{"i4", VT_I4, {1, 2, 3, 0x84}, {1, 2, 3, 0x84}, 4, 0, true},
        ValueCase{"r4", VT_R4, {0, 0, 0xC0, 0x3F}, {0, 0, 0xC0, 0x3F}, 4, 0, true},
        ValueCase{"cy", VT_CY, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, 8, 0, true},
        ValueCase{"date", VT_DATE, {8, 7, 6, 5, 4, 3, 2, 1}, {8, 7, 6, 5, 4, 3, 2, 1}, 8, 0, true},
        ValueCase{"i8", VT_I8, {0xFF, 0, 0, 0, 0, 0, 0, 0x80}, {0xFF, 0, 0, 0, 0, 0, 0, 0x80}, 8, 0, true},
        // The other narrow-string types are given as C strings and counted.
        ValueCase{"bstr", VT_BSTR, {'a', 'b', 0}, {3, 0, 0, 0, 'a', 'b', 0, 0}, 3, 4, true},
        ValueCase{"stream", VT_STREAM, {'a', 'b', 0}, {3, 0, 0, 0, 'a', 'b', 0, 0}, 3, 4, true},
        ValueCase{"storage", VT_STORAGE, {'a', 'b', 0}, {3, 0, 0, 0, 'a', 'b', 0, 0}, 3, 4, true},
        ValueCase{
            "streamed object", VT_STREAMED_OBJECT, {'a', 'b', 0}, {3, 0, 0, 0, 'a', 'b', 0, 0}, 3, 4, true},
        ValueCase{"stored object", VT_STORED_OBJECT, {'a', 'b', 0}, {3, 0, 0, 0, 'a', 'b', 0, 0}, 3, 4, true},
        // Given in their counted form, handed out after the count.
        ValueCase{"cf", VT_CF, {3, 0, 0, 0, 9, 8, 7}, {3, 0, 0, 0, 9, 8, 7, 0}, 3, 4, true},
        ValueCase{"type 73", 73, {3, 0, 0, 0, 9, 8, 7}, {3, 0, 0, 0, 9, 8, 7, 0}, 3, 4, true},
        ValueCase{"type 74", 74, {2, 0, 0, 0, 9, 8}, {2, 0, 0, 0, 9, 8, 0, 0}, 2, 4, true},
        // Given in their counted form, handed out from the count on.
        ValueCase{"blob object", VT_BLOB_OBJECT, {3, 0, 0, 0, 9, 8, 7}, {3, 0, 0, 0, 9, 8, 7, 0}, 3, 0, true},
        ValueCase{
            "type 75", 75, {5, 0, 0, 0, 1, 2, 3, 4, 5}, {5, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0}, 5, 0, true},
        ValueCase{"vector of lpwstr",
                  VT_VECTOR | VT_LPWSTR,
                  {1, 0, 0, 0, 2, 0, 0, 0, 'h', 0, 0, 0},
                  {1, 0, 0, 0, 2, 0, 0, 0, 'h', 0, 0, 0},
                  0,
                  0,
                  false},
        ValueCase{"vector of i4",
                  VT_VECTOR | VT_I4,
                  {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},
                  {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},
                  0,
                  0,
                  false},
        ValueCase{"vector of lpstr",
                  VT_VECTOR | VT_LPSTR,
                  {2, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 1, 0, 0, 0, 0},
                  {2, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 1, 0, 0, 0, 0, 0},
                  0,
                  0,
                  false}),
    [](const ::testing::TestParamInfo<ValueCase>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in such names, so "empty lpstr"
        // becomes "empty_lpstr".
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

TEST(PropertySet, GivenWideStringIsCounted)
{
    CProperty property(4, u"h\u00e9", VT_LPWSTR);
    std::uint32_t size = 0;
    const std::uint8_t* value = property.GetValue(&size);
    ASSERT_TRUE(value);
    // Two characters and the NUL are three units of two bytes. The pointer is past the count, so
    // the bytes below begin with the text.
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(Bytes(value, value + size), (Bytes{'h', 0, 0xE9, 0, 0, 0}));
}

TEST(PropertySet, EmptyValueAndNoValueDiffer)
{
    CProperty none(3, nullptr, VT_I4);
    EXPECT_FALSE(none.HasData());
    EXPECT_FALSE(none.GetValue());
    CProperty empty(3, nullptr, VT_EMPTY);
    EXPECT_FALSE(empty.HasData());

    // A VT_EMPTY value read from a stream is a value of no bytes.
    CPropertySet set;
    // Setting VT_EMPTY from null leaves no data, yet the set can still be written, unlike the
    // types refused in the next test.
    ASSERT_TRUE(set.SetValue(kOtherFormat, 9, nullptr, VT_EMPTY));
    CPropertySet back;
    ASSERT_TRUE(readSet(back, writeSet(set)));
    // A start value other than 0, so that the check below proves the size was really set to 0.
    std::uint32_t size = 99;
    EXPECT_TRUE(back.FindSection(kOtherFormat)->GetValue(9, &size));
    EXPECT_EQ(size, 0u);
}

TEST(PropertySet, UnhandledTypesAreRefused)
{
    for (std::uint32_t type :
         {VT_NULL, VT_ERROR, std::uint32_t{19}, std::uint32_t{0x2000 | VT_I4}, VT_VECTOR | VT_ERROR}) {
        const std::int32_t value = 1;
        CPropertySet set;
        // SetValue reports success even for a type it cannot store, and the property is added. The
        // refusal shows only afterwards, as missing data and as a failing Write, so a caller must
        // not take true here to mean the value was kept.
        EXPECT_TRUE(set.SetValue(kOtherFormat, 5, &value, type)) << type;
        const CProperty* property = set.FindSection(kOtherFormat)->FindProperty(5);
        ASSERT_TRUE(property);
        EXPECT_FALSE(property->HasData()) << type;
        // The stream is made here and not through writeSet, which expects the write to succeed.
        CStorageHelper root(CStorageElement::NewStorage());
        auto stream = root.CreateStream("Set");
        EXPECT_FALSE(set.Write(*stream)) << type;
    }

    // Read from a stream, such a property keeps its id and type but no value,
    // and the set still reads.
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(kOtherFormat, 5, "abc", VT_LPSTR));
    Bytes bytes = writeSet(set);
    // Byte 72 holds the type of the only property. Changing it alone leaves a well-formed section
    // with a type the reader does not handle.
    putU32(bytes, 48 + 24, VT_ERROR);
    CPropertySet back;
    ASSERT_TRUE(readSet(back, bytes));
    const CProperty* property = back.FindSection(kOtherFormat)->FindProperty(5);
    ASSERT_TRUE(property);
    EXPECT_EQ(property->GetType(), VT_ERROR);
    EXPECT_FALSE(property->GetValue());
}

// ---- the dictionary ----

TEST(PropertySet, DictionaryNamesRoundTrip)
{
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(kOtherFormat, 5, "abc", VT_LPSTR));
    CPropertySection& section = *set.GetSections().front();
    EXPECT_TRUE(section.AddName(5, "Gear Ratio"));
    // Refused although the id differs: names are compared in lower case and must be unique in
    // their section.
    EXPECT_FALSE(section.AddName(6, "GEAR ratio")); // the same name lower-cased
    EXPECT_TRUE(section.AddName(7, std::string(300, 'L')));

    CPropertySet back;
    // The names come back as lower-case keys, so the spelling "Gear Ratio" is lost in the round
    // trip. The two names expected are those AddName accepted.
    ASSERT_TRUE(readSet(back, writeSet(set)));
    const auto& names = back.FindSection(kOtherFormat)->GetNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at("gear ratio"), 5u);
    // A name longer than an entry holds is cut to 254 characters and its NUL.
    EXPECT_EQ(names.at(std::string(254, 'l')), 7u);
}

TEST(PropertySet, DictionaryReadStopsAtOverlongEntry)
{
    // Section name "Sec", then "alpha" for id 5, then an entry claiming 300 bytes.
    Bytes dictionary = {4,   0, 0, 0,                                     // four entries
                        0,   0, 0, 0, 4, 0, 0,    0,    'S', 'e', 'c', 0, // id 0: the section name
                        5,   0, 0, 0, 6, 0, 0,    0,    'A', 'l', 'p', 'h',
                        'a', 0, 6, 0, 0, 0, 0x2C, 0x01, 0,   0,   'x', 0};
    Bytes bytes = workedExample(0);
    // The original dictionary starts at 84, that is S + 36. The new one goes to the same place, so
    // the offset in the property table stays right.
    bytes.resize(84); // drop the original dictionary
    bytes.insert(bytes.end(), dictionary.begin(), dictionary.end());
    // The new dictionary has 40 bytes, so the section grows from 49 to 76. With the old size its
    // later entries would lie outside the section.
    putU32(bytes, 48, static_cast<std::uint32_t>(bytes.size() - 48));

    CPropertySet set;
    ASSERT_TRUE(readSet(set, bytes));
    const CPropertySection* section = set.FindSection(FMTID_SummaryInformation);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetSectionName(), "Sec");
    // The third entry claims 0x012C, or 300, bytes where 2 are left, so reading stops there.
    // Entries before it are kept, and the set as a whole still counts as read.
    ASSERT_EQ(section->GetNames().size(), 1u);
    EXPECT_EQ(section->GetNames().at("alpha"), 5u);
    EXPECT_EQ(valueText(*section, 2), std::string("abc", 4));
}

// ---- damaged sets ----

struct DamageCase {
    const char* what;
    std::size_t at; // where a 32-bit value of the worked example is replaced
    std::uint32_t value;
    // False for damage to the section or property tables, which fails the whole read. True for
    // damage within a value or the dictionary, which costs only that part.
    bool setReads;
    // Has no effect when setReads is false, because the loop goes on before it looks at the title.
    bool titleReads;     // property 2 still holds "abc"
    // Offset 0 can mean "none" because no case needs to replace the first field of the header.
    std::size_t at2 = 0; // a second replacement, when not 0
    std::uint32_t value2 = 0;
};

TEST(PropertySet, DamagedStructureIsRefusedDamagedValueIsSkipped)
{
    // Several values sit right at a limit. A section size of 50 from byte 48 ends at 98, one past
    // the 97 bytes. Six properties need 8 + 48 = 56 bytes of a 49-byte section, while five would
    // fit. The string's text starts at S + 32, leaving 17 bytes, so a count of 18 is one too many.
    // The wide count 0x80000002 doubles to 0x100000004, which in 32 bits would wrap to 4 and seem
    // to fit.
    const DamageCase cases[] = {
        {"section count past the table", 24, 2, false, false},
        {"section count huge", 24, 0xFFFFFFFF, false, false},
        {"section offset past the end", 44, 97, false, false},
        {"section offset huge", 44, 0xFFFFFFF0, false, false},
        {"section size past the end", 48, 50, false, false},
        {"section size huge", 48, 0x7FFFFFFF, false, false},
        {"section size below its header", 48, 4, false, false},
        {"property count past the section", 52, 6, false, false},
        {"property count huge", 52, 0xFFFFFFFF, false, false},
        {"property offset past the section", 60, 49, false, false},
        {"property offset huge", 60, 0xFFFFFFFC, false, false},
        {"dictionary offset past the section", 68, 0x1000, false, false},
        // A value that does not fit its section leaves its property without a value.
        {"string count past the section", 76, 18, true, false},
        {"string count huge", 76, 0xFFFFFFFF, true, false},
        {"wide count doubling past 32 bits", 72, VT_LPWSTR, true, false, 76, 0x80000002},
        {"vector count huge", 72, VT_VECTOR | VT_I8, true, false, 76, 0xFFFFFFFF},
        {"vector of strings count huge", 72, VT_VECTOR | VT_LPSTR, true, false, 76, 0xFFFFFFFF},
        {"dictionary entries huge", 84, 0xFFFFFFFF, true, true},
        {"dictionary name length huge", 92, 0xFFFFFFFF, true, true},
    };
    for (const auto& c : cases) {
        Bytes bytes = workedExample(0);
        putU32(bytes, c.at, c.value);
        if (c.at2 != 0)
            putU32(bytes, c.at2, c.value2);
        CPropertySet set;
        // The set is not empty before the read, so the checks below show that a failed read also
        // discards what the set held earlier.
        ASSERT_TRUE(set.SetValue(kOtherFormat, 1, "left over", VT_LPSTR));
        EXPECT_EQ(readSet(set, bytes), c.setReads) << c.what;
        if (!c.setReads) {
            EXPECT_TRUE(set.GetSections().empty()) << c.what;
            // The section count must be reset with the list; otherwise the two would disagree
            // after a header with a huge count was refused.
            EXPECT_EQ(set.GetSectionCount(), 0u) << c.what;
            continue;
        }
        const CPropertySection* section = set.FindSection(FMTID_SummaryInformation);
        ASSERT_TRUE(section) << c.what;
        EXPECT_EQ(valueText(*section, 2), c.titleReads ? std::string("abc", 4) : "<none>") << c.what;
    }
}

TEST(PropertySet, ShortHeaderGivesAnEmptySet)
{
    const Bytes full = workedExample(0);
    // 0 and 1 byte are the smallest inputs, and 27 is one byte short of the 28-byte header.
    for (std::size_t length : {0, 1, 27}) {
        CPropertySet set;
        ASSERT_TRUE(set.SetValue(kOtherFormat, 1, "left over", VT_LPSTR));
        EXPECT_FALSE(readSet(set, Bytes(full.begin(), full.begin() + length))) << length;
        EXPECT_TRUE(set.GetSections().empty());
    }
    // Every cut after the header fails in the section table or the section.
    for (std::size_t length = 28; length < full.size(); ++length) {
        CPropertySet set;
        const bool read = readSet(set, Bytes(full.begin(), full.begin() + length));
        EXPECT_FALSE(read) << length;
    }
}

TEST(PropertySet, ValuesSharingBytesCannotMultiplyMemory)
{
    // 2000 properties whose offsets all name one 10 000-byte blob: read as
    // written they would hold 20 MB of copies of a 26 kB stream.
    constexpr std::uint32_t kCount = 2000;
    constexpr std::uint32_t kBlob = 10000;
    // The table ends at 8 + 16000 = 16008. With the blob's type and count and its 10000 bytes the
    // section has 26016 bytes, so the sizes and offsets are each valid on their own; only the
    // sharing makes the set unacceptable.
    const std::uint32_t tableEnd = 8 + 8 * kCount;
    const std::uint32_t sectionSize = tableEnd + 8 + kBlob;
    Bytes bytes = workedExample(0);
    bytes.resize(48 + sectionSize, 0);
    putU32(bytes, 48, sectionSize);
    putU32(bytes, 52, kCount);
    for (std::uint32_t i = 0; i < kCount; ++i) {
        // Ids start at 2, so no entry is taken for the dictionary, whose id is 0.
        putU32(bytes, 48 + 8 + 8 * i, i + 2);
        putU32(bytes, 48 + 12 + 8 * i, tableEnd);
    }
    putU32(bytes, 48 + tableEnd, VT_BLOB);
    putU32(bytes, 48 + tableEnd + 4, kBlob);

    CPropertySet set;
    EXPECT_FALSE(readSet(set, bytes));
    EXPECT_TRUE(set.GetSections().empty());

    // The same stream with one property naming the blob reads.
    putU32(bytes, 52, 1);
    // With one property the table ends at 8 + 8 = 16, so the value moves there, over former table
    // entries. The section size and the buffer are then cut to match: 16 + 8 + 10000 = 10024
    // bytes.
    putU32(bytes, 48 + 12, 16);
    putU32(bytes, 48 + 16, VT_BLOB);
    putU32(bytes, 48 + 20, kBlob);
    putU32(bytes, 48, 16 + 8 + kBlob);
    bytes.resize(48 + 16 + 8 + kBlob);
    // The same set object is used again, which also shows that a refused read leaves it fit for
    // another one.
    ASSERT_TRUE(readSet(set, bytes));
    std::uint32_t size = 0;
    EXPECT_TRUE(set.GetSections().front()->GetValue(2, &size));
    EXPECT_EQ(size, kBlob);
}

TEST(PropertySet, SetsAreReadFromTheStreamPosition)
{
    // Two sections, read from a stream that holds other bytes before the set.
    CPropertySet set;
    ASSERT_TRUE(set.SetValue(FMTID_SummaryInformation, 2, "title", VT_LPSTR));
    ASSERT_TRUE(set.SetValue(kOtherFormat, 3, "other", VT_LPSTR));
    const Bytes written = writeSet(set);
    Bytes prefixed = {0xAA, 0xBB, 0xCC};
    prefixed.insert(prefixed.end(), written.begin(), written.end());
    StreamWithBytes file(prefixed);
    // Offsets inside the set count from its own first byte. With two sections the first begins at
    // 28 + 2 * 20 = 68, which is byte 71 of this stream, so a reader counting from the stream's
    // start would miss it by 3.
    ASSERT_EQ(file.stream->Seek(3, STREAM_SEEK_SET), S_OK);
    CPropertySet back;
    ASSERT_TRUE(back.Read(*file.stream));
    ASSERT_EQ(back.GetSections().size(), 2u);
    EXPECT_EQ(back.GetSections()[0]->GetFormatId(), FMTID_SummaryInformation);
    EXPECT_EQ(valueText(*back.FindSection(kOtherFormat), 3), std::string("other", 6));
}

// ---- times and code pages ----

TEST(FileTimes, ConversionsWithTheSystemClock)
{
    using namespace std::chrono;
    const system_clock::time_point unixEpoch{};
    // A FILETIME counts ticks of 100 nanoseconds from the start of 1601, and this number is the
    // distance from there to 1970.
    EXPECT_EQ(FileTimeToTicks(FileTimeFromSystemClock(unixEpoch)), 116444736000000000ull);
    const auto y2k = sys_days{year{2000} / January / 1};
    EXPECT_EQ(FileTimeToTicks(FileTimeFromSystemClock(y2k)), 125911584000000000ull);
    EXPECT_EQ(SystemClockFromFileTime(FileTimeFromTicks(125911584000000000ull)), y2k);
    // Parts of a tick are cut towards the past.
    EXPECT_EQ(FileTimeToTicks(FileTimeFromSystemClock(unixEpoch + nanoseconds(150))), 116444736000000001ull);
    // Half a tick before the epoch must give the tick before it. A division that rounds towards
    // zero would return the epoch itself.
    EXPECT_EQ(FileTimeToTicks(FileTimeFromSystemClock(unixEpoch - nanoseconds(50))), 116444735999999999ull);
    // Outside the clock's range (1677 to 2262) a FILETIME is clamped.
    EXPECT_EQ(SystemClockFromFileTime(FILETIME{}), system_clock::time_point::min());
    EXPECT_EQ(SystemClockFromFileTime(FILETIME{0xFFFFFFFF, 0xFFFFFFFF}), system_clock::time_point::max());

    const FILETIME split = FileTimeFromTicks(0x0123456789ABCDEFull);
    EXPECT_EQ(split.dwLowDateTime, 0x89ABCDEFu);
    EXPECT_EQ(split.dwHighDateTime, 0x01234567u);

    const auto before = system_clock::now();
    const std::uint64_t now = FileTimeToTicks(GetCurrentFileTime());
    const auto after = system_clock::now();
    // Both bounds are cut to whole ticks in the same way as the value between them, so the
    // comparison also holds when the three fall within one tick.
    EXPECT_GE(now, FileTimeToTicks(FileTimeFromSystemClock(before)));
    EXPECT_LE(now, FileTimeToTicks(FileTimeFromSystemClock(after)));
}

TEST(CodePages, Windows1252AtTheBoundary)
{
    struct Case {
        std::string utf8;
        std::string narrow;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9", "Caf\xE9"},   {"\xE2\x82\xAC 5", "\x80 5"}, // euro sign
        {"\xC5\xA0koda", "\x8Akoda"},                               // S with caron
        {"\xC2\x81", "\x81"},                                       // an unassigned byte keeps its C1 control
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        // Each pair is converted in both directions, so these characters must survive a round trip
        // without loss. No code page is passed, which leaves the choice to the default.
        EXPECT_EQ(Utf8ToCodePage(c.utf8), c.narrow) << c.utf8;
        EXPECT_EQ(CodePageToUtf8(c.narrow), c.utf8) << c.utf8;
    }
    // The character takes three bytes in UTF-8 but is replaced by a single question mark: one for
    // the character, not one for each byte.
    EXPECT_EQ(Utf8ToCodePage("\xE6\xBC\xA2 ok"), "? ok"); // not in the code page
    // The literal is split because a hex escape takes as many hex digits as follow, and "\xFFb"
    // would be read as one. The input has a byte that is never valid in UTF-8 and, at the end, a
    // lead byte without its continuation; each becomes a question mark.
    EXPECT_EQ(Utf8ToCodePage("a\xFF"
                             "b\xC3"),
              "a?b?"); // not UTF-8
    EXPECT_EQ(CodePageToUtf8("Caf\xC3\xA9", CP_UTF8), "Caf\xC3\xA9");
    // With CP_UTF8 the input is still checked, not just copied: valid text passes unchanged, and a
    // stray byte is replaced.
    EXPECT_EQ(CodePageToUtf8("bad\xFF", CP_UTF8), "bad?");
}

} // namespace TORVANE_UNITY_ID
} // namespace
