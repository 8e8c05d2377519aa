// The windows a login closes: those of a command the new access level may
// not run, decided as the command's menu item is enabled, so that a user
// never keeps a window whose command the menu refuses, nor loses one it offers.
#include "app/rules/command_rules.h"
#include "app/rules/login_windows.h"
#include "foundation/access_level.h"
#include "uikit/command_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
namespace TORVANE_UNITY_ID {

namespace {

constexpr AccessLevel kLevels[] = {AccessLevel::Sales, AccessLevel::Engineering, AccessLevel::Administrator};

// Everything a command could ask for, at the level.
COMMAND_CONTEXT everythingAtLevel(AccessLevel level, int command)
{
    COMMAND_CONTEXT context;
    context.hasConfig = true;
    context.configComplete = true;
    context.advancedFuelMap = true;
    context.engineStatus = 1;
    context.openConfigs = 1;
    context.activeWindow = true;
    context.accessLevel = level;
    context.dialogs = {command};
    return context;
}

} // namespace

TEST(LoginWindows, TheFuelMapChartGoesBelowFullAccess)
{
    const struct {
        AccessLevel level;
        std::vector<DocTemplateId> closed;
    } cases[] = {
        {AccessLevel::Sales, {DocTemplateId::FuelMap}},
        {AccessLevel::Engineering, {DocTemplateId::FuelMap}},
        {AccessLevel::Administrator, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsClosedAtLevel(c.level), c.closed) << "level " << static_cast<int>(c.level);
    EXPECT_EQ(CommandOfWindow(DocTemplateId::FuelMap), ID_UTILITIES_FUEL_MAP_PLOT);
    // The configuration's own windows and its results belong to everyone.
    for (DocTemplateId window : {DocTemplateId::Config, DocTemplateId::ShiftSchedule, DocTemplateId::SimView})
        EXPECT_EQ(CommandOfWindow(window), 0) << static_cast<int>(window);
}

TEST(LoginWindows, AWindowStaysExactlyWhenItsCommandIsEnabled)
{
    for (AccessLevel level : kLevels) {
        const std::vector<DocTemplateId> closed = WindowsClosedAtLevel(level);
        for (int i = 0; i < static_cast<int>(DocTemplateId::Count); ++i) {
            const auto window = static_cast<DocTemplateId>(i);
            const int command = CommandOfWindow(window);
            const bool isClosed = std::find(closed.begin(), closed.end(), window) != closed.end();
            if (command == 0) {
                EXPECT_FALSE(isClosed) << "template " << i << ", level " << static_cast<int>(level);
                continue;
            }
            const std::optional<COMMAND_STATE> state =
                CommandState(command, everythingAtLevel(level, command));
            ASSERT_TRUE(state) << command;
            EXPECT_EQ(isClosed, !state->enabled) << "template " << i << ", level " << static_cast<int>(level);
        }
    }
}

} // namespace TORVANE_UNITY_ID
} // namespace
