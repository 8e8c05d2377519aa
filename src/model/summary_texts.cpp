// The title and subject texts of a configuration.
#include "model/summary_texts.h"

#include "foundation/format.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "model/display_units.h"
#include "model/string_ids.h"

namespace {

// A piece longer than the room a title gives it (79, 9 and 49 characters)
// is kept whole: cutting it would cut a name.

std::string transmissionPiece(const CConfig& config)
{
    // Only STATUS_SET lets the component's own names into the text; for any other status the
    // placeholder string stands in.
    if (config.GetStatus(COMPONENT_TRANSMISSION) != STATUS_SET)
        return LoadStringOrThrow(IDS_UNSPECIFIED_TRANSMISSION);
    return config.GetTransmission().GetManufacturer() + " " + config.GetTransmission().GetModel();
}

std::string applicationName(const CConfig& config)
{
    if (config.GetStatus(COMPONENT_APPLICATION) != STATUS_SET)
        return LoadStringOrThrow(IDS_UNSPECIFIED_VEHICLE);
    return config.GetApplication().GetApplicationName();
}

// Used by both the title and the subject, so the two always describe the engine alike.
std::string enginePiece(const CConfig& config)
{
    if (config.GetStatus(COMPONENT_ENGINE) != STATUS_SET)
        return LoadStringOrThrow(IDS_UNSPECIFIED_ENGINE);
    const CUnitSettings units = CurrentUnitSettings();
    // Both ratings are stored in hp and scaled by the same factor, which has to match the label
    // printed after them.
    const double powerFactor = units.GetPowerFactor();
    const CEngineRating& rated = config.GetEngine().GetRating();
    // Only the value 1 selects the text with two powers: the rated one first, then the cruise one.
    // The argument order has to fit the string's placeholders.
    if (config.GetEngine().GetCruiseRating().InUse == 1)
        return FormatText(IDS_CRUISE_PAIRING_ENGINE, rated.RatedHP * powerFactor,
                          config.GetEngine().GetCruiseRating().RatedHP * powerFactor,
                          units.GetPowerLabel().c_str(), rated.Model.c_str());
    return FormatText(IDS_RATED_ENGINE, rated.RatedHP * powerFactor, units.GetPowerLabel().c_str(),
                      rated.Model.c_str());
}

} // namespace

std::string GetConfigTitle(const CConfig& config)
{
    const CUnitSettings units = CurrentUnitSettings();
    // Rounded to whole units, so 79999.6 shows as 80000. Without an application a dash takes the
    // number's place, and the unit label still follows it.
    const std::string weight =
        config.GetStatus(COMPONENT_APPLICATION) == STATUS_SET
            ? FormatC("%.0f", config.GetApplication().GetGrossWeight(units.GetWeightFactor()))
            : std::string("-");
    return weight + units.GetWeightLabel() + " " + applicationName(config) + " with " + enginePiece(config) +
           " and " + transmissionPiece(config) + " transmission.";
}

std::string GetConfigSubject(const CConfig& config)
{
    return applicationName(config) + " with " + enginePiece(config);
}
