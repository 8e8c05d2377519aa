#pragma once
// The table of every dialog of the program, as its command opens it, that
// test_dialog_keys.cpp walks and test_dialogs_on_screens.cpp opens on small
// screens, made over the dialog_keys_*.cpp beside it, a group of dialogs to
// a source, so that no one unit of the build is many times dearer than the
// others.
#include "app/about_dialog.h"
#include "app/format_dialog.h"
#include "app/general_options_dialog.h"
#include "app/more_windows_dialog.h"
#include "app/print_reports.h"
#include "app/print_reports_dialog.h"
#include "app/rules/window_list.h"
#include "app/select_config_dialog.h"
#include "app/torvane_app.h"
#include "app/welcome_dialog.h"
#include "calculators/axle_comparison_dialog.h"
#include "calculators/idlewise_dialog.h"
#include "calculators/ratio_calculator.h"
#include "dataset/data_file_manager.h"
#include "dialogs/accessories_dialog.h"
#include "dialogs/aero_options_dialog.h"
#include "dialogs/applic_dialog.h"
#include "dialogs/axle_editor_dialogs.h"
#include "dialogs/axles_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/config_warn_dialog.h"
#include "dialogs/driveline_dialog.h"
#include "dialogs/eng_rating_ed_dialog.h"
#include "dialogs/engine_dialog.h"
#include "dialogs/engine_edit_dialog.h"
#include "dialogs/engine_sel_dialog.h"
#include "dialogs/environment_dialog.h"
#include "dialogs/gears_dialog.h"
#include "dialogs/regen_trigger_dialog.h"
#include "dialogs/shift_edit_dialog.h"
#include "dialogs/tire_editor_dialogs.h"
#include "dialogs/tires_dialog.h"
#include "dialogs/trans_dialog.h"
#include "dialogs/trans_ed_dialog.h"
#include "dialogs/trans_sub_dialogs.h"
#include "documents/config_doc.h"
#include "documents/config_table_dialog.h"
#include "documents/sim_table_dialog.h"
#include "foundation/current_user.h"
#include "foundation/message_sink.h"
#include "foundation/services.h"
#include "model/config.h"
#include "model/config_tables.h"
#include "model/config_warnings.h"
#include "people/customers_dialog.h"
#include "people/login_dialog.h"
#include "people/units_dialog.h"
#include "people/user_admin_dialog.h"
#include "people/user_details_dialog.h"
#include "run_dialogs/dynamometer_dialogs.h"
#include "run_dialogs/prepare_sim_dialog.h"
#include "run_dialogs/progress_dialog.h"
#include "run_dialogs/route_builder_dialog.h"
#include "run_dialogs/route_select_dialog.h"
#include "simulation/config_store.h"
#include "simulation/dynamometer.h"
#include "simulation/route_builder.h"
#include "simulation/sim_store.h"
#include "uikit/lock_wait_dialog.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace dialog_keys {

// What a dialog is opened over: the shipped data, an application, and a
// shipped manual configuration as the current one.
struct KEYS_WORLD {
    CTorvaneApp& app;
    CConfigDoc& doc;
    CDataFileManager& data;
    CConfig& config() const { return doc.GetConfig(); }
};

struct KEYS_DIALOG {
    const char* name;
    std::function<std::unique_ptr<QDialog>(KEYS_WORLD&)> open;
};

// Windows a dialog needs beside it for the life of one row (an editor's
// owner), closed before the next.
inline std::vector<std::unique_ptr<QWidget>>& KeptBeside()
{
    static std::vector<std::unique_ptr<QWidget>> kept;
    return kept;
}

template <class TDialog, class... Args> std::unique_ptr<QDialog> made(Args&&... args)
{
    return std::make_unique<TDialog>(std::forward<Args>(args)...);
}

// The rows of the table, in the order the walk takes them.
std::vector<KEYS_DIALOG> ShellDialogs();
std::vector<KEYS_DIALOG> ComponentDialogs();
std::vector<KEYS_DIALOG> EditorAndRunDialogs();

// All of them, the shell's first.
inline const std::vector<KEYS_DIALOG>& AllDialogs()
{
    static const std::vector<KEYS_DIALOG> dialogs = [] {
        std::vector<KEYS_DIALOG> all = ShellDialogs();
        for (auto part : {ComponentDialogs(), EditorAndRunDialogs()})
            all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
        return all;
    }();
    return dialogs;
}

} // namespace dialog_keys
