/*
 * Holds the choices for a trip between the entry form and the run. The constructor, OfferLastTrip
 * and the setters prepare what is offered, Accept checks the typed entry and stores it, and
 * Choices, FillRunOptions and ApplyRegen hand the result on. The two weights are in the user's
 * unit until Accept succeeds and in lb afterwards, so Choices and FillRunOptions belong after it.
 */
#include "simulation/trip_setup.h"

#include "foundation/current_user.h"
#include "foundation/label_text.h"
#include "foundation/message_sink.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "simulation/sim_run_driver.h"
#include "simulation/string_ids.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The whole trimmed text must be the number: " 12 " gives 12, while "12a", "-1" and blank text
// give nothing. A value too large for an unsigned gives nothing either, which Accept tells apart
// with IsAllDigits.
[[nodiscard]] std::optional<unsigned> ParseUnsigned(std::string_view text)
{
    text = Trimmed(text);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

[[nodiscard]] std::optional<double> ParseDouble(std::string_view text)
{
    text = Trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A whole number too large for an unsigned is still a number, only out of range.
bool IsAllDigits(std::string_view text)
{
    text = Trimmed(text);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

CTripSetup::CTripSetup(double weightLb, const CUnitSettings& units)
    : m_Units(units), m_WeightFactor(units.GetWeightFactor())
{
    // The factor is user units per lb: with a factor of 0.5, 80000 lb is held as 40000, and Accept
    // divides it back to 80000.
    m_OutboundWeight = weightLb * m_WeightFactor;
    m_ReturnWeight = weightLb * m_WeightFactor;
}

void CTripSetup::OfferLastTrip(const TRIP_CHOICES& last, double grossWeightLb)
{
    // The last trip's weights are offered again when the gross weight is exactly the same;
    // otherwise those from the constructor stay. The other options carry over either way.
    if (last.m_GrossWeight == grossWeightLb) {
        m_OutboundWeight = last.m_OutboundWeight * m_WeightFactor;
        m_ReturnWeight = last.m_ReturnWeight * m_WeightFactor;
    }
    m_RoundTrip = last.m_RoundTrip;
    m_ExceedSpeedLimit = last.m_ExceedSpeedLimit;
    // Limits the remembered values to what Accept would let through, so an offered value is not
    // refused for being too high.
    m_PercentIdle = std::min(last.m_PercentIdle, MAX_PERCENT_IDLE);
    m_OfferedStops = std::min(last.m_Stops, MAX_STOPS);
}

TRIP_CHOICES CTripSetup::Choices(double grossWeightLb) const
{
    TRIP_CHOICES choices;
    choices.m_OutboundWeight = m_OutboundWeight;
    choices.m_ReturnWeight = m_ReturnWeight;
    // Stored with the choices so that the next OfferLastTrip can tell whether the weights still
    // apply.
    choices.m_GrossWeight = grossWeightLb;
    choices.m_RoundTrip = m_RoundTrip;
    choices.m_ExceedSpeedLimit = m_ExceedSpeedLimit;
    choices.m_PercentIdle = m_PercentIdle;
    choices.m_Stops = m_Stops;
    return choices;
}

void CTripSetup::SetRoundTrip(bool roundTrip, bool locked)
{
    m_RoundTrip = roundTrip;
    m_RoundTripLocked = locked;
}

// Locking resets the trip options but leaves the weights. Unlocking does not bring the old options
// back, and an OfferLastTrip after locking would overwrite the reset values.
void CTripSetup::SetTripLocked(bool locked)
{
    m_TripLocked = locked;
    if (!locked)
        return;
    m_RoundTrip = false;
    m_ExceedSpeedLimit = false;
    m_PercentIdle = 0;
    m_OfferedStops = 1;
}

void CTripSetup::SetConfig(const CConfig* config, AccessLevel accessLevel)
{
    // Without a configuration both flags become false; the null test comes first because the rest
    // of each condition reads through the pointer.
    m_Regen = config && config->GetRegenSettings().m_RegenDataLoaded != 0;
    m_RegenEnabled = config && CCurrentUser::HasFullAccess(accessLevel) &&
                     config->GetEngine().GetRating().ModelYear >= FIRST_REGEN_MODEL_YEAR;
}

bool CTripSetup::IsRoundTripEnabled() const
{
    // A round-trip preset is kept as given: only a one-way preset may be changed.
    if (m_TripLocked || m_RoundTripLocked)
        return false;
    return !m_RoundTrip;
}

std::string CTripSetup::PercentIdleText() const
{
    return std::to_string(m_PercentIdle);
}

std::string CTripSetup::FormatWeight(double value)
{
    char text[64];
    // Fifteen significant digits hide binary rounding, so a converted 0.30000000000000004 shows as
    // 0.3. to_chars adds no terminator, hence the string is built up to result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

const char* CTripSetup::FieldLabel(TRIP_FIELD field)
{
    switch (field) {
    case TRIP_FIELD_PERCENT_IDLE:
        return "&Percent Idle Time";
    case TRIP_FIELD_STOPS:
        return "&Number of stops (one way)";
    case TRIP_FIELD_OUTBOUND_WEIGHT:
        return "&Outbound Weight:";
    case TRIP_FIELD_RETURN_WEIGHT:
        return "&Return Weight:";
    case TRIP_FIELD_NONE:
        break;
    }
    return "";
}

// Checks idle percentage, stops, outbound and return weight in that order, each into a local. The
// first bad field shows its message and is returned, and the members are still as they were; they
// are assigned once all checks have passed.
TRIP_FIELD CTripSetup::Accept(const TRIP_ENTRY& entry)
{
    const auto refuse = [](TRIP_FIELD field, const std::string& prompt) {
        ShowMessage(NamedFieldPrompt(FieldLabel(field), prompt), MB_OK | MB_ICONWARNING);
        return field;
    };
    const auto integerIn = [&refuse](const std::string& text, unsigned high, TRIP_FIELD field,
                                     unsigned& value) -> TRIP_FIELD {
        const auto parsed = ParseUnsigned(text);
        // "abc" asks for an integer, whereas 99999999999 is a number that does not fit and gets
        // the range message below.
        if (!parsed && !IsAllDigits(text))
            return refuse(field, LoadStringOrEmpty(IDS_TRIP_ENTER_INTEGER));
        if (!parsed || *parsed > high)
            return refuse(field, FormatText(IDS_TRIP_INTEGER_RANGE, "0", std::to_string(high).c_str()));
        value = *parsed;
        return TRIP_FIELD_NONE;
    };
    const auto weightIn = [this, &refuse](const std::string& text, TRIP_FIELD field,
                                          double& value) -> TRIP_FIELD {
        const auto parsed = ParseDouble(text);
        if (!parsed)
            return refuse(field, LoadStringOrEmpty(IDS_TRIP_ENTER_NUMBER));
        // Written as a negated "inside the range" because from_chars accepts "nan", which fails
        // both comparisons and is thus refused.
        if (!(*parsed >= MinWeight() && *parsed <= MaxWeight()))
            return refuse(field, FormatText(IDS_TRIP_NUMBER_RANGE, FormatWeight(MinWeight()).c_str(),
                                            FormatWeight(MaxWeight()).c_str()));
        value = *parsed;
        return TRIP_FIELD_NONE;
    };

    unsigned percentIdle = 0;
    unsigned stops = 0;
    double outbound = 0.0;
    // Starts as the held weight, still in the user's unit, so that the division below is right
    // even when the return field is not checked and its text is ignored.
    double back = m_ReturnWeight;
    TRIP_FIELD failed =
        integerIn(entry.m_PercentIdle, MAX_PERCENT_IDLE, TRIP_FIELD_PERCENT_IDLE, percentIdle);
    if (failed == TRIP_FIELD_NONE)
        failed = integerIn(entry.m_Stops, MAX_STOPS, TRIP_FIELD_STOPS, stops);
    if (failed == TRIP_FIELD_NONE)
        failed = weightIn(entry.m_OutboundWeight, TRIP_FIELD_OUTBOUND_WEIGHT, outbound);
    // Asks with the round-trip choice just entered, since the member still holds the earlier one.
    if (failed == TRIP_FIELD_NONE && IsReturnWeightEnabled(entry.m_RoundTrip))
        failed = weightIn(entry.m_ReturnWeight, TRIP_FIELD_RETURN_WEIGHT, back);
    if (failed != TRIP_FIELD_NONE)
        return failed;

    m_RoundTrip = entry.m_RoundTrip;
    m_ExceedSpeedLimit = entry.m_ExceedSpeedLimit;
    m_PercentIdle = percentIdle;
    m_Stops = stops;
    m_Regen = entry.m_Regen;
    // From here on the members are in lb, whereas the limits and typed values above were in the
    // user's unit.
    m_OutboundWeight = outbound / m_WeightFactor;
    m_ReturnWeight = back / m_WeightFactor;
    return TRIP_FIELD_NONE;
}

// The idle percentage is not among these options; Choices carries it.
void CTripSetup::FillRunOptions(RUN_OPTIONS& options) const
{
    options.m_OutboundWeight = m_OutboundWeight;
    options.m_ReturnWeight = m_ReturnWeight;
    options.m_ExceedSpeedLimit = m_ExceedSpeedLimit;
    options.m_RoundTrip = m_RoundTrip;
    options.m_Stops = static_cast<int>(m_Stops);
}

void CTripSetup::ApplyRegen(CConfig& config, AccessLevel accessLevel) const
{
    // For a user without full access the configuration keeps the regeneration setting it came
    // with.
    if (CCurrentUser::HasFullAccess(accessLevel))
        config.GetRegenSettings().m_SimulateRegen = m_Regen ? 1 : 0;
}
