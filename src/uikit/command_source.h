#pragma once
// A window that holds the program's commands (the main window): a view inside
// it finds a command's action here, to run it as the menu would, without
// knowing the window's class.
class QAction;

class CCommandSource {
public:
    virtual ~CCommandSource() = default;
    // The action of a command (the ids of uikit/command_ids.h); null for a
    // number that is no command.
    virtual QAction* Command(int id) const = 0;
};
