#pragma once
// What the shift schedule editor holds and checks, without a window: a working
// copy of the configuration's transmission whose forward steps' down-shift
// and up-shift engine r/min the user enters, each held against limits from
// the engine's governed r/min, the gearing and the tires, with the
// neighbouring gear moved to stay consistent; and the whole schedule's order
// check. All values are engine r/min; speeds appear only in the messages, in
// the user's speed unit.
#include "model/transmission.h"

#include <optional>
#include <string>

class CConfig;

class CShiftEditValues {
public:
    // The configuration supplies axles, tires and engine (not owned); without
    // one, or when it lacks them (complete = false), no cell is stored.
    void SetTransmission(const CConfig* config, bool complete, const CTransmission& transmission,
                         int axleSpeeds);
    bool HasTransmission() const { return m_pTransmission.has_value(); }
    const CTransmission* GetTransmission() const { return m_pTransmission ? &*m_pTransmission : nullptr; }

    // The larger of the forward and reverse gear counts.
    int GetRowCount() const;
    // Column 0 the gear label, 1 the down-shift, 2 the up-shift r/min ("%6.1f",
    // only for rows below the forward gear count); empty elsewhere.
    std::string GetCellText(int row, int column) const;

    struct Commit {
        enum class Kind { Ignored, Stored, Refused } kind = Kind::Ignored;
        bool neighbourChanged = false;
        // Refused: the middle of the range as the editor shows it while the
        // message is up, and the message.
        std::string shownText;
        std::string message;
    };
    // A text entered into a cell. A text equal to the cell's own changes
    // nothing; a value within 1 r/min of the range is stored at its nearer
    // limit; a value further out, or a text that is no number, is refused.
    // Only a stored value moves the neighbouring gear's shift point.
    Commit CommitCell(int row, int column, const std::string& text);

    struct Failure {
        int row = 0;
        int column = 0;
        std::string message;
    };
    // The speeds of the working copy computed again and every gear but the
    // last compared with the next one; the first failure.
    [[nodiscard]] std::optional<Failure> ValidateSchedule();

    // The schedule into a transmission: user-entered, the r/min of every
    // forward step; nothing else of it changes.
    void GetShiftSchedule(CTransmission& target) const;

private:
    double speed(double rpm, int step) const;
    double rpm(double speed, int step) const;
    std::string label(int step) const;

    const CConfig* m_pConfig = nullptr;
    bool m_bComplete = false;
    std::optional<CTransmission> m_pTransmission;
    int m_nAxleSpeeds = 0;
};
