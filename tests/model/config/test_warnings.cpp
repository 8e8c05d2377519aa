// The advisory-note rules, each at its threshold and just either side of it.
#include "model/config/config_test_support.h"

#include "foundation/current_user.h"
#include "foundation/format.h"
#include "foundation/services.h"
#include "foundation/string_table.h"
#include "scoped_translation.h"

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

// A configuration that breaks no rule: the manual on 3.0 axles and 500
// revolutions per mile (top gear turns exactly 25 r/min per mile/h), the
// standard schedule, speed limit and cruise speed 60 mile/h (1500 r/min),
// rated 1800 r/min (geared speed 72 mile/h), peak torque 1200 r/min, and
// top gear entered from 50 mile/h.
std::unique_ptr<CConfig> QuietConfig(const ConfigTables& tables)
{
    auto config = ManualConfig(tables);
    config->GetAxles().SetRatio(0, 3.0);
    config->GetTransmission().SetShiftSchedule(SHIFT_STANDARD);
    config->GetEngine().SetSpeedLimit(60, 1.0);
    config->CheckEngineTransmission(true);
    // Set after the check so that these figures are the ones the rules see. They agree with each
    // other, 1250 / 25 = 50 mile/h, and leave 10 mile/h below the cruise speed, twice the spread
    // the downshift rule asks for.
    EditStep(config->GetTransmission(), Direction::Forward, 9, [](GEAR_ENTRY& top) {
        top.DownshiftSpeed = 50;
        top.DownshiftRpm = 1250;
    });
    return config;
}

// Index 9 is the tenth and last forward step of the manual, so this helper holds for a ten-step
// transmission.
template <class Edit> void EditTop(CConfig& config, Edit edit)
{
    EditStep(config.GetTransmission(), Direction::Forward, 9, edit);
}

// The hint is kept as its string id, not as text, so an expected note can be written as a constant
// without loading the hint's string.
struct Note {
    std::string text;
    unsigned hint;
};

// Runs the rules on a fresh collector and copies each note with the hint id stored at the same
// index. It also checks at each call that the index one past the last note gives an empty text and
// an empty hint, including when there are no notes at all.
std::vector<Note> NotesOf(const CConfig& config)
{
    CConfigWarnings notes;
    notes.Update(&config);
    std::vector<Note> found;
    for (int i = 0; i < notes.GetCount(); ++i)
        found.push_back({notes.GetWarning(i), notes.m_HintIds[static_cast<std::size_t>(i)]});
    EXPECT_EQ(notes.GetWarning(notes.GetCount()), "");
    EXPECT_EQ(notes.GetHint(notes.GetCount()), "");
    return found;
}

// A note counts as found when both text and hint agree. The first note with the wanted text
// settles the answer; a different hint there gives false.
bool Has(const std::vector<Note>& notes, const Note& wanted)
{
    for (const Note& note : notes) {
        if (note.text == wanted.text)
            return note.hint == wanted.hint;
    }
    return false;
}

// Used in failure messages, where one note per line shows what the rules gave instead. It is empty
// when there are no notes.
std::string Texts(const std::vector<Note>& notes)
{
    std::string all;
    for (const Note& note : notes)
        all += "\n  " + note.text;
    return all;
}

TEST(AdvisoryNotes, QuietConfigurationHasNone)
{
    ConfigTables tables;
    auto config = QuietConfig(tables);
    // Exact equality is meant: the threshold cases below rest on 25 r/min per mile/h without
    // rounding. If the fixture's ratios or tires changed, this would stop the test before its
    // result could mislead.
    ASSERT_EQ(config->GetPhysics().GetEngineRpmAtSpeed(60, Direction::Forward, 9), 1500.0);
    ASSERT_EQ(config->GetPhysics().GetSpeedAtEngineRpm(1800, Direction::Forward, 9), 72.0);
    // Installed after the setup, so it records what the rules themselves report; a quiet
    // configuration must raise no message box either.
    CScopedRecordingSink sink;
    const std::vector<Note> notes = NotesOf(*config);
    EXPECT_TRUE(notes.empty()) << Texts(notes);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(AdvisoryNotes, OnlyForACompleteConfiguration)
{
    ConfigTables tables;
    auto config = QuietConfig(tables);
    // A capacity of 1000 lb-ft lies under the engine's 1650, so there is a note to be suppressed.
    // The assertion that follows makes sure of it, as an empty result further down would otherwise
    // prove nothing.
    config->GetTransmission().SetTorqueLimit(1000);
    ASSERT_FALSE(NotesOf(*config).empty());
    // One component at a time is flagged and then set again, so each pass shows that this
    // component alone is enough to silence the notes.
    for (int component = 0; component < CONFIG_COMPONENT_COUNT; ++component) {
        config->SetStatus(component, STATUS_FLAGGED);
        EXPECT_TRUE(NotesOf(*config).empty()) << component;
        config->SetStatus(component, STATUS_SET);
    }
    CConfigWarnings notes;
    // Without a configuration Update is still a valid call and leaves the collector empty.
    notes.Update(nullptr);
    EXPECT_EQ(notes.GetCount(), 0);
}

// One row of the threshold table: the change is made to a fresh quiet configuration, and the flag
// tells whether the given note must then be present or absent.
struct RuleCase {
    const char* what;
    std::function<void(CConfig&)> change;
    Note note;
    bool fires;
};

// The figure is the rated speed plus 150: 1349 + 150 = 1499 here and 1350 + 150 = 1500 in the next
// constant. Texts are compared whole, so a case must carry the number its own rated speed leads
// to.
const Note kSustained{"The maximum sustained engine speed should not exceed 1499 rpm.", 1588};
const Note kSustainedAt1500{"The maximum sustained engine speed should not exceed 1500 rpm.", 1588};
const Note kBelowPeakTorque{"Engine RPM should not be able to fall below peak torque RPM above 20.0 mile/h.",
                            61267};
// The two spaces belong to the text and must stay, since the comparison is exact.
const Note kCruiseAboveGeared{"Cruise Speed  exceeds the geared speed of the vehicle.", 61276};
const Note kCruiseNotTop{"Cruise Speed  has been reached in a gear other than top gear.", 61274};
// The speed-limit notes share their hint ids with the cruise-speed ones, so the text alone tells
// the two variants apart.
const Note kLimitAboveGeared{"Vehicle Speed Limit exceeds the geared speed of the vehicle.", 61276};
const Note kLimitNotTop{"Vehicle Speed Limit has been reached in a gear other than top gear.", 61274};
const Note kGearBound{"The speed of the vehicle is RPM limited (Gear bound)", 61276};
const Note kGearSplit{"QVR recommends that the transmission step between first and second gear be less than "
                      "50% with KELMAR 50 engines.",
                      61272};
const Note kTorque{"The peak torque of the selected engine is greater than the torque capacity of the "
                   "selected transmission.",
                   61324};
const Note kNoPowerAtLimit{
    "Insufficient engine power to attain Vehicle Speed limit in top gear on a 0% grade.", 61270};
const Note kCruiseSpread{
    "There should be at least a 5.0 mile/h difference between cruise speed and the first "
    "possible downshift speed to encourage the driver to stay in top gear.",
    61268};
const Note kLimitSpread{
    "There should be at least 5.0 mile/h between the vehicle speed limit and the first possible "
    "downshift speed to encourage the driver to stay in top gear.",
    61268};

// Moves the rules from the cruise speed to the speed limit. The stored cruise speed is not changed
// here, which lets a case show that it is then ignored.
void CruiseControlOff(CConfig& config)
{
    config.GetEngine().SetCruiseControl(0);
}

// Nothing left to pull with at the speed limit: no accessories, no rolling
// or air resistance, and the speed limit beyond the governor's droop band.
void PowerlessAtTheLimit(CConfig& config, double speedLimit)
{
    // With the losses gone, what remains at the wheels depends on the engine alone. The cruise
    // cases below put the end of the droop band at 1975 r/min, or 79 mile/h: a limit of 80 lies
    // beyond it and has no power, while 78 mile/h (1950 r/min) still has some.
    config.GetAccessories().SetUserLosses(1);
    config.GetApplication().m_DragCoefficient = 0;
    config.GetTires() = WithStoredCoefficients(config.GetTires(), 0, 0);
    // Moves the limit without the cruise speed, which stays at 60 mile/h.
    config.GetEngine().SetSpeedLimitAlone(speedLimit);
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of RuleCase. Without it a failing case would be shown as raw bytes instead of
// its description.
void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.what;
}

// Needs no state of its own: each row becomes a separate test, so one failing threshold does not
// hide the others.
class AdvisoryNoteRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AdvisoryNoteRules, FireBeyondTheirThresholdOnly)
{
    const RuleCase& c = GetParam();
    ConfigTables tables;
    auto config = QuietConfig(tables);
    c.change(*config);
    CScopedRecordingSink sink;
    const std::vector<Note> notes = NotesOf(*config);
    // Looks at the one note of the row. A change may set off other rules as well, as a cruise
    // speed of 80 mile/h also exceeds the geared speed of 72, and these are left out of the
    // verdict.
    EXPECT_EQ(Has(notes, c.note), c.fires) << c.note.text << Texts(notes);
}

// The rows copy the note constants during static initialization, which runs in order of definition
// within a source file, so those constants must stay above this table. Most rules have a row
// exactly at the threshold, where the note stays away, and one a hair beyond it.
const RuleCase kRuleCases[] = {
    // Sustained r/min: the higher of speed limit and cruise speed at most rated + 150.
    {"rated 1350: 1500 r/min at the limit",
     [](CConfig& c) { EditRating(c.GetEngine(), [&](CEngineRating& r) { r.RatedRPM = 1350; }); },
     kSustainedAt1500, false},
    {"rated 1349",
     [](CConfig& c) { EditRating(c.GetEngine(), [&](CEngineRating& r) { r.RatedRPM = 1349; }); }, kSustained,
     true},
    {"rated 1351",
     [](CConfig& c) { EditRating(c.GetEngine(), [&](CEngineRating& r) { r.RatedRPM = 1351; }); },
     Note{"The maximum sustained engine speed should not exceed 1501 rpm.", 1588}, false},
    {"the cruise speed is the higher",
     [](CConfig& c) {
         // The limit allows 1349 + 150 = 1499 r/min. The speed limit of 50 mile/h needs just 1250,
         // but the cruise speed left at 60 needs 1500, so the note must come from the higher of
         // the two.
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.RatedRPM = 1349; });
         c.GetEngine().SetSpeedLimitAlone(50);
     },
     kSustained, true},
    // Below peak torque above 20 mile/h, in any gear.
    {"down to peak torque at 25 mile/h",
     [](CConfig& c) {
         // Index 4 is the fifth gear, which shows that the rule looks below top gear too. 1200
         // r/min equals the peak torque speed and does not count as below it.
         EditStep(c.GetTransmission(), Direction::Forward, 4, [&](GEAR_ENTRY& s) {
             s.DownshiftRpm = 1200;
             s.DownshiftSpeed = 25;
         });
     },
     kBelowPeakTorque, false},
    {"just below peak torque at 25 mile/h",
     [](CConfig& c) {
         EditStep(c.GetTransmission(), Direction::Forward, 4, [&](GEAR_ENTRY& s) {
             s.DownshiftRpm = 1199.999;
             s.DownshiftSpeed = 25;
         });
     },
     kBelowPeakTorque, true},
    {"below peak torque at 20 mile/h",
     [](CConfig& c) {
         // Far below peak torque, but the speed bound is strict: at exactly 20 mile/h the rule
         // does not apply, at 20.001 it does.
         EditStep(c.GetTransmission(), Direction::Forward, 4, [&](GEAR_ENTRY& s) {
             s.DownshiftRpm = 1100;
             s.DownshiftSpeed = 20;
         });
     },
     kBelowPeakTorque, false},
    {"below peak torque just above 20 mile/h",
     [](CConfig& c) {
         EditStep(c.GetTransmission(), Direction::Forward, 4, [&](GEAR_ENTRY& s) {
             s.DownshiftRpm = 1100;
             s.DownshiftSpeed = 20.001;
         });
     },
     kBelowPeakTorque, true},
    // Cruise speed against the geared speed (72 mile/h at rated r/min).
    {"cruise at the geared speed", [](CConfig& c) { c.GetEngine().SetCruiseSpeed(72); }, kCruiseAboveGeared,
     false},
    {"cruise just above it", [](CConfig& c) { c.GetEngine().SetCruiseSpeed(72.001); }, kCruiseAboveGeared,
     true},
    {"speed limit above it with cruise control", [](CConfig& c) { c.GetEngine().SetSpeedLimitAlone(75); },
     kLimitAboveGeared, false},
    // Cruise r/min at least peak torque + 100.
    {"cruise at peak torque + 100",
     [](CConfig& c) { EditRating(c.GetEngine(), [&](CEngineRating& r) { r.PeakTorqueRPM = 1400; }); },
     kCruiseNotTop, false},
    {"cruise just below it",
     [](CConfig& c) { EditRating(c.GetEngine(), [&](CEngineRating& r) { r.PeakTorqueRPM = 1401; }); },
     kCruiseNotTop, true},
    {"cruise beyond the droop band counts as governed + droop",
     [](CConfig& c) {
         c.GetEngine().SetCruiseSpeed(80); // 2000 r/min
         // 1875 + 100 = 1975 r/min, just what the capped cruise speed counts as. With 1876 the
         // need is 1976 and the note appears, although the uncapped 2000 r/min would have been
         // enough; the pair therefore pins the cap.
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.PeakTorqueRPM = 1875; });
     },
     kCruiseNotTop, false},
    {"and just below that",
     [](CConfig& c) {
         c.GetEngine().SetCruiseSpeed(80);
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.PeakTorqueRPM = 1876; });
     },
     kCruiseNotTop, true},
    // Without cruise control, the speed limit's variants.
    {"limit at the geared speed",
     [](CConfig& c) {
         CruiseControlOff(c);
         c.GetEngine().SetSpeedLimitAlone(72);
         // Lets top gear reach 80 mile/h, so that the gear-bound rule, which compares its upshift
         // speed with the limit of 72, stays out of this case.
         EditTop(c, [](GEAR_ENTRY& top) { top.UpshiftSpeed = 80; });
     },
     kLimitAboveGeared, false},
    {"limit just above it",
     [](CConfig& c) {
         CruiseControlOff(c);
         // 72.001 x 25 = 1800.025 r/min, just over the rated 1800.
         c.GetEngine().SetSpeedLimitAlone(72.001);
     },
     kLimitAboveGeared, true},
    {"cruise above it without cruise control",
     [](CConfig& c) {
         // 75 mile/h is above the geared speed of 72 and would give the note with cruise control
         // on.
         CruiseControlOff(c);
         c.GetEngine().SetCruiseSpeed(75);
     },
     kCruiseAboveGeared, false},
    {"top gear left downwards at the limit",
     [](CConfig& c) {
         CruiseControlOff(c);
         // Here the test is top gear's downshift speed against the limit: equal is accepted, and
         // 60.001 means that at 60 mile/h the vehicle may already be in a lower gear.
         EditTop(c, [](GEAR_ENTRY& top) { top.DownshiftSpeed = 60; });
     },
     kLimitNotTop, false},
    {"just above the limit",
     [](CConfig& c) {
         CruiseControlOff(c);
         EditTop(c, [](GEAR_ENTRY& top) { top.DownshiftSpeed = 60.001; });
     },
     kLimitNotTop, true},
    // Gear bound: the speed limit against top gear's upshift speed.
    {"top gear ends at the limit",
     [](CConfig& c) { EditTop(c, [](GEAR_ENTRY& top) { top.UpshiftSpeed = 60; }); }, kGearBound, false},
    {"just below it", [](CConfig& c) { EditTop(c, [](GEAR_ENTRY& top) { top.UpshiftSpeed = 59.999; }); },
     kGearBound, true},
    // The split between first and second gear behind a KELMAR 50.
    {"split of 50 %",
     [](CConfig& c) {
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.Model = "KELMAR 50"; });
         // The split is taken relative to first gear: (10 - 5) / 10 = 50 %, which is still
         // accepted. A second gear of 4.999 makes it 50.01 % and brings the note.
         c.GetTransmission().SetGearDataRatio(Direction::Forward, 0, 10.0);
         c.GetTransmission().SetGearDataRatio(Direction::Forward, 1, 5.0);
     },
     kGearSplit, false},
    {"split just over 50 %",
     [](CConfig& c) {
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.Model = "KELMAR 50"; });
         c.GetTransmission().SetGearDataRatio(Direction::Forward, 0, 10.0);
         c.GetTransmission().SetGearDataRatio(Direction::Forward, 1, 4.999);
     },
     kGearSplit, true},
    {"another engine",
     [](CConfig& c) {
         // This name begins with the one the rule looks for, so the row shows that the whole model
         // name must match. The ratios are those that fire in the row before.
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.Model = "KELMAR 500"; });
         c.GetTransmission().SetGearDataRatio(Direction::Forward, 0, 10.0);
         c.GetTransmission().SetGearDataRatio(Direction::Forward, 1, 4.999);
     },
     Note{"QVR recommends that the transmission step between first and second gear be less than 50% with "
          "KELMAR 500 "
          "engines.",
          61272},
     false},
    // Peak torque 1650 lb-ft against the transmission's capacity.
    {"capacity 1650 lb-ft", [](CConfig& c) { c.GetTransmission().SetTorqueLimit(1650); }, kTorque, false},
    {"capacity 1649 lb-ft", [](CConfig& c) { c.GetTransmission().SetTorqueLimit(1649); }, kTorque, true},
    {"capacity 1649 lb-ft behind a torque-limited engine",
     [](CConfig& c) {
         // The rule compares the engine's torque after its limit: 1649 against 1649 gives no note,
         // where the unlimited 1650 would. The inner expectation confirms that the engine accepted
         // the limit.
         c.GetTransmission().SetTorqueLimit(1649);
         EXPECT_TRUE(c.GetEngine().SetTorqueLimit(1649, 1.0));
     },
     kTorque, false},
    // Power at the speed limit: none at the end of the droop band.
    {"nothing left at the limit: 0 %", [](CConfig& c) { PowerlessAtTheLimit(c, 80); }, kNoPowerAtLimit, true},
    {"less than nothing",
     [](CConfig& c) {
         PowerlessAtTheLimit(c, 80);
         // The helper has set the speed coefficient to 0, so this leaves a constant rolling
         // resistance of 1, about 17 hp at 80000 lb and 80 mile/h. With no engine power to meet it
         // the reserve is negative, which must give the same note as exactly 0.
         c.GetTires() = WithStoredCoefficients(c.GetTires(), c.GetTires().GetRollSpeedCoeff(), 1);
     },
     kNoPowerAtLimit, true},
    {"something left", [](CConfig& c) { PowerlessAtTheLimit(c, 78); }, kNoPowerAtLimit, false},
    // Downshift spread with cruise control: cruise speed 5 mile/h above top gear's downshift.
    {"cruise spread of 5 mile/h",
     [](CConfig& c) { EditTop(c, [](GEAR_ENTRY& top) { top.DownshiftSpeed = 55; }); }, kCruiseSpread, false},
    {"just under 5", [](CConfig& c) { EditTop(c, [](GEAR_ENTRY& top) { top.DownshiftSpeed = 55.001; }); },
     kCruiseSpread, true},
    {"without cruise control, not the cruise spread",
     [](CConfig& c) {
         CruiseControlOff(c);
         // A spread of 2 mile/h would break the cruise rule, but without cruise control the spread
         // is measured from the speed at peak torque + 100 instead.
         EditTop(c, [](GEAR_ENTRY& top) { top.DownshiftSpeed = 58; });
     },
     kCruiseSpread, false},
    // Without: the limit 5 mile/h above the speed at peak torque + 100 (55 mile/h at 1375 r/min).
    {"limit spread of 5 mile/h",
     [](CConfig& c) {
         CruiseControlOff(c);
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.PeakTorqueRPM = 1275; });
     },
     kLimitSpread, false},
    {"just under 5",
     [](CConfig& c) {
         CruiseControlOff(c);
         // 1376 / 25 = 55.04 mile/h, which leaves a spread of 4.96.
         EditRating(c.GetEngine(), [&](CEngineRating& r) { r.PeakTorqueRPM = 1276; });
     },
     kLimitSpread, true},
};

// The tests are numbered by their position in the table, so a row put in the middle shifts the
// numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Thresholds, AdvisoryNoteRules, ::testing::ValuesIn(kRuleCases));

// Two notes whose English holds a percentage: labels, which a translation
// may write as its language does ("0 %", "50 %"), and which are shown as
// written; the gear split's engine still goes in for its %s.
TEST(AdvisoryNotes, TranslatedNotesKeepTheirPercentages)
{
    // The keys are the ids of the note texts, not of their hints. To printf, "% d" in "0 % de" and
    // "% e" in "50 % entre" are conversions with a space flag, so running these texts through it
    // unguarded would consume arguments that are not there, or take the engine's name for a
    // number.
    const std::unordered_map<unsigned, std::string> spanish{
        {61259,
         "Potencia insuficiente para alcanzar el l\u00edmite de velocidad en directa con 0 % de pendiente."},
        {61257, "QVR recomienda un escal\u00f3n de menos del 50 % entre primera y segunda con motores %s."}};
    const CScopedTranslation installed(spanish);
    // Both texts must be accepted at installation; a refused one would not be put to the test
    // below.
    EXPECT_EQ(installed.Refused(), std::vector<unsigned>{});
    ConfigTables tables;
    auto config = QuietConfig(tables);
    // Brings out both notes at once: no power left at 80 mile/h, and a first split of 50.01 %
    // behind the engine model the rule names.
    PowerlessAtTheLimit(*config, 80);
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.Model = "KELMAR 50"; });
    config->GetTransmission().SetGearDataRatio(Direction::Forward, 0, 10.0);
    config->GetTransmission().SetGearDataRatio(Direction::Forward, 1, 4.999);
    const std::vector<Note> notes = NotesOf(*config);
    // The hint ids are those of the English notes, as a translation changes the text alone.
    EXPECT_TRUE(
        Has(notes, {"Potencia insuficiente para alcanzar el l\u00edmite de velocidad en directa con 0 % de "
                    "pendiente.",
                    kNoPowerAtLimit.hint}))
        << Texts(notes);
    EXPECT_TRUE(
        Has(notes, {"QVR recomienda un escal\u00f3n de menos del 50 % entre primera y segunda con motores "
                    "KELMAR 50.",
                    kGearSplit.hint}))
        << Texts(notes);
}

struct TopGearRpmCase {
    double gcw;
    bool electronic;
    const char* maker;
    double minimum;
};

// The weight bands include their upper end: 80000 lb still has the lowest minimum and 80000.5 the
// next, and likewise at 110000. An electronic transmission is allowed a lower speed, except from
// one maker, whose electronic ones are held to the same minimum as the others.
TEST(AdvisoryNotes, TopGearRpmMinimumByWeightAndTransmission)
{
    ConfigTables tables;
    const TopGearRpmCase cases[] = {
        {80000, true, "Kessler", 1150},    {80000, false, "Kessler", 1275},
        {80000, true, "Allison", 1275},    {80000.5, true, "Kessler", 1250},
        {80000.5, false, "Kessler", 1325}, {110000, true, "Kessler", 1250},
        {110000, false, "Allison", 1325},  {110000.5, true, "Kessler", 1350},
        {110000.5, true, "Allison", 1400}, {250000, false, "Kessler", 1400},
    };
    for (const TopGearRpmCase& c : cases) {
        auto config = QuietConfig(tables);
        config->GetApplication().m_GrossWeight = c.gcw;
        config->GetTransmission().SetElectronic(c.electronic ? 1 : 0);
        config->GetTransmission().SetManufacturer(c.maker);
        const Note note{
            FormatC("The minimum top gear RPM should not be below %d rpm.", static_cast<int>(c.minimum)), 44};
        // The minimum itself, the nearest double below it and a value slightly above: the
        // comparison is strict, so the middle one alone gives a note.
        for (const double rpm : {c.minimum, std::nextafter(c.minimum, 0.0), c.minimum + 0.001}) {
            CConfigWarnings notes;
            // Calling the one rule directly lets the engine speed be given to the last bit, which
            // a speed in mile/h converted through the gears could not promise.
            notes.CheckTopGearRpm(*config, rpm);
            EXPECT_EQ(notes.GetCount(), rpm < c.minimum ? 1 : 0) << c.gcw << " " << c.maker << " " << rpm;
            if (notes.GetCount() == 1) {
                EXPECT_EQ(notes.GetWarning(0), note.text);
                EXPECT_EQ(notes.GetHint(0), LoadStringOrThrow(44));
            }
        }
    }
    // Through the rules: the lower of speed limit and cruise speed.
    auto config = QuietConfig(tables);
    // The cruise speed stays at 60 mile/h (1500 r/min), so the note can come from the speed limit
    // alone. 1150 is the minimum for an electronic transmission at up to 80000 lb.
    config->GetEngine().SetSpeedLimitAlone(45); // 1125 r/min
    EXPECT_TRUE(Has(NotesOf(*config), Note{"The minimum top gear RPM should not be below 1150 rpm.", 44}));
}

// With the driveline the limit in first gear: the MDT that gives exactly the
// wanted startability (the formula's rounding searched out).
double MdtForStartability(const CConfig& config, double wanted)
{
    // The search changes a copy, so the caller's configuration keeps its own MDT.
    CConfig probe(config);
    // The driveline formula turned round; for 16 with a ratio of 3.0 and 500 revolutions this is
    // 16 x 10.7 x 80000 / 1500 = 9130.67. Rounding may leave the formula's result a bit off the
    // wanted value, hence the search that follows.
    double mdt = wanted * 10.7 * 80000 / (config.GetAxles().GetRatio(0) * FIXTURE_REVS);
    for (int i = 0; i < 64; ++i) {
        probe.GetDriveline().m_MDT = mdt;
        const double found =
            CGradeability(probe.GetPhysics()).GetDrivelineStartability(80000, Direction::Forward, 0);
        if (found == wanted)
            return mdt;
        // One representable double at a time, upwards if the result was too small and downwards if
        // too large. The loop is bounded because some values may have no MDT that gives them
        // exactly.
        mdt = std::nextafter(mdt, found < wanted ? 1e9 : 0.0);
    }
    // Marks the test as failed but does not stop it; the caller still gets the last value tried.
    ADD_FAILURE() << "no MDT gives " << wanted;
    return mdt;
}

TEST(AdvisoryNotes, StartabilityAgainstTheApplicationsMinimum)
{
    ConfigTables tables;
    auto config = QuietConfig(tables);
    const Note note{
        "Varnholt recommends that the startability index be greater than 16 for first gear in this "
        "application with selected GCW.",
        61271};
    const double atSixteen = MdtForStartability(*config, 16.0);
    config->GetDriveline().m_MDT = atSixteen;
    // Confirms that the driveline, not another limit, decides the overall startability, and that
    // it is exactly 16. Without this the step to the next lower double would not cross the
    // threshold.
    ASSERT_EQ(CGradeability(config->GetPhysics()).GetStartability(80000, Direction::Forward, 0), 16.0);
    EXPECT_FALSE(Has(NotesOf(*config), note)) << "at the minimum";
    config->GetDriveline().m_MDT = std::nextafter(atSixteen, 0.0);
    EXPECT_TRUE(Has(NotesOf(*config), note)) << "just below";
    config->GetDriveline().m_MDT = atSixteen + 0.01;
    EXPECT_FALSE(Has(NotesOf(*config), note)) << "just above";

    // The maker's automated family is judged on its peak-torque startability.
    config->GetDriveline().m_MDT = FIXTURE_MDT;
    // With the fixture's MDT the driveline gives about 35, so it no longer limits. A torque of 100
    // gives 100 x 3.0 x 14.8 x 500 / (10.7 x 80000) = 2.59, well under 16.
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.T800Torque = 100; });
    EXPECT_TRUE(Has(NotesOf(*config), note)) << "T800 limits the startability";
    // Nothing but the model name changes, so the note's absence shows that this family is not
    // judged on the T800 figure. Its peak-torque startability is about 42.8.
    config->GetTransmission().SetModel("VX9 10");
    EXPECT_FALSE(Has(NotesOf(*config), note)) << "the driveline and peak torque do not";
}

struct MinimumCase {
    int appCode;
    double gcw;
    int minimum;
};

// The weight bands begin at their lower edge: application 1 asks for 16 at 159999 lb and 15 from
// 160000. Both sides of an edge are listed for the applications that have one here.
TEST(AdvisoryNotes, StartabilityMinimumByApplicationAndWeight)
{
    ConfigTables tables;
    const MinimumCase cases[] = {
        {9, 80000, 16},   {1, 159999, 16}, {1, 160000, 15},  {6, 239999, 15},  {20, 240000, 13},
        {3, 139999, 25},  {3, 140000, 23}, {12, 174999, 23}, {12, 175000, 18}, {10, 174999, 18},
        {10, 175000, 16}, {8, 500000, 20}, {14, 40000, 22},  {15, 40000, 22},  {21, 40000, 22},
        {23, 30000, 16},  {28, 30000, 16}, {0, 30000, 18},   {22, 30000, 18},  {29, 30000, 18},
    };
    for (const MinimumCase& c : cases) {
        auto config = QuietConfig(tables);
        // At 80000 lb this gives 3.0 x 500 / (10.7 x 80000), about 0.002, so the note appears and
        // its text reveals the minimum chosen.
        config->GetDriveline().m_MDT = 1; // too little to start anything
        config->GetApplication().m_AppCode = static_cast<std::uint8_t>(c.appCode);
        config->GetApplication().m_GrossWeight = c.gcw;
        const Note note{
            FormatC("Varnholt recommends that the startability index be greater than %d for first gear in "
                    "this application with selected GCW.",
                    c.minimum),
            61271};
        EXPECT_TRUE(Has(NotesOf(*config), note)) << c.appCode << " " << c.gcw;
    }

    auto config = QuietConfig(tables);
    config->GetDriveline().m_MDT = 1;
    config->GetApplication().m_AppCode = 30;
    CScopedRecordingSink sink;
    // NotesOf runs once, as the loop starts, so the application without a minimum must report
    // exactly one message while adding no startability note.
    for (const Note& note : NotesOf(*config))
        EXPECT_EQ(note.text.find("startability index"), std::string::npos) << "a minimum of 0";
    // An assertion rather than an expectation, since the lines below read the first message.
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text,
              "There is no suggested minimum startability for this vehicle application.");
    // The mask separates the icon from the button bits in the flags.
    EXPECT_EQ(sink.Messages()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
}

struct GradeBandCase {
    double gcw;
    std::vector<std::string> notes; // top gear, then at the speed limit, then at cruise speed
};

// Top gear and the speed limit change bands at 65000, 90000 and 120000 lb, the cruise speed at
// 90001. At exactly 90000 lb the speed limit therefore asks for 0.3 % while the cruise speed still
// asks for 0.6 %.
TEST(AdvisoryNotes, GradeabilityBandsByWeight)
{
    ConfigTables tables;
    const std::string top = "There should be at least ";
    const GradeBandCase cases[] = {
        {64999.99,
         {"1.5% gradeability in top gear if the GCW is below 65000 lb.",
          "0.6% gradeability at VSL  in top gear if the GCW is below 65000 lb.",
          "0.6% gradeability at Cruise Speed  in top gear if the GCW is below 90001 lb."}},
        {65000,
         {"1.0% gradeability in top gear if the GCW is 65000 to 90000 lb.",
          "0.6% gradeability at VSL  in top gear if the GCW is 65000 to 90000 lb.",
          "0.6% gradeability at Cruise Speed  in top gear if the GCW is below 90001 lb."}},
        {90000,
         {"1.0% gradeability in top gear if the GCW is 90000 to 120000 lb.",
          "0.3% gradeability at VSL  in top gear if the GCW is 90000 to 120000 lb.",
          "0.6% gradeability at Cruise Speed  in top gear if the GCW is below 90001 lb."}},
        {90001,
         {"1.0% gradeability in top gear if the GCW is 90000 to 120000 lb.",
          "0.3% gradeability at VSL  in top gear if the GCW is 90000 to 120000 lb.",
          "0.3% gradeability at Cruise Speed  in top gear if the GCW is at or above 90001 lb."}},
        {119999.99,
         {"1.0% gradeability in top gear if the GCW is 90000 to 120000 lb.",
          "0.3% gradeability at VSL  in top gear if the GCW is 90000 to 120000 lb.",
          "0.3% gradeability at Cruise Speed  in top gear if the GCW is at or above 90001 lb."}},
        {120000,
         {"0.8% gradeability in top gear if the GCW is at or above 120000 lb.",
          "0.3% gradeability at VSL  in top gear if the GCW is at or above 120000 lb.",
          "0.3% gradeability at Cruise Speed  in top gear if the GCW is at or above 90001 lb."}},
    };
    // Parallel to the notes of a row: top gear, speed limit, cruise speed.
    const unsigned hints[] = {61269, 61270, 61270};
    for (const GradeBandCase& c : cases) {
        for (int cruiseControl : {1, 0}) {
            auto config = QuietConfig(tables);
            // A constant coefficient of 100 costs over 1000 hp at 60 mile/h even for the lightest
            // row, far more than the engine has, so each minimum that applies is missed.
            config->GetTires() = WithStoredCoefficients(
                config->GetTires(), config->GetTires().GetRollSpeedCoeff(), 100); // no grade is held anywhere
            config->GetApplication().m_GrossWeight = c.gcw;
            config->GetEngine().SetCruiseControl(cruiseControl);
            std::vector<std::string> grades;
            const std::vector<Note> notes = NotesOf(*config);
            for (const Note& note : notes) {
                // The overload sets off other rules too, such as the one on power at the limit;
                // these are filtered out.
                if (note.text.find("gradeability") != std::string::npos)
                    grades.push_back(note.text);
            }
            std::vector<std::string> expected;
            // Without cruise control the last entry, the one for cruise speed, is not expected.
            for (std::size_t i = 0; i < c.notes.size() - (cruiseControl ? 0 : 1); ++i) {
                expected.push_back(top + c.notes[i]);
                // Checked one by one because the comparison after the loop covers texts and order
                // but not hints.
                EXPECT_TRUE(Has(notes, Note{top + c.notes[i], hints[i]})) << c.gcw << " hint of " << i;
            }
            EXPECT_EQ(grades, expected) << c.gcw << " cruise control " << cruiseControl;
        }
    }
}

TEST(AdvisoryNotes, GradeabilityAboveTheMinimumsGivesNone)
{
    ConfigTables tables;
    // One weight from the band that asks for 1.5 % in top gear and one from the band that asks for
    // 1.0 %; the quiet configuration meets both.
    for (double gcw : {60000.0, 80000.0}) {
        auto config = QuietConfig(tables);
        config->GetApplication().m_GrossWeight = gcw;
        for (const Note& note : NotesOf(*config))
            EXPECT_EQ(note.text.find("gradeability"), std::string::npos) << gcw << ": " << note.text;
    }
}

TEST(AdvisoryNotes, NotesInTheUsersUnitsInRuleOrder)
{
    CCurrentUser user;
    // This preset shows speeds in km/h and weights in kg, as the expected texts below do, while
    // the configuration itself is still set in mile/h and lb.
    user.m_Units.SetPreset(1);
    CServiceContext context;
    // The context keeps a pointer, so the user must be declared before it and outlive it. Leaving
    // the test undoes the installation first.
    context.currentUser = &user;
    CScopedServiceContext installed(context);

    ConfigTables tables;
    auto config = QuietConfig(tables);
    // This one change breaks two rules: it allows 1499 r/min against the 1500 needed, and it
    // lowers the geared speed to 1349 / 25 = 53.96 mile/h, under the cruise speed of 60.
    EditRating(config->GetEngine(), [&](CEngineRating& r) { r.RatedRPM = 1349; }); // engine speed
    config->GetTransmission().SetTorqueLimit(1000);                                // transmission
    EditStep(config->GetTransmission(), Direction::Forward, 4, [&](GEAR_ENTRY& s) {
        s.DownshiftRpm = 1100; // engine speed
        // The note names the rule's bound of 20 mile/h, 32.2 km/h, and not this gear's 30.
        s.DownshiftSpeed = 30;
    });
    config->GetTires() = WithStoredCoefficients(config->GetTires(), config->GetTires().GetRollSpeedCoeff(),
                                                100);                   // power, gradeability
    config->GetDriveline().m_MDT = 1;                                   // startability
    EditTop(*config, [](GEAR_ENTRY& top) { top.DownshiftSpeed = 58; }); // spread
    const std::vector<Note> notes = NotesOf(*config);
    std::vector<std::string> texts;
    for (const Note& note : notes)
        texts.push_back(note.text);
    // The order is that of the rules, not of the changes above. Bounds are converted and then
    // rounded: 65000 lb is 29484 kg, 90000 lb is 40823 kg, 90001 lb becomes 40824 kg, and 5 mile/h
    // is shown as 8.0 km/h.
    const std::vector<std::string> expected = {
        "The maximum sustained engine speed should not exceed 1499 rpm.",
        "Engine RPM should not be able to fall below peak torque RPM above 32.2 km/h.",
        "Cruise Speed  exceeds the geared speed of the vehicle.",
        "The peak torque of the selected engine is greater than the torque capacity of the selected "
        "transmission.",
        "Insufficient engine power to attain Vehicle Speed limit in top gear on a 0% grade.",
        "Varnholt recommends that the startability index be greater than 16 for first gear in this "
        "application with "
        "selected GCW.",
        "There should be at least 1.0% gradeability in top gear if the GCW is 29484 to 40823 kg.",
        "There should be at least 0.6% gradeability at VSL  in top gear if the GCW is 29484 to 40823 kg.",
        "There should be at least 0.6% gradeability at Cruise Speed  in top gear if the GCW is below 40824 "
        "kg.",
        "There should be at least a 8.0 km/h difference between cruise speed and the first possible "
        "downshift speed "
        "to encourage the driver to stay in top gear.",
    };
    // Comparing the whole list also catches an extra, missing or repeated note, which a search for
    // single notes would let pass.
    EXPECT_EQ(texts, expected);
}

} // namespace TORVANE_UNITY_ID
} // namespace
