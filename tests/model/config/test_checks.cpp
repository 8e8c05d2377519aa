// The checks after a component change, the engine and transmission check, the
// advisory notes' window hooks, and the title and subject.
#include "model/config/config_test_support.h"

#include "foundation/current_user.h"
#include "foundation/services.h"
#include "foundation/string_table.h"

namespace {
namespace TORVANE_UNITY_ID {

// The vocation code of the default application. SetUp asserts this, because with any other code
// the compatibility row would match nothing and the tests would fail for the wrong reason.
constexpr int kLineHaulVocation = 2521;

// Expected messages are read from the string table by id, so rewording a message does not break
// the tests.
std::string Text(unsigned id)
{
    return LoadStringOrThrow(id);
}

// The automatic in a line-haul tractor, allowed by the compatibility data
// unless a test takes that away.
class CompatibilityChecks : public ::testing::Test {
protected:
    // Builds a state in which nothing is wrong, so that each test breaks one thing. The row must
    // name the same vocation, engine, transmission and converter as the automatic, and 1700 lb-ft
    // leaves room above the engine's peak of 1650, which keeps the torque check quiet.
    void SetUp() override
    {
        tables.Allow(kLineHaulVocation, RATED_ENGINE_ID);
        automatic = AutomaticConfig(tables);
        automatic->GetTransmission().SetTorqueLimit(1700);
        manual = ManualConfig(tables);
        ASSERT_EQ(automatic->GetApplication().GetVocationCode(), kLineHaulVocation);
    }

    ConfigTables tables;
    std::unique_ptr<CConfig> automatic;
    std::unique_ptr<CConfig> manual;
};

// Walks from a full match to a wrong converter to a wrong vocation, checking the two queries, the
// message and the flag at each stage.
TEST_F(CompatibilityChecks, TransmissionAndConverterAgainstTheData)
{
    CScopedRecordingSink sink;
    EXPECT_TRUE(automatic->IsTransmissionCompatible(tables.Tables()));
    EXPECT_TRUE(automatic->IsConverterCompatible(tables.Tables()));
    automatic->CheckCompatibility(COMPONENT_ENGINE, true, tables.Tables());
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(automatic->GetStatus(COMPONENT_TRANSMISSION), STATUS_SET);

    // Another converter: the transmission stays allowed, its converter is not.
    automatic->GetTransmission().SetConverterNumber(8);
    EXPECT_TRUE(automatic->IsTransmissionCompatible(tables.Tables()));
    EXPECT_FALSE(automatic->IsConverterCompatible(tables.Tables()));
    // The application is given as the changed component, yet the flag lands on the transmission,
    // the part that has to be chosen again.
    automatic->CheckCompatibility(COMPONENT_APPLICATION, true, tables.Tables());
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{Text(61287)});
    EXPECT_EQ(automatic->GetStatus(COMPONENT_TRANSMISSION), STATUS_FLAGGED);

    // Another vocation: neither; only the transmission's message shows.
    sink.Sink().Clear();
    // The flag from the previous stage is removed first. Otherwise the flag checked below could be
    // the old one, and a component that is not set would stop the lookup altogether.
    automatic->SetStatus(COMPONENT_TRANSMISSION, STATUS_SET);
    automatic->GetApplication().m_AppCode = 3;
    EXPECT_FALSE(automatic->IsTransmissionCompatible(tables.Tables()));
    automatic->CheckCompatibility(COMPONENT_TRANSMISSION, true, tables.Tables());
    // Exactly one message: a refused transmission hides the converter's message 61287, as a
    // refused transmission makes its converter beside the point.
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{Text(61286)});
    EXPECT_EQ(automatic->GetStatus(COMPONENT_TRANSMISSION), STATUS_FLAGGED);

    // Manuals and configurations with a component not set are not asked about.
    EXPECT_TRUE(manual->IsTransmissionCompatible(tables.Tables()));
    EXPECT_TRUE(manual->IsConverterCompatible(tables.Tables()));
    // The wrong vocation is still in force, so the true answers below come from the skipped lookup
    // and not from a match.
    automatic->SetStatus(COMPONENT_ENGINE, STATUS_NOT_SET);
    EXPECT_TRUE(automatic->IsTransmissionCompatible(tables.Tables()));
    EXPECT_TRUE(automatic->IsConverterCompatible(tables.Tables()));
}

// With cruise in use the engine has two ratings, each looked up under its own id, and both rows
// must exist. The row from SetUp is for RATED_ENGINE_ID and helps neither.
TEST_F(CompatibilityChecks, ACruisePairingNeedsBothRatingsListed)
{
    auto paired = AssembledConfig(tables, MakeAutomaticRecord(), PAIRING_ID, 1);
    ASSERT_EQ(paired->GetEngine().GetCruiseRating().InUse, 1);
    // The pairing's rated rating carries the pairing's id.
    tables.Allow(kLineHaulVocation, PAIRING_ID);
    // One row of the two is in place. A check of the first rating alone would already say yes
    // here.
    EXPECT_FALSE(paired->IsTransmissionCompatible(tables.Tables())) << "the cruise engine is not listed";
    EXPECT_FALSE(paired->IsConverterCompatible(tables.Tables()));
    tables.Allow(kLineHaulVocation, CRUISE_ENGINE_ID);
    EXPECT_TRUE(paired->IsTransmissionCompatible(tables.Tables()));
    EXPECT_TRUE(paired->IsConverterCompatible(tables.Tables()));
}

// One component change and its expected outcome. Components are numbered from 0, so a flagged
// value of -1 matches none and means that every status stays as it was.
struct PairingCase {
    const char* what;
    int changed;
    bool automatic;
    int axleSpeeds;
    int auxRatios;
    std::vector<unsigned> messages;
    int flagged; // the component flagged, or -1
};

TEST_F(CompatibilityChecks, PairingsThatCannotBeBuilt)
{
    // The flag goes to the other side of the pairing, not to the part just chosen: choosing the
    // box flags the axles, choosing the axles flags the transmission. The automatic is reported
    // only when the transmission is the change. The last three rows keep both conflicts in place
    // and show that a change to another component does not raise them.
    const PairingCase cases[] = {
        {"automatic chosen with a two-speed axle",
         COMPONENT_TRANSMISSION,
         true,
         2,
         0,
         {61295},
         COMPONENT_AXLES},
        {"two-speed axle chosen behind an automatic", COMPONENT_AXLES, true, 2, 0, {}, -1},
        {"auxiliary box chosen with a two-speed axle",
         COMPONENT_TRANSMISSION,
         false,
         2,
         2,
         {61228},
         COMPONENT_AXLES},
        {"two-speed axle chosen behind an auxiliary box",
         COMPONENT_AXLES,
         false,
         2,
         2,
         {61228},
         COMPONENT_TRANSMISSION},
        {"auxiliary box on a one-speed axle", COMPONENT_TRANSMISSION, false, 1, 2, {}, -1},
        {"tires changed", COMPONENT_TIRES, true, 2, 2, {}, -1},
        {"driveline changed", COMPONENT_DRIVELINE, true, 2, 2, {}, -1},
        {"accessories changed", COMPONENT_ACCESSORIES, true, 2, 2, {}, -1},
    };
    for (const PairingCase& c : cases) {
        auto config = c.automatic ? AutomaticConfig(tables) : ManualConfig(tables);
        config->GetAxles().SetSpeedCount(static_cast<std::uint8_t>(c.axleSpeeds));
        config->GetTransmission().SetAuxRatioCount(static_cast<std::uint8_t>(c.auxRatios));
        // Without show the messages are held back, but the flags must come out the same.
        for (bool show : {true, false}) {
            // The previous pass may have left a component flagged, so each pass starts with all of
            // them set.
            for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
                config->SetStatus(component, STATUS_SET);
            CScopedRecordingSink sink;
            config->CheckCompatibility(c.changed, show, tables.Tables());
            std::vector<std::string> expected;
            if (show) {
                for (unsigned id : c.messages)
                    expected.push_back(Text(id));
            }
            EXPECT_EQ(MessageTexts(sink), expected) << c.what << " show " << show;
            // Looks at every component, so a flag on the wrong one fails as surely as a missing
            // flag.
            for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component)
                EXPECT_EQ(config->GetStatus(component), component == c.flagged ? STATUS_FLAGGED : STATUS_SET)
                    << c.what << " component " << component;
        }
    }
}

TEST_F(CompatibilityChecks, EngineAgainstVehicleAndTransmission)
{
    CScopedRecordingSink sink;
    // The rating's vehicle type is checked against the application's. The default tractor passes
    // as a truck, and type 3 below does not.
    EditRating(manual->GetEngine(), [&](CEngineRating& r) { r.VehType = 1; }); // trucks only
    manual->CheckCompatibility(COMPONENT_APPLICATION, true, tables.Tables());
    EXPECT_TRUE(sink.Messages().empty());
    manual->GetApplication().m_VehicleType = 3; // a transit bus
    manual->CheckCompatibility(COMPONENT_APPLICATION, true, tables.Tables());
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{Text(61239)});
    EXPECT_EQ(manual->GetStatus(COMPONENT_ENGINE), STATUS_FLAGGED);

    // Peak torque 1650 lb-ft against the transmission's capacity.
    sink.Sink().Clear();
    manual->SetStatus(COMPONENT_ENGINE, STATUS_SET);
    // The capacity is inclusive: 1650 lb-ft of peak torque passes at a limit of 1650 and fails at
    // 1649.
    manual->GetTransmission().SetTorqueLimit(1650);
    EXPECT_TRUE(manual->IsTorqueWithinLimit()) << "at the capacity";
    manual->GetTransmission().SetTorqueLimit(1649);
    EXPECT_FALSE(manual->IsTorqueWithinLimit());
    // The bus is still in place, yet a changed engine brings up the torque message alone. The flag
    // goes to the transmission, which is the part too weak for the engine.
    manual->CheckCompatibility(COMPONENT_ENGINE, true, tables.Tables());
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{Text(61290)});
    EXPECT_EQ(manual->GetStatus(COMPONENT_TRANSMISSION), STATUS_FLAGGED);
    manual->SetStatus(COMPONENT_TRANSMISSION, STATUS_SET);
    // The engine's limit of 1500 lb-ft replaces its peak of 1650 in the comparison, so the
    // transmission's 1649 is enough again.
    ASSERT_TRUE(manual->GetEngine().SetTorqueLimit(1500, 1.0));
    EXPECT_TRUE(manual->IsTorqueWithinLimit()) << "the engine's own limit is in force";
    EXPECT_FALSE(manual->GetEngine().SetTorqueLimit(0, 1.0));
    // Flagged counts as not set: torque is compared only while the engine's status is STATUS_SET,
    // and otherwise the answer is true.
    manual->SetStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
    EXPECT_TRUE(manual->IsTorqueWithinLimit()) << "an engine not set";
    EXPECT_TRUE(ContainsValue(7, {3, 7, 9}));
    EXPECT_FALSE(ContainsValue(8, {3, 7, 9}));
    // An empty list holds nothing, so the answer is false and not "no restriction".
    EXPECT_FALSE(ContainsValue(8, {}));
}

// The check has two results, the converter match and the gear steps. Both are wiped first, because
// AssembledConfig has already filled them and old values would pass for new ones.
TEST(EngineTransmissionCheck, NeedsEveryDrivenComponentSet)
{
    ConfigTables tables;
    auto config = AutomaticConfig(tables);
    EditSteps(config->GetTransmission(), Direction::Forward,
              [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
    EditConverter(config->GetTransmission(), [&](CTorqueConverter& k) { k.m_EngineRpm.fill(0.0); });
    // One needed component missing stops the whole check, even with a rebuild asked for.
    config->SetStatus(COMPONENT_ACCESSORIES, STATUS_NOT_SET);
    config->CheckEngineTransmission(true);
    EXPECT_EQ(config->GetTransmission().GetStepCount(Direction::Forward), 0) << "nothing at all";
    EXPECT_EQ(config->GetPhysics().GetConverterStallRpm(), 0.0);

    config->SetStatus(COMPONENT_ACCESSORIES, STATUS_SET);
    config->SetStatus(COMPONENT_APPLICATION, STATUS_FLAGGED);
    config->SetStatus(COMPONENT_DRIVELINE, STATUS_NOT_SET);
    // The argument governs only the gear steps. The converter is matched to the engine either way,
    // which is why the stall speed appears while the step count stays 0.
    config->CheckEngineTransmission(false);
    EXPECT_GT(config->GetPhysics().GetConverterStallRpm(), 1000.0)
        << "application and driveline are not needed";
    EXPECT_EQ(config->GetTransmission().GetStepCount(Direction::Forward), 0) << "no rebuild asked for";
    config->CheckEngineTransmission(true);
    EXPECT_GT(config->GetTransmission().GetStepCount(Direction::Forward), 0);
}

// When no match is found the accessories are flagged, since their losses are what leaves the
// engine too little for the converter, and the check ends before the steps are built.
TEST(EngineTransmissionCheck, AnEngineThatCannotDriveTheConverterFlagsTheAccessories)
{
    ConfigTables tables;
    auto config = AutomaticConfig(tables);
    // Cleared so that a count of 0 at the end proves the rebuild was skipped.
    EditSteps(config->GetTransmission(), Direction::Forward,
              [&](std::vector<GEAR_ENTRY>& steps) { steps.clear(); });
    // Accessories that take more than the engine gives.
    config->GetAccessories().SetUserLosses(1);
    // Whether read as hp or lb-ft, 2000 is beyond the fixture engine's 450 hp and 1650 lb-ft.
    config->GetAccessories().SetRatedSpeedLoss(2000, 1.0);
    config->GetAccessories().SetPeakTorqueLoss(2000, 1.0);
    CScopedRecordingSink sink;
    config->CheckEngineTransmission(true);
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{Text(1668)});
    EXPECT_EQ(config->GetStatus(COMPONENT_ACCESSORIES), STATUS_FLAGGED);
    EXPECT_EQ(config->GetTransmission().GetStepCount(Direction::Forward), 0) << "the steps are not rebuilt";
}

// SHIFT_VX9 survives only with a listed engine model and the VX9 transmission; otherwise the check
// changes it to SHIFT_PROGRESSIVE.
TEST(EngineTransmissionCheck, TheAutomatedScheduleOnlyBehindItsEngines)
{
    ConfigTables tables;
    struct Case {
        const char* engineModel;
        const char* transmissionModel;
        std::uint8_t schedule;
        std::uint8_t after;
    };
    // Engine models are compared exactly: "vk14" in small letters and "VK14 " with a trailing
    // blank both lose the schedule. The last row shows that a schedule other than SHIFT_VX9 is
    // left alone, even behind an engine that is not listed.
    const Case cases[] = {
        {"VK14", "VX9 12", SHIFT_VX9, SHIFT_VX9},           {"VK11", "VX9 12", SHIFT_VX9, SHIFT_VX9},
        {"VK13", "VX9 12", SHIFT_VX9, SHIFT_PROGRESSIVE},   {"vk14", "VX9 12", SHIFT_VX9, SHIFT_PROGRESSIVE},
        {"VK14 ", "VX9 12", SHIFT_VX9, SHIFT_PROGRESSIVE},  {"VK14", "KS-10", SHIFT_VX9, SHIFT_PROGRESSIVE},
        {"VK13", "VX9 12", SHIFT_STANDARD, SHIFT_STANDARD},
    };
    for (const Case& c : cases) {
        auto config = ManualConfig(tables);
        EditRating(config->GetEngine(), [&](CEngineRating& r) { r.Model = c.engineModel; });
        config->GetTransmission().SetModel(c.transmissionModel);
        config->GetTransmission().SetShiftSchedule(c.schedule);
        config->CheckEngineTransmission(true);
        EXPECT_EQ(config->GetTransmission().GetShiftSchedule(), c.after)
            << c.engineModel << " " << c.transmissionModel;
    }
    auto config = ManualConfig(tables);
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.Model = "VK14"; });
    config->GetTransmission().SetModel("VX9 12");
    // The right engine and transmission are not enough: the answer is true only while the
    // transmission is actually on SHIFT_VX9.
    config->GetTransmission().SetShiftSchedule(SHIFT_USER);
    EXPECT_FALSE(config->AllowsAutomatedSchedule());
    config->GetTransmission().SetShiftSchedule(SHIFT_VX9);
    EXPECT_TRUE(config->AllowsAutomatedSchedule());
    // Copied after the schedule is set, so the engine model is the only difference. Given an
    // argument, the method judges that configuration instead of the one it is called on.
    CConfig other(*config);
    EditRating(other.GetEngine(), [&](CEngineRating& r) { r.Model = "VK13"; });
    EXPECT_FALSE(config->AllowsAutomatedSchedule(&other)) << "the configuration asked about";
}

// The notes window through a recording factory; the recording sink answers
// every question with its default, Yes.
class NotesWindow : public ::testing::Test {
protected:
    // The window lives outside the fixture and its destructor counts into factory.log. It must go
    // here, while the factory member still exists; left until later, it would write to a log
    // already destroyed.
    void TearDown() override { DestroyConfigWarnDlg(); }

    ConfigTables tables;
    RecordingNotesFactory factory;
    CScopedRecordingSink sink;
};

// Follows one window through its life: offered and created, refilled while open, and destroyed
// with the last note.
TEST_F(NotesWindow, OfferedWhenNotesAppearAndShownOnYes)
{
    auto config = AutomaticConfig(tables);
    // The offer needs equal first and second arguments, true as the third, and notes where there
    // were none before. The tests below break these conditions one by one.
    config->UpdateAdvisoryNotes(0, 0, true);
    ASSERT_GT(config->GetAdvisoryNoteCount(), 0);
    const std::string question = Text(1664) + Text(1665);
    // An assertion, because the next lines index the first message.
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, question);
    // The mask leaves only the button part of the flags, so an icon or default-button flag does
    // not matter.
    EXPECT_EQ(sink.Messages()[0].flags & MB_BUTTONMASK, MB_YESNO);
    EXPECT_TRUE(IsConfigWarnDlgOpen());
    EXPECT_EQ(factory.log.created, 1);
    EXPECT_EQ(factory.log.shown, config->GetAdvisoryNotes()->m_Warnings);

    // Open: refreshed, not asked again.
    config->UpdateAdvisoryNotes(0, 0, true);
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(factory.log.refilled, 1);
    EXPECT_EQ(factory.log.created, 1);

    // The last note gone: the window goes.
    config->SetStatus(COMPONENT_TIRES, STATUS_NOT_SET);
    config->UpdateAdvisoryNotes(0, 0, true);
    EXPECT_EQ(config->GetAdvisoryNoteCount(), 0);
    EXPECT_FALSE(IsConfigWarnDlgOpen());
    EXPECT_EQ(GetConfigWarnDlg(), nullptr);
    EXPECT_EQ(factory.log.destroyed, 1);
}

// Stands in for a user who declines, recording each question so that a test can tell "asked and
// refused" from "never asked".
class AnswersNo : public CMessageSink {
public:
    int Show(const std::string& text, unsigned, unsigned) override
    {
        asked.push_back(text);
        return IDNO;
    }
    std::vector<std::string> asked;
};

TEST_F(NotesWindow, NotOfferedUnlessAskedAndNotShownOnNo)
{
    auto config = AutomaticConfig(tables);
    config->UpdateAdvisoryNotes(0, 1, true);
    EXPECT_TRUE(sink.Messages().empty()) << "first and second differ";
    EXPECT_FALSE(IsConfigWarnDlgOpen());
    EXPECT_NE(GetConfigWarnDlg(), nullptr) << "the window object is made, not shown";

    // These are the arguments that made the offer in the test above. The call before has already
    // computed the notes, so they are not new and no question follows.
    config->UpdateAdvisoryNotes(0, 0, true);
    EXPECT_TRUE(sink.Messages().empty()) << "the notes were there before";

    // Each further case needs a new configuration, because one that already has notes would stay
    // silent for that reason alone.
    auto fresh = AutomaticConfig(tables);
    fresh->UpdateAdvisoryNotes(2, 2, false);
    EXPECT_TRUE(sink.Messages().empty()) << "not asked to offer";

    auto another = AutomaticConfig(tables);
    AnswersNo no;
    SetMessageSink(&no);
    another->UpdateAdvisoryNotes(0, 0, true);
    // The recording sink must be back before the local sink goes out of scope, or later messages
    // would go to a destroyed object.
    SetMessageSink(&sink.Sink());
    EXPECT_EQ(no.asked.size(), 1u);
    EXPECT_FALSE(IsConfigWarnDlgOpen());
}

// Showing does not compute: the window gets whatever the last update left, so UpdateAdvisoryNotes
// has to run first.
TEST_F(NotesWindow, ShownOnRequest)
{
    auto config = AutomaticConfig(tables);
    config->ShowAdvisoryNotes();
    EXPECT_FALSE(IsConfigWarnDlgOpen()) << "the notes are shown as last computed: none yet";
    EXPECT_EQ(MessageTexts(sink), std::vector<std::string>{Text(1663)});

    // Unequal numbers and false as the third argument: the notes are computed without a question.
    config->UpdateAdvisoryNotes(0, 1, false);
    config->ShowAdvisoryNotes();
    EXPECT_TRUE(IsConfigWarnDlgOpen());
    EXPECT_EQ(factory.log.created, 1);

    sink.Sink().Clear();
    CConfig incomplete;
    // Another configuration takes over the same window. It has no notes, so the open window
    // closes, and unlike the complete configuration above it does not report message 1663.
    incomplete.UpdateAdvisoryNotes(0, 1, false);
    incomplete.ShowAdvisoryNotes();
    EXPECT_FALSE(IsConfigWarnDlgOpen()) << "no notes: the window closes";
    EXPECT_TRUE(sink.Messages().empty()) << "an incomplete configuration says nothing";
}

// Without an installed factory there is no window to offer, so the question is dropped too. The
// notes themselves are still computed, and a request to show them must cope with the missing
// window.
TEST(NotesWindowAbsent, NoWindowNoQuestion)
{
    ConfigTables tables;
    CScopedRecordingSink sink;
    auto config = AutomaticConfig(tables);
    config->UpdateAdvisoryNotes(0, 0, true);
    EXPECT_GT(config->GetAdvisoryNoteCount(), 0);
    EXPECT_TRUE(sink.Messages().empty());
    config->ShowAdvisoryNotes();
    EXPECT_EQ(GetConfigWarnDlg(), nullptr);
}

// The title and subject in the current user's units.
class Texts : public ::testing::Test {
protected:
    // The user's units decide how the title is written. The user is declared before the context
    // that points to it, and so outlives it.
    void SetUp() override { context.currentUser = &user; }

    CCurrentUser user;
    CServiceContext context;
    // Declared after the context, so it is constructed once the context exists and destroyed
    // before it.
    CScopedServiceContext installed{context};
    ConfigTables tables;
};

TEST_F(Texts, NothingSet)
{
    const CConfig config;
    // With no application there is no weight, and a dash takes the number's place in front of the
    // unit.
    EXPECT_EQ(config.GetTitle(),
              "-lb unspecified vehicle type with an unspecified engine and an unspecified transmission.");
    EXPECT_EQ(config.GetSubject(), "unspecified vehicle type with an unspecified engine");
    // The same constant configuration then answers in kg, so the text is built from the user's
    // units at each call and must not be cached.
    user.m_Units.SetPreset(1);
    EXPECT_EQ(config.GetTitle(),
              "-kg unspecified vehicle type with an unspecified engine and an unspecified transmission.");
}

TEST_F(Texts, EverythingSet)
{
    auto config = ManualConfig(tables);
    EXPECT_EQ(config->GetTitle(),
              "80000lb Line Haul Tractor with a 450 hp VK13-450 engine and Kessler KS-10 transmission.");
    EXPECT_EQ(config->GetSubject(), "Line Haul Tractor with a 450 hp VK13-450 engine");

    user.m_Units.SetPreset(1);
    // With the cruise rating in use the title gives both powers, rated first: 505 hp is 376.6 kW
    // and 455 hp is 339.3 kW, written 377/339. The weight of 80000 lb is 36287.4 kg, written
    // 36287.
    EditCruiseRating(config->GetEngine(), [&](CEngineRating& r) { r.InUse = 1; });
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.RatedHP = 505; });
    EditCruiseRating(config->GetEngine(), [&](CEngineRating& r) { r.RatedHP = 455; });
    EXPECT_EQ(config->GetTitle(),
              "36287kg Line Haul Tractor with a 377/339 kW VK13-450 engine and Kessler KS-10 transmission.");

    // Flagged components read as unspecified, just like those never set, while the application
    // keeps its weight and name because its status is untouched.
    config->SetStatus(COMPONENT_ENGINE, STATUS_FLAGGED);
    config->SetStatus(COMPONENT_TRANSMISSION, STATUS_FLAGGED);
    EXPECT_EQ(config->GetSubject(), "Line Haul Tractor with an unspecified engine") << "a flagged engine";
    EXPECT_EQ(config->GetTitle(),
              "36287kg Line Haul Tractor with an unspecified engine and an unspecified transmission.");
}

} // namespace TORVANE_UNITY_ID
} // namespace
