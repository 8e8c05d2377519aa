#pragma once
// What the transmission data editor holds and decides, without any window:
// the texts of its fields, the gear counts checked as they are left, the
// checks of OK in their order, and the record written to the transmission
// table. CTransEdDialog mirrors the texts into its fields and back.
//
// The editor works through a transmission of its own: the selected record is
// loaded into it, and what is written comes from it, so a modify keeps every
// field of the record that the editor does not show.
#include "dialogs/values/editor_results.h"
#include "foundation/access_level.h"
#include "foundation/unit_settings.h"
#include "model/transmission.h"

#include <array>
#include <string>
#include <vector>

class CTransmissionDataFile;
struct CTransmissionTables;

enum class TransEdMode { View = 0, Add = 1, Modify = 2 };

// The record the transmission dialog has selected.
struct TRANS_ED_SELECTION {
    std::string manufacturer;
    std::string model;
    int gears = 0;
    int converterNumber = 0;
    bool eCoast = false;
};

// Where a refused value puts the focus: a field, with the ratio's index for
// the ratio fields.
enum class TransEdField { None, Manufacturer, Model, Torque, ForwardCount, ReverseCount, Forward, Reverse };

// A refusal of the editor's checks or of the table (editor_results.h), and
// the field it is about.
struct TRANS_ED_PROMPT {
    EditorRefusal text;
    TransEdField field = TransEdField::None;
    int index = 0;
    bool Refused() const { return text.Refused(); }
};

struct TRANS_ED_TEXTS {
    std::string manufacturer;
    std::string model;
    std::string torque;
    std::string forwardCount;
    std::string reverseCount;
    std::array<std::string, MAX_FORWARD_GEARS> forward;
    std::array<std::string, MAX_REVERSE_GEARS> reverse;
};

constexpr double TRANS_ED_RATIO_LOW = 0.5;
constexpr double TRANS_ED_RATIO_HIGH = 30.0;
constexpr double TRANS_ED_TORQUE_LOW = 100.0; // lb-ft
constexpr double TRANS_ED_TORQUE_HIGH = 10000.0;
constexpr std::size_t TRANS_ED_MAKER_LENGTH = 8;
constexpr std::size_t TRANS_ED_MODEL_LENGTH = 30;

class CTransEdValues {
public:
    CTransEdValues(TransEdMode mode, const CUnitSettings& units, TRANS_ED_SELECTION selection = {});

    // Add: 9 forward and 2 reverse gears, every ratio 1, no torque limit.
    // View and modify: the selected record; the prompt when it cannot be read.
    std::string Open(const CTransmissionTables* tables);

    // A gear count's field left: the new count taken (its absolute value),
    // ratio fields added take the last ratio (reverse fields added to none
    // the first forward ratio), fields dropped are emptied. A count out of
    // range keeps the old one and gives the prompt.
    std::string LeaveForwardCount();
    std::string LeaveReverseCount();

    // The checks of the fields in their order: the first refused.
    TRANS_ED_PROMPT Check();
    // OK: the checks, the duplicate model of an add, the ratios' order, then
    // the record added or modified. makers: the makers listed, whose letter
    // case a typed maker takes. Refused: nothing written, and the table as
    // it was (a save that failed is undone).
    TRANS_ED_PROMPT Accept(CTransmissionDataFile& table, const std::vector<std::string>& makers,
                           AccessLevel accessLevel);

    TransEdMode Mode() const { return m_Mode; }
    int ForwardCount() const { return m_ForwardCount; }
    int ReverseCount() const { return m_ReverseCount; }
    bool TorqueNotApplicable() const { return m_TorqueNotApplicable; }
    bool KeyChanged() const { return m_KeyChanged; }
    const CTransmission& Transmission() const { return m_Transmission; }

    TRANS_ED_TEXTS texts;

private:
    std::string leaveCount(std::string& text, int& count, int low, int high, unsigned prompt, bool forward);
    void show();
    void storeInto(CTransmission& transmission) const;

    TransEdMode m_Mode;
    CUnitSettings m_Units;
    TRANS_ED_SELECTION m_Selection;
    CTransmission m_Transmission;
    int m_ForwardCount = 1;
    int m_ReverseCount = 1;
    std::array<double, MAX_FORWARD_GEARS> m_Forward{};
    std::array<double, MAX_REVERSE_GEARS> m_Reverse{};
    double m_TorqueLimit = 0.0; // lb-ft as loaded
    std::string m_ShownTorque;  // its text as first shown
    bool m_TorqueNotApplicable = false;
    bool m_KeyChanged = false;
    // The values that passed the checks.
    double m_CheckedTorque = 0.0;
};
