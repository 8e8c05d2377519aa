/*
 * Checks the power curve as a container and as a stream fragment. A curve has a fixed number of
 * slots and a separate count of the points in use; the tests show which operations follow the
 * count and which take every slot. The stream tests go through two helpers, one turning a curve
 * into bytes and one reading a curve from bytes, so layouts and damaged input can be written out
 * by hand. Spline coefficients are copied with a curve but are not part of its stream.
 */
#include "model/power_curve.h"

#include "foundation/debug_output.h"
#include "foundation/storage_helper.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// A curve of capacity slots whose first count points are (x, y) = (1000 + 100 i, 50 + i).
CPowerCurve MakeCurve(int capacity, int count)
{
    CPowerCurve curve(capacity);
    // A new curve counts all its slots as points, so the count has to be lowered by hand.
    curve.m_Count = static_cast<std::uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        curve.m_X[i] = 1000.0 + 100.0 * i;
        curve.m_Y[i] = 50.0 + i;
    }
    return curve;
}

// Writes the curve to a stream in a new storage and returns what the stream then holds. The write
// result goes to the optional pointer; without it, a failure shows only in the bytes.
std::vector<std::uint8_t> StreamBytes(const CPowerCurve& curve, HRESULT* result = nullptr)
{
    CStorageHelper root(CStorageElement::NewStorage());
    auto stream = root.CreateStream("Curve");
    const HRESULT hr = curve.WriteStream(*stream);
    if (result)
        *result = hr;
    // Closed before the same stream is opened again for reading.
    stream->CloseStream();
    auto reader = root.OpenStream("Curve");
    std::uint64_t size = 0;
    EXPECT_EQ(reader->GetSize(size), S_OK);
    std::vector<std::uint8_t> bytes(size);
    // An empty vector may have no buffer to point to, so nothing is read for size 0.
    if (size > 0) {
        EXPECT_EQ(reader->ReadBytes(bytes.data(), bytes.size()), S_OK);
    }
    return bytes;
}

// The counterpart of StreamBytes: stores the given bytes as a stream and returns the result of
// reading a curve from it, so the caller can check both the code and what the curve was left with.
HRESULT ReadFromBytes(CPowerCurve& curve, const std::vector<std::uint8_t>& bytes)
{
    CStorageHelper root(CStorageElement::NewStorage());
    auto writer = root.CreateStream("Curve");
    if (!bytes.empty()) {
        EXPECT_EQ(writer->WriteBytes(bytes.data(), bytes.size()), S_OK);
    }
    writer->CloseStream();
    auto reader = root.OpenStream("Curve");
    return curve.ReadStream(*reader);
}

void AppendDouble(std::vector<std::uint8_t>& bytes, double value)
{
    std::uint8_t raw[8];
    std::memcpy(raw, &value, 8); // the host is little-endian, as the stream
    bytes.insert(bytes.end(), raw, raw + 8);
}

TEST(PowerCurve, NewCurveReportsAllItsSlotsAsZeroPoints)
{
    const CPowerCurve curve(17);
    EXPECT_EQ(curve.m_Capacity, 17);
    EXPECT_EQ(curve.m_Count, 17);
    for (const auto* values : {&curve.m_X, &curve.m_Y, &curve.m_SplineCoeffs1, &curve.m_SplineCoeffs2}) {
        ASSERT_EQ(values->size(), 17u);
        for (double v : *values)
            EXPECT_EQ(v, 0.0);
    }
    const CPowerCurve empty;
    EXPECT_EQ(empty.m_Capacity, 0);
    EXPECT_EQ(empty.m_Count, 0);
    EXPECT_TRUE(empty.m_X.empty());
}

// Neither old points nor the old count survive: 8 slots with 3 points become 4 zero slots, all
// counted. Clear goes down to no slots at all.
TEST(PowerCurve, SetCapacityStartsAfresh)
{
    CPowerCurve curve = MakeCurve(8, 3);
    curve.SetCapacity(4);
    EXPECT_EQ(curve.m_Capacity, 4);
    EXPECT_EQ(curve.m_Count, 4);
    EXPECT_EQ(curve.m_X, std::vector<double>(4, 0.0));
    curve.Clear();
    EXPECT_EQ(curve.m_Capacity, 0);
    EXPECT_EQ(curve.m_Count, 0);
    EXPECT_TRUE(curve.m_SplineCoeffs2.empty());
}

TEST(PowerCurve, CopyTakesEverySlotAndTracesEach)
{
    CPowerCurve source = MakeCurve(5, 2);
    source.m_X[4] = 2500.0; // beyond the counted points, still copied
    source.m_SplineCoeffs1[2] = 1.5;
    source.m_SplineCoeffs2[2] = 1.0 / 3.0;
    CScopedDebugCapture debug;

    CPowerCurve copy;
    copy.Copy(source);

    EXPECT_EQ(copy.m_Capacity, 5);
    EXPECT_EQ(copy.m_Count, 2);
    EXPECT_EQ(copy.m_X, source.m_X);
    EXPECT_EQ(copy.m_Y, source.m_Y);
    EXPECT_EQ(copy.m_SplineCoeffs1, source.m_SplineCoeffs1);
    EXPECT_EQ(copy.m_SplineCoeffs2, source.m_SplineCoeffs2);
    // One line for each of the 5 slots although only 2 points are counted. This is checked before
    // the further copies below are made, while the capture holds just this one.
    ASSERT_EQ(debug.Texts().size(), 5u);
    EXPECT_EQ(debug.Texts()[2],
              "CPowerCurve::Copy  m_SplineCoeffs1[2] : 1.5, m_SplineCoeffs2[2] : 0.333333\n");
    EXPECT_EQ(debug.Texts()[0], "CPowerCurve::Copy  m_SplineCoeffs1[0] : 0, m_SplineCoeffs2[0] : 0\n");

    // Deep: the copy has arrays of its own.
    copy.m_Y[0] = -1.0;
    EXPECT_EQ(source.m_Y[0], 50.0);
    CPowerCurve constructed(source);
    CPowerCurve assigned(3);
    assigned = source;
    EXPECT_EQ(constructed.m_X, source.m_X);
    EXPECT_EQ(assigned.m_Capacity, 5);
    EXPECT_EQ(assigned.m_X, source.m_X);
}

// The search starts from the first slot whatever the count, so count 0 still gives 900 here. Only
// a curve without slots gives 0.
TEST(PowerCurve, GetMaxXLooksOnlyAtCountedPoints)
{
    struct Case {
        const char* name;
        std::vector<double> x;
        int count;
        double expected;
    };
    const Case cases[] = {
        {"count 0 gives the first slot", {900, 2000, 3000}, 0, 900},
        {"count 1 gives the first slot", {900, 2000, 3000}, 1, 900},
        {"largest counted value", {900, 2100, 1800}, 3, 2100},
        {"uncounted slots are ignored", {900, 1800, 9999}, 2, 1800},
    };
    for (const Case& c : cases) {
        CPowerCurve curve(static_cast<int>(c.x.size()));
        curve.m_X = c.x;
        // Set after the slots are filled, because construction sets the count to the full
        // capacity.
        curve.m_Count = static_cast<std::uint8_t>(c.count);
        EXPECT_EQ(curve.GetMaxX(), c.expected) << c.name;
    }
    EXPECT_EQ(CPowerCurve().GetMaxX(), 0.0) << "a curve without slots";
}

// The layout is a capacity byte, a count byte, the counted y values, then the counted x values.
// Three points take 2 + 24 + 24 = 50 bytes; the five unused slots are not written.
TEST(PowerCurveStream, FragmentHoldsYBeforeX)
{
    HRESULT hr = E_FAIL;
    const auto bytes = StreamBytes(MakeCurve(8, 3), &hr);
    EXPECT_TRUE(Succeeded(hr));
    std::vector<std::uint8_t> expected = {8, 3};
    for (double y : {50.0, 51.0, 52.0})
        AppendDouble(expected, y);
    for (double x : {1000.0, 1100.0, 1200.0})
        AppendDouble(expected, x);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), 50u);

    EXPECT_EQ(StreamBytes(MakeCurve(17, 0)), (std::vector<std::uint8_t>{17, 0}));
}

// The capacity comes from the stream too, so the 20 slots shrink to 8, and the five slots without
// a point are zero.
TEST(PowerCurveStream, ReadsBackIntoAFreshCurve)
{
    CPowerCurve curve = MakeCurve(20, 20); // replaced whole by what is read
    curve.m_SplineCoeffs1[0] = 7.0;

    ASSERT_TRUE(Succeeded(ReadFromBytes(curve, StreamBytes(MakeCurve(8, 3)))));

    EXPECT_EQ(curve.m_Capacity, 8);
    EXPECT_EQ(curve.m_Count, 3);
    EXPECT_EQ(curve.m_X, (std::vector<double>{1000, 1100, 1200, 0, 0, 0, 0, 0}));
    EXPECT_EQ(curve.m_Y, (std::vector<double>{50, 51, 52, 0, 0, 0, 0, 0}));
    EXPECT_EQ(curve.m_SplineCoeffs1, std::vector<double>(8, 0.0)) << "set up again by the owner";
}

TEST(PowerCurveStream, DamagedFragments)
{
    std::vector<std::uint8_t> cutInTheX = {4, 2};
    AppendDouble(cutInTheX, 10.0);
    AppendDouble(cutInTheX, 20.0);
    AppendDouble(cutInTheX, 1500.0);
    // Adds 3 of the 8 bytes of the second x. The first x, 1500, is expected to stay in the curve
    // and the second to be 0.
    cutInTheX.resize(cutInTheX.size() + 3); // part of the last x

    // Carries all 18 values that a count of 9 announces, so the expected result comes from the
    // count exceeding the 2 slots and not from missing bytes.
    std::vector<std::uint8_t> countAboveCapacity = {2, 9};
    for (int i = 0; i < 18; ++i)
        AppendDouble(countAboveCapacity, 1.0);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        HRESULT result;
        int capacity;
        int count;
        std::vector<double> x;
        std::vector<double> y;
    };
    const Case cases[] = {
        {"empty stream", {}, STG_E_READFAULT, 0, 0, {}, {}},
        {"no count byte", {3}, STG_E_READFAULT, 3, 3, {0, 0, 0}, {0, 0, 0}},
        {"cut inside the x values", cutInTheX, STG_E_READFAULT, 4, 2, {1500, 0, 0, 0}, {10, 20, 0, 0}},
        {"more points than slots", countAboveCapacity, STG_E_DOCFILECORRUPT, 2, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts full with 6 points, so anything left over from before the read would show. With
        // only a capacity byte of 3, the curve ends with 3 zero points, the state of a new curve
        // of that size.
        CPowerCurve curve = MakeCurve(6, 6);
        EXPECT_EQ(ReadFromBytes(curve, c.bytes), c.result);
        EXPECT_EQ(curve.m_Capacity, c.capacity);
        EXPECT_EQ(curve.m_Count, c.count);
        EXPECT_EQ(curve.m_X, c.x);
        EXPECT_EQ(curve.m_Y, c.y);
    }
}

// The stream is created and closed first so that it can be opened again, this time without write
// access. WriteStream must hand the stream's error on to its caller.
TEST(PowerCurveStream, WriteFailureIsReturned)
{
    CStorageHelper root(CStorageElement::NewStorage());
    root.CreateStream("Curve")->CloseStream();
    auto readOnly = root.OpenStream("Curve");
    EXPECT_EQ(MakeCurve(4, 2).WriteStream(*readOnly), STG_E_ACCESSDENIED);
}

} // namespace TORVANE_UNITY_ID
} // namespace
