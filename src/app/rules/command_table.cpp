/*
 * Holds the constant descriptions of the commands and the order in which the toolbar and two of
 * the menus show them, and reads a command's prompt and short name from the string table. The
 * layouts are lists of ids that join fixed commands with the result commands of the result windows
 * table; a reader looks each id up with FindCommand to get its text, keys and picture. Table and
 * layouts are built on first use and returned by reference, so they stay valid while the program
 * runs. The texts are read again at each call and returned by value.
 */
#include "app/rules/command_table.h"

#include "documents/result_window_kinds.h"
#include "foundation/string_table.h"
#include "foundation/translatable.h"
#include "foundation/utf8.h"
#include "uikit/command_ids.h"

#include <algorithm>
#include <array>
#include <initializer_list>

// The id is what identifies an entry. Menu texts repeat, as "&New" does for both kinds of
// comparison and "Recent File" does four times, so a search by text could find the wrong command.
// An entry with an empty menu text is still a full command: the simulation summary has a toolbar
// picture, and the help keys have shortcuts.
const std::vector<COMMAND_ENTRY>& CommandTable()
{
    // The component commands' Alt keys are not here: the component bar's
    // buttons carry the same letters as mnemonics, and one key bound twice
    // would reach neither.
    static const std::vector<COMMAND_ENTRY> table = {
        {ID_FILE_CUSTOMER, TRANSLATABLE("CommandTable", "&Customer..."), "", ""},
        {ID_FILE_NEW_CONFIGURATION, TRANSLATABLE("CommandTable", "&New Configuration"), "Ctrl+N",
         "new_configuration"},
        {ID_FILE_OPEN_CONFIGURATION, TRANSLATABLE("CommandTable", "&Open Configuration..."), "Ctrl+O",
         "open_configuration"},
        {ID_FILE_SAVE_CONFIGURATION, TRANSLATABLE("CommandTable", "&Save Configuration"), "Ctrl+S",
         "save_configuration"},
        // Not Ctrl+A: the desktop's Select All, which the focused field keeps.
        {ID_FILE_SAVE_CONFIGURATION_AS, TRANSLATABLE("CommandTable", "Save Configuration &As..."), "", "",
         COMMAND_STANDARD_KEY::SAVE_AS},
        {ID_FILE_PRINT_REPORTS, TRANSLATABLE("CommandTable", "&Print Reports..."), "Ctrl+P", "print"},
        {ID_FILE_PRINT_WORKSHEET, TRANSLATABLE("CommandTable", "Print Wor&ksheet"), "", ""},
        {ID_FILE_PRINT_SETUP, TRANSLATABLE("CommandTable", "P&rinter Setup..."), "", ""},
        {ID_FILE_MRU_FILE1, TRANSLATABLE("CommandTable", "Recent File"), "", ""},
        {ID_FILE_MRU_FILE2, TRANSLATABLE("CommandTable", "Recent File"), "", ""},
        {ID_FILE_MRU_FILE3, TRANSLATABLE("CommandTable", "Recent File"), "", ""},
        {ID_FILE_MRU_FILE4, TRANSLATABLE("CommandTable", "Recent File"), "", ""},
        {ID_FILE_LOGIN, TRANSLATABLE("CommandTable", "&Login..."), "", ""},
        {ID_APP_EXIT, TRANSLATABLE("CommandTable", "E&xit"), "", ""},

        {ID_EDIT_COPY, TRANSLATABLE("CommandTable", "&Copy"), "Ctrl+C; Ctrl+Ins", "copy"},
        {ID_EDIT_APPLICATION, TRANSLATABLE("CommandTable", "&Application..."), "", ""},
        {ID_EDIT_ENGINE, TRANSLATABLE("CommandTable", "E&ngine..."), "", ""},
        {ID_EDIT_TRANSMISSION, TRANSLATABLE("CommandTable", "&Transmission..."), "", ""},
        {ID_EDIT_DRIVELINE, TRANSLATABLE("CommandTable", "&Driveline..."), "", ""},
        {ID_EDIT_TIRES, TRANSLATABLE("CommandTable", "T&ires..."), "", ""},
        {ID_EDIT_AXLES, TRANSLATABLE("CommandTable", "A&xles..."), "", ""},
        {ID_EDIT_ACCESSORIES, TRANSLATABLE("CommandTable", "Acc&essories..."), "", ""},

        {ID_VIEW_TOOLBAR, TRANSLATABLE("CommandTable", "&Toolbar"), "", ""},
        {ID_VIEW_STATUS_BAR, TRANSLATABLE("CommandTable", "&Status Bar"), "", ""},
        {ID_VIEW_CHANGE_FORMAT, TRANSLATABLE("CommandTable", "&Change Format"), "", "change_format"},

        {ID_PERFORMANCE_SUMMARY, TRANSLATABLE("CommandTable", "&Configuration Summary"), "",
         "configuration_summary"},
        {ID_PERFORMANCE_ACCELERATION, TRANSLATABLE("CommandTable", "&Acceleration"), "", "acceleration"},
        {ID_PERFORMANCE_FUEL_ECONOMY, TRANSLATABLE("CommandTable", "&Fuel Economy"), "", "fuel_economy"},
        {ID_PERFORMANCE_GRADEABILITY, TRANSLATABLE("CommandTable", "&Gradeability"), "", "gradeability"},
        {ID_PERFORMANCE_OPERATING_RANGE, TRANSLATABLE("CommandTable", "&Operating Range"), "",
         "operating_range"},
        {ID_PERFORMANCE_SHIFT_SCHEDULE, TRANSLATABLE("CommandTable", "S&hift Schedule"), "",
         "shift_schedule"},
        {ID_PERFORMANCE_STARTABILITY, TRANSLATABLE("CommandTable", "&Startability"), "", "startability"},
        {ID_PERFORMANCE_VEHICLE_POWER, TRANSLATABLE("CommandTable", "&Vehicle Power Capabilities"), "",
         "vehicle_power"},
        {ID_PERFORMANCE_ALL_GRAPHS, TRANSLATABLE("CommandTable", "A&ll Graphs"), "", "all_graphs"},
        {ID_PERFORMANCE_ADVISORY_NOTES, TRANSLATABLE("CommandTable", "Advisory &Notes"), "",
         "advisory_notes"},
        {ID_PERF_COMP_NEW, TRANSLATABLE("CommandTable", "&New"), "", ""},
        {ID_PERF_COMP_OPEN, TRANSLATABLE("CommandTable", "&Open..."), "", ""},
        {ID_PERF_COMP_SAVE, TRANSLATABLE("CommandTable", "&Save"), "", ""},
        {ID_PERF_COMP_SAVE_AS, TRANSLATABLE("CommandTable", "Save &As..."), "", ""},
        {ID_PERF_COMP_EDIT, TRANSLATABLE("CommandTable", "&Edit..."), "", ""},

        {ID_SIMULATION_SELECT_ROUTE, TRANSLATABLE("CommandTable", "&Select Route..."), "", ""},
        {ID_SIMULATION_RUN, TRANSLATABLE("CommandTable", "&Run Simulation"), "", "run_simulation"},
        {ID_SIMULATION_SUMMARY, "", "", "simulation_summary"},
        {ID_SIMULATION_TIME_LOAD_RPM, TRANSLATABLE("CommandTable", "&Time In Load/RPM Bands"), "",
         "time_load_rpm"},
        {ID_SIMULATION_FUEL_LOAD_RPM, TRANSLATABLE("CommandTable", "&Fuel Used In Load/RPM Bands"), "",
         "fuel_load_rpm"},
        {ID_SIMULATION_TIME_SPEED_RPM, TRANSLATABLE("CommandTable", "Time In S&peed/RPM Bands"), "",
         "time_speed_rpm"},
        {ID_SIMULATION_GEAR_SHIFT_SUMMARY, TRANSLATABLE("CommandTable", "&Gear Shift Summary"), "",
         "gear_shift_summary"},
        {ID_SIMULATION_IDLE_FUEL, TRANSLATABLE("CommandTable", "&Idle Fuel Analysis"), "", "idle_fuel"},
        {ID_SIMULATION_ROUTE_GRAPH, "", "", ""},
        {ID_SIM_COMP_NEW, TRANSLATABLE("CommandTable", "&New"), "", ""},
        {ID_SIM_COMP_OPEN, TRANSLATABLE("CommandTable", "&Open..."), "", ""},
        {ID_SIM_COMP_SAVE, TRANSLATABLE("CommandTable", "&Save"), "", ""},
        {ID_SIM_COMP_SAVE_AS, TRANSLATABLE("CommandTable", "Save &As..."), "", ""},
        {ID_SIM_COMP_EDIT, TRANSLATABLE("CommandTable", "&Edit..."), "", ""},

        {ID_CUSTOMIZE_USER_ADMINISTRATION, TRANSLATABLE("CommandTable", "User &Administration..."), "", ""},
        {ID_CUSTOMIZE_UNITS, TRANSLATABLE("CommandTable", "&Units..."), "", ""},
        {ID_CUSTOMIZE_OPTIONS, TRANSLATABLE("CommandTable", "&Options..."), "", ""},
        {ID_CUSTOMIZE_FORMAT, TRANSLATABLE("CommandTable", "&Format..."), "", ""},

        {ID_UTILITIES_SELECT_CONFIGURATION, TRANSLATABLE("CommandTable", "&Select Configuration..."), "", ""},
        {ID_UTILITIES_RATIO_CALCULATOR, TRANSLATABLE("CommandTable", "Ratio &Calculator..."), "", ""},
        {ID_UTILITIES_AXLE_COMPARISON, TRANSLATABLE("CommandTable", "A&xle Comparison..."), "", ""},
        {ID_UTILITIES_IDLE_CALCULATOR, TRANSLATABLE("CommandTable", "&Idlewise Calculator..."), "", ""},
        {ID_UTILITIES_SHIFT_SCHEDULE, TRANSLATABLE("CommandTable", "&User-Entered Shift Schedule..."), "",
         ""},
        {ID_UTILITIES_PLOT_PERFORMANCE_CURVES, TRANSLATABLE("CommandTable", "Plot &Performance Curves..."),
         "", ""},
        {ID_UTILITIES_ENGINE_DATA_EDITOR, TRANSLATABLE("CommandTable", "&Engine Data Editor..."), "", ""},
        {ID_UTILITIES_AXLE_DATA_EDITOR, TRANSLATABLE("CommandTable", "&Axle Data Editor..."), "", ""},
        {ID_UTILITIES_TIRE_DATA_EDITOR, TRANSLATABLE("CommandTable", "&Tire Data Editor..."), "", ""},
        {ID_UTILITIES_FUEL_MAP_EDITOR, TRANSLATABLE("CommandTable", "&Fuel Map Editor..."), "", ""},
        {ID_UTILITIES_FUEL_MAP_PLOT, TRANSLATABLE("CommandTable", "Fuel Map Plot..."), "", ""},
        {ID_UTILITIES_ENVIRONMENT, TRANSLATABLE("CommandTable", "Environ&mental Conditions..."), "", ""},
        {ID_UTILITIES_DYNAMOMETER, TRANSLATABLE("CommandTable", "Dynamometer..."), "", ""},
        {ID_UTILITIES_REGENERATION_EDITOR, TRANSLATABLE("CommandTable", "&Regeneration Editor..."), "", ""},
        {ID_UTILITIES_TESTS, TRANSLATABLE("CommandTable", "C&onfiguration/Route Tests..."), "", ""},
        {ID_UTILITIES_EXPORT_CSV, TRANSLATABLE("CommandTable", "Export To CSV"), "", ""},
        {ID_UTILITIES_DATA_VERIFICATION, TRANSLATABLE("CommandTable", "Data Verification Test"), "", ""},

        {ID_WINDOW_CASCADE, TRANSLATABLE("CommandTable", "&Cascade"), "", ""},
        {ID_WINDOW_TILE_HORZ, TRANSLATABLE("CommandTable", "&Tile"), "", ""},
        {ID_WINDOW_ARRANGE, TRANSLATABLE("CommandTable", "&Arrange Icons"), "", ""},
        {ID_WINDOW_CLOSE, TRANSLATABLE("CommandTable", "Close &Window"), "", ""},
        {ID_WINDOW_CLOSE_ALL, TRANSLATABLE("CommandTable", "C&lose All"), "", ""},
        {ID_WINDOW_MINIMISE_ALL, TRANSLATABLE("CommandTable", "&Minimise All"), "", ""},

        {ID_HELP_INDEX, TRANSLATABLE("CommandTable", "&Program Help"), "", "program_help"},
        {ID_HELP_USING, TRANSLATABLE("CommandTable", "&Using Help"), "", ""},
        {ID_HELP_TECHNICAL, TRANSLATABLE("CommandTable", "&Technical Help"), "", ""},
        {ID_APP_ABOUT, TRANSLATABLE("CommandTable", "&About Torvane..."), "", ""},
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
    // The table is grouped by menu and not sorted by id, so a binary search would miss entries. If
    // an id stood in two rows, the first would be found.
    const auto it =
        std::find_if(table.begin(), table.end(), [id](const COMMAND_ENTRY& e) { return e.id == id; });
    // Points into the static table, so the pointer may be kept but must not be deleted. Callers
    // have to test for null before they read the entry.
    return it == table.end() ? nullptr : &*it;
}

namespace {

// Adds one menu's or the toolbar's commands to a list.
void append(std::vector<int>& items, std::initializer_list<int> commands)
{
    // Adds at the end in the order given, and neither drops repeated ids nor puts in a separator.
    // Each separator therefore has to be written as a 0 in one of the lists.
    items.insert(items.end(), commands.begin(), commands.end());
}

// Takes the result commands as an array of whatever length, so a result added to the result
// windows table needs no edit here. The overload above cannot take an array, and a list in braces
// cannot tell this one its N, so both are needed.
template <std::size_t N> void append(std::vector<int>& items, const std::array<int, N>& commands)
{
    items.insert(items.end(), commands.begin(), commands.end());
}

} // namespace

// A 0 has no entry behind it, so code that walks the list must turn it into a separator before it
// looks up a command.
const std::vector<int>& ToolbarLayout()
{
    // The function literal is called at once and its result kept, which lets the list be put
    // together in steps and still be constant afterwards.
    static const std::vector<int> layout = [] {
        std::vector<int> items = {
            ID_FILE_NEW_CONFIGURATION,
            ID_FILE_OPEN_CONFIGURATION,
            ID_FILE_SAVE_CONFIGURATION,
            0,
            ID_EDIT_COPY,
            0,
            ID_FILE_PRINT_REPORTS,
            ID_HELP_INDEX,
            ID_CONTEXT_HELP,
            0,
            ID_PERFORMANCE_SUMMARY,
        };
        // The order of the calls is the order of the buttons. If this array held A and B, the row
        // would read configuration summary, A, B, all graphs, separator, run, simulation summary,
        // and then the simulation results with no gap before them.
        append(items, PerformanceMenuResultCommands());
        append(items, {ID_PERFORMANCE_ALL_GRAPHS, 0, ID_SIMULATION_RUN, ID_SIMULATION_SUMMARY});
        append(items, SimulationMenuResultCommands());
        // The leading 0 closes the group of simulation results; the next one leaves the change of
        // format and the advisory notes each in a group of its own.
        append(items, {0, ID_VIEW_CHANGE_FORMAT, 0, ID_PERFORMANCE_ADVISORY_NOTES});
        return items;
    }();
    return layout;
}

const std::vector<int>& PerformanceMenuItems()
{
    static const std::vector<int> items = [] {
        // This vector is a local of the function literal and hides the static of the same name,
        // which has no value until the literal returns.
        std::vector<int> items = {ID_PERFORMANCE_SUMMARY};
        append(items, PerformanceMenuResultCommands());
        // Ends with a separator because the submenu of comparison tables comes next in the menu.
        append(items, {ID_PERFORMANCE_ALL_GRAPHS, 0});
        return items;
    }();
    return items;
}

const std::vector<int>& SimulationMenuItems()
{
    static const std::vector<int> items = [] {
        // The simulation summary is left out, unlike on the toolbar, which agrees with its empty
        // menu text in the table.
        std::vector<int> items = {ID_SIMULATION_SELECT_ROUTE, ID_SIMULATION_RUN, 0};
        append(items, SimulationMenuResultCommands());
        // The braces are needed: a bare 0 would fit neither form of append.
        append(items, {0});
        return items;
    }();
    return items;
}

namespace {

// The command's text as a menu reads it: at most 89 bytes, whole characters.
std::string commandText(int id)
{
    std::string text = LoadStringOrEmpty(static_cast<unsigned>(id));
    // The limit is in bytes, not characters. If a two-byte character takes up bytes 89 and 90, the
    // cut falls before it and 88 bytes remain. The length must not exceed the text's own, because
    // resize would then fill the rest with null characters.
    text.resize(Utf8PrefixLength(text, 89));
    return text;
}

} // namespace

std::string CommandPrompt(int id)
{
    const std::string text = commandText(id);
    // Without a line break find returns npos, and substr then takes the whole text, so a text of
    // one line is all prompt.
    return text.substr(0, text.find('\n'));
}

std::string CommandShortText(int id)
{
    // The text is cut before it is split, so a long prompt uses up the short name's room. With the
    // line break at offset 80, bytes 81 to 88 are left, 8 in all; with the break at offset 89 or
    // later, the short name is empty.
    const std::string text = commandText(id);
    const std::size_t lineBreak = text.find('\n');
    // The test for npos has to come first: npos + 1 wraps round to 0, and the whole prompt would
    // be returned as the short name. Later line breaks stay in the result.
    return lineBreak == std::string::npos ? std::string() : text.substr(lineBreak + 1);
}
