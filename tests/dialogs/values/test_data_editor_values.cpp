// The tire, axle and transmission data editors without a window, over small
// tables in a scratch data folder: the checks of OK in their order with their
// prompts, values converted from the user's units only when they were typed,
// and what the table holds afterwards.
#include "dialogs/values/axle_editor_values.h"
#include "dialogs/values/tire_editor_values.h"
#include "dialogs/values/trans_ed_values.h"

#include "datafiles/automatic_gear_data_file.h"
#include "datafiles/axle_data_file.h"
#include "datafiles/converter_loss_data_file.h"
#include "datafiles/data_file_test_support.h"
#include "datafiles/tire_data_file.h"
#include "datafiles/torque_converter_data_file.h"
#include "datafiles/transmission_data_file.h"
#include "dialogs/string_ids.h"
#include "editor_refusal_printing.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/tires.h"
#include "model/transmission_tables.h"
#include "scoped_translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// Preset 0 gives revs per mile and lb-ft in the editors below, preset 1 gives revs per km and Nm.
CUnitSettings presetUnits(int preset)
{
    CUnitSettings units;
    units.SetPreset(preset);
    return units;
}

// The size is in revs per mile whatever unit a test shows. The same helper makes lookup keys, for
// which the size and radius may be 0.
CTireData tireRecord(int type, const char* model, int size, double radius)
{
    CTireData record;
    record.m_Type = type;
    record.m_Model = model;
    record.m_Size = size;
    record.m_LoadedRadius = radius;
    return record;
}

// Serves both as the list for the browser and as the base tire table on disk. The order matters:
// tests refer to the records by position, and the first of a type is the one chosen when the held
// model is not found. Type 3 has to stay without tires.
const std::vector<CTireData> TIRES = {
    tireRecord(2, "275/80R22.5", 516, 19.5),
    tireRecord(2, "295/75R22.5", 514, 19.03),
    tireRecord(1, "11R22.5", 489, 20.0),
};

// SelectType keeps the held model if the new type has it and otherwise takes the first. In km, 516
// / 1.609344 = 320.63 gives the text 320.6 and the whole number 321. A type without tires clears
// the model, shows *** for the size and leaves nothing chosen.
TEST(TireBrowserValues, TheModelsOfATypeAndTheSizeInTheUsersUnit)
{
    const struct {
        const char* name;
        int preset;
        const char* held;
        int type;
        std::vector<std::string> models;
        const char* model;
        const char* size;
        long revs;
    } cases[] = {
        {"miles, the first model",
         0,
         "Other",
         2,
         {"275/80R22.5", "295/75R22.5"},
         "275/80R22.5",
         "516.0",
         516},
        {"kilometres", 1, "Other", 2, {"275/80R22.5", "295/75R22.5"}, "275/80R22.5", "320.6", 321},
        {"the held model", 0, "295/75R22.5", 2, {"275/80R22.5", "295/75R22.5"}, "295/75R22.5", "514.0", 514},
        {"another type", 0, "295/75R22.5", 1, {"11R22.5"}, "11R22.5", "489.0", 489},
        {"a type without tires", 0, "11R22.5", 3, {}, "", "***", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTiresSelValues values(presetUnits(c.preset));
        // The model held before the type is selected, which SelectType tries to find again in its
        // new list.
        values.model = c.held;
        values.SelectType(TIRES, c.type);
        std::vector<std::string> models;
        for (const auto& [model, position] : values.models)
            models.push_back(model);
        EXPECT_EQ(models, c.models);
        EXPECT_EQ(values.model, c.model);
        EXPECT_EQ(values.sizeText, c.size);
        EXPECT_EQ(values.revs, c.revs);
        EXPECT_EQ(values.Chosen(TIRES) == nullptr, c.models.empty());
    }
    CTiresSelValues values(presetUnits(1));
    EXPECT_EQ(values.SizeLabel(), "revs/km");
    values.SelectType(TIRES, 2);
    // The position counts in the list of the type's models; for type 2 it happens to match the
    // position in the table.
    values.SelectModel(TIRES, 1);
    // The addresses are compared: Chosen hands out the table's own record and not a copy, so it is
    // good only as long as that list is.
    EXPECT_EQ(values.Chosen(TIRES), &TIRES[1]);
    EXPECT_EQ(values.DeleteQuestion(), "Delete the tire 295/75R22.5 (Low Profile Radial)?");
}

// Gives each test a data folder with three small tables. Accept works on a table loaded from there
// and saves its result, so tests that run several cases call freshTables again before each one;
// otherwise a record stored by one case would be a duplicate in the next.
class DataEditorValues : public DataFolderTest {
protected:
    // The base class has to go first: freshTables walks through both folders, and a directory
    // iterator throws if its folder is not there.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        freshTables();
    }

    // The tables as a fresh installation has them, the user's parts empty.
    void freshTables()
    {
        // A save leaves the user's part and the caches behind.
        for (const auto& folder : {DataDir(), UserDir()})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove_all(entry.path());
        // The tables must be written after the cleaning, and each test loads them itself.
        writeBase<CTireDataFile>(TIRES);
        writeBase<CAxleDataFile>(
            std::vector<CAxleData>{axle("Dana", 2, 3.7), axle("Meritor", 2, 4.11), axle("Meritor", 2, 3.25)});
        writeBase<CTransmissionDataFile>(
            std::vector<CTransmissionData>{transmission("Kelder", "KA-3000", 6)});
    }

    // The table's CSV in the data folder, its user part empty.
    template <class Table, class Record> void writeBase(const std::vector<Record>& records)
    {
        // The table class supplies the header, the line format and the file name, so the files
        // here follow any change made to its columns.
        Table table;
        std::string text = table.GetHeaderText() + "\n";
        for (const Record& record : records) {
            // Formatting puts the line into a buffer that is shared by the table classes, so it
            // has to be appended before the next record is formatted.
            ASSERT_EQ(table.FormatTextRecord(record), 0);
            text += CDataFile::LineBuffer(); // with its line end
        }
        WriteFileBytes(DataDir() / (table.GetName() + ".csv"), text);
        // The user's part has the same name with a U added and holds the header alone, so the
        // records loaded are those of the base file.
        WriteFileBytes(UserDir() / (table.GetName() + "U.csv"), table.GetHeaderText() + "\n");
    }

    // Two drive axles are a tandem in the editor's prompts. The maker, the number of drive axles
    // and the ratio are also what the tests look an axle up by.
    static CAxleData axle(const char* maker, int driveAxles, double ratio)
    {
        CAxleData record;
        record.m_Manufacturer = maker;
        record.m_NDriveAxles = driveAxles;
        record.m_Ratio = ratio;
        return record;
    }

    // A manual box of six forward gears and one reverse gear, torque limit
    // 2000 lb-ft; with another gear count, the key of such a record.
    static CTransmissionData transmission(const char* maker, const char* model, int gears)
    {
        CTransmissionData record;
        record.m_Manufacturer = maker;
        record.m_NForwardGears = gears;
        record.m_Model = model;
        record.m_TransmissionNumber = 0;
        record.m_NReverseGears = 1;
        record.m_TorqueLimit = 2000;
        // There are six ratios whatever gear count is passed, so a call with 9 gears is fit for a
        // lookup but not as a record to store.
        const double ratios[] = {8.0, 5.0, 3.2, 2.0, 1.4, 1.0};
        for (int i = 0; i < 6; ++i) {
            record.m_FRatio[i] = ratios[i];
            record.m_FEfficiency[i] = 0.97;
        }
        record.m_RRatio[0] = 7.5;
        record.m_REfficiency[0] = 0.95;
        return record;
    }

    // Type and model are enough to find a tire, so size and radius are passed as 0. A null result
    // means the table has no such tire.
    static const CTireData* findTire(const CTireDataFile& table, int type, const char* model)
    {
        return table.FindTire(tireRecord(type, model, 0, 0.0));
    }

    CScopedRecordingSink m_Sink;
};

// Accept reports the first failed check and the field to return to: 0 for the model, 1 for the
// size, and -1 when no field is to blame, as for a duplicate or a success. The model comes first,
// so an empty model with a size of 0 is told about the model.
TEST_F(DataEditorValues, TheTireEditorChecksTheModelThenTheSize)
{
    // One character more than the 20 that are allowed.
    const std::string twentyOne(21, 'x');
    // The range of 200 to 2000 revs per mile is 124.274 to 1242.742 per km, shown as 124.27 and
    // 1242.74. The shown low end is really 199.99 per mile, yet it must be taken, so the check has
    // to allow for the rounding of its own prompt.
    const struct {
        const char* name;
        int preset;
        std::string model;
        const char* size;
        EditorRefusal prompt;
        int field;
    } cases[] = {
        {"a model too long", 0, twentyOne, "600", "Enter no more than 20 characters.", 0},
        {"no model", 0, " ", "600", "Please enter a model.", 0},
        {"the model before the size", 0, "", "0", "Please enter a model.", 0},
        {"a size below the range", 0, "New", "199", "Please enter a number between 200 and 2000.", 1},
        {"a size in km above the range", 1, "New", "1242.75",
         "Please enter a number between 124.27 and 1242.74.", 1},
        {"no size", 0, "New", "", "Please enter a number.", 1},
        // The key ignores the letter case of the model.
        {"a model of the type there already", 0, "275/80r22.5", "600",
         "A tire named '275/80r22.5' is already in the list.", -1},
        {"taken", 0, "New", "600", EditorRefusal(), -1},
        {"the shown low end in km", 1, "New", "124.27", EditorRefusal(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshTables();
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0);
        CTiresEdValues editor(CTiresEdValues::Mode::Add, presetUnits(c.preset), 2, nullptr);
        editor.model = c.model;
        editor.sizeText = c.size;
        // A number that no check gives, so that Accept must set the field even when it refuses
        // nothing.
        int field = 99;
        EXPECT_EQ(editor.Accept(table, field), c.prompt);
        EXPECT_EQ(field, c.field);
        // The refused cases must leave the table without the new tire, not just return a prompt.
        EXPECT_EQ(findTire(table, 2, "New") != nullptr, !c.prompt.Refused());
        if (!c.prompt.Refused()) {
            // 124.27 per km converts to 199.99 per mile and is stored as 200, to the nearest whole
            // number.
            EXPECT_EQ(findTire(table, 2, "New")->m_Size, c.preset ? 200 : 600);
        }
    }
}

// The radius belongs to the record and is worked out anew only for a size that differs from the
// stored one. Changing the model alone must not touch it, and neither must showing the size in km.
TEST_F(DataEditorValues, AModifiedTireKeepsItsRadiusUntilItsSizeChanges)
{
    CTires fromSize;
    // The reference for the last case: the radius that the tire model itself derives from 520 revs
    // per mile.
    fromSize.SetSize(520.0, 1.0, 0.0);
    const struct {
        const char* name;
        int preset;
        const char* size; // null: as the editor opened
        int storedSize;
        double radius;
    } cases[] = {
        {"size untouched, miles", 0, nullptr, 516, 19.5},
        {"size untouched, km", 1, nullptr, 516, 19.5},
        {"the same size typed", 0, "516.0", 516, 19.5},
        {"a new size", 0, "520", 520, fromSize.GetModel().m_LoadedRadius},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshTables();
        CTireDataFile table;
        ASSERT_EQ(table.Load(), 0);
        CTiresEdValues editor(CTiresEdValues::Mode::Modify, presetUnits(c.preset), 2, &TIRES[0]);
        EXPECT_EQ(editor.model, "275/80R22.5");
        // The km text is rounded: 320.6 converts back to 515.96 and not to 516. Untouched text
        // must therefore leave the stored size as it is. The mile text is 516, so the case that
        // types 516.0 shows that numbers are compared and not texts.
        EXPECT_EQ(editor.sizeText, c.preset ? "320.6" : "516");
        // The model is part of the key, so this also tests a rename: the old key must be gone and
        // the new one found.
        editor.model = "275/80 R22.5 X";
        if (c.size)
            editor.sizeText = c.size;
        int field = 99;
        EXPECT_EQ(editor.Accept(table, field), EditorRefusal());
        EXPECT_EQ(findTire(table, 2, "275/80R22.5"), nullptr);
        const CTireData* stored = findTire(table, 2, "275/80 R22.5 X");
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->m_Size, c.storedSize);
        EXPECT_DOUBLE_EQ(stored->m_LoadedRadius, c.radius);
    }
    // Guards the test itself: if 520 revs gave a radius of 19.5, the last case could not tell a
    // new radius from a kept one.
    EXPECT_NE(fromSize.GetModel().m_LoadedRadius, 19.5);
}

// An added record needs a free key. A modified one needs its old key still in the table and its
// new key not taken by another record. In the case of the vanished record 9.99 was never stored,
// which looks to the editor like a record deleted in the meantime.
TEST_F(DataEditorValues, TheAxleEditorRefusesATakenOrVanishedKey)
{
    const std::string gone = "The record is no longer in the table; nothing was changed.";
    const struct {
        const char* name;
        CAxleEdValues::Mode mode;
        const char* maker; // opened on, and kept
        double opened;
        const char* ratio;
        EditorRefusal prompt;
    } cases[] = {
        {"an added ratio", CAxleEdValues::Mode::Add, "Dana", 3.7, "4.56", EditorRefusal()},
        {"an added ratio there already", CAxleEdValues::Mode::Add, "Dana", 3.0, "3.7",
         "The tandem axle ratio 3.700 of 'Dana' is already in the list."},
        {"a ratio moved onto another's", CAxleEdValues::Mode::Modify, "Meritor", 4.11, "3.25",
         "The tandem axle ratio 3.250 of 'Meritor' is already in the list."},
        {"a record gone", CAxleEdValues::Mode::Modify, "Meritor", 9.99, "5", gone},
        {"a maker missing", CAxleEdValues::Mode::Add, "", 3.0, "4", "Please enter a manufacturer."},
        {"a ratio out of range", CAxleEdValues::Mode::Add, "Dana", 3.0, "13",
         "Please enter a number between 1 and 12."},
        {"a ratio changed", CAxleEdValues::Mode::Modify, "Meritor", 4.11, "4.1", EditorRefusal()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshTables();
        CAxleDataFile table;
        ASSERT_EQ(table.Load(), 0);
        // The 1 picks the tandem entry, which the records hold as two drive axles.
        CAxleEdValues editor(c.mode, c.maker, 1, c.opened);
        editor.ratioText = c.ratio;
        EXPECT_EQ(editor.Accept(table), c.prompt);
        // Both keys are looked up after Accept, the ratio typed and the ratio the editor was
        // opened on.
        const CAxleData* typed = table.FindAxle(axle(c.maker, 2, std::stod(c.ratio)));
        const CAxleData* opened = table.FindAxle(axle(c.maker, 2, c.opened));
        if (!c.prompt.Refused()) {
            EXPECT_NE(typed, nullptr);
            // A modified axle must leave its old key, so 4.11 is gone once 4.1 is stored. An added
            // one leaves the axle it was opened on, so Dana 3.7 stays beside 4.56.
            EXPECT_EQ(opened == nullptr, c.mode == CAxleEdValues::Mode::Modify);
        }
    }
}

// The ratio is part of the key, so reading the shown text back would not only change the number
// slightly but also store the axle under another key. Accept therefore has to keep the stored
// double when the text was not edited.
TEST_F(DataEditorValues, AnAxleRatioLeftAsShownKeepsItsDigits)
{
    // More digits than a field shows: 3.70833333333333.
    const double exact = 89.0 / 24.0;
    CAxleDataFile table;
    ASSERT_EQ(table.Load(), 0);
    CAxleData record = axle("Meritor", 2, exact);
    ASSERT_EQ(table.AddAxle(record, false), 0);

    CAxleEdValues editor(CAxleEdValues::Mode::Modify, "Meritor", 1, exact);
    // Fifteen significant digits, fewer than are needed to tell this double from its neighbours.
    EXPECT_EQ(editor.ratioText, "3.70833333333333");
    EXPECT_EQ(editor.Accept(table), EditorRefusal());
    const CAxleData* kept = table.FindAxle(axle("Meritor", 2, exact));
    ASSERT_NE(kept, nullptr);
    // Compared exactly on purpose; a tolerance would hide the very loss of digits that is tested
    // here.
    EXPECT_EQ(kept->m_Ratio, exact);

    // Typed, the ratio is the number typed.
    CAxleEdValues typed(CAxleEdValues::Mode::Modify, "Meritor", 1, exact);
    typed.ratioText = "3.71";
    EXPECT_EQ(typed.Accept(table), EditorRefusal());
    EXPECT_NE(table.FindAxle(axle("Meritor", 2, 3.71)), nullptr);
    EXPECT_EQ(table.FindAxle(axle("Meritor", 2, exact)), nullptr);
}

// An Add editor opened, with the fields every check passes.
CTransEdValues addEditor(int preset = 0)
{
    // The preset changes the unit of the torque but not the texts set below.
    CTransEdValues editor(TransEdMode::Add, presetUnits(preset));
    EXPECT_EQ(editor.Open(nullptr), "");
    editor.texts.manufacturer = "Acme";
    editor.texts.model = "New";
    // Lies within the limits in both units, 100 to 10000 lb-ft and 135.582 to 13558.2 Nm, so the
    // editor passes with either preset.
    editor.texts.torque = "1500";
    // Nine forward ratios from 14 down to 6, matching the nine gears an Add opens with. They fall
    // by 1, as OK requires, and later tests count on them: the fourth is 11 and the ninth 6.
    for (int i = 0; i < 9; ++i)
        editor.texts.forward[static_cast<std::size_t>(i)] = std::to_string(14 - i);
    editor.texts.reverse[0] = "12";
    editor.texts.reverse[1] = "10";
    return editor;
}

// An Add needs no tables, so Open takes a null pointer. What it opens on would not pass OK as it
// stands: the torque of 0 is below the limit and the names are blank.
TEST(TransmissionEditorValues, AnAddOpensOnNineAndTwoGearsOfRatioOne)
{
    CTransEdValues editor(TransEdMode::Add, CUnitSettings(), TRANS_ED_SELECTION{"Kelder", "KA-3000", 6});
    EXPECT_EQ(editor.Open(nullptr), "");
    EXPECT_EQ(editor.texts.forwardCount, "9");
    EXPECT_EQ(editor.texts.reverseCount, "2");
    // Goes through all the forward fields, also those past the ninth gear, and they hold 1 as
    // well.
    for (const std::string& ratio : editor.texts.forward)
        EXPECT_EQ(ratio, "1");
    EXPECT_EQ(editor.texts.torque, "0");
    // An add starts from nothing, whatever was selected.
    EXPECT_EQ(editor.texts.manufacturer, "");
    EXPECT_EQ(editor.texts.model, "");
}

// Check works on the texts alone and needs no table. The cases with two faults fix the order: the
// forward count before the maker's length, the forward ratios before the reverse ones, and the
// torque before the blank names. A change of that order changes which prompt the user sees first.
TEST(TransmissionEditorValues, TheChecksInTheirOrder)
{
    const std::string wholeNumber = "Please enter a whole number.";
    const std::string ratioRange = "Please enter a number between 0.5 and 30.";
    // One text to replace, named by a member pointer so that a single table can reach different
    // fields.
    struct EDIT {
        std::string TRANS_ED_TEXTS::*field;
        const char* text;
    };
    // Each case starts from an editor that passes and changes just what it lists. Ratio indexes
    // count from 0, so index 3 is the fourth gear; with nine and two gears, indexes 9 and 2 are
    // the first that Check must leave alone. In Nm, 100 lb-ft is 135.582 and 10000 lb-ft is
    // 13558.2, so 13558.3 is refused and the low end is taken as offered.
    const struct {
        const char* name;
        int preset;
        std::vector<EDIT> edits;
        std::vector<std::pair<int, const char*>> forward; // ratio index, text
        std::vector<std::pair<int, const char*>> reverse;
        EditorRefusal prompt;
        TransEdField field;
        int index;
    } cases[] = {
        {"all taken", 0, {}, {}, {}, EditorRefusal(), TransEdField::None, 0},
        {"two forward gears",
         0,
         {{&TRANS_ED_TEXTS::forwardCount, "2"}},
         {},
         {},
         "Please enter a number between 3 and 18.",
         TransEdField::ForwardCount,
         0},
        {"a part of a gear",
         0,
         {{&TRANS_ED_TEXTS::forwardCount, "9.5"}},
         {},
         {},
         wholeNumber,
         TransEdField::ForwardCount,
         0},
        {"a maker too long",
         0,
         {{&TRANS_ED_TEXTS::manufacturer, "Nordwerk9"}},
         {},
         {},
         "Enter no more than 8 characters.",
         TransEdField::Manufacturer,
         0},
        {"the gear count before the maker",
         0,
         {{&TRANS_ED_TEXTS::manufacturer, "Nordwerk9"}, {&TRANS_ED_TEXTS::forwardCount, "19"}},
         {},
         {},
         "Please enter a number between 3 and 18.",
         TransEdField::ForwardCount,
         0},
        {"a model too long",
         0,
         {{&TRANS_ED_TEXTS::model, "0123456789012345678901234567890"}},
         {},
         {},
         "Enter no more than 30 characters.",
         TransEdField::Model,
         0},
        {"no reverse gear",
         0,
         {{&TRANS_ED_TEXTS::reverseCount, "0"}},
         {},
         {},
         "Please enter a number between 1 and 4.",
         TransEdField::ReverseCount,
         0},
        {"a forward ratio too large", 0, {}, {{3, "31"}}, {}, ratioRange, TransEdField::Forward, 3},
        {"a reverse ratio too small", 0, {}, {}, {{1, "0.4"}}, ratioRange, TransEdField::Reverse, 1},
        {"the forward ratios before the reverse",
         0,
         {},
         {{8, "x"}},
         {{0, "x"}},
         "Please enter a number.",
         TransEdField::Forward,
         8},
        {"a ratio past the gear count is not checked",
         0,
         {},
         {{9, "x"}},
         {{2, "x"}},
         EditorRefusal(),
         TransEdField::None,
         0},
        {"a torque below 100 lb-ft",
         0,
         {{&TRANS_ED_TEXTS::torque, "99"}},
         {},
         {},
         "Please enter a number between 100 and 10000.",
         TransEdField::Torque,
         0},
        {"a torque in Nm",
         1,
         {{&TRANS_ED_TEXTS::torque, "13558.3"}},
         {},
         {},
         "Please enter a number between 135.582 and 13558.2.",
         TransEdField::Torque,
         0},
        {"the Nm ends as offered",
         1,
         {{&TRANS_ED_TEXTS::torque, "135.582"}},
         {},
         {},
         EditorRefusal(),
         TransEdField::None,
         0},
        {"a blank maker",
         0,
         {{&TRANS_ED_TEXTS::manufacturer, " "}},
         {},
         {},
         "No manufacturer has been selected",
         TransEdField::Manufacturer,
         0},
        {"no model",
         0,
         {{&TRANS_ED_TEXTS::model, ""}},
         {},
         {},
         "No model has been entered",
         TransEdField::Model,
         0},
        {"the torque before the blank names",
         0,
         {{&TRANS_ED_TEXTS::model, ""}, {&TRANS_ED_TEXTS::torque, "0"}},
         {},
         {},
         "Please enter a number between 100 and 10000.",
         TransEdField::Torque,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case, so the edits of one do not reach the next.
        CTransEdValues editor = addEditor(c.preset);
        for (const EDIT& edit : c.edits)
            editor.texts.*edit.field = edit.text;
        for (const auto& [index, text] : c.forward)
            editor.texts.forward[static_cast<std::size_t>(index)] = text;
        for (const auto& [index, text] : c.reverse)
            editor.texts.reverse[static_cast<std::size_t>(index)] = text;
        const TRANS_ED_PROMPT prompt = editor.Check();
        EXPECT_EQ(prompt.text, c.prompt);
        EXPECT_EQ(prompt.field, c.field);
        // The index has a meaning for the ratio fields; for the others it is 0.
        EXPECT_EQ(prompt.index, c.index);
    }
}

// The Leave methods run when the user leaves a count field. They keep the ratio texts in step with
// the count, and later calls build on the count that the earlier ones left, so the steps here
// depend on their order.
TEST(TransmissionEditorValues, AGearCountLeftGrowsOrEmptiesTheRatioFields)
{
    CTransEdValues editor = addEditor();
    // The last ratio in use is given a value of its own, so that the three fields added for 12
    // gears can be seen to copy it.
    editor.texts.forward[8] = "2.5";
    // The count is the number's size, and added fields copy the last ratio.
    editor.texts.forwardCount = "-12";
    EXPECT_EQ(editor.LeaveForwardCount(), "");
    EXPECT_EQ(editor.ForwardCount(), 12);
    EXPECT_EQ(editor.texts.forwardCount, "12");
    for (std::size_t i = 9; i < 12; ++i)
        EXPECT_EQ(editor.texts.forward[i], "2.5") << i;

    editor.texts.forwardCount = "4";
    EXPECT_EQ(editor.LeaveForwardCount(), "");
    // The fields from the fifth gear on are emptied, so no old ratio comes back unseen when the
    // count grows again.
    for (std::size_t i = 4; i < 12; ++i)
        EXPECT_EQ(editor.texts.forward[i], "") << i;
    // The gears that remain keep their ratios: 14 - 3 = 11 for the fourth.
    EXPECT_EQ(editor.texts.forward[3], "11");

    // Out of range: the old count stays, and its text comes back.
    const struct {
        std::string (CTransEdValues::*leave)();
        std::string TRANS_ED_TEXTS::*text;
        const char* typed;
        const char* prompt;
        const char* shown;
    } refused[] = {
        {&CTransEdValues::LeaveForwardCount, &TRANS_ED_TEXTS::forwardCount, "19",
         "The number of forward gears must be between 1 and 18", "4"},
        {&CTransEdValues::LeaveForwardCount, &TRANS_ED_TEXTS::forwardCount, "none",
         "The number of forward gears must be between 1 and 18", "4"},
        {&CTransEdValues::LeaveForwardCount, &TRANS_ED_TEXTS::forwardCount, "1e9",
         "The number of forward gears must be between 1 and 18", "4"},
        {&CTransEdValues::LeaveReverseCount, &TRANS_ED_TEXTS::reverseCount, "5",
         "The number of reverse gears must be between 0 and 4", "2"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        editor.texts.*r.text = r.typed;
        EXPECT_EQ((editor.*r.leave)(), r.prompt);
        EXPECT_EQ(editor.texts.*r.text, r.shown);
    }
    // The refusals restored the texts; the counts themselves must be unchanged too.
    EXPECT_EQ(editor.ForwardCount(), 4);
    EXPECT_EQ(editor.ReverseCount(), 2);

    // Reverse gears grown from none start at the first forward ratio.
    editor.texts.reverseCount = "0";
    EXPECT_EQ(editor.LeaveReverseCount(), "");
    EXPECT_EQ(editor.texts.reverse[0], "");
    editor.texts.reverseCount = "2";
    EXPECT_EQ(editor.LeaveReverseCount(), "");
    EXPECT_EQ(editor.texts.reverse[0], "14");
    EXPECT_EQ(editor.texts.reverse[1], "14");
}

// Accept goes beyond Check: the ratios must fall, the model must be new for its maker, and then
// the record is stored. The three parts below load their own table, so none of them sees what
// another did in memory.
TEST_F(DataEditorValues, TheTransmissionEditorsOKOnTheTable)
{
    // The makers known to the editor. A typed maker is matched with them regardless of letter
    // case; one not in the list, such as Acme, is accepted as new.
    const std::vector<std::string> makers = {"Kelder"};
    const auto accept = [&](CTransEdValues& editor, CTransmissionDataFile& table, AccessLevel level) {
        return editor.Accept(table, makers, level);
    };

    // Ratios must fall: the first that does not is named.
    {
        CTransmissionDataFile table;
        ASSERT_EQ(table.Load(), 0);
        CTransEdValues editor = addEditor();
        // The ratios now run 14, 13, 12, 11, 12. The fifth is larger than the fourth, so the
        // prompt says 5, counting from 1, and the index says 4, counting from 0.
        editor.texts.forward[4] = "12";
        const TRANS_ED_PROMPT prompt = accept(editor, table, AccessLevel::Engineering);
        EXPECT_EQ(prompt.text, "Forward gear ratios are not in descending order; ratio number 5 is the first "
                               "incorrect ratio");
        EXPECT_EQ(prompt.field, TransEdField::Forward);
        EXPECT_EQ(prompt.index, 4);

        editor = addEditor();
        // Equal to the first reverse ratio: a ratio that stays level is refused just like one that
        // rises.
        editor.texts.reverse[1] = "12";
        EXPECT_EQ(
            accept(editor, table, AccessLevel::Engineering).text,
            "Reverse gear ratios are not in descending order; ratio number 2 is the first incorrect ratio");
        // Neither refusal may leave a record behind.
        EXPECT_EQ(table.FindTransmission(transmission("Acme", "New", 9)), nullptr);
    }

    // A model the listed maker has already, the maker typed in another case.
    {
        CTransmissionDataFile table;
        ASSERT_EQ(table.Load(), 0);
        CTransEdValues editor = addEditor();
        editor.texts.manufacturer = "KELDER";
        // The stored box has six gears and the editor nine, yet the model is refused: the maker
        // and the name decide here, not the gear count.
        editor.texts.model = "KA-3000";
        const TRANS_ED_PROMPT prompt = accept(editor, table, AccessLevel::Engineering);
        EXPECT_EQ(prompt.text, "Error: The Transmission Model Name you entered already exists!");
        EXPECT_EQ(prompt.field, TransEdField::Model);
        // The maker's text takes the spelling of the list, even though the entry as a whole was
        // refused.
        EXPECT_EQ(editor.texts.manufacturer, "Kelder");
    }

    // Who added a record marks it; a torque typed in Nm is stored in lb-ft.
    const struct {
        const char* name;
        AccessLevel level;
        bool sales;
    } adders[] = {{"sales", AccessLevel::Sales, true},
                  {"engineering", AccessLevel::Engineering, false},
                  {"administrator", AccessLevel::Administrator, false}};
    for (const auto& a : adders) {
        SCOPED_TRACE(a.name);
        // The cases add the same record, so the table has to be rebuilt or the second would be
        // refused as a duplicate.
        freshTables();
        CTransmissionDataFile table;
        ASSERT_EQ(table.Load(), 0);
        CTransEdValues editor = addEditor(1);
        // 2033.73 / 1.355818 is 1500 lb-ft to the nearest whole number.
        editor.texts.torque = "2033.73"; // 1500 lb-ft
        EXPECT_EQ(accept(editor, table, a.level).text, EditorRefusal());
        const CTransmissionData* added = table.FindTransmission(transmission("Acme", "New", 9));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_NForwardGears, 9);
        EXPECT_EQ(added->m_TorqueLimit, 1500);
        EXPECT_EQ(added->m_Sales, a.sales);
        // The ninth text was 14 - 8 = 6, so the last gear in use reached the record.
        EXPECT_EQ(added->m_FRatio[8], 6.0);
    }
}

// The lead-in of the falling-ratios prompt is a plain text, so a translation
// of it is not checked for conversions when installed: it must be shown as
// written, never read as a format (here it would read ten texts that were
// never passed).
TEST_F(DataEditorValues, TheRatioPromptShowsATranslatedLeadInAsWritten)
{
    // The two lead-ins hold conversions that a formatting call would act on, and the %n among them
    // would even write through an argument. The third text is a real format, whose %d takes the
    // number of the ratio.
    const std::unordered_map<unsigned, std::string> spanish{
        {IDS_FORWARD_NOT_DESCENDING, "Relaciones %s%s%s%s%s%s%s%s%s%s "},
        {IDS_REVERSE_NOT_DESCENDING, "Reversa %n%p%08lX "},
        {IDS_RATIO_FIRST_INCORRECT.id, "en orden; la relaci\u00f3n %d es la primera incorrecta"}};
    const CScopedTranslation installed(spanish);
    // The three texts must be installed, otherwise the prompts below would come from the built-in
    // table and prove nothing. The translation has to stay in force for both calls of Accept.
    EXPECT_EQ(installed.Refused(), std::vector<unsigned>{});

    CTransmissionDataFile table;
    ASSERT_EQ(table.Load(), 0);
    const std::vector<std::string> makers = {"Kelder"};
    CTransEdValues editor = addEditor();
    editor.texts.forward[4] = "12";
    EXPECT_EQ(editor.Accept(table, makers, AccessLevel::Engineering).text,
              "Relaciones %s%s%s%s%s%s%s%s%s%s en orden; la relaci\u00f3n 5 es la primera incorrecta");
    // A fresh editor, because the forward ratios are checked first and the fault left there would
    // hide the reverse one.
    editor = addEditor();
    editor.texts.reverse[1] = "12";
    EXPECT_EQ(editor.Accept(table, makers, AccessLevel::Engineering).text,
              "Reversa %n%p%08lX en orden; la relaci\u00f3n 2 es la primera incorrecta");
}

// A metric user sees 2711.64 Nm for 2000 lb-ft. Changing only the model must store exactly 2000
// again, and so must a typed figure that is a little off through rounding.
TEST_F(DataEditorValues, AModifiedTransmissionKeepsAnUntouchedTorqueInPoundFeet)
{
    CTransmissionDataFile table;
    CAutomaticGearDataFile gears;
    CConverterLossDataFile losses;
    CTorqueConverterDataFile converters;
    ASSERT_EQ(table.Load(), 0);
    // Opening for Modify reads the record from the tables, unlike an Add. The transmission table
    // alone is loaded, which is enough for this manual box.
    const CTransmissionTables tables{table, gears, losses, converters};
    // Typed in Nm, the torque is taken to the nearest lb-ft: 2711.6 Nm is
    // 1999.97 lb-ft.
    for (const char* torque : {"", "2711.6"}) {
        SCOPED_TRACE(*torque ? "typed" : "untouched");
        CTransEdValues editor(TransEdMode::Modify, presetUnits(1),
                              TRANS_ED_SELECTION{"Kelder", "KA-3000", 6});
        ASSERT_EQ(editor.Open(&tables), "");
        // 2000 lb-ft is 2711.64 Nm.
        EXPECT_EQ(editor.texts.torque, "2711.64");
        EXPECT_EQ(editor.texts.forward[2], "3.2");
        EXPECT_EQ(editor.texts.reverseCount, "1");
        if (*torque)
            editor.texts.torque = torque;
        editor.texts.model = "KA-3001";
        EXPECT_EQ(editor.Accept(table, {"Kelder"}, AccessLevel::Engineering).text, EditorRefusal());
        // The model is part of the key, so the editor has to report the change.
        EXPECT_TRUE(editor.KeyChanged());
        const CTransmissionData* stored = table.FindTransmission(transmission("Kelder", "KA-3001", 6));
        ASSERT_NE(stored, nullptr);
        // The typed 2711.6 Nm is 1999.97 lb-ft; cutting off the fraction would store 1999.
        EXPECT_EQ(stored->m_TorqueLimit, 2000);
        EXPECT_EQ(stored->m_FRatio[5], 1.0);
        // Back as it was for the next round.
        CTransEdValues back(TransEdMode::Modify, CUnitSettings(), TRANS_ED_SELECTION{"Kelder", "KA-3001", 6});
        ASSERT_EQ(back.Open(&tables), "");
        back.texts.model = "KA-3000";
        // Both rounds share one table in memory, so the rename must be undone there. The assertion
        // stops the test if that fails, because the next round could not open its record.
        ASSERT_EQ(back.Accept(table, {"Kelder"}, AccessLevel::Engineering).text, EditorRefusal());
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
