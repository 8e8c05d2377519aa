// The transmission dialog's values without a window: which records suit the
// engine and vehicle, what the maker, gear-count and model lists hold and
// open on, the shift-schedule kinds offered, the auxiliary box, who may
// change a record, and the checks of Apply; over a small transmission table
// in a scratch folder.
#include "dialogs/values/trans_values.h"

#include "datafiles/data_file_test_support.h"
#include "datafiles/transmission_data_file.h"
#include "editor_refusal_printing.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "model/transmission.h"
#include "unknown_access_level.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Feeds CTransValues with small transmission records and rows written out by hand. The plain tests
// set fields on a values object and check one decision at a time. The table tests write records to
// a file, load them and follow the dialog's own path: filters to open on, rows for those filters,
// the row to select, then reading that row or giving the values back. Those steps pass their state
// through the values object, so its maker, gear count, model and flags must be set before the step
// that depends on them.
struct TRANS_RECORD {
    const char* maker;
    int gears;
    const char* model;
    bool automatic = false;
    bool sales = false;
    int number = 0;
    int torque = 2500;
};

// Expands the short form into a record with one reverse gear and forward ratios that fall gear by
// gear. With 12 gears they run 12.0, 11.0 and so on to 2.0 for the eleventh, then 0.75 for the top
// one.
CTransmissionData transRecord(const TRANS_RECORD& given)
{
    CTransmissionData record;
    record.m_Manufacturer = given.maker;
    record.m_NForwardGears = given.gears;
    record.m_Model = given.model;
    record.m_Automatic = given.automatic;
    record.m_Sales = given.sales;
    record.m_TransmissionNumber = given.number;
    record.m_NReverseGears = 1;
    record.m_TorqueLimit = given.torque;
    // The second bound keeps a gear count above the array's size from writing past its end.
    for (int i = 0; i < given.gears && i < TRANSMISSION_FORWARD_ENTRIES; ++i) {
        // Top gear 0.75 for the row's text.
        record.m_FRatio[i] = i + 1 == given.gears ? 0.75 : 12.0 - i;
        record.m_FEfficiency[i] = 0.97;
    }
    record.m_RRatio[0] = 11.0;
    record.m_REfficiency[0] = 0.95;
    return record;
}

// Most rows sit on one side of a limit with a neighbour on the other. A torque limit of 1849
// against a peak of 1850 is refused and 1850 is accepted, so equality suits. Model year 2012 is
// refused for a VX9 and 2013 is not.
TEST(TransValues, ARecordSuitsTheEngineAndVehicle)
{
    // The weight limit depends on the model: the DA row fails at 80001 lb while the OA row still
    // passes at 100000 and the plain VX9 at 110000. The engines split the family too: behind VK11
    // the DA and OA rows fail and DB passes, behind VK14 DB and OB fail and DA passes. The M12 row
    // passes with a 2005 engine at 150000 lb, so none of these rules reaches it.
    const struct {
        const char* name;
        int torqueLimit;
        const char* model;
        int modelYear;
        const char* engine;
        double weight;
        bool approved;
    } cases[] = {
        // The engine's peak torque is 1850 lb-ft.
        {"torque limit below peak", 1849, "M12", 2019, "XK13", 80000.0, false},
        {"torque limit at peak", 1850, "M12", 2019, "XK13", 80000.0, true},
        {"an old engine behind a manual", 2050, "M12", 2005, "VK17", 150000.0, true},
        {"VX9, 2012 engine", 2050, "VX9-12", 2012, "XK13", 80000.0, false},
        {"VX9, 2013 engine", 2050, "VX9-12", 2013, "XK13", 80000.0, true},
        {"VX9 DA behind VK11", 2050, "VX9-DA12", 2019, "VK11", 80000.0, false},
        {"VX9 OA behind VK11", 2050, "VX9-OA12", 2019, "VK11", 80000.0, false},
        {"VX9 DB behind VK11", 2050, "VX9-DB12", 2019, "VK11", 80000.0, true},
        {"VX9 DB behind VK14", 2050, "VX9-DB12", 2019, "VK14", 80000.0, false},
        {"VX9 OB behind VK14", 2050, "VX9-OB12", 2019, "VK14", 80000.0, false},
        {"VX9 DA behind VK14", 2050, "VX9-DA12", 2013, "VK14", 80000.0, true},
        {"any VX9 behind VK14TC", 2050, "VX9-12", 2019, "VK14TC", 80000.0, false},
        {"any VX9 behind VK17", 2050, "VX9-12", 2019, "VK17", 80000.0, false},
        {"VX9 DA at 80000 lb", 2050, "VX9-DA12", 2019, "XK13", 80000.0, true},
        {"VX9 DA at 80001 lb", 2050, "VX9-DA12", 2019, "XK13", 80001.0, false},
        {"VX9 OA at 100000 lb", 2050, "VX9-OA12", 2019, "XK13", 100000.0, true},
        {"VX9 at 110000 lb", 2050, "VX9-12", 2019, "XK13", 110000.0, true},
        {"VX9 at 110001 lb", 2050, "VX9-12", 2019, "XK13", 110001.0, false},
    };
    for (const auto& c : cases) {
        TRANS_CONTEXT context;
        context.peakTorque = 1850;
        context.modelYear = c.modelYear;
        context.engineModel = c.engine;
        context.grossWeight = c.weight;
        // Gear count and flags are the same for each case, so the answer can turn on nothing but
        // the model, the torque limit and the context.
        const CTransmissionData record = transRecord({"Acme", 12, c.model, false, false, 0, c.torqueLimit});
        EXPECT_EQ(CTransValues::IsApproved(record, context), c.approved) << c.name;
    }
}

// FirstRatioNotFalling gives the zero-based index of the first ratio that is not below the one
// before it, or -1. In 2.0, 1.5, 1.5, 0.8 that is index 2, since an equal ratio does not fall. A
// count of 0 or 1 leaves nothing to compare, and a count of 9 over four entries stops at the
// array's end, where the last 2.0 gives 3.
TEST(TransValues, AuxiliaryRatiosMustFall)
{
    const struct {
        std::array<double, 4> ratios;
        int count;
        int first;
    } cases[] = {
        {{2.0, 1.5, 1.0, 0.8}, 4, -1},
        {{2.0, 1.5, 1.5, 0.8}, 4, 2},
        {{2.0, 2.5, 1.0, 0.8}, 2, 1},
        // Only the ratios counted are compared.
        {{2.0, 1.5, 3.0, 4.0}, 2, -1},
        {{1.0, 1.0, 1.0, 1.0}, 1, -1},
        {{1.0, 1.0, 1.0, 1.0}, 0, -1},
        {{4.0, 3.0, 2.0, 2.0}, 9, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstRatioNotFalling(c.ratios, c.count), c.first) << c.count;

    // Maker and model are filled in so that Validate gets past the selection and reaches the
    // ratios.
    CTransValues values;
    values.manufacturer = "Acme";
    values.model = "M10";
    values.auxCount = 2;
    values.auxRatios = {1.0, 1.2, 1.0, 1.0};
    // Starts at a value none of the checks below expects, which shows that Validate writes the
    // index itself.
    int failing = 99;
    EXPECT_EQ(values.Validate(failing),
              "The auxiliary transmission ratios must be entered in descending order.");
    EXPECT_EQ(failing, 1);
    values.auxRatios = {1.2, 1.0, 1.0, 1.0};
    EXPECT_EQ(values.Validate(failing), "");
    // A passing check resets the index to -1, so the failure before it does not linger.
    EXPECT_EQ(failing, -1);
    // The selection is checked first.
    values.auxRatios = {1.0, 1.2, 1.0, 1.0};
    values.model.clear();
    EXPECT_EQ(values.Validate(failing), "Please select a transmission.");
    // The first ratio has none before it to be compared with, so index 0 together with a message
    // cannot mean a ratio out of order.
    EXPECT_EQ(failing, 0);
}

// Each case opens the values with a kind and an engine, passes in the listed models and checks
// which kinds are left. A held kind that loses its entry falls back to index 0: SHIFT_VX9 behind
// XK13 becomes Standard, while behind VK11 it stays at index 2.
TEST(TransValues, TheShiftScheduleKindsOffered)
{
    EXPECT_EQ(CTransValues::KindText(SHIFT_STANDARD), "Standard");
    EXPECT_EQ(CTransValues::KindText(SHIFT_PROGRESSIVE), "Progressive");
    EXPECT_EQ(CTransValues::KindText(SHIFT_USER), "User-Entered");
    EXPECT_EQ(CTransValues::KindText(SHIFT_VX9), "VX9 Sched");
    // A number that is no kind gives an empty text rather than a failure.
    EXPECT_EQ(CTransValues::KindText(9), "");

    const struct {
        const char* name;
        int kind;
        const char* engine;
        std::vector<const char*> rows;
        std::vector<int> kinds;
        int kindIndex;
    } cases[] = {
        {"progressive, a manual listed",
         SHIFT_PROGRESSIVE,
         "VK11",
         {"M10"},
         {SHIFT_STANDARD, SHIFT_PROGRESSIVE},
         1},
        {"the automated family behind its engine",
         SHIFT_VX9,
         "VK11",
         {"VX9-OD12"},
         {SHIFT_STANDARD, SHIFT_PROGRESSIVE, SHIFT_VX9},
         2},
        {"the automated family behind another engine",
         SHIFT_VX9,
         "XK13",
         {"VX9-OD12"},
         {SHIFT_STANDARD, SHIFT_PROGRESSIVE},
         0},
        // Row by row in list order: the last row listed decides.
        {"a manual listed after the family",
         SHIFT_VX9,
         "VK14",
         {"VX9-OD12", "M10"},
         {SHIFT_STANDARD, SHIFT_PROGRESSIVE},
         0},
        {"the family listed after a manual",
         SHIFT_STANDARD,
         "VK14",
         {"M10", "VX9-OD12"},
         {SHIFT_STANDARD, SHIFT_PROGRESSIVE, SHIFT_VX9},
         0},
        {"a user-entered schedule stays offered",
         SHIFT_USER,
         "XK13",
         {"M10"},
         {SHIFT_STANDARD, SHIFT_PROGRESSIVE, SHIFT_USER},
         2},
        {"nothing listed", SHIFT_VX9, "VK11", {}, {SHIFT_STANDARD, SHIFT_PROGRESSIVE, SHIFT_VX9}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTransValues values;
        values.kind = c.kind;
        values.context.engineModel = c.engine;
        // Open comes before the rows are passed in. The case with no rows shows what the two calls
        // leave when no row decides: Standard, Progressive and VX9, with the held VX9 kept.
        values.Open(nullptr);
        std::vector<TRANS_ROW> rows;
        // The rows carry a model and nothing else, which is enough here because the offer is
        // decided by the model's name and the engine in the context.
        for (const char* model : c.rows) {
            TRANS_ROW row;
            row.model = model;
            rows.push_back(row);
        }
        values.OfferVX9Schedule(rows);
        EXPECT_EQ(values.kinds, c.kinds);
        EXPECT_EQ(values.kindIndex, c.kindIndex);
        // The index and the held kind must agree after each change of the list; a fallback that
        // moved one without the other would fail here.
        EXPECT_EQ(values.kind, c.kinds[static_cast<std::size_t>(c.kindIndex)]);
    }
}

// ResetUserSchedule tells whether there was a user-entered schedule to give up. The first call
// drops that kind from the list and returns to Standard; the second finds Standard held and
// returns false.
TEST(TransValues, AUserEnteredScheduleGivenUp)
{
    CTransValues values;
    values.kind = SHIFT_USER;
    values.Open(nullptr);
    EXPECT_TRUE(values.ResetUserSchedule());
    EXPECT_EQ(values.kinds, (std::vector<int>{SHIFT_STANDARD, SHIFT_PROGRESSIVE, SHIFT_VX9}));
    EXPECT_EQ(values.kind, SHIFT_STANDARD);
    EXPECT_FALSE(values.ResetUserSchedule());

    // A kind outside the list is not chosen.
    values.SelectKind(1);
    values.SelectKind(7);
    values.SelectKind(-1);
    EXPECT_EQ(values.kind, SHIFT_PROGRESSIVE);
}

// The codes that allow the box are not one range: 7 and 9 lie between allowed codes and are
// refused, so a test by lower and upper bound would be wrong.
TEST(TransValues, TheAuxiliaryBoxByApplicationAndChoice)
{
    const struct {
        int application;
        bool allowed;
    } cases[] = {{6, true},  {8, true},  {10, true}, {11, true},
                 {0, false}, {7, false}, {9, false}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        EXPECT_EQ(CTransValues::IsAuxTransmissionAllowed(c.application), c.allowed);
        CTransValues values;
        values.context.applicationCode = c.application;
        values.auxCount = 3;
        values.Open(nullptr);
        // Open drops the box when the application does not allow one: a count of 3 stays 3 for
        // code 6 and becomes 0 for code 7.
        EXPECT_EQ(values.auxCount, c.allowed ? 3 : 0);
    }

    // Fitting a box where there is none starts at two ratios. Fitting it again keeps a count
    // already chosen, here 3, and taking it away clears the count to 0.
    CTransValues values;
    values.SetAuxFitted(true);
    EXPECT_EQ(values.auxCount, 2);
    values.auxCount = 3;
    values.SetAuxFitted(true);
    EXPECT_EQ(values.auxCount, 3);
    values.SetAuxFitted(false);
    EXPECT_EQ(values.auxCount, 0);
}

// A sales user may touch a record only if it carries the sales flag, the two higher levels may
// touch shipped ones as well, and a level that is not known gets nothing. Changing and deleting
// part ways on automatics alone.
TEST(TransValues, WhoMayChangeOrDeleteARecord)
{
    const struct {
        const char* name;
        bool sales;
        bool automatic;
        AccessLevel level;
        bool modify;
        bool remove;
    } cases[] = {
        {"sales, a shipped record", false, false, AccessLevel::Sales, false, false},
        {"sales, a record added by sales", true, false, AccessLevel::Sales, true, true},
        {"engineering, a shipped record", false, false, AccessLevel::Engineering, true, true},
        {"administrator, a shipped record", false, false, AccessLevel::Administrator, true, true},
        // The editor shows no automatic: it can be deleted, not changed.
        {"engineering, an automatic", false, true, AccessLevel::Engineering, false, true},
        {"sales, an automatic added by sales", true, true, AccessLevel::Sales, false, true},
        {"an unknown level", false, false, kUnknownAccessLevel, false, false},
    };
    for (const auto& c : cases) {
        TRANS_ROW row;
        row.sales = c.sales;
        row.automatic = c.automatic;
        EXPECT_EQ(CTransValues::CanModify(row, c.level), c.modify) << c.name;
        EXPECT_EQ(CTransValues::CanDelete(row, c.level), c.remove) << c.name;
    }
}

// Gives each test its own folder, a table loaded from it and a values object for which 77 is the
// one compatible automatic. The table is built from files, so the tests also rely on records
// surviving the trip through text.
class TransValuesTable : public DataFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the folders written to below are its own.
        DataFolderTest::SetUp();
        // The records are chosen to collide: M10 exists with 10 and with 12 gears, one maker is
        // spelled in two cases, Z12 is marked as added by sales, and the two automatics differ in
        // number, 77 and 78.
        const TRANS_RECORD records[] = {
            {"Acme", 10, "M10"},
            {"Zed", 12, "Z12", false, true},
            {"acme", 13, "M13"},
            {"Acme", 6, "A6", true, false, 77},
            {"Acme", 5, "A5", true, false, 78},
            {"Acme", 12, "M10"},
        };
        CTransmissionDataFile format;
        std::string text = format.GetHeaderText() + "\n";
        for (const TRANS_RECORD& record : records) {
            // Formatting leaves its text in a buffer shared through CDataFile, so each line has to
            // be appended before the next record is formatted.
            ASSERT_EQ(format.FormatTextRecord(transRecord(record)), 0);
            text += CDataFile::LineBuffer(); // with its line end
        }
        // The six records go into the data folder's file, while the user folder's file starts with
        // a header and no records.
        WriteFileBytes(DataDir() / "Transmission.csv", text);
        WriteFileBytes(UserDir() / "TransmissionU.csv", format.GetHeaderText() + "\n");
        // Made now: a table takes the folders of the time it is made.
        m_Owned = std::make_unique<CTransmissionDataFile>();
        // A failed load stops here, and the test body is then not run against an empty table.
        ASSERT_EQ(table().Load(), 0) << Problems(table());
        // Of the automatics only number 77 suits the engine and vocation.
        m_Values.compatible = {77};
    }

    void TearDown() override
    {
        // The write fault is static and would outlive a test that stopped before lifting it,
        // making the writes of later tests fail.
        CDataFile::SetWriteFaultForTests({});
        DataFolderTest::TearDown();
    }

    // Joins model and gear count, as in M10/12, because the model alone would not tell the two M10
    // records apart.
    std::vector<std::string> listed(const std::string& maker, int gears) const
    {
        std::vector<std::string> models;
        for (const TRANS_ROW& row : m_Values.Rows(table(), maker, gears))
            models.push_back(row.model + "/" + std::to_string(row.gears));
        return models;
    }

    CTransmissionDataFile& table() { return *m_Owned; }
    const CTransmissionDataFile& table() const { return *m_Owned; }

    std::unique_ptr<CTransmissionDataFile> m_Owned;
    CTransValues m_Values;
    CScopedRecordingSink m_Sink;
};

TEST_F(TransValuesTable, TheListsHoldWholeNamesAndCompatibleAutomaticsOnly)
{
    // The record written as acme adds no third maker; it is counted under Acme, the spelling met
    // first.
    EXPECT_EQ(m_Values.Makers(table()), (std::vector<std::string>{"Acme", "Zed"}));
    // The counts come sorted and without repeats: 12 appears once for Z12 and M10. The 5 of A5 is
    // absent because its number 78 is not among the compatible ones.
    EXPECT_EQ(m_Values.GearCounts(table()), (std::vector<int>{6, 10, 12, 13}));

    // A gear count of 0 sets no limit, and All in either case takes each maker. Part of a name
    // such as Acm, an empty maker or a count of -1 lists nothing rather than everything. Rows keep
    // the order of the table, so the later M10 comes last.
    const struct {
        const char* maker;
        int gears;
        std::vector<std::string> models;
    } cases[] = {
        {"All", 0, {"M10/10", "Z12/12", "M13/13", "A6/6", "M10/12"}},
        {"all", 12, {"Z12/12", "M10/12"}},
        {"ACME", 0, {"M10/10", "M13/13", "A6/6", "M10/12"}},
        {"Acme", 13, {"M13/13"}},
        {"Acm", 0, {}},
        {"Zed", 10, {}},
        {"All", -1, {}},
        {"", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(c.maker, c.gears), c.models) << c.maker << " " << c.gears;

    const std::vector<TRANS_ROW> rows = m_Values.Rows(table(), "All", 12);
    // Stops the test before the two rows are indexed.
    ASSERT_EQ(rows.size(), 2U);
    // A record added by sales is marked; the top gear's ratio closes the row.
    EXPECT_EQ(rows[0].text, "*Z12\tZed\t12\t0.750");
    // A blank holds the star's place in an unmarked row, and 0.75 is written with three decimals.
    EXPECT_EQ(rows[1].text, " M10\tAcme\t12\t0.750");
    EXPECT_TRUE(rows[0].sales);
}

// The choice gives way in steps. Acme with 13 gears is kept; Acme with 11, or with 5, where the
// one record is an unsuitable automatic, keeps the maker and drops the gear count to 0; a maker
// not in the list falls back to All and 0. The maker comes back in the list's spelling, so ACME
// opens as Acme.
TEST_F(TransValuesTable, TheListsOpenOnAChoiceThatListsSomething)
{
    const struct {
        const char* name;
        const char* maker;
        int gears;
        const char* openMaker;
        int openGears;
    } cases[] = {
        {"the configuration's", "Acme", 13, "Acme", 13},
        {"the maker in another case", "ACME", 13, "Acme", 13},
        {"a gear count the maker has not", "Acme", 11, "Acme", 0},
        {"an automatic that does not suit", "Acme", 5, "Acme", 0},
        {"a maker no longer listed", "Gone", 10, "All", 0},
        {"no transmission yet", "", 0, "All", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Values.manufacturer = c.maker;
        m_Values.gears = c.gears;
        const CTransValues::FILTERS filters = m_Values.FiltersToSelect(table());
        EXPECT_EQ(filters.maker, c.openMaker);
        EXPECT_EQ(filters.gears, c.openGears);
        // Whatever was held, the filters given must list at least one row, or the dialog would
        // open on an empty list.
        EXPECT_FALSE(m_Values.Rows(table(), filters.maker, filters.gears).empty());
    }
}

// The unfiltered rows are M10/10, Z12/12, M13/13, A6/6 and M10/12, at indexes 0 to 4. A full match
// of maker, gear count and model wins. Acme M10 with 9 gears has none, so the last row of that
// model, index 4, is taken.
TEST_F(TransValuesTable, TheRowOfTheHeldTransmission)
{
    const std::vector<TRANS_ROW> rows = m_Values.Rows(table(), "All", 0);
    const struct {
        const char* name;
        const char* maker;
        int gears;
        const char* model;
        bool picked;        // a row was read since the configuration's came in
        bool filterChanged; // by the user
        int row;
        bool unlisted;
    } cases[] = {
        {"its whole key", "Acme", 10, "M10", false, false, 0, false},
        {"its key, maker in another case", "ACME", 12, "M10", false, false, 4, false},
        {"its model with another gear count: the last", "Acme", 9, "M10", false, false, 4, false},
        // The configuration's own, left out by the lists, is not replaced.
        {"the configuration's, not listed", "Acme", 10, "Gone", false, false, -1, true},
        {"the configuration's, not listed, a filter changed", "Acme", 10, "Gone", false, true, 0, false},
        {"a row read before, gone", "Acme", 10, "Gone", true, false, 0, false},
        {"no transmission yet", "", 0, "", false, false, 0, false},
    };
    for (const auto& c : cases) {
        m_Values.manufacturer = c.maker;
        m_Values.gears = c.gears;
        m_Values.model = c.model;
        m_Values.picked = c.picked;
        EXPECT_EQ(m_Values.SelectRow(rows, c.filterChanged), c.row) << c.name;
        // The mark is set anew by each call: the case after the unlisted one uses the same object
        // and expects it cleared.
        EXPECT_EQ(m_Values.unlisted, c.unlisted) << c.name;
    }
    // With no rows there is no first row to fall back on, even after a filter change.
    EXPECT_EQ(m_Values.SelectRow({}, true), -1);
}

TEST_F(TransValuesTable, AnUnlistedTransmissionStaysUntilARowIsRead)
{
    // An automatic that does not suit the engine: the lists leave it out.
    CTransmission given;
    given.SetManufacturer("Acme");
    given.SetForwardGearCount(5);
    given.SetModel("A5");
    given.SetAutomatic(true);
    given.SetTransmissionNumber(78);
    given.SetShiftSchedule(SHIFT_PROGRESSIVE);
    m_Values.Set(given, TRANS_CONTEXT{});
    m_Values.Open(nullptr);
    // Given again after Set and Open, so the lists do not depend on what those calls leave in it.
    m_Values.compatible = {77};
    const CTransValues::FILTERS filters = m_Values.FiltersToSelect(table());
    const std::vector<TRANS_ROW> rows = m_Values.Rows(table(), filters.maker, filters.gears);
    ASSERT_FALSE(rows.empty());
    // The filters fall back to Acme with any gear count, and A5 is not among those rows. Nothing
    // has been picked and no filter changed, so no row is selected in its place.
    EXPECT_EQ(m_Values.SelectRow(rows, false), -1);
    m_Values.OfferVX9Schedule(rows);
    // Reading no row keeps the held transmission here because SelectRow has marked it as unlisted;
    // without that mark the same call clears the selection.
    m_Values.ReadRow(nullptr, table(), nullptr);
    EXPECT_EQ(m_Values.UnlistedNote(), "Current: A5 (not in this list)");
    int failing = -1;
    EXPECT_EQ(m_Values.Validate(failing), "");
    CTransmission taken = given;
    // The target's model is made different first, so finding A5 in it afterwards proves that Get
    // wrote it.
    taken.SetModel("other");
    m_Values.Get(taken, &table());
    EXPECT_EQ(taken.GetManufacturer(), "Acme");
    EXPECT_EQ(taken.GetModel(), "A5");
    EXPECT_EQ(taken.GetForwardGearCount(), 5);
    EXPECT_TRUE(taken.IsAutomatic());
    EXPECT_EQ(taken.GetTransmissionNumber(), 78);
    EXPECT_EQ(taken.GetShiftSchedule(), SHIFT_PROGRESSIVE);

    // A row read is the user's choice.
    m_Values.ReadRow(&rows[1], table(), nullptr);
    EXPECT_EQ(m_Values.UnlistedNote(), "");
    EXPECT_EQ(m_Values.model, rows[1].model);
}

// The kind and the auxiliary count start at values an automatic may not keep, so reading the row
// has to change both.
TEST_F(TransValuesTable, AReadRowBringsItsRecordsFlags)
{
    m_Values.kind = SHIFT_PROGRESSIVE;
    m_Values.Open(nullptr);
    m_Values.compatible = {77};
    m_Values.auxCount = 2;
    const std::vector<TRANS_ROW> rows = m_Values.Rows(table(), "Acme", 6);
    ASSERT_EQ(rows.size(), 1U);
    m_Values.ReadRow(&rows[0], table(), nullptr);
    EXPECT_TRUE(m_Values.automatic);
    EXPECT_EQ(m_Values.transmissionNumber, 77);
    // An automatic has no auxiliary box and takes the first kind.
    EXPECT_EQ(m_Values.auxCount, 0);
    EXPECT_EQ(m_Values.kind, SHIFT_STANDARD);

    // Nothing is marked as unlisted here, so reading no row empties the selection and Validate
    // then asks for one.
    m_Values.ReadRow(nullptr, table(), nullptr);
    EXPECT_EQ(m_Values.manufacturer, "");
    EXPECT_EQ(m_Values.model, "");
    EXPECT_FALSE(m_Values.automatic);
    int failing = 99;
    EXPECT_EQ(m_Values.Validate(failing), "Please select a transmission.");
}

TEST_F(TransValuesTable, TheFlagsGivenBackAreThoseOfTheWholeKey)
{
    // Two records of one maker and model that differ in their gear count.
    m_Values.manufacturer = "Zed";
    m_Values.model = "Z12";
    m_Values.gears = 12;
    // The held flag is set against the record's own. Getting 1 back shows that Get looked the
    // record up by maker, model and gear count instead of passing on what it held.
    m_Values.sales = false;
    CTransmission transmission;
    m_Values.Get(transmission, &table());
    EXPECT_EQ(transmission.GetSales(), 1);

    m_Values.manufacturer = "Acme";
    m_Values.model = "M10";
    m_Values.gears = 12;
    // The opposite case: the flag held is true, but the record of M10 with 12 gears was not added
    // by sales, so 0 goes back.
    m_Values.sales = true;
    m_Values.Get(transmission, &table());
    EXPECT_EQ(transmission.GetSales(), 0);
    EXPECT_EQ(transmission.GetForwardGearCount(), 12);

    // Without a table the held flags go back.
    m_Values.Get(transmission, nullptr);
    EXPECT_EQ(transmission.GetSales(), 1);
}

TEST_F(TransValuesTable, ADeleteSavedOrRefused)
{
    TRANS_ROW row;
    // The record was written with its maker as acme, and the delete finds it under this spelling
    // all the same.
    row.manufacturer = "Acme";
    row.gears = 13;
    row.model = "M13";
    EXPECT_EQ(CTransValues::DeleteQuestion(row), "Delete the transmission M13 (Acme, 13 gears)?");
    // A default EditorRefusal means that nothing was refused.
    EXPECT_EQ(CTransValues::Delete(table(), row), EditorRefusal());
    EXPECT_EQ(listed("Acme", 13), std::vector<std::string>{});
    // The same row a second time: the record is gone, and the dialog gets a text to show instead
    // of a silent success.
    EXPECT_EQ(CTransValues::Delete(table(), row),
              "The transmission could not be deleted.\n\nIt is no longer in the transmission table.");

    // A save refused is told by the table alone, naming its file and why.
    CDataFile::SetWriteFaultForTests([](const std::string&) { return true; });
    row.gears = 10;
    row.model = "M10";
    // Emptied first so that the count of messages below covers the refused save alone.
    m_Sink.Sink().Clear();
    EXPECT_EQ(CTransValues::Delete(table(), row), EditorRefusal::ToldByTheTable());
    // Lifted as soon as the refused delete is over, so the checks that follow run with writing
    // restored.
    CDataFile::SetWriteFaultForTests({});
    EXPECT_TRUE(ToldOnce(m_Sink, {SaveRefusedOpening(UserDir() / "TransmissionU.csv"), "TransmissionU.dat",
                                  "Nothing was written."}));
    // A delete whose save failed is undone.
    EXPECT_EQ(listed("Acme", 10), std::vector<std::string>{"M10/10"});
}

} // namespace TORVANE_UNITY_ID
} // namespace
