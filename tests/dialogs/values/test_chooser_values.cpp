// The dialogs that choose a record of a table by its maker: the driveline
// dialog, the axles dialog and the axle data browser, over small tables of
// their records. What they list, in which order, which entry they open on,
// and what the chosen record gives back.
#include "dialogs/values/axle_editor_values.h"
#include "dialogs/values/axles_values.h"
#include "dialogs/values/driveline_values.h"

#include "model/axles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Runs the chooser classes over two small constant tables, DRIVELINES and AXLES, built by helpers
// that set just the fields under test. A driveline test calls Build, puts a held record in the
// driveline field and asks for makers, rows and the opening entry. The axle tests give the table
// to the CAxlesValues constructor or to Fill, and then change drive type, maker or ratio. Expected
// indices depend on the order of the table entries, so adding or moving a record can shift them.
// The last test checks the maker and ratio fields of the axle editor.
CDrivelineData drivelineOf(const char* maker, const char* model, double mdt)
{
    CDrivelineData record;
    record.m_Manufacturer = maker;
    record.m_Model = model;
    record.m_MDT = mdt;
    return record;
}

// Joins model and torque text, so one comparison of vectors checks the order, the names and the
// shown torque together.
std::vector<std::string> modelsOf(const std::vector<DRIVELINE_ROW>& rows)
{
    std::vector<std::string> models;
    for (const DRIVELINE_ROW& row : rows)
        models.push_back(row.model + " " + row.torque);
    return models;
}

// Holds one maker in two spellings and two Twin records of the same model that differ only in
// torque. Several tests below need both.
const std::vector<CDrivelineData> DRIVELINES = {
    drivelineOf("Spicer", "SPL 170", 1650.0), drivelineOf("Meritor", "RPL 20", 2000.0),
    drivelineOf("Spicer", "SPL 250", 2500.0), drivelineOf("SPICER", "Old 100", 900.0),
    drivelineOf("Twin", "Other", 500.0),      drivelineOf("Twin", "Same", 2000.0),
    drivelineOf("Twin", "Same", 1000.0),
};

// Makers are sorted with capitals before small letters, so SPICER precedes Spicer, and each
// spelling has its own rows. Rows run against table order: SPL 250 is entered after SPL 170 and is
// listed before it.
TEST(DrivelineValues, MakersApartByCaseAndTheirDrivelinesLastFirst)
{
    CDrivelineValues values;
    values.Build(DRIVELINES);
    EXPECT_EQ(values.Makers(), (std::vector<std::string>{"Meritor", "SPICER", "Spicer", "Twin"}));
    EXPECT_EQ(modelsOf(values.Rows("Spicer")), (std::vector<std::string>{"SPL 250 2500", "SPL 170 1650"}));
    EXPECT_EQ(modelsOf(values.Rows("SPICER")), (std::vector<std::string>{"Old 100 900"}));
    EXPECT_TRUE(values.Rows("Nobody").empty());
    // Each row keeps its own record, torque and all.
    EXPECT_EQ(values.Rows("Twin")[0].record.m_MDT, 1000.0);
}

// The fraction is cut off, not rounded: 3389.55 shows as 3389. The heading follows the same units,
// and an object built without units shows lb-ft.
TEST(DrivelineValues, TheTorqueInTheUsersUnitCutToAWholeNumber)
{
    CUnitSettings metric;
    metric.SetPreset(1);
    CDrivelineValues values(metric);
    values.Build(DRIVELINES);
    // 1650 lb-ft is 2237.1 Nm, 2500 lb-ft 3389.55.
    EXPECT_EQ(modelsOf(values.Rows("Spicer")), (std::vector<std::string>{"SPL 250 3389", "SPL 170 2237"}));
    EXPECT_EQ(values.TorqueHeading(), "Max Torque (Nm)");
    EXPECT_EQ(CDrivelineValues().TorqueHeading(), "Max Torque (lb-ft)");

    // A factor of 1.0 leaves the torque unconverted, so only the text is tested. Negative and NaN
    // torques become 0. The last text is the exact value of the double nearest 1e30; converting
    // such a number to an integer type that cannot hold it is undefined behaviour in C++.
    const struct {
        double lbFt;
        const char* text;
    } cases[] = {{1999.99, "1999"},
                 {0.0, "0"},
                 {-5.0, "0"},
                 {std::nan(""), "0"},
                 // A damaged table's torque beyond any whole-number type.
                 {1e30, "1000000000000000019884624838656"}};
    for (const auto& c : cases)
        EXPECT_EQ(CDrivelineValues::TorqueText(c.lbFt, 1.0), c.text) << c.lbFt;
}

// OpeningMaker looks for the held name exactly, then without regard to case, and falls back to the
// first maker. It gives -1 only if there are no makers.
TEST(DrivelineValues, TheMakerItOpensOn)
{
    // The maker column is an index into the sorted list Meritor, SPICER, Spicer, Twin, so twin
    // finds 3.
    const struct {
        const char* name;
        std::vector<CDrivelineData> table;
        const char* held;
        int maker;
    } cases[] = {
        {"the held maker", DRIVELINES, "Twin", 3},
        {"the exact name before one of another case", DRIVELINES, "SPICER", 1},
        {"the same name in another case", DRIVELINES, "twin", 3},
        {"no maker held: the default maker", DRIVELINES, "", 0},
        {"an unknown maker: the first", DRIVELINES, "Nobody", 0},
        {"an empty table", {}, "Spicer", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDrivelineValues values;
        values.Build(c.table);
        values.driveline.m_Manufacturer = c.held;
        EXPECT_EQ(values.OpeningMaker(), c.maker);
    }
    CDrivelineValues values;
    values.Build(DRIVELINES);
    // FindMaker reports a miss as -1; the fallback to the first maker belongs to OpeningMaker.
    EXPECT_EQ(values.FindMaker("Nobody"), -1);
}

TEST(DrivelineValues, TheRowOfTheHeldDriveline)
{
    CDrivelineValues values;
    values.Build(DRIVELINES);
    // The rows are Same 1000, Same 2000 and Other 500, at indices 0, 1 and 2.
    const std::vector<DRIVELINE_ROW> twins = values.Rows("Twin");
    // Name and torque together are tried first, then the name alone, then row 0. Other with 700
    // thus still finds row 2, though the table has it with 500.
    const struct {
        const char* name;
        CDrivelineData held;
        int row;
    } cases[] = {
        // Of two of one name, the one held is not swapped for the other.
        {"the first of one name", drivelineOf("Twin", "Same", 2000.0), 1},
        {"the second of one name", drivelineOf("Twin", "Same", 1000.0), 0},
        {"its name with another torque", drivelineOf("Twin", "Other", 700.0), 2},
        {"a name it does not have: the first row", drivelineOf("Twin", "Gone", 1000.0), 0},
    };
    for (const auto& c : cases) {
        values.driveline = c.held;
        EXPECT_EQ(values.FindRow(twins), c.row) << c.name;
    }
    // Without rows there is no first row to fall back to, so callers must handle -1.
    EXPECT_EQ(values.FindRow({}), -1);
}

// OpeningRow is stricter than FindRow: a held driveline missing from the rows gives -1 and a note,
// not row 0. Otherwise the dialog would open with a different driveline selected.
TEST(DrivelineValues, OpeningKeepsAHeldDrivelineTheRowsLeaveOut)
{
    CDrivelineValues values;
    values.Build(DRIVELINES);
    // In the third case Twin does have a Same with 2000, but the held maker is Nobody, so the row
    // must not count as a match.
    const struct {
        const char* name;
        CDrivelineData held;
        const char* shownMaker;
        int row;
        const char* note;
    } cases[] = {
        {"listed", drivelineOf("Twin", "Other", 700.0), "Twin", 2, ""},
        {"a model gone", drivelineOf("Twin", "Gone", 1000.0), "Twin", -1,
         "Current: Twin Gone (not in this list)"},
        {"a maker gone: the first maker shown", drivelineOf("Nobody", "Same", 2000.0), "Twin", -1,
         "Current: Nobody Same (not in this list)"},
        {"none held: the first row proposed", CDrivelineData{}, "Twin", 0, ""},
    };
    // One object serves all the cases, so the note of the third must be cleared by the time the
    // fourth expects none.
    for (const auto& c : cases) {
        values.driveline = c.held;
        EXPECT_EQ(values.OpeningRow(values.Rows(c.shownMaker)), c.row) << c.name;
        EXPECT_EQ(values.UnlistedNote(), c.note) << c.name;
        // Nothing chosen: the held driveline is what OK gives back.
        EXPECT_EQ(values.driveline.m_Model, c.held.m_Model) << c.name;
    }
}

// Maker and model are both required, and either one missing gives the same prompt. Validate
// returns an empty string when the driveline can be applied.
TEST(DrivelineValues, ApplyNeedsAMakerAndAModel)
{
    CDrivelineValues values;
    const std::string prompt = "Please select a driveline.";
    values.driveline = drivelineOf("", "", 0.0);
    EXPECT_EQ(values.Validate(), prompt);
    values.driveline = drivelineOf("Spicer", "", 1650.0);
    EXPECT_EQ(values.Validate(), prompt);
    values.driveline = drivelineOf("", "SPL 170", 1650.0);
    EXPECT_EQ(values.Validate(), prompt);
    values.driveline = drivelineOf("Spicer", "SPL 170", 1650.0);
    EXPECT_EQ(values.Validate(), "");
}

// The number of drive axles is what the choosers filter by, so it decides under which drive type a
// record is listed.
CAxleData axleOf(const char* maker, int driveAxles, double ratio)
{
    CAxleData record;
    record.m_Manufacturer = maker;
    record.m_NDriveAxles = driveAxles;
    record.m_Ratio = ratio;
    return record;
}

// No record has three drive axles, and only Meritor has one with four; the tests of empty and
// changed drive types rely on both. Dana appears in two spellings.
const std::vector<CAxleData> AXLES = {
    axleOf("Meritor", 2, 3.42), axleOf("Dana", 2, 3.7),       axleOf("Meritor", 2, 4.11),
    axleOf("Vnt_New", 2, 2.64), axleOf("Dana", 1, 4.33),      axleOf("Meritor", 4, 5.29),
    axleOf("DANA", 2, 4.1),     axleOf("Meritor", 2, 3.7083), axleOf("NewVarnholt X", 1, 3.08),
};

// For types 1 to 4 the least count is the type plus one, so type 3 needs 4 axles. Any other type
// tried here gives 2.
TEST(AxlesValues, TheLeastAxleCountOfEachDriveType)
{
    const int least[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 2}, {5, 2}, {-1, 2}};
    for (const auto& [type, count] : least)
        EXPECT_EQ(CAxlesValues::MinAxles(type), count) << type;
}

// SetDriveType rebuilds the makers and ratios and then looks up the current maker and singleRatio
// in them, so both fields have to be set before the call.
TEST(AxlesValues, TheMakersAndRatiosOfADriveType)
{
    CAxlesValues values(AXLES);
    values.maker = "Dana";
    values.singleRatio = 4.1;
    values.SetDriveType(2);
    EXPECT_EQ(values.minAxles, 3);
    // One entry per maker whatever its letter case, in table order.
    EXPECT_EQ(values.Makers(), (std::vector<std::string>{"Meritor", "Dana", "Vnt_New"}));
    // Dana is second because Meritor comes first in the table; this list is not sorted.
    EXPECT_EQ(values.MakerIndex(), 1);
    // The ratios of the maker's records in every letter case, so that none
    // of them is out of reach.
    EXPECT_EQ(values.Ratios(), (std::vector<std::string>{"3.70", "4.10"}));
    // The 4.1 comes from the record spelled DANA, which shares the list with Dana's 3.7.
    EXPECT_EQ(values.RatioIndex(), 1);
    EXPECT_DOUBLE_EQ(values.singleRatio, 4.1);

    // A single ratio none of the maker's: the first is chosen and taken.
    values.maker = "Meritor";
    values.singleRatio = 9.0;
    values.SetDriveType(2);
    // Table order again, not by size. The text is rounded to two decimals, so 3.7083 shows as
    // 3.71.
    EXPECT_EQ(values.Ratios(), (std::vector<std::string>{"3.42", "4.11", "3.71"}));
    EXPECT_EQ(values.RatioIndex(), 0);
    EXPECT_DOUBLE_EQ(values.singleRatio, 3.42);

    // A maker held in another case is found, and takes the list's spelling.
    values.maker = "dana";
    values.SetDriveType(1);
    EXPECT_EQ(values.Makers(), (std::vector<std::string>{"Dana", "NewVarnholt X"}));
    EXPECT_EQ(values.maker, "Dana");
    EXPECT_EQ(values.Ratios(), (std::vector<std::string>{"4.33"}));
}

// The second argument of SetDriveType decides what happens to a maker the new list lacks: true
// keeps it and gives a note, false moves on to the first maker.
TEST(AxlesValues, OpeningKeepsAHeldMakerTheListLeavesOut)
{
    const struct {
        const char* name;
        const char* maker;
        bool keep; // the opening; a drive type clicked takes the first maker
        int makerIndex;
        const char* makerAfter;
        const char* note;
    } cases[] = {
        {"listed", "Dana", true, 1, "Dana", ""},
        {"gone from the table", "Eaton", true, -1, "Eaton", "Current: Eaton (not in this list)"},
        {"of another drive type only", "NewVarnholt X", true, -1, "NewVarnholt X",
         "Current: NewVarnholt X (not in this list)"},
        {"gone, a drive type clicked", "Eaton", false, 0, "Meritor", ""},
    };
    for (const auto& c : cases) {
        CAxlesValues values(AXLES);
        values.maker = c.maker;
        // No record has 3.9, so the ratio can only survive if the list's first ratio is not taken
        // in its place.
        values.singleRatio = 3.9;
        values.SetDriveType(2, c.keep);
        EXPECT_EQ(values.MakerIndex(), c.makerIndex) << c.name;
        EXPECT_EQ(values.maker, c.makerAfter) << c.name;
        EXPECT_EQ(values.UnlistedNote(), c.note) << c.name;
        if (c.makerIndex < 0) {
            // The configuration's ratio stays too.
            EXPECT_DOUBLE_EQ(values.singleRatio, 3.9) << c.name;
            // Choosing a maker from the list ends the unlisted state, and the note goes with it.
            values.SelectMaker(0);
            EXPECT_EQ(values.UnlistedNote(), "") << c.name;
        }
    }
}

// With no records of the type, both lists are empty and both indices -1, but maker and singleRatio
// stay, so passing through such a type does not lose them.
TEST(AxlesValues, ADriveTypeWithoutAxlesKeepsWhatTheFieldsShow)
{
    CAxlesValues values(AXLES);
    values.maker = "Dana";
    values.singleRatio = 3.7;
    values.SetDriveType(3);
    EXPECT_TRUE(values.Makers().empty());
    EXPECT_EQ(values.MakerIndex(), -1);
    EXPECT_EQ(values.maker, "Dana");
    EXPECT_TRUE(values.Ratios().empty());
    EXPECT_EQ(values.RatioIndex(), -1);
    EXPECT_DOUBLE_EQ(values.singleRatio, 3.7);

    // A held maker without axles of the type: the first maker.
    values.SetDriveType(4);
    // Type 4 has only Meritor's 5.29. Dana is not kept, as the call did not ask for it, and 3.7
    // gives way to the one ratio listed.
    EXPECT_EQ(values.maker, "Meritor");
    EXPECT_DOUBLE_EQ(values.singleRatio, 5.29);
}

// The rule is applied twice: SetDriveType clears alm when the maker does not allow it, and Get
// checks the maker again.
TEST(AxlesValues, ALMOnlyForTheHouseMaker)
{
    const struct {
        const char* maker;
        int driveType;
        bool allowed;
    } cases[] = {
        {"Vnt_New", 2, true},
        {"NewVarnholt X", 1, true},
        {"Meritor", 2, false},
        {"Dana", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maker);
        CAxlesValues values(AXLES);
        values.maker = c.maker;
        values.alm = 1;
        values.SetDriveType(c.driveType);
        EXPECT_EQ(values.AlmAllowed(), c.allowed);
        EXPECT_EQ(values.alm, c.allowed ? 1 : 0);

        // Written back, ALM goes only with the house maker.
        values.alm = 1;
        CAxles axles;
        // One speed, to keep the write-back simple; alm was set again just above, past the
        // clearing in SetDriveType.
        values.speedMode = 0;
        values.Get(axles);
        EXPECT_EQ(axles.HasAlm(), c.allowed);
    }
}

TEST(AxlesValues, TheAxlesGivenBack)
{
    // Drive type 3 has no record in AXLES, and must still come back unchanged through Set and Get.
    CAxles stored;
    stored.SetManufacturer("Meritor");
    stored.SetAxleCount(6);
    stored.SetRatio(0, 4.11);
    stored.SetRatio(1, 3.08);
    stored.SetSpeedCount(2);
    stored.SetDriveType(3);
    CAxlesValues values(AXLES);
    values.Set(stored);
    // speedMode counts from 0, so two speeds are mode 1. The single ratio starts as the first of
    // the two stored ratios.
    EXPECT_EQ(values.speedMode, 1);
    EXPECT_DOUBLE_EQ(values.singleRatio, 4.11);

    // Two speeds give both ratios; one speed the single ratio.
    values.ratio1 = 4.33;
    // Differs from both ratios, so the results show which fields Get read. ratio1 goes back as
    // ratio 0, and the untouched second ratio as ratio 1.
    values.singleRatio = 2.5;
    CAxles twoSpeed;
    values.Get(twoSpeed);
    EXPECT_EQ(twoSpeed.GetSpeedCount(), 2);
    EXPECT_DOUBLE_EQ(twoSpeed.GetRatio(0), 4.33);
    EXPECT_DOUBLE_EQ(twoSpeed.GetRatio(1), 3.08);
    EXPECT_EQ(twoSpeed.GetAxleCount(), 6);
    EXPECT_EQ(twoSpeed.GetDriveType(), 3);

    values.speedMode = 0;
    CAxles oneSpeed;
    values.Get(oneSpeed);
    EXPECT_EQ(oneSpeed.GetSpeedCount(), 1);
    EXPECT_DOUBLE_EQ(oneSpeed.GetRatio(0), 2.5);

    // Never a drive type outside 1..4.
    for (int type : {0, 5, -1}) {
        // Written straight to the field, past SetDriveType. Get replaces a value out of range with
        // 2.
        values.driveType = type;
        CAxles axles;
        values.Get(axles);
        EXPECT_EQ(axles.GetDriveType(), 2) << type;
    }
}

// Spellings that differ only in case merge, and the first one met is kept: meritor, not MERITOR.
// Because the sort ignores case, acme comes before Dana; a plain comparison of characters would
// put the capital first.
TEST(AxleBrowserValues, MakersOnceSortedWithoutRegardToCase)
{
    const std::vector<CAxleData> records = {axleOf("meritor", 2, 3.42), axleOf("Dana", 2, 3.7),
                                            axleOf("MERITOR", 1, 4.11), axleOf("acme", 1, 5.0),
                                            axleOf("Zeta", 2, 3.0)};
    EXPECT_EQ(CAxleSelValues::Makers(records), (std::vector<std::string>{"acme", "Dana", "meritor", "Zeta"}));
    EXPECT_TRUE(CAxleSelValues::Makers({}).empty());
}

TEST(AxleBrowserValues, TheRatiosOfAMakerAndDriveTypeExactAndInTableOrder)
{
    // An empty maker or a drive index of -1 asks for that of the first record. The index is the
    // number of drive axles less one, so Meritor with 2 gives 1. makerIndex counts in the sorted
    // list, where Meritor is second.
    const struct {
        const char* name;
        const char* maker;
        int driveIndex;
        const char* listedMaker;
        int makerIndex;
        int listedDrive;
        std::vector<double> ratios;
    } cases[] = {
        {"the first record's maker and type", "", -1, "Meritor", 1, 1, {3.42, 4.11, 3.7083}},
        {"a maker and type", "Dana", 1, "Dana", 0, 1, {3.7, 4.1}},
        // Chosen in another case, the maker takes the list's.
        {"the maker in another case", "DANA", 1, "Dana", 0, 1, {3.7, 4.1}},
        {"a type without the maker's axles", "Dana", 2, "Dana", 0, 2, {}},
        {"the first record's type", "Dana", -1, "Dana", 0, 1, {3.7, 4.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAxleSelValues values;
        values.Fill(AXLES, c.maker, c.driveIndex);
        EXPECT_EQ(values.makers, (std::vector<std::string>{"Dana", "Meritor", "NewVarnholt X", "Vnt_New"}));
        EXPECT_EQ(values.maker, c.listedMaker);
        EXPECT_EQ(values.makerIndex, c.makerIndex);
        EXPECT_EQ(values.driveIndex, c.listedDrive);
        // The ratios are kept as the table's own numbers, not as rounded text, so they compare
        // exactly.
        EXPECT_EQ(values.ratios, c.ratios);
        EXPECT_EQ(values.ratioIndex, c.ratios.empty() ? -1 : 0);
        EXPECT_EQ(values.HasRatios(), !c.ratios.empty());
    }

    // An empty table leaves nothing to take a default from; Ratio() then returns 0.0, which stands
    // for no selection.
    CAxleSelValues empty;
    empty.Fill({}, "", -1);
    EXPECT_TRUE(empty.makers.empty());
    EXPECT_TRUE(empty.ratios.empty());
    EXPECT_EQ(empty.ratioIndex, -1);
    EXPECT_EQ(empty.Ratio(), 0.0);
}

TEST(AxleBrowserValues, TheChosenRatioAsTheQuestionNamesIt)
{
    CAxleSelValues values;
    values.Fill(AXLES, "Meritor", 1);
    // The third of Meritor's tandem ratios 3.42, 4.11 and 3.7083.
    values.SelectRatio(2);
    // The record's own ratio, however the list rounds it.
    EXPECT_EQ(values.Ratio(), 3.7083);
    EXPECT_EQ(values.DeleteQuestion(), "Delete the tandem axle ratio 3.708 of Meritor?");
    // Meritor has three tandem ratios, so index 5 selects nothing and Ratio() gives 0.0.
    values.SelectRatio(5);
    EXPECT_EQ(values.Ratio(), 0.0);
    // Fill starts again at the first ratio, so the index chosen before does not carry over. Drive
    // index 3 is the quad type, where Meritor has 5.29, shown with three decimals.
    values.Fill(AXLES, "Meritor", 3);
    EXPECT_EQ(values.DeleteQuestion(), "Delete the quad axle ratio 5.290 of Meritor?");
}

// Maker and ratio are checked separately, each with its own prompt, and an empty string means the
// field is accepted. The opening text carries 15 significant digits, so 3.70833333333333337 is
// shown with 14 decimals.
TEST(AxleEditorValues, AMakerAndARatioWithinItsLimits)
{
    const std::string range = "Please enter a number between 1 and 12.";
    // The limits 1 and 12 are inclusive. Text that cannot be read as a number, such as 3,7 with a
    // comma, gets a different prompt from a number out of range.
    const struct {
        const char* name;
        const char* maker;
        const char* ratio;
        std::string makerPrompt;
        std::string ratioPrompt;
    } cases[] = {
        {"both", "Dana", "3.7", "", ""},
        {"no maker", "", "3.7", "Please enter a manufacturer.", ""},
        {"blanks and commas are no maker", " , ", "3.7", "Please enter a manufacturer.", ""},
        {"the ratio's low end", "Dana", "1", "", ""},
        {"the ratio's high end", "Dana", "12", "", ""},
        {"below", "Dana", "0.99", "", range},
        {"above", "Dana", "12.5", "", range},
        {"not a number", "Dana", "3,7", "", "Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor fills ratioText from 3.0; the case's text then replaces it as typing
        // would.
        CAxleEdValues values(CAxleEdValues::Mode::Add, c.maker, 1, 3.0);
        values.ratioText = c.ratio;
        EXPECT_EQ(values.CheckMaker(), c.makerPrompt);
        EXPECT_EQ(values.CheckRatio(), c.ratioPrompt);
    }
    // The editor opens on the ratio as the field shows numbers.
    EXPECT_EQ(CAxleEdValues(CAxleEdValues::Mode::Modify, "Dana", 1, 3.70833333333333337).ratioText,
              "3.70833333333333");
}

} // namespace TORVANE_UNITY_ID
} // namespace
