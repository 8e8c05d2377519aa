// The shift schedule editor's values without a window, over the manual
// sample and the shipped tables: what its cells show, the limits of each
// cell, the neighbouring gear a stored value moves, the whole schedule's
// order check and the schedule given back.
#include "dialogs/values/shift_edit_values.h"

#include "component_edits.h"
#include "dataset/shipped/shipped_data_set.h"
#include "foundation/format.h"
#include "foundation/message_sink.h"
#include "model/config.h"
#include "model/config_document_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {
namespace TORVANE_UNITY_ID {

constexpr Direction FORWARD = Direction::Forward;

class ShiftEditValues : public ShippedDataServices {
protected:
    void SetUp() override
    {
        ShippedDataServices::SetUp();
        CONFIG_DOCUMENT document;
        ASSERT_EQ(
            ReadConfigDocument(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / "Manual T10-1650.cfg",
                               document),
            S_OK);
        m_Config = std::move(document.config);
        ASSERT_TRUE(m_Config->IsComplete());
        open(m_Config->GetTransmission());
    }

    void open(const CTransmission& transmission)
    {
        m_Values.SetTransmission(m_Config.get(), true, transmission, m_Config->GetAxles().GetSpeedCount());
    }

    // The engine r/min and road speed of a forward step of the configuration.
    double revs() const { return m_Config->GetTires().GetRevsPerDistance(1.0); }
    double speed(double rpm, int step) const
    {
        return m_Config->GetTransmission().GetSpeedAtEngineRpm(m_Config->GetAxles(), rpm, FORWARD,
                                                               std::uint8_t(step), revs());
    }
    double rpm(double speed, int step) const
    {
        return m_Config->GetTransmission().GetEngineRpmAtSpeed(m_Config->GetAxles(), speed, FORWARD,
                                                               std::uint8_t(step), revs());
    }
    double governed() const { return m_Config->GetEngine().GetGovernedRpm(); }
    double stored(int row, int column) const
    {
        const CTransmission& t = *m_Values.GetTransmission();
        const auto step = std::uint8_t(row);
        return column == 1 ? t.GetDownshiftRpm(FORWARD, step) : t.GetUpshiftRpm(FORWARD, step);
    }

    std::unique_ptr<CConfig> m_Config;
    CShiftEditValues m_Values;
    CScopedRecordingSink m_Sink;
};

TEST_F(ShiftEditValues, TheCellsOfTheForwardGears)
{
    const CTransmission& t = m_Config->GetTransmission();
    EXPECT_EQ(m_Values.GetRowCount(), std::max<int>(t.GetForwardGearCount(), t.GetReverseGearCount()));
    EXPECT_EQ(m_Values.GetCellText(0, 0), "1");
    EXPECT_EQ(m_Values.GetCellText(0, 1), "   0.0");
    EXPECT_EQ(m_Values.GetCellText(1, 2), FormatC("%6.1f", t.GetUpshiftRpm(FORWARD, 1)));
    EXPECT_EQ(m_Values.GetCellText(0, 3), "");
    EXPECT_EQ(m_Values.GetCellText(-1, 1), "");
    EXPECT_EQ(m_Values.GetCellText(t.GetStepCount(FORWARD), 0), "");

    CShiftEditValues none;
    EXPECT_EQ(none.GetRowCount(), 0);
    EXPECT_EQ(none.GetCellText(0, 0), "");
    EXPECT_FALSE(none.HasTransmission());
}

TEST_F(ShiftEditValues, EachCellWithinItsLimits)
{
    using Kind = CShiftEditValues::Commit::Kind;
    const std::string range = FormatC("RPM Value must be in range 800.0 to %.1f", governed());
    const struct {
        const char* name;
        int row;
        int column;
        std::string text;
        Kind kind;
        double expected; // -1: the stored value stays
        std::string message;
    } cases[] = {
        {"first gear down-shift of 0", 0, 1, "0", Kind::Stored, 0.0, ""},
        {"798.9 refused", 1, 1, "798.9", Kind::Refused, -1.0, range},
        // Within one r/min of a limit counts as the limit.
        {"799 is 800", 1, 1, "799", Kind::Stored, 800.0, ""},
        {"799.5 is 800", 1, 1, "799.5", Kind::Stored, 800.0, ""},
        {"not a number", 1, 1, "12x", Kind::Refused, -1.0, range},
        {"governed + 0.5 is governed", 3, 2, FormatC("%.1f", governed() + 0.5), Kind::Stored, governed(), ""},
        {"governed + 1.5 refused", 3, 1, FormatC("%.1f", governed() + 1.5), Kind::Refused, -1.0, range},
        {"the gear label", 1, 0, "900", Kind::Ignored, -1.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(m_Config->GetTransmission());
        const double before = stored(c.row, c.column == 0 ? 1 : c.column);
        const CShiftEditValues::Commit commit = m_Values.CommitCell(c.row, c.column, c.text);
        EXPECT_EQ(commit.kind, c.kind);
        EXPECT_EQ(commit.message, c.message);
        // The upper limit is the governed r/min taken to the gear's road
        // speed and back, which may leave it a last bit below.
        EXPECT_DOUBLE_EQ(stored(c.row, c.column == 0 ? 1 : c.column), c.expected < 0 ? before : c.expected);
        if (c.kind == Kind::Refused) {
            // The middle of the range as a cell shows an r/min.
            EXPECT_EQ(commit.shownText, FormatC("%6.1f", (800.0 + governed()) / 2.0));
        }
    }
}

TEST_F(ShiftEditValues, OnlyAStoredValueMovesTheNeighbouringGear)
{
    // A low up-shift of gear 3 lowers gear 4's down-shift to the r/min it
    // turns at that speed.
    const double up = std::round(stored(3, 1)) + 20.0;
    CShiftEditValues::Commit commit = m_Values.CommitCell(2, 2, FormatC("%.1f", up));
    EXPECT_EQ(commit.kind, CShiftEditValues::Commit::Kind::Stored);
    EXPECT_TRUE(commit.neighbourChanged);
    EXPECT_EQ(stored(2, 2), up);
    EXPECT_DOUBLE_EQ(stored(3, 1), rpm(speed(up, 2), 3));
    EXPECT_LT(stored(3, 1), m_Config->GetTransmission().GetDownshiftRpm(FORWARD, 3));

    // A high down-shift of gear 5 raises gear 4's up-shift, at most to governed.
    open(m_Config->GetTransmission());
    commit = m_Values.CommitCell(4, 1, FormatC("%.1f", governed()));
    EXPECT_EQ(stored(4, 1), governed());
    EXPECT_EQ(stored(3, 2), governed());

    // Refused entries and texts as the cell shows them change nothing.
    open(m_Config->GetTransmission());
    const CTransmission before = *m_Values.GetTransmission();
    EXPECT_EQ(m_Values.CommitCell(2, 2, "100").kind, CShiftEditValues::Commit::Kind::Refused);
    for (int row = 0; row < before.GetForwardGearCount(); ++row)
        for (int column : {1, 2})
            EXPECT_EQ(m_Values.CommitCell(row, column, m_Values.GetCellText(row, column)).kind,
                      CShiftEditValues::Commit::Kind::Ignored);
    for (std::uint8_t step = 0; step < before.GetForwardGearCount(); ++step) {
        EXPECT_EQ(stored(step, 2), before.GetUpshiftRpm(FORWARD, step)) << int{step};
        EXPECT_EQ(stored(step, 1), before.GetDownshiftRpm(FORWARD, step)) << int{step};
    }

    // Without the configuration's components nothing is stored.
    m_Values.SetTransmission(m_Config.get(), false, m_Config->GetTransmission(), 1);
    EXPECT_EQ(m_Values.CommitCell(2, 2, FormatC("%.1f", up)).kind, CShiftEditValues::Commit::Kind::Ignored);
}

TEST_F(ShiftEditValues, TheScheduleMustRiseGearByGear)
{
    // Gear 2 with equal down-shift and up-shift r/min passes; one r/min more
    // does not.
    for (const double extra : {0.0, 1.0}) {
        SCOPED_TRACE(extra);
        CTransmission edited = m_Config->GetTransmission();
        EditSteps(edited, FORWARD, [&](std::vector<GEAR_ENTRY>& steps) {
            steps[1].DownshiftRpm = steps[1].UpshiftRpm + extra;
            steps[2].DownshiftRpm = rpm(speed(steps[1].DownshiftRpm, 1), 2) + 50.0;
        });
        open(edited);
        const auto failure = m_Values.ValidateSchedule();
        ASSERT_EQ(failure.has_value(), extra > 0.0);
        if (!failure)
            continue;
        EXPECT_EQ(failure->row, 1);
        EXPECT_EQ(failure->column, 1);
        EXPECT_TRUE(failure->message.starts_with("Gear 2 Up Shift RPM of ")) << failure->message;
        EXPECT_NE(failure->message.find(" must exceed\nGear 2 Down Shift RPM "), std::string::npos);
    }

    // Gear 3 shifting up at the speed gear 2 does: the lower gear's up-shift.
    const double up2 = stored(1, 2);
    CTransmission edited = m_Config->GetTransmission();
    EditStep(edited, FORWARD, 2, [&](GEAR_ENTRY& s) { s.UpshiftRpm = rpm(speed(up2, 1), 2) - 1e-6; });
    open(edited);
    const auto failure = m_Values.ValidateSchedule();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->row, 1);
    EXPECT_EQ(failure->column, 2);
    const std::string shown = FormatC("%.1f", speed(up2, 1));
    const std::string start = "Gear 2 Up Shift Speed of " + shown + " mile/h (" + FormatC("%.1f", up2) +
                              " r/min) must be less than\nGear 3 Up Shift Speed of " + shown + " mile/h";
    EXPECT_EQ(failure->message.substr(0, start.size()), start);
}

TEST_F(ShiftEditValues, TheScheduleGivenBackIsUserEntered)
{
    const double up = std::round(stored(4, 2)) - 50.0;
    ASSERT_EQ(m_Values.CommitCell(4, 2, FormatC("%.1f", up)).kind, CShiftEditValues::Commit::Kind::Stored);
    CTransmission target = m_Config->GetTransmission();
    target.SetShiftSchedule(SHIFT_PROGRESSIVE);
    const std::string model = target.GetModel();
    m_Values.GetShiftSchedule(target);
    EXPECT_EQ(target.GetShiftSchedule(), SHIFT_USER);
    EXPECT_EQ(target.GetUpshiftRpm(FORWARD, 4), up);
    EXPECT_EQ(target.GetDownshiftRpm(FORWARD, 5), stored(5, 1));
    EXPECT_EQ(target.GetModel(), model);
}

} // namespace TORVANE_UNITY_ID
} // namespace
