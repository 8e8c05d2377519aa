#pragma once
// What the trip dialog decides before a configuration is run: the weights in
// the user's weight unit while it is open and in pounds after OK, the round
// trip with its preset and lock, the idle share and the stops with their
// ranges, which boxes may be changed, and the regeneration choice that only
// the administrator's runs pass on to the configuration.
#include "foundation/access_level.h"
#include "foundation/unit_settings.h"

#include <string>

class CConfig;
struct RUN_OPTIONS;

// The boxes of the dialog, as the widget reads them on OK.
struct TRIP_ENTRY {
    bool m_RoundTrip = false;
    bool m_ExceedSpeedLimit = false;
    std::string m_PercentIdle;
    std::string m_Stops;
    bool m_Regen = false;
    std::string m_OutboundWeight;
    std::string m_ReturnWeight;
};

// The trip a configuration was last run on, kept by its document and offered
// again at its next run, so that a second run of the same trip joins the
// first in a simulation comparison. Weights in lb.
struct TRIP_CHOICES {
    double m_OutboundWeight = 0.0;
    double m_ReturnWeight = 0.0;
    double m_GrossWeight = 0.0; // the configuration's when the trip was chosen
    bool m_RoundTrip = false;
    bool m_ExceedSpeedLimit = false;
    unsigned m_PercentIdle = 0;
    unsigned m_Stops = 1;
};

// The box an entry was refused in.
enum TRIP_FIELD : int {
    TRIP_FIELD_NONE = 0,
    TRIP_FIELD_PERCENT_IDLE,
    TRIP_FIELD_STOPS,
    TRIP_FIELD_OUTBOUND_WEIGHT,
    TRIP_FIELD_RETURN_WEIGHT,
};

class CTripSetup {
public:
    static constexpr unsigned MAX_PERCENT_IDLE = 99;
    static constexpr unsigned MAX_STOPS = 999;
    static constexpr double MIN_WEIGHT = 4000.0;   // lb
    static constexpr double MAX_WEIGHT = 900000.0; // lb
    static constexpr int FIRST_REGEN_MODEL_YEAR = 2007;

    // Both weights are weightLb in the unit of units.
    CTripSetup(double weightLb, const CUnitSettings& units);

    // The configuration's last trip, offered instead of the defaults: its
    // choices, and its weights while the configuration's gross weight is
    // still grossWeightLb, the one it was chosen with (a changed vehicle
    // starts again from its own weight). Called before SetRoundTrip and
    // SetTripLocked, which may overrule its round trip and its choices.
    void OfferLastTrip(const TRIP_CHOICES& last, double grossWeightLb);
    // After Accept: the trip to offer at the configuration's next run.
    TRIP_CHOICES Choices(double grossWeightLb) const;
    // The round trip as the first configuration of a run command chose it,
    // and whether it may still be changed.
    void SetRoundTrip(bool roundTrip, bool locked);
    // The route prescribes its own trip: one way, no idle time, one stop, the
    // speed limits kept, and none of these may be changed.
    void SetTripLocked(bool locked);
    // The Regen box: checked when the configuration's regeneration data are
    // loaded; it may be changed only by the administrator and only for an
    // engine of model year 2007 or later. Null: unchecked and fixed.
    void SetConfig(const CConfig* config, AccessLevel accessLevel);

    // Which boxes may be changed when the dialog opens.
    bool IsRoundTripEnabled() const;
    bool IsTripChoiceEnabled() const { return !m_TripLocked; } // exceed, idle, stops
    static bool IsReturnWeightEnabled(bool roundTripChecked) { return roundTripChecked; }
    bool IsRegenEnabled() const { return m_RegenEnabled; }

    // The texts the boxes open with: the weights with up to 15 significant
    // digits, and one stop (or the last trip's stops) whatever m_Stops holds.
    std::string OutboundWeightText() const { return FormatWeight(m_OutboundWeight); }
    std::string ReturnWeightText() const { return FormatWeight(m_ReturnWeight); }
    std::string PercentIdleText() const;
    std::string StopsText() const { return std::to_string(m_OfferedStops); }
    std::string WeightLabel() const { return m_Units.GetWeightLabel(); }
    double MinWeight() const { return MIN_WEIGHT * m_WeightFactor; }
    double MaxWeight() const { return MAX_WEIGHT * m_WeightFactor; }

    // Takes the boxes in the dialog's order. The first box that holds no
    // number, or one out of its range, is shown its message through the
    // message sink and returned, and every field stays as it was; otherwise
    // every field takes its box, the weights in pounds, and TRIP_FIELD_NONE
    // is returned. A message names its box. The return weight of a one-way
    // trip, whose box is disabled, is neither checked nor taken: it stays as
    // the dialog opened with it.
    TRIP_FIELD Accept(const TRIP_ENTRY& entry);
    // The label of a box, with its mnemonic; empty for none.
    static const char* FieldLabel(TRIP_FIELD field);

    // After Accept: the trip of the run (weights, exceed, round trip, stops).
    void FillRunOptions(RUN_OPTIONS& options) const;
    // After Accept: at the administrator level the configuration simulates
    // regeneration as the Regen box says; at other levels it is left alone.
    void ApplyRegen(CConfig& config, AccessLevel accessLevel) const;

    static std::string FormatWeight(double value);

    double m_OutboundWeight = 0.0; // user's unit while open, lb after Accept
    double m_ReturnWeight = 0.0;
    bool m_RoundTrip = false;
    bool m_ExceedSpeedLimit = false;
    unsigned m_PercentIdle = 0;
    unsigned m_Stops = 0;
    bool m_Regen = false;
    bool m_TripLocked = false;
    bool m_RoundTripLocked = false;

private:
    CUnitSettings m_Units;
    double m_WeightFactor = 1.0;
    bool m_RegenEnabled = false;
    unsigned m_OfferedStops = 1;
};
