#pragma once
// String-table ids of the dynamometer's messages (texts in strings.inc).
constexpr unsigned IDS_DYNO_NO_STATS_MEMORY = 63250;
constexpr unsigned IDS_DYNO_CANNOT_OPEN_PROFILE = 63251;
constexpr unsigned IDS_DYNO_IMPROPER_FORMAT = 63252; // the line number follows
constexpr unsigned IDS_DYNO_NO_ITEM_MEMORY = 63253;
constexpr unsigned IDS_DYNO_INCOMPLETE_PROFILE = 63254;
constexpr unsigned IDS_DYNO_FIRST_TIME_NOT_ZERO = 63255;
constexpr unsigned IDS_DYNO_TIME_INVALID = 63256; // %d: entry number from 1
constexpr unsigned IDS_DYNO_NO_ENGINE_MEMORY = 63257;
constexpr unsigned IDS_DYNO_ENGINE_NOT_FOUND = 63258;
constexpr unsigned IDS_DYNO_NO_RESULTS_MEMORY = 63259;
constexpr unsigned IDS_DYNO_NO_FUEL_MAP = 63260;
constexpr unsigned IDS_DYNO_RPM_TOO_HIGH = 63261;
constexpr unsigned IDS_DYNO_CANNOT_CREATE_LOG = 63262;
constexpr unsigned IDS_DYNO_VALUES_OUT_OF_RANGE = 63263;
