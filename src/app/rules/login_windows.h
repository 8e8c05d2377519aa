#pragma once
// Which document windows stay open when another user logs in. A window that
// one command of the Utilities menu alone opens belongs to that command: a
// login at a level that may not run the command closes it, as the menu no
// longer offers the command either. The level's rule is the menu's own
// (CUtilitiesMenu::MayRun), so that the two never disagree.
#include "documents/doc_template_id.h"
#include "foundation/access_level.h"

#include <vector>

// The command that alone opens the template's windows; 0 for a window that
// belongs to no such command.
int CommandOfWindow(DocTemplateId window);

// The templates whose windows a login at accessLevel closes.
std::vector<DocTemplateId> WindowsClosedAtLevel(AccessLevel accessLevel);
