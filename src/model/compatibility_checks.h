#pragma once
// The checks a configuration runs after a component changed: whether the
// components suit each other (compatibility messages and the statuses 2 they
// give), and the engine and transmission check that matches an automatic's
// converter and builds the shift schedule.
#include "model/transmission.h"

#include <cstdint>
#include <vector>

class CConfig;
struct CConfigTables;

// After component index changed: the compatibility messages (shown only
// with show set) and the statuses 2 they give.
void CheckCompatibility(CConfig& config, int index, bool show, const CConfigTables& tables);
bool IsTransmissionCompatible(const CConfig& config, const CConfigTables& tables);
bool IsConverterCompatible(const CConfig& config, const CConfigTables& tables);
bool IsTorqueWithinLimit(const CConfig& config);
bool ContainsValue(std::uint16_t value, const std::vector<std::uint16_t>& list);
// With engine, transmission, axles, tires and accessories set: an
// automatic's K-factor curve and converter match (their failure flags the
// accessories with message 1668 and ends the check), the automated
// schedule only where the engine allows it, and with rebuild set the step
// lists built again for the reason given.
void CheckEngineTransmission(CConfig& config, bool rebuild, ScheduleRebuild reason);
// The automated family's schedule suits the configuration: a VX9
// transmission not on a user-entered schedule behind a "VK11" or "VK14"
// engine.
bool AllowsAutomatedSchedule(const CConfig& config);
