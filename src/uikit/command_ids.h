/*
 * Defines the command numbers as compile-time integers, grouped by menu, so that they can serve as
 * case labels and as keys of the string table. The numbers lie in two bands, 32770 to 32939 and
 * 57606 to 59393, and no two are equal. Within a group they follow the menu and not numerical
 * order, so code should compare with the names and not with ranges. All exceed 32767: a signed
 * 16-bit variable cannot hold them, an unsigned one can. Renumbering a command also cuts it off
 * from its text unless the table changes with it.
 */
#pragma once
// The program's commands by number. A command's number is also the id of its
// text in the string table, where there is one: a status-bar prompt, then a
// line break and the short name that its toolbar tip and a re-added menu item
// show.

// File
inline constexpr int ID_FILE_CUSTOMER = 32778;
inline constexpr int ID_FILE_NEW_CONFIGURATION = 32804;
inline constexpr int ID_FILE_OPEN_CONFIGURATION = 32807;
inline constexpr int ID_FILE_SAVE_CONFIGURATION = 32841;
inline constexpr int ID_FILE_SAVE_CONFIGURATION_AS = 32842;
inline constexpr int ID_FILE_PRINT_REPORTS = 32852;
inline constexpr int ID_FILE_PRINT_WORKSHEET = 32883;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
// Prints the pages Print Reports chose; on no menu, Print Reports runs it.
inline constexpr int ID_FILE_PRINT = 57607;
// The four entries are consecutive, so a position can be had by subtraction: ID_FILE_MRU_FILE3 -
// ID_FILE_MRU_FILE1 = 57618 - 57616 = 2, counted from 0.
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_FILE_MRU_FILE2 = 57617;
inline constexpr int ID_FILE_MRU_FILE3 = 57618;
inline constexpr int ID_FILE_MRU_FILE4 = 57619;
inline constexpr int ID_FILE_LOGIN = 32780;
inline constexpr int ID_APP_EXIT = 57665;

// Edit
inline constexpr int ID_EDIT_COPY = 57634;
// These seven lie between 32770 and 32777, but 32772 is not among them.
inline constexpr int ID_EDIT_APPLICATION = 32771;
inline constexpr int ID_EDIT_ENGINE = 32776;
inline constexpr int ID_EDIT_TRANSMISSION = 32774;
inline constexpr int ID_EDIT_DRIVELINE = 32770;
inline constexpr int ID_EDIT_TIRES = 32773;
inline constexpr int ID_EDIT_AXLES = 32777;
inline constexpr int ID_EDIT_ACCESSORIES = 32775;

// View
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_VIEW_CHANGE_FORMAT = 32909;

// Performance
inline constexpr int ID_PERFORMANCE_SUMMARY = 32781;
inline constexpr int ID_PERFORMANCE_ACCELERATION = 32788;
inline constexpr int ID_PERFORMANCE_FUEL_ECONOMY = 32784;
inline constexpr int ID_PERFORMANCE_GRADEABILITY = 32782;
inline constexpr int ID_PERFORMANCE_OPERATING_RANGE = 32786;
inline constexpr int ID_PERFORMANCE_SHIFT_SCHEDULE = 32785;
inline constexpr int ID_PERFORMANCE_STARTABILITY = 32783;
inline constexpr int ID_PERFORMANCE_VEHICLE_POWER = 32787;
// The eight commands above fill 32781 to 32788 without a gap; this one and the next lie outside,
// so a range test over those eight misses them.
inline constexpr int ID_PERFORMANCE_ALL_GRAPHS = 32882;
inline constexpr int ID_PERFORMANCE_ADVISORY_NOTES = 32878;
inline constexpr int ID_PERF_COMP_NEW = 32855;
inline constexpr int ID_PERF_COMP_OPEN = 32856;
inline constexpr int ID_PERF_COMP_SAVE = 32857;
inline constexpr int ID_PERF_COMP_SAVE_AS = 32858;
inline constexpr int ID_PERF_COMP_EDIT = 32867;

// Simulation
inline constexpr int ID_SIMULATION_SELECT_ROUTE = 32831;
inline constexpr int ID_SIMULATION_RUN = 32793;
inline constexpr int ID_SIMULATION_SUMMARY = 32904;
inline constexpr int ID_SIMULATION_TIME_LOAD_RPM = 32794;
inline constexpr int ID_SIMULATION_FUEL_LOAD_RPM = 32795;
inline constexpr int ID_SIMULATION_TIME_SPEED_RPM = 32796;
inline constexpr int ID_SIMULATION_GEAR_SHIFT_SUMMARY = 32828;
inline constexpr int ID_SIMULATION_IDLE_FUEL = 32908;
inline constexpr int ID_SIMULATION_ROUTE_GRAPH = 32854;
// Not laid out like the ID_PERF_COMP group, where New + 1 is Open: here New + 1 is 32867, which is
// ID_PERF_COMP_EDIT. An offset that works in one group picks a wrong command in the other.
inline constexpr int ID_SIM_COMP_NEW = 32866;
inline constexpr int ID_SIM_COMP_OPEN = 32862;
inline constexpr int ID_SIM_COMP_SAVE = 32863;
inline constexpr int ID_SIM_COMP_SAVE_AS = 32864;
inline constexpr int ID_SIM_COMP_EDIT = 32868;

// Customize
inline constexpr int ID_CUSTOMIZE_USER_ADMINISTRATION = 32797;
inline constexpr int ID_CUSTOMIZE_UNITS = 32798;
inline constexpr int ID_CUSTOMIZE_OPTIONS = 32845;
inline constexpr int ID_CUSTOMIZE_FORMAT = 32910;

// Utilities: the first group, the data editors, the administration tools.
inline constexpr int ID_UTILITIES_SELECT_CONFIGURATION = 32905;
inline constexpr int ID_UTILITIES_RATIO_CALCULATOR = 32799;
inline constexpr int ID_UTILITIES_AXLE_COMPARISON = 32800;
inline constexpr int ID_UTILITIES_IDLE_CALCULATOR = 32911;
// A separate command from ID_PERFORMANCE_SHIFT_SCHEDULE (32785), despite the like name.
inline constexpr int ID_UTILITIES_SHIFT_SCHEDULE = 32880;
inline constexpr int ID_UTILITIES_PLOT_PERFORMANCE_CURVES = 32926;
inline constexpr int ID_UTILITIES_ENGINE_DATA_EDITOR = 32834;
inline constexpr int ID_UTILITIES_AXLE_DATA_EDITOR = 32869;
inline constexpr int ID_UTILITIES_TIRE_DATA_EDITOR = 32870;
inline constexpr int ID_UTILITIES_FUEL_MAP_EDITOR = 32836;
inline constexpr int ID_UTILITIES_FUEL_MAP_PLOT = 32923;
inline constexpr int ID_UTILITIES_ENVIRONMENT = 32877;
inline constexpr int ID_UTILITIES_DYNAMOMETER = 32932;
inline constexpr int ID_UTILITIES_REGENERATION_EDITOR = 32938;
inline constexpr int ID_UTILITIES_TESTS = 32896;
inline constexpr int ID_UTILITIES_EXPORT_CSV = 32936;
// The highest number in the lower band.
inline constexpr int ID_UTILITIES_DATA_VERIFICATION = 32939;

// Window
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CLOSE = 32884;
inline constexpr int ID_WINDOW_CLOSE_ALL = 32885;
inline constexpr int ID_WINDOW_MINIMISE_ALL = 32903;

// Help
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57668;
inline constexpr int ID_HELP_TECHNICAL = 32881;
// ID_APP_EXIT is the next number, 57665, so a range from here to ID_HELP (57670) would take in the
// exit command as well.
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
