#include "app/rules/command_table.h"

#include "uikit/command_ids.h"
#include "foundation/string_table.h"
#include "foundation/utf8.h"

#include <algorithm>

const std::vector<COMMAND_ENTRY>& CommandTable()
{
    // The component commands' Alt keys are not here: the component bar's
    // buttons carry the same letters as mnemonics, and one key bound twice
    // would reach neither.
    static const std::vector<COMMAND_ENTRY> table = {
        {ID_FILE_CUSTOMER, "&Customer...", "", ""},
        {ID_FILE_NEW_CONFIGURATION, "&New Configuration", "Ctrl+N", "new_configuration"},
        {ID_FILE_OPEN_CONFIGURATION, "&Open Configuration...", "Ctrl+O", "open_configuration"},
        {ID_FILE_SAVE_CONFIGURATION, "&Save Configuration", "Ctrl+S", "save_configuration"},
        // Not Ctrl+A: the desktop's Select All, which the focused field keeps.
        {ID_FILE_SAVE_CONFIGURATION_AS, "Save Configuration &As...", "", "", COMMAND_STANDARD_KEY::SAVE_AS},
        {ID_FILE_PRINT_REPORTS, "&Print Reports...", "Ctrl+P", "print"},
        {ID_FILE_PRINT_WORKSHEET, "Print Wor&ksheet", "", ""},
        {ID_FILE_PRINT_SETUP, "P&rinter Setup...", "", ""},
        {ID_FILE_MRU_FILE1, "Recent File", "", ""},
        {ID_FILE_MRU_FILE2, "Recent File", "", ""},
        {ID_FILE_MRU_FILE3, "Recent File", "", ""},
        {ID_FILE_MRU_FILE4, "Recent File", "", ""},
        {ID_FILE_LOGIN, "&Login...", "", ""},
        {ID_APP_EXIT, "E&xit", "", ""},

        {ID_EDIT_COPY, "&Copy", "Ctrl+C; Ctrl+Ins", "copy"},
        {ID_EDIT_APPLICATION, "&Application...", "", ""},
        {ID_EDIT_ENGINE, "E&ngine...", "", ""},
        {ID_EDIT_TRANSMISSION, "&Transmission...", "", ""},
        {ID_EDIT_DRIVELINE, "&Driveline...", "", ""},
        {ID_EDIT_TIRES, "T&ires...", "", ""},
        {ID_EDIT_AXLES, "A&xles...", "", ""},
        {ID_EDIT_ACCESSORIES, "Acc&essories...", "", ""},

        {ID_VIEW_TOOLBAR, "&Toolbar", "", ""},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "", ""},
        {ID_VIEW_CHANGE_FORMAT, "&Change Format", "", "change_format"},

        {ID_PERFORMANCE_SUMMARY, "&Configuration Summary", "", "configuration_summary"},
        {ID_PERFORMANCE_ACCELERATION, "&Acceleration", "", "acceleration"},
        {ID_PERFORMANCE_FUEL_ECONOMY, "&Fuel Economy", "", "fuel_economy"},
        {ID_PERFORMANCE_GRADEABILITY, "&Gradeability", "", "gradeability"},
        {ID_PERFORMANCE_OPERATING_RANGE, "&Operating Range", "", "operating_range"},
        {ID_PERFORMANCE_SHIFT_SCHEDULE, "S&hift Schedule", "", "shift_schedule"},
        {ID_PERFORMANCE_STARTABILITY, "&Startability", "", "startability"},
        {ID_PERFORMANCE_VEHICLE_POWER, "&Vehicle Power Capabilities", "", "vehicle_power"},
        {ID_PERFORMANCE_ALL_GRAPHS, "A&ll Graphs", "", "all_graphs"},
        {ID_PERFORMANCE_ADVISORY_NOTES, "Advisory &Notes", "", "advisory_notes"},
        {ID_PERF_COMP_NEW, "&New", "", ""},
        {ID_PERF_COMP_OPEN, "&Open...", "", ""},
        {ID_PERF_COMP_SAVE, "&Save", "", ""},
        {ID_PERF_COMP_SAVE_AS, "Save &As...", "", ""},
        {ID_PERF_COMP_EDIT, "&Edit...", "", ""},

        {ID_SIMULATION_SELECT_ROUTE, "&Select Route...", "", ""},
        {ID_SIMULATION_RUN, "&Run Simulation", "", "run_simulation"},
        {ID_SIMULATION_SUMMARY, "", "", "simulation_summary"},
        {ID_SIMULATION_TIME_LOAD_RPM, "&Time In Load/RPM Bands", "", "time_load_rpm"},
        {ID_SIMULATION_FUEL_LOAD_RPM, "&Fuel Used In Load/RPM Bands", "", "fuel_load_rpm"},
        {ID_SIMULATION_TIME_SPEED_RPM, "Time In S&peed/RPM Bands", "", "time_speed_rpm"},
        {ID_SIMULATION_GEAR_SHIFT_SUMMARY, "&Gear Shift Summary", "", "gear_shift_summary"},
        {ID_SIMULATION_IDLE_FUEL, "&Idle Fuel Analysis", "", "idle_fuel"},
        {ID_SIMULATION_ROUTE_GRAPH, "", "", ""},
        {ID_SIM_COMP_NEW, "&New", "", ""},
        {ID_SIM_COMP_OPEN, "&Open...", "", ""},
        {ID_SIM_COMP_SAVE, "&Save", "", ""},
        {ID_SIM_COMP_SAVE_AS, "Save &As...", "", ""},
        {ID_SIM_COMP_EDIT, "&Edit...", "", ""},

        {ID_CUSTOMIZE_USER_ADMINISTRATION, "User &Administration...", "", ""},
        {ID_CUSTOMIZE_UNITS, "&Units...", "", ""},
        {ID_CUSTOMIZE_OPTIONS, "&Options...", "", ""},
        {ID_CUSTOMIZE_FORMAT, "&Format...", "", ""},

        {ID_UTILITIES_SELECT_CONFIGURATION, "&Select Configuration...", "", ""},
        {ID_UTILITIES_RATIO_CALCULATOR, "Ratio &Calculator...", "", ""},
        {ID_UTILITIES_AXLE_COMPARISON, "A&xle Comparison...", "", ""},
        {ID_UTILITIES_IDLE_CALCULATOR, "&Idlewise Calculator...", "", ""},
        {ID_UTILITIES_SHIFT_SCHEDULE, "&User-Entered Shift Schedule...", "", ""},
        {ID_UTILITIES_PLOT_PERFORMANCE_CURVES, "Plot &Performance Curves...", "", ""},
        {ID_UTILITIES_ENGINE_DATA_EDITOR, "&Engine Data Editor...", "", ""},
        {ID_UTILITIES_AXLE_DATA_EDITOR, "&Axle Data Editor...", "", ""},
        {ID_UTILITIES_TIRE_DATA_EDITOR, "&Tire Data Editor...", "", ""},
        {ID_UTILITIES_FUEL_MAP_EDITOR, "&Fuel Map Editor...", "", ""},
        {ID_UTILITIES_FUEL_MAP_PLOT, "Fuel Map Plot...", "", ""},
        {ID_UTILITIES_ENVIRONMENT, "Environ&mental Conditions...", "", ""},
        {ID_UTILITIES_DYNAMOMETER, "Dynamometer...", "", ""},
        {ID_UTILITIES_REGENERATION_EDITOR, "&Regeneration Editor...", "", ""},
        {ID_UTILITIES_TESTS, "C&onfiguration/Route Tests...", "", ""},
        {ID_UTILITIES_EXPORT_CSV, "Export To CSV", "", ""},
        {ID_UTILITIES_DATA_VERIFICATION, "Data Verification Test", "", ""},

        {ID_WINDOW_CASCADE, "&Cascade", "", ""},
        {ID_WINDOW_TILE_HORZ, "&Tile", "", ""},
        {ID_WINDOW_ARRANGE, "&Arrange Icons", "", ""},
        {ID_WINDOW_CLOSE, "Close &Window", "", ""},
        {ID_WINDOW_CLOSE_ALL, "C&lose All", "", ""},
        {ID_WINDOW_MINIMISE_ALL, "&Minimise All", "", ""},

        {ID_HELP_INDEX, "&Program Help", "", "program_help"},
        {ID_HELP_USING, "&Using Help", "", ""},
        {ID_HELP_TECHNICAL, "&Technical Help", "", ""},
        {ID_APP_ABOUT, "&About Torvane...", "", ""},
        {ID_CONTEXT_HELP, "", "Shift+F1", "context_help"},
        {ID_HELP, "", "F1", ""},
        // Keys only: they move between the panes of a split window, and no
        // window of the program is split, so they stay without effect.
        {ID_NEXT_PANE, "", "F6", ""},
        {ID_PREV_PANE, "", "Shift+F6", ""},
    };
    return table;
}

const COMMAND_ENTRY* FindCommand(int id)
{
    const auto& table = CommandTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const COMMAND_ENTRY& e) { return e.id == id; });
    return it == table.end() ? nullptr : &*it;
}

const std::vector<int>& ToolbarLayout()
{
    static const std::vector<int> layout = {
        ID_FILE_NEW_CONFIGURATION, ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION, 0,
        ID_EDIT_COPY, 0,
        ID_FILE_PRINT_REPORTS, ID_HELP_INDEX, ID_CONTEXT_HELP, 0,
        ID_PERFORMANCE_SUMMARY, ID_PERFORMANCE_ACCELERATION, ID_PERFORMANCE_FUEL_ECONOMY,
        ID_PERFORMANCE_GRADEABILITY, ID_PERFORMANCE_OPERATING_RANGE, ID_PERFORMANCE_SHIFT_SCHEDULE,
        ID_PERFORMANCE_STARTABILITY, ID_PERFORMANCE_VEHICLE_POWER, ID_PERFORMANCE_ALL_GRAPHS, 0,
        ID_SIMULATION_RUN, ID_SIMULATION_SUMMARY, ID_SIMULATION_TIME_LOAD_RPM, ID_SIMULATION_FUEL_LOAD_RPM,
        ID_SIMULATION_TIME_SPEED_RPM, ID_SIMULATION_GEAR_SHIFT_SUMMARY, ID_SIMULATION_IDLE_FUEL, 0,
        ID_VIEW_CHANGE_FORMAT, 0,
        ID_PERFORMANCE_ADVISORY_NOTES,
    };
    return layout;
}

namespace {

// The command's text as a menu reads it: at most 89 bytes, whole characters.
std::string commandText(int id)
{
    std::string text = LoadStringOrEmpty(static_cast<unsigned>(id));
    text.resize(Utf8PrefixLength(text, 89));
    return text;
}

} // namespace

std::string CommandPrompt(int id)
{
    const std::string text = commandText(id);
    return text.substr(0, text.find('\n'));
}

std::string CommandShortText(int id)
{
    const std::string text = commandText(id);
    const std::size_t lineBreak = text.find('\n');
    return lineBreak == std::string::npos ? std::string() : text.substr(lineBreak + 1);
}
