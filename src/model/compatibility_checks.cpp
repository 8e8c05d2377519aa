// The compatibility checks of a configuration and its engine and
// transmission check.
#include "model/compatibility_checks.h"

#include "datafiles/converter_compatibility_data_file.h"
#include "foundation/message_sink.h"
#include "foundation/messages.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "model/string_ids.h"

#include <algorithm>

namespace {

// The engines the maker's automated schedule is made for.
constexpr const char* kAutomatedScheduleEngines[] = {"VK11", "VK14"};

} // namespace

// An empty list contains nothing, so a look-up that allows no transmission makes
// IsTransmissionCompatible fail.
bool ContainsValue(std::uint16_t value, const std::vector<std::uint16_t>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsTransmissionCompatible(const CConfig& config, const CConfigTables& tables)
{
    // Only a full set of STATUS_SET components with an automatic is judged. A transmission already
    // flagged therefore passes here until its status is set again.
    if (config.GetStatus(COMPONENT_APPLICATION) != STATUS_SET ||
        config.GetStatus(COMPONENT_ENGINE) != STATUS_SET ||
        config.GetStatus(COMPONENT_TRANSMISSION) != STATUS_SET || !config.IsAutomatic())
        return true;
    std::vector<std::uint16_t> allowed;
    // The cruise rating's engine goes into the look-up together with a flag telling whether that
    // rating is in use.
    tables.compatibility.GetCompatibleTransmissions(
        config.GetApplication().GetVocationCode(), config.GetEngine().GetCruiseRating().InUse == 1,
        config.GetEngine().GetRating().EngineId, config.GetEngine().GetCruiseRating().EngineId, allowed);
    return ContainsValue(config.GetTransmission().GetTransmissionNumber(), allowed);
}

bool IsConverterCompatible(const CConfig& config, const CConfigTables& tables)
{
    if (config.GetStatus(COMPONENT_APPLICATION) != STATUS_SET ||
        config.GetStatus(COMPONENT_ENGINE) != STATUS_SET ||
        config.GetStatus(COMPONENT_TRANSMISSION) != STATUS_SET || !config.IsAutomatic())
        return true;
    const int vocation = config.GetApplication().GetVocationCode();
    // IsCompatible answers 0 for a combination that fits; any other value counts as not listed.
    const auto listed = [&](int engineId) {
        return tables.compatibility.IsCompatible(vocation, engineId,
                                                 config.GetTransmission().GetTransmissionNumber(),
                                                 config.GetTransmission().GetConverterNumber()) == 0;
    };
    // The converter has to suit the main rating's engine first, and the cruise rating's engine as
    // well when that rating is in use.
    if (!listed(config.GetEngine().GetRating().EngineId))
        return false;
    return !config.GetEngine().GetCruiseRating().InUse ||
           listed(config.GetEngine().GetCruiseRating().EngineId);
}

bool IsTorqueWithinLimit(const CConfig& config)
{
    // The limit itself is allowed: a peak torque of 1650 against a limit of 1650 passes and 1651
    // fails, unless GetTorqueLimited returns 1. If engine or transmission is not STATUS_SET, there
    // is nothing to compare and the check passes.
    return !(config.GetStatus(COMPONENT_ENGINE) == STATUS_SET &&
             config.GetStatus(COMPONENT_TRANSMISSION) == STATUS_SET &&
             config.GetEngine().GetRating().PeakTorque > config.GetTransmission().GetTorqueLimit() &&
             config.GetEngine().GetTorqueLimited() != 1);
}

void CheckCompatibility(CConfig& config, int index, bool show, const CConfigTables& tables)
{
    // Each finding has its own box, in the order of the checks.
    const auto flag = [&](unsigned message, int component) {
        if (show)
            ShowMessageBox(message);
        // The status changes even when show is false, and the checks that follow see it. After an
        // engine change that flags the transmission as incompatible, IsTorqueWithinLimit finds it
        // no longer STATUS_SET and passes, so the torque message is not added.
        config.SetStatus(component, STATUS_FLAGGED);
    };
    if (index == COMPONENT_APPLICATION || index == COMPONENT_ENGINE || index == COMPONENT_TRANSMISSION) {
        // The converter is looked at only when the transmission itself fits, so at most one of
        // these two messages appears.
        if (!IsTransmissionCompatible(config, tables))
            flag(IDS_TRANSMISSION_INCOMPATIBLE, COMPONENT_TRANSMISSION);
        else if (!IsConverterCompatible(config, tables))
            flag(IDS_CONVERTER_INCOMPATIBLE, COMPONENT_TRANSMISSION);
    }
    const bool twoSpeedAxle = config.GetAxles().GetSpeedCount() > 1;
    const bool auxiliaryBox = config.GetTransmission().GetAuxRatioCount() > 0;
    switch (index) {
    case COMPONENT_APPLICATION:
        // VehType is a mask of vehicle classes. A mask of 5 (binary 101) with a class bit of 2
        // gives 0, so the engine is flagged; with a class bit of 4 it is accepted.
        if (config.GetStatus(COMPONENT_ENGINE) == STATUS_SET &&
            (config.GetEngine().GetRating().VehType &
             GetApplicationClassBit(config.GetApplication().m_VehicleType)) == 0)
            flag(IDS_ENGINE_INCOMPATIBLE, COMPONENT_ENGINE);
        break;
    case COMPONENT_ENGINE:
        if (!IsTorqueWithinLimit(config))
            flag(IDS_TORQUE_ABOVE_CAPACITY, COMPONENT_TRANSMISSION);
        break;
    case COMPONENT_TRANSMISSION:
        if (config.IsAutomatic() && twoSpeedAxle)
            flag(IDS_AUTOMATIC_WITH_TWO_SPEED_AXLE, COMPONENT_AXLES);
        // Separate from the test above, so both boxes can appear in one call; the axles then just
        // receive the same status twice.
        if (auxiliaryBox && twoSpeedAxle)
            flag(IDS_AUXILIARY_WITH_TWO_SPEED_AXLE, COMPONENT_AXLES);
        break;
    case COMPONENT_AXLES:
        // The same clash as under COMPONENT_TRANSMISSION, but the flag goes to the component that
        // was not just changed: new axles flag the transmission, a new transmission flags the
        // axles.
        if (auxiliaryBox && twoSpeedAxle)
            flag(IDS_AUXILIARY_WITH_TWO_SPEED_AXLE, COMPONENT_TRANSMISSION);
        break;
    default:
        break;
    }
}

void CheckEngineTransmission(CConfig& config, bool rebuild, ScheduleRebuild reason)
{
    for (const int component : {COMPONENT_ENGINE, COMPONENT_TRANSMISSION, COMPONENT_AXLES, COMPONENT_TIRES,
                                COMPONENT_ACCESSORIES}) {
        // A flagged component stops the check just as an unset one does, leaving schedule and step
        // lists as they were. The application is not needed here.
        if (config.GetStatus(component) != STATUS_SET)
            return;
    }
    if (config.IsAutomatic()) {
        // The engine's power net of the accessories decides the match, so an
        // engine that cannot drive the converter points at the accessories.
        if (!config.GetEngine().BuildKFactorCurve(config) ||
            !config.GetTransmission().MatchConverter(config)) {
            ShowMessageBox(IDS_INSUFFICIENT_ENGINE_POWER);
            // Since the loop above needs the accessories at STATUS_SET, later calls return early
            // until that status is restored. The shift schedule is not rebuilt on this path.
            config.SetStatus(COMPONENT_ACCESSORIES, STATUS_FLAGGED);
            return;
        }
    }
    // The fallback to the progressive schedule comes before the rebuild, so that the step lists
    // are built for the schedule that stays in force. It also happens when rebuild is false, and
    // then the lists are not rebuilt here.
    if (config.GetTransmission().GetShiftSchedule() == SHIFT_VX9 && !AllowsAutomatedSchedule(config))
        config.GetTransmission().SetShiftSchedule(SHIFT_PROGRESSIVE);
    if (rebuild)
        config.GetTransmission().BuildShiftSchedule(config, reason);
}

bool AllowsAutomatedSchedule(const CConfig& config)
{
    // The user-schedule test matters to callers other than CheckEngineTransmission, which asks
    // only while the schedule is SHIFT_VX9.
    if (!config.GetTransmission().IsAutomatedFamily() ||
        config.GetTransmission().GetShiftSchedule() == SHIFT_USER)
        return false;
    // The whole model text must match, case included: "VK14" is accepted, "vk14" or "VK14 " is
    // not.
    const std::string& model = config.GetEngine().GetRating().Model;
    return std::any_of(std::begin(kAutomatedScheduleEngines), std::end(kAutomatedScheduleEngines),
                       [&](const char* engine) { return model == engine; });
}
