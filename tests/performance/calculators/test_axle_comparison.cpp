// The axle ratio comparison over a small axle table: which records are
// alternatives, the three figures of each column in English and metric
// units, cruise control off, and a top step on an auxiliary ratio.
#include "performance/results/results_test_support.h"

#include "datafiles/axle_data_file.h"
#include "performance/axle_comparison.h"

// Checks the columns of the axle comparison as the texts a user sees, against figures worked out
// by hand. Truck() builds one fixed configuration, FillTable() adds records around its axle maker,
// and Compare() turns both into a current column and its alternatives. The top upshift has to be
// set after the transmission has its final steps, so a test that adds an auxiliary box sets it
// again. PrintTo() stands beside the type's own namespace, outside the unnamed one, because
// GoogleTest finds it by argument-dependent lookup when it prints a column that differs.
void PrintTo(const AXLE_RATIO_COLUMN& column, std::ostream* out)
{
    *out << column.m_Ratio << " | " << column.m_CruiseRpm << " | " << column.m_SpeedLimitRpm << " | "
         << column.m_GearedSpeed;
}

namespace {
namespace TORVANE_UNITY_ID {

namespace {

CAxleData axleRecord(const std::string& maker, int driveAxles, double ratio)
{
    CAxleData record;
    record.m_Manufacturer = maker;
    record.m_NDriveAxles = driveAxles;
    record.m_Ratio = ratio;
    return record;
}

class AxleComparison : public ResultTest {
protected:
    // Top gear 1.0 on 516 revolutions per mile, cruise 62 and limit 65
    // mile/h, the top step shifting up at 1800 r/min; tandem axles of 3.42.
    std::unique_ptr<CConfig> Truck()
    {
        auto config = Manual();
        config->GetTires().SetSize(516, 1.0, 0.0);
        config->GetEngine().SetSpeedLimit(65.0, 1.0);
        Rebuild(*config);
        config->GetEngine().SetCruiseSpeed(62.0);
        config->GetEngine().SetCruiseControl(1);
        // Comes last, after Rebuild(), so that it changes the step list the comparison will read.
        setTopUpshift(*config, 1800.0);
        return config;
    }
    static void setTopUpshift(CConfig& config, double rpm)
    {
        std::vector<double> up;
        std::vector<double> down;
        const std::uint8_t count = config.GetTransmission().GetShiftPoints(Direction::Forward, up, down);
        // The top step is the last one, so there must be at least one step. The lists are read,
        // changed in this one entry and written back whole, which keeps the other shift points.
        up[count - 1u] = rpm;
        config.GetTransmission().SetShiftPoints(Direction::Forward, count, up, down);
    }
    // The maker's 3.42 (the configuration's own), 3.73, 3.91 and 4.11 of
    // tandem drive, a single-drive 3.73, another maker's 3.55, and the
    // maker's name in capitals with 4.33.
    void FillTable(const std::string& maker)
    {
        // An ASSERT in a helper leaves only the helper: the test goes on with a partly filled
        // table, and the failure printed here names the record that was not added.
        for (CAxleData record :
             {axleRecord(maker, 2, 3.42), axleRecord(maker, 2, 3.73), axleRecord(maker, 1, 3.73),
              axleRecord("Other", 2, 3.55), axleRecord(upper(maker), 2, 4.33), axleRecord(maker, 2, 3.91),
              axleRecord(maker, 2, 4.11)})
            ASSERT_EQ(axles.AddAxle(record, false), 0) << record.m_Manufacturer << " " << record.m_Ratio;
    }
    static std::string upper(std::string text)
    {
        // toupper() is undefined for negative values, which a plain char can hold, hence the cast
        // to unsigned char.
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    // New and empty for each test; a test without FillTable() compares against no records at all.
    CAxleDataFile axles;
};

TEST_F(AxleComparison, TheMakersOtherRatiosOfTheSameDriveType)
{
    const auto config = Truck();
    const std::string maker = config->GetAxles().GetManufacturer();
    // Guards the capitals record: if the maker's name had no lower-case letter, upper() would
    // return it unchanged and 4.33 would be a true alternative.
    ASSERT_NE(maker, upper(maker));
    FillTable(maker);

    const AXLE_COMPARISON english = CAxleComparison::Compare(*config, axles, units.Units());
    // 62 / 60 x 3.42 x 516 = 1823.6; 65 mile/h 1911.8; 1800 x 60 / 3.42 / 516 = 61.2 mile/h.
    EXPECT_EQ(english.m_Current, (AXLE_RATIO_COLUMN{"3.42", "1824", "1912", "61.2"}));
    EXPECT_EQ(english.m_Manufacturer, maker);
    // Of the seven records four drop out: 3.42, the single-drive 3.73, 3.55 and 4.33.
    ASSERT_EQ(english.m_Alternatives.size(), 3u) << "not the own ratio, drive type, maker or case variant";
    // 62 / 60 x 3.73 x 516 = 1988.8; at 65 mile/h 2085.1; 1800 x 60 / 3.73 / 516 = 56.1 mile/h.
    EXPECT_EQ(english.m_Alternatives[0], (AXLE_RATIO_COLUMN{"3.73", "1989", "2085", "56.1"}));
    EXPECT_EQ(english.m_Alternatives[1].m_Ratio, "3.91");
    EXPECT_EQ(english.m_Alternatives[2].m_Ratio, "4.11");

    ScopedUnits metric(1);
    const AXLE_COMPARISON inKm = CAxleComparison::Compare(*config, axles, metric.Units());
    // The same 61.2 mile/h x 1.609344 = 98.5 km/h.
    EXPECT_EQ(inKm.m_Current.m_GearedSpeed, "98.5");
    EXPECT_EQ(inKm.m_Current.m_CruiseRpm, "1824") << "r/min are unit-free";
}

TEST_F(AxleComparison, CruiseControlOffShowsNoCruiseRpm)
{
    auto config = Truck();
    FillTable(config->GetAxles().GetManufacturer());
    // The cruise speed of 62 stays set; switching the control off is enough to blank the figure,
    // in the alternatives as well.
    config->GetEngine().SetCruiseControl(0);
    const AXLE_COMPARISON comparison = CAxleComparison::Compare(*config, axles, units.Units());
    EXPECT_EQ(comparison.m_Current.m_CruiseRpm, "***");
    for (const AXLE_RATIO_COLUMN& column : comparison.m_Alternatives)
        EXPECT_EQ(column.m_CruiseRpm, "***") << column.m_Ratio;
    // The figure at the speed limit does not depend on cruise control.
    EXPECT_EQ(comparison.m_Current.m_SpeedLimitRpm, "1912");
}

TEST_F(AxleComparison, ATopStepOnAnAuxiliaryRatioMultipliesItIn)
{
    auto config = Truck();
    AddAuxiliaryBox(*config, 1.0, 0.85);
    // Adding the box changes the steps, so the 1800 r/min is put on the step that is now the top
    // one.
    setTopUpshift(*config, 1800.0);
    const AXLE_COMPARISON comparison = CAxleComparison::Compare(*config, axles, units.Units());
    // 65 / 60 x 0.85 x 3.42 x 516 = 1625.0; 1800 x 60 / (0.85 x 3.42) / 516 = 72.0.
    EXPECT_EQ(comparison.m_Current.m_SpeedLimitRpm, "1625");
    EXPECT_EQ(comparison.m_Current.m_GearedSpeed, "72.0");
}

TEST_F(AxleComparison, AnEmptyTableStillFillsTheCurrentColumn)
{
    const auto config = Truck();
    const AXLE_COMPARISON comparison = CAxleComparison::Compare(*config, axles, units.Units());
    EXPECT_TRUE(comparison.m_Alternatives.empty());
    // The current column comes from the configuration alone, so it equals the one found with a
    // full table.
    EXPECT_EQ(comparison.m_Current, (AXLE_RATIO_COLUMN{"3.42", "1824", "1912", "61.2"}));
}

} // namespace

} // namespace TORVANE_UNITY_ID
} // namespace
