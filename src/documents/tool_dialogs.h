#pragma once
// The tools of the Utilities menu that open a dialog of their own (the ratio
// and idle calculators, the axle comparison, the engine, axle and tire data
// editors, the fuel map plot): each dialog installs itself under its
// command's id. Until one is installed its command stays disabled; tests
// install scripted ones.
class CConfigDoc;

class CToolDialog {
public:
    virtual ~CToolDialog() = default;
    // Shows the dialog modally. current is the current configuration (null
    // when none is open, for the tools that need none).
    virtual void Run(CConfigDoc* current) = 0;
};

// "Environmental Conditions": the reference temperature and barometric
// pressure, in the user's units both ways. True on OK, with the values the
// user gave.
class CEnvironmentChooser {
public:
    virtual ~CEnvironmentChooser() = default;
    virtual bool Run(double& temperature, double& pressure) = 0;
};

// The dialog of Environmental Conditions the application installed in its
// seams; null for none.
CEnvironmentChooser* GetEnvironmentChooser();

// The dialog of a command the application installed in its seams; null for
// none.
CToolDialog* GetToolDialog(int commandId);
