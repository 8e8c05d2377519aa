/*
 * Checks CStorageHelper, which handles documents, their nested storages and their streams, against
 * exact bytes and exact HRESULTs. Many tests take a root from CStorageElement::NewStorage(), write
 * through one handle, then compare the stored bytes or read them back; outputs are preset to odd
 * values so that an untouched one can be told from a written one. The file tests go through
 * CreateDocument, the writes and Commit, let that root go out of scope, and then open the path
 * with OpenDocument. A changed expectation for stored bytes means a changed document format.
 */
#include "foundation/storage_helper.h"

#include "foundation/storage/storage_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

// ---- the "Header" stream ----

namespace {
namespace TORVANE_UNITY_ID {

// One WriteHeader call with the bytes it must store and what ReadHeader makes of them. The version
// is bytes 3 and 4 with byte 3 as the high one, so 0x01, 0x07 reads as 0x0107 = 263; byte 6 is the
// kind.
struct HeaderCase {
    // Wider than the byte it is stored in: 0x101 ends up as 0x01.
    int kind;
    Bytes bytes;
    std::int16_t version; // as read back; -1 when the header is too short to give one
    // Is 0 for the short headers, not the 99 that the test presets, because ReadHeader sets the
    // kind even when it fails.
    int kindRead;
};

class HeaderKinds : public ::testing::TestWithParam<HeaderCase> {};

// The write reports S_OK for unknown kinds too, so a short header shows up as a failure only when
// it is read.
TEST_P(HeaderKinds, WrittenBytesAndReadBack)
{
    const HeaderCase& c = GetParam();
    CStorageHelper root(CStorageElement::NewStorage());
    ASSERT_EQ(root.WriteHeader(c.kind), S_OK);
    EXPECT_EQ(NamedStreamBytes(root, "Header"), c.bytes);

    std::int16_t version = -1;
    int kind = 99;
    const HRESULT hr = root.ReadHeader(version, kind);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(kind, c.kindRead);
    // A 4-byte header cannot give bytes 4 and 5: the read fails and the loader
    // refuses the file by the version it preset.
    EXPECT_EQ(Succeeded(hr), c.version != -1);
}

// Kinds 1, 3, 4 and 5 get seven bytes with the versions 263, 256, 262 and 262. The others get four
// bytes that end in the low byte of the kind. 0x101 shows that the choice is made on the whole
// int: its low byte is 1, yet it does not get the header of kind 1.
INSTANTIATE_TEST_SUITE_P(EachDocumentKind, HeaderKinds,
                         ::testing::Values(HeaderCase{1, {0x07, 0x01, 0x00, 0x01, 0x07, 0x00, 0x01}, 263, 1},
                                           HeaderCase{3, {0x07, 0x01, 0x00, 0x01, 0x00, 0x00, 0x03}, 256, 3},
                                           HeaderCase{4, {0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x04}, 262, 4},
                                           HeaderCase{5, {0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05}, 262, 5},
                                           HeaderCase{0, {0x07, 0x01, 0x00, 0x00}, -1, 0},
                                           HeaderCase{2, {0x07, 0x01, 0x00, 0x02}, -1, 0},
                                           HeaderCase{6, {0x07, 0x01, 0x00, 0x06}, -1, 0},
                                           HeaderCase{0x101, {0x07, 0x01, 0x00, 0x01}, -1, 0}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) {
                             // gtest takes letters, digits and underscores in these names and
                             // needs each to be unique. The number is decimal, so 0x101 appears as
                             // kind257.
                             return "kind" + std::to_string(info.param.kind);
                         });

struct StoredHeaderCase {
    const char* what;
    Bytes bytes;
    HRESULT result;
    std::int16_t version;
    int kind;
};

TEST(Header, ReadsStoredBytes)
{
    // The version is a signed 16-bit value: 0xFF and 0x00 give 0xFF00 = -256, which is below 5, so
    // the stored kind 5 is skipped and the kind reads as 0. With six bytes the version 263 is
    // handed back although the call fails at the kind byte, so a version that was set is no proof
    // of success.
    const StoredHeaderCase cases[] = {
        // Bytes 0 to 2 and 5 are not checked; version 7 is still read with its kind.
        {"old version", {0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x01}, S_OK, 7, 1},
        // Below version 5 the kind byte is not read.
        {"version 4", {0x07, 0x01, 0x00, 0x00, 0x04, 0x00, 0x09}, S_OK, 4, 0},
        {"major 255 is negative", {0x07, 0x01, 0x00, 0xFF, 0x00, 0x00, 0x05}, S_OK, -256, 0},
        {"kind byte missing", {0x07, 0x01, 0x00, 0x01, 0x07, 0x00}, STG_E_READFAULT, 263, 0},
        {"cut in the version", {0x07, 0x01, 0x00, 0x01}, STG_E_READFAULT, -1, 0},
        {"empty", {}, STG_E_READFAULT, -1, 0},
        {"longer than 7 bytes", {0x07, 0x01, 0x00, 0x01, 0x07, 0x00, 0x01, 0xEE}, S_OK, 263, 1},
    };
    for (const auto& c : cases) {
        StreamWithBytes file(c.bytes, "Header");
        // Lets go of the test's own handle first; ReadHeader finds the stream by its name.
        file.stream.reset();
        std::int16_t version = -1;
        int kind = 42;
        EXPECT_EQ(file.root.ReadHeader(version, kind), c.result) << c.what;
        EXPECT_EQ(version, c.version) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
    }
}

// A missing stream gives E_FAIL, not the STG_E_READFAULT of one that is too short. The version
// keeps the caller's preset while the kind is set to 0, so a caller should preset a version that
// it will refuse.
TEST(Header, MissingStreamFailsAndKeepsVersion)
{
    CStorageHelper root(CStorageElement::NewStorage());
    std::int16_t version = 0;
    int kind = 42;
    EXPECT_EQ(root.ReadHeader(version, kind), E_FAIL);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(kind, 0);
}

// The first header has 4 bytes and the second 7. Appending would leave 11, so the exact comparison
// proves that the second write started a new stream.
TEST(Header, WritingAgainReplacesTheStream)
{
    CStorageHelper root(CStorageElement::NewStorage());
    ASSERT_EQ(root.WriteHeader(2), S_OK);
    ASSERT_EQ(root.WriteHeader(5), S_OK);
    EXPECT_EQ(NamedStreamBytes(root, "Header"), (Bytes{0x07, 0x01, 0x00, 0x01, 0x06, 0x00, 0x05}));
}

// ---- typed values ----

TEST(TypedValues, LittleEndianBytesAndRoundTrip)
{
    CStorageHelper root(CStorageElement::NewStorage());
    auto stream = root.CreateStream("Values");
    ASSERT_TRUE(stream);
    const std::uint8_t raw[3] = {0xAA, 0x00, 0x55};
    // Each write runs only if the one before it succeeded, so hr keeps the first failure and a
    // single check covers the eight calls.
    HRESULT hr = stream->WriteByte(0xF1);
    if (Succeeded(hr))
        hr = stream->WriteShort(-2);
    if (Succeeded(hr))
        hr = stream->WriteShort(0x1234);
    if (Succeeded(hr))
        hr = stream->WriteLong(-559038737); // 0xDEADBEEF
    if (Succeeded(hr))
        hr = stream->WriteLong(std::numeric_limits<std::int32_t>::min());
    if (Succeeded(hr))
        hr = stream->WriteDouble(1.5);
    if (Succeeded(hr))
        hr = stream->WriteDouble(-0.0);
    if (Succeeded(hr))
        hr = stream->WriteBytes(raw, sizeof raw);
    ASSERT_EQ(hr, S_OK);

    // There is no padding and no type mark between the values: 1 + 2 * 2 + 2 * 4 + 2 * 8 + 3 = 32
    // bytes. The low byte comes first, so -2 = 0xFFFE is stored as FE FF. A reader must therefore
    // ask for the same types in the same order.
    const Bytes expected = {
        0xF1,                                           // byte
        0xFE, 0xFF, 0x34, 0x12,                         // shorts
        0xEF, 0xBE, 0xAD, 0xDE, 0x00, 0x00, 0x00, 0x80, // longs
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, // 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, // -0.0
        0xAA, 0x00, 0x55,                               // raw bytes
    };
    EXPECT_EQ(StreamBytes(*stream), expected);

    ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET), S_OK);
    std::uint8_t b = 0;
    std::int16_t s1 = 0, s2 = 0;
    std::int32_t l1 = 0, l2 = 0;
    double d1 = 0, d2 = 0;
    std::uint8_t back[3] = {};
    hr = stream->ReadByte(b);
    if (Succeeded(hr))
        hr = stream->ReadShort(s1);
    if (Succeeded(hr))
        hr = stream->ReadShort(s2);
    if (Succeeded(hr))
        hr = stream->ReadLong(l1);
    if (Succeeded(hr))
        hr = stream->ReadLong(l2);
    if (Succeeded(hr))
        hr = stream->ReadDouble(d1);
    if (Succeeded(hr))
        hr = stream->ReadDouble(d2);
    if (Succeeded(hr))
        hr = stream->ReadBytes(back, sizeof back);
    ASSERT_EQ(hr, S_OK);
    EXPECT_EQ(b, 0xF1);
    EXPECT_EQ(s1, -2);
    EXPECT_EQ(s2, 0x1234);
    EXPECT_EQ(l1, -559038737);
    EXPECT_EQ(l2, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(d1, 1.5);
    // -0.0 == 0.0 holds, so the comparison alone would pass with the sign lost.
    EXPECT_TRUE(d2 == 0.0 && std::signbit(d2));
    EXPECT_EQ(std::memcmp(back, raw, sizeof raw), 0);
}

// Three bytes are fewer than a long needs, so the read fails as a whole, with no partial value and
// no move of the position. The same bytes then serve a short (11 22, read as 0x2211) and a byte
// (33). The ReadDouble in between, with one byte left, must not use that byte up.
TEST(TypedValues, ReadPastTheEndTakesNothing)
{
    StreamWithBytes file({0x11, 0x22, 0x33});
    std::int32_t value = 77;
    EXPECT_EQ(file.stream->ReadLong(value), STG_E_READFAULT);
    EXPECT_EQ(value, 77);
    // Nothing was consumed: the bytes that are there can still be read.
    std::int16_t shortValue = 0;
    EXPECT_EQ(file.stream->ReadShort(shortValue), S_OK);
    EXPECT_EQ(shortValue, 0x2211);
    double d = 3.0;
    EXPECT_EQ(file.stream->ReadDouble(d), STG_E_READFAULT);
    EXPECT_EQ(d, 3.0);
    std::uint8_t last = 0;
    EXPECT_EQ(file.stream->ReadByte(last), S_OK);
    EXPECT_EQ(file.stream->ReadByte(last), STG_E_READFAULT);
    EXPECT_EQ(last, 0x33);
}

// A NaN or an infinity is no value of any document: the read fails as a
// damaged one and takes nothing, so the bytes are still there to look at.
TEST(TypedValues, NonFiniteDoublesAreDamage)
{
    // In each case the exponent bits are all ones; a zero fraction then means an infinity and any
    // other a NaN. The signalling NaN differs from infinity in its first byte alone.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"quiet NaN", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F}},
        {"negative NaN", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xFF}},
        {"signalling NaN", {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x7F}},
        {"infinity", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x7F}},
        {"minus infinity", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StreamWithBytes file(c.bytes);
        double value = 2.5;
        EXPECT_EQ(file.stream->ReadDouble(value), STG_E_DOCFILECORRUPT);
        EXPECT_EQ(value, 2.5);
        std::int32_t low = 0;
        // The stream holds just the eight bytes of the double, so this read succeeds only if the
        // position is still 0. Bytes 1 to 3 are zero, so the long equals bytes[0]: 1 for the
        // signalling NaN and 0 for the others.
        EXPECT_EQ(file.stream->ReadLong(low), S_OK) << "nothing was consumed";
        EXPECT_EQ(low, static_cast<std::int32_t>(c.bytes[0]));
    }

    // The finite extremes are values like any other.
    for (const double finite : {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                std::numeric_limits<double>::denorm_min(), -0.0}) {
        CStorageHelper root(CStorageElement::NewStorage());
        auto stream = root.CreateStream("Values");
        ASSERT_EQ(stream->WriteDouble(finite), S_OK);
        ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET), S_OK);
        double value = 0.0;
        EXPECT_EQ(stream->ReadDouble(value), S_OK);
        // Compares the bytes because == would accept the preset 0.0 in place of -0.0.
        EXPECT_EQ(std::memcmp(&value, &finite, sizeof value), 0) << finite;
    }
}

// There are two kinds of refusal. A handle on a storage, on nothing or on a closed stream gives
// E_FAIL. A stream that came from OpenStream can be read, but a write to it gives
// STG_E_ACCESSDENIED; to write, a stream has to come from CreateStream.
TEST(TypedValues, WrongElementOrModeFails)
{
    CStorageHelper root(CStorageElement::NewStorage());
    std::int32_t value = 5;
    EXPECT_EQ(root.ReadLong(value), E_FAIL); // a storage is not a stream
    EXPECT_EQ(root.WriteLong(1), E_FAIL);
    CStorageHelper nothing;
    EXPECT_EQ(nothing.WriteByte(1), E_FAIL);
    EXPECT_EQ(value, 5);

    auto created = root.CreateStream("Data");
    ASSERT_EQ(created->WriteLong(9), S_OK);
    created->CloseStream();
    EXPECT_EQ(created->WriteLong(9), E_FAIL); // closed
    auto opened = root.OpenStream("Data");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->WriteLong(1), STG_E_ACCESSDENIED);
    // The denied write changed neither the stored 9 nor the position, so the first read still
    // finds it at byte 0.
    EXPECT_EQ(opened->ReadLong(value), S_OK);
    EXPECT_EQ(value, 9);
}

// Writing inside the stream overwrites in place: after the seek to 0 the long 8 replaces the first
// four bytes, and the second long stays as it was.
TEST(TypedValues, SeekAndRewrite)
{
    CStorageHelper root(CStorageElement::NewStorage());
    auto stream = root.CreateStream("Data");
    ASSERT_EQ(stream->WriteLong(0), S_OK);
    ASSERT_EQ(stream->WriteLong(0x01020304), S_OK);
    std::uint64_t at = 99;
    ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET, &at), S_OK);
    EXPECT_EQ(at, 0u);
    ASSERT_EQ(stream->WriteLong(8), S_OK); // a size patched in afterwards
    // The end is at 8, so 2 past it is 10. The seek alone is allowed there, and the byte written
    // next makes the stream 11 bytes long.
    ASSERT_EQ(stream->Seek(2, STREAM_SEEK_END, &at), S_OK);
    EXPECT_EQ(at, 10u);
    ASSERT_EQ(stream->WriteByte(0xFF), S_OK); // the gap fills with zeros
    EXPECT_EQ(StreamBytes(*stream), (Bytes{8, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0xFF}));
    // 11 - 12 lies before the start of the stream. The next call is refused for its origin: the
    // valid ones are 0, 1 and 2.
    EXPECT_EQ(stream->Seek(-12, STREAM_SEEK_END), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(stream->Seek(0, 7), STG_E_INVALIDFUNCTION);
}

// ---- counted strings ----

TEST(CountedStrings, BytesOfWrittenStrings)
{
    // The stored form is a 16-bit count, low byte first, then the text and a NUL that is included
    // in the count. "abc" gives 04 00 and four bytes, the empty text 01 00 and one byte. Bytes are
    // counted, not characters: the accented text has three letters in five bytes and the count 6.
    struct Case {
        std::string text;
        Bytes bytes;
        std::string back; // the text read back
    };
    // The texts with a NUL inside are built with an explicit length, since a string made from the
    // literal alone would stop at the NUL.
    const Case cases[] = {
        {"", {0x01, 0x00, 0x00}, ""},
        {"abc", {0x04, 0x00, 'a', 'b', 'c', 0x00}, "abc"},
        // Texts are UTF-8 in the files we write.
        {"\xC3\xA9t\xC3\xA9", {0x06, 0x00, 0xC3, 0xA9, 't', 0xC3, 0xA9, 0x00}, "\xC3\xA9t\xC3\xA9"},
        // A text ends at its first NUL; nothing after it is counted or stored.
        {std::string("ab\0cd", 5), {0x03, 0x00, 'a', 'b', 0x00}, "ab"},
        {std::string("\0x", 2), {0x01, 0x00, 0x00}, ""},
    };
    for (const auto& c : cases) {
        CStorageHelper root(CStorageElement::NewStorage());
        auto stream = root.CreateStream("S");
        ASSERT_EQ(stream->WriteString(c.text), S_OK);
        EXPECT_EQ(StreamBytes(*stream), c.bytes) << c.back;
        ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET), S_OK);
        std::string back = "unchanged";
        EXPECT_EQ(stream->ReadString(back), S_OK);
        EXPECT_EQ(back, c.back);
    }
}

// Reading is looser than writing about the text but strict about the count. A count of 0 and a
// text without a NUL are accepted, though WriteString stores neither. A negative count, or one
// that asks for more bytes than remain, fails and leaves the string alone. The count is signed: FF
// FF is -1, 00 80 is -32768 and FF 7F is 32767.
TEST(CountedStrings, ReadsStoredBytes)
{
    struct Case {
        const char* what;
        Bytes bytes;
        HRESULT result;
        std::string text; // "keep" means the string was left unchanged
    };
    const Case cases[] = {
        {"empty", {0x01, 0x00, 0x00}, S_OK, ""},
        {"text ends at the first NUL", {0x04, 0x00, 0x41, 0x00, 0x42, 0x00}, S_OK, "A"},
        {"no NUL stored", {0x02, 0x00, 0x41, 0x42}, S_OK, "AB"},
        {"zero length", {0x00, 0x00}, S_OK, ""},
        {"negative length", {0xFF, 0xFF, 0x41, 0x00}, STG_E_READFAULT, "keep"},
        {"most negative length", {0x00, 0x80, 0x41, 0x00}, STG_E_READFAULT, "keep"},
        {"length past the end", {0x05, 0x00, 0x41, 0x42}, STG_E_READFAULT, "keep"},
        {"largest length, few bytes", {0xFF, 0x7F, 0x41}, STG_E_READFAULT, "keep"},
        {"stream ends inside the length", {0x01}, STG_E_READFAULT, "keep"},
        {"empty stream", {}, STG_E_READFAULT, "keep"},
    };
    for (const auto& c : cases) {
        StreamWithBytes file(c.bytes);
        std::string text = "keep";
        EXPECT_EQ(file.stream->ReadString(text), c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// The count includes the NUL and must fit a signed 16-bit value, so the longest text has 32767 - 1
// = 32766 bytes. One byte more is refused, not cut, and the text written before it stays readable.
TEST(CountedStrings, LongestTextAndOneMore)
{
    CStorageHelper root(CStorageElement::NewStorage());
    auto stream = root.CreateStream("S");
    const std::string longest(32766, 'x');
    ASSERT_EQ(stream->WriteString(longest), S_OK);
    ASSERT_EQ(stream->WriteString(longest + "y"), E_INVALIDARG);
    std::uint64_t size = 0;
    ASSERT_EQ(stream->GetSize(size), S_OK);
    EXPECT_EQ(size, 2u + 32767u); // the refused text wrote nothing

    ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET), S_OK);
    std::string back;
    ASSERT_EQ(stream->ReadString(back), S_OK);
    EXPECT_EQ(back, longest);
}

// ---- elements ----

TEST(Elements, CreateReplacesAndOpenFindsIgnoringCase)
{
    // Creating an element under a name that is taken replaces the old one, whatever its kind, and
    // case does not make names different. The long written first has four bytes, so finding just
    // 02 00 later proves that the second stream started empty.
    CStorageHelper root(CStorageElement::NewStorage());
    auto first = root.CreateStream("Address");
    ASSERT_EQ(first->WriteLong(1), S_OK);
    first->CloseStream();
    auto second = root.CreateStream("ADDRESS");
    ASSERT_EQ(second->WriteShort(2), S_OK);
    second->CloseStream();

    auto opened = root.OpenStream("address");
    ASSERT_TRUE(opened);
    EXPECT_EQ(StreamBytes(*opened), (Bytes{2, 0}));
    // A storage of the same name replaces the stream too.
    auto storage = root.CreateSubStorage("Address");
    ASSERT_TRUE(storage);
    EXPECT_FALSE(root.OpenStream("Address"));
    EXPECT_TRUE(root.OpenSubStorage("Address"));
}

// A failed open or create is reported by a null pointer and not by a code, so callers have to test
// it before use. A missing name and a name held by the other kind of element look the same to
// them.
TEST(Elements, OpenOfMissingOrOtherKindIsNull)
{
    CStorageHelper root(CStorageElement::NewStorage());
    // The returned handles are dropped at once; the elements stay in the parent, as the successful
    // OpenStream further down shows.
    root.CreateStream("Stream");
    root.CreateSubStorage("Storage");
    EXPECT_FALSE(root.OpenStream("Missing"));
    EXPECT_FALSE(root.OpenSubStorage("Missing"));
    EXPECT_FALSE(root.OpenStream("Storage"));
    EXPECT_FALSE(root.OpenSubStorage("Stream"));
    auto stream = root.OpenStream("Stream");
    ASSERT_TRUE(stream);
    EXPECT_FALSE(stream->OpenStream("Stream")); // a stream has no children
    EXPECT_FALSE(stream->CreateStream("Child"));
}

TEST(Elements, NamesTheFileCannotHoldAreRefused)
{
    // "\xC3" is the start of a two-byte UTF-8 sequence with its second byte missing. "\xFF" and
    // "abc" are separate literals because a hex escape takes in the hex digits that follow it, and
    // a, b and c are hex digits.
    const std::string refused[] = {
        "",
        "a/b",
        "a\\b",
        "a:b",
        "a!b",
        std::string(32, 'n'),
        std::string("a\0b", 3),
        "\xC3",
        "\xFF"
        "abc",
    };
    // 31 characters is the longest name that passes, against the 32 refused above. A leading
    // control character 5 has to be allowed because the summary stream has it in its name.
    const std::string accepted[] = {
        std::string(31, 'n'),
        "\005SummaryInformation",
        "Row 1",
        "\xC3\xA9t\xC3\xA9",
    };
    CStorageHelper root(CStorageElement::NewStorage());
    for (const auto& name : refused) {
        EXPECT_FALSE(root.CreateStream(name)) << name;
        EXPECT_FALSE(root.CreateSubStorage(name)) << name;
    }
    for (const auto& name : accepted)
        EXPECT_TRUE(root.CreateStream(name)) << name;
}

// OpenDocument gives a root that can be read but not changed. WriteHeader has to create its
// stream, so it fails along with the two creations. The version 263 at the end belongs to kind 1;
// a header of kind 4 would read as 262, so the refused write left the old one in place.
TEST(Elements, ReadOnlyDocumentRefusesCreation)
{
    ScratchFolder folder;
    const auto path = folder / "doc.cfg";
    {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        ASSERT_EQ(root.WriteHeader(1), S_OK);
        ASSERT_EQ(root.Commit(), S_OK);
    }
    CStorageHelper root;
    ASSERT_EQ(root.OpenDocument(path), S_OK);
    EXPECT_FALSE(root.CreateStream("New"));
    EXPECT_FALSE(root.CreateSubStorage("New"));
    EXPECT_EQ(root.WriteHeader(4), E_FAIL);
    std::int16_t version = -1;
    int kind = 0;
    EXPECT_EQ(root.ReadHeader(version, kind), S_OK);
    EXPECT_EQ(version, 263);
}

// ---- files ----

TEST(Files, DocumentRoundTripThroughTheFile)
{
    ScratchFolder folder;
    const auto path = folder / "trip.pct";
    // 70000 bytes are more than a 16-bit size can express. The pattern runs 3, 10, 17 and so on,
    // wrapping at 256, so content that comes back as zeros or shifted by one byte does not match.
    Bytes big(70000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7 + 3);
    {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        HRESULT hr = root.WriteHeader(4);
        auto rows = root.CreateSubStorage("Rows");
        ASSERT_TRUE(rows);
        // hr carries the first failure from WriteHeader through the rows and the large stream to
        // one assertion below; after a failure the loop ends and the large write is skipped.
        for (int i = 0; i < 3 && Succeeded(hr); ++i) {
            auto row = rows->CreateSubStorage("Row " + std::to_string(i));
            ASSERT_TRUE(row);
            auto stream = row->CreateStream("Values");
            hr = stream->WriteString("row " + std::to_string(i));
            if (Succeeded(hr))
                hr = stream->WriteDouble(i * 1.25);
            stream->CloseStream();
            row->CloseStorage();
        }
        rows->CloseStorage();
        auto large = root.CreateStream("Large");
        if (Succeeded(hr))
            hr = large->WriteBytes(big.data(), big.size());
        large->CloseStream();
        root.CreateStream("Empty")->CloseStream();
        root.CreateSubStorage("Nothing")->CloseStorage();
        ASSERT_EQ(hr, S_OK);
        ASSERT_FALSE(std::filesystem::exists(path)); // nothing on disk before the commit
        ASSERT_EQ(root.Commit(), S_OK);
    }
    // The target is the only entry, so the commit has removed or renamed its temporary file.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"trip.pct"});

    CStorageHelper root;
    ASSERT_EQ(root.OpenDocument(path), S_OK);
    std::int16_t version = -1;
    int kind = 0;
    ASSERT_EQ(root.ReadHeader(version, kind), S_OK);
    EXPECT_EQ(version, 262);
    EXPECT_EQ(kind, 4);
    auto rows = root.OpenSubStorage("Rows");
    ASSERT_TRUE(rows);
    for (int i = 0; i < 3; ++i) {
        auto row = rows->OpenSubStorage("Row " + std::to_string(i));
        ASSERT_TRUE(row) << i;
        auto stream = row->OpenStream("Values");
        ASSERT_TRUE(stream);
        std::string text;
        double value = -1;
        ASSERT_EQ(stream->ReadString(text), S_OK);
        ASSERT_EQ(stream->ReadDouble(value), S_OK);
        EXPECT_EQ(text, "row " + std::to_string(i));
        // 0, 1.25 and 2.5 are exact in binary, so comparing with == is right.
        EXPECT_EQ(value, i * 1.25);
    }
    EXPECT_EQ(NamedStreamBytes(root, "Large"), big);
    EXPECT_EQ(NamedStreamBytes(root, "Empty"), Bytes{});
    auto nothing = root.OpenSubStorage("Nothing");
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(nothing->OpenStream("Anything"));
}

// The target stays untouched until Commit. Here the root goes out of scope without one, so the
// three old bytes remain and no temporary file is left behind.
TEST(Files, SaveWithoutCommitLeavesTheOldFile)
{
    ScratchFolder folder;
    const auto path = folder / "keep.cfg";
    const Bytes old = {'o', 'l', 'd'};
    WriteFileBytes(path, old);
    {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        ASSERT_EQ(root.WriteHeader(1), S_OK);
        // A later step of the save fails: the document code returns without Commit.
    }
    EXPECT_EQ(ReadFileAsBytes(path), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"keep.cfg"});
}

// In the first part just the failure is checked, not its code; what matters is that the folder and
// its content are as before. In the second, CreateDocument and WriteHeader succeed although the
// parent folder does not exist, and the error appears at Commit. A caller must therefore check the
// result of Commit too.
TEST(Files, FailedCommitLeavesTargetAndNoTemporaryFile)
{
    ScratchFolder folder;
    // The target is a folder with a file in it: the rename over it fails after
    // the whole document was written to the temporary file.
    const auto target = folder / "busy.cfg";
    std::filesystem::create_directory(target);
    WriteFileBytes(target / "inside", {1, 2, 3});
    {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(target), S_OK);
        ASSERT_EQ(root.WriteHeader(1), S_OK);
        EXPECT_TRUE(Failed(root.Commit()));
    }
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(ReadFileAsBytes(target / "inside"), (Bytes{1, 2, 3}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"busy.cfg"});

    CStorageHelper root;
    ASSERT_EQ(root.CreateDocument(folder / "no such folder" / "a.cfg"), S_OK);
    ASSERT_EQ(root.WriteHeader(1), S_OK);
    EXPECT_EQ(root.Commit(), STG_E_PATHNOTFOUND);
}

// CreateDocument starts with an empty root even if the path exists. The second pass does not write
// the extra stream, and its absence after reopening shows that a commit replaces the file and does
// not merge into it.
TEST(Files, SecondSaveReplacesTheWholeFile)
{
    ScratchFolder folder;
    const auto path = folder / "twice.cfg";
    for (int kind : {1, 5}) {
        CStorageHelper root;
        ASSERT_EQ(root.CreateDocument(path), S_OK);
        ASSERT_EQ(root.WriteHeader(kind), S_OK);
        if (kind == 1)
            root.CreateStream("Only in the first")->CloseStream();
        ASSERT_EQ(root.Commit(), S_OK);
    }
    CStorageHelper root;
    ASSERT_EQ(root.OpenDocument(path), S_OK);
    std::int16_t version = 0;
    int kind = 0;
    ASSERT_EQ(root.ReadHeader(version, kind), S_OK);
    EXPECT_EQ(kind, 5);
    EXPECT_FALSE(root.OpenStream("Only in the first"));
}

// The codes keep the causes apart. A file that is no compound file gives STG_E_FILEALREADYEXISTS,
// whatever that name suggests, and so does an empty one. STG_E_DOCFILECORRUPT is for a file that
// begins like a compound file and then breaks off. A missing folder is told from a missing file in
// a folder that exists.
TEST(Files, OpenErrors)
{
    ScratchFolder folder;
    WriteFileBytes(folder / "text.cfg", Bytes{'n', 'o', 't', ' ', 'o', 'l', 'e', '\n'});
    WriteFileBytes(folder / "empty.cfg", {});
    // The signature alone, then nothing of the header that must follow.
    WriteFileBytes(folder / "signature only.cfg", {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1});
    struct Case {
        std::filesystem::path path;
        HRESULT result;
    };
    const Case cases[] = {
        {folder / "missing.cfg", STG_E_FILENOTFOUND},
        {folder / "no folder" / "missing.cfg", STG_E_PATHNOTFOUND},
        {folder / "text.cfg", STG_E_FILEALREADYEXISTS},
        {folder / "empty.cfg", STG_E_FILEALREADYEXISTS},
        {folder / "signature only.cfg", STG_E_DOCFILECORRUPT},
        {folder.Path(), STG_E_ACCESSDENIED},
    };
    for (const auto& c : cases) {
        CStorageHelper root;
        EXPECT_EQ(root.OpenDocument(c.path), c.result) << c.path;
        // After a failed open the helper holds no storage, so it does not pass for an opened
        // document.
        EXPECT_FALSE(root.IsStorage());
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
