// The engine data editor without a window: the rating editor's fields shown
// in the user's units and taken back, its checks in their order, the power
// curve's cells, rows and check, and the browser's changes of the engine and
// cruise-pair tables; over small tables in a scratch folder.
#include "dialogs/values/engine_curve_values.h"
#include "dialogs/values/engine_data_editing.h"
#include "dialogs/values/engine_rating_values.h"

#include "datafiles/cp_engine_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/engine_data_file.h"
#include "datafiles/other_program.h"
#include "foundation/message_sink.h"
#include "scripted_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Preset 0 gives the English units of the cases below (hp, lb-ft) and preset 1 the metric ones
// (kW, Nm). Editors built without a unit setting behave here like preset 0.
CUnitSettings unitsFor(int preset)
{
    CUnitSettings units;
    units.SetPreset(preset);
    return units;
}

// Texts come in the order they were reported, so comparing the whole vector checks the number and
// the order of the messages as well as their wording.
std::vector<std::string> textsOf(const CScopedRecordingSink& sink)
{
    std::vector<std::string> texts;
    for (const auto& message : sink.Messages())
        texts.push_back(message.text);
    return texts;
}

// A curve of (r/min, hp) points in a rating's 17 slots.
CPowerCurve curveOf(const std::vector<std::pair<double, double>>& points)
{
    // The curve has its full number of slots from the start; m_Count alone says how many are
    // points. Nothing here checks the size of the list, so a caller must pass no more points than
    // ENGINE_RATING_CURVE_SLOTS. The longest list in these tests has 15.
    CPowerCurve curve(ENGINE_RATING_CURVE_SLOTS);
    curve.m_Count = static_cast<std::uint8_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        curve.m_X[i] = points[i].first;
        curve.m_Y[i] = points[i].second;
    }
    return curve;
}

// The curve itself stays in r/min and hp. Torque is never stored: its column is worked out from
// the point's power and speed, and the user's units are applied only when a cell's text is made.
TEST(EngineCurveValues, CellsShowPowerAndTorqueInTheUsersUnits)
{
    CEngineCurveValues english;
    english.SetCurve(curveOf({{1100.0, 315.0}, {1800.0, 450.0}}));
    EXPECT_EQ(english.CellText(0, 0), "1100.00");
    // Cell texts are padded on the left to the width of "1100.00", so a power below 1000 begins
    // with a blank. Later comparisons with a cell's text need that blank too.
    EXPECT_EQ(english.CellText(0, 1), " 315.00");
    EXPECT_EQ(english.CellText(0, 2), "1503.98"); // 315 x 5252 / 1100
    // Row 2 is the first one after the two points. A row or column outside the table also gives an
    // empty text instead of reading past the slots.
    EXPECT_EQ(english.CellText(2, 0), "");
    EXPECT_EQ(english.CellText(-1, 0), "");
    EXPECT_EQ(english.CellText(0, 3), "");
    EXPECT_EQ(english.UnitLine(0), "( r/min )");
    EXPECT_EQ(english.UnitLine(1), "( hp )");
    EXPECT_EQ(english.UnitLine(2), "( lb-ft )");

    CEngineCurveValues metric(unitsFor(1));
    metric.SetCurve(curveOf({{1100.0, 315.0}, {1800.0, 450.0}}));
    // 315 hp x 0.7457 is 234.8955 kW, shown as 234.90. The torque goes the same way: 1503.98 lb-ft
    // x 1.35582 is 2039.13 Nm.
    EXPECT_EQ(metric.CellText(0, 1), " 234.90");
    EXPECT_EQ(metric.CellText(0, 2), "2039.13");
    EXPECT_EQ(metric.UnitLine(1), "( kW )");
    EXPECT_EQ(metric.UnitLine(2), "( Nm )");
}

// Limits are inclusive, and they are tested in the unit the user typed in. A text that is no
// number gets the same range message as a number out of range, so one message per column and unit
// is enough.
TEST(EngineCurveValues, ACellTakesAValueWithinItsColumnsLimits)
{
    // Used by each refused speed below. The message writes both ends with one decimal, although
    // cells show two.
    const std::string speedRange = "Value must be in range 800.0 to 6000.0";
    using Commit = CEngineCurveValues::Commit;
    // Each case commits one text to row 0 of the same two-point curve. The last two members give
    // that row's point afterwards; for a refused or unchanged cell they are the starting 1100
    // r/min and 315 hp.
    const struct {
        const char* name;
        int preset;
        int column;
        const char* text;
        Commit result;
        std::string message;
        double speed; // of the first point afterwards
        double power; // hp
    } cases[] = {
        {"6000 r/min", 0, 0, "6000", Commit::Stored, "", 6000.0, 315.0},
        {"800 r/min", 0, 0, "800", Commit::Stored, "", 800.0, 315.0},
        {"6000.5 r/min", 0, 0, "6000.5", Commit::Refused, speedRange, 1100.0, 315.0},
        {"799.9 r/min", 0, 0, "799.9", Commit::Refused, speedRange, 1100.0, 315.0},
        {"r/min not a number", 0, 0, "fast", Commit::Refused, speedRange, 1100.0, 315.0},
        {"power not a number", 0, 1, "lots", Commit::Refused, "Value must be in range 0.0 to 2000.0", 1100.0,
         315.0},
        {"2000 hp", 0, 1, "2000", Commit::Stored, "", 1100.0, 2000.0},
        // The limit as the message shows it is taken, though 2000 hp is a
        // hair more than 1491.4 kW.
        {"1491.4 kW", 1, 1, "1491.4", Commit::Stored, "", 1100.0, 1491.4 / 0.7457},
        {"1491.5 kW", 1, 1, "1491.5", Commit::Refused, "Value must be in range 0.0 to 1491.4", 1100.0, 315.0},
        {"10000.1 lb-ft", 0, 2, "10000.1", Commit::Refused, "Value must be in range 0.0 to 10000.0", 1100.0,
         315.0},
        {"13558.3 Nm", 1, 2, "13558.3", Commit::Refused, "Value must be in range 0.0 to 13558.2", 1100.0,
         315.0},
        // A torque changes the point's power.
        {"1000 lb-ft", 0, 2, "1000", Commit::Stored, "", 1100.0, 1000.0 * 1100.0 / 5252.0},
        {"the cell's own text", 0, 0, "1100.00", Commit::Unchanged, "", 1100.0, 315.0},
    };
    // The editor is built anew for each case, so a value stored by one case can't be the starting
    // point of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEngineCurveValues values(unitsFor(c.preset));
        values.SetCurve(curveOf({{1100.0, 315.0}, {1800.0, 450.0}}));
        const CEngineCurveValues::COMMIT_RESULT result = values.CommitCell(0, c.column, c.text);
        EXPECT_EQ(result.result, c.result);
        EXPECT_EQ(result.message, c.message);
        // Speed is stored as typed. Power may have come through a conversion, such as 1000 lb-ft x
        // 1100 / 5252 = 209.44 hp, and is therefore compared with a small tolerance.
        EXPECT_DOUBLE_EQ(values.Curve().m_X[0], c.speed);
        EXPECT_NEAR(values.Curve().m_Y[0], c.power, 1e-9);
        // Committing to a row that already holds a point changes that point and never adds one.
        EXPECT_EQ(values.Count(), 2);
    }

    // A refused value offers the previous one back as the closed cell shows
    // it, short enough for the cell ("1869.712000" lost its first digit).
    CEngineCurveValues values;
    // Both refusals act on the same point: the first leaves 315 hp in place, so the torque offered
    // back by the second is still the one worked out from 315 hp.
    values.SetCurve(curveOf({{1100.0, 315.0}}));
    EXPECT_EQ(values.CommitCell(0, 1, "-1").previousText, " 315.00");
    EXPECT_EQ(values.CommitCell(0, 2, "-1").previousText, "1503.98"); // 315 hp at 1100 r/min
}

// Points fill the rows from the top without gaps. The curve knows only a count, so a point stored
// further down than the first empty row would leave an undefined one between.
TEST(EngineCurveValues, OnlyTheFirstEmptyRowTakesANewPoint)
{
    using Commit = CEngineCurveValues::Commit;
    CEngineCurveValues values;
    // With two points, rows 0 and 1 are in use, row 2 is the one that can take a new point and row
    // 3 is already too far down.
    values.SetCurve(curveOf({{1100.0, 315.0}, {1800.0, 450.0}}));
    // Below the first empty row nothing is kept.
    EXPECT_EQ(values.CommitCell(3, 1, "400").result, Commit::Dropped);
    EXPECT_EQ(values.Count(), 2);
    // A refused value appends nothing.
    EXPECT_EQ(values.CommitCell(2, 1, "2001").result, Commit::Refused);
    EXPECT_EQ(values.Count(), 2);
    // The first empty row: the speed of the row above, and the value typed.
    EXPECT_EQ(values.CommitCell(2, 1, "400").result, Commit::Stored);
    EXPECT_EQ(values.Count(), 3);
    // The copied speed repeats that of row 1, which CheckCurve refuses as not rising. A curve may
    // thus be unusable while it is being typed; the check is made on the curve as a whole, not on
    // each cell.
    EXPECT_EQ(values.Curve().m_X[2], 1800.0);
    EXPECT_EQ(values.Curve().m_Y[2], 400.0);
    // Past the table's last row.
    EXPECT_EQ(values.CommitCell(CEngineCurveValues::ROWS, 0, "900").result, Commit::Unchanged);

    // An empty curve's first point starts at the clutch-engage speed.
    CEngineCurveValues empty;
    // A torque needs a speed before it can become a power, so the new point gets its speed first:
    // 1000 lb-ft at 800 r/min is 152.32 hp.
    EXPECT_EQ(empty.CommitCell(0, 2, "1000").result, Commit::Stored);
    EXPECT_EQ(empty.Count(), 1);
    // This starting speed is within the cell's limits, yet CheckCurve wants the curve to start
    // above 800 r/min. The user has to raise it before the curve passes.
    EXPECT_EQ(empty.Curve().m_X[0], 800.0);
    EXPECT_NEAR(empty.Curve().m_Y[0], 1000.0 * 800.0 / 5252.0, 1e-9);
}

// InsertRow and DeleteRow answer whether they changed the curve. Both take only rows that hold a
// point, and both keep the points together at the top of the table.
TEST(EngineCurveValues, RowsInsertedAndDeleted)
{
    CEngineCurveValues values;
    values.SetCurve(curveOf({{1100.0, 315.0}, {1800.0, 450.0}}));
    // A copy of the current row's point goes in front of it.
    EXPECT_TRUE(values.InsertRow(0));
    // Without the third point the slot comparisons below would mean nothing, so a wrong count ends
    // the test here.
    ASSERT_EQ(values.Count(), 3);
    EXPECT_EQ(values.Curve().m_X[0], 1100.0);
    EXPECT_EQ(values.Curve().m_X[1], 1100.0);
    EXPECT_EQ(values.Curve().m_X[2], 1800.0);
    // With three points the last valid row is 2; row 3 is empty and has no point to copy.
    EXPECT_FALSE(values.InsertRow(3)); // past the last point
    EXPECT_FALSE(values.InsertRow(-1));

    // Removes one of the two equal points, which brings the curve back to the 1100 and 1800 r/min
    // it began with.
    EXPECT_TRUE(values.DeleteRow(0));
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values.Curve().m_X[0], 1100.0);
    EXPECT_EQ(values.Curve().m_X[1], 1800.0);
    // The slot the last point left is empty again.
    EXPECT_EQ(values.Curve().m_X[2], 0.0);
    EXPECT_EQ(values.Curve().m_Y[2], 0.0);
    // Two points are left, so row 2 is empty again and there is nothing to delete.
    EXPECT_FALSE(values.DeleteRow(2));

    // Fifteen points fill the table.
    std::vector<std::pair<double, double>> full;
    // Speeds run from 900 to 2300 r/min in steps of 100. The table is full at ROWS points although
    // the curve underneath has slots to spare, so it is the table's size that limits the editor.
    for (int i = 0; i < CEngineCurveValues::ROWS; ++i)
        full.emplace_back(900.0 + 100.0 * i, 300.0);
    values.SetCurve(curveOf(full));
    // A full table refuses the insert; it doesn't push the last point out to make room.
    EXPECT_FALSE(values.InsertRow(0));
    EXPECT_EQ(values.Count(), CEngineCurveValues::ROWS);
}

// CheckCurve reports the first problem with the cell where it lies, so that the user can be taken
// there. An empty message with row -1 means the curve is usable.
TEST(EngineCurveValues, ACurveTheEngineCanUse)
{
    const std::string rising = "The power curve needs at least 2 points with rising engine speeds.";
    // Column 0 is the speed and column 1 the power. For a curve that is too short, the row is the
    // one where the missing point belongs: 0 with no point, 1 with one. For a speed that doesn't
    // rise, it is the later point of the two.
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> points;
        std::string message;
        int row;
        int column;
    } cases[] = {
        {"rising, above 800 r/min", {{900.0, 300.0}, {1800.0, 450.0}}, "", -1, 0},
        {"no point", {}, rising, 0, 0},
        {"one point", {{900.0, 300.0}}, rising, 1, 0},
        {"a speed repeated", {{900.0, 300.0}, {1200.0, 350.0}, {1200.0, 400.0}}, rising, 2, 0},
        {"a speed falling", {{900.0, 300.0}, {1800.0, 350.0}, {1500.0, 400.0}}, rising, 2, 0},
        {"starting at 800 r/min",
         {{800.0, 300.0}, {1800.0, 450.0}},
         "The power curve must start above 800 r/min.",
         0,
         0},
        {"a power of 0",
         {{900.0, 300.0}, {1800.0, 0.0}},
         "Every point of the power curve needs a power above 0.",
         1,
         1},
        // The order of the speeds is checked before the power.
        {"both", {{900.0, 0.0}, {800.0, 300.0}}, rising, 1, 0},
    };
    // The curves are set whole through SetCurve, not typed cell by cell, so they can hold values
    // and orders that CommitCell might not let in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEngineCurveValues values;
        values.SetCurve(curveOf(c.points));
        const CEngineCurveValues::CURVE_PROBLEM problem = values.CheckCurve();
        EXPECT_EQ(problem.message, c.message);
        EXPECT_EQ(problem.row, c.row);
        EXPECT_EQ(problem.column, c.column);
    }
}

// Holds just the columns in which the test engines differ; engineCsvLine fills in the others with
// fixed values or derives them from these.
struct ENGINE_LINE {
    int id;
    const char* model;
    int hp;
    int torque; // lb-ft
    int cert;
};

// A whole record of the Engine table: rated at 1800 r/min, peak torque from
// 1100 to 1300 r/min, inertia 38.93 lb-in-s² (the shipped VK14 2021 450@1800's),
// a curve of 10 points from 1000 r/min.
std::string engineCsvLine(const ENGINE_LINE& r)
{
    // The values are placed by position and must follow the column order of the header text that
    // writeEngines puts above them. The torque at 800 r/min is written as the peak less 200, so
    // 1850 lb-ft gives the 1650 that a later test expects.
    std::ostringstream line;
    line << r.id << ',' << r.model << ',' << r.hp << ",1800," << r.torque
         << ",1100,0,0,-1,1300,0,0,1,2,FM0370,NONE," << r.torque - 200 << ",38.93,15,1," << r.cert
         << ",2021,-1,5292,C-" << r.id;
    // The line always carries 16 speeds followed by 16 powers, with zeros after the tenth of each.
    // The speeds go from 1000 to 1900 r/min.
    for (int i = 0; i < 16; ++i)
        line << ',' << (i < 10 ? 1000 + 100 * i : 0);
    // Power climbs by 9 hp a point and reaches the rated figure at the tenth: for 450 hp it starts
    // at 450 - 81 = 369.
    for (int i = 0; i < 16; ++i)
        line << ',' << (i < 10 ? r.hp - 9 * (9 - i) : 0);
    return line.str();
}

// The shipped engines 1001 and 1003 make the cruise pair 10001; 1002 has a
// certification no list item shows; the user's 20000 is of another model.
class EngineTables : public DataFolderTest {
protected:
    // The base class goes first, because writeEngines clears and fills the folders that the base
    // class provides.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        writeEngines();
    }

    // The write fault belongs to the CDataFile class, not to one table. It is cleared here as well
    // as in the tests, since a failed ASSERT leaves a test before its own clearing line and the
    // fault would reach the next test. The tables go before the base class finishes with the
    // folders.
    void TearDown() override
    {
        CDataFile::SetWriteFaultForTests({});
        m_Pairs.reset();
        m_Engines.reset();
        DataFolderTest::TearDown();
    }

    // The tables loaded afresh from these records, no saved part or cache
    // of an earlier load left.
    void writeEngines(const std::vector<ENGINE_LINE>& shipped = {{1001, "VK14", 450, 1650, 1},
                                                                 {1002, "VK14", 500, 1850, 7},
                                                                 {1003, "VK14", 400, 1450, 1}},
                      const std::vector<ENGINE_LINE>& users = {{20000, "VK11", 380, 1350, 1}})
    {
        // The old tables are let go before their files are removed. Editors that were built on
        // them must not be used after this call, so the tests that rewrite the tables build their
        // editors afterwards.
        m_Pairs.reset();
        m_Engines.reset();
        // Everything inside the two folders is removed but the folders stay, ready for the files
        // written next.
        for (const auto& folder : {DataDir(), UserDir()})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(entry.path());
        // These two are never loaded. They only supply the file names and header texts, so the
        // test files follow the tables' own naming and columns.
        CEngineDataFile engines;
        CCPEngineDataFile pairs;
        // Writes a header and one line for each record. An empty list still gives a file with its
        // header, which is how a test gets a user table without records.
        const auto write = [](const std::string& path, const std::vector<ENGINE_LINE>& rows,
                              const std::string& header) {
            std::string text = header + "\n";
            for (const ENGINE_LINE& row : rows)
                text += engineCsvLine(row) + "\n";
            WriteFileBytes(path, text);
        };
        write(engines.GetBaseFileName(false), shipped, engines.GetHeaderText());
        write(engines.GetUserFileName(false), users, engines.GetHeaderText());
        // The pair 10001 of engines 1001 and 1003 is written whatever engines the caller asked
        // for, even when 1003 is not among them.
        WriteFileBytes(pairs.GetBaseFileName(false),
                       pairs.GetHeaderText() + "\n10001,1001,1003,-1,-1,15,1,1,2021,5292,CP-1\n");
        m_Engines = std::make_unique<CEngineDataFile>();
        m_Pairs = std::make_unique<CCPEngineDataFile>();
        // Load answers 0 for success. A failure here ends this helper; when it is called from
        // SetUp, the test body is then not run.
        ASSERT_EQ(m_Engines->Load(), 0);
        ASSERT_EQ(m_Pairs->Load(), 0);
    }

    // Ids come in the order of the master list, shipped records before the user's. Comparing the
    // vector therefore also shows whether a changed record kept its place.
    std::vector<int> engineIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < m_Engines->m_MasterList.GetCount(); ++i)
            ids.push_back(m_Engines->m_MasterList.GetAt(i)->m_EngineId);
        return ids;
    }

    // Editors are handed these tables by reference and change them directly, so a test can look at
    // the tables to see what an editor did.
    std::unique_ptr<CEngineDataFile> m_Engines;
    std::unique_ptr<CCPEngineDataFile> m_Pairs;
};

// The proposed id is one above the largest in use, but at least 20001. Gaps are not filled: with
// 20003 and 20450 in use the next is 20451, not 20004.
TEST_F(EngineTables, ANewRatingGetsAnIdAboveEveryIdInUse)
{
    const struct {
        const char* name;
        std::vector<int> ids;
        int next;
    } cases[] = {
        {"20000 the largest", {1001, 20000}, 20001},
        {"shipped ids only", {1001, 1195}, 20001},
        {"20450 in use", {1001, 20450, 20003}, 20451},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ENGINE_LINE> rows;
        for (int id : c.ids)
            rows.push_back({id, "VK14", 450, 1650, 1});
        // All ids go into the shipped file and the user's table stays empty, so the search for the
        // largest id has to cover shipped records too.
        writeEngines(rows, {});
        CScopedRecordingSink sink;
        CEngineRatingValues values;
        EXPECT_TRUE(values.LoadRating(*m_Engines, 1001, RatingEditMode::Add));
        // The id is a 16-bit number; the braces widen it to int for the comparison and would not
        // compile if the conversion could lose anything.
        EXPECT_EQ(int{values.Rating().EngineId}, c.next);
        // A copy of the one selected, under its new id.
        EXPECT_EQ(values.Rating().RatedHP, 450);
        EXPECT_EQ(values.Show().engineId, std::to_string(c.next));
        EXPECT_TRUE(sink.Messages().empty());
    }
}

// LoadRating returns false in each of these cases, but the editor can still be shown. Adding goes
// on with a proposed id, while the other modes show 0. A message is expected for viewing and
// adding; modifying a record that has gone stays silent at this point.
TEST_F(EngineTables, ARatingThatCannotBeFound)
{
    const struct {
        const char* name;
        // An empty optional is what SelectedEngineId gives when a cruise pair is selected, so
        // these cases follow the browser's own path into the rating editor.
        std::optional<std::uint16_t> id;
        RatingEditMode mode;
        bool told;
        const char* shownId;
    } cases[] = {
        // A cruise pair's id names no engine record.
        {"viewing a pair", std::nullopt, RatingEditMode::View, true, "0"},
        {"adding from a pair", std::nullopt, RatingEditMode::Add, true, "20001"},
        {"an id no record has", std::uint16_t{4321}, RatingEditMode::Add, true, "20001"},
        {"modifying one that went", std::uint16_t{4321}, RatingEditMode::Modify, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CScopedRecordingSink sink;
        CEngineRatingValues values;
        EXPECT_FALSE(values.LoadRating(*m_Engines, c.id, c.mode));
        EXPECT_EQ(textsOf(sink), c.told ? std::vector<std::string>{"Cannot retrieve engine data."}
                                        : std::vector<std::string>{});
        EXPECT_TRUE(values.OpenedEmpty());
        const RATING_FIELDS shown = values.Show();
        EXPECT_EQ(shown.engineId, c.shownId);
        // An editor that opened empty starts on each list's first item.
        EXPECT_EQ(shown.rating, 0);
        EXPECT_EQ(shown.cert, 0);
        EXPECT_EQ(shown.fuelType, 0);
        // The count is an 8-bit number, which a failed comparison would print as a character; as
        // an int it reads as a number.
        EXPECT_EQ(int{values.Rating().Curve.m_Count}, 0);
    }
}

// Shown texts are rounded, so turning them back into stored units would shift the record: 373 kW
// is 500.2 hp and 2237 Nm is 1649.9 lb-ft. Take must therefore keep the stored value of a field
// whose text is still the one shown, and convert only what was typed.
TEST_F(EngineTables, FieldsShowTheUsersUnitsAndKeepWhatWasNotTyped)
{
    CScopedRecordingSink sink;
    CEngineRatingValues values(unitsFor(1));
    ASSERT_TRUE(values.LoadRating(*m_Engines, 1002, RatingEditMode::Modify));
    const RATING_FIELDS shown = values.Show();
    EXPECT_EQ(shown.cert, -1); // certification 7 has no item
    EXPECT_EQ(shown.rating, 0);
    EXPECT_EQ(shown.ratedPower, "373");  // 500 hp
    EXPECT_EQ(shown.peakTorque, "2508"); // 1850 lb-ft
    EXPECT_EQ(shown.t800Torque, "2237"); // 1650 lb-ft, the fraction dropped
    EXPECT_EQ(shown.inertia, "4.399");   // 38.93 / 12 x 1.35582, to 3 decimals
    EXPECT_EQ(values.InertiaLabel(), "Nm/sec\u00b2");

    // Take answers with a refusal or with nothing, so false means that the fields were accepted.
    EXPECT_FALSE(values.Take(shown));
    // No list item stands for certification 7, and the selection -1 that went in unchanged leaves
    // the record's value alone.
    EXPECT_EQ(int{values.Rating().Cert}, 7);
    EXPECT_EQ(values.Rating().RatedHP, 500);
    EXPECT_EQ(values.Rating().PeakTorque, 1850);
    EXPECT_EQ(values.Rating().T800Torque, 1650.0);
    EXPECT_EQ(values.Rating().Inertia, 38.93);

    // Starts from the shown fields, so the edits below are the only differences that Take can see.
    RATING_FIELDS typed = shown;
    typed.ratedPower = "336";
    typed.peakTorque = "2500";
    typed.cert = 3;
    typed.truck = true;
    typed.coach = false;
    typed.transit = true;
    typed.fireTruck = true;
    EXPECT_FALSE(values.Take(typed));
    // Typed figures are converted and rounded to whole numbers: 336 / 0.7457 = 450.58 becomes 451
    // hp, and 2500 / 1.35582 = 1843.9 becomes 1844 lb-ft.
    EXPECT_EQ(values.Rating().RatedHP, 451);     // 336 kW
    EXPECT_EQ(values.Rating().PeakTorque, 1844); // 2500 Nm
    // The list counts its items from 0, so the item at index 3 stands for certification 4.
    EXPECT_EQ(int{values.Rating().Cert}, 4);
    // The vehicle boxes are kept as one sum. The three checked ones make 13, and the cleared coach
    // box adds nothing.
    EXPECT_EQ(values.Rating().VehType, 1 + 4 + 8);
    EXPECT_EQ(values.Show().engineId, "1002");
    EXPECT_TRUE(sink.Messages().empty());
}

// The table holds lb-in-s²; the editor reads and takes the figure per foot
// that the printed Engineering Vehicle Summary shows (3.2 lb-ft/sec², 4.4
// Nm/sec² for this engine), not twelve times it under the same unit.
TEST_F(EngineTables, TheInertiaReadsAsThePrintedSummaryShowsIt)
{
    // Shown per foot, 38.93 / 12 is 3.244, and x 1.35582 it is 4.399 in metric units. Typed
    // figures go the other way: 3.25 x 12 is stored as 39.0, and 4.5 / 1.35582 x 12 as about
    // 39.83.
    const struct {
        int preset;
        const char* shown;
        const char* typed;
        double stored; // lb-in-s² after the typed figure
    } cases[] = {
        {0, "3.244", "3.25", 39.0},
        {1, "4.399", "4.5", 4.5 / 1.35582 * 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        CEngineRatingValues values(unitsFor(c.preset));
        ASSERT_TRUE(values.LoadRating(*m_Engines, 1001, RatingEditMode::Modify));
        RATING_FIELDS fields = values.Show();
        EXPECT_EQ(fields.inertia, c.shown);
        // Untouched, the stored figure goes back as it was, unrounded.
        EXPECT_FALSE(values.Take(fields));
        // Taking the shown text at its word would store 3.244 x 12 = 38.928 and wear the figure
        // down a little with each visit to the editor.
        EXPECT_EQ(values.Rating().Inertia, 38.93);
        fields.inertia = c.typed;
        EXPECT_FALSE(values.Take(fields));
        EXPECT_DOUBLE_EQ(values.Rating().Inertia, c.stored);
    }
}

// Take stops at the first field that fails and names it with the prompt to show. The starting
// record, 1001, has its peak torque from 1100 to 1300 r/min and is rated at 1800 r/min, which is
// where the bounds in the prompts come from.
TEST_F(EngineTables, TheRatingEditorsChecksInTheirOrder)
{
    // A pointer to member lets each case name the field it changes, so one loop can apply the
    // edits of all cases.
    struct EDIT {
        std::string RATING_FIELDS::*field;
        const char* text;
    };
    // Cases without a refused field must be accepted. With the rated speed lowered to 1200, the
    // untouched maximum of 1300 is now too high, so the refusal names that field and not the one
    // edited. The last case breaks two fields at once to show that the id is looked at before the
    // model.
    const struct {
        const char* name;
        std::vector<EDIT> edits;
        bool dualPower;
        std::optional<RatingField> refused;
        std::string prompt;
    } cases[] = {
        {"as shown", {}, false, std::nullopt, ""},
        {"max peak speed below min",
         {{&RATING_FIELDS::maxPeakRpm, "1000"}},
         false,
         RatingField::MaxPeakRpm,
         "Please enter a number between 1100 and 1800."},
        {"max peak speed at min", {{&RATING_FIELDS::maxPeakRpm, "1100"}}, false, std::nullopt, ""},
        {"min peak speed below 800",
         {{&RATING_FIELDS::minPeakRpm, "799"}},
         false,
         RatingField::MinPeakRpm,
         "Please enter a number between 800 and 1800."},
        {"max peak speed above rated",
         {{&RATING_FIELDS::maxPeakRpm, "1801"}},
         false,
         RatingField::MaxPeakRpm,
         "Please enter a number between 1100 and 1800."},
        // The peak speeds are held against the rated speed typed.
        {"rated speed lowered",
         {{&RATING_FIELDS::ratedRpm, "1200"}},
         false,
         RatingField::MaxPeakRpm,
         "Please enter a number between 1100 and 1200."},
        {"dual power speed, unchecked", {{&RATING_FIELDS::dualRpm, "500"}}, false, std::nullopt, ""},
        {"dual power speed, checked",
         {{&RATING_FIELDS::dualRpm, "500"}},
         true,
         RatingField::DualRpm,
         "Please enter a number between 800 and 1800."},
        {"a model of 11",
         {{&RATING_FIELDS::model, "VK14ABCDEFG"}},
         false,
         RatingField::Model,
         "Enter no more than 10 characters."},
        {"no model", {{&RATING_FIELDS::model, "  "}}, false, RatingField::Model, "Please enter a model."},
        {"a curve number of 16",
         {{&RATING_FIELDS::curveNumber, "ABCDEFGHIJKLMNOP"}},
         false,
         RatingField::CurveNumber,
         "Enter no more than 15 characters."},
        {"a fuel map of 9",
         {{&RATING_FIELDS::fuelMap, "FM0370123"}},
         false,
         RatingField::FuelMap,
         "Enter no more than 8 characters."},
        {"an id not a number",
         {{&RATING_FIELDS::engineId, "12a"}},
         false,
         RatingField::EngineId,
         "Please enter a whole number."},
        {"an id too large",
         {{&RATING_FIELDS::engineId, "65536"}},
         false,
         RatingField::EngineId,
         "Please enter a number between 0 and 65535."},
        {"a power with a fraction",
         {{&RATING_FIELDS::ratedPower, "450.5"}},
         false,
         RatingField::RatedPower,
         "Please enter a whole number."},
        {"an inertia not a number",
         {{&RATING_FIELDS::inertia, "heavy"}},
         false,
         RatingField::Inertia,
         "Please enter a number."},
        {"the id before the model",
         {{&RATING_FIELDS::model, ""}, {&RATING_FIELDS::engineId, "-1"}},
         false,
         RatingField::EngineId,
         "Please enter a number between 0 and 65535."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEngineRatingValues values;
        ASSERT_TRUE(values.LoadRating(*m_Engines, 1001, RatingEditMode::Modify));
        RATING_FIELDS fields = values.Show();
        // Set for every case, because the dual power speed is held to its limits only while this
        // box is checked: 500 passes without it and is refused with it.
        fields.dualPowerFlag = c.dualPower;
        for (const EDIT& edit : c.edits)
            fields.*edit.field = edit.text;
        // A copy, not a reference, so that it still holds the old values if Take changes the
        // rating.
        const CEngineRating before = values.Rating();
        const auto refusal = values.Take(fields);
        // Both optionals are read further down, and this line makes sure that they are either both
        // filled or both empty.
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, *c.refused);
        EXPECT_EQ(refusal->prompt, c.prompt);
        // Nothing is taken from a refused set of fields.
        EXPECT_EQ(values.Rating().Model, before.Model);
        EXPECT_EQ(values.Rating().EngineId, before.EngineId);
        EXPECT_EQ(values.Rating().RatedRPM, before.RatedRPM);
    }
}

// Viewing and deleting work for engines and pairs alike, while modifying needs an engine. Init
// comes before any question about the selection, since it sets up the lists and selects the id
// given to the constructor.
TEST_F(EngineTables, TheSelectionDecidesWhatCanBeDone)
{
    CScopedRecordingSink sink;
    CEngineDataEditing pair(*m_Engines, *m_Pairs, 10001);
    pair.Init();
    EXPECT_EQ(pair.SelectedId(), 10001);
    EXPECT_TRUE(pair.CanView());
    EXPECT_TRUE(pair.CanDelete());
    // A pair names no engine record to change, even when an engine had its id.
    EXPECT_FALSE(pair.CanModify());
    // The empty answer can go straight to LoadRating, which takes an optional id.
    EXPECT_EQ(pair.SelectedEngineId(), std::nullopt);

    // A second editor on the same tables, opened on an engine this time. Its certification 7,
    // which no list item shows, does not stop it from being found and modified.
    CEngineDataEditing engine(*m_Engines, *m_Pairs, 1002);
    engine.Init();
    EXPECT_EQ(engine.SelectedId(), 1002);
    EXPECT_TRUE(engine.CanModify());
    EXPECT_EQ(engine.SelectedEngineId(), std::optional<std::uint16_t>(1002));
}

// Store compares the id with the engines and with the cruise pairs, and gives a different message
// for each. A record that is being modified doesn't collide with itself. A modified record keeps
// its place in the table even under a new id, as 20500 in the place of 1002 shows.
TEST_F(EngineTables, AStoredRatingNeedsAnIdOfItsOwn)
{
    // The member opened is the record the editor was started on, and id is the one the rating
    // carries when it is stored. The two differ when the user typed another id. For a view, Store
    // answers Stored although it writes nothing.
    const struct {
        const char* name;
        RatingEditMode mode;
        std::uint16_t opened;
        std::uint16_t id;
        RatingStore result;
        std::vector<std::string> told;
        std::vector<int> ids;
    } cases[] = {
        {"an add under a new id",
         RatingEditMode::Add,
         1001,
         20001,
         RatingStore::Stored,
         {},
         {1001, 1002, 1003, 20000, 20001}},
        {"an add under an engine's id",
         RatingEditMode::Add,
         1001,
         1003,
         RatingStore::IdTaken,
         {"An engine with VELTA Id 1003 already exists."},
         {1001, 1002, 1003, 20000}},
        {"an add under a pair's id",
         RatingEditMode::Add,
         1001,
         10001,
         RatingStore::IdTaken,
         {"A cruise power rating already uses VELTA Id 10001."},
         {1001, 1002, 1003, 20000}},
        {"a modify keeping its id",
         RatingEditMode::Modify,
         1002,
         1002,
         RatingStore::Stored,
         {},
         {1001, 1002, 1003, 20000}},
        {"a modify to a new id",
         RatingEditMode::Modify,
         1002,
         20500,
         RatingStore::Stored,
         {},
         {1001, 20500, 1003, 20000}},
        {"a modify to another engine's id",
         RatingEditMode::Modify,
         1002,
         1001,
         RatingStore::IdTaken,
         {"An engine with VELTA Id 1001 already exists."},
         {1001, 1002, 1003, 20000}},
        {"a modify to a pair's id",
         RatingEditMode::Modify,
         1002,
         10001,
         RatingStore::IdTaken,
         {"A cruise power rating already uses VELTA Id 10001."},
         {1001, 1002, 1003, 20000}},
        {"a modify of a record gone",
         RatingEditMode::Modify,
         4321,
         4321,
         RatingStore::Refused,
         {"The engine record was not found."},
         {1001, 1002, 1003, 20000}},
        {"a view changes nothing",
         RatingEditMode::View,
         1002,
         20500,
         RatingStore::Stored,
         {},
         {1001, 1002, 1003, 20000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases change the tables, so each one starts from freshly written files.
        writeEngines();
        CScopedRecordingSink sink;
        CEngineRatingValues values;
        // Each case stores the contents of 1002 whatever record it claims to have opened. Only the
        // ids and the mode decide the outcome.
        ASSERT_TRUE(values.LoadRating(*m_Engines, std::uint16_t{1002}, RatingEditMode::Modify));
        values.Rating().EngineId = c.id;
        CEngineDataEditing editing(*m_Engines, *m_Pairs, c.opened);
        EXPECT_EQ(editing.Store(c.mode, c.opened, values.Rating()), c.result);
        // Store reports its refusals to the sink itself, and a successful store must leave the
        // sink empty.
        EXPECT_EQ(textsOf(sink), c.told);
        EXPECT_EQ(engineIds(), c.ids);
    }
}

// Each refused save is told once, by the table, which names the file and
// why; the editor adds no box of its own.
TEST_F(EngineTables, ARatingThatCannotBeSavedLeavesTheTableAsItWas)
{
    CScopedRecordingSink sink;
    CEngineRatingValues values;
    // Loading for an add gives the rating the free id 20001, so neither store below can be refused
    // because its id is taken.
    ASSERT_TRUE(values.LoadRating(*m_Engines, 1002, RatingEditMode::Add));
    CEngineDataEditing editing(*m_Engines, *m_Pairs, 1002);
    // The function is asked about a path and answers whether writing it should fail; this one
    // fails them all. It stays in force until it is replaced by an empty one.
    CDataFile::SetWriteFaultForTests([](const std::string&) { return true; });
    EXPECT_EQ(editing.Store(RatingEditMode::Add, 1002, values.Rating()), RatingStore::Refused);
    // The rating still carries 20001, so this second store would change both the id and the model
    // of 1001. The checks at the end look for both.
    values.Rating().Model = "VK16";
    EXPECT_EQ(editing.Store(RatingEditMode::Modify, 1001, values.Rating()), RatingStore::Refused);
    CDataFile::SetWriteFaultForTests({});
    const std::vector<std::string> told = textsOf(sink);
    ASSERT_EQ(told.size(), 2u) << "one message for each refused save";
    for (const std::string& text : told) {
        // rfind with a start of 0 can match only at the beginning, so this tests how the message
        // opens. The opening names the csv file, while the reason after it names the dat file
        // whose write failed.
        EXPECT_EQ(text.rfind(SaveRefusedOpening(UserDir() / "EngineU.csv"), 0), 0u) << text;
        EXPECT_NE(text.find((UserDir() / "EngineU.dat").string() + " could not be written"),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    // The ids alone would not show a model changed in memory, so the record of 1001 is fetched and
    // its model compared as well.
    CEngineData record;
    ASSERT_EQ(m_Engines->GetEngine(record, 1001), 0);
    EXPECT_EQ(record.m_Model, "VK14");
}

// A lock that cannot be had (a link in its file's place) refuses the save
// before any id is looked at or any file written: the table says why, once,
// and the editor says nothing more, least of all that its id (one the user
// has) is taken.
TEST_F(EngineTables, ARatingWhoseLockCannotBeHadIsRefusedBeforeAnythingIsWritten)
{
    // Any lock file left from loading is removed first, because create_symlink fails when its path
    // exists. The link points to a real file, so the refusal comes from its being a link and not
    // from a missing target.
    const std::filesystem::path lock = UserDir() / "EngineU.lock";
    std::filesystem::remove(lock);
    std::filesystem::create_symlink(UserDir() / "EngineU.csv", lock);
    // Maps each name in the user folder to its contents. The link is tested for first, because
    // is_regular_file follows links and would read the csv file through it; a lock replaced by a
    // real file would then go unnoticed. Directories count by name only.
    const auto userFiles = [this] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(UserDir()))
            files[entry.path().filename().string()] = entry.is_symlink()        ? "(link)"
                                                      : entry.is_regular_file() ? ReadFileBytes(entry.path())
                                                                                : "";
        return files;
    };
    const auto filesBefore = userFiles();
    CScopedRecordingSink sink;
    CEngineRatingValues values;
    ASSERT_TRUE(values.LoadRating(*m_Engines, 1002, RatingEditMode::Add));
    // The user already has 20000, so checking ids before taking the lock would answer IdTaken. The
    // expected Refused shows that the lock comes first.
    values.Rating().EngineId = 20000;
    CEngineDataEditing editing(*m_Engines, *m_Pairs, 1002);
    EXPECT_EQ(editing.Store(RatingEditMode::Add, 1002, values.Rating()), RatingStore::Refused);
    const std::vector<std::string> told = textsOf(sink);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(SaveRefusedOpening(UserDir() / "EngineU.csv"), 0), 0u) << told[0];
    EXPECT_NE(told[0].find("symbolic link"), std::string::npos) << told[0];
    EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    // Comparing the whole folder also catches a temporary file left behind or a link that was
    // replaced, not just a changed table.
    EXPECT_EQ(userFiles(), filesBefore);
}

TEST_F(EngineTables, AfterAnAddAndADeleteTheListsShowTheTablesInTheOpeningOrder)
{
    // The single Yes answers the one question of this test, the delete near its end.
    CScriptedSink sink({IDYES});
    CEngineDataEditing editing(*m_Engines, *m_Pairs, 1001);
    editing.Init();
    // A list item has a text to show and a data value. Engine types are compared by text and
    // ratings by data, which holds the id.
    const auto texts = [](const ENGINE_SELECT_LIST& list) {
        std::vector<std::string> shown;
        for (const ENGINE_SELECT_ITEM& item : list.items)
            shown.push_back(item.text);
        return shown;
    };
    const auto ratingIds = [&editing] {
        std::vector<int> ids;
        for (const ENGINE_SELECT_ITEM& item : editing.Ratings().items)
            ids.push_back(item.data);
        return ids;
    };
    const std::vector<std::string> openingTypes{"VK11", "VK14"};
    // The most powerful first; the pair is rated as its engine 1001 (1002
    // is of another rating type).
    const std::vector<int> openingRatings{1001, 10001, 1003};
    ASSERT_EQ(texts(editing.EngineTypes()), openingTypes);
    ASSERT_EQ(ratingIds(), openingRatings);

    CEngineRatingValues added;
    ASSERT_TRUE(added.LoadRating(*m_Engines, 1001, RatingEditMode::Add));
    // A copy is changed, so the editor object that loaded it keeps the model VK14.
    CEngineRating rating = added.Rating();
    rating.Model = "ZZTEST";
    ASSERT_EQ(editing.Store(RatingEditMode::Add, 1001, rating), RatingStore::Stored);
    // Store changes the tables, and Reload is called before the lists are looked at again. The new
    // rating has a model of its own, so the ratings listed for the selected VK14 stay as they
    // were.
    editing.Reload();
    EXPECT_EQ(texts(editing.EngineTypes()), (std::vector<std::string>{"VK11", "VK14", "ZZTEST"}));
    EXPECT_EQ(ratingIds(), openingRatings);

    // The only rating of a model deleted: the model goes from its list.
    editing.OnSelChangeEngineType(2);
    ASSERT_EQ(editing.Current().model, "ZZTEST");
    ASSERT_TRUE(editing.Delete());
    // There is no Reload here: Delete brings the lists up to date itself.
    EXPECT_EQ(texts(editing.EngineTypes()), openingTypes);
    // The selected type has just disappeared, so the selection must move to one that exists, with
    // its ratings listed and the first of them selected.
    ASSERT_NE(editing.EngineTypes().Selected(), nullptr);
    EXPECT_FALSE(editing.Ratings().items.empty());
    EXPECT_EQ(editing.Ratings().selected, 0);
}

// The blocks work on the same tables one after another, so their order matters: 20000 must survive
// the first two, the third deletes it, and the last one expects it gone. Each block has a sink and
// an editor of its own.
TEST_F(EngineTables, ADeleteAsksAndKeepsPairsWhole)
{
    {
        // An engine of a pair: said so, not asked.
        CScriptedSink sink({IDYES});
        // The Yes in the sink is there so that a question asked by mistake would go through and
        // show up both in the texts and in the ids.
        CEngineDataEditing editing(*m_Engines, *m_Pairs, 1001);
        editing.Init();
        EXPECT_FALSE(editing.Delete());
        EXPECT_EQ(sink.Texts(),
                  std::vector<std::string>{
                      "This rating is used as part of a cruise rating.\nDelete the cruise rating first."});
        EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    }
    {
        // A save refused: told once, by the table; nothing deleted.
        CScriptedSink sink({IDYES});
        CEngineDataEditing editing(*m_Engines, *m_Pairs, 20000);
        editing.Init();
        // Set after Init and before the delete. The question still comes first, since nothing is
        // written until the user has agreed; that gives the two texts expected below.
        CDataFile::SetWriteFaultForTests([](const std::string&) { return true; });
        EXPECT_FALSE(editing.Delete());
        CDataFile::SetWriteFaultForTests({});
        ASSERT_EQ(sink.Texts().size(), 2u);
        EXPECT_EQ(sink.Texts()[0], "Delete the selected rating?");
        EXPECT_EQ(sink.Texts()[1].rfind(SaveRefusedOpening(UserDir() / "EngineU.csv"), 0), 0u)
            << sink.Texts()[1];
        EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
    }
    {
        // No keeps it; Yes deletes it.
        CScriptedSink sink({IDNO, IDYES});
        // Both deletes go through this one editor. The first is answered No, which must leave the
        // selection on 20000 for the second to delete.
        CEngineDataEditing editing(*m_Engines, *m_Pairs, 20000);
        editing.Init();
        EXPECT_FALSE(editing.Delete());
        EXPECT_EQ(sink.Texts().back(), "Delete the selected rating?");
        // MB_DEFBUTTON2 makes No the default button, so pressing Enter by habit keeps the rating.
        EXPECT_EQ(sink.Flags().back(), unsigned{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2});
        EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003, 20000}));
        EXPECT_TRUE(editing.Delete());
        EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003}));
    }
    {
        // The pair goes by itself, its engines stay.
        CScriptedSink sink({IDYES});
        // The selected id is the pair's, so Delete must take the record from the pair table and
        // leave the engine table alone.
        CEngineDataEditing editing(*m_Engines, *m_Pairs, 10001);
        editing.Init();
        EXPECT_TRUE(editing.Delete());
        EXPECT_EQ(m_Pairs->GetCount(), 0);
        EXPECT_EQ(engineIds(), (std::vector<int>{1001, 1002, 1003}));
    }
}

// Another program of the user with the engine tables: load | add MODEL
// [ID], a copy of 1001 added under the id the editor proposes or the one
// typed; the add answers what Store made of it and the id the rating got.
COtherProgram RatingProgram()
{
    // The outer function sets up the program's own tables and returns the function that carries
    // out its steps. The tables are held by shared pointers captured in that function, so they
    // last from one step to the next and keep what this program has loaded.
    return COtherProgram([] {
        auto engines = std::make_shared<CEngineDataFile>();
        auto pairs = std::make_shared<CCPEngineDataFile>();
        return [engines, pairs](const std::string& step) -> std::string {
            std::istringstream in(step);
            std::string verb;
            std::string model;
            in >> verb >> model;
            if (verb == "load")
                return std::to_string(engines->Load()) + " " + std::to_string(pairs->Load());
            // LoadRating proposes an id from this program's own tables, which may not yet know
            // what the other program has added.
            CEngineRatingValues values;
            if (verb != "add" || !values.LoadRating(*engines, 1001, RatingEditMode::Add))
                return "cannot " + step;
            CEngineRating rating = values.Rating();
            rating.Model = model;
            // Without a number in the step the extraction fails and the proposed id stays;
            // otherwise the typed one replaces it.
            if (int typed = 0; in >> typed)
                rating.EngineId = static_cast<std::uint16_t>(typed);
            CEngineDataEditing editing(*engines, *pairs, 1001);
            // Store may move a proposed id on and writes the new one into rating. That is why the
            // id is read for the answer in a statement of its own, after the call.
            const RatingStore stored = editing.Store(RatingEditMode::Add, 1001, rating);
            return std::to_string(static_cast<int>(stored)) + " " + std::to_string(rating.EngineId);
        };
    });
}

TEST_F(EngineTables, RatingsAddedByTwoProgramsKeepIdsOfTheirOwn)
{
    // Both programs load the user's 20000, so both propose 20001. B adds
    // first, then A: A's proposed id moves on; an id A typed that B's
    // rating holds is refused, as any engine's id is.
    const struct {
        // An answer is the number of the RatingStore value and the id: 0 for stored, 1 for an id
        // already taken. In the first case A proposes 20001, finds it used by B and gets 20002. In
        // the second, A's typed 20500 is refused, and its next add keeps the proposed 20001, which
        // nobody holds.
        const char* name;
        std::vector<std::pair<std::string, std::string>> byB;
        std::vector<std::pair<std::string, std::string>> byA;
        std::map<int, std::string> models;
    } cases[] = {
        {"proposed ids",
         {{"add VKB", "0 20001"}},
         {{"add VKA", "0 20002"}, {"add VKC", "0 20003"}},
         {{20000, "VK11"}, {20001, "VKB"}, {20002, "VKA"}, {20003, "VKC"}}},
        {"an id typed",
         {{"add VKB 20500", "0 20500"}},
         {{"add VKA 20500", "1 20500"}, {"add VKC", "0 20001"}},
         {{20000, "VK11"}, {20001, "VKC"}, {20500, "VKB"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeEngines();
        {
            // The inner block ends both programs before the files are read again. Both load before
            // either one adds, since otherwise the second would already know the first one's
            // rating and the ids would not clash.
            COtherProgram a = RatingProgram();
            COtherProgram b = RatingProgram();
            ASSERT_EQ(a.Do("load"), "0 0");
            ASSERT_EQ(b.Do("load"), "0 0");
            for (const auto& [step, answer] : c.byB)
                EXPECT_EQ(b.Do(step), answer) << step;
            for (const auto& [step, answer] : c.byA)
                EXPECT_EQ(a.Do(step), answer) << step;
        }
        // In place before the load, so that a complaint about the files the two programs left
        // would be recorded.
        const CScopedRecordingSink sink;
        CEngineDataFile next;
        ASSERT_EQ(next.Load(), 0) << Problems(next);
        EXPECT_TRUE(sink.Messages().empty());
        std::map<int, std::string> models;
        // Shipped engines are skipped, so the expected maps list the user's records only. A rating
        // lost when the other program saved would be missing from the map.
        for (int i = 0; i < next.m_MasterList.GetCount(); ++i)
            if (const CEngineData* engine = next.m_MasterList.GetAt(i); engine && next.IsUserRecord(engine))
                models[engine->m_EngineId] = engine->m_Model;
        EXPECT_EQ(models, c.models);
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
