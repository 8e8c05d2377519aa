#pragma once
// Engine speeds that every layer shares, in r/min. Power from torque and
// speed (hp = lb-ft x r/min / 5252) is LB_FT_RPM_PER_HP in units.h.

// The clutch engages here and every engine power curve starts here: below it
// the torque falls linearly to 0 at 0 r/min. The engine table keeps only
// curves whose first point lies above it, and no calculation runs the engine
// slower.
inline constexpr double CLUTCH_ENGAGE_RPM = 800.0;
