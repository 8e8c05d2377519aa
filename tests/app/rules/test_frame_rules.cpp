// The main window's rules that need no window: toolbar picture size by screen
// width, the title, the component marks, the Utilities menu by access level,
// where the help is found, and the Customize Views choices.
#include "app/rules/command_table.h"
#include "app/rules/format_choices.h"
#include "app/rules/main_frame_rules.h"
#include "app/rules/utilities_menu.h"
#include "documents/result_window_kinds.h"
#include "uikit/command_ids.h"
#include "unknown_access_level.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace fs = std::filesystem;

// Both thresholds are pinned from each side: 799 still gives 16 and 800 gives 32, 1599 still gives
// 32 and 1600 gives 64. Moving either limit by one pixel fails a row.
TEST(FrameRules, ToolbarImageSizeByScreenWidth)
{
    const struct {
        int width;
        int side;
    } cases[] = {{640, 16}, {799, 16}, {800, 32}, {1599, 32}, {1600, 64}, {3840, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(ToolbarImageSize(c.width), c.side) << "width " << c.width;
}

// Only a document name of no characters turns into "untitled". A single space is kept as it is, so
// the expected title ends in two spaces: the one after the dash and the name itself.
TEST(FrameRules, Title)
{
    const struct {
        const char* name;
        std::string document;
        std::string title;
    } cases[] = {
        {"named", "Fleet 12 tractor", "Torvane - Fleet 12 tractor"},
        {"empty", "", "Torvane - untitled"},
        {"blank is a title", " ", "Torvane -  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainFrameTitle(c.document), c.title) << c.name;
}

// A status without a mark gives one space, not an empty string, and a number outside 0 to 2, here
// 7, is treated like "not set".
TEST(FrameRules, ComponentMarks)
{
    const struct {
        const char* name;
        int status;
        std::string mark;
    } cases[] = {
        {"not set", 0, " "},
        {"set", 1, "\u2714"},
        {"set but incompatible", 2, "\u2718"},
        {"unknown", 7, " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComponentMarkText(c.status), c.mark) << c.name;
}

TEST(FrameRules, ToolbarHoldsItsCommandsWithPicturesAndTips)
{
    const std::vector<int>& layout = ToolbarLayout();
    // Nineteen places besides the results of the Performance and Simulation menus.
    ASSERT_EQ(layout.size(),
              19 + PerformanceMenuResultCommands().size() + SimulationMenuResultCommands().size());
    // A zero in the layout stands for a separator, not a command. The six zeros are counted over
    // the whole layout, so one added or lost anywhere shows here.
    EXPECT_EQ(std::count(layout.begin(), layout.end(), 0), std::ptrdiff_t(6));
    // Holds the picture names as strings, so two commands with equal names clash even when the
    // texts are stored at different addresses.
    std::set<std::string> pictures;
    for (int id : layout) {
        if (id == 0)
            continue;
        const COMMAND_ENTRY* entry = FindCommand(id);
        // The assertion ends the test at a command missing from the table, because the next lines
        // read through the pointer.
        ASSERT_TRUE(entry) << id;
        // Reads the first character of the picture name, so an empty name fails.
        EXPECT_TRUE(*entry->picture) << id;
        EXPECT_FALSE(CommandShortText(id).empty()) << id;
        // insert reports false in second when the name is already in the set, so two toolbar
        // commands sharing a picture fail here, with the name in the message.
        EXPECT_TRUE(pictures.insert(entry->picture).second) << entry->picture;
    }
    EXPECT_EQ(CommandShortText(ID_FILE_NEW_CONFIGURATION), "New configuration");
    EXPECT_EQ(CommandShortText(ID_CONTEXT_HELP), "Context Sensitive Help");
    EXPECT_EQ(CommandShortText(ID_VIEW_CHANGE_FORMAT), "Change format");
}

namespace {

// Whether list holds each of commands once, in their order, whatever else it
// holds between them.
bool holdsInOrder(const std::vector<int>& list, const std::vector<int>& commands)
{
    // Marks where the last command was found. The next search starts there, so a command standing
    // earlier is not found: with the list {1, 0, 2}, the commands {1, 2} pass, while {2, 1} reach
    // the end of the list and fail. The commands must differ from each other, since the mark stays
    // on a match.
    auto from = list.begin();
    for (int id : commands) {
        // Counts over the whole list, not from the mark on, so a second copy before the current
        // place fails as well.
        if (std::count(list.begin(), list.end(), id) != 1)
            return false;
        from = std::find(from, list.end(), id);
        if (from == list.end())
            return false;
    }
    return true;
}

} // namespace

// The menus and the toolbar take their results from the result windows
// table: each result in both, in the menus' order, which a new result or a
// reordered table must leave as it is.
TEST(FrameRules, ResultMenusAndToolbarHoldEveryResultInTheMenusOrder)
{
    // The expected orders are written out by hand instead of being read from the result windows
    // table. Taken from the table, they would follow any reordering and the comparison could not
    // notice it.
    const std::vector<int> performance = {
        ID_PERFORMANCE_SUMMARY,      ID_PERFORMANCE_ACCELERATION,    ID_PERFORMANCE_FUEL_ECONOMY,
        ID_PERFORMANCE_GRADEABILITY, ID_PERFORMANCE_OPERATING_RANGE, ID_PERFORMANCE_SHIFT_SCHEDULE,
        ID_PERFORMANCE_STARTABILITY, ID_PERFORMANCE_VEHICLE_POWER,   ID_PERFORMANCE_ALL_GRAPHS,
    };
    const std::vector<int> simulation = {
        ID_SIMULATION_RUN,
        ID_SIMULATION_TIME_LOAD_RPM,
        ID_SIMULATION_FUEL_LOAD_RPM,
        ID_SIMULATION_TIME_SPEED_RPM,
        ID_SIMULATION_GEAR_SHIFT_SUMMARY,
        ID_SIMULATION_IDLE_FUEL,
    };
    EXPECT_TRUE(holdsInOrder(PerformanceMenuItems(), performance));
    EXPECT_TRUE(holdsInOrder(SimulationMenuItems(), simulation));
    EXPECT_TRUE(holdsInOrder(ToolbarLayout(), performance));
    EXPECT_TRUE(holdsInOrder(ToolbarLayout(), simulation));
    // holdsInOrder allows other entries before, between and after the commands, so the two ends of
    // the menus need their own checks.
    EXPECT_EQ(PerformanceMenuItems().front(), ID_PERFORMANCE_SUMMARY);
    EXPECT_EQ(PerformanceMenuItems().back(), 0) << "the Comparison Tables submenu follows a separator";
    EXPECT_EQ(SimulationMenuItems().back(), 0) << "the Comparison Tables submenu follows a separator";

    // The other direction: starting from the table, a newly added kind is checked for its place in
    // the menu and toolbar even if nobody adds it to the lists above.
    for (const RESULT_WINDOW_KIND& kind : RESULT_WINDOW_KINDS) {
        SCOPED_TRACE(kind.command);
        // A kind owned by PerfComp also gets the simulation menu here, where the expected count is
        // then 0.
        const std::vector<int>& menu =
            kind.owner == ResultOwner::Config ? PerformanceMenuItems() : SimulationMenuItems();
        const bool inMenus = kind.owner != ResultOwner::PerfComp; // the curves are a Utilities command
        EXPECT_EQ(std::count(menu.begin(), menu.end(), kind.command), inMenus ? 1 : 0);
        EXPECT_EQ(std::count(ToolbarLayout().begin(), ToolbarLayout().end(), kind.command), inMenus ? 1 : 0);
        const COMMAND_ENTRY* entry = FindCommand(kind.command);
        // Ends the whole test, not just this round of the loop, since the menu text is read
        // through the pointer next.
        ASSERT_TRUE(entry);
        EXPECT_TRUE(*entry->menuText) << "a result's command has its menu text";
    }
}

namespace {

// Counts the items with id 0, which is how the Utilities menu marks a separator.
int separators(const CUtilitiesMenu& menu)
{
    return static_cast<int>(std::count_if(menu.Items().begin(), menu.Items().end(),
                                          [](const UTILITY_ITEM& item) { return item.id == 0; }));
}

} // namespace

TEST(FrameRules, UtilitiesMenuByAccessLevel)
{
    // The counts include the separators: 6 entries for sales, then a separator and 7 more make 14
    // for engineering, then another separator and 4 more make 19 for the administrator.
    const struct {
        const char* name;
        AccessLevel level;
        int count;
        int separatorCount;
    } cases[] = {
        {"sales", AccessLevel::Sales, 6, 0},
        {"engineering", AccessLevel::Engineering, 14, 1},
        {"administrator", AccessLevel::Administrator, 19, 2},
        {"an unknown level counts as sales", kUnknownAccessLevel, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new menu for each row, because the texts depend on the levels it was trimmed to
        // before, not just on the last one.
        CUtilitiesMenu menu;
        menu.Trim(c.level);
        EXPECT_EQ(int(menu.Items().size()), c.count);
        EXPECT_EQ(separators(menu), c.separatorCount);
        // Trimming again for the same level changes nothing.
        const std::vector<UTILITY_ITEM> once = menu.Items();
        // The copy in once is taken before this call, so it keeps the state after the first trim
        // for the comparison.
        menu.Trim(c.level);
        EXPECT_TRUE(menu.Items() == once);
        // The first group always keeps the menu's own texts.
        EXPECT_EQ(menu.Items().front().text, "&Select Configuration...");
        // Index 5 is the last entry of the first group, which exists even at the sales level with
        // its six items.
        EXPECT_EQ(menu.Items()[5].text, "Plot &Performance Curves...");
    }
}

// Trimming to sales drops the data editors and the administration tools. The later administrator
// trim has to put both groups back, and they return under the texts listed here, not necessarily
// those the menu started with.
TEST(FrameRules, UtilitiesMenuGrowsBackUnderShortTexts)
{
    CUtilitiesMenu menu;
    menu.Trim(AccessLevel::Sales);
    EXPECT_EQ(menu.Items().size(), std::size_t(6));
    menu.Trim(AccessLevel::Administrator);
    // Asserted, not just expected, because the separator positions below index into the items
    // without a bounds check and hold for the full menu.
    ASSERT_EQ(menu.Items().size(), std::size_t(19));
    EXPECT_EQ(menu.Items()[CUtilitiesMenu::DATA_EDITOR_SEPARATOR].id, 0);
    EXPECT_EQ(menu.Items()[CUtilitiesMenu::ADMINISTRATION_SEPARATOR].id, 0);
    const std::vector<std::pair<int, std::string>> expected = {
        {ID_UTILITIES_ENGINE_DATA_EDITOR, "&Engine Data Editor"},
        {ID_UTILITIES_AXLE_DATA_EDITOR, "&Axle Data Editor"},
        {ID_UTILITIES_TIRE_DATA_EDITOR, "&Tire Data Editor"},
        {ID_UTILITIES_FUEL_MAP_EDITOR, "&Fuel Map Editor"},
        {ID_UTILITIES_FUEL_MAP_PLOT, "Fuel Map"},
        {ID_UTILITIES_ENVIRONMENT, "Environ&mental Conditions"},
        {ID_UTILITIES_DYNAMOMETER, "Dynamometer..."},
        {ID_UTILITIES_REGENERATION_EDITOR, "&Regen Trigger Editor"},
        {ID_UTILITIES_TESTS, "C&onfiguration/Route Tests"},
        {ID_UTILITIES_EXPORT_CSV, "Export To Csv"},
        {ID_UTILITIES_DATA_VERIFICATION, "Data Verification Test"},
    };
    for (const auto& [id, text] : expected) {
        // Looked up by id, so the table checks the texts without depending on the positions of the
        // entries.
        const UTILITY_ITEM* item = menu.Find(id);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->text, text);
    }

    // From engineering to administrator only the administration tools come back.
    CUtilitiesMenu engineering;
    // The engineering trim leaves the data editors in place, so they keep their own text with the
    // three dots. In the menu above, sales had removed them and the same entry came back as
    // "&Engine Data Editor".
    engineering.Trim(AccessLevel::Engineering);
    engineering.Trim(AccessLevel::Administrator);
    EXPECT_EQ(engineering.Items().size(), std::size_t(19));
    EXPECT_EQ(engineering.Find(ID_UTILITIES_ENGINE_DATA_EDITOR)->text, "&Engine Data Editor...");
    EXPECT_EQ(engineering.Find(ID_UTILITIES_EXPORT_CSV)->text, "Export To Csv");
}

// Goes down one level at a time and then up again, through 19, 14, 6 and 14 items, on a single
// menu, so each step starts from what the last one left.
TEST(FrameRules, UtilitiesMenuShrinksAfterALowerLogin)
{
    CUtilitiesMenu menu;
    menu.Trim(AccessLevel::Administrator);
    menu.Trim(AccessLevel::Engineering);
    EXPECT_EQ(menu.Items().size(), std::size_t(14));
    // Find gives a null result for an entry that has been trimmed away. The verification test
    // belongs to the administration tools and goes, while the dynamometer belongs to the data
    // editors and stays.
    EXPECT_FALSE(menu.Find(ID_UTILITIES_DATA_VERIFICATION));
    EXPECT_TRUE(menu.Find(ID_UTILITIES_DYNAMOMETER));
    menu.Trim(AccessLevel::Sales);
    EXPECT_EQ(menu.Items().size(), std::size_t(6));
    EXPECT_FALSE(menu.Find(ID_UTILITIES_ENGINE_DATA_EDITOR));
    menu.Trim(AccessLevel::Engineering);
    EXPECT_EQ(menu.Items().size(), std::size_t(14));
    ASSERT_TRUE(menu.Find(ID_UTILITIES_ENGINE_DATA_EDITOR));
    // The sales trim removed this entry, so it returns with the short text although the first
    // login was an administrator's.
    EXPECT_EQ(menu.Find(ID_UTILITIES_ENGINE_DATA_EDITOR)->text, "&Engine Data Editor");
}

// The guide's Utilities section names every entry under each text the menu
// can give it: the menu's own, after the first login, and the short one of a
// group that a later login at a higher level brings back. A name counts only
// whole, not as the start of a longer one ("Fuel Map" in "Fuel Map Plot...").
TEST(FrameRules, TheGuideNamesEveryUtilitiesEntryAsTheMenuShows)
{
    // The page is read from the source tree, so the test checks the guide as it is written there
    // and needs no installed copy.
    std::ifstream file(fs::path(TORVANE_SOURCE_DIR) / "help" / "index.html");
    // The stream iterators take every character, spaces and line breaks included. The extra
    // parentheses around the first one keep the line from being parsed as a function declaration.
    // A file that cannot be opened gives an empty string, which the assertion on begin then
    // catches.
    const std::string guide((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The section runs from this id to the next "<h3". When no such heading follows, the computed
    // length exceeds the rest of the page and substr stops at its end.
    const std::size_t begin = guide.find("id=\"utilities\"");
    ASSERT_NE(begin, std::string::npos);
    // A line break in the page is a space on the screen.
    std::string section = guide.substr(begin, guide.find("<h3", begin) - begin);
    std::replace(section.begin(), section.end(), '\n', ' ');
    const auto namedWhole = [&section](const std::string& name) {
        // Goes on after a refused match, because a later one may still count: "Engine Data Editor"
        // followed by a dot is refused, the same name before a "<" is accepted.
        for (std::size_t at = section.find(name); at != std::string::npos; at = section.find(name, at + 1)) {
            // A name that ends exactly where the section ends has no next character. The "<" put
            // in its place makes it count as whole.
            const char next = at + name.size() < section.size() ? section[at + name.size()] : '<';
            if (next == '<' || next == ')' || next == ',' || next == ' ')
                return true;
        }
        return false;
    };

    // A set, since the same text comes up from several menus and needs one search in the guide.
    std::set<std::string> shown;
    const auto collect = [&shown](const CUtilitiesMenu& menu) {
        for (const UTILITY_ITEM& item : menu.Items()) {
            std::string text = item.text;
            // The ampersand marks the access key in the menu and is not part of the visible name:
            // "Environ&mental Conditions" is searched as "Environmental Conditions".
            std::erase(text, '&');
            if (item.id != 0)
                shown.insert(text);
        }
    };
    // The first level decides which groups come back with short texts at the second trim: both
    // after sales, the administration tools alone after engineering, none after administrator.
    // Collecting after both trims gathers the own and the short texts.
    for (AccessLevel first : {AccessLevel::Sales, AccessLevel::Engineering, AccessLevel::Administrator}) {
        CUtilitiesMenu menu;
        menu.Trim(first);
        collect(menu);
        menu.Trim(AccessLevel::Administrator);
        collect(menu);
    }
    // Without a known name in the set, the loop below would also pass when nothing had been
    // collected.
    EXPECT_TRUE(shown.count("Regen Trigger Editor"));
    for (const std::string& name : shown)
        EXPECT_TRUE(namedWhole(name)) << name;
}

TEST(FrameRules, UtilitiesCommandsRunAtTheLevelsThatOpenThem)
{
    // MayRun is asked without a menu object, so a row states what may run, not what is shown. The
    // level numbers are 0, 1 and 3, which leaves 2 as a gap; the loop tries it with -1 and 4 as
    // numbers that belong to no level.
    const struct {
        const char* name;
        int id;
        bool sales;         // level 0
        bool engineering;   // level 1
        bool administrator; // level 3
    } cases[] = {
        {"Select Configuration", ID_UTILITIES_SELECT_CONFIGURATION, true, true, true},
        {"Ratio Calculator", ID_UTILITIES_RATIO_CALCULATOR, true, true, true},
        {"Axle Comparison", ID_UTILITIES_AXLE_COMPARISON, true, true, true},
        {"Idlewise Calculator", ID_UTILITIES_IDLE_CALCULATOR, true, true, true},
        {"User-Entered Shift Schedule", ID_UTILITIES_SHIFT_SCHEDULE, true, true, true},
        {"Plot Performance Curves", ID_UTILITIES_PLOT_PERFORMANCE_CURVES, true, true, true},
        {"Engine Data Editor", ID_UTILITIES_ENGINE_DATA_EDITOR, false, true, true},
        {"Axle Data Editor", ID_UTILITIES_AXLE_DATA_EDITOR, false, true, true},
        {"Tire Data Editor", ID_UTILITIES_TIRE_DATA_EDITOR, false, true, true},
        {"Fuel Map Editor", ID_UTILITIES_FUEL_MAP_EDITOR, false, true, true},
        // Shown to engineers with the data editors, run by administrators only.
        {"Fuel Map Plot", ID_UTILITIES_FUEL_MAP_PLOT, false, false, true},
        {"Environmental Conditions", ID_UTILITIES_ENVIRONMENT, false, true, true},
        {"Dynamometer", ID_UTILITIES_DYNAMOMETER, false, true, true},
        {"Regeneration Editor", ID_UTILITIES_REGENERATION_EDITOR, false, false, true},
        {"Configuration/Route Tests", ID_UTILITIES_TESTS, false, false, true},
        {"Export To CSV", ID_UTILITIES_EXPORT_CSV, false, false, true},
        {"Data Verification Test", ID_UTILITIES_DATA_VERIFICATION, false, false, true},
        {"a command of no menu group", ID_FILE_OPEN_CONFIGURATION, true, true, true},
        {"Login", ID_FILE_LOGIN, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CUtilitiesMenu::MayRun(c.id, AccessLevel::Sales), c.sales);
        EXPECT_EQ(CUtilitiesMenu::MayRun(c.id, AccessLevel::Engineering), c.engineering);
        EXPECT_EQ(CUtilitiesMenu::MayRun(c.id, AccessLevel::Administrator), c.administrator);
        // No login gives another level; one that is none of the three opens
        // what the lowest opens.
        for (int number : {-1, 2, 4})
            EXPECT_EQ(CUtilitiesMenu::MayRun(c.id, static_cast<AccessLevel>(number)), c.sales)
                << "level " << number;
    }

    // Every command of the menu has its row.
    const CUtilitiesMenu whole;
    // Uses a menu that has not been trimmed, so a command added to it without a row above fails
    // here. Rows for commands outside the menu, such as Login, are allowed.
    for (const UTILITY_ITEM& item : whole.Items()) {
        if (item.id == 0)
            continue;
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&item](const auto& c) {
            return c.id == item.id;
        })) << item.text;
    }
}

TEST(FrameRules, HelpIsFoundBesideTheProgramThenInTheDataFolder)
{
    // The process id keeps test runs at the same time apart, and the removal that follows clears
    // what an earlier run with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("torvane-help-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path program = root / "bin";
    const fs::path data = root / "DataFiles (Torvane)";
    fs::create_directories(program / "help");
    fs::create_directories(data / "help");

    // Both help folders exist at this point but are empty: a folder alone is not enough, the file
    // must be there.
    EXPECT_FALSE(FindHelpFile(program, data, "index.html"));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next lookup.
    std::ofstream(data / "help" / "index.html") << "<html></html>";
    EXPECT_EQ(FindHelpFile(program, data, "index.html"), data / "help" / "index.html");
    std::ofstream(program / "help" / "index.html") << "<html></html>";
    // Both places now hold the file, and the one beside the program wins.
    EXPECT_EQ(FindHelpFile(program, data, "index.html"), program / "help" / "index.html");
    // A folder that is not absolute would be read from the current folder: never.
    EXPECT_FALSE(FindHelpFile("bin", "", "index.html"));
    EXPECT_FALSE(FindHelpFile("", "", "index.html"));
    fs::remove_all(root);
}

TEST(FrameRules, AllChartsSetsTheElevenChoicesOnly)
{
    CViewFormats frame;
    // Set to the opposite of what SetAll gives below, so that a change to this view, which is
    // outside the eleven, would show.
    frame.Set(ViewFormat::TimeSpeedRpm, CViewFormats::CHART);
    frame.Set(ViewFormat::PerformanceCurves, CViewFormats::TABLE);
    CFormatChoices choices;
    // The choices are loaded from the frame, changed, and written back by StoreChoices; the frame
    // is read again only after that last step.
    choices.LoadChoices(frame);
    choices.SetAll(CViewFormats::TABLE);
    choices.StoreChoices(frame);
    for (ViewFormat view : CFormatChoices::Views())
        EXPECT_EQ(frame.Get(view), CViewFormats::TABLE);
    EXPECT_EQ(frame.Get(ViewFormat::IdleFuel), CViewFormats::TABLE);
    EXPECT_EQ(frame.Get(ViewFormat::TimeSpeedRpm), CViewFormats::CHART);
    EXPECT_EQ(frame.Get(ViewFormat::PerformanceCurves), CViewFormats::TABLE);

    // Each of the eleven maps to its own view of the frame.
    std::set<ViewFormat> views(CFormatChoices::Views().begin(), CFormatChoices::Views().end());
    // The set drops duplicates, so its size reaches COUNT only when no view is listed twice.
    EXPECT_EQ(views.size(), CFormatChoices::COUNT);
    EXPECT_FALSE(views.contains(ViewFormat::TimeSpeedRpm));
    EXPECT_FALSE(views.contains(ViewFormat::PerformanceCurves));
}

} // namespace TORVANE_UNITY_ID
} // namespace
