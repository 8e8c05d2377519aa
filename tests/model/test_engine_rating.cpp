/*
 * Checks the conversion of an engine table record into a rating and back, and of a cruise pair
 * into a cruise rating. MakeEngine supplies a complete record, and most tests change only the
 * fields they are about. The conversions narrow numbers to 16 bits, count the usable curve points
 * and derive the rating type from certification and rating code. The last engine test repeats the
 * round trip over the shipped engine table and compares the formatted text of both records.
 */
#include "model/engine_rating.h"

#include "datafiles/cp_engine_data.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/engine_data.h"
#include "datafiles/engine_data_file.h"
#include "foundation/numeric.h"

#include <gtest/gtest.h>

namespace {
namespace TORVANE_UNITY_ID {

// A 450 hp rating whose curve runs from 1000 to 2100 r/min in 12 points.
CEngineData MakeEngine()
{
    CEngineData record;
    record.m_EngineId = 1234;
    record.m_Model = "DX13-450";
    record.m_RatedHP = 450;
    record.m_RatedRPM = 1900;
    record.m_PeakTorque = 1650;
    record.m_PeakTorqueRPM = 1100;
    record.m_DualHP = 500;
    record.m_DualHPRPM = 1800;
    record.m_EngineNumber = 4711;
    record.m_PeakTorqueRPM2 = 1300;
    record.m_DualHPFlag = true;
    record.m_CruisePowerOnlyFlag = false;
    record.m_FuelFactor = 1.02;
    record.m_FuelType = 2;
    record.m_FuelMapBase = "FM0007";
    record.m_FuelMapAdv = "NONE";
    record.m_T800Torque = 1180.5;
    record.m_Inertia = 2.9;
    record.m_VehType = 15;
    record.m_Rating = 1;
    record.m_Cert = 1;
    record.m_ModelYear = 2012;
    record.m_GearingRecommendationType = 3;
    record.m_CertificationCode = 88;
    record.m_CurveNumber = "C-2012-07";
    // Fills speeds 1000 to 2100 and powers 300 to 465. The later slots keep the record's defaults,
    // and their zero power is what ends the curve after 12 points.
    for (int i = 0; i < 12; ++i) {
        record.m_RPM[i] = 1000.0 + 100.0 * i;
        record.m_HP[i] = 300.0 + 15.0 * i;
    }
    return record;
}

// The curve has one slot more than the 16 points of a record, and a fresh curve counts all its
// slots as points.
TEST(EngineRating, DefaultIsEmptyWithSeventeenZeroPoints)
{
    const CEngineRating rating;
    EXPECT_TRUE(rating.Model.empty());
    EXPECT_TRUE(rating.FuelMapBase.empty());
    EXPECT_EQ(rating.RatedHP, 0);
    EXPECT_EQ(rating.EngineId, 0);
    EXPECT_EQ(rating.RatingType, 0);
    EXPECT_EQ(rating.InUse, 0);
    EXPECT_EQ(rating.Curve.m_Capacity, 17);
    EXPECT_EQ(rating.Curve.m_Count, 17);
}

TEST(EngineRating, FromEngineDataTakesEveryField)
{
    CEngineRating rating;
    // Set beforehand to show that the conversion resets it: the test expects 0 afterwards.
    rating.InUse = 1;
    rating.FromEngineData(MakeEngine());

    EXPECT_EQ(rating.EngineId, 1234);
    EXPECT_EQ(rating.Model, "DX13-450");
    EXPECT_EQ(rating.RatedHP, 450);
    EXPECT_EQ(rating.RatedRPM, 1900);
    EXPECT_EQ(rating.PeakTorque, 1650);
    EXPECT_EQ(rating.PeakTorqueRPM, 1100);
    EXPECT_EQ(rating.DualHP, 500);
    EXPECT_EQ(rating.DualHPRPM, 1800);
    EXPECT_EQ(rating.EngineNumber, 4711);
    EXPECT_EQ(rating.PeakTorqueRPM2, 1300);
    EXPECT_EQ(rating.DualHPFlag, 1);
    EXPECT_EQ(rating.CruisePowerOnlyFlag, 0);
    EXPECT_EQ(rating.FuelFactor, 1.02);
    EXPECT_EQ(rating.FuelType, 2);
    EXPECT_EQ(rating.FuelMapBase, "FM0007");
    EXPECT_EQ(rating.FuelMapAdv, "NONE");
    EXPECT_EQ(rating.T800Torque, 1180.5);
    EXPECT_EQ(rating.Inertia, 2.9);
    EXPECT_EQ(rating.VehType, 15);
    EXPECT_EQ(rating.Rating, 1);
    EXPECT_EQ(rating.Cert, 1);
    EXPECT_EQ(rating.ModelYear, 2012);
    EXPECT_EQ(rating.CertificationCode, 88);
    EXPECT_EQ(rating.CurveNumber, "C-2012-07");
    // Cert 1 with Rating 1 gives type 0.
    EXPECT_EQ(rating.RatingType, 0);
    EXPECT_EQ(rating.InUse, 0);
    EXPECT_EQ(rating.Curve.m_Capacity, 17);
    // The count stops at the first zero power while the capacity stays 17, so index 11 is the last
    // counted point.
    EXPECT_EQ(rating.Curve.m_Count, 12);
    EXPECT_EQ(rating.Curve.m_X[11], 2100.0);
    EXPECT_EQ(rating.Curve.m_Y[11], 465.0);
}

// Numbers outside 16 bits are cut, not limited or refused: 70000 becomes 4464. What -1 turns into
// depends on the field: 65535 where the rating holds it unsigned, still -1 for the signed codes
// Rating, FuelType and Cert.
TEST(EngineRating, RecordValuesKeepTheirLow16Bits)
{
    CEngineData record = MakeEngine();
    record.m_EngineId = 70000;
    record.m_PeakTorqueRPM2 = -1;
    record.m_ModelYear = -1;
    record.m_Rating = -1;
    record.m_FuelType = -1;
    record.m_Cert = 65536 + 8;

    CEngineRating rating;
    rating.FromEngineData(record);

    EXPECT_EQ(rating.EngineId, 70000 - 65536);
    EXPECT_EQ(rating.PeakTorqueRPM2, 65535);
    EXPECT_EQ(rating.ModelYear, 65535);
    EXPECT_EQ(rating.Rating, -1);
    EXPECT_EQ(rating.FuelType, -1);
    EXPECT_EQ(rating.Cert, 8);
    EXPECT_EQ(rating.RatingType, 8) << "derived from the stored Cert";
}

// The search for the zero begins at HP2. A zero in column n leaves n - 1 points, so HP11 gives 10
// and HP2 gives 1, while a zero in HP1 ends nothing and all 16 count.
TEST(EngineRating, CurveEndsInFrontOfTheFirstZeroPower)
{
    struct Case {
        const char* name;
        int firstZeroHp; // 1-based HP column set to 0; 0 for none
        int points;
    };
    const Case cases[] = {
        {"HP11 is 0", 11, 10}, {"no zero among HP2..HP16", 0, 16},
        {"HP2 is 0", 2, 1},    {"HP1 is not tested", 1, 16},
        {"HP16 is 0", 16, 15},
    };
    for (const Case& c : cases) {
        CEngineData record = MakeEngine();
        // All 16 points get a nonzero power first, so the only zero is the one the case sets.
        for (int i = 0; i < ENGINE_CURVE_POINTS; ++i) {
            record.m_RPM[i] = 900.0 + 100.0 * i;
            record.m_HP[i] = 200.0 + 10.0 * i;
        }
        // The case names a column counted from 1, so HP11 is index 10.
        if (c.firstZeroHp > 0)
            record.m_HP[c.firstZeroHp - 1] = 0.0;
        CEngineRating rating;
        rating.Curve.m_X[16] = 777.0; // the slot in front of which the engine adds 800 r/min

        rating.FromEngineData(record);

        EXPECT_EQ(rating.Curve.m_Count, c.points) << c.name;
        // The sixteenth speed is 900 + 1500 = 2400. It is copied even when the count ends earlier;
        // the count alone marks what is usable.
        EXPECT_EQ(rating.Curve.m_X[15], 2400.0) << c.name << ": every slot is taken";
        EXPECT_EQ(rating.Curve.m_X[16], 777.0) << c.name << ": slot 16 keeps what it held";
    }
}

// In these cases certifications 3 to 8 give types 1, 5, 2, 3, 4 and 8. With other certifications
// Rating 2 gives 6 and Rating 4 gives 7, and what remains gives 0. Thus Cert 8 with Rating 2 is 8,
// but Cert 9 with Rating 2 is 6.
TEST(EngineRating, RatingTypeFromCertThenRating)
{
    struct Case {
        int cert;
        int rating;
        int type;
    };
    const Case cases[] =
        {
            {3, 1, 1}, {4, 1, 5},   {5, 1, 2}, {6, 1, 3}, {7, 1, 4},
            {8, 1, 8}, {8, 2, 8},   {8, 4, 8}, // the certification wins over the rating
            {1, 2, 6}, {2, 2, 6},   {1, 4, 7}, {2, 3, 0}, {1, 1, 0},
            {1, 3, 0}, {-1, -1, 0}, {0, 4, 7}, {9, 2, 6},
        };
    for (const Case& c : cases) {
        CEngineData record = MakeEngine();
        record.m_Cert = c.cert;
        record.m_Rating = c.rating;
        CEngineRating rating;
        rating.FromEngineData(record);
        EXPECT_EQ(rating.RatingType, c.type) << "Cert " << c.cert << ", Rating " << c.rating;

        // The same two codes go through the cruise conversion, so both kinds of rating must agree
        // on the type.
        CCPEngineData pair;
        pair.m_Cert = c.cert;
        pair.m_Rating = c.rating;
        CCruiseRating cruise;
        cruise.FromCPEngineData(pair);
        EXPECT_EQ(cruise.RatingType, c.type) << "cruise pair, Cert " << c.cert << ", Rating " << c.rating;
    }
}

TEST(EngineRating, RatingTypeTexts)
{
    const char* texts[] = {"North America",
                           "Australia ADR30",
                           "Australia ADR70",
                           "Australia ADR80.02",
                           "Australia ADR80.03",
                           "Euro II",
                           "Unique",
                           "KORA II-III Upgrade",
                           "Euro V"};
    // The position in the array is the type number, so the order of the texts matters: type 5,
    // which Cert 4 gives, is "Euro II". Type 9 is the first without a text and gives an empty one.
    for (unsigned type = 0; type < std::size(texts); ++type)
        EXPECT_EQ(GetRatingTypeText(type), texts[type]) << type;
    EXPECT_EQ(GetRatingTypeText(9), "");
}

TEST(EngineRating, ToEngineDataWritesTheRecordBack)
{
    const CEngineData original = MakeEngine();
    CEngineRating rating;
    rating.FromEngineData(original);
    rating.Curve.m_X[14] = 2500.0; // beyond the counted points: written all the same
    CEngineData written;
    // Differs from the 3 in the source record, so finding 9 afterwards proves that writing back
    // leaves this field of the target alone.
    written.m_GearingRecommendationType = 9;

    rating.ToEngineData(written);

    CEngineData expected = original;
    expected.m_GearingRecommendationType = 9; // not part of the rating
    expected.m_RPM[14] = 2500.0;
    EXPECT_EQ(written.m_EngineId, expected.m_EngineId);
    EXPECT_EQ(written.m_GearingRecommendationType, 9);
    EXPECT_EQ(written.m_RPM[14], 2500.0);
    EXPECT_EQ(written.m_DualHPFlag, true);
    // Compares all 16 slots, not just the 12 counted ones, because the uncounted slots are written
    // back too.
    for (int i = 0; i < ENGINE_CURVE_POINTS; ++i) {
        EXPECT_EQ(written.m_RPM[i], expected.m_RPM[i]) << i;
        EXPECT_EQ(written.m_HP[i], expected.m_HP[i]) << i;
    }
    EXPECT_EQ(written.m_Model, expected.m_Model);
    EXPECT_EQ(written.m_CurveNumber, expected.m_CurveNumber);
    EXPECT_EQ(written.m_FuelFactor, expected.m_FuelFactor);
    EXPECT_EQ(written.m_CertificationCode, expected.m_CertificationCode);

    // Unsigned values come back zero-extended, the signed codes sign-extended.
    CEngineData negative = MakeEngine();
    // The round trip does not restore every negative number: this one is held as an unsigned
    // 16-bit value and returns as 65535, while the three signed codes return unchanged.
    negative.m_PeakTorqueRPM2 = -1;
    negative.m_Rating = -1;
    negative.m_Cert = -2;
    negative.m_FuelType = -1;
    rating.FromEngineData(negative);
    rating.ToEngineData(written);
    EXPECT_EQ(written.m_PeakTorqueRPM2, 65535);
    EXPECT_EQ(written.m_Rating, -1);
    EXPECT_EQ(written.m_Cert, -2);
    EXPECT_EQ(written.m_FuelType, -1);
}

// A copied or assigned rating must be usable for interpolation at once, without setting up its
// spline again.
TEST(EngineRating, CopyKeepsTheCurvesSplineReady)
{
    CEngineRating rating;
    rating.FromEngineData(MakeEngine());
    CPowerCurve& curve = rating.Curve;
    // Fills both coefficient arrays from the counted points; the copies must be taken after this
    // to carry them.
    ASSERT_TRUE(SetupSpline(curve.m_X, curve.m_Y.data(), curve.m_Count, curve.m_SplineCoeffs1.data(),
                            curve.m_SplineCoeffs2.data()));

    const CEngineRating copy(rating);
    CEngineRating assigned;
    assigned = rating;

    EXPECT_EQ(copy.Model, rating.Model);
    EXPECT_EQ(copy.RatingType, rating.RatingType);
    EXPECT_EQ(assigned.EngineNumber, rating.EngineNumber);
    // 1550 lies between the points at 1500 and 1600, so the result depends on the coefficients and
    // not just on a stored power. The copies have the same inputs, so exact equality is expected
    // below.
    const double original = EvaluateSpline(1550.0, curve.m_X.data(), curve.m_Y.data(), curve.m_Count,
                                           curve.m_SplineCoeffs1.data(), curve.m_SplineCoeffs2.data());
    const CEngineRating* const copies[] = {&copy, &assigned};
    for (const CEngineRating* r : copies) {
        const CPowerCurve& c = r->Curve;
        EXPECT_EQ(c.m_SplineCoeffs1, curve.m_SplineCoeffs1);
        EXPECT_EQ(EvaluateSpline(1550.0, c.m_X.data(), c.m_Y.data(), c.m_Count, c.m_SplineCoeffs1.data(),
                                 c.m_SplineCoeffs2.data()),
                  original);
    }
}

// Every shipped engine record gives a rating with its curve and rating type,
// and writes back into the same record.
using ShippedEngines = DataFolderTest;

TEST_F(ShippedEngines, GiveRatingsThatWriteBackUnchanged)
{
    // The file is put in place before the table is built and loaded.
    std::filesystem::copy_file(std::filesystem::path(TORVANE_SOURCE_DIR) / "data/Engine.csv",
                               DataDir() / "Engine.csv");
    CEngineDataFile table;
    ASSERT_EQ(table.Load(), 0) << Problems(table);
    ASSERT_GT(table.GetCount(), 0);

    CEngineData record;
    for (int result = table.GetFirst(record); result == 0; result = table.GetNext(record)) {
        SCOPED_TRACE("EngineId " + std::to_string(record.m_EngineId));
        CEngineRating rating;
        rating.FromEngineData(record);

        // Works out the expected count apart from the conversion, by the same rule: start at one
        // point, since the first power is not tested, and stop at the first zero or after the last
        // column.
        int points = 1;
        while (points < ENGINE_CURVE_POINTS && record.m_HP[points] != 0.0)
            ++points;
        ASSERT_EQ(rating.Curve.m_Count, points);
        EXPECT_GT(rating.Curve.m_X[0], 800.0);
        // Speeds must rise strictly over the counted points; uncounted slots are not looked at.
        for (int i = 1; i < points; ++i)
            EXPECT_GT(rating.Curve.m_X[i], rating.Curve.m_X[i - 1]);
        EXPECT_EQ(rating.RatingType, GetRatingType(record.m_Cert, record.m_Rating));

        // Starts as a copy of the record, so fields that a rating does not carry are equal in both
        // and only a changed value can make the texts differ.
        CEngineData written = record;
        rating.ToEngineData(written);
        ASSERT_EQ(table.FormatTextRecord(record), 0);
        // Copied into a string of its own because the line buffer is shared: formatting the second
        // record overwrites it.
        const std::string expected = CDataFile::LineBuffer();
        ASSERT_EQ(table.FormatTextRecord(written), 0);
        EXPECT_EQ(std::string(CDataFile::LineBuffer()), expected);
    }
}

// These defaults fit together: Cert 1 and Rating 1 give type 0, just as the conversion would
// derive it.
TEST(CruiseRating, DefaultIsAllVehiclesStandardNorthAmerica)
{
    const CCruiseRating cruise;
    EXPECT_EQ(cruise.VehType, 15);
    EXPECT_EQ(cruise.Rating, 1);
    EXPECT_EQ(cruise.Cert, 1);
    EXPECT_EQ(cruise.RatingType, 0);
    EXPECT_EQ(cruise.CertificationCode, 0);
    EXPECT_TRUE(cruise.CurveNumber.empty());
    EXPECT_EQ(cruise.ModelYear, 0);
    EXPECT_EQ(cruise.CruiseRatingID, 0);
    EXPECT_EQ(cruise.CruiseEngineNumber, 0);
}

// Cut as in the engine rating: 65537 becomes 1 and -1 becomes 65535. Type 6 comes from Rating 2,
// since Cert 1 does not decide the type.
TEST(CruiseRating, FromCPEngineDataKeepsLow16Bits)
{
    CCPEngineData pair;
    pair.m_CruiseRatingID = 65537;
    pair.m_RatedEngineID = 1200;
    pair.m_CruiseEngineID = 1201;
    pair.m_RatedEngineNumber = -1;
    pair.m_CruiseEngineNumber = 77;
    pair.m_VehType = 3;
    pair.m_Rating = 2;
    pair.m_Cert = 1;
    pair.m_ModelYear = -1;
    pair.m_CertificationCode = 42;
    pair.m_CurveNumber = "CP-9";

    CCruiseRating cruise;
    cruise.FromCPEngineData(pair);

    EXPECT_EQ(cruise.CruiseRatingID, 1);
    EXPECT_EQ(cruise.RatedEngineID, 1200);
    EXPECT_EQ(cruise.CruiseEngineID, 1201);
    EXPECT_EQ(cruise.RatedEngineNumber, 65535);
    EXPECT_EQ(cruise.CruiseEngineNumber, 77);
    EXPECT_EQ(cruise.VehType, 3);
    EXPECT_EQ(cruise.ModelYear, 65535);
    EXPECT_EQ(cruise.CertificationCode, 42);
    EXPECT_EQ(cruise.CurveNumber, "CP-9");
    EXPECT_EQ(cruise.RatingType, 6);
}

} // namespace TORVANE_UNITY_ID
} // namespace
