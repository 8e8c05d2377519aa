#pragma once
// The Comparison Tables commands of the Simulation menu: New, Open, Save,
// Save As and Edit of the simulation comparison. At most one comparison is
// open; New and Open close the open one first, after asking to save its
// changes. Save, Save As and Edit act on the open one and are off without it.
class CMainFrame;
class CTorvaneApp;

void ConnectSimCompCommands(CMainFrame& frame, CTorvaneApp& app);
