// The trip settings: when two trips compare equal, the trip line in the
// user's weight unit, and the "RouteData" stream, byte for byte and damaged.
#include "simulation/route_data_settings.h"

#include "foundation/current_user.h"
#include "foundation/services.h"
#include "model/components/component_streams.h"
#include "model/stream_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Appends v low byte first, so 3 becomes 03 00 00 00. The cast to unsigned comes before the shift,
// because right-shifting a negative signed value was implementation-defined before C++20.
void Long(StreamLayout& layout, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        layout.Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// Base trip for the comparison tables. Two calls give trips that differ only in the arguments, so
// a case that expects a difference gets it from miles, idle or a later change. The other fields
// keep the constructor's defaults.
CRouteDataSettings OneWay(double miles, double idle)
{
    CRouteDataSettings s;
    s.m_RouteName = "Aston, North to Brill, North";
    s.m_Distance = miles;
    s.m_IdleTime = idle;
    s.m_MaxAltitude = 3000.0;
    s.m_MinAltitude = 100.0;
    return s;
}

// The same trip with the flag set. Nothing is doubled here: the caller passes the distance and
// idle time of both legs, as in RoundTrip(200, 1200) against OneWay(100, 600).
CRouteDataSettings RoundTrip(double miles, double idle)
{
    CRouteDataSettings s = OneWay(miles, idle);
    s.m_RoundTrip = 1;
    return s;
}

// Every field set, each to a value of its own.
CRouteDataSettings Full()
{
    CRouteDataSettings s;
    s.m_RouteName = "Korrin Gap crossing";
    s.m_Distance = 59.4;
    s.m_Stops = 3;
    // The last digit would be lost in a float, whose steps near 120 are about 0.0000076, so the
    // round trip through the stream also shows that the idle time stays a double.
    s.m_IdleTime = 120.000002;
    s.m_SpeedZones = 7;
    s.m_MaxGrade = 4.8;
    s.m_MinGrade = -6.1;
    s.m_MaxAltitude = 6560.0;
    s.m_MinAltitude = 3080.0;
    s.m_OutboundWeight = 80000.0;
    s.m_ReturnWeight = 34000.0;
    s.m_RoundTrip = 1;
    s.m_SurfaceClass = 1;
    return s;
}

// Writes s into a fresh storage and returns what landed in its "RouteData" stream. The bytes come
// back even when Write fails, which lets WriteFailures look at the part written before the error;
// pass result to see the HRESULT.
Bytes Written(const CRouteDataSettings& s, HRESULT* result = nullptr)
{
    CStorageHelper storage(CStorageElement::NewStorage());
    const HRESULT hr = s.Write(storage);
    if (result)
        *result = hr;
    return NamedStreamBytes(storage, "RouteData");
}

// Wraps the bytes as a "RouteData" stream and reads them into s. s is not reset first, so whatever
// the caller put in it stays visible wherever Read leaves a field alone; the truncation and name
// count tests depend on that.
HRESULT ReadBack(CRouteDataSettings& s, const Bytes& bytes)
{
    StreamWithBytes file(bytes, "RouteData");
    return s.Read(file.root, 0x0106);
}

// Compares field by field and exactly, doubles included. IsEqual would not do here: it ignores
// stops, speed zones, grades and weights, and allows a small idle difference between a one way and
// a round trip. EXPECT rather than ASSERT reports every differing field in one run.
void ExpectSameFields(const CRouteDataSettings& a, const CRouteDataSettings& b)
{
    EXPECT_EQ(a.m_RouteName, b.m_RouteName);
    EXPECT_EQ(a.m_Distance, b.m_Distance);
    EXPECT_EQ(a.m_Stops, b.m_Stops);
    EXPECT_EQ(a.m_IdleTime, b.m_IdleTime);
    EXPECT_EQ(a.m_SpeedZones, b.m_SpeedZones);
    EXPECT_EQ(a.m_MaxGrade, b.m_MaxGrade);
    EXPECT_EQ(a.m_MinGrade, b.m_MinGrade);
    EXPECT_EQ(a.m_MaxAltitude, b.m_MaxAltitude);
    EXPECT_EQ(a.m_MinAltitude, b.m_MinAltitude);
    EXPECT_EQ(a.m_OutboundWeight, b.m_OutboundWeight);
    EXPECT_EQ(a.m_ReturnWeight, b.m_ReturnWeight);
    EXPECT_EQ(a.m_RoundTrip, b.m_RoundTrip);
    EXPECT_EQ(a.m_SurfaceClass, b.m_SurfaceClass);
}

TEST(RouteDataSettings, ResetClearsEverything)
{
    CRouteDataSettings s = Full();
    s.Reset();
    ExpectSameFields(s, CRouteDataSettings());
    EXPECT_EQ(s.GetRouteCount(), 0);
    EXPECT_EQ(Full().GetRouteCount(), 1);
}

// Copying from null is a no-op that leaves the target as constructed; copying from a real object
// must carry all the fields, including those IsEqual ignores.
TEST(RouteDataSettings, CopyTakesEveryFieldAndNullNothing)
{
    CRouteDataSettings s;
    s.Copy(nullptr);
    ExpectSameFields(s, CRouteDataSettings());
    const CRouteDataSettings full = Full();
    s.Copy(&full);
    ExpectSameFields(s, full);
}

// One row of the equality table. Only a.IsEqual(b) is called, so a rule that should hold both ways
// needs a second row with the trips swapped, as the first two rows do.
struct EqualCase {
    const char* name;
    CRouteDataSettings a;
    CRouteDataSettings b;
    bool equal;
};

// Takes s by value, so the change is applied to a copy and the result can be used directly inside
// a table row.
CRouteDataSettings With(CRouteDataSettings s, const std::function<void(CRouteDataSettings&)>& change)
{
    change(s);
    return s;
}

class RouteDataSettingsEqual : public ::testing::TestWithParam<EqualCase> {};

TEST_P(RouteDataSettingsEqual, ComparesTheTrip)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(c.a.IsEqual(c.b), c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteDataSettingsEqual,
    ::testing::Values(
        EqualCase{"OneWayDoublesIntoRoundTrip", OneWay(100, 600), RoundTrip(200, 1200.00005), true},
        EqualCase{"RoundTripHalvesIntoOneWay", RoundTrip(200, 1200.00005), OneWay(100, 600), true},
        EqualCase{"RoundTripDistanceExactly", OneWay(100, 600), RoundTrip(200.0000001, 1200), false},
        EqualCase{"RoundTripIdleBeyondTolerance", OneWay(100, 600), RoundTrip(200, 1200.0002), false},
        EqualCase{"SameFlagIdleExactly", OneWay(100, 600), OneWay(100, 600.00001), false},
        EqualCase{"SameFlagDistanceExactly", RoundTrip(200, 10), RoundTrip(200.0000001, 10), false},
        EqualCase{"GradesStopsZonesAndWeightsDoNotCount", OneWay(100, 600),
                  With(OneWay(100, 600),
                       [](CRouteDataSettings& s) {
                           // None of these six fields takes part in IsEqual, so changing all of
                           // them at once must still leave the trips equal.
                           s.m_MaxGrade = 6.0;
                           s.m_MinGrade = -3.0;
                           s.m_Stops = 9;
                           s.m_SpeedZones = 4;
                           s.m_OutboundWeight = 80000.0;
                           s.m_ReturnWeight = 30000.0;
                       }),
                  true},
        EqualCase{"SurfaceClass", OneWay(100, 600),
                  With(OneWay(100, 600), [](CRouteDataSettings& s) { s.m_SurfaceClass = 1; }), false},
        EqualCase{"MaxAltitude", OneWay(100, 600),
                  With(OneWay(100, 600), [](CRouteDataSettings& s) { s.m_MaxAltitude += 1.0; }), false},
        EqualCase{"MinAltitude", OneWay(100, 600),
                  With(OneWay(100, 600), [](CRouteDataSettings& s) { s.m_MinAltitude -= 1.0; }), false},
        EqualCase{"NameIsCaseSensitive", OneWay(100, 600),
                  With(OneWay(100, 600),
                       [](CRouteDataSettings& s) { s.m_RouteName = "aston, north to brill, north"; }),
                  false},
        EqualCase{"NoNameAgainstAName", OneWay(100, 600),
                  With(OneWay(100, 600), [](CRouteDataSettings& s) { s.m_RouteName.clear(); }), false},
        EqualCase{"NeitherHasAName", CRouteDataSettings(), CRouteDataSettings(), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Why a run cannot join a comparison, in the words and units the user knows:
// one line for each compared setting that differs, this run's value first.
struct DifferenceCase {
    const char* name;
    CRouteDataSettings run;
    CRouteDataSettings recorded;
    // True selects unit preset 1, which gives kilometres and metres in the expected lines; false
    // keeps the default units, with distances in miles.
    bool metric;
    // The expected lines in their exact order, as the vectors are compared whole. Empty means the
    // two trips may share a table.
    std::vector<std::string> lines;
};

class RouteDataSettingsDifferences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(RouteDataSettingsDifferences, NameWhatDiffers)
{
    const DifferenceCase& c = GetParam();
    CUnitSettings units;
    if (c.metric)
        units.SetPreset(1);
    EXPECT_EQ(c.run.TripDifferences(c.recorded, units), c.lines);
    // IsSameRoute looks at the name alone, so it stays true in rows where distance, stops or
    // altitudes differ.
    EXPECT_EQ(c.run.IsSameRoute(c.recorded), c.run.m_RouteName == c.recorded.m_RouteName);
}

CRouteDataSettings WithStops(CRouteDataSettings s, int stops)
{
    // Each stop the trip dialog adds is a point idling 1e-6 s.
    s.m_Stops = stops;
    // Keeps idle time consistent with the stop count. Three stops against two gives 600.000003 s
    // against 600.000002 s, and the MoreStops row expects only the stops line, so idle time that
    // differs merely through the stops must not be reported as well.
    s.m_IdleTime += stops * 1e-6;
    return s;
}

// Values are converted and rounded for display: 100 and 120 miles become 160.9 and 193.1 km. A one
// way trip that doubles into the round trip gives no line at all, not even for the flag. Once the
// length does not fit, as with 150 against twice 100, the flag gets a line too, and each distance
// is shown as stored, not doubled. The 1200 s against 600 s in that row still match when doubled,
// so idle time stays out.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteDataSettingsDifferences,
    ::testing::Values(
        DifferenceCase{
            "TheSameTripHasNone", WithStops(OneWay(100, 600), 2), WithStops(OneWay(100, 600), 2), false, {}},
        DifferenceCase{"AOneWayRunJoinsARoundTripTable", OneWay(100, 600), RoundTrip(200, 1200), false, {}},
        DifferenceCase{"MoreStops",
                       WithStops(OneWay(100, 600), 3),
                       WithStops(OneWay(100, 600), 2),
                       false,
                       {"Stops on the trip: 3 in this run, 2 in the table"}},
        DifferenceCase{"IdleTimeWithTheSameStops",
                       OneWay(100, 660),
                       OneWay(100, 600),
                       false,
                       {"Idle time on the route: 660 s in this run, 600 s in the table"}},
        DifferenceCase{"DistanceInKilometres",
                       OneWay(100, 600),
                       OneWay(120, 600),
                       true,
                       {"Distance: 160.9 km in this run, 193.1 km in the table"}},
        DifferenceCase{"ARoundTripOfAnotherLength",
                       RoundTrip(150, 1200),
                       OneWay(100, 600),
                       false,
                       {"Trip: round trip in this run, one way in the table",
                        "Distance: 150.0 mile in this run, 100.0 mile in the table"}},
        DifferenceCase{"SurfaceAndAltitudesInMetres",
                       OneWay(100, 600),
                       With(OneWay(100, 600),
                            [](CRouteDataSettings& s) {
                                s.m_SurfaceClass = 1;
                                // Altitudes are held in feet: 3280.84 ft is 1000 m, and the 3000
                                // ft and 100 ft of OneWay come out as 914 m and 30 m. The lines
                                // follow a fixed order of surface, highest point, lowest point.
                                s.m_MaxAltitude = 3280.84;
                                s.m_MinAltitude = 0.0;
                            }),
                       true,
                       {"Surface class: 0 in this run, 1 in the table",
                        "Highest point: 914 m in this run, 1000 m in the table",
                        "Lowest point: 30 m in this run, 0 m in the table"}},
        DifferenceCase{
            "AnotherRoute",
            OneWay(100, 600),
            With(OneWay(100, 600), [](CRouteDataSettings& s) { s.m_RouteName = "Korrin Gap crossing"; }),
            false,
            {"Route: Aston, North to Brill, North in this run, Korrin Gap crossing in the table"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The return weight appears only for a round trip, although it is set from the start. Kilograms
// are rounded to the nearest whole number: 80000 lb is 36287.4 kg, shown as 36287, and 30000 lb is
// 13607.8 kg, shown as 13608.
TEST(RouteDataSettings, TripTextInTheUsersWeightUnit)
{
    CRouteDataSettings s;
    s.m_OutboundWeight = 80000.0;
    s.m_ReturnWeight = 30000.0;
    CUnitSettings kg;
    kg.WeightUnit = 1;
    EXPECT_EQ(s.GetTripText(kg), "One Way Trip - Outbound weight 36287 kg");
    s.m_RoundTrip = 1;
    EXPECT_EQ(s.GetTripText(CUnitSettings()),
              "Round Trip - Outbound weight 80000 lb, Return weight 30000 lb");

    // Without units given, the logged-in user's.
    CCurrentUser user;
    user.m_Units = kg;
    CServiceContext context;
    context.currentUser = &user;
    // Installs the context for the rest of the test. user and context are declared before it, so
    // they are destroyed after the scope has ended.
    CScopedServiceContext scope(context);
    EXPECT_EQ(s.GetTripText(), "Round Trip - Outbound weight 36287 kg, Return weight 13608 kg");
}

// Builds the expected stream by hand, independently of Write, so a changed order or width shows
// even if Read and Write were changed together. The total is 104 bytes.
TEST(RouteDataSettingsStream, HoldsTheFieldsInStreamOrder)
{
    const CRouteDataSettings s = Full();
    StreamLayout expected;
    expected.Short(1);
    expected.Text("Korrin Gap crossing"); // 20 = 19 characters + NUL, then the bytes
    expected.Double(59.4);
    Long(expected, 3);
    expected.Double(120.000002);
    Long(expected, 7);
    expected.Double(4.8);
    expected.Double(-6.1);
    expected.Double(6560.0);
    expected.Double(3080.0);
    Long(expected, 1);        // surface class
    expected.Double(34000.0); // the return weight before
    expected.Double(80000.0); // the outbound weight
    Long(expected, 1);        // round trip
    // Starts as a failure, so the S_OK below can only come from Write.
    HRESULT hr = E_FAIL;
    const Bytes bytes = Written(s, &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(bytes, expected.m_Bytes);
    // Bytes 0 and 1 hold the name count, so byte 2 is the low byte of the name's length.
    EXPECT_EQ(bytes[2], 20);

    CRouteDataSettings back;
    EXPECT_EQ(ReadBack(back, bytes), S_OK);
    ExpectSameFields(back, s);
}

// An empty name is stored as count 0 with no length and no text, which makes the stream 22 bytes
// shorter: 82 instead of 104.
TEST(RouteDataSettingsStream, NoNameIsACountOfZero)
{
    CRouteDataSettings s = Full();
    s.m_RouteName.clear();
    const Bytes bytes = Written(s);
    // ASSERT, because the lines below index into the bytes and must not run on an empty result.
    ASSERT_EQ(bytes.size(), 2u + 8 + 4 + 8 + 4 + 4 * 8 + 4 + 8 + 8 + 4);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
    CRouteDataSettings back;
    EXPECT_EQ(ReadBack(back, bytes), S_OK);
    EXPECT_TRUE(back.m_RouteName.empty());
    ExpectSameFields(back, s);
}

TEST(RouteDataSettingsStream, NameCountsOtherThanOne)
{
    const Bytes one = Written(Full());
    // Offset of the distance field: 2 bytes of name count, 2 of length and 20 of text with its
    // NUL. Everything from there on is reused behind a different name section.
    const std::size_t afterName = 2 + 2 + 20;

    // Two names: the last one wins.
    StreamLayout two;
    two.Short(2);
    two.Text("first");
    two.Text("second");
    two.m_Bytes.insert(two.m_Bytes.end(), one.begin() + afterName, one.end());
    CRouteDataSettings s;
    EXPECT_EQ(ReadBack(s, two.m_Bytes), S_OK);
    EXPECT_EQ(s.m_RouteName, "second");
    // Shows that both names were consumed and the fields after them are still read from the right
    // offset.
    EXPECT_EQ(s.m_MaxAltitude, 6560.0);

    // A negative count reads no name and keeps the one there was.
    StreamLayout negative;
    // Read as a signed 16-bit number this is -1.
    negative.Short(0xFFFF);
    negative.m_Bytes.insert(negative.m_Bytes.end(), one.begin() + afterName, one.end());
    s.m_RouteName = "kept";
    EXPECT_EQ(ReadBack(s, negative.m_Bytes), S_OK);
    EXPECT_EQ(s.m_RouteName, "kept");
    EXPECT_EQ(s.m_RoundTrip, 1);
}

TEST(RouteDataSettingsStream, WriteFailures)
{
    ReadOnlyStorage readOnly;
    EXPECT_EQ(Full().Write(readOnly.storage), E_FAIL);

    // A name too long to count fails its write and nothing follows it.
    CRouteDataSettings s = Full();
    // 40000 is above 32767, the largest signed 16-bit value, though it would fit an unsigned one.
    // The two bytes found below are the name count, written before the name is refused.
    s.m_RouteName.assign(40000, 'x');
    HRESULT hr = S_OK;
    const Bytes bytes = Written(s, &hr);
    EXPECT_EQ(hr, E_INVALIDARG);
    EXPECT_EQ(bytes.size(), 2u);
}

// A storage without the stream is a success that changes nothing, whereas a stream that is present
// but cannot be read returns its error to the caller.
TEST(RouteDataSettingsStream, MissingStreamKeepsTheSettingsUnreadableOneFails)
{
    CStorageHelper empty(CStorageElement::NewStorage());
    CRouteDataSettings s = Full();
    EXPECT_EQ(s.Read(empty, 0x0106), S_OK);
    ExpectSameFields(s, Full());

    auto damaged = CStorageElement::NewStream();
    damaged->m_Damaged = true;
    auto root = CStorageElement::NewStorage();
    root->m_Children.emplace_back("RouteData", damaged);
    CStorageHelper storage(root);
    EXPECT_EQ(s.Read(storage, 0x0106), STG_E_READFAULT);
}

// Cut short anywhere: the fields wholly before the cut are read, the others
// keep their values, but surface class and round trip, which become 0.
TEST(RouteDataSettingsStream, TruncatedStreamReadsUpToTheCut)
{
    const CRouteDataSettings written = Full();
    const Bytes bytes = Written(written);
    // Each value differs from the one in Full, so after a read every field shows whether it came
    // from the stream or was left alone.
    CRouteDataSettings sentinel;
    sentinel.m_RouteName = "before";
    sentinel.m_Distance = -1;
    sentinel.m_Stops = -2;
    sentinel.m_IdleTime = -3;
    sentinel.m_SpeedZones = -4;
    sentinel.m_MaxGrade = -5;
    sentinel.m_MinGrade = -6;
    sentinel.m_MaxAltitude = -7;
    sentinel.m_MinAltitude = -8;
    sentinel.m_ReturnWeight = -9;
    sentinel.m_OutboundWeight = -10;
    sentinel.m_SurfaceClass = -11;
    sentinel.m_RoundTrip = -12;

    using Field = std::function<bool(const CRouteDataSettings&, const CRouteDataSettings&)>;
    // One stretch of the stream in order: its size in bytes and a comparison of the field it
    // holds. Stretches without a plain read-or-kept rule always return true here and are checked
    // separately, or not at all for the name count.
    struct Part {
        std::size_t size;
        Field same;
    };
    const std::vector<Part> parts = {
        {2, [](auto&, auto&) { return true; }},
        {22, [](auto& a, auto& b) { return a.m_RouteName == b.m_RouteName; }},
        {8, [](auto& a, auto& b) { return a.m_Distance == b.m_Distance; }},
        {4, [](auto& a, auto& b) { return a.m_Stops == b.m_Stops; }},
        {8, [](auto& a, auto& b) { return a.m_IdleTime == b.m_IdleTime; }},
        {4, [](auto& a, auto& b) { return a.m_SpeedZones == b.m_SpeedZones; }},
        {8, [](auto& a, auto& b) { return a.m_MaxGrade == b.m_MaxGrade; }},
        {8, [](auto& a, auto& b) { return a.m_MinGrade == b.m_MinGrade; }},
        {8, [](auto& a, auto& b) { return a.m_MaxAltitude == b.m_MaxAltitude; }},
        {8, [](auto& a, auto& b) { return a.m_MinAltitude == b.m_MinAltitude; }},
        {4, [](auto&, auto&) { return true; }}, // surface class: below
        {8, [](auto& a, auto& b) { return a.m_ReturnWeight == b.m_ReturnWeight; }},
        {8, [](auto& a, auto& b) { return a.m_OutboundWeight == b.m_OutboundWeight; }},
        {4, [](auto&, auto&) { return true; }}, // round trip: below
    };
    std::size_t total = 0;
    for (const Part& part : parts)
        total += part.size;
    // Ties the table to the real stream: a field added or resized in Write stops the test here
    // instead of shifting every check after it.
    ASSERT_EQ(total, bytes.size());

    // The full length is left out, so every read must fail. Cut 0 is an empty stream, which is an
    // error, unlike a missing one.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        CRouteDataSettings s = sentinel;
        EXPECT_EQ(ReadBack(s, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut))), STG_E_READFAULT);
        std::size_t end = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            end += parts[i].size;
            // A field counts as read only when its last byte lies before the cut. The distance
            // occupies bytes 24 to 31, so a cut at 31 keeps the sentinel and a cut at 32 gives
            // 59.4.
            const bool read = end <= cut;
            EXPECT_TRUE(parts[i].same(s, read ? written : sentinel)) << "field " << i;
        }
        // 20 is 8 + 8 + 4, so the surface class is complete from a cut at 84 of 104. Below that it
        // must be 0, not the sentinel's -11.
        const bool surfaceRead = cut >= bytes.size() - 20; // the two weights and the round trip follow it
        EXPECT_EQ(s.m_SurfaceClass, surfaceRead ? written.m_SurfaceClass : 0);
        // The round trip flag is the last field, so no cut leaves it whole and it is 0 each time.
        EXPECT_EQ(s.m_RoundTrip, 0);
    }
}

// Seeded random damage under the sanitizers: every variant gives a result, a
// failure (a cut, or a number that is none) never leaves a round trip behind,
// a read that succeeds holds finite numbers only, and a good share of
// variants fail.
TEST(RouteDataSettingsStream, RandomlyDamagedStreamsFailCleanly)
{
    const Bytes valid = Written(Full());
    // A fixed seed makes the generator produce the same numbers in every run, so a reported
    // variant number can be looked up again.
    std::mt19937 random(20260611);
    int failed = 0;
    constexpr int kVariants = 3000;
    for (int variant = 0; variant < kVariants; ++variant) {
        const Bytes bytes = DamagedStream(valid, random);
        // Starts with the round trip flag at 1, so the 0 expected after a failure has to be set by
        // Read itself.
        CRouteDataSettings s = Full();
        const HRESULT hr = ReadBack(s, bytes);
        if (Succeeded(hr)) {
            // Succeeded also accepts other success codes, such as S_FALSE; Read is held to S_OK.
            EXPECT_EQ(hr, S_OK) << "variant " << variant;
            for (const double value :
                 {s.m_Distance, s.m_IdleTime, s.m_MaxGrade, s.m_MinGrade, s.m_MaxAltitude, s.m_MinAltitude,
                  s.m_ReturnWeight, s.m_OutboundWeight})
                EXPECT_TRUE(std::isfinite(value)) << "variant " << variant;
            continue;
        }
        ++failed;
        EXPECT_TRUE(hr == STG_E_READFAULT || hr == STG_E_DOCFILECORRUPT)
            << "variant " << variant << " " << hr;
        EXPECT_EQ(s.m_RoundTrip, 0) << "variant " << variant;
    }
    // More than 300 of the 3000 variants must fail; otherwise the checks on failed reads would
    // hardly have been exercised.
    EXPECT_GT(failed, kVariants / 10);
}

} // namespace TORVANE_UNITY_ID
} // namespace
