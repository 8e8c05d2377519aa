// The rows of the keyboard walk's table for the data editors and the route and
// run dialogs (dialog_keys.h).
#include "dialog_keys.h"

#include <QDialog>

namespace dialog_keys {

// Builds a table whose rows pair a dialog's title with a function that makes that dialog from a
// KEYS_WORLD. Calling this only builds the table; a dialog comes into being when its row's
// function is called. Rows that need more than constructor arguments build the dialog themselves,
// set it up and return it as a std::unique_ptr<QDialog>, while the others go through made. Objects
// a dialog needs beside it are kept beyond the call, in KeptBeside() or in a static.
std::vector<KEYS_DIALOG> EditorAndRunDialogs()
{
    return {
        // The data editors.
        {"Engine Data",
         [](KEYS_WORLD& world) {
             return made<CEngineSelDialog>(world.data.GetEngineDataFile(), world.data.GetCPEngineDataFile(),
                                           world.config().GetEngine());
         }},
        {"Engine Rating",
         [](KEYS_WORLD& world) {
             return made<CEngRatingEdDlg>(RatingEditMode::Modify, world.config().GetEngine().GetRatingId(),
                                          world.data.GetEngineDataFile(), CEngRatingEdDlg::StoreRating());
         }},
        {"Power Curve",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CEngineEditDlg>();
             // The curve is set after construction, since the constructor takes no arguments here.
             dialog->SetCurve(world.config().GetEngine().GetRating().Curve);
             return dialog;
         }},
        {"Transmission Data",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             // The editor is owned by a transmission dialog, as its Add opens it.
             auto owner = std::make_unique<CTransDialog>();
             // The owner gets its transmission and is shown before the editor is made, so the
             // editor starts from a filled, visible owner.
             owner->SetTransmission(world.doc, world.config().GetTransmission());
             owner->show();
             // This refers to the dialog itself, not to the pointer, so it stays valid when the
             // move below leaves owner null.
             CTransDialog& shown = *owner;
             // The editor is given a reference to its owner, so the owner must live on after this
             // function returns.
             KeptBeside().push_back(std::move(owner));
             return made<CTransEdDialog>(TransEdMode::Add, shown);
         }},
        {"Axle Data", [](KEYS_WORLD&) { return made<CAxleSelDialog>(); }},
        {"Axle Ratio",
         [](KEYS_WORLD&) { return made<CAxleEdDialog>(CAxleEdValues::Mode::Add, "Dana", 1, 3.55); }},
        {"Tire Data", [](KEYS_WORLD&) { return made<CTiresSelDialog>(); }},
        {"Tire", [](KEYS_WORLD&) { return made<CTiresEdDialog>(CTiresEdValues::Mode::Add, 2, nullptr); }},
        // The route and run dialogs.
        {"Select Route",
         [](KEYS_WORLD& world) { return made<CRouteSelectDialog>(GetRouteNetwork(world.data), -1, false); }},
        {"Build Route",
         [](KEYS_WORLD& world) { return made<CRouteBuilderDialog>(GetRouteNetwork(world.data)); }},
        {"Simulation Details",
         [](KEYS_WORLD& world) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<CPrepareSim>(world.config().GetApplication().GetGrossWeight(1.0));
             dialog->SetConfig(&world.config(), world.doc.GetTitle());
             return dialog;
         }},
        {"Simulation Progress", [](KEYS_WORLD&) { return made<CProgressDialog>(); }},
        {"Dynamometer Setup",
         [](KEYS_WORLD&) {
             // Static, so the object is still there after the function returns; a later call of
             // this row gets the same one, in whatever state it then has.
             static CDynamometer dyno;
             return made<CDynamometerSetupDlg>(dyno);
         }},
        {"Dynamometer Engine",
         [](KEYS_WORLD&) {
             return made<CDynamometerEngineDlg>(ProgramConfigTables().engine, CUnitSettings());
         }},
    };
}

} // namespace dialog_keys
