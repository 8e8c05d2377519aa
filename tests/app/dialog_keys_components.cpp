// The rows of the keyboard walk's table for the seven component dialogs and
// what they open (dialog_keys.h).
#include "dialog_keys.h"

#include <QDialog>

namespace dialog_keys {

// Builds the rows without opening a dialog: each function creates a fresh one when called. The
// functions capture nothing and get the world as an argument, so AllDialogs can keep the table for
// the whole run. A new row must follow that rule and not hold on to a world. Rows whose dialog
// needs only constructor arguments go through made; the others fill the dialog before handing it
// over.
std::vector<KEYS_DIALOG> ComponentDialogs()
{
    return {
        // The seven component dialogs and what they open.
        {"Application",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             // The usual two steps: construct the dialog, then give it the document and the
             // matching part of the configuration. That part is read when the row is opened, so it
             // reflects what the configuration holds at that moment.
             auto dialog = std::make_unique<CApplicDialog>();
             dialog->SetApplication(world.doc, world.config().GetApplication());
             return dialog;
         }},
        {"Aerodynamics Options",
         [](KEYS_WORLD&) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAeroOptionsDlg>();
             // This dialog is set up through its members instead of a setter, and takes nothing
             // from the configuration.
             dialog->m_TractorOptions = true;
             dialog->m_MaxTrailers = 3;
             return dialog;
         }},
        {"Engine",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             // The engine is needed twice, by the constructor and again by SetEngine together with
             // the document.
             auto dialog = std::make_unique<CEngineDialog>(world.config().GetEngine());
             dialog->SetEngine(world.doc, world.config().GetEngine());
             return dialog;
         }},
        {"Transmission",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CTransDialog>();
             dialog->SetTransmission(world.doc, world.config().GetTransmission());
             return dialog;
         }},
        {"Auxiliary Transmission",
         [](KEYS_WORLD&) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAuxTransDialog>();
             // The count and the list have to agree: four ratios, 1.0 down to 0.7.
             dialog->SetRatios(4, {1.0, 0.9, 0.8, 0.7});
             return dialog;
         }},
        {"Progressive Shift Schedule", [](KEYS_WORLD&) { return made<CProgShiftDialog>(); }},
        {"Torque Converter", [](KEYS_WORLD&) { return made<CConverterDialog>(); }},
        {"Remove Unwanted Gears",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CGearsDialog>();
             // Takes the transmission without the document, and an empty second argument.
             dialog->SetTransmission(world.config().GetTransmission(), {});
             return dialog;
         }},
        {"Driveline",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CDrivelineDlg>();
             // The driveline is asked of the document itself, not of its configuration as the
             // other parts are.
             dialog->SetDriveline(world.doc, world.doc.GetDriveline());
             return dialog;
         }},
        {"Tires",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CTiresDialog>();
             dialog->SetTires(world.doc, world.config().GetTires());
             return dialog;
         }},
        {"Axles",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAxlesDialog>();
             dialog->SetAxles(world.doc, world.config().GetAxles());
             return dialog;
         }},
        {"Accessories",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CAccessoriesDialog>();
             dialog->SetAccessories(world.doc, world.config().GetAccessories());
             return dialog;
         }},
        {"User-Entered Shift Schedule",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CShiftEditDlg>();
             // Needs a value from a second component: the speed count comes from the axles, so the
             // row depends on both transmission and axles of the current configuration.
             dialog->SetTransmission(world.doc, world.config().GetTransmission(),
                                     world.config().GetAxles().GetSpeedCount());
             return dialog;
         }},
        {"Regeneration Editor", [](KEYS_WORLD&) { return made<CRegenTriggerDialog>(); }},
        {"Environmental Conditions", [](KEYS_WORLD&) { return made<CEnvironmentDialog>(59.0, 29.92); }},
        {"Fuel Map", [](KEYS_WORLD& world) { return made<CFuelMapDialog>(world.config().GetEngine()); }},
        {"Performance Curve", [](KEYS_WORLD&) { return made<CPerformanceDialog>(); }},
        {"Advisory Notes",
         [](KEYS_WORLD&) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CConfigWarnWindow>();
             // The notes stay as constructed, so this row does not depend on which warnings the
             // current configuration would raise.
             CConfigWarnValues notes;
             dialog->SetWarnings(notes);
             return dialog;
         }},
    };
}

} // namespace dialog_keys
