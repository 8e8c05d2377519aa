// The rows of the keyboard walk's table for the shell's own dialogs and the
// calculators (dialog_keys.h).
#include "dialog_keys.h"

#include <QDialog>

#include <filesystem>
#include <string>

namespace dialog_keys {

// Builds a table whose rows pair a dialog's title with a function that makes the dialog when
// called. Several rows take the current user or the units from GetCurrentUser() without testing
// for null, so a user must be current by the time those functions run. Rows whose dialog works on
// a store or a choice keep that object in a static inside the function, so that it outlasts the
// call.
std::vector<KEYS_DIALOG> ShellDialogs()
{
    return {
        // The shell's own.
        {"About", [](KEYS_WORLD&) { return made<CAboutDlg>(); }},
        {"Customers", [](KEYS_WORLD&) { return made<CCustomersDialog>(); }},
        {"Format", [](KEYS_WORLD&) { return made<CFormatDialog>(); }},
        {"Options", [](KEYS_WORLD&) { return made<CGeneralOptionsDialog>(*GetCurrentUser()); }},
        {"Login", [](KEYS_WORLD&) { return made<CLoginDialog>(); }},
        {"Units", [](KEYS_WORLD&) { return made<CUnitsDialog>(); }},
        {"User Administration", [](KEYS_WORLD&) { return made<CUserAdminDialog>(); }},
        {"Details", [](KEYS_WORLD&) { return made<CUserDetailsDialog>(); }},
        {"Welcome", [](KEYS_WORLD&) { return made<CWelcome>(*GetCurrentUser()); }},
        {"Select Configuration", [](KEYS_WORLD& world) { return made<CSelectConfigDialog>(world.app); }},
        {"Print Reports",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             PRINT_REPORTS_STATE state;
             // Set before the choice is made from the state, so that the choice starts out with a
             // complete configuration.
             state.configComplete = true;
             static std::unique_ptr<CPrintReportsChoice> choice;
             // A call replaces the choice of the call before and destroys it, so use one dialog of
             // this row at a time.
             choice = std::make_unique<CPrintReportsChoice>(state);
             return made<CPrintReportsDialog>(*choice, world.doc.GetTitle());
         }},
        {"Edit Performance Comparison Table",
         [](KEYS_WORLD& world) {
             // One default-constructed store serves all calls of this row; being const, it is the
             // same table source each time.
             static const CConfigStore store;
             return made<CConfigTableDialog>(store, &world.config());
         }},
        {"More Windows",
         [](KEYS_WORLD&) {
             std::vector<std::string> titles;
             // Gives twelve titles, from "Configuration1.cfg - Vehicle Power" to
             // "Configuration12.cfg - Vehicle Power".
             for (int i = 1; i <= 12; ++i)
                 titles.push_back("Configuration" + std::to_string(i) + ".cfg - Vehicle Power");
             return made<CMoreWindowsDialog>(CWindowList(titles, 3));
         }},
        {"Waiting for the Records' Lock",
         [](KEYS_WORLD&) {
             // The path is only put together here; this row neither creates the file nor takes a
             // lock on it.
             return made<CLockWaitWindow>(
                 std::filesystem::temp_directory_path() / "torvane-user" / "records.lock", LockPurpose::Save);
         }},
        {"Edit Simulation Comparison Table",
         [](KEYS_WORLD&) {
             static const CSimStore store;
             return made<CSimTableDialog>(store, nullptr);
         }},
        // The calculators.
        {"Ratio Calculator", [](KEYS_WORLD& world) { return made<CRatioCalculator>(&world.config()); }},
        {"Axle Comparison",
         [](KEYS_WORLD& world) {
             return made<CAxleComparisonDialog>(world.config(), world.data.GetAxleDataFile(),
                                                GetCurrentUser()->m_Units);
         }},
        {"Idlewise", [](KEYS_WORLD&) { return made<CIdlewiseDialog>(GetCurrentUser()->m_Units); }},
    };
}

} // namespace dialog_keys
