#pragma once
// The fixed factors between the program's internal US customary units, and
// from them to the metric units a user may choose. Every calculation takes
// them from here. Each is written as the one literal that the results were
// made with: a factor written another way (88.0 / 60.0 for 1.4666...) may
// differ in its last bit and change a result.

// Time and length.
inline constexpr double SECONDS_PER_MINUTE = 60.0;
inline constexpr double MINUTES_PER_HOUR = 60.0;
inline constexpr double SECONDS_PER_HOUR = 3600.0;
inline constexpr double INCHES_PER_FOOT = 12.0;
inline constexpr double FEET_PER_MILE = 5280.0;

// Speed: ft/s in one mile/h (5280 / 3600) and the inverse.
inline constexpr double FPS_PER_MPH = 1.4666666666666666;
inline constexpr double MPH_PER_FPS = 0.6818181818181818;

// Power from torque and speed: hp = lb-ft x r/min / 5252, hp = lb x mile/h / 375,
// hp = ft-lbf/s / 550.
inline constexpr double LB_FT_RPM_PER_HP = 5252.0;
inline constexpr double LB_MPH_PER_HP = 375.0;
// Power from force and speed in feet: hp = ft-lb/s / 550.
inline constexpr double FT_LB_PER_SECOND_PER_HP = 550.0;

// Metric, display value = internal value x factor. Some are rounded on
// purpose (0.7457 for hp to kW, 3.78541 for US gallons to litres): the
// program has always shown these.
inline constexpr double METRES_PER_FOOT = 0.3048;
inline constexpr double CENTIMETRES_PER_INCH = 2.54;
inline constexpr double METRES_PER_INCH = 0.0254;
inline constexpr double METRES_PER_KM = 1000.0;
inline constexpr double KM_PER_MILE = 1.609344;
inline constexpr double METRES_PER_SECOND_PER_MPH = 0.44704;
inline constexpr double KW_PER_HP = 0.7457;
inline constexpr double WATTS_PER_KW = 1000.0;
inline constexpr double NM_PER_LB_FT = 1.35582;
inline constexpr double KG_PER_LB = 0.45359237;
inline constexpr double KPA_PER_IN_HG = 3.377686796315;
inline constexpr double LITRES_PER_US_GALLON = 3.78541;
inline constexpr double IMPERIAL_PER_US_GALLON = 0.8326737;
